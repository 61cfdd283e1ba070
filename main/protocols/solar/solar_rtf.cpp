// solar_rtf.cpp: the shared blocks of the solar protocols.
#include "main/protocols/solar/solar_rtf.h"

#include "common/rtf_protocol_head.h"
#include "common/string_table.h"
#include "platform/rtf/rtf_code_page.h"

namespace solar::rtf {

using common::str;

void WriteProtocolHead(protocols::ProtocolText& text, bool grey, const TitleTexts& titles, const std::string& name,
                       const std::string& processor, const std::string& order, const std::string& date) {
  for (const std::string& line : common::RtfProtocolHeadLines(grey)) text.Line(line);
  // The first tab moves to 300, then the two highlighted tabs run to 600 and 9100, which paints a
  // bar without any text.
  constexpr std::string_view kBar = "\\par \\plain\\f5\\fs10\\b\\ql\\ulnone \\tab\\highlight5\\tab\\tab\\highlight0 ";
  constexpr std::string_view kTitle = "\\par \\plain\\f5\\fs28\\b\\ql\\ulnone \\tab\\tab\\cf1 ";
  text.Line("\\pard\\tx0\\tx300\\tx600\\tx9100");
  text.Line(kPar);
  text.Line(kBar);
  for (int id : {titles.title1, titles.title2, titles.title3}) text.Line(std::string(kTitle) + str(id));
  text.Line(kBar);
  text.Line(kPar);
  text.Line(std::string(kNormal) + str(titles.method));
  text.Line(kPar);
  text.Line("\\par \\plain\\f5\\fs18\\b\\ql\\ulnone \\tab " + str(19854));
  text.Line(kPar);
  text.Line(kPar);
  text.Line("\\pard\\tx0\\tx300\\tx1600");
  // Only the name is bold and larger, so this line is not made by LabelledLine and has to escape
  // the name itself.
  text.Line(std::string(kNormal) + str(19870) + " \\tab \\plain\\f5\\fs22\\b\\ql\\ulnone " + platform::rtf::escape_text(name));
  LabelledLine(text, 19871, processor);
  LabelledLine(text, 19872, order);
  LabelledLine(text, 19873, date);
  text.Line(kPar);
  text.Line(kPar);
}

// With empty tab stops the bar's own stops stay in force for the lines that follow; otherwise the
// given line has to begin with \pard to replace them.
void WriteSectionHeading(protocols::ProtocolText& text, int heading, std::string_view tab_stops) {
  text.Line("\\pard\\tx0\\tx300\\tx600\\tx9100");
  text.Line("\\par \\plain\\f5\\fs22\\b\\ql\\ulnone \\tab\\highlight5\\cf4 \\tab " + str(heading) +
            " \\tab\\highlight0\\cf0 ");
  text.Line("\\par\\cf0");
  if (!tab_stops.empty()) text.Line(tab_stops);
}

void WriteProtocolEnd(protocols::ProtocolText& text) {
  text.Line(kPar);
  text.Line(kPar);
  text.Line(std::string(kNormal) + str(19388));
  text.Line(kPar);
  // The brace closes the RTF group of the whole document, so nothing may be written after it.
  text.Line("\\par }");
}

// The column of the value comes from the tab stops in force: 1600 in the title block, 2300 in the
// climate section.
void LabelledLine(protocols::ProtocolText& text, int label, const std::string& value) {
  text.Line(std::string(kNormal) + str(label) + " \\tab " + platform::rtf::escape_text(value));
}

}  // namespace solar::rtf
