// evaluation_window_layout.cpp: frmCSN's table: three pages of one size at one place inside the outer
// panel (page 1 the choice, page 2 the parameters, the report page with its strip and box), and the
// band of buttons below them. The font boxes lie over the toolbar's placeholder, after its three
// first buttons.
#include <array>

#include "evaluation/form_layouts.h"

namespace evaluation {
namespace {

using vbf::ControlPlacement;

constexpr vbf::Twips kPageLeft = 105, kPageTop = 30, kPageWidth = 8985, kPageHeight = 9300;
constexpr vbf::Twips kButtonTop = 9450, kButtonHeight = 375;
// Page 2: the fields and units of the three rows.
constexpr vbf::Twips kFieldLeft = 6000, kFieldWidth = 1095, kUnitLeft = 7560;

constexpr std::array kControls{
    ControlPlacement{"Panel3D1", -1, 60, 30, 9195, 9360},
    ControlPlacement{"pnl1", -1, kPageLeft, kPageTop, kPageWidth, kPageHeight},
    ControlPlacement{"pnl2", -1, kPageLeft, kPageTop, kPageWidth, kPageHeight},
    ControlPlacement{"pnl6", -1, kPageLeft, kPageTop, kPageWidth, kPageHeight},
    // Page 1
    ControlPlacement{"Label1", 0, 360, 360, 8265, 900},
    ControlPlacement{"Label2", 0, 360, 1440, 8265, 1140},
    ControlPlacement{"Label3", 0, 360, 2880, 8265, 285},
    ControlPlacement{"lblUloha", -1, 360, 3240, 8265, 720},
    ControlPlacement{"Frame2", -1, 360, 4320, 8265, 1335},
    ControlPlacement{"optTyp", 0, 360, 390, 7500, 345},
    ControlPlacement{"optTyp", 1, 360, 840, 7500, 345},
    // Page 2
    ControlPlacement{"SSFrame1", -1, 360, 240, 8265, 1215},
    ControlPlacement{"optE1", 0, 360, 360, 7500, 345},
    ControlPlacement{"optE1", 1, 360, 750, 7500, 345},
    ControlPlacement{"Frame1", -1, 360, 1680, 8265, 6000},
    ControlPlacement{"Label4", 0, 240, 360, 5640, 1560},
    ControlPlacement{"txtNumber", 0, kFieldLeft, 720, kFieldWidth, 315},
    ControlPlacement{"Label5", 0, kUnitLeft, 750, 555, 255},
    ControlPlacement{"Label4", 1, 240, 2040, 5640, 720},
    ControlPlacement{"txtNumber", 1, kFieldLeft, 2160, kFieldWidth, 315},
    ControlPlacement{"cmdInfo", -1, kFieldLeft + kFieldWidth + 45, 2160, 300, 315},
    ControlPlacement{"Label5", 1, kUnitLeft, 2190, 555, 255},
    ControlPlacement{"Frame4", -1, 240, 2940, 7785, 60},
    ControlPlacement{"Label4", 5, 240, 3180, 5640, 720},
    ControlPlacement{"txtNumber", 5, kFieldLeft, 3300, kFieldWidth, 315},
    ControlPlacement{"Label5", 5, kUnitLeft, 3330, 555, 255},
    ControlPlacement{"Label4", 6, 240, 4080, 7785, 1680},
    // Report page
    ControlPlacement{"Panel3D2", 4, 120, 0, 8730, 405},
    ControlPlacement{"Toolbar1", -1, 120, 540, 8730, 330},
    ControlPlacement{"cmbFontName", -1, 1650, 540, 1800, 315},
    ControlPlacement{"cmbFontSize", -1, 3480, 540, 600, 315},
    ControlPlacement{"txtVysledek", -1, 120, 1050, 8730, 8145},
    // The band of buttons
    ControlPlacement{"shpBand", -1, 0, 9420, 9315, 435},
    ControlPlacement{"cmdOK", -1, 120, kButtonTop, 3135, kButtonHeight},
    ControlPlacement{"cmdZpet", -1, 4560, kButtonTop, 1455, kButtonHeight},
    ControlPlacement{"cmdDalsi", -1, 6075, kButtonTop, 1455, kButtonHeight},
    ControlPlacement{"cmdZrusit", -1, 7680, kButtonTop, 1455, kButtonHeight},
};

}  // namespace

// A fixed tool-window border: the wizard keeps its size and has no minimise or maximise box.
const vbf::FormLayout kEvaluationLayout{"frmCSN", 9435, 10320, kControls, "MS Sans Serif", 8.25,
                                        vbf::FormBorder::FixedDialog};

}  // namespace evaluation
