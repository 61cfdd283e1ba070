// frm_zdroj_vlhkost_layout.cpp: the designed geometry of frmZdrojZvlhc and frmZdrojOdvlhc: the choice,
// the purpose's panel (both panels share one place), the carrier and inputs, the shares with their pie.
#include "main/pages/zonedialogs/form_layouts.h"
#include "main/pages/zonedialogs/source_dialog_layout.h"

namespace zonedialogs {
namespace {

// An entry gives the control's name, its index (-1 for a control outside an array), then left,
// top, width and height. The Label1 and txtNumber names run through both panels and the frame, so
// only the index tells their entries apart: txtNumber 15 and 16 lie in pnlZvlhc, 17 in pnlOdvlhc,
// 18 and 19 below them. Places inside a panel count from the panel's corner: Label1(77) at top 150
// in pnlZvlhc at 1200 shows at 1350 of the surrounding frame.
constexpr std::array kDisplay{
    P{"Label3", 4, 240, 780, 2520, 255}, P{"cmbUcelZdrojeVlhkosti", -1, 3000, 750, 3000, 315},
    P{"pnlZvlhc", -1, 120, 1200, 10860, 900},
    P{"Label1", 77, 120, 150, 5160, 255}, P{"txtNumber", 15, 5400, 120, 900, 285}, P{"Label1", 78, 6360, 150, 300, 255},
    P{"Label1", 9, 120, 510, 5160, 255}, P{"txtNumber", 16, 5400, 480, 900, 285}, P{"Label1", 10, 6360, 510, 300, 255},
    P{"pnlOdvlhc", -1, 120, 1200, 10860, 900},
    P{"Label1", 16, 120, 150, 5160, 255}, P{"txtNumber", 17, 5400, 120, 900, 285}, P{"Label1", 17, 6360, 150, 300, 255},
    P{"chkKond", -1, 120, 480, 8400, 255},
    P{"Label3", 5, 240, 2250, 2520, 255}, P{"cmbEnergonositel", -1, 2820, 2220, 8100, 315},
    P{"lblFNPE", -1, 240, 2640, 5280, 255}, P{"txtFNPE", -1, 5520, 2610, 900, 285}, P{"lblkW", 2, 6480, 2640, 900, 255},
    P{"lblCO2", -1, 240, 3000, 5280, 255}, P{"txtCO2", -1, 5520, 2970, 900, 285}, P{"lblkg", 2, 6480, 3000, 900, 255},
    P{"lblEN", -1, 240, 3360, 3120, 255}, P{"txtNazevEN", -1, 3420, 3330, 5880, 285},
    P{"Label1", 460, 240, 3750, 5280, 255}, P{"txtNumber", 18, 5520, 3720, 900, 285}, P{"Label1", 459, 6480, 3750, 300, 255},
    P{"Label1", 462, 240, 4110, 5280, 255}, P{"txtNumber", 19, 5520, 4080, 900, 285}, P{"Label1", 461, 6480, 4110, 300, 255},
    P{"Label1", 467, 240, 4470, 10500, 480},
    P{"Frame2", -1, 240, 5040, 5280, kShareFrameHeight},
    P{"Label10", 0, 120, 450, 2040, 255}, P{"txtNumb", 0, 2235, 420, 876, 300}, P{"Label20", 0, 3150, 450, 240, 255},
    P{"Shape3", 0, 3420, 420, 105, 300},
    P{"Label10", 1, 120, 900, 2040, 255}, P{"txtNumb", 1, 2235, 870, 876, 300}, P{"Label20", 1, 3150, 900, 240, 255},
    P{"Shape3", 1, 3420, 870, 105, 300},
    P{"Label10", 2, 120, 1350, 2040, 255}, P{"txtNumb", 2, 2235, 1320, 876, 300}, P{"Label20", 2, 3150, 1350, 240, 255},
    P{"Shape3", 2, 3420, 1320, 105, 300},
    P{"Picture1", -1, 3900, 420, 1200, 1200},
};

// Joined at compile time, the choice's places ahead of the display's, into one array for both
// dialogs.
constexpr auto kPlaces = JoinPlaces(ChoicePlaces(6960, 2700, 7200), kDisplay);

}  // namespace

// The two layouts differ in the form name alone, so moving a control in kDisplay moves it in both
// dialogs.
const vbf::FormLayout kHumidificationDialogLayout{"frmZdrojZvlhc", kSourceDialogWidth, 8100, kPlaces};
const vbf::FormLayout kDehumidificationDialogLayout{"frmZdrojOdvlhc", kSourceDialogWidth, 8100, kPlaces};

}  // namespace zonedialogs
