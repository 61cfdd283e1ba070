/*
 * Collects the names that a task's files refer to, so that a type record can be tested for being
 * in use. The prefix filters of UsedNames all end in Add, which stores the normalised name, and
 * Contains normalises its argument the same way, so letter case and outer blanks do not matter.
 * AddOpeningTypeReferences fills such a set from the zone files that ZoneFiles finds and from the
 * task-wide DT3 file.
 */
#include "main/protocols/input/type_usage.h"

#include <algorithm>

#include "common/records/zone_file_name.h"
#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_link_record.h"
#include "main/taskstore/task_naming.h"
#include "platform/text/fixed_text.h"

namespace protocols {

std::string NormalName(std::string_view name) { return common::UpperCaseText(platform::text::trim_blanks(name)); }

void UsedNames::Add(std::string_view name) {
  std::string n = NormalName(name);
  if (!n.empty()) names_.insert(std::move(n));
}

// Both type prefixes end in a blank, so an entry holding nothing but the prefix loses that blank
// in the trim, no longer matches and adds nothing.
void UsedNames::AddWithPrefix(std::string_view entry, std::string_view prefix) {
  const std::string_view e = platform::text::trim_blanks(entry);
  if (e.starts_with(prefix)) Add(e.substr(prefix.size()));
}

void UsedNames::AddUnlessPrefixed(std::string_view entry, std::string_view prefix) {
  const std::string_view e = platform::text::trim_blanks(entry);
  if (!e.starts_with(prefix)) Add(e);
}

void UsedNames::AddPlainName(std::string_view entry) {
  const std::string_view e = platform::text::trim_blanks(entry);
  if (!e.starts_with(kWindowTypePrefix) && !e.starts_with(kCurtainWallTypePrefix)) Add(e);
}

bool UsedNames::Contains(std::string_view name) const {
  const std::string n = NormalName(name);
  return !n.empty() && names_.contains(n);
}

std::vector<std::filesystem::path> ZoneFiles(const std::string& task_base, char letter,
                                             std::initializer_list<std::string_view> skipped) {
  const auto [base_name, directory] = common::SplitPath(task_base);
  // The base name carries its final dot: "Dum." gives the task name "Dum", and with the letter Z
  // the wanted start is "DUM.Z". The empty case is kept apart because size() - 1 would wrap
  // around.
  const std::string task_name = base_name.empty() ? base_name : base_name.substr(0, base_name.size() - 1);
  const std::string wanted = common::UpperCaseText(base_name + letter);
  std::vector<std::filesystem::path> found;
  for (const auto& path : taskstore::NamedTaskFiles(directory.empty() ? "." : directory, task_name)) {
    const std::string name = path.filename().string();
    // Guards the substr calls below; with fewer than three characters size() - 3 would wrap
    // around.
    if (name.size() < wanted.size() || name.size() < 3) continue;
    if (common::UpperCaseText(name.substr(0, wanted.size())) != wanted) continue;
    const std::string last3 = name.substr(name.size() - 3);
    // Only the listed name is upper-cased here, so callers must give the skipped endings in upper
    // case.
    if (std::find(skipped.begin(), skipped.end(), common::UpperCaseText(last3)) != skipped.end()) continue;
    // The zone file is base + the last three characters ("Dum.S01.tst", a page's working copy, is not one).
    const auto file = common::FindFileIgnoringCase(task_base + last3);
    // Different listed names can end alike: "Dum.Z01" and "Dum.Z1.Z01" both lead to "Dum.Z01",
    // whose records must not be visited twice.
    if (file && std::find(found.begin(), found.end(), *file) == found.end()) found.push_back(*file);
  }
  return found;
}

void AddOpeningTypeReferences(const ProtocolRun& run, UsedNames& used, std::string_view prefix) {
  using namespace common::records;
  const bool windows = prefix == kWindowTypePrefix;
  auto add_opening = [&](const std::string& entry) {
    if (windows) {
      used.AddUnlessPrefixed(entry, kCurtainWallTypePrefix);
    } else {
      used.AddWithPrefix(entry, kCurtainWallTypePrefix);
    }
  };
  // "Dum.ZIP" also starts with base + Z and would otherwise be taken for a zone file.
  for (const auto& path : ZoneFiles(run.task_base, 'Z', {"ZIP"}))
    ForEachRecord<UnheatedSpaceRecordLayout>(run.host, path, [&](const UnheatedSpaceRecord& r) {
      // Unused slots need no test, since Add drops empty names.
      for (std::size_t i = 0; i < 10; ++i) {
        add_opening(r.text("GlazedName_i", i));
        add_opening(r.text("GlazedName_e", i));
      }
      // Unlike in the opening lists above, a window type needs its prefix here too.
      used.AddWithPrefix(r.text("ApproxTypeName"), prefix);
    });
  ForEachRecord<ZoneLinkRecordLayout>(run.host, TaskFile(run.task_base, "DT3"), [&](const ZoneLinkRecord& r) {
    for (std::size_t i = 0; i < 10; ++i) used.AddWithPrefix(r.text("ConstructionName", i), prefix);
  });
}

std::filesystem::path TaskFile(const std::string& task_base, std::string_view suffix) {
  return common::records::task_file_path(task_base, suffix);
}

}  // namespace protocols
