// window_type_list.h: the task's window types (base + "DT7") as the windows page offers them: one row
// per type whose U is above 0, in file order, with the text the list shows and the values an opening
// copies when the type is chosen.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/records/window_type_record.h"

namespace pages::windows {

struct WindowTypeRow {
  std::string display;  // the trimmed name, or "Konstrukce č. " + the record number
  int recordNumber = 0;
  bool oldType = false;  // neither "v2022" nor "v2020": its requirement code and U,N,20 are not used
  common::records::WindowTypeRecord type;
};

// Reads the file once; a missing or empty file gives no rows, and bytes past its last whole record are
// no type.
[[nodiscard]] std::vector<WindowTypeRow> ReadWindowTypeList(const std::filesystem::path& dt7);

}  // namespace pages::windows
