// csv_field.h: the text form of one cell. A cell is written as it stands unless it holds the
// delimiter, a line break or begins with a double quote; then it is enclosed in double quotes with
// inner quotes doubled. Reading undoes that; a quote anywhere but at the start is ordinary text.
#pragma once

#include <string>
#include <string_view>

namespace platform::csv {

// The raw text of a cell as it stands in the file -> the cell's text.
std::string decode_field(std::string_view raw);

// A cell's text -> its raw form in a line that uses the delimiter.
std::string encode_field(std::string_view text, char delimiter);

// True when encode_field would change the text.
bool field_needs_quotes(std::string_view text, char delimiter);

// Given raw text that starts a field at pos, returns the position just after the field's closing
// quote when the field is quoted (or text.size() when the quote never closes); else pos.
std::size_t skip_quoted_part(std::string_view text, std::size_t pos);

}  // namespace platform::csv
