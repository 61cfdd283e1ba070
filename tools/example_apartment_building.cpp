// example_apartment_building.cpp: "BytovyDum", an apartment building of ten zones: a shop with cooling on
// the ground floor, eight flats on the four storeys above it, the heated staircase through all five
// storeys and an unheated cellar under the whole building; one gas condensing boiler heats every zone
// and the hot water, a split unit cools the shop.
//
// The building is 24 × 12 m with storeys of 3 m (external dimensions): the staircase takes the east
// 4 m, the shop the other 20 m of the ground floor, and each upper storey has a west flat and a middle
// flat of 10 × 12 m. The partitions between heated zones are left out, as their temperatures differ
// little; the roof is flat.
//
// The same parts make "BytovyDum99", the largest task the module takes (99 zones): 97 flats on 49
// storeys above the shop, the staircase through all 50 storeys.
#include <string>

#include "common/records/record_kinds.h"
#include "main/pages/subzones/subzone_profiles.h"
#include "tools/example_task_parts.h"
#include "tools/example_tasks.h"

namespace example_tasks {
namespace {

using namespace common::records;

constexpr std::string_view kBlockWall = "Obvodová stěna z keramických tvárnic se zateplením";
constexpr std::string_view kFlatRoof = "Plochá střecha se spádovou tepelnou izolací";
constexpr std::string_view kCellarCeiling = "Strop nad nevytápěným suterénem";
constexpr std::string_view kShopfront = "Výloha s izolačním dvojsklem";
constexpr std::string_view kFlatWindow = "Okno bytu s izolačním trojsklem";
// The narrower window of the north rooms, the west gable and the staircase: a type of its own, since the
// window-type page gives every opening of a type the type's size.
constexpr std::string_view kNarrowWindow = "Užší okno s izolačním trojsklem";
constexpr std::string_view kEntranceDoor = "Vstupní dveře domu";
constexpr std::string_view kCentralBoiler = "Plynový kondenzační kotel 60 kW";
constexpr std::string_view kShopCooling = "Split jednotka obchodu 16 kW";
constexpr float kBoilerOutput = 60.0f;
// The shop's profile ventilates mechanically.
constexpr AirHandlingUnit kShopUnit{"VZT jednotka obchodu s rekuperací", 75.0f, 1200.0f};
constexpr float kStorey = 3.0f;
// The solar absorptance of the rendered walls and of the roof's dark membrane.
constexpr float kWallAbsorptance = 0.5f, kRoofAbsorptance = 0.9f;

// The three construction types of the building; the cellar ceiling's, which the floors take their values from.
CompositionRecord add_apartment_compositions(testsupport::TaskBuilder& b) {
  constexpr LayerData kWall[] = {
      {"Vápenocementová omítka", 0.015f, 0.88f, 790.0f, 1700.0f},
      {"Keramické tvárnice 300 mm", 0.300f, 0.22f, 960.0f, 800.0f},
      {"Lepicí tmel", 0.005f, 0.87f, 920.0f, 1500.0f},
      {"Minerální vata fasádní", 0.160f, 0.036f, 840.0f, 130.0f},
      {"Silikonová tenkovrstvá omítka", 0.003f, 0.70f, 920.0f, 1700.0f},
  };
  add_composition(b, {kBlockWall, "WallExtH11", HeatFlowDirection::Undetermined, 0.13f, 0.04f,
                      MassCharacter::MediumHeavy, LayerArrangement::MassInsideInsulationOutside, kWallAbsorptance},
                  kWall);
  constexpr LayerData kRoof[] = {
      {"Železobetonová stropní deska", 0.200f, 1.58f, 1020.0f, 2400.0f},
      {"Asfaltový pás parotěsný", 0.004f, 0.21f, 1470.0f, 1400.0f},
      {"Pěnový polystyren EPS 150 S", 0.220f, 0.035f, 1270.0f, 25.0f},
      {"Hydroizolační fólie PVC", 0.002f, 0.16f, 960.0f, 1300.0f},
  };
  add_composition(b, {kFlatRoof, "RoofFlat11", HeatFlowDirection::Upwards, 0.10f, 0.04f,
                      MassCharacter::Heavy, LayerArrangement::MassInsideInsulationOutside, kRoofAbsorptance},
                  kRoof);
  constexpr LayerData kCeiling[] = {
      {"Keramická dlažba", 0.010f, 1.01f, 840.0f, 2000.0f},
      {"Cementový potěr", 0.050f, 1.16f, 1020.0f, 2000.0f},
      {"Železobetonová stropní deska", 0.200f, 1.58f, 1020.0f, 2400.0f},
      {"Minerální vata stropní", 0.100f, 0.036f, 840.0f, 100.0f},
  };
  return add_composition(b, {kCellarCeiling, "CeilIntU11", HeatFlowDirection::Downwards, 0.17f, 0.17f,
                             MassCharacter::Heavy, LayerArrangement::MassInsideInsulationOutside},
                         kCeiling);
}

// The floor of a zone above the unheated cellar (EN ISO 13370, floor over an unheated basement).
// The required values follow the zone's design temperature `theta_i`, as do those of the walls and roofs.
void add_floor_over_cellar(testsupport::TaskBuilder& b, int zone, const CompositionRecord& ceiling, float area,
                           float perimeter, float wind, float theta_i = kDesignTemperature) {
  FloorRecord r = ground_floor({FloorType::UnheatedBasement, ceiling, area, perimeter, theta_i}, wind);
  r.set_f32("UnheatedWallThickness", 0.45f);
  r.set_f32("UnheatedHeatedPartArea", 0.0f);
  r.set_f32("UnheatedBasementFloorResistance", 0.2f);
  r.set_f32("UnheatedWallResistanceBelow", 0.5f);
  r.set_f32("UnheatedWallResistanceAbove", 0.5f);
  r.set_f32("UnheatedAirChange", 0.3f);
  r.set_f32("UnheatedAirVolume", area * 2.4f);
  r.set_f32("UnheatedFloorHeight", 0.6f);
  r.set_f32("UnheatedBasementDepth", 2.0f);
  r.set_i16("UnheatedWallAreaManual", 0);
  r.set_f32("UnheatedWallAreaAbove", perimeter * 0.6f);
  r.set_f32("UnheatedWallAreaBelow", perimeter * 2.0f);
  b.add_to_zone<FloorRecordLayout>(zone, r);
}

void add_walls(testsupport::TaskBuilder& b, int zone, std::span<const Wall> walls, float theta_i = kDesignTemperature) {
  for (const Wall& w : walls)
    add_opaque(b, zone, kBlockWall, "WallExtH11", w.orientation, 90.0f, w.size, w.openings, 0.18f, kWallAbsorptance,
               theta_i);
}

void add_flat_roof(testsupport::TaskBuilder& b, int zone, Extent size, float theta_i = kDesignTemperature) {
  add_opaque(b, zone, kFlatRoof, "RoofFlat11", Orientation::Horizontal, 0.0f, size, 0.0f, 0.15f, kRoofAbsorptance,
             theta_i);
}

// ---- The zones. ----

struct Context {
  testsupport::TaskBuilder& b;
  float wind;
  CompositionRecord cellar_ceiling;
  int first_weekday;
  int storeys;  // with the ground floor
  int flats;    // two a storey from the second storey up, west flat first
  float window_id = 1.0f;
};

void add_shop(Context& c) {
  constexpr int kZone = 1;
  const ZoneSize size{720.0f, 240.0f, 205.0f, 0.0f};
  ZoneRecord z = heated_zone("Obchod v přízemí", size, "prodejna v přízemí", kCentralBoiler, kBoilerOutput);
  const SubZoneRecord s = standard_sub_zone("Prodejní plocha", size, kShopUse, c.first_weekday);
  set_cooling(z, kShopCooling, 16.0f);
  set_ventilation(z, air_handling_unit(kShopUnit), "Nucené větrání prodejny");
  c.b.add<ZoneRecordLayout>(z);
  const WindowGroup windows[] = {
      {kShopfront, Orientation::South, 3.0f, 2.2f, 5, 1.1f, 0.6f, "WinExtVe11", 0.85f},
      {kShopfront, Orientation::West, 3.0f, 2.2f, 1, 1.1f, 0.6f, "WinExtVe11", 0.85f},
      {kFlatWindow, Orientation::North, 1.5f, 1.5f, 3, 0.8f, 0.5f, "WinExtVe11"},
  };
  for (const WindowGroup& w : windows) add_windows(c.b, kZone, c.window_id, w);
  const Wall walls[] = {
      {Orientation::South, {20.0f, kStorey}, 33.0f},
      {Orientation::North, {20.0f, kStorey}, 6.75f},
      {Orientation::West, {12.0f, kStorey}, 6.6f},
  };
  add_walls(c.b, kZone, walls);
  add_floor_over_cellar(c.b, kZone, c.cellar_ceiling, 240.0f, 52.0f, c.wind);
  constexpr Bridge kBridges[] = {
      {"Nadpraží a ostění výloh", 46.0f, 0.05f},
      {"Stěna / strop nad suterénem", 52.0f, 0.08f},
  };
  add_thermal_bridges(c.b, kZone, kBridges);
  c.b.add_to_zone<SubZoneRecordLayout>(kZone, s);
}

void add_staircase(Context& c) {
  constexpr int kZone = 2;
  const float storeys = static_cast<float>(c.storeys);
  const ZoneSize size{144.0f * storeys, 48.0f * storeys, 40.0f * storeys, 0.0f, false};
  c.b.add<ZoneRecordLayout>(heated_zone("Schodiště a chodby", size, "společné prostory domu přes všechna podlaží",
                                        kCentralBoiler, kBoilerOutput));
  const SubZoneRecord s = standard_sub_zone("Domovní komunikace", size, kStaircaseUse, c.first_weekday);
  // The envelope's requirements follow the design temperature of the profile.
  const float theta = s.f32("DesignInternalTemperature");
  const WindowGroup windows[] = {
      {kEntranceDoor, Orientation::South, 1.5f, 2.4f, 1, 1.2f, 0.0f, "DoorExtV11"},
      {kNarrowWindow, Orientation::South, 1.2f, 1.5f, c.storeys - 1, 0.8f, 0.5f, "WinExtVe11"},
      {kNarrowWindow, Orientation::North, 1.2f, 1.5f, c.storeys, 0.8f, 0.5f, "WinExtVe11"},
  };
  for (const WindowGroup& w : windows) add_windows(c.b, kZone, c.window_id, w, theta);
  // The entrance door's 3.6 m² and a window of 1.8 m² on each storey but the ground floor's (south),
  // a window on every storey (north).
  const Wall walls[] = {
      {Orientation::South, {4.0f, storeys * kStorey}, static_cast<float>(3.6 + 1.8 * (c.storeys - 1))},
      {Orientation::North, {4.0f, storeys * kStorey}, static_cast<float>(1.8 * c.storeys)},
      {Orientation::East, {12.0f, storeys * kStorey}, 0.0f},
  };
  add_walls(c.b, kZone, walls, theta);
  add_flat_roof(c.b, kZone, {4.0f, 12.0f}, theta);
  add_floor_over_cellar(c.b, kZone, c.cellar_ceiling, 48.0f, 20.0f, c.wind, theta);
  // The corners' length and the ceilings' junctions grow with the storeys.
  const Bridge bridges[] = {
      {"Kout obvodových stěn", 6.0f * storeys, -0.05f},
      {"Stěna / plochá střecha u atiky", 20.0f, 0.10f},
      {"Stěna / stropní konstrukce", 20.0f * storeys - 20.0f, 0.02f},
  };
  add_thermal_bridges(c.b, kZone, bridges);
  c.b.add_to_zone<SubZoneRecordLayout>(kZone, s);
}

// Flat `number` (1 west, 2 middle) of storey `storey` (2 up); zone 3 onwards, two per storey. A flat
// with no flat above it has the flat roof.
void add_flat(Context& c, int storey, int number) {
  const int zone = 3 + 2 * (storey - 2) + (number - 1);
  const bool west = number == 1;
  const bool top = zone + 2 > 2 + c.flats;
  const ZoneSize size{360.0f, 120.0f, 100.0f};
  const std::string_view comment = west ? "byt 3+kk na západní straně" : "byt 3+kk uprostřed domu";
  const std::string name = "Byt " + std::to_string(storey) + ".0" + std::to_string(number);
  c.b.add<ZoneRecordLayout>(heated_zone(name, size, comment, kCentralBoiler, kBoilerOutput));
  std::vector<WindowGroup> windows = {
      {kFlatWindow, Orientation::South, 1.5f, 1.5f, 3, 0.8f, 0.5f, "WinExtVe11"},
      {kNarrowWindow, Orientation::North, 1.2f, 1.5f, 2, 0.8f, 0.5f, "WinExtVe11"},
  };
  if (west) windows.push_back({kNarrowWindow, Orientation::West, 1.2f, 1.5f, 1, 0.8f, 0.5f, "WinExtVe11"});
  for (const WindowGroup& w : windows) add_windows(c.b, zone, c.window_id, w);
  std::vector<Wall> walls = {
      {Orientation::South, {10.0f, kStorey}, 6.75f},
      {Orientation::North, {10.0f, kStorey}, 3.6f},
  };
  if (west) walls.push_back({Orientation::West, {12.0f, kStorey}, 1.8f});
  add_walls(c.b, zone, walls);
  if (top) add_flat_roof(c.b, zone, {10.0f, 12.0f});
  std::vector<Bridge> bridges = {{"Stěna / stropní konstrukce", west ? 32.0f : 20.0f, 0.02f},
                                 {"Ostění a nadpraží oken", west ? 30.0f : 26.0f, 0.03f}};
  if (west) bridges.push_back({"Kout obvodových stěn", 6.0f, -0.05f});
  if (top) bridges.push_back({"Stěna / plochá střecha u atiky", west ? 32.0f : 20.0f, 0.10f});
  add_thermal_bridges(c.b, zone, bridges);
  c.b.add_to_zone<SubZoneRecordLayout>(zone, standard_sub_zone("Byt", size, kFlatUse, c.first_weekday));
}

// The building of `storeys` storeys with `flats` flats above the shop, as the task `name`.
struct BuildingTask {
  const char* name;
  int storeys;
  int flats;
  const char* description;
  const char* comment;
};

void write_building(const std::filesystem::path& dir, const BuildingTask& task) {
  const int storeys = task.storeys;
  const int flats = task.flats;
  testsupport::TaskBuilder b(dir, task.name, 2023);
  fill_task_record(b.task(), "Bytový dům Mošnov", task.description);
  b.task().set_i16("TypBudovy", 1);  // apartment building
  b.task().set_text("TypVyuziti", "Bytový dům");
  b.task().set_text("CisloDomu", "14");
  b.task().set_text("ParcelniCislo", "512/5");
  add_gas_boiler(b, kCentralBoiler, kBoilerOutput);
  add_split_unit(b, kShopCooling, 16.0f);
  b.add<EquipmentRecordLayout>(air_handling_unit(kShopUnit));
  Context c{b, b.task().f32("RychlostVetru"), add_apartment_compositions(b),
            pages::subzones::TaskFirstWeekday(b.task()), storeys, flats};
  add_window_type(b, kFlatWindow, 1.5f, 1.5f, 0.8f, 0.5f, 0.7f, "WinExtVe11");
  add_window_type(b, kNarrowWindow, 1.2f, 1.5f, 0.8f, 0.5f, 0.7f, "WinExtVe11");
  add_window_type(b, kShopfront, 3.0f, 2.2f, 1.1f, 0.6f, 0.85f, "WinExtVe11");
  add_window_type(b, kEntranceDoor, 1.5f, 2.4f, 1.2f, 0.0f, 0.0f, "DoorExtV11");
  add_shop(c);
  add_staircase(c);
  for (int flat = 0; flat < flats; ++flat) add_flat(c, 2 + flat / 2, 1 + flat % 2);
  b.comment(task.comment);
  write_task(b);
  rebuild_zones(b, 2 + flats);
}

}  // namespace

void write_apartment_building(const std::filesystem::path& dir) {
  write_building(dir, {"BytovyDum", 5, 8,
                       "Pětipodlažní bytový dům se zděnými stěnami z keramických tvárnic s kontaktním zateplením a "
                       "plochou střechou: prodejna s chlazením v přízemí, osm bytů ve čtyřech patrech, vytápěné "
                       "schodiště a nevytápěný suterén; vytápění a příprava teplé vody plynovým kondenzačním kotlem.",
                       "Vzorová úloha: bytový dům s deseti zónami, prodejnou s chlazením a nevytápěným suterénem"});
}

void write_large_apartment_building(const std::filesystem::path& dir) {
  // 97 flats on 49 storeys above the shop: the 99 zones a task takes at most.
  write_building(dir, {"BytovyDum99", 50, 97,
                       "Padesátipodlažní bytový dům se zděnými stěnami z keramických tvárnic s kontaktním zateplením "
                       "a plochou střechou: prodejna s chlazením v přízemí, 97 bytů ve 49 patrech, vytápěné schodiště "
                       "a nevytápěný suterén; vytápění a příprava teplé vody plynovým kondenzačním kotlem.",
                       "Velká úloha: bytový dům s 99 zónami ze stejných částí jako vzorový bytový dům"});
}

}  // namespace example_tasks
