// help_value_list.h: the value list of a help topic read from its lines hl1 .. hl90. Each entry is a
// value the user may take into the field, its description and the caption of the section it stands in.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dialogs {

inline constexpr int kHelpValueLines = 90;

struct HelpValueEntry {
  std::string value;        // the text before the first blank
  std::string description;  // the rest, trimmed
  std::string section;      // the current section caption, trimmed ("" before the first section line)
};

// Reads lines 1, 2, ... (line(n) gives the text of field "hl" + n, "" for an empty field). "*", an
// empty line or an entry without a blank ends the list; a line holding "---#@#---" starts a section
// whose caption is the text after the marker; the list ends after line 90 in any case.
std::vector<HelpValueEntry> ReadHelpValueList(const std::function<std::string(int)>& line);

}  // namespace dialogs
