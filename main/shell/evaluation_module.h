#pragma once
// Starting the evaluation module on a task's results: one rule for the main window's toolbar and the
// task window's menu.
#include <string>

#include "main/shell/shell_state.h"
#include "platform/host/host.h"

namespace shell {

// Starts Kalorin2023CP with the task base as its one argument when the task has whole results; results
// left by a failed run are refused with the failed-run message, and a task without results (or no task,
// an empty base) gets the warning that the data needed are missing.
void StartEvaluationModule(vbf::Host& host, const ShellState& state, const std::string& task_base);

}  // namespace shell
