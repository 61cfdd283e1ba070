/*
 * Reads fixed-length equipment records from a file and answers lookups over them.
 * ReadEquipmentTypes loads the whole file and cuts it up; the searches and the choice list each
 * call it afresh, so nothing is cached here between calls. With a prompt host the bytes come
 * through ReadWithPrompt, otherwise through a plain read. An unreadable file gives an empty list,
 * which the callers pass on as no match, 0 or no entries.
 */
#include "main/pages/zonedialogs/equipment_types.h"

#include <optional>
#include <string>

#include "common/records/zone_file_name.h"
#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/ui/type_references.h"
#include "platform/text/fixed_text.h"

namespace zonedialogs {

std::filesystem::path EquipmentFile(std::string_view taskBase) {
  return common::records::task_file_path(std::string(taskBase), "DT5");
}

namespace {

// The file's bytes; a file that is there but will not open goes through the file-error prompt.
std::optional<std::string> ReadWithPrompt(vbf::Host& host, const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // file_size returns the largest uintmax_t on failure, so ec has to be tested as well as zero.
  if (ec || size == 0) return std::nullopt;
  std::optional<common::TextInputFile> in = common::OpenInputFile(host, file);
  if (!in) return std::nullopt;
  return in->ReadAll();
}

}  // namespace

std::vector<EquipmentRecord> ReadEquipmentTypes(const std::filesystem::path& file, vbf::Host* prompt) {
  std::vector<EquipmentRecord> types;
  const std::optional<std::string> whole = prompt ? ReadWithPrompt(*prompt, file) : common::ReadFileBytes(file);
  if (!whole) return types;
  const std::string& bytes = *whole;
  // Integer division drops an incomplete tail: the bytes of two and a half records give n = 2.
  const std::size_t n = bytes.size() / EquipmentRecord::kLength;
  types.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    types.push_back(EquipmentRecord::from_bytes(std::span<const char>(bytes).subspan(i * EquipmentRecord::kLength,
                                                                                     EquipmentRecord::kLength)));
  return types;
}

namespace {

std::string TrimmedName(const EquipmentRecord& r) {
  return std::string(platform::text::trim_blanks(r.text("Name")));
}

}  // namespace

std::optional<EquipmentRecord> FindEquipmentType(const std::filesystem::path& file, std::string_view name,
                                                 vbf::Host* prompt) {
  const std::string_view wanted = platform::text::trim_blanks(name);
  // Without this exit a blank request would match the first record that has no name.
  if (wanted.empty()) return std::nullopt;
  for (const EquipmentRecord& r : ReadEquipmentTypes(file, prompt))
    if (TrimmedName(r) == wanted) return r;
  return std::nullopt;
}

int32_t EquipmentTypeNumber(const std::filesystem::path& file, std::string_view name) {
  const std::string wanted = pages::TypeNameKey(name);
  if (wanted.empty()) return 0;
  const auto types = ReadEquipmentTypes(file);
  // The index runs from 0 and the number from 1, which leaves 0 free to mean not found.
  for (std::size_t i = 0; i < types.size(); ++i)
    if (pages::TypeNameKey(types[i].text("Name")) == wanted) return static_cast<int32_t>(i + 1);
  return 0;
}

std::vector<std::string> EquipmentChoices(const std::filesystem::path& file,
                                          const std::function<bool(const EquipmentRecord&)>& fits, vbf::Host* prompt) {
  std::vector<std::string> entries;
  const auto types = ReadEquipmentTypes(file, prompt);
  for (std::size_t i = 0; i < types.size(); ++i) {
    // Skipped records still advance i: if only the third record fits and it has no name, its entry
    // carries the number 3.
    if (!fits(types[i])) continue;
    std::string name = TrimmedName(types[i]);
    entries.push_back(name.empty() ? common::str(18008) + " " + std::to_string(i + 1) : std::move(name));
  }
  return entries;
}

}  // namespace zonedialogs
