// file_name_check.h: the one check of a text the user typed or pasted that becomes the name of a file
// or folder (a task, a task's own folder, a catalogue, an import target). Such a name is one entry of
// its folder: no path separator, no drive colon, no control character, not "." or "..", and its joined
// path stays in the folder. Callers trim the text first; blanks inside a name are allowed.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace common {

// The string of the message that refuses such a name: "Název souboru je neplatný."
inline constexpr int kInvalidFileNameString = 71;

// True when `name` can be the name of one entry of a folder.
[[nodiscard]] bool IsValidFileName(std::string_view name);

// folder / name when the name is valid and the joined path lies directly in the folder; nullopt
// otherwise.
[[nodiscard]] std::optional<std::filesystem::path> JoinCheckedName(const std::filesystem::path& folder,
                                                                   std::string_view name);

}  // namespace common
