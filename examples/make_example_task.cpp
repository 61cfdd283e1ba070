// make_example_task: writes the bundled example task "RodinnyDum" (a detached family house of one
// zone) into a folder, through the record layouts. The files in examples/RodinnyDum are its output;
// a test keeps them in step with this program.
#include <filesystem>
#include <iostream>

#include "common/records/record_kinds.h"
#include "testsupport/task_builder.h"

namespace {

using namespace common::records;

// Adds one vertical wall (slope 90) to zone 1. The one area goes into both the net and the gross
// surface, so no opening is subtracted here. The U-value of 0.18 is fixed for every wall; a wall
// of another construction would need it as a parameter.
void add_wall(testsupport::TaskBuilder& b, Orientation orientation, float area, std::string_view type) {
  OpaqueRecord wall = new_opaque_record(false);
  wall.set_text("TypeName", type);
  wall.set_i16("IncludeInCalculation", 1);
  wall.set_f32("NetSurface", area);
  wall.set_f32("GrossSurface", area);
  wall.set_f32("UValue", 0.18f);
  wall.set_f32("Slope", 90.0f);
  wall.set_i16("Orientation", static_cast<int16_t>(orientation));
  wall.set_f32("TemperatureReductionFactor", 1.0f);
  b.add_to_zone<OpaqueRecordLayout>(1, wall);
}

void write_example(const std::filesystem::path& dir) {
  testsupport::TaskBuilder b(dir, "RodinnyDum", 2023);
  // A reference into the builder: the setters below change its own task record, so no add call
  // follows, unlike for the zone and the types.
  TaskRecord& task = b.task();
  task.set_text("NazevBudovy", "Rodinný dům Ostrava-Mošnov");
  task.set_text("Zakazka", "Vzorová úloha");
  task.set_text("Zpracovatel", "Energetický specialista");
  // A fixed text rather than the current day, so that a rerun writes the same value.
  task.set_text("Datum", "17.12.2026");
  task.set_text("Obec", "Mošnov");
  task.set_text("TypVyuziti", "Rodinný dům");
  task.set_f32("ZemSirka", 49.69f);
  task.set_f32("ZemDelka", 18.11f);

  ZoneRecord zone = new_zone_record();
  zone.set_text("Nazev", "Obytná zóna");
  zone.set_f32("V", 520.0f);
  zone.set_f32("EnVztPlocha", 160.0f);
  zone.set_f32("CistaPodlPlocha", 132.0f);
  b.add<ZoneRecordLayout>(zone);

  CompositionRecord wall_type = new_composition_record();
  wall_type.set_text("Nazev", "Obvodová stěna z pórobetonu se zateplením");
  b.add<CompositionRecordLayout>(wall_type);

  WindowTypeRecord window_type = new_window_type_record();
  window_type.set_text("TypeName", "Okno s izolačním trojsklem");
  window_type.set_f32("Uw", 0.8f);
  window_type.set_f32("SolarTransmittance", 0.5f);
  b.add<WindowTypeRecordLayout>(window_type);

  // Must stay the same text as the composition's Nazev above, since the walls carry it as their
  // TypeName. The four areas sum to 130.
  const std::string_view wall = "Obvodová stěna z pórobetonu se zateplením";
  add_wall(b, Orientation::North, 38.0f, wall);
  add_wall(b, Orientation::East, 30.0f, wall);
  add_wall(b, Orientation::South, 32.0f, wall);
  add_wall(b, Orientation::West, 30.0f, wall);

  // The window repeats the type's name, U-value 0.8 and solar transmittance 0.5 as its own fields,
  // so change both places together. Its size gives 1.5 x 1.5 = 2.25.
  TransparentRecord south_window = new_transparent_record(1.0f, false);
  south_window.set_text("WindowTypeName", "Okno s izolačním trojsklem");
  south_window.set_f32("Width", 1.5f);
  south_window.set_f32("Height", 1.5f);
  south_window.set_f32("UValue", 0.8f);
  south_window.set_f32("SolarTransmittance", 0.5f);
  b.add_to_zone<TransparentRecordLayout>(1, south_window);

  b.add_to_zone<FloorRecordLayout>(1, new_floor_record(3.3f));
  b.add_to_zone<SubZoneRecordLayout>(1, new_sub_zone_record());
  b.comment("Vzorová úloha: přízemní rodinný dům");
  b.write();
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 means wrong usage, 1 a failed write, so a calling script can tell them apart.
  if (argc != 2) {
    std::cerr << "použití: make_example_task <složka>\n";
    return 2;
  }
  try {
    write_example(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "Vzorovou úlohu nelze zapsat: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
