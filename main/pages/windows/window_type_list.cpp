#include "main/pages/windows/window_type_list.h"

#include <span>

#include "common/file_paths.h"
#include "common/string_table.h"
#include "platform/text/fixed_text.h"

namespace pages::windows {

std::vector<WindowTypeRow> ReadWindowTypeList(const std::filesystem::path& dt7) {
  namespace rec = common::records;
  constexpr std::size_t kLength = rec::WindowTypeRecordLayout::kLength;
  std::vector<WindowTypeRow> rows;
  // The whole records of the file are its types; a cut-off last record is none. A file so damaged still
  // offers the types it holds, so that the openings shown with it keep theirs.
  const auto bytes = common::ReadFileBytes(dt7);
  if (!bytes) return rows;
  const std::size_t count = bytes->size() / kLength;
  for (std::size_t n = 1; n <= count; ++n) {
    const auto type = rec::WindowTypeRecord::from_bytes(std::span<const char>(bytes->data() + (n - 1) * kLength, kLength));
    if (!(type.f32("Uw") > 0)) continue;
    WindowTypeRow row;
    row.recordNumber = static_cast<int>(n);
    row.display = std::string(platform::text::trim_blanks(type.text("TypeName")));
    if (row.display.empty()) row.display = common::str(5134) + " " + std::to_string(n);
    const std::string tag(platform::text::trim_blanks(type.text("VersionTag")));
    row.oldType = tag != "v2022" && tag != "v2020";
    row.type = type;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace pages::windows
