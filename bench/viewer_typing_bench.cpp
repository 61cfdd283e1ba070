// Typing in the viewer: one key typed into the long protocol of the ten-zone apartment building
// (examples/BytovyDum, computed here by the calculation module with its reference building), as the
// desktop shows it: the rich-text box takes the key and its view on the offscreen Qt platform is
// brought up to date and laid out. The goal is well under 50 ms a key.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextEdit>
#include <filesystem>
#include <memory>

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "main/taskwindow/hourly_regeneration.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"
#include "platform/host/scripted_host.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/renderer.h"
#include "platform/settings/settings_store.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"
#include "viewer/viewer_window.h"

namespace {

namespace fs = std::filesystem;

// The ten-zone task computed in `folder`; the path of its main protocol ("" when it failed).
std::string ComputedTenZoneTask(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(fs::path(EXAMPLES_DIR) / "BytovyDum"))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / entry.path().filename());
  const std::string base = (folder / "BytovyDum.").string();
  vbf::ScriptedHost quiet([](const std::string&) {});
  const auto tasks = common::records::read_records<common::records::TaskRecordLayout>(base + "DT1");
  if (!tasks || tasks->empty()) return {};
  main_hourly::HourlyZoneTask task{quiet, base, tasks->front()};
  taskwindow::CheckZoneHourlyFiles(task);
  if (testsupport::RunProgram({KALORIN_CM_PATH, base, "10", "1", "c", "0", "0", "0", "1", "1", "0", "0"}) != 0) return {};
  return base + "out";
}

void BM_TypeAKeyInTheTenZoneProtocol(benchmark::State& state) {
  int argc = 1;
  char name[] = "kalorin_viewer_typing_bench";
  char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testsupport::TempDir dir;
  const std::string protocol = ComputedTenZoneTask(dir.path());
  if (protocol.empty()) {
    state.SkipWithError("the ten-zone task could not be computed");
    return;
  }
  platform::qt::QtHost host;
  vbf::Runtime rt(host);
  platform::qt::FormRenderer renderer(rt, host);
  platform::settings::SettingsStore store(dir.path() / "config");
  viewer::frmVystup window(rt, viewer::ViewerContext{store, dir.path().string(), {protocol, "/y"}});
  window.start();
  QApplication::processEvents();
  vbf::RichTextBox& box = window.Text[1];
  box.setSelStart(static_cast<int>(box.text().size() / 2));
  box.setSelLength(0);
  for (auto _ : state) {
    vbf::ui::type(box, "x");
    QApplication::processEvents();  // the view updated and laid out, as before the next key
  }
  state.counters["characters"] = static_cast<double>(box.text().size());
  // The window goes with the benchmark, without the question whether to save the typed text.
}
BENCHMARK(BM_TypeAKeyInTheTenZoneProtocol)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
