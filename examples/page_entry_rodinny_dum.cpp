// page_entry_rodinny_dum.cpp: the family house "RodinnyDum" as a user enters it through the pages. The
// values are written here from the example's description (a two-storey house in Mošnov of 10 × 8 m, gas
// condensing boiler), not from the builder's code, so that a wrong mapping on either side shows.
#include "examples/page_entry_tables.h"

namespace examples::entry {

namespace {

// The task page: the building, the place and the specialist; uniform national climate data, which fix
// the locality's name and coordinates.
constexpr Entry kTaskPage[] = {
    {"frmFilebox1", "txtString", 0, "Rodinný dům Mošnov"},
    {"frmFilebox1", "txtString", 1, "Vzorová úloha"},
    {"frmFilebox1", "txtString", 2, "Energetický specialista"},
    {"frmFilebox1", "txtString", 3, "17.12.2026"},
    {"frmFilebox1", "cmbTypBudovy", -1, "#0"},
    {"frmFilebox1", "cmbTypVypoctu", -1, "#0"},
    {"frmFilebox1", "cmbPozadavek", -1, "#0"},
    {"frmFilebox1", "cmbKlimaData", -1, "#0"},
    {"frmFilebox1", "cmbUcelPENB", -1, "nová budova"},
    {"frmFilebox1", "txtString", 7, "Mošnov"},
    {"frmFilebox1", "txtString", 12, "742 51"},
    {"frmFilebox1", "txtString", 9, "Polní"},
    {"frmFilebox1", "txtString", 10, "12"},
    {"frmFilebox1", "txtString", 11, "Mošnov"},
    {"frmFilebox1", "txtString", 13, "512/4"},
    {"frmFilebox1", "cmbTypVyuziti", -1, "Rodinný dům"},
    {"frmFilebox1", "txtString", 14, "2026"},
    {"frmFilebox1", "txtPopis", -1,
     "Dvoupodlažní nepodsklepený rodinný dům z pórobetonu s kontaktním zateplením, sedlová střecha, vytápění a "
     "příprava teplé vody plynovým kondenzačním kotlem."},
    {"frmFilebox1", "txtString", 23, "Ing. Jana Nováková"},
    {"frmFilebox1", "txtString", 24, "0001"},
};

// The equipment page: the gas condensing boiler for heating and hot water (natural gas brings its own
// factors).
constexpr Entry kEquipment[] = {
    {"frmFilebox31", "txtString", -1, "Plynový kondenzační kotel 18 kW"},
    {"frmFilebox31", "cmbTypZarizeni", -1, "#0"},
    {"frmFilebox31", "cmbTypZdrojeTepla", -1, "#0"},
    {"frmFilebox31", "cmbVyuzitiZdrojeTepla", -1, "#2"},
    {"frmFilebox31", "txtNumber", 0, "102"},
    {"frmFilebox31", "txtNumber", 1, "95"},
    {"frmFilebox31", "cmbEnergonositel", 0, "#0"},
    {"frmFilebox31", "cmbTypZdrojeTeplaEnex", -1, "#2"},
    {"frmFilebox31", "txtNumber", 9, "18"},
    {"frmFilebox31", "txtNumber", 10, "18"},
};

// The window-type page: the triple-glazed window of 1.25 × 1.5 m and the entrance door of 1.1 × 2.1 m,
// both with U given for their size.
constexpr Entry kWindowTypes[] = {
    {"frmFilebox23", "txtString", -1, "Okno s izolačním trojsklem"},
    {"frmFilebox23", "Combo8", -1, "=okno ve vnější stěně a strmé střeše z vytáp. prostoru podle ČSN 730540-2 (2011)"},
    {"frmFilebox23", "cmbZadaniU", -1, "#1"},
    {"frmFilebox23", "txtNumber", 0, "1,25"},
    {"frmFilebox23", "txtNumber", 1, "1,5"},
    {"frmFilebox23", "txtNumber", 20, "0,8"},
    {"frmFilebox23", "txtNumber", 21, "0,5"},
    {"frmFilebox23", "txtNumber", 19, "0,7"},
    {"frmFilebox23", "txtNumber", 22, "0,84"},
    {"frmFilebox23", "chkVlivDopadu", -1, "[x]"},
    {"frmFilebox23", "cmbPocetSkel", -1, "#2"},
    {"frmFilebox23", "tlbAdd", -1, "ADD/Empty"},
    {"frmFilebox23", "txtString", -1, "Vchodové dveře"},
    {"frmFilebox23", "Combo8", -1, "=dveře z vytápěného prostoru do exteriéru podle ČSN 730540-2 (2011)"},
    {"frmFilebox23", "cmbZadaniU", -1, "#1"},
    {"frmFilebox23", "txtNumber", 0, "1,1"},
    {"frmFilebox23", "txtNumber", 1, "2,1"},
    {"frmFilebox23", "txtNumber", 20, "1,1"},
    {"frmFilebox23", "txtNumber", 21, "0"},
    {"frmFilebox23", "txtNumber", 19, "0"},
    {"frmFilebox23", "txtNumber", 22, "0,84"},
    {"frmFilebox23", "chkVlivDopadu", -1, "[x]"},
    {"frmFilebox23", "cmbPocetSkel", -1, "#2"},
};

}  // namespace

const ExampleEntry& RodinnyDumEntry() {
  static const ExampleEntry entry{"RodinnyDum", 1, kTaskPage, kEquipment, kWindowTypes};
  return entry;
}

}  // namespace examples::entry
