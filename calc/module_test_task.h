// module_test_task.h: the smallest task the calculation module runs through, for the tests that start
// Kalorin2023CM as a process: one included zone of 300 m³ with one 20 m² wall of U 0.25 W/(m²·K).
// Header only, for test binaries.
#pragma once

#include "common/records/opaque_record.h"
#include "common/records/zone_record.h"
#include "testsupport/task_builder.h"

namespace calc::testing {

inline void AddOneWallZone(testsupport::TaskBuilder& builder) {
  auto& zone = builder.add<common::records::ZoneRecordLayout>();
  zone.set_u8("Zahrnout", 1);
  zone.set_f32("V", 300.0f);
  zone.set_f32("EnVztPlocha", 100.0f);
  zone.set_f32("CistaPodlPlocha", 90.0f);
  auto& wall = builder.add_to_zone<common::records::OpaqueRecordLayout>(1);
  wall.set_i16("IncludeInCalculation", 1);
  wall.set_f32("NetSurface", 20.0f);
  wall.set_f32("GrossSurface", 20.0f);
  wall.set_f32("UValue", 0.25f);
  wall.set_f32("Slope", 90.0f);
  wall.set_f32("TemperatureReductionFactor", 1.0f);
}

}  // namespace calc::testing
