// file_cut.cpp: the kept lines of a table file found as a load finds them, and the file truncated there.
#include "platform/csv/file_cut.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/csv/csv_row.h"

namespace platform::csv {

FileCut CutFileAfterRows(const std::filesystem::path& path, char delimiter, bool has_column_names, int rows,
                         int least_dropped) {
  std::error_code ec;
  if (rows < 0 || !std::filesystem::is_regular_file(path, ec)) return FileCut::failed;
  std::ifstream in(path, std::ios::binary);
  if (!in) return FileCut::failed;
  const std::size_t kept_lines = static_cast<std::size_t>(rows) + (has_column_names ? 1 : 0);
  const std::size_t lines_needed = kept_lines + static_cast<std::size_t>(std::max(least_dropped, 1));

  std::string text;  // the file's bytes read so far
  bool at_end = false;
  std::size_t step = std::size_t{1} << 20;
  const auto read_more = [&] {
    const std::size_t before = text.size();
    text.resize(before + step);
    in.read(text.data() + before, static_cast<std::streamsize>(step));
    const auto got = static_cast<std::size_t>(in.gcount());
    text.resize(before + got);
    if (got < step) at_end = true;
    step = std::min<std::size_t>(step * 2, std::size_t{16} << 20);
    return !in.bad();
  };

  std::size_t pos = 0;
  std::size_t lines = 0;
  std::size_t cut = 0;
  while (lines < lines_needed) {
    if (pos >= text.size()) {
      if (at_end) break;
      if (!read_more()) return FileCut::failed;
      continue;
    }
    std::size_t next = pos;
    (void)CsvRow::parse(text, next, delimiter, 0, /*cells_on_demand=*/true);
    // A line that reaches the end of what was read may go on in the bytes not read yet.
    if (next >= text.size() && !at_end) {
      if (!read_more()) return FileCut::failed;
      continue;
    }
    pos = next;
    if (++lines == kept_lines) cut = pos;
  }
  if (lines < lines_needed) return FileCut::unchanged;
  in.close();
  std::filesystem::resize_file(path, cut, ec);
  return ec ? FileCut::failed : FileCut::cut;
}

}  // namespace platform::csv
