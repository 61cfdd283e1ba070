// run_context.h: everything one calculation run owns, held by the worker thread for the whole run: the
// command line, the clocks, the reporting routines with their last-value memories, the task data and
// the module-wide records of the calculation, each part declared in its own header. Nothing of a run
// lives at namespace scope, so tests build a fresh context and several runs can share a process.
#pragma once

#include <memory>
#include <string>

#include "calc/frame/building_records.h"
#include "calc/frame/command_line.h"
#include "calc/frame/element_records.h"
#include "calc/frame/energy_carrier_records.h"
#include "calc/frame/equation_system.h"
#include "calc/frame/progress_view.h"
#include "calc/frame/reporting.h"
#include "calc/frame/run_timing.h"
#include "calc/frame/task_data.h"
#include "calc/frame/ui_thread.h"
#include "calc/frame/zone_data.h"

namespace calc {

struct RunContext {
  RunContext(CommandLine line, UiThread& ui, ProgressView& view)
      : options(std::move(line)), report(ui, view, timing, options.TaskPrefix) {}
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  CommandLine options;  // TaskPrefix, ZoneCount and the switches
  RunTiming timing;
  Reporter report;
  TaskData task;
  std::string ProtocolFileName;  // the RTF protocol being written

  ZoneArray Zones;
  CarrierData carriers;
  BuildingResults buildings;
  UnheatedSpaceElements unheated;
  // The dense system of the hourly model; made by the first step that needs it (at full size it takes
  // kMaxEquationUnknowns squared Singles, about 185 MB).
  std::unique_ptr<EquationSystem> equations;
};

}  // namespace calc
