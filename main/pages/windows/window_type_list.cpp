#include "main/pages/windows/window_type_list.h"

#include "common/records/record_file.h"
#include "common/string_table.h"
#include "platform/text/fixed_text.h"

namespace pages::windows {

std::vector<WindowTypeRow> ReadWindowTypeList(const std::filesystem::path& dt7) {
  namespace rec = common::records;
  std::vector<WindowTypeRow> rows;
  // The whole records of the file are its types; a cut-off last record is none. A file so damaged still
  // offers the types it holds, so that the openings shown with it keep theirs.
  const auto types = rec::read_whole_records<rec::WindowTypeRecordLayout>(dt7);
  if (!types) return rows;
  for (std::size_t n = 1; n <= types->size(); ++n) {
    const rec::WindowTypeRecord& type = (*types)[n - 1];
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
