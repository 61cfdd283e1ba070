// pv_page_fixture.h: a task with one zone and its photovoltaic file for the page's tests and the
// layout check: a south-facing system of 20 panels and a second, incomplete one, under the decimal
// comma.
#pragma once

#include <filesystem>
#include <string>

#include "common/records/pv_system_record.h"
#include "common/records/task_record.h"
#include "main/pages/pv/frm_filebox17.h"
#include "main/shell/shell_state.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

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

struct PvTaskFixture {
  PvTaskFixture() {
    state.DecimalPointIsDot = false;
    state.dirs.DataDirectory = dir.path().string();
    auto& task = builder.add<common::records::TaskRecordLayout>();
    task.set_text("NazevLokality", "Praha");
    task.set_f32("ZemSirka", 50.1f);
    task.set_f32("Albedo", 0.2f);
    builder.add_to_zone<common::records::PvSystemRecordLayout>(1, SouthRoofSystem());
    auto second = common::records::new_pv_system_record("Praha", 50.1f, 0.2f);
    second.set_text("PanelName", "Fasádní panel");
    second.set_f32("PanelSurface", 1.7f), second.set_f32("PanelEfficiency", 15);
    second.set_i16("Orientation", 4), second.set_f32("PanelAzimuth", 90), second.set_f32("PanelTilt", 90);
    builder.add_to_zone<common::records::PvSystemRecordLayout>(1, second);
    builder.write();
  }
  [[nodiscard]] std::string base() const { return builder.base().string(); }
  [[nodiscard]] std::string pvFile() const { return base() + "F01"; }

  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  PageGlobals globals;
  PageServices pageServices{state, globals, {}};
  StubZonePage zone;
};

}  // namespace pages::pv
