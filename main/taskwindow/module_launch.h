// module_launch.h: starting the other programs of the system on the active task without waiting: the
// graphics module on a chart, the protocol viewer or an outside editor on a protocol, the evaluation
// module and the requirements table; with the checks before a start and the messages when something
// is missing. Programs get argument vectors, so paths with blanks need no quotation marks.
#pragma once

#include <string>

#include "main/shell/shell_state.h"
#include "platform/host/host.h"

namespace taskwindow {

// The program folder's executable of a module ("Kalorin2023GR", ...).
[[nodiscard]] std::string ModulePath(const shell::ShellState& state, const char* module);

// The graphics module on the results of the task base with the switch letter of its first chart.
void StartGraphicsModule(vbf::Host& host, const shell::ShellState& state, const std::string& task_base, char letter);

// Shows the protocol file in the viewer ("/y" or "/n" by the print setting) or the outside editor;
// without `force` only when the "Show" setting is on. The file is not tested.
void ShowProtocolFile(vbf::Host& host, const shell::ShellState& state, const std::string& path, bool force);
void ShowCalculationProtocol(vbf::Host& host, const shell::ShellState& state, const std::string& task_stem, bool force);

// The protocols of the task; false when the error marker refused them (the caller then skips its
// refresh of the output status).
bool OpenTaskProtocols(vbf::Host& host, const shell::ShellState& state, const std::string& task_base);

void StartRequirementsTable(vbf::Host& host, const shell::ShellState& state);

}  // namespace taskwindow
