// input_data_message.h: the messages that stop a run on an input record file that cannot be read, or
// on a file the disk does not let the run read or write.
#pragma once

#include <cerrno>
#include <filesystem>
#include <string>

namespace calc {

inline constexpr const char* kInputDataMessage =
    "Nelze otevřít soubor se vstupními daty - přesvědčte se, zda vstupní data existují.";
inline constexpr const char* kDiskErrorMessage = "Chyba při čtení nebo při zápisu na disk!";

// The disk error with the file's name: a file that cannot be written, removed or renamed (a full disk,
// a read-only file system, no right to write) is no damaged input. `error` (an errno value) adds the
// cause where the user can act on it; a file of the run's working folder is named with the task's
// folder, the one the user knows.
[[nodiscard]] std::string DiskErrorMessage(const std::filesystem::path& file, int error = errno);

}  // namespace calc
