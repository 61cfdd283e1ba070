// measures_page_layout.cpp: the measures page's table: the kind of data at the top, below it the tab
// control with the saving steps, the alternative supply systems and the proposed set of measures.
#include <array>

#include "main/certificate/form_layouts.h"

namespace certificate {
namespace {

using vbf::ControlPlacement;

// Holds the geometry of the page as constant data. Each row of the table gives a control's name,
// its index in a control array (-1 for a single control), then left, top, width and height, and
// for a control on the tab control the tab it belongs to, 0 to 2. Rows with a tab are measured
// from the tab control's corner, the others from the form's. The row constants place the repeated
// rows of tabs 0 and 1, and the finished table goes into kMeasuresPageLayout under the form's
// name.
constexpr int kStepTop = 1800, kStepPitch = 1600;       // tab 0 rows
// The four systems start at 2340, 3420, 4500 and 5580. A description box is 1000 high, so 80 stay
// free between rows, and the last box ends at 6580, inside the tab control's 6840.
constexpr int kSystemTop = 2340, kSystemPitch = 1080;   // tab 1 rows
// The widest text boxes end at 10700 (3300 + 7400), and a button 420 wide ends at 11220, inside
// the tab control's width of 11340.
constexpr int kInsertLeft = 10800;

// The insert buttons are not numbered like their boxes: button 1 serves the set of measures on tab
// 2, step box n has button n + 2 and alternative box n has button n + 5. Label indexes do not
// follow the rows either; the systems use 20, 19, 18 and 23 from top to bottom. The steps start at
// 1800, 3400 and 5000, and the last box ends at 6500.
constexpr std::array kControls{
    ControlPlacement{"Label3", 6, 120, 180, 2500, 255},
    ControlPlacement{"cmbTypDat", -1, 2640, 120, 8820, 315},
    ControlPlacement{"Shape5", 11, 2610, 90, 8880, 375},
    ControlPlacement{"Shape3", 1, 60, 570, 11460, 6960},
    ControlPlacement{"SSTab4", -1, 120, 630, 11340, 6840},
    // tab 0: the three saving steps
    ControlPlacement{"Label3", 15, 120, 420, 11100, 1020, 0},
    ControlPlacement{"Label3", 7, 120, 1500, 3000, 255, 0},
    ControlPlacement{"Label3", 14, 3300, 1500, 3000, 255, 0},
    ControlPlacement{"Label3", 8, 120, kStepTop, 3000, 255, 0},
    ControlPlacement{"Label3", 11, 120, kStepTop + 300, 3000, 900, 0},
    ControlPlacement{"txtPopisSnizeni", 0, 3300, kStepTop, 7400, 1500, 0},
    ControlPlacement{"cmdInText", 2, kInsertLeft, kStepTop, 420, 375, 0},
    ControlPlacement{"Label3", 9, 120, kStepTop + kStepPitch, 3000, 255, 0},
    ControlPlacement{"Label3", 12, 120, kStepTop + kStepPitch + 300, 3000, 900, 0},
    ControlPlacement{"txtPopisSnizeni", 1, 3300, kStepTop + kStepPitch, 7400, 1500, 0},
    ControlPlacement{"cmdInText", 3, kInsertLeft, kStepTop + kStepPitch, 420, 375, 0},
    ControlPlacement{"Label3", 10, 120, kStepTop + 2 * kStepPitch, 3000, 255, 0},
    ControlPlacement{"Label3", 13, 120, kStepTop + 2 * kStepPitch + 300, 3000, 900, 0},
    ControlPlacement{"txtPopisSnizeni", 2, 3300, kStepTop + 2 * kStepPitch, 7400, 1500, 0},
    ControlPlacement{"cmdInText", 4, kInsertLeft, kStepTop + 2 * kStepPitch, 420, 375, 0},
    // tab 1: the alternative supply systems, one row each
    ControlPlacement{"Label3", 16, 120, 420, 11100, 1200, 1},
    ControlPlacement{"Label3", 21, 120, 1740, 1000, 255, 1},
    ControlPlacement{"Label3", 22, 120, 2040, 2800, 255, 1},
    ControlPlacement{"Label3", 24, 3000, 1740, 2300, 255, 1},
    ControlPlacement{"Label3", 25, 3000, 2040, 760, 255, 1},
    ControlPlacement{"Label3", 26, 3800, 2040, 760, 255, 1},
    ControlPlacement{"Label3", 27, 4600, 2040, 760, 255, 1},
    ControlPlacement{"Label3", 17, 5460, 2040, 3000, 255, 1},
    ControlPlacement{"Label3", 20, 120, kSystemTop, 2800, 480, 1},
    ControlPlacement{"cmbTP", 0, 3000, kSystemTop, 760, 315, 1},
    ControlPlacement{"cmbEP", 0, 3800, kSystemTop, 760, 315, 1},
    ControlPlacement{"cmbEko", 0, 4600, kSystemTop, 760, 315, 1},
    ControlPlacement{"txtPopisAlt", 0, 5460, kSystemTop, 5220, 1000, 1},
    ControlPlacement{"cmdInText", 5, kInsertLeft, kSystemTop, 420, 375, 1},
    ControlPlacement{"Label3", 19, 120, kSystemTop + kSystemPitch, 2800, 480, 1},
    ControlPlacement{"cmbTP", 1, 3000, kSystemTop + kSystemPitch, 760, 315, 1},
    ControlPlacement{"cmbEP", 1, 3800, kSystemTop + kSystemPitch, 760, 315, 1},
    ControlPlacement{"cmbEko", 1, 4600, kSystemTop + kSystemPitch, 760, 315, 1},
    ControlPlacement{"txtPopisAlt", 1, 5460, kSystemTop + kSystemPitch, 5220, 1000, 1},
    ControlPlacement{"cmdInText", 6, kInsertLeft, kSystemTop + kSystemPitch, 420, 375, 1},
    ControlPlacement{"Label3", 18, 120, kSystemTop + 2 * kSystemPitch, 2800, 480, 1},
    ControlPlacement{"cmbTP", 2, 3000, kSystemTop + 2 * kSystemPitch, 760, 315, 1},
    ControlPlacement{"cmbEP", 2, 3800, kSystemTop + 2 * kSystemPitch, 760, 315, 1},
    ControlPlacement{"cmbEko", 2, 4600, kSystemTop + 2 * kSystemPitch, 760, 315, 1},
    ControlPlacement{"txtPopisAlt", 2, 5460, kSystemTop + 2 * kSystemPitch, 5220, 1000, 1},
    ControlPlacement{"cmdInText", 7, kInsertLeft, kSystemTop + 2 * kSystemPitch, 420, 375, 1},
    ControlPlacement{"Label3", 23, 120, kSystemTop + 3 * kSystemPitch, 2800, 480, 1},
    ControlPlacement{"cmbTP", 3, 3000, kSystemTop + 3 * kSystemPitch, 760, 315, 1},
    ControlPlacement{"cmbEP", 3, 3800, kSystemTop + 3 * kSystemPitch, 760, 315, 1},
    ControlPlacement{"cmbEko", 3, 4600, kSystemTop + 3 * kSystemPitch, 760, 315, 1},
    ControlPlacement{"txtPopisAlt", 3, 5460, kSystemTop + 3 * kSystemPitch, 5220, 1000, 1},
    ControlPlacement{"cmdInText", 8, kInsertLeft, kSystemTop + 3 * kSystemPitch, 420, 375, 1},
    // tab 2: the proposed set of measures
    ControlPlacement{"Label1", 34, 120, 480, 6000, 255, 2},
    ControlPlacement{"txtPopisSouboru", -1, 120, 780, 10560, 5700, 2},
    ControlPlacement{"cmdInText", 1, kInsertLeft, 780, 420, 375, 2},
};

}  // namespace

// The outer frame ends at 11520 across and 7530 down, so 11700 by 8280 leaves a margin on both
// sides. The table has static storage, so the layout can refer to it for the whole run.
const vbf::FormLayout kMeasuresPageLayout{"frmFilebox34", 11700, 8280, kControls};

}  // namespace certificate
