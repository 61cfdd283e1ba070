// page_entry_houses.cpp: the family houses "RodinnyDum" and "DvouzonovyDum" as a user enters them
// through the pages. The values are written here from the examples' description (a two-storey house in
// Mošnov of 10 × 8 m, gas condensing boiler; the second split by storeys, its upper floor cooled by a
// split unit), not from the builder's code, so that a wrong mapping on either side shows.
#include "examples/page_entry_tables.h"

#include <vector>

namespace examples::entry {

namespace {

// The task page: the building, the place and the specialist; uniform national climate data, which fix
// the locality's name and coordinates.
constexpr Entry kRodinnyDumTask[] = {
    {"frmFilebox1", "txtString", 0, "Rodinný dům Mošnov"},
    {"frmFilebox1", "txtPopis", -1,
     "Dvoupodlažní nepodsklepený rodinný dům z pórobetonu s kontaktním zateplením, sedlová střecha, vytápění a "
     "příprava teplé vody plynovým kondenzačním kotlem."},
};
// Holds just the two rows in which the two-zone house differs from the single-zone one on the task
// page: the title at index 0 and the description. The other rows of that page come from kTaskPage,
// which is joined behind this table. The description is one string: adjacent literals are glued
// together without a separator, so the blank before each closing quote is needed, or "split" and
// "jednotkou" would run together as one word.
constexpr Entry kDvouzonovyDumTask[] = {
    {"frmFilebox1", "txtString", 0, "Rodinný dům Mošnov - dvě zóny"},
    {"frmFilebox1", "txtPopis", -1,
     "Dvoupodlažní rodinný dům rozdělený na zónu přízemí (denní část) a zónu podkroví (noční část, chlazená split "
     "jednotkou); fotovoltaický systém na jižní střeše."},
};
// The task page rows that both houses share. Index 0 of txtString is absent because the house's
// own table supplies it, and a row changed here changes both examples. The third column picks one
// control of an indexed group, and -1 stands for a control without an index. The rows are not
// sorted by index (7, 12, 9, 10, 11, 13), and Joined hands them on in exactly this order. Anything
// that should differ between the houses belongs in their own two-row tables.
constexpr Entry kTaskPage[] = {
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

// The split unit of the upper floor, on grid electricity.
constexpr Entry kSplitUnit[] = {
    {"frmFilebox31", "tlbAdd", -1, "ADD/Empty"},
    {"frmFilebox31", "txtString", -1, "Split jednotka 3,5 kW"},
    {"frmFilebox31", "cmbTypZarizeni", -1, "#1"},
    {"frmFilebox31", "cmbTypZdrojeChladu", -1, "#0"},
    {"frmFilebox31", "cmbEnergonositel", 1, "#5"},
    {"frmFilebox31", "txtNumber", 14, "3,5"},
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

// The construction-type page: the wall, the roof and the floor on the ground by their layers from the
// interior side outwards; the page offers the requirement codes of the 2011 edition.
constexpr Entry kConstructionTypes[] = {
    {"frmFilebox22", "txtString", -1, "Obvodová stěna z pórobetonu se zateplením"},
    {"frmFilebox22", "Combo1", -1, "=stěna vnější těžká podle ČSN 730540-2 (2011)"},
    {"frmFilebox22", "Combo3", -1, "#0"},
    {"frmFilebox22", "chkVrstva", 0, "[x]"},
    {"frmFilebox22", "txtNazev", 0, "Vápenocementová omítka"},
    {"frmFilebox22", "txtD", 0, "0,015"},
    {"frmFilebox22", "txtLambda", 0, "0,88"},
    {"frmFilebox22", "txtC", 0, "790"},
    {"frmFilebox22", "txtRo", 0, "1700"},
    {"frmFilebox22", "chkVrstva", 1, "[x]"},
    {"frmFilebox22", "txtNazev", 1, "Pórobetonové tvárnice P2-400"},
    {"frmFilebox22", "txtD", 1, "0,3"},
    {"frmFilebox22", "txtLambda", 1, "0,11"},
    {"frmFilebox22", "txtC", 1, "1000"},
    {"frmFilebox22", "txtRo", 1, "400"},
    {"frmFilebox22", "chkVrstva", 2, "[x]"},
    {"frmFilebox22", "txtNazev", 2, "Lepicí tmel"},
    {"frmFilebox22", "txtD", 2, "0,005"},
    {"frmFilebox22", "txtLambda", 2, "0,87"},
    {"frmFilebox22", "txtC", 2, "920"},
    {"frmFilebox22", "txtRo", 2, "1500"},
    {"frmFilebox22", "chkVrstva", 3, "[x]"},
    {"frmFilebox22", "txtNazev", 3, "Pěnový polystyren EPS 70 F"},
    {"frmFilebox22", "txtD", 3, "0,16"},
    {"frmFilebox22", "txtLambda", 3, "0,039"},
    {"frmFilebox22", "txtC", 3, "1270"},
    {"frmFilebox22", "txtRo", 3, "15"},
    {"frmFilebox22", "chkVrstva", 4, "[x]"},
    {"frmFilebox22", "txtNazev", 4, "Silikonová tenkovrstvá omítka"},
    {"frmFilebox22", "txtD", 4, "0,003"},
    {"frmFilebox22", "txtLambda", 4, "0,7"},
    {"frmFilebox22", "txtC", 4, "920"},
    {"frmFilebox22", "txtRo", 4, "1700"},
    {"frmFilebox22", "cmbTypKce", -1, "#2"},
    {"frmFilebox22", "cmbUsporadani", -1, "#0"},
    {"frmFilebox22", "tlbAdd", -1, "ADD/Empty"},
    {"frmFilebox22", "txtString", -1, "Šikmá střecha s tepelnou izolací mezi a pod krokvemi"},
    {"frmFilebox22", "Combo1", -1, "=střecha plochá a šikmá se sklonem do 45° včetně podle ČSN 730540-2 (2011)"},
    {"frmFilebox22", "Combo3", -1, "#0"},
    {"frmFilebox22", "chkVrstva", 0, "[x]"},
    {"frmFilebox22", "txtNazev", 0, "Sádrokartonová deska"},
    {"frmFilebox22", "txtD", 0, "0,0125"},
    {"frmFilebox22", "txtLambda", 0, "0,22"},
    {"frmFilebox22", "txtC", 0, "1060"},
    {"frmFilebox22", "txtRo", 0, "750"},
    {"frmFilebox22", "chkVrstva", 1, "[x]"},
    {"frmFilebox22", "txtNazev", 1, "Minerální vata mezi rošty"},
    {"frmFilebox22", "txtD", 1, "0,06"},
    {"frmFilebox22", "txtLambda", 1, "0,038"},
    {"frmFilebox22", "txtC", 1, "800"},
    {"frmFilebox22", "txtRo", 1, "30"},
    {"frmFilebox22", "chkVrstva", 2, "[x]"},
    {"frmFilebox22", "txtNazev", 2, "Parozábrana"},
    {"frmFilebox22", "txtD", 2, "0,0002"},
    {"frmFilebox22", "txtLambda", 2, "0,35"},
    {"frmFilebox22", "txtC", 2, "1470"},
    {"frmFilebox22", "txtRo", 2, "900"},
    {"frmFilebox22", "chkVrstva", 3, "[x]"},
    {"frmFilebox22", "txtNazev", 3, "Minerální vata mezi krokvemi"},
    {"frmFilebox22", "txtD", 3, "0,2"},
    {"frmFilebox22", "txtLambda", 3, "0,038"},
    {"frmFilebox22", "txtC", 3, "800"},
    {"frmFilebox22", "txtRo", 3, "30"},
    {"frmFilebox22", "chkVrstva", 4, "[x]"},
    {"frmFilebox22", "txtNazev", 4, "Pojistná difuzně otevřená fólie"},
    {"frmFilebox22", "txtD", 4, "0,0005"},
    {"frmFilebox22", "txtLambda", 4, "0,35"},
    {"frmFilebox22", "txtC", 4, "1470"},
    {"frmFilebox22", "txtRo", 4, "500"},
    {"frmFilebox22", "cmbTypKce", -1, "#1"},
    {"frmFilebox22", "cmbUsporadani", -1, "#3"},
    {"frmFilebox22", "tlbAdd", -1, "ADD/Empty"},
    {"frmFilebox22", "txtString", -1, "Podlaha na terénu se zateplením"},
    {"frmFilebox22", "Combo1", -1, "=podlaha vytápěného prostoru přilehlá k zemině podle ČSN 730540-2 (2011)"},
    {"frmFilebox22", "Combo3", -1, "#0"},
    {"frmFilebox22", "chkVrstva", 0, "[x]"},
    {"frmFilebox22", "txtNazev", 0, "Keramická dlažba"},
    {"frmFilebox22", "txtD", 0, "0,01"},
    {"frmFilebox22", "txtLambda", 0, "1,01"},
    {"frmFilebox22", "txtC", 0, "840"},
    {"frmFilebox22", "txtRo", 0, "2000"},
    {"frmFilebox22", "chkVrstva", 1, "[x]"},
    {"frmFilebox22", "txtNazev", 1, "Anhydritový potěr"},
    {"frmFilebox22", "txtD", 1, "0,05"},
    {"frmFilebox22", "txtLambda", 1, "1,2"},
    {"frmFilebox22", "txtC", 1, "1000"},
    {"frmFilebox22", "txtRo", 1, "2100"},
    {"frmFilebox22", "chkVrstva", 2, "[x]"},
    {"frmFilebox22", "txtNazev", 2, "Pěnový polystyren EPS 150 S"},
    {"frmFilebox22", "txtD", 2, "0,14"},
    {"frmFilebox22", "txtLambda", 2, "0,035"},
    {"frmFilebox22", "txtC", 2, "1270"},
    {"frmFilebox22", "txtRo", 2, "25"},
    {"frmFilebox22", "chkVrstva", 3, "[x]"},
    {"frmFilebox22", "txtNazev", 3, "Asfaltový pás"},
    {"frmFilebox22", "txtD", 3, "0,004"},
    {"frmFilebox22", "txtLambda", 3, "0,21"},
    {"frmFilebox22", "txtC", 3, "1470"},
    {"frmFilebox22", "txtRo", 3, "1400"},
    {"frmFilebox22", "chkVrstva", 4, "[x]"},
    {"frmFilebox22", "txtNazev", 4, "Podkladní beton"},
    {"frmFilebox22", "txtD", 4, "0,15"},
    {"frmFilebox22", "txtLambda", 4, "1,23"},
    {"frmFilebox22", "txtC", 4, "1020"},
    {"frmFilebox22", "txtRo", 4, "2100"},
    {"frmFilebox22", "cmbTypKce", -1, "#3"},
    {"frmFilebox22", "cmbUsporadani", -1, "#0"},
};

// The thermal bridges of the envelope, one set per zone, b = 1.
constexpr Entry kHouseBridges[] = {
    {"frmFilebox30", "txtSada", -1, "Tepelné vazby obvodových konstrukcí"},
    {"frmFilebox30", "chkVrstva", 0, "[x]"},
    {"frmFilebox30", "txtJmeno", 0, "Kout obvodových stěn"},
    {"frmFilebox30", "txtL", 0, "23,2"},
    {"frmFilebox30", "txtU", 0, "-0,05"},
    {"frmFilebox30", "txtB2", 0, "1"},
    {"frmFilebox30", "chkVrstva", 1, "[x]"},
    {"frmFilebox30", "txtJmeno", 1, "Stěna / střecha u pozednice"},
    {"frmFilebox30", "txtL", 1, "20"},
    {"frmFilebox30", "txtU", 1, "0,04"},
    {"frmFilebox30", "txtB2", 1, "1"},
    {"frmFilebox30", "chkVrstva", 2, "[x]"},
    {"frmFilebox30", "txtJmeno", 2, "Stěna / štít u krajní krokve"},
    {"frmFilebox30", "txtL", 2, "16"},
    {"frmFilebox30", "txtU", 2, "0,03"},
    {"frmFilebox30", "txtB2", 2, "1"},
    {"frmFilebox30", "chkVrstva", 3, "[x]"},
    {"frmFilebox30", "txtJmeno", 3, "Stěna / stropní konstrukce"},
    {"frmFilebox30", "txtL", 3, "36"},
    {"frmFilebox30", "txtU", 3, "0,02"},
    {"frmFilebox30", "txtB2", 3, "1"},
};
// The ground floor's share of kHouseBridges. The corners are split evenly between the storeys,
// 23.2 / 2 = 11.6 m, while the joint with the ceiling keeps its full 36 m, the perimeter 2 × (10 +
// 8) of the house. That joint lies between the zones and is entered only here, so that it counts
// once. The rows are numbered anew from 0 without a gap: the ceiling joint is row 3 for the whole
// house and row 1 here.
constexpr Entry kGroundFloorBridges[] = {
    {"frmFilebox30", "txtSada", -1, "Tepelné vazby obvodových konstrukcí"},
    {"frmFilebox30", "chkVrstva", 0, "[x]"},
    {"frmFilebox30", "txtJmeno", 0, "Kout obvodových stěn"},
    {"frmFilebox30", "txtL", 0, "11,6"},
    {"frmFilebox30", "txtU", 0, "-0,05"},
    {"frmFilebox30", "txtB2", 0, "1"},
    {"frmFilebox30", "chkVrstva", 1, "[x]"},
    {"frmFilebox30", "txtJmeno", 1, "Stěna / stropní konstrukce"},
    {"frmFilebox30", "txtL", 1, "36"},
    {"frmFilebox30", "txtU", 1, "0,02"},
    {"frmFilebox30", "txtB2", 1, "1"},
};
// The upper floor's share: the other 11.6 m of corners and the full eaves and gable joints, which
// the ground floor does not have. The two shares must add up to kHouseBridges. As length times
// value, the ground floor gives -0.58 + 0.72 = 0.14 and this floor -0.58 + 0.80 + 0.48 = 0.70,
// together 0.84, the same as -1.16 + 0.80 + 0.48 + 0.72 for the undivided house. A length changed
// in one of the three tables therefore needs its counterpart changed too.
constexpr Entry kUpperFloorBridges[] = {
    {"frmFilebox30", "txtSada", -1, "Tepelné vazby obvodových konstrukcí"},
    {"frmFilebox30", "chkVrstva", 0, "[x]"},
    {"frmFilebox30", "txtJmeno", 0, "Kout obvodových stěn"},
    {"frmFilebox30", "txtL", 0, "11,6"},
    {"frmFilebox30", "txtU", 0, "-0,05"},
    {"frmFilebox30", "txtB2", 0, "1"},
    {"frmFilebox30", "chkVrstva", 1, "[x]"},
    {"frmFilebox30", "txtJmeno", 1, "Stěna / střecha u pozednice"},
    {"frmFilebox30", "txtL", 1, "20"},
    {"frmFilebox30", "txtU", 1, "0,04"},
    {"frmFilebox30", "txtB2", 1, "1"},
    {"frmFilebox30", "chkVrstva", 2, "[x]"},
    {"frmFilebox30", "txtJmeno", 2, "Stěna / štít u krajní krokve"},
    {"frmFilebox30", "txtL", 2, "16"},
    {"frmFilebox30", "txtU", 2, "0,03"},
    {"frmFilebox30", "txtB2", 2, "1"},
};

// Strings several constant tables together into one list for a page. Taking each table by
// reference keeps its array type and with it its length, so std::begin and std::end work on it;
// taken by value, an array would decay to a pointer and std::end would not compile. Rows are
// neither sorted nor checked for duplicates, so a control named in two tables simply appears
// twice, in argument order.
template <class... Tables>
std::vector<Entry> Joined(const Tables&... tables) {
  // The comma fold below runs its inserts strictly from left to right, which makes the order of
  // the arguments the order of the rows. For kRodinnyDumTask and kTaskPage the list grows from 0
  // to 2 and then to 20 rows, with the title first and the specialist's number last.
  std::vector<Entry> all;
  (all.insert(all.end(), std::begin(tables), std::end(tables)), ...);
  // The local list is moved or built directly in the caller's place, so the rows are not copied a
  // second time.
  return all;
}

}  // namespace

// The single-zone house as one data set for EnterExample and WriteEntered. Its task name does more
// than label it: the driver looks for the committed copy in a folder of that name, gives the name
// to the new task, finds the task's window by it, and writes the entered files to a folder called
// the same. Renaming it here alone would part the example from its committed copy.
const ExampleEntry& RodinnyDumEntry() {
  // Built once, on the first call. The values go by position: name, number of zones, task page,
  // equipment, window types, construction types, zones. The window and construction lists have the
  // same type, so swapping them would still compile and send frmFilebox23 rows to frmFilebox22.
  // The driver opens the construction page first all the same, as it picks the lists by member
  // name. The number 1 has to match the one ZoneEntry at the end.
  static const ExampleEntry entry{"RodinnyDum", 1, Joined(kRodinnyDumTask, kTaskPage), Joined(kEquipment),
                                  Joined(kWindowTypes), Joined(kConstructionTypes),
                                  {ZoneEntry{Joined(kHouseBridges)}}};
  // A reference is enough because the static object outlives its callers, including the page
  // handlers in the driver that hold the entry lists by reference until a page opens.
  return entry;
}

// The same house split by storeys. It shares the window types, the construction types and most of
// the task page with the single-zone example, so an edit to those tables reaches both.
const ExampleEntry& DvouzonovyDumEntry() {
  // The order counts twice here. kSplitUnit opens with its own ADD/Empty row and so must follow
  // kEquipment: rows 0 to 9 describe the boiler, row 10 adds a form, and the rest fill in the
  // split unit. The driver walks the zones by index, using the form already shown for the first
  // and adding a new one for the second, which makes the ground floor zone 1 and the upper floor
  // zone 2. The 2 in front must agree with the two ZoneEntry items.
  static const ExampleEntry entry{"DvouzonovyDum", 2, Joined(kDvouzonovyDumTask, kTaskPage),
                                  Joined(kEquipment, kSplitUnit), Joined(kWindowTypes), Joined(kConstructionTypes),
                                  {ZoneEntry{Joined(kGroundFloorBridges)}, ZoneEntry{Joined(kUpperFloorBridges)}}};
  return entry;
}

}  // namespace examples::entry
