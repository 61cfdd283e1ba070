// main.cpp: the calculation module Kalorin2023CM. It reads its eleven arguments, runs the calculation on
// a worker thread while this thread serves the progress display, and ends with 0 (done or "Storno") or
// a non-zero code after a fatal error, which also leaves the error marker beside the task files. A run
// holds its task's run lock (common/task_run_lock.h); a second run on the task is refused.
// With a display the progress window shows the run: its library, built with Qt, is loaded only then, so
// a run without a display never loads Qt. Without a display, or without the library, the progress goes
// to the terminal. SIGINT and SIGTERM end the module in every state: during a run as "Storno" does,
// at a message or the final list of warnings as "OK" does (the terminal never waits for one).
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>
#include <unistd.h>

#include "calc/calculation_run.h"
#include "calc/driver/calculation_module.h"
#include "calc/driver/progress_window_library.h"
#include "calc/driver/storno_relay.h"
#include "calc/run/command_line.h"
#include "calc/run/error_marker.h"
#include "calc/driver/run_calculation.h"
#include "calc/run/run_heap.h"
#include "calc/run/terminal_progress_view.h"
#include "common/records/record_read_cache.h"
#include "common/task_run_lock.h"

namespace {

// A command line the module cannot run on: beep, say so, leave the marker where the task is known. Not
// while another run computes the task: the marker would turn that run's results into a failure.
int RefuseCommandLine(const std::vector<std::string>& arguments) {
  calc::TerminalProgressView view(std::cout, std::cerr, false);
  const std::string prefix = calc::TaskPrefixOf(arguments);
  if (!prefix.empty()) {
    if (const auto lock = common::TaskRunLock::Take(prefix)) (void)calc::CreateErrorMarker(prefix);
  }
  view.Beep();
  view.ErrorBox(calc::kBadCommandLineMessage);
  return calc::kFatalExitCode;
}

int RefuseSecondRun() {
  calc::TerminalProgressView view(std::cout, std::cerr, false);
  view.Beep();
  view.ErrorBox(common::kTaskBeingComputedMessage);
  return calc::kFatalExitCode;
}

// Blocks SIGINT and SIGTERM in every thread started later and hands each to `end` on a thread of its
// own, which the end of the process takes down with it.
void WatchEndSignals(std::function<void()> end) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread([end = std::move(end), signals] {
    int received = 0;
    while (sigwait(&signals, &received) == 0) end();
  }).detach();
}

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// A desktop to show the window on: an X or Wayland display, or a Qt platform named explicitly.
bool DisplayAvailable() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM"); }

void RunCalculationOn(calc::RunContext& context) { calc::RunFullCalculation(context); }

}  // namespace

int main(int argc, char** argv) {
  calc::PrepareRunHeap();
  // A run reads each element file of a zone for many of its stages: each read whole once while unchanged.
  common::records::hold_whole_file_reads(true);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  auto line = calc::ParseCommandLine(arguments);
  if (!line) {
    if (line.error() == calc::CommandLineError::NoTaskBase) return 0;
    return RefuseCommandLine(arguments);
  }
  // One task, one run: a second run would delete the outputs of the first and trim its zone files.
  // It ends at once and leaves no error marker, which would turn the first run's results into a failure.
  const auto lock = common::TaskRunLock::Take(line->TaskPrefix);
  if (!lock) return RefuseSecondRun();
  calc::StornoRelay storno;
  WatchEndSignals([&storno] { storno.RequestEnd(); });
  if (DisplayAvailable()) {
    if (const auto exit_code = calc::RunInProgressWindowLibrary(argc, argv, *line, RunCalculationOn, storno))
      return *exit_code;
    std::cerr << calc::kNoProgressWindowMessage << std::endl;
  }
  calc::TerminalProgressView view(std::cout, std::cerr, isatty(STDOUT_FILENO) != 0);
  calc::CalculationModule module(*line, view);
  module.EndProcessWithRun();
  storno.Attach(module);
  const int exit_code = module.Run(RunCalculationOn);
  storno.Detach();
  return exit_code;
}
