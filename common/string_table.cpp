/*
 * Turns tab-separated lines into a map from number to text and keeps one such table per program.
 * The first call of strings() loads all five files, whichever program it asks for; load() reads a
 * file whole and parse() cuts it into lines and unescapes the texts. A bad line is skipped
 * silently, while a file that cannot be opened and an unknown id are logged and read as empty.
 */
#include "common/string_table.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

#include "common/program_folder.h"

namespace common {
namespace {

// Works in one pass, so an escaped backslash cannot start a second escape: two backslashes and a t
// give a backslash and a t, not a tab.
std::string unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A lone backslash at the very end has nothing to escape and is kept.
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char c = s[++i];
      // An unknown escape loses its backslash: \x gives x.
      out += c == 't' ? '\t' : c == 'n' ? '\n' : c == '\\' ? '\\' : c;
    } else {
      out += s[i];
    }
  }
  return out;
}

const char* file_name(Program p) {
  switch (p) {
    case Program::Main: return "main.tsv";
    case Program::Graphics: return "graphics.tsv";
    case Program::Viewer: return "viewer.tsv";
    case Program::Evaluation: return "evaluation.tsv";
    case Program::Requirements: return "requirements.tsv";
  }
  return "main.tsv";
}

}  // namespace

StringTable StringTable::parse(std::string_view tsv) {
  StringTable table;
  while (!tsv.empty()) {
    const auto eol = tsv.find('\n');
    std::string_view line = tsv.substr(0, eol);
    // The last line may lack its newline; the rest is then used up whole, which ends the loop.
    tsv.remove_prefix(eol == std::string_view::npos ? tsv.size() : eol + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    int id = 0;
    // The number must fill everything before the tab: "x1", "1x", an empty id and one too large
    // for int are all skipped.
    const auto [ptr, ec] = std::from_chars(line.data(), line.data() + tab, id);
    if (ec != std::errc() || ptr != line.data() + tab) continue;
    // A repeated id keeps its last text; tabs after the first belong to the text.
    table.texts_[id] = unescape(line.substr(tab + 1));
  }
  return table;
}

StringTable StringTable::load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "string table missing: " << path << "\n";
    return {};
  }
  std::ostringstream all;
  all << in.rdbuf();
  return parse(all.str());
}

const std::string& StringTable::text(int id) const {
  // Static, because the caller gets a reference that must outlive this call.
  static const std::string empty;
  const auto it = texts_.find(id);
  if (it == texts_.end()) {
    std::cerr << "string table has no text " << id << "\n";
    return empty;
  }
  return it->second;
}

const StringTable& strings(Program program) {
  // Function-local statics: loaded once, read-only afterwards, initialised thread-safely.
  static const StringTable main = StringTable::load(program_folder() / "strings" / file_name(Program::Main));
  static const StringTable graphics = StringTable::load(program_folder() / "strings" / file_name(Program::Graphics));
  static const StringTable viewer = StringTable::load(program_folder() / "strings" / file_name(Program::Viewer));
  static const StringTable evaluation =
      StringTable::load(program_folder() / "strings" / file_name(Program::Evaluation));
  static const StringTable requirements =
      StringTable::load(program_folder() / "strings" / file_name(Program::Requirements));
  switch (program) {
    case Program::Main: return main;
    case Program::Graphics: return graphics;
    case Program::Viewer: return viewer;
    case Program::Evaluation: return evaluation;
    case Program::Requirements: return requirements;
  }
  return main;
}

}  // namespace common
