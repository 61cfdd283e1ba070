// thermal_bridge_page_fixture.h: a task with one zone and its thermal-bridge file for the page's tests
// and the layout check: a set of two linear bridges and a point bridge, under the decimal comma.
#pragma once

#include <string>

#include "common/records/thermal_bridge_record.h"
#include "main/ui/solar_task_fixture.h"
#include "main/pages/thermalbridges/frm_filebox30.h"

namespace pages::thermalbridges {

inline common::records::ThermalBridgeRecord BalconySet() {
  auto r = common::records::new_thermal_bridge_record();
  r.set_text("SetName", "Balkony a nadpraží");
  r.set_i16("LinearInUse", 1, 0), r.set_text("LinearName", "Nadpraží okna", 0);
  r.set_f32("LinearLength", 20, 0), r.set_f32("LinearPsi", 0.1f, 0);
  r.set_i16("LinearInUse", 1, 1), r.set_text("LinearName", "Kotvení balkonu", 1);
  r.set_f32("LinearLength", 4.5f, 1), r.set_f32("LinearPsi", 0.35f, 1), r.set_f32("LinearFactorB", 0.5f, 1);
  r.set_i16("PointInUse", 1, 0), r.set_text("PointName", "Kotva", 0), r.set_f32("PointChi", 0.2f, 0);
  return r;
}

struct ThermalBridgeTaskFixture : SolarTaskFixture {
  ThermalBridgeTaskFixture() {
    builder.add_to_zone<common::records::ThermalBridgeRecordLayout>(1, BalconySet());
    builder.write();
    zone.txtNumTexts[0] = "20,0";
  }
  [[nodiscard]] std::string bridgeFile() const { return base() + "J01"; }
  ThermalBridgePageContext Context(const std::string& file) {
    zone.setTxtFN(file);
    ThermalBridgePageContext c;
    c.taskBase = base();
    c.zonePage = &zone;
    c.tempFolder = dir.path();
    return c;
  }
};

}  // namespace pages::thermalbridges
