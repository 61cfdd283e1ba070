// report_form.h: the form both evaluation reports are written in: RTF lines (each piece one line
// ending in CR LF) in code page 1250 under the font table of the protocols and the first five grey
// colours, text in Arial, headings white on grey. The report is built in memory and set into the
// report box; nothing is written to disk until the user saves it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace evaluation {

// Line starts: each closes the previous paragraph and sets the style of the next line.
namespace line {
inline constexpr std::string_view Title = "\\par \\plain\\f5\\fs22\\b\\ql\\ulnone \\tab\\highlight5\\cf4   ";
inline constexpr std::string_view Heading = "\\par \\plain\\f5\\fs18\\b\\ql\\ulnone \\tab\\highlight5\\cf4   ";
inline constexpr std::string_view Normal = "\\par \\plain\\f5\\fs18\\ql \\tab ";
inline constexpr std::string_view Bold = "\\par \\plain\\f5\\fs18\\ql \\tab\\b ";
inline constexpr std::string_view Caption = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab \\b ";
inline constexpr std::string_view Small = "\\par \\plain\\f5\\fs16\\ql \\tab ";
inline constexpr std::string_view Footer = "\\par \\plain\\f5\\fs14\\ql\\ulnone \\tab ";
inline constexpr std::string_view Gap3 = "\\par \\plain\\f5\\fs3\\ql\\ulnone \\tab";
inline constexpr std::string_view Gap4 = "\\par \\plain\\f5\\fs4\\ql \\tab ";
inline constexpr std::string_view Gap5 = "\\par \\plain\\f5\\fs5\\ql\\ulnone \\tab";
inline constexpr std::string_view Gap8 = "\\par \\plain\\f5\\fs8\\ql \\tab ";
inline constexpr std::string_view Par = "\\par";
inline constexpr std::string_view ParBlank = "\\par ";
// Ends of titles and headings (the highlight off after one, two or three tabs) and separators.
inline constexpr std::string_view End1 = " \\tab\\highlight0\\cf0 ";
inline constexpr std::string_view End2 = " \\tab\\tab\\highlight0\\cf0 ";
inline constexpr std::string_view End3 = " \\tab\\tab\\tab\\highlight0\\cf0 ";
inline constexpr std::string_view Sep = " \\tab ";
inline constexpr std::string_view SepBold = " \\tab\\b ";
inline constexpr std::string_view NameGap = " \\plain\\f5\\fs18\\ql\\ulnone ";
// Tab-stop lines.
inline constexpr std::string_view TabsA = "\\pard\\tx0\\tx100\\tx3850\\tx6000\\tx7800";
inline constexpr std::string_view TabsB = "\\pard\\tx0\\tx100\\tx5000\\tx6000\\tx7800";
inline constexpr std::string_view TabsC = "\\pard\\tx0\\tx100\\tx2500";
inline constexpr std::string_view TabsD = "\\pard\\tx0\\tx100\\tx2850\\tx6000\\tx7800";
inline constexpr std::string_view TabsE = "\\pard\\tx0\\tx100\\tx3850\\tx7800";
inline constexpr std::string_view TabsF = "\\pard\\tx0\\tx100\\tx2500\\tx4000\\tx7800";
}  // namespace line

class ReportForm {
 public:
  // Starts the report with its head: "{\rtf1", the font table, `tabs`, the colour table.
  explicit ReportForm(std::string_view tabs);

  // One line: a line start (or any piece written alone) followed by pieces of RTF.
  template <class... Pieces>
  void Line(std::string_view start, const Pieces&... pieces) {
    std::string text(start);
    (text.append(pieces), ...);
    lines_.push_back(std::move(text));
  }
  // The closing lines: an empty footer gap, the product line and "\par }".
  void Close(std::string_view productLine);

  // The lines written so far (UTF-8).
  [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
  // The whole report: the lines in code page 1250, each ending in CR LF.
  [[nodiscard]] std::string Rtf() const;

 private:
  std::vector<std::string> lines_;
};

// A value in one of the reports' formats ("#####0.00#", "#####0.0", "###0", "fixed", "##0.0") with the
// user's decimal separator; a halfway value rounds away from zero.
[[nodiscard]] std::string Formatted(float value, std::string_view format, char separator);

}  // namespace evaluation
