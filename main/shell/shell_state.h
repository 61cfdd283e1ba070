// shell_state.h: the program-wide state of the main program that the shell sets and the rest of the
// program reads: the settings store, the program folder, the user options and directories read at the
// main window's load, the decimal separator, the national variant and the start-dialog mode, and the
// hooks to the windows of other parts. The program owns one ShellState next to its Runtime.
#pragma once

#include <cstdint>
#include <string>

#include "common/user_data_folder.h"
#include "main/shell/directory_settings.h"
#include "main/shell/shell_hooks.h"
#include "main/shell/user_settings.h"
#include "main/shell/window_placement.h"

namespace shell {

// The folder of the running executable ("" when it cannot be found).
std::string RunningProgramFolder();

struct ShellState {
  ShellState(SettingsStore settings, std::string program_folder)
      : store(std::move(settings)), programFolder(std::move(program_folder)) {}

  SettingsStore store;
  std::string programFolder;  // without a trailing separator
  // The user's own data folder, where the task data, working copies and own catalogues default to.
  std::string userFolder = common::user_data_folder().string();
  // The folder of the system's executables (the requirements and evaluation modules), by default the
  // folder of the running program.
  std::string binFolder = RunningProgramFolder();
  UserSettings options;
  Directories dirs;
  bool DecimalPointIsDot = true;
  std::string NationalVariant = "CZ";
  bool IsCzechVariant = true;
  std::int16_t FirstDialogMode = 0;

  TaskCommandHooks tasks;
  CatalogueWindows catalogues;
  const vbf::Form* mainWindow = nullptr;

  [[nodiscard]] char decimalSeparator() const { return DecimalPointIsDot ? '.' : ','; }
  [[nodiscard]] Placement placement() const { return {store, options.FormPositionMode, mainWindow}; }
};

}  // namespace shell
