// program_folder.h: where the shipped data lives (climate data, usage profiles, catalogues, string
// tables, help). Found from KALORIN_HOME, else the installed share folder next to the executables
// (<bin>/../share/kalorin2023), else resources/ of the source tree the program was built from.
#pragma once

#include <filesystem>

namespace common {

std::filesystem::path program_folder();

}  // namespace common
