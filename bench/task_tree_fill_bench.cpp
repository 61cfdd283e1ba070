// task_tree_fill_bench.cpp: the task window over the generated 99-zone apartment building
// (make_large_task) on the offscreen desktop, as the main program shows it: the window opened until
// the first event-loop turn after it is usable, the tree rebuilt whole (the "Rozbalit vše" button) and
// shown, and the same after a calculation, when the results branch is read from the task's results.
// Each figure is the best of a few and is printed beside its goal: the window usable within 1 s.
// Exit code 0 when every goal is met, else 1.
#include <sys/resource.h>
#include <unistd.h>

// First: the task window's headers (large_task_window.h).
#include "bench/large_task_window.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/forms/ui.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kUsableGoalSeconds = 1.0;
constexpr int kTries = 3;
using large_task::kZones;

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

bool Computed(const std::string& base) {
  return testsupport::RunProgram({KALORIN_CM_PATH, base, std::to_string(kZones), "1", "c", "0", "0", "0", "1", "1", "0",
                                  "0"}) == 0;
}

using TaskWindowBench = large_task::Windows;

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
  const std::string base = large_task::Prepare(dir.path());
  if (base.empty()) return 1;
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
