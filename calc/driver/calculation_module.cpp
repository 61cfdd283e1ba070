#include "calc/driver/calculation_module.h"

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "calc/run/error_marker.h"
#include "calc/run/fatal_error.h"
#include "calc/run/run_heap.h"
#include "calc/run/run_staging.h"

namespace calc {

namespace {

// The zone tables go back with the process's memory. Reachable from here until the process ends, so
// that a leak check counts them as kept, not as lost.
void LeaveZoneTablesToProcessEnd(HourlyFiles& tables) {
  static auto* const left = new std::vector<std::unique_ptr<platform::csv::CsvTable>>;
  for (auto& table : tables.ZoneCsv)
    if (table) left->push_back(std::move(table));
}

}  // namespace

CalculationModule::CalculationModule(CommandLine line, ProgressView& view) : line_(std::move(line)), view_(view) {}

int CalculationModule::Run(const Calculation& calculation) {
  std::thread worker([&] { Worker(calculation); });
  const int exit_code = ui_.Run();
  worker.join();
  return exit_code;
}

void CalculationModule::RequestStorno() {
  ui_.Post([this] { OnStorno(); });
}

void CalculationModule::Worker(const Calculation& calculation) {
  PrepareThreadHeap();  // the run's blocks come from this thread's heap
  auto context = std::make_unique<RunContext>(line_, ui_, view_);
  context->report.SetWorkerRunning(true);
  // The run works on a copy of the task; only a run that ends well replaces the task's files, so a
  // "Storno", a fatal error or a killed process leaves the previous run's results as they were. The
  // reporter keeps the task's own prefix: the error marker goes beside the task's files.
  std::optional<RunStaging> staging;
  try {
    staging.emplace(line_.TaskPrefix);
    context->options.TaskPrefix = staging->StagedTaskPrefix();
    calculation(*context);
    context->report.Flush();
    staging->Commit();
    if (process_ends_with_run_) LeaveZoneTablesToProcessEnd(context->hourly);
    context->report.SetWorkerRunning(false);
    // A task file changed under the run: nothing was committed, the task keeps its earlier results
    // whole (so no marker), and the user learns which file changed and that the run must be repeated.
    if (const std::string changed = staging->ChangedDuringRun(); !changed.empty()) {
      context->report.ReportStop(changed);
      ui_.Post([this] { WorkerEnded(Outcome::Fatal, {}); });
      return;
    }
    auto warnings = context->report.Warnings();
    ui_.Post([this, warnings] { WorkerEnded(Outcome::Completed, warnings); });
  } catch (const RunCancelled&) {
    ui_.Post([this] { WorkerEnded(Outcome::Cancelled, {}); });
  } catch (const ShownFatalError&) {
    HandleFatal(*context, "");  // the messages are on screen already: the marker only
  } catch (const FatalError& error) {
    HandleFatal(*context, error.what());
  } catch (const std::exception& error) {
    // Nothing else may escape a calculation; one that does still fails the run visibly.
    HandleFatal(*context, error.what());
  }
}

void CalculationModule::HandleFatal(RunContext& context, const std::string& message) {
  context.report.SetWorkerRunning(false);
  // What the run wrote is in its working folder, which goes with the staging; the marker tells the
  // readers that the task's results are no result of its inputs.
  try {
    (void)context.report.ReportFatalError(message);
  } catch (const RunCancelled&) {
    ui_.Post([this] { WorkerEnded(Outcome::Cancelled, {}); });
    return;
  }
  ui_.Post([this] { WorkerEnded(Outcome::Fatal, {}); });
}

void CalculationModule::WorkerEnded(Outcome outcome, const std::vector<std::string>& warnings) {
  worker_done_ = true;
  if (outcome == Outcome::Fatal) {
    ui_.Quit(kFatalExitCode);
    return;
  }
  if (storno_requested_ || outcome == Outcome::Cancelled) {
    FinishStorno();
    return;
  }
  if (!warnings.empty()) view_.ShowWarningsAndWait(warnings);
  ui_.Quit(0);
}

void CalculationModule::OnStorno() {
  if (storno_requested_) return;
  storno_requested_ = true;
  ui_.Cancel();
  if (worker_done_) FinishStorno();
  // Otherwise the worker stops at its next report and WorkerEnded finishes.
}

// The stopped run's working folder goes with the worker's staging: the task keeps its earlier results.
void CalculationModule::FinishStorno() { ui_.Quit(0); }

}  // namespace calc
