// output_status.h: the three panels of the main window's status bar that tell how current the active
// task's input data, calculation protocol and XML results are.
#pragma once

#include <filesystem>
#include <string>

#include "platform/forms/bars.h"

namespace taskwindow {

// The prefix followed by the file's last change ("<short date>, <hh:mm>" in the user's formats), or
// the missing text when the file (found ignoring letter case) does not exist or is empty.
[[nodiscard]] std::string FileStatusText(const std::filesystem::path& path, const std::string& prefix,
                                         const std::string& missing);

// Fills the panels "PNLDATA", "PNLVYPOCET" and "PNLGRAF" from base + "DT1", "OUT" and "EXM", then
// their tool tips.
void ShowOutputStatus(vbf::StatusBar& status, const std::string& task_base);

// Empties the three panels' texts and then their tool tips.
void ClearOutputStatus(vbf::StatusBar& status);

}  // namespace taskwindow
