/*
 * Reads window types offered by another task from two kinds of file and gives each the seven
 * summary texts of the picker. The record reader works on fixed binary records and formats numbers
 * itself. The text reader takes one value a line and puts the file's own texts into the summary.
 * Both test that the file exists before opening it, and both turn a result without types into an
 * error, so a returned list holds at least one type.
 */
#include "main/pages/favourites/window_type_sources.h"

#include <charconv>
#include <fstream>

#include "common/number_format.h"
#include "common/records/record_file.h"
#include "common/string_table.h"
#include "platform/text/cp1250.h"
#include "platform/text/fixed_text.h"

namespace favourites {

namespace r = common::records;

namespace {

// The whole text must be one integer: "12" passes, while "1.5" stops at the point and fails, as do
// an empty text and a value too large for int.
bool WholeNumber(std::string_view text, int& v) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return ec == std::errc{} && end == text.data() + text.size();
}

bool IsWhole(std::string_view text, int low, int high) {
  int v = 0;
  return WholeNumber(text, v) && v >= low && v <= high;
}

// Sets ok to false at the end of the file but never back to true, so the caller starts with true.
// The stream is binary, so the CR of a CRLF line end is still there and is cut here.
std::string Line(std::istream& in, bool& ok) {
  std::string line;
  if (!std::getline(in, line)) {
    ok = false;
    return {};
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return std::string(platform::text::trim_blanks(platform::text::utf8_from_cp1250(line)));
}

// The integer lines of the layout (1-based line numbers after the marker) and their ranges.
bool FlagsValid(const std::vector<std::string>& l) {
  // The indexes count from 0, so l[3] is the fourth line after the marker. The caller passes at
  // least 27 lines; l[27] exists only in the newer generation and is tested only there.
  return IsWhole(l[3], 0, 3) && IsWhole(l[4], 0, 1) && IsWhole(l[5], 0, 1) && IsWhole(l[7], 0, 1) &&
         IsWhole(l[22], 0, 3) && IsWhole(l[23], 0, 1) && IsWhole(l[24], 0, 1) &&
         (l.size() < 28 || IsWhole(l[27], 0, 1));
}

}  // namespace

common::Expected<std::vector<OfferedRecord>, WindowSourceError> ReadWindowTypeRecords(const std::filesystem::path& file,
                                                                                    char sep) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return common::unexpected(WindowSourceError::Missing);
  // A file cut off inside its last record (a crash, a full disk) still offers its whole types, as the
  // task's other type lists do; the cut tail is no type.
  auto records = r::read_whole_records<r::WindowTypeRecordLayout>(file);
  if (!records) return common::unexpected(WindowSourceError::CannotOpen);
  std::vector<OfferedRecord> out;
  for (std::size_t i = 0; i < records->size(); ++i) {
    const r::WindowTypeRecord& t = (*records)[i];
    // Written as a negated comparison so that a NaN is skipped along with zero and negative
    // values.
    if (!(t.f32("Uw") > 0)) continue;
    const auto f = [sep](float v, const char* pattern) { return common::FormatPattern(v, pattern, sep); };
    // Ug, Uf and Psi are shown only when both fields are 0; otherwise text 9900 stands in their
    // three columns.
    const bool parts = t.i16("StandardSizeMethod") == 0 && t.i16("UInputMode") == 0;
    std::string name(platform::text::trim_blanks(t.text("TypeName")));
    // The number is the position in the file, not in the offered list: if record 1 is skipped, an
    // unnamed record 2 is still numbered 2.
    if (name.empty()) name = common::str(5134) + " " + std::to_string(i + 1);
    out.push_back({i + 1, t,
                   {name, f(t.f32("Width"), "###0.0") + " x " + f(t.f32("Height"), "###0.0") + " m",
                    parts ? "Ug = " + f(t.f32("Ug"), "###0.0") + " W/(m2K)" : common::str(9900),
                    parts ? "Uf = " + f(t.f32("Uf"), "###0.0") + " W/(m2K)" : common::str(9900),
                    parts ? "Psi = " + f(t.f32("PsiG"), "###0.000") + " W/(mK)" : common::str(9900),
                    "Uw = " + f(t.f32("Uw"), "###0.00") + " W/(m2K)",
                    "Uws = " + f(t.f32("UwStandard"), "###0.00") + " W/(m2K)"}});
  }
  if (out.empty()) return common::unexpected(WindowSourceError::Empty);
  return out;
}

common::Expected<std::vector<TextWindowType>, WindowSourceError> ReadWindowTypeTextFile(
    const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return common::unexpected(WindowSourceError::Missing);
  if (std::filesystem::file_size(file, ec) == 0) return common::unexpected(WindowSourceError::EmptyFile);
  std::ifstream in(file, std::ios::binary);
  if (!in) return common::unexpected(WindowSourceError::CannotOpen);
  std::vector<TextWindowType> out;
  for (;;) {
    bool ok = true;
    std::string first = Line(in, ok);
    // The end of the file before a new record is the normal way out, not an error.
    if (!ok) break;
    TextWindowType t;
    if (first == kWindowTextMarker) {
      t.newer = true;
      // A marker must be followed by its record: a file that ends with it is cut off.
      first = Line(in, ok);
      if (!ok) return common::unexpected(WindowSourceError::Unreadable);
    }
    t.lines.push_back(first);
    const std::size_t count = t.newer ? 28 : 27;
    // A name on the last line of the file forms no record; a record cut later is an error.
    if (in.peek() == std::char_traits<char>::eof()) break;
    while (t.lines.size() < count) {
      t.lines.push_back(Line(in, ok));
      if (!ok) return common::unexpected(WindowSourceError::Unreadable);
    }
    int calculation = 0;
    // Any integer passes here: a 2 is still offered, with text 9900 in the part columns and
    // flagsValid false.
    if (!WholeNumber(t.lines[7], calculation)) return common::unexpected(WindowSourceError::Unreadable);
    t.flagsValid = FlagsValid(t.lines);
    const auto& l = t.lines;
    const bool parts = calculation == 0;
    t.summary = {l[0],
                 l[1] + " x " + l[2] + " m",
                 parts ? "Ug = " + l[9] + " W/(m2K)" : common::str(9900),
                 parts ? "Uf = " + l[11] + " W/(m2K)" : common::str(9900),
                 parts ? "Psi = " + l[13] + " W/(mK)" : common::str(9900),
                 "Uw = " + l[25] + " W/(m2K)",
                 "Uws = " + l[26] + " W/(m2K)"};
    // The reference l points into t.lines, so the summary has to be complete before t is moved.
    out.push_back(std::move(t));
  }
  if (out.empty()) return common::unexpected(WindowSourceError::Empty);
  return out;
}

}  // namespace favourites
