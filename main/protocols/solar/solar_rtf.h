// solar_rtf.h: the line prefixes and blocks of the solar protocols' RTF text.
#pragma once

#include <string>
#include <string_view>

#include "main/protocols/input/protocol_frame.h"

namespace solar::rtf {

inline constexpr std::string_view kNormal = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";
inline constexpr std::string_view kUnderlined = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\ul ";
inline constexpr std::string_view kBoldUnderlined = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\b\\ul ";
inline constexpr std::string_view kTableHeading = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\tab ";
inline constexpr std::string_view kSpacer6 = "\\par \\plain\\f5\\fs6\\ql\\ulnone \\tab ";
inline constexpr std::string_view kSpacer6NoTab = "\\par \\plain\\f5\\fs6\\ql\\ulnone";
inline constexpr std::string_view kSpacer10 = "\\par \\plain\\f5\\fs10\\ql\\ulnone";
inline constexpr std::string_view kEmpty20 = "\\par \\plain\\f5\\fs20\\ql\\ulnone";
inline constexpr std::string_view kBold10 = "\\par \\plain\\f5\\fs20\\ql\\ulnone \\tab\\b ";
inline constexpr std::string_view kPar = "\\par";

// The title block: head lines, the bar, the three title lines, the method sentence, the program line
// and the task's name, processor, order and date.
struct TitleTexts {
  int title1, title2, title3;  // string ids
  int method;                  // the sentence naming the method followed
};
void WriteProtocolHead(protocols::ProtocolText& text, bool grey, const TitleTexts& titles, const std::string& name,
                       const std::string& processor, const std::string& order, const std::string& date);
// The section heading: three lines, then the section's tab stops unless none are given.
void WriteSectionHeading(protocols::ProtocolText& text, int heading, std::string_view tab_stops);
// "\par", "\par", the closing line with the program, "\par", "\par }".
void WriteProtocolEnd(protocols::ProtocolText& text);
// Normal line + label + " \tab " + value; the value is plain text (escaped here).
void LabelledLine(protocols::ProtocolText& text, int label, const std::string& value);

}  // namespace solar::rtf
