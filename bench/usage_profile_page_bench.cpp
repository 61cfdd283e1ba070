// usage_profile_page_bench.cpp: one navigation step of the usage-profile page at 50 profiles (store the
// shown profile, read and show the next one with its grids, calendars and number boxes, rebuild the
// overview list from the file read once), headless. Goal: well under 100 ms a step.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/records/usage_profile_record.h"
#include "main/pages/profiles/frm_filebox32.h"
#include "main/shell/shell_state.h"
#include "platform/forms/runtime.h"
#include "platform/host/scripted_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace {

void BM_UsageProfilePageNavigationStep(benchmark::State& state) {
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder(dir.path(), "Dum");
  for (int n = 1; n <= 50; ++n) {
    auto r = common::records::new_usage_profile_record();
    r.set_text("Name", "Profil " + std::to_string(n));
    builder.add<common::records::UsageProfileRecordLayout>(r);
  }
  builder.write();
  shell::ShellState shellState(shell::SettingsStore(dir.path() / "config"), dir.path().string());
  pages::PageGlobals globals;
  pages::PageServices services{shellState, globals, {}};
  vbf::ScriptedHost host;
  vbf::Runtime rt(host);
  pages::UsageProfileContext context;
  context.taskBase = builder.base();
  auto page = std::make_unique<pages::frmFilebox32>(rt, services, context);
  page->show();
  host.idle();
  for (auto _ : state) {
    if (page->CurrentForm() == page->FormCount()) page->GoToFirstForm();
    else page->GoToNextForm();
  }
  state.counters["profiles"] = page->FormCount();
}
BENCHMARK(BM_UsageProfilePageNavigationStep)->Unit(benchmark::kMillisecond);

}  // namespace
