// picture_files.h: what every picture field of the task shares (the task window's building picture,
// the certificate's photograph and signatures): the folder its file dialog opens in, remembering the
// folder of a chosen picture, and drawing a preview that keeps the picture's proportions.
#pragma once

#include <string>

#include "main/shell/picture_preview.h"
#include "main/shell/shell_state.h"
#include "platform/forms/picture_box.h"

namespace taskwindow {

// "PathToImage" when it is an existing folder and "UseLastPathToImage" is on, else "FixedPathToImage"
// likewise, else the data directory when the implicit directory is on; else the folder of the task
// (`task_base`, the task's path without its extension), where its picture most likely lies.
[[nodiscard]] std::string PictureDialogFolder(const shell::SettingsStore& store, const shell::ShellState& state,
                                              const std::string& task_base);

// Stores the chosen file's folder (up to and including its last separator) as "PathToImage".
void RememberPictureFolder(shell::SettingsStore& store, const std::string& chosen);

using shell::DrawPicturePreview;

}  // namespace taskwindow
