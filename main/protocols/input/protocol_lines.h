// protocol_lines.h: the RTF line strings that the input-data protocols are built from. Each protocol is
// written line by line, every line one RTF control string with its text; these are the strings the
// writers share (a trailing blank is part of a string).
#pragma once

namespace protocols::rtf {

inline constexpr const char* kSeparatorTabs = "\\pard\\tx0\\tx300\\tx600\\tx8400";
// The value column clears the longest label ("Název výplně otvoru:") in 9 pt.
inline constexpr const char* kLabelValueTabs = "\\pard\\tx0\\tx300\\tx2600";
inline constexpr const char* kPar = "\\par";
// A 9-pt body line from the first tab stop; labels, values and table rows follow it.
inline constexpr const char* kRow = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";
// The separator between a label and its value and between table cells.
inline constexpr const char* kCell = " \\tab ";
// A 9-pt bold body line from the first tab stop: the result line of a type block.
inline constexpr const char* kBoldRow = "\\par \\plain\\f5\\fs18\\b\\ql\\ulnone \\tab ";
// Switch from a label to an emphasised (11 pt bold) value on the same line.
inline constexpr const char* kEmphasis = " \\tab \\plain\\f5\\fs22\\b\\ql\\ulnone ";
inline constexpr const char* kEmptyRow11 = "\\par \\plain\\f5\\fs22\\ql\\ulnone \\tab ";
inline constexpr const char* kEmptyRow9 = "\\par \\plain\\f5\\fs18\\ql\\ulnone";
inline constexpr const char* kGap5 = "\\par \\plain\\f5\\fs10";
inline constexpr const char* kGap5Row = "\\par \\plain\\f5\\fs10\\ql\\ulnone \\tab ";
inline constexpr const char* kGap5Plain = "\\par \\plain\\f5\\fs10\\ql\\ulnone";
inline constexpr const char* kGap3Row = "\\par \\plain\\f5\\fs6\\ql\\ulnone \\tab ";
inline constexpr const char* kGap2Row = "\\par \\plain\\f5\\fs4\\ql\\ulnone \\tab ";
inline constexpr const char* kGap2Plain = "\\par \\plain\\f5\\fs4\\ql\\ulnone";
inline constexpr const char* kGap1Row = "\\par \\plain\\f5\\fs2\\ql\\ulnone \\tab ";
inline constexpr const char* kNote = "\\par \\plain\\f5\\fs14\\ql\\ulnone \\tab ";
inline constexpr const char* kNoteContinued = "\\par \\plain\\f5\\fs14\\ql\\ulnone \\tab\\tab ";
inline constexpr const char* kHeadings = "\\par \\plain\\f5\\fs16\\b\\ql\\ulnone \\tab ";
// A section heading: 10 pt bold, underlined, colour 1.
inline constexpr const char* kSectionHeading = "\\par \\plain\\f5\\fs20\\b\\ql\\ulnone \\tab\\ul\\cf1 ";
inline constexpr const char* kAfterSectionHeading = "\\par\\f5\\fs10\\cf0";
// A thin underlined rule over the table columns.
inline constexpr const char* kTableRule = "\\par \\plain\\f5\\fs4\\ql\\ulnone \\tab \\ul \\tab\\tab\\tab\\tab\\tab\\tab ";

}  // namespace protocols::rtf
