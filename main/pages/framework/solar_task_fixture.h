// solar_task_fixture.h: for the tests and layout checks of the per-zone solar pages: a task in a
// temporary folder with its task record (locality Praha, latitude 50.1°, albedo 0.2), the program's
// state under the decimal comma, the page services and a stub zone page. A page's fixture adds its
// zone records and writes the task.
#pragma once

#include <string>

#include "common/records/task_record.h"
#include "main/pages/framework/page_services.h"
#include "main/pages/framework/zone_page_link.h"
#include "main/shell/shell_state.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages {

struct SolarTaskFixture {
  SolarTaskFixture() {
    state.DecimalPointIsDot = false;
    state.dirs.DataDirectory = dir.path().string();
    auto& task = builder.add<common::records::TaskRecordLayout>();
    task.set_text("NazevLokality", "Praha");
    task.set_f32("ZemSirka", 50.1f);
    task.set_f32("Albedo", 0.2f);
  }
  [[nodiscard]] std::string base() const { return builder.base().string(); }

  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  PageGlobals globals;
  PageServices pageServices{state, globals, {}};
  StubZonePage zone;
};

}  // namespace pages
