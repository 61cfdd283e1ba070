// ini_document.h: the text of one settings file in memory: sections of key = value entries, kept in
// the order they were written. Section and key names compare without regard to ASCII letter case, as
// the registry's do. Names and values may hold any text: line breaks, control characters, "\" and the
// characters that would end a name ("=" in keys, "]" in sections) are written as escapes.
//
// File form (UTF-8):   [Section]
//                      Key=Value
// Parsing reads what it can: lines it does not understand are skipped, a damaged line costs that
// line only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::settings {

struct IniEntry {
  std::string key;
  std::string value;
};

struct IniSection {
  std::string name;
  std::vector<IniEntry> entries;
};

class IniDocument {
 public:
  static IniDocument parse(std::string_view text);
  std::string serialise() const;

  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  const IniSection* section(std::string_view name) const;

  void set(std::string_view section, std::string_view key, std::string_view value);
  bool erase_key(std::string_view section, std::string_view key);  // false: there was none
  bool erase_section(std::string_view name);                       // false: there was none

 private:
  IniSection* find_section(std::string_view name);
  IniSection& section_for_writing(std::string_view name);
  static void set_entry(IniSection& section, std::string_view key, std::string_view value);

  std::vector<IniSection> sections_;
};

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b);

}  // namespace platform::settings
