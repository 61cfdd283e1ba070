// pv_page_fixture.h: a task with one zone and its photovoltaic file for the page's tests and the
// layout check: a south-facing system of 20 panels and a second, incomplete one, under the decimal
// comma.
#pragma once

#include <string>

#include "common/records/pv_system_record.h"
#include "main/ui/solar_task_fixture.h"
#include "main/pages/pv/frm_filebox17.h"

namespace pages::pv {

inline common::records::PvSystemRecord SouthRoofSystem() {
  auto r = common::records::new_pv_system_record("Praha", 50.1f, 0.2f);
  r.set_text("PanelName", "Monokrystalický panel 400 Wp");
  r.set_f32("PanelSurface", 1.95f), r.set_f32("PanelEfficiency", 20.5f);
  r.set_f32("PowerTemperatureCoefficient", -0.35f), r.set_f32("AngularLossFactor", 0.16f);
  r.set_f32("NominalOperatingTemperature", 45);
  r.set_f32("PanelTilt", 35), r.set_i16("PanelCount", 20);
  r.set_text("InverterName", "ABB TRIO-20.0-TL-OUTD");
  r.set_f32("InverterMaxEfficiency", 98.2f), r.set_f32("InverterEuroEfficiency", 98);
  return r;
}

struct PvTaskFixture : SolarTaskFixture {
  PvTaskFixture() {
    builder.add_to_zone<common::records::PvSystemRecordLayout>(1, SouthRoofSystem());
    auto second = common::records::new_pv_system_record("Praha", 50.1f, 0.2f);
    second.set_text("PanelName", "Fasádní panel");
    second.set_f32("PanelSurface", 1.7f), second.set_f32("PanelEfficiency", 15);
    second.set_i16("Orientation", 4), second.set_f32("PanelAzimuth", 90), second.set_f32("PanelTilt", 90);
    builder.add_to_zone<common::records::PvSystemRecordLayout>(1, second);
    builder.write();
  }
  [[nodiscard]] std::string pvFile() const { return base() + "F01"; }
};

}  // namespace pages::pv
