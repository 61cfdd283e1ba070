// program_folder.h: where the shipped data lives (climate data, usage profiles, catalogues, string
// tables, help). Found from KALORIN_HOME, else the installed share folder next to the executables
// (<bin>/../share/kalorin2023), else resources/ of the source tree the program was built from.
// Files that the build makes (the SQLite catalogues such as HELP32.MDB) lie in the build's catalogue
// folder until they are installed beside the rest; FindShippedFile looks in both.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace common {

std::filesystem::path program_folder();

// The shipped file of that name, found without regard to letter case: in the program folder, else
// (a program run from its build tree) in the folder where the build writes its catalogues.
std::optional<std::filesystem::path> FindShippedFile(std::string_view name);

// The shipped 16x16 pictures of buttons, tree and list marks, tab and field marks (images/toolbar).
std::filesystem::path ToolbarPictureFolder();
// One picture of that folder by its file name ("WARN.bmp"), as the forms take a picture's path.
std::string ToolbarPicturePath(std::string_view file);

// The built-in picture of the task window's panel ("Background" 0), as the forms take a picture's path.
std::string StandardPanelPicturePath();

}  // namespace common
