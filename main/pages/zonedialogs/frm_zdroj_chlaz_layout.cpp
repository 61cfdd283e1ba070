// frm_zdroj_chlaz_layout.cpp: the designed geometry of frmZdrojChlaz: the skeleton with the display of
// a cooling source.
#include "main/pages/zonedialogs/form_layouts.h"
#include "main/pages/zonedialogs/source_dialog_layout.h"

namespace zonedialogs {
namespace {

// Each place reads name, array index, left, top, width and height, with -1 where the control is
// not an array element. Boxes sit 30 above their label's top so that the texts line up: label 203
// has top 1170, its txtNumber 7 has 1140. The array deduces its length, so a row can be added
// without changing a count.
constexpr std::array kDisplay{
    P{"Label1", 213, 240, 780, 2520, 255}, P{"cmbTypZdrojeChladu", -1, 2820, 750, 8100, 315},
    P{"Label1", 203, 240, 1170, 5280, 255}, P{"txtNumber", 7, 5520, 1140, 900, 285},
    P{"Label1", 201, 240, 1530, 5280, 255}, P{"txtNumber", 8, 5520, 1500, 900, 285}, P{"Label1", 202, 6480, 1530, 300, 255},
    P{"chkKVET", -1, 240, 1890, 3120, 255}, P{"cmbIdentifKVET", -1, 3420, 1860, 7500, 315},
    P{"Label1", 192, 240, 2280, 2520, 255}, P{"cmbTypZpChlazeni", -1, 2820, 2250, 8100, 315},
    P{"Label1", 193, 240, 2670, 5280, 255}, P{"txtNumber", 12, 5520, 2640, 900, 285}, P{"Label1", 4, 6480, 2670, 900, 255},
    P{"Label1", 358, 240, 3030, 5280, 255}, P{"txtNumber", 13, 5520, 3000, 900, 285},
    P{"Label3", 1, 240, 3420, 2520, 255}, P{"cmbEnergonositel", -1, 2820, 3390, 8100, 315},
    P{"lblFNPE", -1, 240, 3810, 5280, 255}, P{"txtFNPE", -1, 5520, 3780, 900, 285}, P{"lblkW", 0, 6480, 3810, 900, 255},
    P{"lblCO2", -1, 240, 4170, 5280, 255}, P{"txtCO2", -1, 5520, 4140, 900, 285}, P{"lblkg", 0, 6480, 4170, 900, 255},
    P{"lblEN", -1, 240, 4530, 3120, 255}, P{"txtNazevEN", -1, 3420, 4500, 5880, 285},
    P{"Label1", 514, 240, 4920, 2520, 255}, P{"cmbTypZdrojeChladuEnex", -1, 2820, 4890, 8100, 315},
    P{"Label1", 479, 240, 5310, 5280, 255}, P{"txtNumber", 14, 5520, 5280, 900, 285}, P{"Label1", 480, 6480, 5310, 300, 255},
    P{"Label1", 478, 240, 5700, 9000, 660},
};

// Joined at compile time, the shared skeleton first and this dialog's own places after it.
constexpr auto kPlaces = JoinPlaces(kSourceSkeletonPlaces, kDisplay);

}  // namespace

// Width and height are the constants the hot-water dialog uses too, so changing them resizes both.
const vbf::FormLayout kCoolingSourceDialogLayout{"frmZdrojChlaz", kSourceDialogWidth, kSourceDialogHeight, kPlaces};

}  // namespace zonedialogs
