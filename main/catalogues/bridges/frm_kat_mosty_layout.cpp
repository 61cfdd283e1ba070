// frm_kat_mosty_layout.cpp: frmKatMosty (twips): the three trees in their tabs on the left, the name
// above the scheme/transmittance tabs on the right, the commands along the bottom. The scheme is a
// square of 2900 so that one unit of the drawing is one twip.
#include <array>

#include "main/catalogues/bridges/form_layouts.h"

namespace bridges {
namespace {

using vbf::ControlPlacement;

constexpr int kRight = 3240;  // region fields right of the scheme (inside SSTab1)

constexpr std::array kPlaces{
    ControlPlacement{"SSTab2", -1, 120, 120, 3600, 6300},
    ControlPlacement{"TreeView1", 0, 120, 480, 3360, 5280, 0},
    ControlPlacement{"SSPanel3", 0, 120, 5850, 3360, 330, 0},
    ControlPlacement{"TreeView1", 1, 120, 480, 3360, 5280, 1},
    ControlPlacement{"SSPanel3", 1, 120, 5850, 3360, 330, 1},
    ControlPlacement{"TreeView1", 2, 120, 480, 3360, 5280, 2},
    ControlPlacement{"SSPanel3", 2, 120, 5850, 3360, 330, 2},
    ControlPlacement{"lblNazev", -1, 3840, 165, 720, 255},
    ControlPlacement{"txtNazev", -1, 4560, 120, 6840, 315},
    ControlPlacement{"SSTab1", -1, 3840, 540, 7560, 5880},
    // tab 0: the scheme and the chosen region (changeable) or the note (others), the description
    ControlPlacement{"Picture1", -1, 120, 420, 2900, 2900, 0},
    ControlPlacement{"Image1", -1, 120, 420, 2900, 2900, 0},
    ControlPlacement{"Line1", 0, 120, 420, 2900, 2900, 0},
    ControlPlacement{"Line1", 1, 120, 420, 2900, 2900, 0},
    ControlPlacement{"Label1", 0, kRight, 420, 4200, 255, 0},
    // the frame around the region choice; its height follows the screen's dpi
    ControlPlacement{"Shape5", -1, kRight - 15, 678, 4230, 339, 0},
    ControlPlacement{"cmbAIndex", -1, kRight, 690, 4200, 315, 0},
    ControlPlacement{"Label1", 2, kRight, 1080, 4200, 450, 0},
    ControlPlacement{"Label1", 3, kRight + 120, 1680, 3960, 255, 0},
    ControlPlacement{"Label1", 9, kRight + 120, 2010, 1200, 255, 0},
    ControlPlacement{"txtJmeno", -1, kRight + 1440, 1980, 2640, 315, 0},
    ControlPlacement{"Label1", 4, kRight + 120, 2340, 2880, 450, 0},
    ControlPlacement{"txtL", -1, kRight + 3060, 2370, 1020, 315, 0},
    ControlPlacement{"Label1", 6, kRight + 120, 2850, 2880, 255, 0},
    ControlPlacement{"txtSirka", -1, kRight + 3060, 2820, 1020, 315, 0},
    ControlPlacement{"Label1", 7, kRight + 120, 3210, 2880, 255, 0},
    ControlPlacement{"txtVyska", -1, kRight + 3060, 3180, 1020, 315, 0},
    ControlPlacement{"Label4", -1, kRight, 420, 4200, 1080, 0},
    ControlPlacement{"Label5", -1, kRight, 1620, 4200, 255, 0},
    ControlPlacement{"Label1", 5, 120, 3480, 3000, 255, 0},
    ControlPlacement{"tNotes", 0, 120, 3780, 7320, 1920, 0},
    // tab 1: the transmittances, which of them a page takes, the description
    ControlPlacement{"Label3", 0, 240, 420, 600, 540, 1},
    ControlPlacement{"Label3", 1, 240, 420, 600, 540, 1},
    ControlPlacement{"Label2", 0, 960, 540, 5160, 255, 1},
    ControlPlacement{"imgT", -1, 6780, 480, 480, 375, 1},
    ControlPlacement{"Label2", 1, 240, 1050, 4560, 255, 1},
    ControlPlacement{"txtPsi", 0, 4860, 1020, 1200, 315, 1},
    ControlPlacement{"Label2", 4, 6180, 1050, 1080, 255, 1},
    ControlPlacement{"Label2", 2, 240, 1470, 4560, 255, 1},
    ControlPlacement{"txtPsi", 1, 4860, 1440, 1200, 315, 1},
    ControlPlacement{"Label2", 5, 6180, 1470, 1080, 255, 1},
    ControlPlacement{"Label2", 3, 240, 1890, 4560, 255, 1},
    ControlPlacement{"txtPsi", 2, 4860, 1860, 1200, 315, 1},
    ControlPlacement{"Label2", 6, 6180, 1890, 1080, 255, 1},
    ControlPlacement{"Frame1", -1, 120, 2400, 7320, 1380, 1},
    ControlPlacement{"optPsi", 0, 240, 300, 6960, 300},
    ControlPlacement{"optPsi", 1, 240, 660, 6960, 300},
    ControlPlacement{"optPsi", 2, 240, 1020, 6960, 300},
    ControlPlacement{"Label1", 1, 120, 3960, 3000, 255, 1},
    ControlPlacement{"tNotes", 1, 120, 4260, 7320, 1440, 1},
    // commands
    ControlPlacement{"cmdUpravit", -1, 120, 6600, 2520, 375},
    ControlPlacement{"cmdVymazat", -1, 2760, 6600, 1320, 375},
    ControlPlacement{"cmdHelp", -1, 4200, 6600, 1320, 375},
    ControlPlacement{"cmdPouzit", -1, 7620, 6600, 1560, 375},
    ControlPlacement{"cmdNavrat", -1, 9300, 6600, 2100, 375},
    ControlPlacement{"txtExterier", -1, 5640, 6630, 255, 315},
    ControlPlacement{"txtLambda", -1, 5940, 6630, 255, 315},
    ControlPlacement{"optPouzit", -1, 6240, 6630, 255, 255},
    ControlPlacement{"Label6", -1, 6540, 6630, 255, 255},
};

}  // namespace

const vbf::FormLayout kThermalBridgeCatalogueLayout{"frmKatMosty", 11640, 7560, kPlaces};

}  // namespace bridges
