// protocol_files.cpp: the tab table, the command line and the protocol paths of a task.
#include "viewer/protocol_files.h"

#include "common/file_name_lookup.h"
#include "common/file_paths.h"

namespace viewer {

// A tab's position in this table is the index shared by everything here: ProtocolPaths builds path
// i from suffix i, and ProtocolStamps returns stamp i for path i. Entry 0 is the main protocol,
// from whose path the others are derived, so it must stay first.
const std::array<ProtocolTab, kTabCount> kProtocolTabs{{
    {"", 1800, 40},
    {"_REFERENCE", 1801, 1802},
    {"_Konstrukce", 3483, 3484},
    {"_Okna", 8026, 8027},
    {"_LOP", 8847, 8846},
    {"_TZB", 8865, 8867},
    {"_ProfilyUzivani", 8866, 8868},
    {"_HodinovyVypocetFV", 3415, 3417},
    {"_HodinovyVypocetSK", 3547, 3548},
    {"_PlaceneEnergie", 3414, 3416},
}};

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args) {
  if (args.empty() || args.front().empty()) return std::nullopt;
  // Only a last argument of its own forbids printing: a search anywhere would also find "/n" in a
  // path such as a folder whose name starts with n.
  return CommandLine{args.front(), !(args.size() > 1 && args.back() == "/n")};
}

std::array<std::string, kTabCount> ProtocolPaths(const std::string& protocol) {
  const common::SplitPathResult split = common::SplitPath(protocol);
  const std::size_t dot = split.file_name.rfind('.');
  // The dot is sought in the file name alone, so one in a folder name does not count. For
  // "/a.b/dum.out" the dot is at 3 of 7 characters, and 12 - (7 - 3) = 8 leaves "/a.b/dum".
  const std::string stem = dot == std::string::npos ? protocol : protocol.substr(0, protocol.size() - (split.file_name.size() - dot));
  const std::string extension = dot == std::string::npos ? std::string() : split.file_name.substr(dot + 1);
  std::array<std::string, kTabCount> paths;
  for (int i = 0; i < kTabCount; ++i) {
    const std::string built = i == 0 ? protocol : stem + std::string(kProtocolTabs[i].suffix) + "." + extension;
    const auto found = common::FindFileIgnoringCase(built);
    // A file that is not found keeps its built path, so each tab has a path whether or not its
    // protocol exists.
    paths[i] = found ? found->string() : built;
  }
  return paths;
}

std::array<ProtocolFileStamp, kTabCount> ProtocolStamps(const std::array<std::string, kTabCount>& paths) {
  std::array<ProtocolFileStamp, kTabCount> stamps;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(paths[i], ec);
    // A file that is missing or vanishes between the two queries keeps its default stamp; the
    // error_code overloads do not throw for it.
    if (ec) continue;
    const auto size = std::filesystem::file_size(paths[i], ec);
    if (ec) continue;
    stamps[i] = {true, size, written};
  }
  return stamps;
}

std::string TaskBase(const std::string& protocol) {
  const common::SplitPathResult split = common::SplitPath(protocol);
  const std::size_t dot = split.file_name.rfind('.');
  if (dot == std::string::npos) return protocol + ".";
  // One character more than the stem in ProtocolPaths: the dot stays, so "dum.out" gives "dum.",
  // matching the dot added above to a name without one.
  return protocol.substr(0, protocol.size() - (split.file_name.size() - dot - 1));
}

std::string CaptionFileName(const std::string& path) { return common::UpperCaseText(common::SplitPath(path).file_name); }

}  // namespace viewer
