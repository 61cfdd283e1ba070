/*
 * Collects a report as UTF-8 lines in memory: the constructor writes the head, callers add lines,
 * Close ends the document and Rtf joins and converts it.
 */
#include "evaluation/report_form.h"

#include <cmath>

#include "common/number_mask.h"
#include "platform/rtf/rtf_code_page.h"

namespace evaluation {

// The colour table's first entry is empty and counts as 0, so \cf4 is white and \highlight5 the
// grey of 120.
ReportForm::ReportForm(std::string_view tabs) {
  Line("{\\rtf1");
  Line("{\\fonttbl{\\f4\\froman\\fcharset238\\fprq2 Times New Roman CE;}{\\f5\\fswiss\\fcharset238\\fprq2 Arial CE;}}");
  Line(tabs);
  Line("{\\colortbl ;\\red80\\green80\\blue80;\\red100\\green100\\blue100;\\red150\\green150\\blue150;"
       "\\red255\\green255\\blue255;\\red120\\green120\\blue120;}");
}

void ReportForm::Close(std::string_view productLine) {
  Line(line::Footer, productLine);
  Line(line::ParBlank);
  Line("\\par }");
}

std::string ReportForm::Rtf() const {
  std::string all;
  for (const std::string& l : lines_) {
    all += platform::rtf::rtf_bytes_from_utf8(l);
    all += "\r\n";
  }
  return all;
}

// "fixed" is no mask itself and becomes "0.00".
std::string Formatted(float value, std::string_view format, char separator) {
  if (!std::isfinite(value)) value = 0;  // never reached: the reader gives finite numbers only
  return common::FormatNumberMask(value, format == "fixed" ? "0.00" : format, separator);
}

}  // namespace evaluation
