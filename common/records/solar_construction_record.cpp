#include "common/records/solar_construction_record.h"

namespace common::records {

bool is_in_use(const SolarConstructionRecord& r) { return !r.text("TypeName").empty(); }

double construction_area(const SolarConstructionRecord& r) {
  return static_cast<double>(r.f32("AreaFactor1")) * r.f32("AreaFactor2");
}

void set_thermal_resistance(SolarConstructionRecord& r, float resistance) {
  r.set_f32("R", resistance);
  r.set_f32("RCopy", resistance);
}

}  // namespace common::records
