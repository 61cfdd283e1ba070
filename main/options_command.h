// options_command.h: the options command of the main program (toolbar "VOLBY2"): the options dialog
// placed by the user's placement mode and shown modal, unloaded when the user leaves it.
#pragma once

#include "main/shell/shell_state.h"

namespace vbf {
class Runtime;
}

namespace kalorin {

// Sets the options hook of the program-wide state; the runtime and the state outlive the hook's use.
void ConnectOptionsCommand(vbf::Runtime& runtime, shell::ShellState& state);

}  // namespace kalorin
