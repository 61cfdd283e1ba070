/*
 * Composes the RTF protocol as text, line by line: the head with fonts and common inputs, a table
 * for each section in use, the results and the closing program line. The parts share one
 * ProtocolWriter, which collects the lines and formats numbers with a single decimal separator.
 * Their order is fixed, since the head opens the RTF group that the last line closes. The limits
 * are calculated here from the inputs and the table, not taken over from a dialog.
 */
#include "main/calculators/ucorrection/correction_protocol.h"

#include "common/number_mask.h"
#include "common/string_table.h"
#include "platform/rtf/rtf_code_page.h"

namespace calculators {
namespace {

// Each prefix starts a paragraph, and \plain drops the character formatting of the one before, so
// bold does not run on. The space at the end closes the control word; without it a following digit
// would be read as its parameter.
constexpr const char* kPlain = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";
constexpr const char* kBold = "\\par \\plain\\f5\\fs18\\ql\\b\\ulnone \\tab ";
constexpr const char* kHeading = "\\par \\plain\\f5\\fs22\\ql\\b\\i\\ulnone \\tab\\ul ";
constexpr const char* kTab = " \\tab ";

// The first `count` characters (not bytes) of a UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t count) {
  // Each round takes one leading byte and then its continuation bytes (10xxxxxx), so a character
  // is never cut in half. Two characters of "Železobeton" are three bytes, "Že". A shorter text
  // comes back whole.
  std::size_t at = 0;
  for (std::size_t chars = 0; at < text.size() && chars < count; ++chars) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return text.substr(0, at);
}

class ProtocolWriter {
 public:
  explicit ProtocolWriter(char separator) : separator_(separator) {}
  void line(const std::string& text) { out_ += text + "\r\n"; }
  [[nodiscard]] std::string number(float v, const char* mask) const {
    return common::FormatNumberMask(v, mask, separator_);
  }
  [[nodiscard]] std::string text() const { return out_; }

 private:
  char separator_;
  std::string out_;
};

void WriteHead(ProtocolWriter& w, const SectionInputs& in) {
  using common::str;
  w.line("{\\rtf1");
  w.line(
      "{\\fonttbl{\\f4\\froman\\fcharset238\\fprq2 Times New Roman CE;}{\\f5\\fswiss\\fcharset238\\fprq2 Arial CE;}}");
  std::string stops = "\\pard";
  // Thirty tab stops from 0 to 8700 twips, 300 apart. \pard clears the stops set earlier, which is
  // why each later block with other columns starts with its own \pard line.
  for (int t = 0; t <= 8700; t += 300) stops += "\\tx" + std::to_string(t);
  w.line(stops);
  w.line("\\par \\plain\\f5\\fs28\\b\\ql\\ulnone \\tab " + str(3228));
  w.line("\\par \\plain\\f5\\fs28\\b\\ql\\ulnone \\tab " + str(3229));
  w.line("\\par \\plain\\f5\\fs6\\ql\\ulnone \\tab ");
  w.line("\\par \\plain\\f5\\fs20\\ql\\ulnone \\tab " + str(3230));
  w.line("\\par");
  w.line("\\par \\plain\\f5\\fs20\\ql\\ulnone \\tab " + str(3234));
  w.line("\\par");
  w.line("\\par");
  w.line(kHeading + str(3238));
  w.line("\\par");
  w.line("\\pard\\tx0\\tx300\\tx4600");
  w.line(kPlain + str(3231) + kTab + std::to_string(in.count));
  w.line(kPlain + str(3232) + kTab + w.number(in.rsi, "#0.00#") + " m2K/W");
  w.line(kPlain + str(3233) + kTab + w.number(in.rse, "#0.00#") + " m2K/W");
  w.line("\\par");
}

// Writes one section's share and its layer table. j counts from 0, the printed section number from
// 1.
void WriteSection(ProtocolWriter& w, const SectionInputs& in, const SectionComposition& section, int j) {
  using common::str;
  w.line("\\pard\\tx0\\tx300\\tx1000\\tx4000\\tx5300");
  w.line(kPlain + str(3235) + std::to_string(j + 1) + str(3236) + w.number(in.share[j], "0.0#") + str(3237));
  w.line("\\par \\plain\\f5\\fs16\\b\\ql\\ulnone \\tab " + str(3240) + kTab + str(3241) + kTab + str(3242) + kTab +
         str(3243));
  w.line("\\par \\plain\\f5\\fs2\\ql\\ulnone \\tab ");
  w.line("\\pard\\tx0\\tx430\\tx1000\\tx3950\\tx5600");
  int k = 0;
  for (const SectionLayer& layer : section) {
    // Rows not in use are left out and do not take a number: with rows 1 and 3 in use, the table
    // shows 1 and 2.
    if (layer.inUse != 1) continue;
    ++k;
    w.line(kPlain + std::to_string(k) + kTab + platform::rtf::escape_text(FirstCharacters(layer.name, 14)) + kTab +
           w.number(layer.thickness, "####0.0000") + kTab + w.number(layer.lambda, "####0.0000"));
  }
  w.line("\\par");
}

// Works out the limits twice: the totals, from which the surface resistances are subtracted to get
// R, and those of the layers alone for the comparison value.
void WriteResults(ProtocolWriter& w, const SectionInputs& in, const SectionLayerTable& table) {
  using common::str;
  const float upperTotal = CalcUpperLimitTotal(in, table);
  const float lowerTotal = CalcLowerLimitTotal(in, table);
  const float rt = (upperTotal + lowerTotal) / 2;
  // A total resistance that is not above 0 prints U as 1/0.17 = 5.88 instead of dividing by it.
  const float u = rt > 0 ? 1 / rt : 1 / 0.17f;
  const float r = rt - in.rsi - in.rse;
  const float upper = CalcUpperLimitLayers(in, table);
  const float lower = CalcLowerLimitLayers(in, table);
  // The lower limit counts twice here, unlike in the plain mean above: lower 2.0 and upper 2.6
  // give 2.2, not 2.3.
  const float rc = (2 * lower + upper) / 3;
  w.line("\\pard\\tx0\\tx300\\tx4000");
  w.line(kHeading + str(3239));
  w.line("\\par");
  w.line("\\pard\\tx0\\tx300\\tx4000");
  w.line(kPlain + str(3244) + kTab + w.number(upperTotal, "###0.00") + " m2K/W");
  w.line(kPlain + str(3245) + kTab + w.number(lowerTotal, "###0.00") + " m2K/W");
  w.line(kPlain + str(3246) + kTab + w.number(rt, "###0.00") + " m2K/W");
  w.line("\\par");
  w.line(kBold + str(3248) + kTab + w.number(r, "###0.00") + " m2K/W");
  w.line(kBold + str(3247) + kTab + w.number(u, "###0.00") + " W/m2K");
  w.line("\\par");
  w.line(kPlain + str(3285));
  w.line(kPlain + str(3286) + kTab + w.number(rc, "###0.00") + " m2K/W");
  const float lowerLimit = 1.25f * lower;
  const float lowerTotalLimit = 1.25f * lowerTotal;
  // Either pair is enough for the warning. A lower limit of 2.0 allows an upper one up to 2.5, so
  // 2.6 is reported; the negated form also warns when a limit is NaN.
  if (!(lowerLimit >= upper && lowerTotalLimit >= upperTotal)) {
    w.line("\\par");
    w.line(kBold + str(3287));
    for (int id = 3288; id <= 3291; ++id) w.line(kPlain + str(id));
  }
}

}  // namespace

std::string CorrectionProtocolText(const SectionInputs& in, const SectionLayerTable& table,
                                   const std::string& programLine, char separator) {
  ProtocolWriter w(separator);
  WriteHead(w, in);
  // The count comes from the inputs, so it is also held to kSectionCount to stay inside the table
  // and the shares.
  for (int j = 0; j < in.count && j < kSectionCount; ++j) WriteSection(w, in, table[j], j);
  w.line("\\par");
  WriteResults(w, in, table);
  w.line("\\par");
  w.line("\\par");
  w.line(kPlain + programLine);
  w.line("\\par");
  w.line("\\par }");
  return w.text();
}

}  // namespace calculators
