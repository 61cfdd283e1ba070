// user_data_folder.h: where a user's own files live (the task data folder, working and temporary
// files, catalogues the user edits, own profiles and climate sets). The program folder is read only
// once installed, so nothing the user makes is ever written there. Found from KALORIN_DATA_DIR (tests
// point it at a temporary folder), else $XDG_DATA_HOME/kalorin2023, else ~/.local/share/kalorin2023.
// The folder is not created here: callers create what they write into and report a failure.
#pragma once

#include <filesystem>

namespace common {

std::filesystem::path user_data_folder();

}  // namespace common
