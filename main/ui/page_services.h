// page_services.h: what a data page uses of the program around it: the shell's settings, options and
// folders, the answers the pages and their dialogs share (HelpChoice, GoToNumber, CurrentRowNumber,
// InputDataChanged), and the help database.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "main/shell/shell_state.h"

namespace pages {

// The program-wide answers of the pages (one set per program).
struct PageGlobals {
  std::string HelpChoice;          // the help window's and the topic list's answer, "" for none
  int32_t GoToNumber = 0;          // frmGoTo's answer; below 1: nothing chosen
  int16_t CurrentRowNumber = 0;    // index + 1 of the number field that has the focus, 0 for none
  bool InputDataChanged = false;   // a page file differs from its working copy
};

struct PageServices {
  shell::ShellState& shell;
  PageGlobals& globals;
  // The help database; unset: HELP32.MDB shipped in the program folder (found without regard to case).
  std::optional<std::filesystem::path> helpDatabase;

  [[nodiscard]] char decimalSeparator() const { return shell.decimalSeparator(); }
  [[nodiscard]] const std::string& dataDirectory() const { return shell.dirs.DataDirectory; }
};

}  // namespace pages
