// ini_document.cpp: parsing and writing settings files, and the lookups over them.
#include "platform/settings/ini_document.h"

#include <algorithm>

#include "platform/settings/ini_escape.h"

namespace platform::settings {
namespace {

// Bytes outside A to Z pass through unchanged, UTF-8 bytes among them, so names that differ in the
// case of an accented letter stay different names.
char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view strip_line_end(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// "[name]" -> name (escaped form); nothing for a line that is not a section line.
std::optional<std::string_view> section_header(std::string_view line) {
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  // The last "]" closes the name, so "[a]b]" gives "a]b", and text after it is ignored: "[a] x"
  // gives "a".
  const std::size_t close = line.rfind(']');
  if (close == std::string_view::npos || close == 0) return std::nullopt;
  return line.substr(1, close - 1);
}

}  // namespace

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

IniDocument IniDocument::parse(std::string_view text) {
  IniDocument doc;
  IniSection* current = nullptr;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // A last line without a newline ends at text.size(); pos then becomes one more than that,
    // which ends the loop.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = strip_line_end(text.substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      // A damaged section line: its entries are dropped rather than given to the section before it.
      const auto name = section_header(line);
      // A section line seen before leads back to the stored section, so its entries are merged.
      // Adding a section can move the others in memory, but current is reassigned in the same step
      // and never points to an old place.
      current = name ? &doc.section_for_writing(ini_unescape(*name)) : nullptr;
      continue;
    }
    // The split comes before unescaping. A "=" inside a key is written as "\x3D", so the first
    // plain "=" is the separator and later ones belong to the value.
    const std::size_t equals = line.find('=');
    if (current == nullptr || equals == std::string_view::npos || equals == 0) continue;  // unreadable
    // A key repeated in a section keeps its first place and takes the last value.
    set_entry(*current, ini_unescape(line.substr(0, equals)), ini_unescape(line.substr(equals + 1)));
  }
  return doc;
}

std::string IniDocument::serialise() const {
  std::string out;
  for (const IniSection& s : sections_) {
    // The blank line between sections is for readers of the file; parse skips it.
    if (!out.empty()) out += '\n';
    out += '[' + ini_escape(s.name, "]") + "]\n";
    for (const IniEntry& e : s.entries) out += ini_escape(e.key, "=") + '=' + ini_escape(e.value, "") + '\n';
  }
  return out;
}

const IniSection* IniDocument::section(std::string_view name) const {
  for (const IniSection& s : sections_) {
    if (equal_ignoring_ascii_case(s.name, name)) return &s;
  }
  return nullptr;
}

IniSection* IniDocument::find_section(std::string_view name) {
  return const_cast<IniSection*>(std::as_const(*this).section(name));
}

IniSection& IniDocument::section_for_writing(std::string_view name) {
  if (IniSection* s = find_section(name)) return *s;
  // This may move the stored sections, so pointers from an earlier section or find_section call
  // must not be used afterwards.
  sections_.push_back(IniSection{std::string(name), {}});
  return sections_.back();
}

std::optional<std::string> IniDocument::value(std::string_view section_name, std::string_view key) const {
  const IniSection* s = section(section_name);
  if (s == nullptr) return std::nullopt;
  for (const IniEntry& e : s->entries) {
    if (equal_ignoring_ascii_case(e.key, key)) return e.value;
  }
  return std::nullopt;
}

void IniDocument::set(std::string_view section_name, std::string_view key, std::string_view value) {
  set_entry(section_for_writing(section_name), key, value);
}

// Replacing a value keeps the entry's place and the first spelling of its key; only a new key goes
// to the end.
void IniDocument::set_entry(IniSection& s, std::string_view key, std::string_view value) {
  for (IniEntry& e : s.entries) {
    if (equal_ignoring_ascii_case(e.key, key)) {
      e.value = value;
      return;
    }
  }
  s.entries.push_back(IniEntry{std::string(key), std::string(value)});
}

bool IniDocument::erase_key(std::string_view section_name, std::string_view key) {
  IniSection* s = find_section(section_name);
  if (s == nullptr) return false;
  const auto it = std::find_if(s->entries.begin(), s->entries.end(),
                               [&](const IniEntry& e) { return equal_ignoring_ascii_case(e.key, key); });
  if (it == s->entries.end()) return false;
  // A section that loses its last entry stays in the document and is written as a bare header
  // line.
  s->entries.erase(it);
  return true;
}

bool IniDocument::erase_section(std::string_view name) {
  const auto it = std::find_if(sections_.begin(), sections_.end(),
                               [&](const IniSection& s) { return equal_ignoring_ascii_case(s.name, name); });
  if (it == sections_.end()) return false;
  sections_.erase(it);
  return true;
}

}  // namespace platform::settings
