// frm_baterie_fv_layout.cpp: the designed geometry of frmBaterieFV (twips): the introduction and the
// mode above the two tabs of parameters (batteries, the hot-water tank); the blank panel covers the
// tabs while nothing is stored.
#include "main/pages/servicedialogs/form_layouts.h"

namespace servicedialogs {
namespace {

// Grid shared by both tabs. Rows are counted from the top of the tab control and not of the form:
// Row(0) is 540, Row(7) is 540 + 7 * 420 = 3480, and a field 315 high there ends at 3795, inside
// the 4200 of SSTab1.
constexpr vbf::Twips kLabelX = 240, kLabelW = 6000, kFieldX = 6360, kRow = 420, kTop = 540;
constexpr vbf::Twips Row(int k) { return kTop + k * kRow; }

// The second value is the index in a control array, or -1 for a single control; a sixth number,
// where given, is the tab that carries the control. Each marker button starts 645 into its field
// and ends flush with it at 780, the widths the form's code switches between. On the tank's tab
// the rows below the first are pushed down by 120 to 180, because the label above is 435 high: it
// ends at 570 + 435 = 1005, while an unshifted label of the next row would begin at 990.
constexpr vbf::ControlPlacement kPlaces[] = {
    {"Label1", 0, 120, 120, 9360, 435},
    {"Label1", 1, 120, 720, 3600, 255},
    {"cmbTyp", -1, 3840, 675, 5640, 315},
    {"Shape5", -1, 3810, 645, 5700, 339},
    {"Shape3", -1, 120, 1110, 9360, 15},
    {"SSPanel2", -1, 120, 1200, 9360, 4200},
    {"SSTab1", -1, 120, 1200, 9360, 4200},
    {"Label2", 0, kLabelX, Row(0) + 30, kLabelW, 255, 0},
    {"txtString", -1, kFieldX, Row(0), 2880, 315, 0},
    {"Label2", 1, kLabelX, Row(1) + 30, kLabelW, 255, 0},
    {"txtNumber", 0, kFieldX, Row(1), 780, 315, 0},
    {"cmdNumber", 0, kFieldX + 645, Row(1), 135, 315, 0},
    {"lblUnit", 0, kFieldX + 900, Row(1) + 30, 900, 255, 0},
    {"Label2", 2, kLabelX, Row(2) + 30, kLabelW, 255, 0},
    {"txtNumber", 1, kFieldX, Row(2), 780, 315, 0},
    {"cmdNumber", 1, kFieldX + 645, Row(2), 135, 315, 0},
    {"lblUnit", 1, kFieldX + 900, Row(2) + 30, 900, 255, 0},
    {"Label2", 3, kLabelX, Row(3) + 30, kLabelW, 255, 0},
    {"txtNumber", 2, kFieldX, Row(3), 780, 315, 0},
    {"cmdNumber", 2, kFieldX + 645, Row(3), 135, 315, 0},
    {"lblUnit", 2, kFieldX + 900, Row(3) + 30, 900, 255, 0},
    {"Label2", 4, kLabelX, Row(4) + 30, kLabelW, 255, 0},
    {"txtNumber", 3, kFieldX, Row(4), 780, 315, 0},
    {"cmdNumber", 3, kFieldX + 645, Row(4), 135, 315, 0},
    {"Label2", 5, kLabelX, Row(5) + 30, kLabelW, 255, 0},
    {"txtNumber", 4, kFieldX, Row(5), 780, 315, 0},
    {"cmdNumber", 4, kFieldX + 645, Row(5), 135, 315, 0},
    {"lblUnit", 4, kFieldX + 900, Row(5) + 30, 900, 255, 0},
    {"Label2", 6, kLabelX, Row(6) + 30, kLabelW, 255, 0},
    {"txtNumber", 5, kFieldX, Row(6), 780, 315, 0},
    {"cmdNumber", 5, kFieldX + 645, Row(6), 135, 315, 0},
    {"lblUnit", 5, kFieldX + 900, Row(6) + 30, 900, 255, 0},
    {"Label2", 7, kLabelX, Row(7) + 30, kLabelW, 255, 0},
    {"txtNumber", 6, kFieldX, Row(7), 780, 315, 0},
    {"cmdNumber", 6, kFieldX + 645, Row(7), 135, 315, 0},
    {"lblUnit", 6, kFieldX + 900, Row(7) + 30, 900, 255, 0},
    {"Label2", 8, kLabelX, Row(0) + 30, kLabelW, 435, 1},
    {"txtNumber", 7, kFieldX, Row(0), 780, 315, 1},
    {"cmdNumber", 7, kFieldX + 645, Row(0), 135, 315, 1},
    {"cmdPomVyp", -1, kFieldX + 900, Row(0), 900, 315, 1},
    {"Label2", 9, kLabelX, Row(1) + 150, kLabelW, 255, 1},
    {"txtNumber", 8, kFieldX, Row(1) + 120, 780, 315, 1},
    {"cmdNumber", 8, kFieldX + 645, Row(1) + 120, 135, 315, 1},
    {"lblUnit", 8, kFieldX + 900, Row(1) + 150, 900, 255, 1},
    {"Label2", 10, kLabelX, Row(2) + 150, kLabelW, 435, 1},
    {"txtNumber", 9, kFieldX, Row(2) + 150, 780, 315, 1},
    {"cmdNumber", 9, kFieldX + 645, Row(2) + 150, 135, 315, 1},
    {"lblUnit", 9, kFieldX + 900, Row(2) + 180, 900, 255, 1},
    {"cmdOK", -1, 8160, 5550, 1320, 375},
};

}  // namespace

// The width leaves cmdOK ending at 8160 + 1320 = 9480, in line with the right edge of the tabs
// (120 + 9360).
const vbf::FormLayout kPvStorageLayout{"frmBaterieFV", 9720, 6450, kPlaces};

}  // namespace servicedialogs
