// frm_kat_fv_layout.cpp: the designed geometry of frmKatFV (twips).
#include "main/catalogues/pvpanels/form_layouts.h"

namespace pvpanels {
namespace {

// Places the controls of the catalogue window: each entry gives a name, an array index (-1 outside
// control arrays), left, top, width, height and, for a control on a tab, its page. Positions on a
// page count from the tab control, so the labels' left of 180 lies inside SSTab1, which itself
// starts at 4440.
constexpr vbf::Twips kRow = 480, kTop = 1020, kLabelX = 180, kLabelW = 5400, kFieldX = 5700;
// Top of value row k: Row(2) is 1980. Its label, 435 high, runs from 2010 to 2445, so the rows
// below add 30 or 60 more.
constexpr vbf::Twips Row(int k) { return kTop + k * kRow; }

// Each cmdNumberFV covers the right end of its field: 5700 + 645 + 135 = 5700 + 780. The fifth
// value has no unit label. cmdUlozit and cmdNeulozit lie exactly on cmdPridat and cmdVymazat, so
// only one pair may be visible at a time.
constexpr vbf::ControlPlacement kPlaces[] = {
    {"SSTab2", -1, 120, 120, 4200, 5880},
    {"Outline1", -1, 120, 480, 3960, 4980, 0},
    {"SSPanel3", -1, 120, 5520, 3960, 255, 0},
    {"SSTab1", -1, 4440, 120, 7440, 5880},
    {"lblNazev", 0, kLabelX, 540, 900, 255, 0},
    {"txtNazev", 0, 1140, 510, 6120, 315, 0},
    {"Label1", 0, kLabelX, Row(0) + 30, kLabelW, 255, 0},
    {"txtNumberFV", 0, kFieldX, Row(0), 780, 315, 0},
    {"cmdNumberFV", 0, kFieldX + 645, Row(0), 135, 315, 0},
    {"lblUnit", 0, kFieldX + 900, Row(0) + 30, 600, 255, 0},
    {"Label1", 1, kLabelX, Row(1) + 30, kLabelW, 255, 0},
    {"txtNumberFV", 1, kFieldX, Row(1), 780, 315, 0},
    {"cmdNumberFV", 1, kFieldX + 645, Row(1), 135, 315, 0},
    {"lblUnit", 1, kFieldX + 900, Row(1) + 30, 600, 255, 0},
    {"Label1", 2, kLabelX, Row(2) + 30, kLabelW, 435, 0},
    {"txtNumberFV", 2, kFieldX, Row(2), 780, 315, 0},
    {"cmdNumberFV", 2, kFieldX + 645, Row(2), 135, 315, 0},
    {"lblUnit", 2, kFieldX + 900, Row(2) + 30, 600, 255, 0},
    {"Label1", 3, kLabelX, Row(3) + 60, kLabelW, 255, 0},
    {"txtNumberFV", 3, kFieldX, Row(3) + 30, 780, 315, 0},
    {"cmdNumberFV", 3, kFieldX + 645, Row(3) + 30, 135, 315, 0},
    {"lblUnit", 3, kFieldX + 900, Row(3) + 60, 600, 255, 0},
    {"Label1", 4, kLabelX, Row(4) + 60, kLabelW, 255, 0},
    {"txtNumberFV", 4, kFieldX, Row(4) + 30, 780, 315, 0},
    {"cmdNumberFV", 4, kFieldX + 645, Row(4) + 30, 135, 315, 0},
    {"Label1", 5, kLabelX, Row(5) + 60, kLabelW, 435, 0},
    {"txtNumberFV", 5, kFieldX, Row(5) + 60, 780, 315, 0},
    {"cmdNumberFV", 5, kFieldX + 645, Row(5) + 60, 135, 315, 0},
    {"lblUnit", 5, kFieldX + 900, Row(5) + 90, 600, 255, 0},
    {"lblNazev", 1, kLabelX, 540, 900, 255, 1},
    {"txtNazev", 1, 1140, 510, 6120, 315, 1},
    {"tNotes", -1, kLabelX, 960, 7080, 4740, 1},
    {"cmdPouzit", -1, 4440, 6120, 1320, 375},
    {"cmdNavrat", -1, 5880, 6120, 2040, 375},
    {"cmdPridat", -1, 8040, 6120, 1200, 375},
    {"cmdVymazat", -1, 9360, 6120, 1200, 375},
    {"cmdUlozit", -1, 8040, 6120, 1200, 375},
    {"cmdNeulozit", -1, 9360, 6120, 1200, 375},
    {"chkShow", -1, 120, 6120, 300, 255},
    {"optPouzit", -1, 480, 6120, 300, 255},
    {"txtLambda", -1, 840, 6120, 600, 315},
};

}  // namespace

// The width leaves 240 right of SSTab1, which ends at 4440 + 7440 = 11880.
const vbf::FormLayout kPvPanelCatalogueLayout{"frmKatFV", 12120, 7095, kPlaces};

}  // namespace pvpanels
