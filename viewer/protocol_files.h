// protocol_files.h: the protocol files of one calculated task as the viewer finds them: the command
// line (the main protocol's path first, an optional last argument "/n" that forbids printing), the
// ten tabs with their file name suffixes, captions and messages, the sibling paths found without
// regard to letter case, and the task base the evaluation module gets.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viewer {

inline constexpr int kTabCount = 10;

struct ProtocolTab {
  std::string_view suffix;  // before the dot: "" for the main protocol, "_REFERENCE" ...
  int caption;              // viewer string ids
  int openError;
};

extern const std::array<ProtocolTab, kTabCount> kProtocolTabs;

struct CommandLine {
  std::string protocol;  // P, the main protocol's path
  bool printing = true;  // false when the last argument is "/n"
};

// The arguments after the program name; nullopt when there are none or the first is empty.
[[nodiscard]] std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args);

// The ten paths of the tabs for the main protocol P: P itself, then S + suffix + "." + E (S is P
// without its extension, E the extension). Each names the existing file found without regard to
// letter case, else the path as built.
[[nodiscard]] std::array<std::string, kTabCount> ProtocolPaths(const std::string& protocol);

// What the viewer read of each tab's file (absent, else size and modification time), so that a
// later start on the same protocol can tell a new calculation from a second look at the same one.
struct ProtocolFileStamp {
  bool present = false;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written{};
  bool operator==(const ProtocolFileStamp&) const = default;
};
[[nodiscard]] std::array<ProtocolFileStamp, kTabCount> ProtocolStamps(const std::array<std::string, kTabCount>& paths);

// The task base of a protocol path: the path up to and including its last "." (the path + "." when
// the file name has none).
[[nodiscard]] std::string TaskBase(const std::string& protocol);

// The file name part of a path in upper case, as the window caption shows it.
[[nodiscard]] std::string CaptionFileName(const std::string& path);

}  // namespace viewer
