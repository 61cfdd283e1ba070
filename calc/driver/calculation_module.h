// calculation_module.h: the calculation module's two threads. The UI thread serves the progress window
// (or the terminal); one worker thread owns the run context and runs the whole calculation. At the end
// of a run without warnings the module ends by itself; with warnings it shows them and waits for "OK".
// The run works on a staged copy of the task (run_staging.h) that replaces the task's files only when
// the run has ended well. A fatal error (FatalError escaping the calculation) writes the error marker,
// shows the message and ends with kFatalExitCode. "Storno" parks the worker at its next report and
// ends; both drop the staged copy, so the task's files stay as the previous run left them.
#pragma once

#include <functional>

#include "calc/run/command_line.h"
#include "calc/run/progress_view.h"
#include "calc/model/run_context.h"
#include "calc/run/ui_thread.h"
#include "common/results_whole.h"

namespace calc {

inline constexpr int kFatalExitCode = common::kFailedRunExitCode;

using Calculation = std::function<void(RunContext&)>;

class CalculationModule {
 public:
  // Constructed on the thread that becomes the UI thread.
  CalculationModule(CommandLine line, ProgressView& view);

  // Starts the worker on `calculation`, serves the UI until the run has ended and returns the exit
  // code: 0 after a normal end or "Storno", kFatalExitCode after a fatal error.
  [[nodiscard]] int Run(const Calculation& calculation);

  // "Storno"; callable from any thread (a signal watcher, the window's button).
  void RequestStorno();

  // For a process that ends with this run: a run that ends well leaves its zone tables to the end of
  // the process instead of freeing them block by block (milliseconds for a large task). Before Run.
  void EndProcessWithRun() { process_ends_with_run_ = true; }

 private:
  enum class Outcome { Completed, Cancelled, Fatal };

  void Worker(const Calculation& calculation);
  void HandleFatal(RunContext& context, const std::string& message);
  void WorkerEnded(Outcome outcome, const std::vector<std::string>& warnings);
  void OnStorno();
  void FinishStorno();

  CommandLine line_;
  ProgressView& view_;
  UiThread ui_;
  bool process_ends_with_run_ = false;
  // UI-thread state.
  bool worker_done_ = false;
  bool storno_requested_ = false;
};

}  // namespace calc
