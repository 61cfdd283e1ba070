// field_help_window.h: the help of one field as the pages hand it to the help window: the topic found
// in the help database, its value lines, and whether the window shows the text only. The window shows
// it modally and answers with the value the user took, "" for none.
#pragma once

#include <string>
#include <vector>

namespace pages {

// One entry of a topic's value list: "value description" under the section caption in force.
struct HelpValueLine {
  std::string value;
  std::string description;
  std::string section;
};

// One record of the help table.
struct HelpTopic {
  int index = 0;
  std::string title;
  std::string text;
  bool helpOnly = false;
  std::vector<std::string> valueFields;  // hl1..hl90 as stored ("" for a null field)
};

class FieldHelpWindow {
 public:
  virtual ~FieldHelpWindow() = default;
  // Places the window under the key "frmHELP", shows the topic modally and returns the trimmed value
  // taken with OK ("" after Storno, the close box, or OK in the text-only layout).
  virtual std::string Show(const HelpTopic& topic, const std::vector<HelpValueLine>& lines, bool textOnly) = 0;
};

}  // namespace pages
