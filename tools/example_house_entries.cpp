// example_house_entries.cpp: the family houses "RodinnyDum" and "DvouzonovyDum" as a user enters them
// through the pages, written from the examples' description (a two-storey house in Mošnov of 10 × 8 m,
// gas condensing boiler, LED lighting; the second split by storeys, its upper floor cooled by a split
// unit, a PV system on the south roof). examples/make_entered_examples types them into the program's
// pages, and the committed tasks are what the pages wrote.
#include <algorithm>
#include <string_view>

#include "tools/example_entries_common.h"

namespace examples::entry {

namespace {

// The task page: the building, the place and the specialist; uniform national climate data, which fix
// the locality's name and coordinates.
constexpr Entry kRodinnyDumTask[] = {
    // Markup characters typed into the name are refused as they are typed.
    {"frmFilebox1", "txtString", 0, "Rodinný dům <Mošnov&>"},
    // A date of 21 characters where 20 are allowed: the page says so and keeps 20; the right date follows.
    {"frmFilebox1", kMessage, -1, "Maximální délka textu v tomto políčku je 20 znaků."},
    {"frmFilebox1", "txtString", 3, "dne 17.12.2026 Mošnov"},
    {"frmFilebox1", "txtPopis", -1,
     "Dvoupodlažní nepodsklepený rodinný dům z pórobetonu s kontaktním zateplením, sedlová střecha, vytápění a "
     "příprava teplé vody plynovým kondenzačním kotlem."},
};
constexpr Entry kDvouzonovyDumTask[] = {
    {"frmFilebox1", "txtString", 0, "Rodinný dům Mošnov - dvě zóny"},
    {"frmFilebox1", "txtPopis", -1,
     "Dvoupodlažní rodinný dům rozdělený na zónu přízemí (denní část) a zónu podkroví (noční část, chlazená split "
     "jednotkou); fotovoltaický systém na jižní střeše."},
};
constexpr Entry kTaskPage[] = {
    {"frmFilebox1", "txtString", 1, "Vzorová úloha"},
    {"frmFilebox1", "txtString", 2, "Energetický specialista"},
    {"frmFilebox1", "txtString", 3, "17.12.2026"},
    {"frmFilebox1", "cmbTypBudovy", -1, "#0"},
    {"frmFilebox1", "cmbTypVypoctu", -1, "#0"},
    {"frmFilebox1", "cmbPozadavek", -1, "#0"},
    {"frmFilebox1", "cmbKlimaData", -1, "#0"},
    {"frmFilebox1", "cmbUcelPENB", -1, "#0"},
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

// The equipment page: the gas condensing boiler for heating and hot water, and for the two-zone house
// the split unit of the upper floor.
Rows Equipment(bool split_unit) {
  Rows rows;
  GasBoiler(rows, "Plynový kondenzační kotel 18 kW", "18");
  if (split_unit) SplitUnit(rows, "Split jednotka 3.5 kW", "3,5");
  return rows;
}

// The window-type page: the triple-glazed window of 1.25 × 1.5 m and the entrance door of 1.1 × 2.1 m,
// both with U given for their size.
Rows WindowTypeRows() {
  constexpr WindowType kTypes[] = {
      {"Okno s izolačním trojsklem", "=okno ve vnější stěně a strmé střeše z vytáp. prostoru podle ČSN 730540-2 (2011)",
       "1,25", "1,5", "0,8", "0,5", "0,7"},
      {"Vchodové dveře", "=dveře z vytápěného prostoru do exteriéru podle ČSN 730540-2 (2011)", "1,1", "2,1", "1,1",
       "0", "0"},
  };
  Rows rows;
  WindowTypes(rows, kTypes);
  return rows;
}

// ---- Construction types by their layers, from the interior side outwards. ----

constexpr std::string_view kWall = "Obvodová stěna z pórobetonu se zateplením";
constexpr std::string_view kRoof = "Šikmá střecha s tepelnou izolací mezi a pod krokvemi";
constexpr std::string_view kWallCode = "=stěna vnější těžká podle ČSN 730540-2 (2011)";
constexpr std::string_view kRoofCode = "=střecha plochá a šikmá se sklonem do 45° včetně podle ČSN 730540-2 (2011)";

Rows ConstructionTypes() {
  constexpr Layer kWallLayers[] = {
      {"Vápenocementová omítka", "0,015", "0,88", "790", "1700"},
      {"Pórobetonové tvárnice P2-400", "0,3", "0,11", "1000", "400"},
      {"Lepicí tmel", "0,005", "0,87", "920", "1500"},
      {"Pěnový polystyren EPS 70 F", "0,16", "0,039", "1270", "15"},
      {"Silikonová tenkovrstvá omítka", "0,003", "0,7", "920", "1700"},
  };
  constexpr Layer kRoofLayers[] = {
      {"Sádrokartonová deska", "0,0125", "0,22", "1060", "750"},
      {"Minerální vata mezi rošty", "0,06", "0,038", "800", "30"},
      {"Parozábrana", "0,0002", "0,35", "1470", "900"},
      {"Minerální vata mezi krokvemi", "0,2", "0,038", "800", "30"},
      {"Pojistná difuzně otevřená fólie", "0,0005", "0,35", "1470", "500"},
  };
  constexpr Layer kFloorLayers[] = {
      {"Keramická dlažba", "0,01", "1,01", "840", "2000"},
      {"Anhydritový potěr", "0,05", "1,2", "1000", "2100"},
      {"Pěnový polystyren EPS 150 S", "0,14", "0,035", "1270", "25"},
      {"Asfaltový pás", "0,004", "0,21", "1470", "1400"},
      {"Podkladní beton", "0,15", "1,23", "1020", "2100"},
  };
  Rows rows;
  // A type of an outer surface carries its solar absorptance, which its page writes into the walls and
  // roof planes: the rendered walls 0.6, the roof's dark covering 0.8 (the floor has none).
  ConstructionType(rows, kWall, kWallCode, kWallLayers, "#2", "#0", "0,6");  // medium heavy, mass inside
  ConstructionType(rows, kRoof, kRoofCode, kRoofLayers, "#1", "#3", "0,8");  // light, similar throughout
  ConstructionType(rows, "Podlaha na terénu se zateplením",
                   "=podlaha vytápěného prostoru přilehlá k zemině podle ČSN 730540-2 (2011)", kFloorLayers, "#3", "#0", "");
  return rows;
}

// ---- The envelope of a zone. ----

// The first construction left without its area and its dimensions: closing the page asks whether to
// close with the page's warning, the user goes back and types them, and the entry goes on.
Rows AreaForgotten(Rows rows) {
  constexpr std::string_view P = "frmFilebox3";
  const auto control = [](std::string_view name) { return [name](const Entry& e) { return e.control == name; }; };
  const auto first = std::find_if(rows.begin(), rows.end(), control("cmbTypZadaniPlochy"));
  const auto last = std::find_if(first, rows.end(), control("txtA")) + 1;
  const Rows typed(first, last);
  rows.erase(first, last);
  auto next = std::find_if(rows.begin(), rows.end(), control("tlbAdd"));
  next = rows.insert(next, {{P, kQuestion, -1,
                             "Na formuláři č. 1 je zadána nulová plocha konstrukce.\r\n\r\nJedná se o závažnou "
                             "chybu, kvůli které nebude možné tuto konstrukci zohlednit ve výpočtu.\r\n\r\nChcete "
                             "skutečně zavřít aktuální okno?"},
                            {P, kCloseBox, -1, "!"}});
  rows.insert(next + 2, typed.begin(), typed.end());
  return rows;
}

// The walls, 2.9 m high per storey, 10 m long to the north and south and 8 m to the east and west.
Opaque Wall(std::string_view orientation, std::string_view net, std::string_view width, std::string_view height) {
  return {"=Obvodová stěna z pórobetonu se zateplením", kWallCode, orientation, "90", net, width, height, "0,6", "0,5"};
}

// A roof plane of 10 × 5.3 m sloped at 35°.
Opaque Roof(std::string_view orientation) {
  return {"=Šikmá střecha s tepelnou izolací mezi a pod krokvemi", kRoofCode, orientation, "35", "53", "10", "5,3",
          "0,8", "1"};
}

constexpr std::string_view kWindow = "=Okno s izolačním trojsklem", kDoor = "=Vchodové dveře";

constexpr Bridge kCorner{"Kout obvodových stěn", "23,2", "-0,05"}, kHalfCorner{"Kout obvodových stěn", "11,6", "-0,05"},
    kEaves{"Stěna / střecha u pozednice", "20", "0,04"}, kGable{"Stěna / štít u krajní krokve", "16", "0,03"},
    kCeiling{"Stěna / stropní konstrukce", "36", "0,02"};

// The insulated slab on the ground under the house: 10 × 8 m, exposed perimeter 36 m, walls 0.48 m thick,
// vertical edge insulation 0.8 m deep; clay ground of λ 2.0.
constexpr Entry kSlabOnGround[] = {
    {"frmFilebox5", "cmbTypVypoctu", -1, "#0"},
    {"frmFilebox5", "cmbTypPodlahy", -1, "#0"},
    {"frmFilebox5", "txtString", -1, "=Podlaha na terénu se zateplením"},
    {"frmFilebox5", "cmbTyp", -1, "=podlaha vytápěného prostoru přilehlá k zemině podle ČSN 730540-2 (2011)"},
    {"frmFilebox5", "txtNumber", 0, "2"},
    {"frmFilebox5", "txtNumber", 1, "0,1"},
    {"frmFilebox5", "txtNumber", 2, "1"},
    {"frmFilebox5", "txtNumber", 3, "80"},
    {"frmFilebox5", "txtNumber", 4, "36"},
    {"frmFilebox5", "txtNumber", 5, "0,48"},
    {"frmFilebox5", "cmbOkraj", -1, "#2"},
    {"frmFilebox5", "txtNumber", 7, "0,1"},
    {"frmFilebox5", "txtNumber", 8, "0,034"},
    {"frmFilebox5", "txtNumber", 9, "0,8"},
};

// The sub-zone of the standard residential profile "Obytné zóny - RD - byt": one dwelling; the profile
// fixes the persons, the other lighting factors and the hot water.
Rows HouseSubZone(std::string_view name, std::string_view volume, std::string_view area, std::string_view floor,
                  bool cooled) {
  return SubZone({name, "#0", "cmbProfilCSN_ObytZony", "#0", volume, area, floor, "1", cooled});
}

// The photovoltaic system on the south roof: ten monocrystalline panels of 400 Wp tilted at 35°, an
// inverter of 4 kW.
constexpr Entry kPhotovoltaicsOfZone[] = {
    {"frmFilebox2", "cmbVypocetFV", -1, "#2"},
};
constexpr Entry kPhotovoltaics[] = {
    {"frmFilebox17", "cmbTypPanelu", -1, "Monokrystalický panel 400 Wp"},
    {"frmFilebox17", "txtNumber", 2, "1,95"},
    {"frmFilebox17", "txtNumber", 3, "20,5"},
    {"frmFilebox17", "txtNumber", 4, "-0,35"},
    {"frmFilebox17", "txtNumber", 5, "0,95"},
    {"frmFilebox17", "cmbTypVypTepl", -1, "#0"},
    {"frmFilebox17", "txtNumber", 6, "45"},
    {"frmFilebox17", "cmbTypVypZareni", -1, "#1"},
    {"frmFilebox17", "cmbTechnologie", -1, "#0"},
    {"frmFilebox17", "cmbOrientace", -1, "#2"},
    {"frmFilebox17", "txtNumber", 9, "35"},
    {"frmFilebox17", "cmbInstalace", -1, "#1"},
    {"frmFilebox17", "cmbStineni", -1, "#0"},
    {"frmFilebox17", "txtNumber", 12, "10"},
    {"frmFilebox17", "cmbOznaceniStridace", -1, "Střídač 4 kW"},
    {"frmFilebox17", "txtNumber", 13, "97,5"},
    {"frmFilebox17", "txtNumber", 14, "96,5"},
    {"frmFilebox17", "txtNumber", 15, "2"},
    {"frmFilebox17", "txtNumber", 16, "1"},
    {"frmFilebox17", "txtNumber", 17, "2"},
};

// The PV electricity, once the page closing gave the zone its production: used first in the zone, then
// in the other zone, the surplus delivered to the grid; for lighting, then the auxiliary energy and
// ventilation, then the upper floor's cooling (the gas boiler takes no electricity for heat).
constexpr Entry kPhotovoltaicUse[] = {
    {"frmFilebox2", "cmbVyuzitiFV", -1, "#4"},
    {"frmFilebox2", "cmbUcelFV", 0, "=osvětlení"},
    {"frmFilebox2", "cmbUcelFV", 1, "=pomocné energie a větrání"},
    {"frmFilebox2", "cmbUcelFV", 2, "=chlazení a úpravu vlhkosti"},
};

constexpr std::string_view kBoiler = "=Plynový kondenzační kotel 18 kW";
constexpr std::string_view kZoneComment = "obytné místnosti obou podlaží";

}  // namespace

const ExampleEntry& RodinnyDumEntry() {
  static const ExampleEntry entry = [] {
    const Opaque opaque[] = {Wall(kSouth, "46,75", "10", "5,8"), Wall(kNorth, "51,94", "10", "5,8"),
                             Wall(kEast, "42,65", "8", "5,8"), Wall(kWest, "42,65", "8", "5,8"),
                             Roof(kSouth), Roof(kNorth)};
    const Openings openings[] = {{kWindow, kSouth, "6"}, {kWindow, kEast, "2"}, {kWindow, kWest, "2"},
                                 {kWindow, kNorth, "2"}, {kDoor, kNorth, "1"}};
    const Bridge bridges[] = {kCorner, kEaves, kGable, kCeiling};
    ZoneEntry zone;
    zone.zone = ZoneHeader("Obytná zóna", kZoneComment);
    zone.bridges = ThermalBridges(bridges);
    zone.opaque = AreaForgotten(OpaqueConstructions(opaque));
    zone.windows = WindowsAndDoors(openings);
    zone.ground = Joined(kSlabOnGround);
    zone.sub_zone = HouseSubZone("Byt rodinného domu", "480", "160", "136", false);
    zone.systems = ZoneSystems({kBoiler});
    ExampleEntry example{"RodinnyDum", 1, Joined(kRodinnyDumTask, kTaskPage), Equipment(false),
                         WindowTypeRows(), ConstructionTypes(), {zone}};
    example.comment = "Vzorová úloha: dvoupodlažní rodinný dům s jednou vytápěnou zónou";
    return example;
  }();
  return entry;
}

const ExampleEntry& DvouzonovyDumEntry() {
  static const ExampleEntry entry = [] {
    const Opaque ground_opaque[] = {Wall(kSouth, "23,37", "10", "2,9"), Wall(kNorth, "24,81", "10", "2,9"),
                                    Wall(kEast, "21,32", "8", "2,9"), Wall(kWest, "21,32", "8", "2,9")};
    const Opaque upper_opaque[] = {Wall(kSouth, "23,37", "10", "2,9"), Wall(kNorth, "27,12", "10", "2,9"),
                                   Wall(kEast, "21,32", "8", "2,9"), Wall(kWest, "21,32", "8", "2,9"),
                                   Roof(kSouth), Roof(kNorth)};
    const Openings ground_openings[] = {{kWindow, kSouth, "3"}, {kWindow, kEast, "1"}, {kWindow, kWest, "1"},
                                        {kWindow, kNorth, "1"}, {kDoor, kNorth, "1"}};
    const Openings upper_openings[] = {{kWindow, kSouth, "3"}, {kWindow, kEast, "1"}, {kWindow, kWest, "1"},
                                       {kWindow, kNorth, "1"}};
    const Bridge ground_bridges[] = {kHalfCorner, kCeiling};
    const Bridge upper_bridges[] = {kHalfCorner, kEaves, kGable};
    ZoneEntry ground;
    ground.zone = Joined(ZoneHeader("Přízemí - denní část", kZoneComment), kPhotovoltaicsOfZone);
    ground.bridges = ThermalBridges(ground_bridges);
    ground.opaque = OpaqueConstructions(ground_opaque);
    ground.windows = WindowsAndDoors(ground_openings);
    ground.ground = Joined(kSlabOnGround);
    ground.sub_zone = HouseSubZone("Denní část bytu", "240", "80", "68", false);
    ground.pv = Joined(kPhotovoltaics);
    ground.pv_use = Joined(kPhotovoltaicUse);
    ground.systems = ZoneSystems({kBoiler});
    ZoneEntry upper;
    upper.zone = ZoneHeader("Podkroví - noční část", kZoneComment);
    upper.bridges = ThermalBridges(upper_bridges);
    upper.opaque = OpaqueConstructions(upper_opaque);
    upper.windows = WindowsAndDoors(upper_openings);
    upper.sub_zone = HouseSubZone("Noční část bytu", "240", "80", "68", true);
    upper.systems = ZoneSystems({kBoiler, true, "=Split jednotka 3.5 kW"});
    ExampleEntry example{"DvouzonovyDum", 2, Joined(kDvouzonovyDumTask, kTaskPage), Equipment(true),
                         WindowTypeRows(), ConstructionTypes(), {ground, upper}};
    example.comment = "Vzorová úloha: rodinný dům se dvěma zónami, chlazením podkroví a fotovoltaikou";
    return example;
  }();
  return entry;
}

const ExampleEntry& CogenerationOfficeEntry() {
  static const ExampleEntry entry = [] {
    constexpr std::string_view P = "frmFilebox31";
    // The list texts "=name" that choose each device in its dialog; the name is what follows the "=".
    constexpr std::string_view kUnit = "=Kogenerační jednotka 20 kW", kHeatPump = "=Tepelné čerpadlo vzduch/voda pro TV",
                               kChiller = "=Kompresorový zdroj chladu 12 kW", kAirUnit = "=VZT jednotka kanceláří";
    // A gas engine unit of average efficiencies (53 % heat, 30 % electricity) for heating; an air/water
    // heat pump for hot water at 50 °C; an air-cooled scroll chiller; supply and extract with recovery.
    Rows equipment{{P, "txtString", -1, kUnit.substr(1)},
                   {P, "cmbTypZarizeni", -1, "#0"},
                   {P, "cmbTypZdrojeTepla", -1, "#2"},
                   {P, "cmbVyuzitiZdrojeTepla", -1, "#0"},
                   {P, "cmbTypKVET", -1, "#0"},
                   {P, "cmbEnergonositel", 0, "#0"},
                   {P, "cmbTypZdrojeTeplaEnex", -1, "#17"},
                   {P, "txtNumber", 9, "20"},
                   {P, "txtNumber", 11, "11,3"},
                   {P, "tlbAdd", -1, "ADD/Empty"},
                   {P, "txtString", -1, kHeatPump.substr(1)},
                   {P, "cmbTypZarizeni", -1, "#0"},
                   {P, "cmbTypZdrojeTepla", -1, "#1"},
                   {P, "cmbVyuzitiZdrojeTepla", -1, "#1"},
                   {P, "cmbZdrojProCerpadlo", -1, "#1"},
                   {P, "cmbTeplotaTV", -1, "#1"},
                   {P, "cmbTypZdrojeTeplaEnex", -1, "#5"},
                   {P, "txtNumber", 10, "4"},
                   {P, "tlbAdd", -1, "ADD/Empty"},
                   {P, "txtString", -1, kChiller.substr(1)},
                   {P, "cmbTypZarizeni", -1, "#1"},
                   {P, "cmbTypZdrojeChladu", -1, "#1"},
                   {P, "cmbEnergonositel", 1, "#5"},
                   {P, "cmbTypZdrojeChladuEnex", -1, "#4"},
                   {P, "txtNumber", 14, "12"}};
    AirHandlingUnit(equipment, kAirUnit.substr(1), "80", "1200");
    ZoneEntry zone = RodinnyDumEntry().zone_pages[0];
    zone.zone = Joined(ZoneHeader("Kanceláře", "kanceláře obou podlaží"), kPhotovoltaicsOfZone);
    zone.sub_zone = SubZone({"Kancelářské prostory", "#1", "cmbProfilCSN_OstZony", "#4", "480", "160", "136", "", true, {}, "340"});
    // Heating and cooling, the hot water from the heat pump, the forced ventilation; the unit's and the
    // panels' electricity for lighting, fans and cooling first, the rest to the grid.
    Rows hot_water;
    bool in_hot_water = false;
    for (const Entry& row : ZoneSystems({kHeatPump})) {
      in_hot_water = in_hot_water || (row.control == "txtNazevSoustavy" && row.index == 6);
      if (in_hot_water) hot_water.push_back(row);
    }
    zone.systems = Joined(ZoneSystems({kUnit, false, kChiller}), hot_water,
                          ForcedVentilation("Nucené větrání kanceláří", kAirUnit));
    Add(zone.systems, {{"frmFilebox2", "cmbVyuzitiKog", -1, "#2"},
                       {"frmFilebox2", "cmbUcelKVET", 0, "=osvětlení"},
                       {"frmFilebox2", "cmbUcelKVET", 1, "=pomocné energie a větrání"},
                       {"frmFilebox2", "cmbUcelKVET", 2, "=chlazení a úpravu vlhkosti"}});
    zone.pv = Joined(kPhotovoltaics);
    zone.pv_use = Joined(kPhotovoltaicUse);
    Rows task{{"frmFilebox1", "txtString", 0, "Administrativní budova Mošnov s kogenerací"},
              {"frmFilebox1", "txtPopis", -1,
               "Dvoupodlažní administrativní budova: vytápění kogenerační jednotkou, teplá voda tepelným čerpadlem, "
               "chlazení kompresorovým zdrojem chladu, FV systém."}};
    for (const Entry& row : kTaskPage) {
      if (row.control == "cmbTypBudovy") task.push_back({row.page, row.control, row.index, "#2"});
      else if (row.control == "cmbTypVyuziti") task.push_back({row.page, row.control, row.index, "Administrativní budova"});
      else task.push_back(row);
    }
    ExampleEntry example{"KancelarKogenerace", 1, task, equipment, WindowTypeRows(), ConstructionTypes(), {zone}};
    example.comment = "Kanceláře s kogenerační jednotkou, tepelným čerpadlem, chlazením a fotovoltaikou";
    return example;
  }();
  return entry;
}

}  // namespace examples::entry
