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

}  // namespace

const ExampleEntry& RodinnyDumEntry() {
  static const ExampleEntry entry{"RodinnyDum", 1, kTaskPage};
  return entry;
}

}  // namespace examples::entry
