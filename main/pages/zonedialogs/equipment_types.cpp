#include "main/pages/zonedialogs/equipment_types.h"

#include <optional>
#include <string>

#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/ui/type_references.h"
#include "platform/text/fixed_text.h"

namespace zonedialogs {

std::filesystem::path EquipmentFile(std::string_view taskBase) { return std::string(taskBase) + "DT5"; }

std::vector<EquipmentRecord> ReadEquipmentTypes(const std::filesystem::path& file) {
  std::vector<EquipmentRecord> types;
  const std::optional<std::string> whole = common::ReadFileBytes(file);
  if (!whole) return types;
  const std::string& bytes = *whole;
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

std::optional<EquipmentRecord> FindEquipmentType(const std::filesystem::path& file, std::string_view name) {
  const std::string_view wanted = platform::text::trim_blanks(name);
  if (wanted.empty()) return std::nullopt;
  for (const EquipmentRecord& r : ReadEquipmentTypes(file))
    if (TrimmedName(r) == wanted) return r;
  return std::nullopt;
}

int32_t EquipmentTypeNumber(const std::filesystem::path& file, std::string_view name) {
  const std::string wanted = pages::TypeNameKey(name);
  if (wanted.empty()) return 0;
  const auto types = ReadEquipmentTypes(file);
  for (std::size_t i = 0; i < types.size(); ++i)
    if (pages::TypeNameKey(types[i].text("Name")) == wanted) return static_cast<int32_t>(i + 1);
  return 0;
}

std::vector<std::string> EquipmentChoices(const std::filesystem::path& file,
                                          const std::function<bool(const EquipmentRecord&)>& fits) {
  std::vector<std::string> entries;
  const auto types = ReadEquipmentTypes(file);
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (!fits(types[i])) continue;
    std::string name = TrimmedName(types[i]);
    entries.push_back(name.empty() ? common::str(18008) + " " + std::to_string(i + 1) : std::move(name));
  }
  return entries;
}

}  // namespace zonedialogs
