// heat_source_layout.h: the places of the heat-source dialogs (twips): the system-source skeleton with
// the display of a heat source (a control inside a frame or panel is placed in that container; the
// three type panels share one place). The hot-water source dialog adds its own share frames.
#pragma once

#include "main/pages/zonedialogs/source_dialog_layout.h"

namespace zonedialogs {

inline constexpr std::array kHeatSourceDisplayPlaces{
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
    // The two seasonal factors: each label ends before the lock that stands left of its field.
    P{"Label1", 113, 120, 1230, 3240, 255}, P{"txtNumber", 2, 3660, 1200, 720, 285},
    P{"Label1", 2, 4560, 1230, 4380, 255}, P{"txtNumber", 3, 9300, 1200, 720, 285},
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
};

inline constexpr auto kHeatSourcePlaces = JoinPlaces(kSourceSkeletonPlaces, kHeatSourceDisplayPlaces);

}  // namespace zonedialogs
