// frm_kat_hod_dat_layout.cpp: the designed geometry of frmKatHodDat (twips): the set tree in its tab
// frame with the count beneath it on the left; the name box and the seven tabs (six year charts and
// the format description) on the right; Add/Delete (Store/Don't store) and Use/Return at the bottom.
#include <array>

#include "main/catalogues/form_layouts.h"

namespace catalogues {
namespace {

using vbf::ControlPlacement;

constexpr int kChartLeft = 120, kChartWidth = 11820;
// A year chart keeps the proportions of its 1000 x 600 drawing units, so its texts and curve are not
// stretched; the headings and the format tab use the tab's whole width.
constexpr int kChartBoxWidth = 7785, kChartBoxHeight = 4575;

constexpr ControlPlacement heading(int tab) { return {"Label1", tab, kChartLeft, 780, kChartWidth, 255, tab}; }

constexpr std::array kPlaces{
    ControlPlacement{"SSTab2", -1, 120, 120, 3000, 6600},
    ControlPlacement{"TreeView1", -1, 120, 480, 2760, 5520, 0},
    ControlPlacement{"SSPanel3", -1, 120, 6090, 2760, 375, 0},
    ControlPlacement{"Label23", -1, 3240, 150, 12060, 255},
    ControlPlacement{"txtNazev", -1, 3240, 420, 12060, 315},
    ControlPlacement{"SSTab1", -1, 3240, 840, 12060, 5880},
    heading(0),
    ControlPlacement{"pctTeplota", -1, kChartLeft, 1080, kChartBoxWidth, kChartBoxHeight, 0},
    heading(1),
    ControlPlacement{"pctGlobZareni", -1, kChartLeft, 1080, kChartBoxWidth, kChartBoxHeight, 1},
    heading(2),
    ControlPlacement{"pctPrimeZareni", -1, kChartLeft, 1080, kChartBoxWidth, kChartBoxHeight, 2},
    heading(3),
    ControlPlacement{"pctDifZareni", -1, kChartLeft, 1080, kChartBoxWidth, kChartBoxHeight, 3},
    heading(4),
    ControlPlacement{"pctVitr", -1, kChartLeft, 1080, kChartBoxWidth, kChartBoxHeight, 4},
    heading(5),
    ControlPlacement{"pctRH", -1, kChartLeft, 1080, kChartBoxWidth, kChartBoxHeight, 5},
    ControlPlacement{"Label2", 0, kChartLeft, 780, kChartWidth, 645, 6},
    ControlPlacement{"Label2", 1, kChartLeft, 1560, kChartWidth, 255, 6},
    ControlPlacement{"Label2", 2, kChartLeft, 1860, kChartWidth, 450, 6},
    ControlPlacement{"Label2", 3, kChartLeft, 2460, kChartWidth, 450, 6},
    ControlPlacement{"Label2", 5, kChartLeft, 3000, kChartWidth, 255, 6},
    ControlPlacement{"Label2", 4, kChartLeft, 3420, kChartWidth, 450, 6},
    ControlPlacement{"cmdWWW", -1, kChartLeft, 4020, kChartWidth, 375, 6},
    ControlPlacement{"txtLambda", -1, 4080, 6960, 255, 255},
    ControlPlacement{"optPouzit", -1, 4440, 6960, 255, 255},
    ControlPlacement{"cmdPridat", -1, 120, 6900, 1800, 375},
    ControlPlacement{"cmdVymazat", -1, 2040, 6900, 1800, 375},
    ControlPlacement{"cmdUlozit", -1, 120, 6900, 1800, 375},
    ControlPlacement{"cmdNeulozit", -1, 2040, 6900, 1800, 375},
    ControlPlacement{"cmdPouzit", -1, 11700, 6900, 1560, 375},
    ControlPlacement{"cmdNavrat", -1, 13380, 6900, 1920, 375},
};

}  // namespace

const vbf::FormLayout kHourlyClimateCatalogueLayout{"frmKatHodDat", 15540, 7860, kPlaces};

}  // namespace catalogues
