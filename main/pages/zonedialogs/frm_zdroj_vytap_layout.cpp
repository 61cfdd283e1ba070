// frm_zdroj_vytap_layout.cpp: the designed geometry of frmZdrojVytap (twips; a control inside a frame
// or panel is placed in that container). The three type panels share one place.
#include <array>

#include "main/pages/zonedialogs/form_layouts.h"

namespace zonedialogs {
namespace {

using P = vbf::ControlPlacement;

constexpr std::array kPlaces{
    P{"Frame1", -1, 120, 60, 11100, 10140},
    P{"Label2", 2, 240, 330, 1560, 255}, P{"cmbZdroj", -1, 1860, 300, 6600, 315}, P{"Shape5", 0, 1830, 270, 6660, 339},
    P{"Toolbar1", -1, 8640, 270, 600, 390},
    P{"Label1", 104, 240, 780, 2520, 255}, P{"cmbTypZdrojeTepla", -1, 2820, 750, 8100, 315},
    P{"Label3", 3, 240, 1170, 2520, 255}, P{"cmbVyuzitiZdrojeTepla", -1, 2820, 1140, 8100, 315},
    // Boiler and district heat.
    P{"pnlKotel", -1, 120, 1560, 10860, 1560},
    P{"Label1", 106, 120, 150, 5160, 255}, P{"txtNumber", 0, 5400, 120, 900, 285}, P{"Label1", 105, 6360, 150, 300, 255},
    P{"Label1", 7, 120, 510, 5160, 255}, P{"txtNumber", 1, 5400, 480, 900, 285}, P{"Label1", 6, 6360, 510, 300, 255},
    P{"Label6", 0, 120, 870, 9000, 600},
    // Heat pump.
    P{"pnlTC", -1, 120, 1560, 10860, 1560},
    P{"Label1", 109, 120, 150, 2520, 255}, P{"cmbZdrojProCerpadlo", -1, 2700, 120, 8040, 315},
    P{"Label1", 110, 120, 510, 3000, 255}, P{"cmbVystTeplota", -1, 3180, 480, 1200, 315},
    P{"Label1", 3, 4560, 510, 3120, 255}, P{"cmbTeplotaTV", -1, 7800, 480, 1320, 315},
    P{"Label1", 1, 120, 870, 3480, 255}, P{"cmbTypEnergieOkoli", -1, 3660, 840, 5460, 315},
    P{"Label1", 113, 120, 1230, 3480, 255}, P{"txtNumber", 2, 3660, 1200, 720, 285},
    P{"Label1", 2, 4560, 1230, 3720, 255}, P{"txtNumber", 3, 8400, 1200, 720, 285},
    // Cogeneration.
    P{"pnlKVET", -1, 120, 1560, 10860, 1560},
    P{"Label1", 114, 120, 150, 2520, 255}, P{"cmbTypKVET", -1, 2700, 120, 8040, 315},
    P{"Label1", 116, 120, 510, 5160, 255}, P{"txtNumber", 4, 5400, 480, 900, 285}, P{"Label1", 115, 6360, 510, 300, 255},
    P{"Label1", 118, 120, 870, 5160, 255}, P{"txtNumber", 5, 5400, 840, 900, 285}, P{"Label1", 117, 6360, 870, 300, 255},
    P{"Label1", 5, 120, 1230, 5160, 255}, P{"txtNumber", 6, 5400, 1200, 900, 285}, P{"Label1", 4, 6360, 1230, 300, 255},
    // Carrier, register type and outputs.
    P{"Label3", 1, 240, 3270, 2520, 255}, P{"cmbEnergonositel", -1, 2820, 3240, 8100, 315},
    P{"lblFNPE", -1, 240, 3660, 5280, 255}, P{"txtFNPE", -1, 5520, 3630, 900, 285}, P{"lblkW", 0, 6480, 3660, 900, 255},
    P{"lblCO2", -1, 240, 4020, 5280, 255}, P{"txtCO2", -1, 5520, 3990, 900, 285}, P{"lblkg", 0, 6480, 4020, 900, 255},
    P{"lblEN", -1, 240, 4380, 3120, 255}, P{"txtNazevEN", -1, 3420, 4350, 5880, 285},
    P{"Label1", 511, 240, 4770, 2520, 255}, P{"cmbTypZdrojeTeplaEnex", -1, 2820, 4740, 8100, 315},
    P{"Label1", 469, 240, 5160, 5280, 255}, P{"txtNumber", 9, 5520, 5130, 900, 285}, P{"Label1", 468, 6480, 5160, 300, 255},
    P{"Label1", 12, 240, 5520, 5280, 255}, P{"txtNumber", 10, 5520, 5490, 900, 285}, P{"Label1", 13, 6480, 5520, 300, 255},
    P{"Label1", 14, 240, 5880, 5280, 255}, P{"txtNumber", 11, 5520, 5850, 900, 285}, P{"Label1", 15, 6480, 5880, 300, 255},
    P{"Label1", 470, 240, 6210, 9000, 660},
    // The zone's own settings.
    P{"Label3", 0, 240, 7050, 2520, 255}, P{"cmbUmisteni", -1, 2820, 7020, 2160, 315}, P{"Shape5", 1, 2790, 6990, 2220, 339},
    P{"Label3", 2, 240, 7440, 5160, 255}, P{"txtNumb", 5, 5520, 7410, 900, 285}, P{"Label1", 21, 6480, 7440, 300, 255},
    P{"chkMenenyZdroj", -1, 240, 7770, 6000, 255},
    P{"Label3", 4, 240, 8160, 2520, 255}, P{"cmbPodil", -1, 2820, 8130, 8100, 315}, P{"Shape5", 2, 2790, 8100, 8160, 339},
    // Shares: percentages with the pie, or main and supplementary sources.
    P{"Frame2", -1, 240, 8520, 4920, 1500},
    P{"Label10", 0, 120, 300, 1620, 255}, P{"txtNumb", 0, 1785, 270, 730, 300}, P{"Label20", 0, 2580, 300, 240, 255},
    P{"Shape3", 0, 2880, 270, 105, 300},
    P{"Label10", 1, 120, 690, 1620, 255}, P{"txtNumb", 1, 1785, 660, 730, 300}, P{"Label20", 1, 2580, 690, 240, 255},
    P{"Shape3", 1, 2880, 660, 105, 300},
    P{"Label10", 2, 120, 1080, 1620, 255}, P{"txtNumb", 2, 1785, 1050, 730, 300}, P{"Label20", 2, 2580, 1080, 240, 255},
    P{"Shape3", 2, 2880, 1050, 105, 300},
    P{"Picture1", -1, 3525, 240, 1200, 1200},
    P{"Frame3", -1, 240, 8520, 6000, 1500},
    P{"Label50", 0, 120, 300, 1800, 255}, P{"Label70", 0, 2040, 300, 3840, 255},
    P{"Label50", 1, 120, 690, 1800, 255}, P{"Label70", 1, 2040, 690, 3840, 255},
    P{"Label50", 2, 120, 1080, 1800, 255}, P{"Label70", 2, 2040, 1080, 3840, 255},
    // Commands and the hidden hand-over.
    P{"cmdOK", -1, 7140, 10320, 2400, 375}, P{"cmdStorno", -1, 9660, 10320, 1440, 375},
    P{"chkPouzit", -1, 120, 10320, 255, 255}, P{"lblPZT", -1, 480, 10320, 255, 255},
    P{"lblVNK", -1, 840, 10320, 255, 255}, P{"lblZadZdroj", -1, 1200, 10320, 255, 255},
};

}  // namespace

const vbf::FormLayout kHeatSourceDialogLayout{"frmZdrojVytap", 11460, 11250, kPlaces};

}  // namespace zonedialogs
