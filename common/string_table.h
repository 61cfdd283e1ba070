// string_table.h: the programs' numbered user texts (resources/strings/<program>.tsv, one line per id:
// id TAB text, UTF-8, with \t \n \\ escapes). Each table is loaded once, on first use.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace common {

class StringTable {
 public:
  StringTable() = default;
  // Parses a table; lines that are not "id<TAB>text" are skipped.
  static StringTable parse(std::string_view tsv);
  // Loads a table file; a missing file gives an empty table (every text then reads as "").
  static StringTable load(const std::filesystem::path& path);

  // The text of `id`, or "" when the table has none (logged on stderr, never fatal).
  const std::string& text(int id) const;
  bool contains(int id) const { return texts_.contains(id); }
  std::size_t size() const { return texts_.size(); }

 private:
  std::unordered_map<int, std::string> texts_;
};

enum class Program { Main, Graphics, Viewer, Evaluation, Requirements };

// The shipped table of a program, from the program folder; loaded once, thread-safe.
const StringTable& strings(Program program);

// Shorthand for the main program's texts: str(26) is text 26 of main.tsv.
inline const std::string& str(int id) { return strings(Program::Main).text(id); }

}  // namespace common
