/*
 * Runs the calculation from the memory check to the closing message. Traces of an earlier run are
 * deleted before the task is loaded, so a run that stops on bad input does not leave old outputs
 * looking like its own.
 */
#include "calc/frame/run_calculation.h"

#include <fstream>
#include <sstream>
#include <string>

#include "calc/frame/error_marker.h"
#include "calc/frame/output_deletion.h"
#include "calc/frame/task_file_checks.h"

namespace calc {

std::optional<std::uint64_t> AvailablePhysicalMemory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string line;
  while (std::getline(meminfo, line)) {
    std::istringstream fields(line);
    std::string key;
    std::uint64_t kib = 0;
    // Lines whose second field is no number fail the extraction and are skipped. The file counts
    // in KiB, hence the factor 1024.
    if (fields >> key >> kib && key == "MemAvailable:") return kib * 1024;
  }
  return std::nullopt;
}

void RunCalculation(RunContext& context) {
  const auto memory = AvailablePhysicalMemory();
  // Unknown memory does not stop the run; only a known shortage does.
  if (memory && *memory < kMinimumAvailableMemory) ErrorHalt(kLowMemoryMessage);

  context.timing.WholeRun.Restart();
  context.timing.Reference.Restart();
  context.timing.FirstDaySeconds = -100.0;

  const CommandLine& options = context.options;
  DeleteErrorMarker(options.TaskPrefix);
  context.report.ShowMainMessage(kInitialHeader);
  context.report.ShowMainProgress(0);
  DeleteOutputFiles(options.TaskPrefix, options.ZoneCount, true);

  LoadTaskRecord(options.TaskPrefix, context.task);
  CheckTaskRecordFiles(context);

  context.report.ShowMainMessage(kEndOfCalculationText);
  context.report.ShowMessage(kEndOfCalculationText);
  context.report.ShowMainProgress(100);
}

}  // namespace calc
