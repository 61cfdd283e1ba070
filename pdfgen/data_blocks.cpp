// data_blocks.cpp: reading the generator's input file.
#include "pdfgen/data_blocks.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/text/cp1250.h"

namespace pdfgen {
namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(current);
      current.clear();
      // CR LF counts as one break; without this skip each line would be followed by an empty value
      // line.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += text[i];
    }
  }
  // Keeps a last line that has no line end, while a file ending in a break gains no extra empty
  // line.
  if (!current.empty()) lines.push_back(current);
  return lines;
}

DataFileContent Damaged(const std::string& why) { return {{}, "Datový soubor je poškozen: " + why}; }

}  // namespace

DataFileContent ParseDataBlocks(const std::string& bytes) {
  if (bytes.empty()) return Damaged("soubor je prázdný.");
  if (bytes.find('\0') != std::string::npos) return Damaged("obsahuje binární data.");
  const auto text = platform::text::utf8_from_cp1250_strict(bytes);
  if (!text) return Damaged("obsahuje znaky mimo kódovou stránku 1250.");
  DataFileContent content;
  for (const auto& line : SplitLines(*text)) {
    if (line.starts_with("$$")) {
      content.blocks.push_back({line.substr(2), {}});
    } else if (content.blocks.empty()) {
      return Damaged("nezačíná řádkem bloku \"$$\".");
    } else {
      content.blocks.back().lines.push_back(line);
    }
  }
  if (content.blocks.empty()) return Damaged("neobsahuje žádný blok.");
  return content;
}

DataFileContent ReadDataBlocks(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {{}, "Datový soubor nelze otevřít: " + path.string()};
  std::stringstream bytes;
  // For an empty file this sets the fail bit of the string stream, not of the file, so
  // ParseDataBlocks gets to report it as empty.
  bytes << file.rdbuf();
  if (file.bad()) return {{}, "Datový soubor nelze přečíst: " + path.string()};
  return ParseDataBlocks(bytes.str());
}

std::vector<std::string> SplitFields(const std::string& line) {
  // Starting with one field makes n bars give n + 1 fields: "a||b" gives three and an empty line
  // one, so front() is valid on the result.
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == '|') fields.emplace_back();
    else fields.back() += c;
  }
  return fields;
}

double FieldNumber(const std::string& field, bool& ok) {
  std::string plain;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // In UTF-8 the no-break space takes two bytes, so both are skipped.
    if (field.compare(i, 2, "\xC2\xA0") == 0) { ++i; continue; }
    if (field[i] == ' ') continue;
    plain += field[i] == ',' ? '.' : field[i];
  }
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // The whole text must be consumed: "1 234,5" becomes "1234.5" and passes, while "12 %", "-" and
  // an empty field fail and give 0.
  ok = !plain.empty() && error == std::errc() && end == plain.data() + plain.size();
  return ok ? value : 0;
}

}  // namespace pdfgen
