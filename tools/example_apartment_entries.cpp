// example_apartment_entries.cpp: "BytovyDum", an apartment building of ten zones, as a user enters it
// through the pages: a shop with cooling and forced ventilation on the ground floor, eight flats on the
// four storeys above it, the heated staircase through all five storeys and an unheated cellar under
// the whole building; one gas condensing boiler heats every zone and the hot water, a split unit cools
// the shop, an air-handling unit with heat recovery ventilates it.
//
// The building is 24 × 12 m with storeys of 3 m (external dimensions): the staircase takes the east
// 4 m, the shop the other 20 m of the ground floor, and each upper storey has a west flat and a middle
// flat of 10 × 12 m. The partitions between heated zones are left out, as their temperatures differ
// little; the roof is flat.
//
// The same rows make "BytovyDum99", the largest task the module takes (99 zones): 97 flats on 49
// storeys above the shop, the staircase through all 50 storeys. Its flats between the first and the
// top ones are the zone page's copies of the first two flats, renamed.
#include <deque>
#include <string>

#include "common/number_text.h"
#include "tools/example_entries_common.h"

namespace examples::entry {

// A namespace of its own: the tables are built in one unit with those of the family houses.
namespace apartment {

// The texts a table computes (areas, lengths, names) kept for as long as the tables live.
std::string_view Kept(std::string text) {
  static std::deque<std::string> texts;
  return texts.emplace_back(std::move(text));
}

std::string_view Number(double value) { return Kept(common::PlainNumberText(value, ',')); }

// ---- The task page. ----

constexpr Entry kTaskPage[] = {
    {"frmFilebox1", "txtString", 0, "Bytový dům Mošnov"},
    {"frmFilebox1", "txtString", 1, "Vzorová úloha"},
    {"frmFilebox1", "txtString", 2, "Energetický specialista"},
    {"frmFilebox1", "txtString", 3, "17.12.2026"},
    {"frmFilebox1", "cmbTypBudovy", -1, "#1"},
    {"frmFilebox1", "cmbTypVypoctu", -1, "#0"},
    {"frmFilebox1", "cmbPozadavek", -1, "#0"},
    {"frmFilebox1", "cmbKlimaData", -1, "#0"},
    {"frmFilebox1", "cmbUcelPENB", -1, "#0"},
    {"frmFilebox1", "txtString", 7, "Mošnov"},
    {"frmFilebox1", "txtString", 12, "742 51"},
    {"frmFilebox1", "txtString", 9, "Polní"},
    {"frmFilebox1", "txtString", 10, "14"},
    {"frmFilebox1", "txtString", 11, "Mošnov"},
    {"frmFilebox1", "txtString", 13, "512/5"},
    {"frmFilebox1", "cmbTypVyuziti", -1, "Bytový dům"},
    {"frmFilebox1", "txtString", 14, "2026"},
    {"frmFilebox1", "txtString", 23, "Ing. Jana Nováková"},
    {"frmFilebox1", "txtString", 24, "0001"},
};

// ---- The equipment page. ----

constexpr std::string_view kBoiler = "=Plynový kondenzační kotel 60 kW";
constexpr std::string_view kShopCooling = "=Split jednotka obchodu 16 kW";
constexpr std::string_view kShopUnit = "=VZT jednotka obchodu s rekuperací";

Rows Equipment() {
  Rows rows;
  GasBoiler(rows, kBoiler.substr(1), "60");
  SplitUnit(rows, kShopCooling.substr(1), "16");
  // The shop's profile ventilates mechanically: supply and extract with a heat recovery of 75 %.
  AirHandlingUnit(rows, kShopUnit.substr(1), "75", "1200");
  return rows;
}

// ---- The window-type page. ----

constexpr std::string_view kWindowCode = "=okno ve vnější stěně a strmé střeše z vytáp. prostoru podle ČSN 730540-2 (2011)";
constexpr std::string_view kFlatWindow = "=Okno bytu s izolačním trojsklem";
// The narrower window of the north rooms, the west gable and the staircase: a type of its own, since the
// window-type page gives every opening of a type the type's size.
constexpr std::string_view kNarrowWindow = "=Užší okno s izolačním trojsklem";
constexpr std::string_view kShopfront = "=Výloha s izolačním dvojsklem";
constexpr std::string_view kEntranceDoor = "=Vstupní dveře domu";

Rows WindowTypeRows() {
  const WindowType types[] = {
      {kFlatWindow.substr(1), kWindowCode, "1,5", "1,5", "0,8", "0,5", "0,7"},
      {kNarrowWindow.substr(1), kWindowCode, "1,2", "1,5", "0,8", "0,5", "0,7"},
      {kShopfront.substr(1), kWindowCode, "3", "2,2", "1,1", "0,6", "0,85", "#1"},  // two panes
      {kEntranceDoor.substr(1), "=dveře z vytápěného prostoru do exteriéru podle ČSN 730540-2 (2011)", "1,5", "2,4",
       "1,2", "0", "0"},
  };
  Rows rows;
  WindowTypes(rows, types);
  return rows;
}

// ---- The construction-type page. ----

constexpr std::string_view kBlockWall = "=Obvodová stěna z keramických tvárnic se zateplením";
constexpr std::string_view kFlatRoof = "=Plochá střecha se spádovou tepelnou izolací";
constexpr std::string_view kCellarCeiling = "=Strop nad nevytápěným suterénem";
constexpr std::string_view kWallCode = "=stěna vnější těžká podle ČSN 730540-2 (2011)";
constexpr std::string_view kRoofCode = "=střecha plochá a šikmá se sklonem do 45° včetně podle ČSN 730540-2 (2011)";
constexpr std::string_view kCeilingCode = "=strop vnitřní z vytápěného k nevytápěnému prostoru podle ČSN 730540-2 (2011)";
// The solar absorptance of the rendered walls and of the roof's dark membrane.
constexpr std::string_view kWallAbsorptance = "0,5", kRoofAbsorptance = "0,9";

Rows ConstructionTypes() {
  constexpr Layer kWall[] = {
      {"Vápenocementová omítka", "0,015", "0,88", "790", "1700"},
      {"Keramické tvárnice 300 mm", "0,3", "0,22", "960", "800"},
      {"Lepicí tmel", "0,005", "0,87", "920", "1500"},
      {"Minerální vata fasádní", "0,16", "0,036", "840", "130"},
      {"Silikonová tenkovrstvá omítka", "0,003", "0,7", "920", "1700"},
  };
  constexpr Layer kRoof[] = {
      {"Železobetonová stropní deska", "0,2", "1,58", "1020", "2400"},
      {"Asfaltový pás parotěsný", "0,004", "0,21", "1470", "1400"},
      {"Pěnový polystyren EPS 150 S", "0,22", "0,035", "1270", "25"},
      {"Hydroizolační fólie PVC", "0,002", "0,16", "960", "1300"},
  };
  constexpr Layer kCeiling[] = {
      {"Keramická dlažba", "0,01", "1,01", "840", "2000"},
      {"Cementový potěr", "0,05", "1,16", "1020", "2000"},
      {"Železobetonová stropní deska", "0,2", "1,58", "1020", "2400"},
      {"Minerální vata stropní", "0,1", "0,036", "840", "100"},
  };
  Rows rows;
  // Medium heavy and heavy, the mass inside the insulation; the ceiling's heat flows downwards into the
  // cellar (the roof's code fixes its direction).
  ConstructionType(rows, kBlockWall.substr(1), kWallCode, kWall, "#2", "#0", kWallAbsorptance);
  ConstructionType(rows, kFlatRoof.substr(1), kRoofCode, kRoof, "#3", "#0", kRoofAbsorptance);
  ConstructionType(rows, kCellarCeiling.substr(1), kCeilingCode, kCeiling, "#3", "#0", "", "#0");
  return rows;
}

// ---- The envelope. ----

constexpr double kStorey = 3.0;

// A wall of `width` × `height` m less its openings' area.
Opaque Wall(std::string_view orientation, double width, double height, double openings) {
  return {kBlockWall, kWallCode, orientation, "90", Number(width * height - openings), Number(width), Number(height),
          kWallAbsorptance, "0,5"};
}

Opaque FlatRoof(double width, double depth) {
  return {kFlatRoof, kRoofCode, kHorizontal, "0", Number(width * depth), Number(width), Number(depth),
          kRoofAbsorptance, "1"};
}

// The floor of a zone above the unheated cellar (a floor over an unheated basement): the cellar 2 m
// deep below the ground with walls of 0.45 m rising 0.6 m above it, its air changed 0.3 times an hour;
// the page computes the cellar's air volume and its wall areas.
Rows FloorOverCellar(double area, double perimeter) {
  constexpr std::string_view P = "frmFilebox5";
  return {{P, "cmbTypVypoctu", -1, "#0"},
          {P, "cmbTypPodlahy", -1, "#3"},
          {P, "txtString", -1, kCellarCeiling},
          {P, "cmbTyp", -1, kCeilingCode},
          {P, "txtNumber", 0, "2"},
          {P, "txtNumber", 1, "0,1"},
          {P, "txtNumber", 2, "1"},
          {P, "txtNumber", 3, Number(area)},
          {P, "txtNumber", 4, Number(perimeter)},
          {P, "txtNumber", 25, "0,45"},
          {P, "txtNumber", 32, "0"},
          {P, "txtNumber", 27, "0,2"},
          {P, "txtNumber", 38, "0,5"},
          {P, "txtNumber", 28, "0,5"},
          {P, "txtNumber", 29, "0,3"},
          {P, "txtNumber", 30, Number(area * 2.4)},
          {P, "txtNumber", 31, "0,6"},
          {P, "txtNumber", 33, "2"}};
}

// ---- The zones. ----

// The building's roofs are flat: the zones' prevailing roof slope, which the air flows through the roof's
// leakages depend on, is the zone page's 0°.
constexpr std::string_view kFlatRoofSlope = "0";

ZoneEntry Shop() {
  const Openings openings[] = {{kShopfront, kSouth, "5"}, {kShopfront, kWest, "1"}, {kFlatWindow, kNorth, "3"}};
  const Opaque walls[] = {Wall(kSouth, 20, kStorey, 33), Wall(kNorth, 20, kStorey, 6.75),
                          Wall(kWest, 12, kStorey, 6.6)};
  ZoneEntry zone;
  zone.zone = ZoneHeader("Obchod v přízemí", "prodejna v přízemí", kFlatRoofSlope);
  zone.windows = WindowsAndDoors(openings);
  zone.opaque = OpaqueConstructions(walls);
  // No linear bridges of its own: the shopfronts and windows carry their reveals' ψ on the window page,
  // and the junction of the walls with the ceiling over the cellar is the ground page's ψ × perimeter.
  zone.ground = FloorOverCellar(240, 52);
  // "Obchody - prodejní plochy" (a kind without dwellings).
  zone.sub_zone = SubZone({"Prodejní plocha", "#1", "cmbProfilCSN_OstZony", "#35", "720", "240", "205", "", true, {}, "302,5"});
  zone.systems = Joined(ZoneSystems({kBoiler, true, kShopCooling}),
                        ForcedVentilation("Nucené větrání prodejny", kShopUnit));
  return zone;
}

ZoneEntry Staircase(int storeys) {
  const double n = storeys;
  const Openings openings[] = {{kEntranceDoor, kSouth, "1"},
                               {kNarrowWindow, kSouth, Kept(std::to_string(storeys - 1))},
                               {kNarrowWindow, kNorth, Kept(std::to_string(storeys))}};
  // The entrance door's 3.6 m² and a window of 1.8 m² on each storey but the ground floor's (south),
  // a window on every storey (north).
  const Opaque envelope[] = {Wall(kSouth, 4, n * kStorey, 3.6 + 1.8 * (n - 1)), Wall(kNorth, 4, n * kStorey, 1.8 * n),
                             Wall(kEast, 12, n * kStorey, 0), FlatRoof(4, 12)};
  // The corners' length and the ceilings' junctions grow with the storeys.
  const Bridge bridges[] = {{"Kout obvodových stěn", Number(6 * n), "-0,05"},
                            {"Stěna / plochá střecha u atiky", "20", "0,1"},
                            {"Stěna / stropní konstrukce", Number(20 * n - 20), "0,02"}};
  ZoneEntry zone;
  zone.zone = ZoneHeader("Schodiště a chodby", "společné prostory domu přes všechna podlaží", kFlatRoofSlope);
  zone.windows = WindowsAndDoors(openings);
  zone.opaque = OpaqueConstructions(envelope);
  zone.ground = FloorOverCellar(48, 20);
  zone.bridges = ThermalBridges(bridges);
  // "Obytné zóny - komunikace a vybavení": the profile has no persons in any hour, so its absence would
  // switch the lighting off for good; the corridors are lit whenever they are walked, the absence
  // factor of circulation areas (0.4). No hot water.
  zone.sub_zone = SubZone({"Domovní komunikace", "#0", "cmbProfilCSN_ObytZony", "#2", Number(144 * n), Number(48 * n),
                           Number(40 * n), "", false, "0,4"});
  zone.systems = ZoneSystems({kBoiler, false});
  return zone;
}

std::string_view FlatName(int storey, int number) {
  return Kept("Byt " + std::to_string(storey) + ".0" + std::to_string(number));
}

// Flat `number` (1 west, 2 middle) of storey `storey` (2 up); `top` when no flat lies above it (the flat
// roof).
ZoneEntry Flat(int storey, int number, bool top) {
  const bool west = number == 1;
  Rows zone_fields = ZoneHeader(FlatName(storey, number), west ? "byt 3+kk na západní straně" : "byt 3+kk uprostřed domu",
                                kFlatRoofSlope);
  std::vector<Openings> openings = {{kFlatWindow, kSouth, "3"}, {kNarrowWindow, kNorth, "2"}};
  if (west) openings.push_back({kNarrowWindow, kWest, "1"});
  std::vector<Opaque> envelope = {Wall(kSouth, 10, kStorey, 6.75), Wall(kNorth, 10, kStorey, 3.6)};
  if (west) envelope.push_back(Wall(kWest, 12, kStorey, 1.8));
  if (top) envelope.push_back(FlatRoof(10, 12));
  // The windows' reveals are the window page's ψ of jamb, head and sill, not a bridge of the zone.
  std::vector<Bridge> bridges = {{"Stěna / stropní konstrukce", west ? "32" : "20", "0,02"}};
  if (west) bridges.push_back({"Kout obvodových stěn", "6", "-0,05"});
  if (top) bridges.push_back({"Stěna / plochá střecha u atiky", west ? "32" : "20", "0,1"});
  ZoneEntry zone;
  zone.zone = std::move(zone_fields);
  zone.windows = WindowsAndDoors(openings);
  zone.opaque = OpaqueConstructions(envelope);
  zone.bridges = ThermalBridges(bridges);
  // "Obytné zóny - BD - byt", one dwelling.
  zone.sub_zone = SubZone({"Byt", "#0", "cmbProfilCSN_ObytZony", "#1", "360", "120", "100", "1"});
  zone.systems = ZoneSystems({kBoiler});
  return zone;
}

// The copy of flat zone `of` renamed as flat `number` of storey `storey`.
ZoneEntry FlatCopy(int of, int storey, int number) {
  ZoneEntry zone;
  zone.copy_of = of;
  zone.zone = {{"frmFilebox2", "txtString", -1, FlatName(storey, number)}};
  return zone;
}

// The building of `storeys` storeys with `flats` flats above the shop, two a storey from the second
// storey up, west flat first (zone 3 on). A flat with no flat above it has the flat roof. With
// `copy_flats`, every flat but those of the second storey and the top ones is a copy of the second
// storey's flat in its place.
ExampleEntry Building(std::string_view task, int storeys, int flats, bool copy_flats, std::string_view description,
                      std::string_view comment) {
  ExampleEntry example{task, 2 + flats, Joined(kTaskPage), Equipment(), WindowTypeRows(), ConstructionTypes(), {}};
  example.task_page.push_back({"frmFilebox1", "txtPopis", -1, description});
  example.comment = comment;
  example.zone_pages.push_back(Shop());
  example.zone_pages.push_back(Staircase(storeys));
  for (int flat = 0; flat < flats; ++flat) {
    const int zone = 3 + flat, storey = 2 + flat / 2, number = 1 + flat % 2;
    const bool top = zone + 2 > 2 + flats;
    if (copy_flats && storey > 2 && !top)
      example.zone_pages.push_back(FlatCopy(2 + number, storey, number));
    else
      example.zone_pages.push_back(Flat(storey, number, top));
  }
  return example;
}

}  // namespace apartment

const ExampleEntry& BytovyDumEntry() {
  static const ExampleEntry entry = apartment::Building(
      "BytovyDum", 5, 8, false,
      "Pětipodlažní bytový dům se zděnými stěnami z keramických tvárnic s kontaktním zateplením a plochou střechou: "
      "prodejna s chlazením v přízemí, osm bytů ve čtyřech patrech, vytápěné schodiště a nevytápěný suterén; vytápění a "
      "příprava teplé vody plynovým kondenzačním kotlem.",
      "Vzorová úloha: bytový dům s deseti zónami, prodejnou s chlazením a nevytápěným suterénem");
  return entry;
}

const ExampleEntry& BytovyDum99Entry() {
  // 97 flats on 49 storeys above the shop: the 99 zones a task takes at most.
  static const ExampleEntry entry = apartment::Building(
      "BytovyDum99", 50, 97, true,
      "Padesátipodlažní bytový dům se zděnými stěnami z keramických tvárnic s kontaktním zateplením a plochou "
      "střechou: prodejna s chlazením v přízemí, 97 bytů ve 49 patrech, vytápěné schodiště a nevytápěný suterén; "
      "vytápění a příprava teplé vody plynovým kondenzačním kotlem.",
      "Velká úloha: bytový dům s 99 zónami ze stejných částí jako vzorový bytový dům");
  return entry;
}

}  // namespace examples::entry
