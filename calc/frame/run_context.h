// run_context.h: everything one calculation run owns, held by the worker thread for the whole run: the
// command line, the clocks, the reporting routines with their last-value memories, the task data and
// the module-wide records of the calculation, each part declared in its own header. Nothing of a run
// lives at namespace scope, so tests build a fresh context and several runs can share a process.
#pragma once

#include "calc/frame/command_line.h"
#include "calc/frame/progress_view.h"
#include "calc/frame/reporting.h"
#include "calc/frame/run_timing.h"
#include "calc/frame/task_data.h"
#include "calc/frame/ui_thread.h"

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
};

}  // namespace calc
