// startup.h: StartProgram, the start of the main program before any window exists: the first-start
// work of a new version (settings migration, the offer of the older own catalogues), the splash
// window, the main window, the hidden catalogue windows with their warnings, the national variant and
// the start dialog. The main program reads no command line.
#pragma once

#include "main/shell/main_window.h"
#include "main/shell/shell_state.h"

namespace shell {

// The own-catalogue directory of the newest older version that names one ("" when none does).
std::string OlderMaterialCatalogueDirectory(const SettingsStore& store);

// Runs the start-up; when it returns, the main window is shown and carries the program on.
void StartProgram(vbf::Runtime& runtime, ShellState& state, MDIKalorin& main_window);

}  // namespace shell
