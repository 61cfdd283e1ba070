// example_houses.cpp: the family-house examples: "RodinnyDum", a two-storey house of one heated zone
// with a gas condensing boiler, and "DvouzonovyDum", the same house as two zones with a cooled upper
// floor and photovoltaics.
#include "tools/example_tasks.h"

#include "common/records/record_kinds.h"
#include "main/pages/subzones/subzone_profiles.h"
#include "tools/example_task_parts.h"

namespace example_tasks {
namespace {

using namespace common::records;

// One constant serves the single zone of the first house and both zones of the second, so a change
// here reaches three zone records.
constexpr std::string_view kHouseComment = "obytné místnosti obou podlaží";

// A plane of the pitched roof: 10 m long, 5.3 m from the eaves to the ridge.
constexpr Extent kRoofPlane{10.0f, 5.3f};

// The three construction types of both houses; the floor's, which the slab takes its values from.
CompositionRecord add_compositions(testsupport::TaskBuilder& b) {
  // Layers run from the interior outwards: thickness in m, conductivity in W/(m·K), specific heat
  // in J/(kg·K), density in kg/m³. ConstructionTypes in example_house_entries.cpp holds the same
  // figures as decimal-comma text, so the two have to change together.
  constexpr LayerData kWall[] = {
      {"Vápenocementová omítka", 0.015f, 0.88f, 790.0f, 1700.0f},
      {"Pórobetonové tvárnice P2-400", 0.300f, 0.11f, 1000.0f, 400.0f},
      {"Lepicí tmel", 0.005f, 0.87f, 920.0f, 1500.0f},
      {"Pěnový polystyren EPS 70 F", 0.160f, 0.039f, 1270.0f, 15.0f},
      {"Silikonová tenkovrstvá omítka", 0.003f, 0.70f, 920.0f, 1700.0f},
  };
  // 0.13 and 0.04 are the inner and outer surface resistances. With about 6.86 m²K/W from the
  // layers they total 7.03, so U = 1 / 7.03 = 0.14, the constant both houses pass to add_opaque
  // for their walls. Nothing here computes that constant from the layers, so changing a layer
  // means working it out again.
  add_composition(b, {kWallType, "WallExtH11", HeatFlowDirection::Undetermined, 0.13f, 0.04f,
                      MassCharacter::MediumHeavy, LayerArrangement::MassInsideInsulationOutside},
                  kWall);
  constexpr LayerData kRoof[] = {
      {"Sádrokartonová deska", 0.0125f, 0.22f, 1060.0f, 750.0f},
      {"Minerální vata mezi rošty", 0.060f, 0.038f, 800.0f, 30.0f},
      {"Parozábrana", 0.0002f, 0.35f, 1470.0f, 900.0f},
      {"Minerální vata mezi krokvemi", 0.200f, 0.038f, 800.0f, 30.0f},
      {"Pojistná difuzně otevřená fólie", 0.0005f, 0.35f, 1470.0f, 500.0f},
  };
  // Upward heat flow takes the smaller inner resistance of 0.10. The layers give about 6.90, the
  // total is 7.04, and U again rounds to 0.14, which is why walls and roof planes share that
  // figure below.
  add_composition(b, {kRoofType, "RoofFlat11", HeatFlowDirection::Upwards, 0.10f, 0.04f,
                      MassCharacter::Light, LayerArrangement::SimilarMassThroughout},
                  kRoof);
  constexpr LayerData kFloor[] = {
      {"Keramická dlažba", 0.010f, 1.01f, 840.0f, 2000.0f},
      {"Anhydritový potěr", 0.050f, 1.20f, 1000.0f, 2100.0f},
      {"Pěnový polystyren EPS 150 S", 0.140f, 0.035f, 1270.0f, 25.0f},
      {"Asfaltový pás", 0.004f, 0.21f, 1470.0f, 1400.0f},
      {"Podkladní beton", 0.150f, 1.23f, 1020.0f, 2100.0f},
  };
  // The floor has to stay the last composition, or at least the returned one: callers pass this
  // record on to add_slab_on_ground. Its outer surface resistance is 0 because the slab lies on
  // the ground and does not meet outside air.
  return add_composition(b, {kFloorType, "FloorGro11", HeatFlowDirection::Downwards, 0.17f, 0.0f,
                             MassCharacter::Heavy, LayerArrangement::MassInsideInsulationOutside},
                         kFloor);
}

}  // namespace

// RodinnyDum: 10 × 8 m, two storeys of 2.9 m under a pitched roof; gross heights from the slab.
void write_family_house(const std::filesystem::path& dir) {
  testsupport::TaskBuilder b(dir, "RodinnyDum", 2023);
  fill_task_record(b.task(), "Rodinný dům Mošnov",
                   "Dvoupodlažní nepodsklepený rodinný dům z pórobetonu s kontaktním zateplením, "
                   "sedlová střecha, vytápění a příprava teplé vody plynovým kondenzačním kotlem.");
  // Read only after fill_task_record, so that the slab is given the wind speed of the completed
  // task record.
  const float wind = b.task().f32("RychlostVetru");

  // Volume in m³, then two floor areas in m². The 160 is two storeys of 10 × 8 m.
  const ZoneSize size{480.0f, 160.0f, 136.0f};
  // The boiler's name and its 18 kW are given twice, here for the device and below for the zone
  // that uses it; both have to agree.
  add_gas_boiler(b, kBoiler, 18.0f);
  b.add<ZoneRecordLayout>(heated_zone("Obytná zóna", size, kHouseComment, kBoiler, 18.0f));
  const CompositionRecord floor = add_compositions(b);
  add_window_type(b, kWindowType, 1.25f, 1.5f, 0.8f, 0.5f, 0.7f, "WinExtVe11");
  add_window_type(b, kDoorType, 1.1f, 2.1f, 1.1f, 0.0f, 0.0f, "DoorExtV11");

  // Windows and doors: south living room, the other sides bedrooms and the entrance on the north.
  float id = 1.0f;
  // Size, U and solar transmittance repeat those of the window types added above, so an edit to a
  // type has to be made here as well. The door is opaque and has transmittance 0.
  const WindowGroup windows[] = {
      {kWindowType, Orientation::South, 1.25f, 1.5f, 6, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::East, 1.25f, 1.5f, 2, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::West, 1.25f, 1.5f, 2, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::North, 1.25f, 1.5f, 2, 0.8f, 0.5f, "WinExtVe11"},
      {kDoorType, Orientation::North, 1.1f, 2.1f, 1, 1.1f, 0.0f, "DoorExtV11"},
  };
  for (const WindowGroup& w : windows) add_windows(b, 1, id, w);

  // Walls 5.8 m high: 10 m long to the north and south, 8 m to the east and west.
  const Wall walls[] = {
      {Orientation::South, {10.0f, 5.8f}, 11.25f},
      {Orientation::North, {10.0f, 5.8f}, 6.06f},
      {Orientation::East, {8.0f, 5.8f}, 3.75f},
      {Orientation::West, {8.0f, 5.8f}, 3.75f},
  };
  // The opening areas follow from the window groups: one window is 1.25 × 1.5 = 1.875 m², so six
  // to the south make 11.25, and to the north two windows and the 2.31 m² door make 6.06. Gross
  // size and openings are passed separately; for the south 58 - 11.25 = 46.75 m², the net area
  // typed in RodinnyDumEntry.
  for (const Wall& w : walls) {
    add_opaque(b, 1, kWallType, "WallExtH11", w.orientation, 90.0f, w.size, w.openings, 0.14f, 0.6f);
  }
  // The roof: two planes of 10 × 5.3 m sloped at 35°, to the south and to the north.
  add_opaque(b, 1, kRoofType, "RoofFlat11", Orientation::South, 35.0f, kRoofPlane, 0.0f, 0.14f, 0.8f);
  add_opaque(b, 1, kRoofType, "RoofFlat11", Orientation::North, 35.0f, kRoofPlane, 0.0f, 0.14f, 0.8f);
  add_slab_on_ground(b, 1, floor, 80.0f, 36.0f, wind);

  // Lengths follow the geometry: four corners of 5.8 m make 23.2, two eaves of 10 m make 20, the
  // two 8 m sides make 16, and the perimeter makes 36. The corner value is negative, so it lowers
  // the heat loss.
  constexpr Bridge kBridges[] = {
      {"Kout obvodových stěn", 23.2f, -0.05f},
      {"Stěna / střecha u pozednice", 20.0f, 0.04f},
      {"Stěna / štít u krajní krokve", 16.0f, 0.03f},
      {"Stěna / stropní konstrukce", 36.0f, 0.02f},
  };
  add_thermal_bridges(b, 1, kBridges);
  b.add_to_zone<SubZoneRecordLayout>(
      1, standard_sub_zone("Byt rodinného domu", size, kFamilyHouseUse, pages::subzones::TaskFirstWeekday(b.task())));
  b.comment("Vzorová úloha: dvoupodlažní rodinný dům s jednou vytápěnou zónou");
  write_task(b);
  // The 1 is the number of zones in this task; the two-zone house passes 2.
  rebuild_zones(b, 1);
}

// ---- DvouzonovyDum: the same house split by storeys, the upper floor cooled, PV on the south roof. ----

namespace {

// Photovoltaics computed hourly from the panels and the inverter.
void add_photovoltaics(testsupport::TaskBuilder& b, ZoneRecord& z, int zone) {
  const TaskRecord& task = b.task();
  // Locality, latitude and albedo come from the task record, so fill_task_record has to run before
  // this function.
  PvSystemRecord pv = new_pv_system_record(task.text("NazevLokality"), task.f32("ZemSirka"), task.f32("Albedo"));
  pv.set_text("PanelName", "Monokrystalický panel 400 Wp");
  // Area and efficiency have to fit the panel's rating: 1.95 m² × 20.5 % at 1000 W/m² gives about
  // 400 W. Efficiencies and losses here are percentages, while the angular loss and shading
  // factors are fractions.
  pv.set_f32("PanelSurface", 1.95f);
  pv.set_f32("PanelEfficiency", 20.5f);
  pv.set_f32("PowerTemperatureCoefficient", -0.35f);
  pv.set_f32("AngularLossFactor", 0.95f);
  pv.set_i16("TemperatureMethod", 0);
  pv.set_f32("NominalOperatingTemperature", 45.0f);
  pv.set_i16("LowIrradianceMethod", 1);
  pv.set_i16("PanelTechnology", 0);
  pv.set_i16("Orientation", static_cast<int16_t>(Orientation::South));
  pv.set_f32("PanelAzimuth", 0.0f);
  // Equal to the slope of the south roof plane, on which the panels lie.
  pv.set_f32("PanelTilt", 35.0f);
  pv.set_i16("MountingType", 1);
  pv.set_i16("ShadingMode", 0);
  pv.set_f32("ShadingFactor", 1.0f);
  // Ten panels of 400 Wp make 4 kWp, matching the 4 kW inverter. They cover 19.5 m² of the 53 m²
  // roof plane.
  pv.set_i16("PanelCount", 10);
  pv.set_text("InverterName", "Střídač 4 kW");
  pv.set_f32("InverterMaxEfficiency", 97.5f);
  pv.set_f32("InverterEuroEfficiency", 96.5f);
  pv.set_f32("DcLosses", 2.0f);
  pv.set_f32("AcLosses", 1.0f);
  pv.set_f32("OtherLosses", 2.0f);
  b.add_to_zone<PvSystemRecordLayout>(zone, pv);
  // The use of the electricity, its distribution and the grid-place choice keep the zone page's blank
  // values: the page offers them only once the zone's production is above zero.
  z.set_u8("fv_Vypocet", 2);
}

}  // namespace

void write_two_zone_house(const std::filesystem::path& dir) {
  testsupport::TaskBuilder b(dir, "DvouzonovyDum", 2023);
  fill_task_record(b.task(), "Rodinný dům Mošnov - dvě zóny",
                   "Dvoupodlažní rodinný dům rozdělený na zónu přízemí (denní část) a zónu podkroví "
                   "(noční část, chlazená split jednotkou); fotovoltaický systém na jižní střeše.");
  const float wind = b.task().f32("RychlostVetru");
  // Each storey takes exactly half of the one-zone house, so the two zones together keep its 480
  // m³, 160 m² and 136 m².
  const ZoneSize ground{240.0f, 80.0f, 68.0f};
  const ZoneSize upper{240.0f, 80.0f, 68.0f};
  const int first_weekday = pages::subzones::TaskFirstWeekday(b.task());
  add_gas_boiler(b, kBoiler, 18.0f);
  add_split_unit(b, kSplitUnit, 3.5f);
  const CompositionRecord floor = add_compositions(b);
  add_window_type(b, kWindowType, 1.25f, 1.5f, 0.8f, 0.5f, 0.7f, "WinExtVe11");
  add_window_type(b, kDoorType, 1.1f, 2.1f, 1.1f, 0.0f, 0.0f, "DoorExtV11");

  ZoneRecord z1 = heated_zone("Přízemí - denní část", ground, kHouseComment, kBoiler, 18.0f);
  SubZoneRecord s1 = standard_sub_zone("Denní část bytu", ground, kFamilyHouseUse, first_weekday);
  ZoneRecord z2 = heated_zone("Podkroví - noční část", upper, kHouseComment, kBoiler, 18.0f);
  // A copy of the shared use, so that switching cooling on for the upper floor leaves
  // kFamilyHouseUse unchanged for the ground floor.
  SubZoneUse cooled = kFamilyHouseUse;
  cooled.cooled = true;
  SubZoneRecord s2 = standard_sub_zone("Noční část bytu", upper, cooled, first_weekday);
  // Cooling is set in three places that belong together: the split unit added as a device, this
  // zone record naming it, and the cooled flag of the sub-zone.
  set_cooling(z2, kSplitUnit, 3.5f);
  // This also sets the photovoltaic mode in z1 itself, so it runs before z1 is added to the
  // builder, just as set_cooling does for z2.
  add_photovoltaics(b, z1, 1);
  b.add<ZoneRecordLayout>(z1);
  b.add<ZoneRecordLayout>(z2);

  float id = 1.0f;
  const WindowGroup ground_windows[] = {
      {kWindowType, Orientation::South, 1.25f, 1.5f, 3, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::East, 1.25f, 1.5f, 1, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::West, 1.25f, 1.5f, 1, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::North, 1.25f, 1.5f, 1, 0.8f, 0.5f, "WinExtVe11"},
      {kDoorType, Orientation::North, 1.1f, 2.1f, 1, 1.1f, 0.0f, "DoorExtV11"},
  };
  for (const WindowGroup& w : ground_windows) add_windows(b, 1, id, w);
  const WindowGroup upper_windows[] = {
      {kWindowType, Orientation::South, 1.25f, 1.5f, 3, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::East, 1.25f, 1.5f, 1, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::West, 1.25f, 1.5f, 1, 0.8f, 0.5f, "WinExtVe11"},
      {kWindowType, Orientation::North, 1.25f, 1.5f, 1, 0.8f, 0.5f, "WinExtVe11"},
  };
  // The loop goes on with the same id variable and does not start again at 1 for the second zone.
  for (const WindowGroup& w : upper_windows) add_windows(b, 2, id, w);

  // Each storey has 2.9 m of the facades.
  const Wall ground_walls[] = {
      {Orientation::South, {10.0f, 2.9f}, 5.63f},
      {Orientation::North, {10.0f, 2.9f}, 4.19f},
      {Orientation::East, {8.0f, 2.9f}, 1.88f},
      {Orientation::West, {8.0f, 2.9f}, 1.88f},
  };
  // Openings are rounded to two decimals per storey: three south windows are 5.625 m², entered as
  // 5.63, and the north window with the door is 4.185, entered as 4.19.
  for (const Wall& w : ground_walls) {
    add_opaque(b, 1, kWallType, "WallExtH11", w.orientation, 90.0f, w.size, w.openings, 0.14f, 0.6f);
  }
  // The north wall has only one window here, 1.88 m², because the entrance door belongs to the
  // ground floor.
  const Wall upper_walls[] = {
      {Orientation::South, {10.0f, 2.9f}, 5.63f},
      {Orientation::North, {10.0f, 2.9f}, 1.88f},
      {Orientation::East, {8.0f, 2.9f}, 1.88f},
      {Orientation::West, {8.0f, 2.9f}, 1.88f},
  };
  for (const Wall& w : upper_walls) {
    add_opaque(b, 2, kWallType, "WallExtH11", w.orientation, 90.0f, w.size, w.openings, 0.14f, 0.6f);
  }
  // Both roof planes go to zone 2 alone, and the slab below to zone 1 alone, so neither surface is
  // counted twice.
  add_opaque(b, 2, kRoofType, "RoofFlat11", Orientation::South, 35.0f, kRoofPlane, 0.0f, 0.14f, 0.8f);
  add_opaque(b, 2, kRoofType, "RoofFlat11", Orientation::North, 35.0f, kRoofPlane, 0.0f, 0.14f, 0.8f);
  add_slab_on_ground(b, 1, floor, 80.0f, 36.0f, wind);

  // The corners are split by storey, 4 × 2.9 = 11.6 m in each zone. The ceiling joint of 36 m is
  // entered only here and the eaves and gables only upstairs, so the two lists add up to the
  // bridges of the one-zone house.
  constexpr Bridge kGroundBridges[] = {
      {"Kout obvodových stěn", 11.6f, -0.05f},
      {"Stěna / stropní konstrukce", 36.0f, 0.02f},
  };
  add_thermal_bridges(b, 1, kGroundBridges);
  constexpr Bridge kUpperBridges[] = {
      {"Kout obvodových stěn", 11.6f, -0.05f},
      {"Stěna / střecha u pozednice", 20.0f, 0.04f},
      {"Stěna / štít u krajní krokve", 16.0f, 0.03f},
  };
  add_thermal_bridges(b, 2, kUpperBridges);
  b.add_to_zone<SubZoneRecordLayout>(1, s1);
  b.add_to_zone<SubZoneRecordLayout>(2, s2);
  b.comment("Vzorová úloha: rodinný dům se dvěma zónami, chlazením podkroví a fotovoltaikou");
  write_task(b);
  rebuild_zones(b, 2);
}

}  // namespace example_tasks
