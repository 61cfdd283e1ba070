#include "calc/driver/calculation_module.h"

#include <memory>
#include <thread>

#include "calc/run/error_marker.h"
#include "calc/run/fatal_error.h"
#include "calc/run/output_deletion.h"

namespace calc {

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
  auto context = std::make_unique<RunContext>(line_, ui_, view_);
  context->report.SetWorkerRunning(true);
  try {
    calculation(*context);
    context->report.Flush();
    context->report.SetWorkerRunning(false);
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
  // The outputs written before the stop are incomplete: none of them may be taken for results.
  DeleteOutputFiles(line_.TaskPrefix, line_.ZoneCount, false);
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

void CalculationModule::FinishStorno() {
  try {
    DeletePartialOutputs(line_.TaskPrefix, line_.ZoneCount);
  } catch (const FatalError& error) {
    (void)CreateErrorMarker(line_.TaskPrefix);
    view_.Beep();
    view_.ErrorBox(error.what());
    ui_.Quit(kFatalExitCode);
    return;
  }
  ui_.Quit(0);
}

}  // namespace calc
