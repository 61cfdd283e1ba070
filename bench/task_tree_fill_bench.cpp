// task_tree_fill_bench.cpp: the task window over the generated 99-zone apartment building
// (make_large_task) on the offscreen desktop, as the main program shows it: the window opened until
// the first event-loop turn after it is usable, the tree rebuilt whole (the "Rozbalit vše" button) and
// shown, and the same after a calculation, when the results branch is read from the task's results.
// Each figure is the best of a few and is printed beside its goal: the window usable within 1 s.
// Exit code 0 when every goal is met, else 1.
#include <sys/resource.h>
#include <unistd.h>

// The task window's headers name a member "slots", which Qt's headers would turn into a macro: they
// come first.
#include "main/taskwindow/task_window_registry.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "main/hourly/zone_hourly_task.h"
#include "main/shell/main_window.h"
#include "main/shell/shell_state.h"
#include "main/taskstore/task_file.h"
#include "main/taskwindow/hourly_regeneration.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"
#include "platform/host/scripted_host.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/renderer.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kUsableGoalSeconds = 1.0;
constexpr int kTries = 3;
constexpr int kZones = 99;
const std::string kTask = "BytovyDum99";

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The least of `tries` timings of `step` (each one includes the event-loop turns that show it).
double Best(int tries, const std::function<void()>& step) {
  double best = 1e9;
  for (int i = 0; i < tries; ++i) {
    const auto start = Clock::now();
    step();
    QApplication::processEvents();
    best = std::min(best, SecondsSince(start));
  }
  return best;
}

// The 99-zone task written into `folder`, its hourly zone files prepared; its base ("" on a failure).
std::string LargeTask(const fs::path& folder) {
  if (testsupport::RunProgram({KALORIN_LARGE_TASK_PATH, folder.string()}) != 0) return {};
  const std::string base = (folder / kTask / (kTask + ".")).string();
  vbf::ScriptedHost quiet([](const std::string&) {});
  const auto tasks = common::records::read_records<common::records::TaskRecordLayout>(base + "DT1");
  if (!tasks || tasks->empty()) return {};
  main_hourly::HourlyZoneTask task{quiet, base, tasks->front()};
  taskwindow::CheckZoneHourlyFiles(task);
  return base;
}

bool Computed(const std::string& base) {
  return testsupport::RunProgram({KALORIN_CM_PATH, base, std::to_string(kZones), "1", "c", "0", "0", "0", "1", "1", "0",
                                  "0"}) == 0;
}

class TaskWindowBench {
 public:
  explicit TaskWindowBench(const fs::path& folder) : folder_(folder) {
    main_.setUpdateCheck([](vbf::StatusBar&) {});
    main_.show();
    QApplication::processEvents();
  }

  // Opens the task in a window of the next slot as the task store does; the window.
  taskwindow::MDIchildHestu& Open(const std::string& base) {
    const fs::path index = base + "kux";
    taskstore::TaskFileContents contents;
    contents.zone_count = kZones;
    (void)taskstore::WriteTaskFile(host_, index.string(), contents);
    const int slot = slots_.AllocTaskWindowSlot();
    slots_.slot(slot).task_name = kTask;
    slots_.slot(slot).task_directory = index.parent_path().string() + "/";
    slots_.slot(slot).edit_directory = index.parent_path().string() + "/";
    taskstore::TaskWindowFields fields;
    fields.slot = slot;
    fields.caption = index.string();
    fields.name_label = kTask;
    fields.zone_count = std::to_string(kZones);
    fields.opening_id = "0";
    registry_.ShowTaskWindow(fields);
    registry_.SetTaskWindowFiles(slot, index.string(), "");
    return *registry_.window(slot);
  }

  void Close(taskwindow::MDIchildHestu& window) {
    window.unload();
    QApplication::processEvents();
  }

 private:
  fs::path folder_;
  platform::qt::QtHost host_;
  vbf::Runtime rt_{host_};
  platform::qt::FormRenderer renderer_{rt_, host_};
  shell::ShellState state_{shell::SettingsStore(folder_ / "config"), (folder_ / "program").string()};
  shell::MDIKalorin main_{rt_, state_};
  taskstore::TaskWindowSlots slots_;
  taskwindow::TaskWindowContext context_{rt_, state_, main_, slots_};
  taskwindow::TaskWindowRegistry registry_{context_};
};

bool Report(const char* what, double seconds, int nodes) {
  const bool met = seconds <= kUsableGoalSeconds;
  std::printf("%-46s %7.3f s  (%5d uzlů)  cíl do %.1f s %s\n", what, seconds, nodes, kUsableGoalSeconds,
              met ? "splněn" : "NESPLNĚN");
  return met;
}

// The figures of the task window over the task at `base`; true when they are within the goals.
bool BenchWindow(TaskWindowBench& bench, const std::string& base, const char* opened, const char* rebuilt) {
  int nodes = 0;
  const double open = Best(kTries, [&] {
    taskwindow::MDIchildHestu& window = bench.Open(base);
    QApplication::processEvents();
    nodes = window.TreeView1.nodeCount();
    bench.Close(window);
  });
  taskwindow::MDIchildHestu& window = bench.Open(base);
  QApplication::processEvents();
  const double rebuild = Best(kTries, [&] { vbf::ui::click(window.cmdExpand); });
  const int all = window.TreeView1.nodeCount();
  bench.Close(window);
  const bool a = Report(opened, open, nodes);
  const bool b = Report(rebuilt, rebuild, all);
  return a && b;
}

long PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testsupport::TempDir dir;
  const std::string base = LargeTask(dir.path());
  if (base.empty()) {
    std::printf("Velkou úlohu nelze připravit.\n");
    return 1;
  }
  bool met = true;
  {
    TaskWindowBench bench(dir.path());
    met = BenchWindow(bench, base, "otevření okna úlohy (99 zón, bez výsledků)",
                      "strom znovu celý (99 zón, bez výsledků)") && met;
  }
  if (!Computed(base)) {
    std::printf("Výpočet velké úlohy se nezdařil.\n");
    return 1;
  }
  {
    TaskWindowBench bench(dir.path());
    met = BenchWindow(bench, base, "otevření okna úlohy (99 zón, s výsledky)",
                      "strom znovu celý (99 zón, s výsledky)") && met;
  }
  std::printf("(špička paměti benche %ld MB)\nCíle: %s\n", PeakMiB(), met ? "splněny" : "NESPLNĚNY");
  return met ? 0 : 1;
}
