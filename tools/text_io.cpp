// text_io.cpp
#include "tools/text_io.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace tools {

// Files pass through here as whole byte strings in binary mode, so line ends reach the callers
// unchanged and TextLines strips them. TextLines builds on SplitCells, and both return views into
// the caller's text, which must outlive them. WriteFromTwoSources writes its output only after
// both reads and `make` have succeeded.
bool ReadTextFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return true;
}

bool WriteTextFile(const std::filesystem::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffered bytes, so a write that fails only at that point still shows in
  // the stream state returned below.
  out.close();
  return static_cast<bool>(out);
}

std::vector<std::string_view> SplitCells(std::string_view line, char separator) {
  std::vector<std::string_view> cells;
  // n separators give n + 1 cells: "a;;b" gives "a", "" and "b", and an empty line gives one empty
  // cell.
  for (std::size_t start = 0;;) {
    const auto at = line.find(separator, start);
    cells.push_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return cells;
    start = at + 1;
  }
}

std::vector<std::string_view> TextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  if (text.empty()) return lines;
  // The final LF ends the last line and does not open another: "a\n\nb\n" gives "a", "" and "b".
  if (text.back() == '\n') text.remove_suffix(1);
  for (std::string_view line : SplitCells(text, '\n')) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

int WriteFromTwoSources(int argc, char** argv, std::string_view usage,
                        const std::function<std::optional<std::string>(const std::string&, const std::string&)>& make) {
  if (argc != 4) {
    std::cerr << "usage: " << usage << "\n";
    return 2;
  }
  std::string first, second;
  if (!ReadTextFile(argv[1], first) || !ReadTextFile(argv[2], second)) {
    std::cerr << "cannot read the sources\n";
    return 1;
  }
  const std::optional<std::string> text = make(first, second);
  if (!text) return 1;
  if (!WriteTextFile(argv[3], *text)) {
    std::cerr << "cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}

}  // namespace tools
