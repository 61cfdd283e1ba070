// type_usage.h: what the used-record scans of the input-data protocols share. A scan collects the
// names that the task's other files give as references (compared after trimming and upper-casing,
// Czech letters included) and then marks every record of its type file whose name is among them. The
// per-zone files are found by listing the task directory for base + letter + "*" in any letter case.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/records/record.h"
#include "main/protocols/input/protocol_frame.h"
#include "platform/host/host.h"

namespace protocols {

// The prefixes that mark a type in a list of mixed references (bytes A8 20 and B0 20 in the files).
inline constexpr std::string_view kWindowTypePrefix = "\u00A8 ";
inline constexpr std::string_view kCurtainWallTypePrefix = "\u00B0 ";

// A name as the scans compare it: trimmed of blanks and upper-cased.
[[nodiscard]] std::string NormalName(std::string_view name);

// Names referenced by the task's files, in their compared form; an empty name is never added.
class UsedNames {
 public:
  void Add(std::string_view name);
  // The entry, when (trimmed) it begins with `prefix`: the name after the prefix is added.
  void AddWithPrefix(std::string_view entry, std::string_view prefix);
  // The entry, when (trimmed) it does not begin with `prefix`.
  void AddUnlessPrefixed(std::string_view entry, std::string_view prefix);
  // The entry, when (trimmed) it begins with neither type prefix: a composition's plain name.
  void AddPlainName(std::string_view entry);
  [[nodiscard]] bool Contains(std::string_view name) const;

 private:
  std::set<std::string> names_;
};

// The per-zone files of the task: for every name base + letter + "*" in the task directory (compared
// ignoring case) whose last three characters, upper-cased, are not in `skipped`, the file base + those
// three characters, found ignoring case; each once, in name order.
[[nodiscard]] std::vector<std::filesystem::path> ZoneFiles(const std::string& task_base, char letter,
                                                           std::initializer_list<std::string_view> skipped);

// Calls `visit` with every record of the file when it exists and its length is a multiple of the
// record length (an empty file has none); other files are passed over silently. A file that cannot be
// opened after the user's retries ends the writer (ProtocolFault).
template <class L>
void ForEachRecord(vbf::Host& host, const std::filesystem::path& path,
                   const std::function<void(const common::records::Record<L>&)>& visit) {
  if (!common::FileExists(path) || common::FileSize(path) % L::kLength != 0) return;
  std::optional<common::records::RecordFile> file = common::OpenRandomFile(host, path, L::kLength);
  if (!file) throw ProtocolFault("a file of the task could not be opened");
  for (std::size_t n = 1; n <= file->count(); ++n) {
    auto record = file->template read_record<L>(n);
    if (!record) throw ProtocolFault("a file of the task could not be read");
    visit(*record);
  }
}

// The references to window types (`prefix` kWindowTypePrefix) or curtain-wall types (kCurtainWallTypePrefix)
// that the unheated spaces (Z files) and the zone interfaces (DT3) hold: their mixed lists name such a
// type behind its prefix, while the opening lists of an unheated space name a window type without one.
void AddOpeningTypeReferences(const ProtocolRun& run, UsedNames& used, std::string_view prefix);

// The task-wide file base + suffix, found in any letter case.
[[nodiscard]] std::filesystem::path TaskFile(const std::string& task_base, std::string_view suffix);

}  // namespace protocols
