// Every string id that the programs' code asks for has its text in that program's string table, so
// no message or caption loses its words: the ids written into calls (str(N), gs(N), …) and into the
// tables of ids of the sources, and the typed tables whose rows name a text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "common/string_table.h"
#include "main/pages/collectors/collector_page_fields.h"
#include "main/pages/pv/pv_page_fields.h"

namespace {

namespace fs = std::filesystem;
using common::Program;

const fs::path kSource = KALORIN_SOURCE_DIR;

const common::StringTable& TableOf(Program program) {
  static const std::map<Program, common::StringTable> tables = [] {
    std::map<Program, common::StringTable> all;
    const fs::path folder = kSource / "resources" / "strings";
    all[Program::Main] = common::StringTable::load(folder / "main.tsv");
    all[Program::Graphics] = common::StringTable::load(folder / "graphics.tsv");
    all[Program::Viewer] = common::StringTable::load(folder / "viewer.tsv");
    all[Program::Evaluation] = common::StringTable::load(folder / "evaluation.tsv");
    all[Program::Requirements] = common::StringTable::load(folder / "requirements.tsv");
    return all;
  }();
  return tables.at(program);
}

// An id the code asks for and the place that asks.
struct Asked {
  Program program;
  int id;
  std::string where;
};

// The program whose table an accessor reads: each program's code has its own short accessor.
Program ProgramOfAccessor(const std::string& accessor) {
  if (accessor == "gs") return Program::Graphics;
  if (accessor == "vs") return Program::Viewer;
  if (accessor == "es") return Program::Evaluation;
  if (accessor == "rs") return Program::Requirements;
  return Program::Main;  // str, and the pages' text / Text
}

// The program of a source file, for its tables of ids.
Program ProgramOfFile(const fs::path& relative) {
  const std::string top = relative.begin()->string();
  if (top == "graphics") return Program::Graphics;
  if (top == "viewer") return Program::Viewer;
  if (top == "evaluation") return Program::Evaluation;
  return Program::Main;
}

// The numbers of a table's braces: all of them, or for a table of (control, text) pairs the second.
std::vector<int> NumbersOf(const std::string& body, bool pairs) {
  static const std::regex pair(R"(\{\s*-?\d+\s*,\s*(\d+)\s*\})");
  static const std::regex number(R"(\b\d+\b)");
  std::vector<int> numbers;
  for (std::sregex_iterator m(body.begin(), body.end(), pairs ? pair : number), end; m != end; ++m)
    numbers.push_back(std::stoi((*m)[pairs ? 1 : 0].str()));
  return numbers;
}

// The body between the brace at `open` and its partner.
std::string BracedFrom(const std::string& text, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    depth += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0;
    if (depth == 0) return text.substr(open + 1, i - open - 1);
  }
  return {};
}

void AskedIn(const fs::path& file, std::vector<Asked>& asked) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  const fs::path relative = fs::relative(file, kSource);
  // A call of an accessor with a written id; a member call (x.text(3)) reads some other table.
  static const std::regex call(R"((^|[^\w.>])(str|text|Text|gs|vs|es|rs)\(\s*(\d+)\s*\))");
  for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m)
    asked.push_back({ProgramOfAccessor((*m)[2].str()), std::stoi((*m)[3].str()), relative.string()});
  // A named id or table of ids: kSomethingText = 12; kSomethingTexts[] = {…} (also Caption(s),
  // TextIds, StringIds). 0 in a table marks a separator, not a text.
  static const std::regex named(R"(\bk\w*(Text|Caption)\s*=\s*(\d+)\s*;)");
  for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m)
    asked.push_back({ProgramOfFile(relative), std::stoi((*m)[2].str()), relative.string()});
  static const std::regex table(R"(\bk\w*(Text|Texts|Caption|Captions|TextIds|StringIds)\b(\[\])?\s*(\{|=\s*\{))");
  for (std::sregex_iterator m(text.begin(), text.end(), table), end; m != end; ++m) {
    const std::size_t line = text.rfind('\n', static_cast<std::size_t>(m->position())) + 1;
    const std::string declaration = text.substr(line, static_cast<std::size_t>(m->position()) - line);
    // A table of written texts is no table of ids, nor is a list of control indexes.
    if (declaration.find("int") == std::string::npos || declaration.find("initializer_list") != std::string::npos)
      continue;
    const std::size_t open = static_cast<std::size_t>(m->position() + m->length()) - 1;
    for (int id : NumbersOf(BracedFrom(text, open), declaration.find("pair<int, int>") != std::string::npos))
      if (id != 0) asked.push_back({ProgramOfFile(relative), id, relative.string()});
  }
}

std::vector<Asked> AskedBySources() {
  std::vector<Asked> asked;
  for (const char* top : {"main", "common", "calc", "pdfgen", "graphics", "viewer", "evaluation", "platform"})
    for (const auto& entry : fs::recursive_directory_iterator(kSource / top)) {
      const fs::path& p = entry.path();
      const std::string name = p.filename().string();
      if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
      if (name.ends_with("_test.cpp")) continue;  // tests may ask for an id that must not exist
      AskedIn(p, asked);
    }
  return asked;
}

std::vector<Asked> AskedByTypedTables() {
  std::vector<Asked> asked;
  for (const auto& field : pages::collectors::kCollectorNumberFields)
    asked.push_back({Program::Main, field.nameText, "kCollectorNumberFields"});
  for (const auto& field : pages::pv::kPvNumberFields) asked.push_back({Program::Main, field.nameText, "kPvNumberFields"});
  return asked;
}

TEST(StringIds, EveryIdTheCodeAsksForIsInItsProgramsTable) {
  std::vector<Asked> asked = AskedBySources();
  ASSERT_GT(asked.size(), 1000u) << "the scan found almost no ids: is " << kSource << " the source tree?";
  for (Asked& a : AskedByTypedTables()) asked.push_back(std::move(a));
  std::set<std::pair<int, int>> reported;
  for (const Asked& a : asked)
    if (!TableOf(a.program).contains(a.id) && reported.insert({static_cast<int>(a.program), a.id}).second)
      ADD_FAILURE() << "string " << a.id << " (" << a.where << ") is not in the table of program "
                    << static_cast<int>(a.program);
}

}  // namespace
