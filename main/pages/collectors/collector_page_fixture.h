// collector_page_fixture.h: a task with one zone and its collector file for the page's tests and the
// layout check: four flat-plate collectors facing south at 45° and an incomplete tube collector, under
// the decimal comma.
#pragma once

#include <string>

#include "common/records/collector_system_record.h"
#include "main/pages/collectors/frm_filebox24.h"
#include "main/ui/solar_task_fixture.h"

namespace pages::collectors {

inline common::records::CollectorSystemRecord FlatPlateSystem() {
  auto r = common::records::new_collector_system_record("Praha", 50.1f, 0.2f);
  r.set_text("CollectorName", "plochý kolektor KPW 1 (Regulus)");
  r.set_f32("CollectorAperture", 2.373f), r.set_f32("Eta0", 0.854f);
  r.set_f32("LossCoefficientA1", 3.37f), r.set_f32("LossCoefficientA2", 0.01f);
  r.set_f32("MeanFluidTemperature", 45), r.set_f32("CollectorTilt", 45), r.set_i16("CollectorCount", 4);
  const float modifiers[] = {1.00f, 1.00f, 0.99f, 0.98f, 0.96f, 0.92f, 0.86f, 0.72f, 0.36f, 0.00f};
  for (std::size_t k = 0; k < 10; ++k) r.set_f32("LongitudinalModifiers", modifiers[k], k);
  return r;
}

struct CollectorTaskFixture : SolarTaskFixture {
  CollectorTaskFixture() {
    builder.add_to_zone<common::records::CollectorSystemRecordLayout>(1, FlatPlateSystem());
    auto tube = FlatPlateSystem();
    tube.set_text("CollectorName", "Trubkový kolektor bez modifikátorů");
    tube.set_i16("CollectorType", 2), tube.set_i16("CollectorCount", 1);
    builder.add_to_zone<common::records::CollectorSystemRecordLayout>(1, tube);
    builder.write();
  }
  [[nodiscard]] std::string collectorFile() const { return base() + "K01"; }
};

}  // namespace pages::collectors
