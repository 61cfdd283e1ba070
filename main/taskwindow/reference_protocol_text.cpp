// reference_protocol_text.cpp: the lines of the reference building protocol and its required average
// thermal transmittance.
#include <algorithm>
#include <cmath>

#include "calc/protocol/protocol_columns.h"
#include "common/envelope_requirement.h"
#include "common/file_paths.h"
#include "common/rounded_parts.h"
#include "common/string_table.h"
#include "main/taskwindow/reference_protocol.h"
#include "main/taskwindow/task_tree_results.h"
#include "platform/text/cp1250.h"
#include "platform/text/fixed_text.h"
#include "platform/rtf/rtf_code_page.h"

namespace taskwindow {
namespace {

using common::str;

const std::string kP18 = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";
const std::string kP18B = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\b ";
const std::string kT = " \\tab ";
constexpr const char* kCurtainWall = "CURTAIN_WALL";
constexpr const char* kTransparentMark = "- @#$TRANSPARENT@#$";
constexpr const char* kOpaqueMark = "- @#$OPAQUE@#$";

// "# ##0.00": two decimals and a blank before the hundreds, which stands even when there are none.
std::string Grouped(float value, char sep) {
  std::string text = PatternNumber(value, 2, sep);
  const std::size_t digits_from = text[0] == '-' ? 1 : 0;
  const std::size_t integer_end = text.find(sep);
  const std::size_t at = integer_end - digits_from > 3 ? integer_end - 3 : digits_from;
  text.insert(at, " ");
  return text;
}

// The first 60 characters of a name, trimmed.
std::string Name60(const std::string& name) {
  std::size_t bytes = 0;
  for (int chars = 0; bytes < name.size() && chars < 60; ++chars) {
    const auto lead = static_cast<unsigned char>(name[bytes]);
    bytes += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  }
  return std::string(platform::text::trim_blanks(name.substr(0, std::min(bytes, name.size()))));
}

// Where the area column of the construction rows stands [twips].
constexpr double kAreaStopTwips = 4050;

// A row's name as its first column shows it: the first 60 characters, and of those no more than end
// short of the area column, since sixty wide letters run past it and would push the row's numbers one
// stop on, out of line with the rows above and below.
std::string ColumnName(const std::string& name, calc::ProtocolFont font) {
  std::string shown = Name60(name);
  const double room = kAreaStopTwips - calc::kProtocolIndentTwips - calc::kProtocolColumnGapTwips;
  while (!shown.empty() && calc::ProtocolTextTwips(shown + " ", font) > room) {
    std::size_t cut = shown.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
    shown = std::string(platform::text::trim_blanks(shown.substr(0, cut)));
  }
  return shown;
}

bool Has(const std::string& text, const char* mark) { return text.find(mark) != std::string::npos; }

class ProtocolBuilder {
 public:
  ProtocolBuilder(const ReferenceBuildingData& data, char sep) : data_(data), sep_(sep) {}

  void header() {
    add("{\\rtf1");
    add("{\\fonttbl{\\f4\\froman\\fcharset238\\fprq2 Times New Roman CE;}{\\f5\\fswiss\\fcharset238\\fprq2 Arial CE;}}");
    std::string tabs = "\\pard";
    for (int x = 0; x <= 8100; x += 300) tabs += "\\tx" + std::to_string(x);
    add(tabs);
    add("{\\colortbl ;\\red80\\green80\\blue80;\\red100\\green100\\blue100;\\red150\\green150\\blue150;"
        "\\red255\\green255\\blue255;\\red120\\green120\\blue120;}");
    add("\\par \\plain\\f5\\fs22\\b\\ql\\ulnone \\tab\\highlight5\\cf4 \\tab " + common::UpperCaseText(str(9066)) +
        " \\tab\\tab\\tab\\tab\\highlight0\\cf0 ");
    add("\\par \\plain\\f5\\fs16\\ql\\ulnone \\tab ");
    add(kP18 + str(30));
    add("\\par");
    add("\\par");
    add(kP18 + str(9069) + kT + platform::rtf::escape_text(data_.building_name));
    add("\\par");
  }

  // The construction rows and their sum S.
  void envelope() {
    roundColumns();
    add("\\pard\\tx0\\tx300\\tx3900\\tx5300\\tx7000\\tx7800");
    add(kP18B + str(9072) + kT + str(1335) + kT + str(9070) + kT + str(9071) + kT + str(9073));
    add("\\par \\plain\\f5\\fs2\\ql\\ulnone \\tab ");
    add("\\pard\\tx0\\tx300\\tx4050\\tx5700\\tx7000\\tx8100");
    for (const ReferenceEnvelopeRow& row : data_.constructions) construction(row);
    if (!data_.replaced_openings.empty()) add("\\par \\plain\\f5\\fs4\\ql\\ulnone \\tab ");
    for (const ReferenceEnvelopeRow& row : data_.replaced_openings) {
      if (row.un20 * row.area == 0) continue;
      add("\\par \\plain\\f5\\fs14\\ql\\ulnone \\tab " + platform::rtf::escape_text(ColumnName(row.name, {14})) + " \\tab\\fs18 " + values(row));
    }
    add("\\par \\plain\\f5\\fs4\\ql\\ulnone \\tab ");
    add(kP18 + str(6079) + kT + "  ---" + kT + " ---" + kT + " ---" + kT + Grouped(shown_htn_.back(), sep_));
    add("\\par \\plain\\f5\\fs2\\ql\\ulnone \\tab ");
    add(kP18B + str(9074) + kT + Grouped(data_.envelope_area, sep_) + kT + kT + kT + Grouped(sum_, sep_));
    add(kP18);
  }

  void requirement(const ReferenceBuildingChoice& choice) {
    add("\\pard\\tx0\\tx300\\tx5700");
    add(kP18 + str(2205) + kT + PatternNumber(data_.volume, 1, sep_) + " m3");
    add(kP18);
    add(kP18 + str(476) + kT + str(choice.new_residential ? 9050 : 9051));
    add("\\par \\plain\\f5\\fs8\\ql\\ulnone \\tab ");
    add(kP18 + str(7164) + kT + PatternNumber(choice.tim, 1, sep_) + " C");
    add(kP18 + str(263) + kT + PatternNumber(choice.te, 1, sep_) + " C");
    add(kP18);
    add(kP18 + str(9075) + kT + PatternNumber(data_.uem_n20, 2, sep_) + " W/(m2K)");
    if (data_.volume > 0) {
      add("\\par \\plain\\f5\\fs6\\ql\\ulnone \\tab ");
      add(kP18B + str(9076) + kT + PatternNumber(RequiredAverageTransmittance(data_, choice), 2, sep_) + " W/(m2K)");
    }
    add("\\par");
    add("\\par");
    add("\\par }");
  }

  std::vector<std::string> take() { return std::move(lines_); }

 private:
  void add(std::string line) { lines_.push_back(std::move(line)); }

  // True for a row that is written with its numbers and counts in the sum S.
  static bool Counted(const ReferenceEnvelopeRow& row, bool construction) {
    if (row.un20 * row.area == 0) return false;
    if (!construction) return true;
    const bool curtain_wall = platform::text::trim_blanks(row.group_code) == kCurtainWall;
    return !curtain_wall || Has(row.name, kTransparentMark) || Has(row.name, kOpaqueMark);
  }

  // The rows stand above their sum: their losses (and their areas, when they make the envelope's) are
  // rounded as one set, so that the column as written makes the sum as written.
  void roundColumns() {
    std::vector<float> areas, htn;
    for (const ReferenceEnvelopeRow& row : data_.constructions)
      if (Counted(row, true)) areas.push_back(row.area), htn.push_back(row.htn);
    for (const ReferenceEnvelopeRow& row : data_.replaced_openings)
      if (Counted(row, false)) areas.push_back(row.area), htn.push_back(row.htn);
    htn.push_back(0.02f * data_.envelope_area);
    sum_ = 0;
    for (const float h : htn) sum_ += h;
    shown_area_ = common::PartsMakingTotal(areas, data_.envelope_area, 2);
    shown_htn_ = common::PartsMakingTotal(htn, sum_, 2);
  }

  std::string values(const ReferenceEnvelopeRow& row) {
    const float b = row.htn / (row.un20 * row.area);
    const std::size_t k = next_++;
    return Grouped(shown_area_[k], sep_) + kT + PatternNumber(row.un20, 2, sep_) + kT + PatternNumber(b, 2, sep_) + kT +
           Grouped(shown_htn_[k], sep_);
  }

  // A curtain wall comes as its heading (a line with a colon, adding nothing) and its parts.
  void construction(const ReferenceEnvelopeRow& row) {
    if (row.un20 * row.area == 0) return;
    const bool curtain_wall = platform::text::trim_blanks(row.group_code) == kCurtainWall;
    const bool transparent = curtain_wall && Has(row.name, kTransparentMark);
    const bool opaque = curtain_wall && !transparent && Has(row.name, kOpaqueMark);
    if (curtain_wall && !transparent && !opaque) {
      add(kP18 + platform::rtf::escape_text(Name60(row.name)) + ":");
      return;
    }
    const std::string name = transparent ? str(17547) : opaque ? str(17548) : platform::rtf::escape_text(ColumnName(row.name, {}));
    add(kP18 + name + kT + values(row));
  }

  const ReferenceBuildingData& data_;
  char sep_;
  float sum_ = 0;
  std::vector<float> shown_area_, shown_htn_;  // the counted rows' figures as written, the bridges last
  std::size_t next_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace

float RequiredAverageTransmittance(const ReferenceBuildingData& data, const ReferenceBuildingChoice& choice) {
  return common::RequiredAverageTransmittance(
      data.uem_n20, common::AverageTransmittanceLimit(choice.new_residential, data.envelope_area, data.volume),
      choice.tim);
}

std::vector<std::string> ReferenceProtocolLines(const ReferenceBuildingData& data,
                                                const ReferenceBuildingChoice& choice, char decimal_separator) {
  ProtocolBuilder builder(data, decimal_separator);
  builder.header();
  builder.envelope();
  builder.requirement(choice);
  return builder.take();
}

}  // namespace taskwindow
