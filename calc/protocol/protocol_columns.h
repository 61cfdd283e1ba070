// protocol_columns.h: the tab stops of a protocol table, placed from the widths of the texts the table
// shows, so that every column lines up in the viewer and on paper. Widths are those of the bundled sans
// font the viewer shows and prints the protocols in (the built-in text metrics), in twips.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calc {

// A protocol text as it reaches the page: its font size in half points (\fs) and weight.
struct ProtocolFont {
  int half_points = 18;
  bool bold = false;
};

// The width of a UTF-8 text in the font [twips].
double ProtocolTextTwips(std::string_view utf8, ProtocolFont font = {});

// The text before the decimal separator of a number ("12345" of "12345,678 kWh"); the whole text when
// it holds no separator after a digit.
std::string_view IntegerPart(std::string_view value, char separator);

// The line that sets the stops of the paragraphs after it: "\pard\tx0\tx300" and then each stop, its
// kind word first ("\tqr", "\tqdec"); positions rounded up to whole 10 twips.
struct ProtocolStop {
  double twips;
  const char* kind = "";  // "", "\\tqr" or "\\tqdec"
};
std::string ProtocolStopsLine(const std::vector<ProtocolStop>& stops);

// Where the first tab of every protocol line leads (the left edge of the text).
inline constexpr double kProtocolIndentTwips = 300;
// The room between a column's widest text and the next column.
inline constexpr double kProtocolColumnGapTwips = 240;

}  // namespace calc
