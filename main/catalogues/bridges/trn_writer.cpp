// trn_writer.cpp
#include "main/catalogues/bridges/trn_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <system_error>
#include <vector>

#include "main/catalogues/bridges/bridge_texts.h"
#include "main/catalogues/bridges/detail_mesh.h"
#include "main/catalogues/bridges/text_file.h"
#include "common/file_name_lookup.h"
#include "common/file_open.h"
#include "platform/text/cp1250.h"

namespace bridges {
namespace {

// The blank on both sides is part of the line, so 12 is written as " 12 ". Numbers with decimals
// go through DetailNumber instead.
std::string IntegerLine(long v) { return " " + std::to_string(v) + " "; }

struct Range {
  int i1, i2, j1, j2;  // 1-based axis numbers, i1 <= i2 and j1 <= j2
  bool horizontal() const { return j1 == j2; }
};

// Both ends are sorted, so a condition entered from right to left gives the same range as one
// entered from left to right. A FindAxis result of 0 stands for "no axis there" and makes the
// whole range nullopt.
std::optional<Range> RangeOf(const DetailModel& m, const DetailCondition& c) {
  int i1 = FindAxisX(m, c.x1), i2 = FindAxisX(m, c.x2), j1 = FindAxisY(m, c.y1), j2 = FindAxisY(m, c.y2);
  if (!i1 || !i2 || !j1 || !j2) return std::nullopt;
  return Range{std::min(i1, i2), std::max(i1, i2), std::min(j1, j2), std::max(j1, j2)};
}

// Split is a refusal and not a shape: a record holds one node range, so a condition left in two
// pieces cannot be written.
enum class Clip { Visible, Hidden, Split };

// Clips condition k by every condition on a higher level on the same line.
Clip ClipCondition(const DetailModel& m, std::size_t k, Range& r) {
  // A later place in m.conditions is the higher level, so the last condition has nothing above it
  // and is always Visible. Each cut shortens r before the next upper condition is compared with
  // it.
  for (std::size_t h = k + 1; h < m.conditions.size(); ++h) {
    const auto upper = RangeOf(m, m.conditions[h]);
    if (!upper) continue;
    const bool sameLine = r.horizontal() ? (upper->horizontal() && upper->j1 == r.j1)
                                         : (!upper->horizontal() && upper->i1 == r.i1);
    if (!sameLine) continue;
    // References into r, so that trimming s or e changes the caller's range, which then gives the
    // node numbers of the record.
    int& s = r.horizontal() ? r.i1 : r.j1;
    int& e = r.horizontal() ? r.i2 : r.j2;
    const int a = r.horizontal() ? upper->i1 : upper->j1, b = r.horizontal() ? upper->i2 : upper->j2;
    if (a <= s && s < b && a < e && e <= b) return Clip::Hidden;
    // With s..e = 2..8, an upper 5..10 leaves 2..5, an upper 1..4 leaves 4..8, an upper 4..6
    // splits and an upper 2..8 hides. An upper range that only touches an end, such as 8..10,
    // changes nothing.
    if (s < a && a < e && e <= b) e = a;
    else if (a <= s && s < b && b < e) s = b;
    else if (s < a && b < e) return Clip::Split;
  }
  return Clip::Visible;
}

float MinTemperature(const DetailModel& m) {
  // The start value is also a ceiling for the result: conditions of -13 and 20 give -15, while -17
  // and 20 give -17.
  float t = -15;
  for (const auto& c : m.conditions) t = std::min(t, c.temperature);
  return t;
}

float MaxTemperature(const DetailModel& m) {
  float t = -200;
  for (const auto& c : m.conditions) t = std::max(t, c.temperature);
  // Only the maximum is rounded to a whole number: 20.5 gives 20 and 21.5 gives 22.
  return std::nearbyint(t);  // halves to even
}

// Writes two lines for each gap between neighbouring axes, the width and a "1". Axes 0, 0.1 and
// 0.35 give 0.1, 1, 0.25, 1; a single axis gives nothing.
void Spacings(const std::vector<float>& axes, std::vector<std::string>& out) {
  for (std::size_t i = 0; i + 1 < axes.size(); ++i) {
    out.push_back(DetailNumber(RoundFour(std::fabs(axes[i + 1] - axes[i]))));
    out.push_back("1");
  }
}

// Fills `out` in the order of the file and stops at the first refusal, so the order of the checks
// decides which message a detail with several faults gets. After a refusal `out` holds a partial
// file that must not be written.
TrnResult Lines(const DetailModel& m, std::vector<std::string>& out) {
  // Mesh cells across and up, one less than the axes. The sizes are cast before the subtraction,
  // so it is done in signed numbers.
  const long xl = static_cast<long>(m.axisX.size()) - 1, yl = static_cast<long>(m.axisY.size()) - 1;
  // Each cell counts as two triangles, and the nodes are the axis crossings: with xl = 2 and yl =
  // 4 the last two numbers are 16 triangles and 15 nodes.
  out = {"Nazev", "Zpracovatel", "Datum", "Zakazka", "Varianta", DetailNumber(MinTemperature(m)),
         DetailNumber(MaxTemperature(m)), "60", "5.29", "5.29", "0.5", IntegerLine(2 * yl * xl),
         IntegerLine((yl + 1) * (xl + 1))};
  const int unknowns = CountUnknowns(m);
  if (unknowns > kMaxUnknowns) return TrnResult::TooManyUnknowns;
  out.push_back(IntegerLine(unknowns));
  if (m.regionLast() > 99) return TrnResult::TooManyRegions;
  out.insert(out.end(), {IntegerLine(m.regionLast() + 1), "0", IntegerLine(xl + 1), IntegerLine(yl + 1)});
  // 49 cells are 50 axes, the most allowed in either direction.
  if (xl > 49 || yl > 49) return TrnResult::TooManyAxes;
  if (xl > yl) return TrnResult::MoreVerticalAxes;
  for (const DetailRegion& r : m.regions) {
    // A lambda of exactly 0 is replaced by a tiny positive value.
    const std::string l = r.lambda == 0 ? std::string("0.00001") : DetailNumber(r.lambda);
    out.insert(out.end(), {l, l, DetailNumber(r.mu), DetailNumber(r.mu)});
  }
  Spacings(m.axisX, out);
  Spacings(m.axisY, out);
  for (const DetailRegion& r : m.regions) {
    // The far edges are looked up from the sums x + width and y + height, so each sum must land on
    // an axis too.
    const int i1 = FindAxisX(m, r.x), i2 = FindAxisX(m, r.x + r.width);
    const int j1 = FindAxisY(m, r.y), j2 = FindAxisY(m, r.y + r.height);
    if (!i1 || !i2 || !j1 || !j2) return TrnResult::BadMesh;
    // Triangles are numbered up each column of cells, 2 * yl to a column. With yl = 4, a region
    // from i1 = 2 to i2 = 3 and j1 = 1 to j2 = 3 gives triangles 9 to 12 in its first column, and
    // the last number says that it covers 1 column.
    out.insert(out.end(), {"1", IntegerLine(2 * yl * (i1 - 1) + 2 * j1 - 1), IntegerLine(2 * yl * (i1 - 1) + 2 * j2 - 2),
                           IntegerLine(i2 - i1)});
  }
  // Every end point on an axis and the number of conditions are checked before any is clipped, so a
  // detail with too many conditions is told so even when one of them would split another.
  for (const DetailCondition& c : m.conditions)
    if (!RangeOf(m, c)) return TrnResult::BadMesh;
  if (m.conditionLast() > 99) return TrnResult::TooManyConditions;
  // Held apart because the number of visible conditions stands before the records and is known
  // only after all have been clipped.
  std::vector<std::string> records;
  long visible = 0;
  for (std::size_t k = 0; k < m.conditions.size(); ++k) {
    auto r = RangeOf(m, m.conditions[k]);
    // Dereferencing is sound here because the loop above has already found a range for every
    // condition.
    const Clip clip = ClipCondition(m, k, *r);
    if (clip == Clip::Split) return TrnResult::SplitCondition;
    if (clip == Clip::Hidden) continue;
    const DetailCondition& c = m.conditions[k];
    const long ny = yl + 1;
    // Nodes are numbered up each vertical axis, ny to an axis: with ny = 5, the crossing i = 2, j
    // = 3 is node 8. The first number is 2 for a condition along a vertical axis and 1 for a
    // horizontal one.
    records.insert(records.end(), {IntegerLine(r->i1 == r->i2 ? 2 : 1), IntegerLine(ny * (r->i1 - 1) + r->j1),
                                   IntegerLine(ny * (r->i2 - 1) + r->j2), DetailNumber(c.temperature),
                                   DetailNumber(c.alpha), DetailNumber(c.humidity), DetailNumber(c.beta)});
    ++visible;
  }
  out.push_back(IntegerLine(visible));
  out.insert(out.end(), records.begin(), records.end());
  return TrnResult::Written;
}

}  // namespace

// Works on characters and not on the extension, so the dot is kept only when exactly three
// characters follow it. A path shorter than three characters becomes just "trn".
std::filesystem::path TrnPathFor(const std::filesystem::path& detailPath) {
  std::string p = detailPath.string();
  return p.substr(0, p.size() >= 3 ? p.size() - 3 : 0) + "trn";
}

namespace {

// Without a host a failed open is returned at once, with no prompt. The "wb" mode keeps the C
// library from translating line ends.
std::optional<common::TextOutputFile> OpenForOutput(vbf::Host* host, const std::filesystem::path& path) {
  if (host != nullptr) return common::OpenOutputFile(*host, path);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return std::nullopt;
  return common::TextOutputFile(f);
}

// The detail's input file under any case of its name ("x.TRN" of a detail copied from elsewhere as
// well as "x.trn"): the readers find it ignoring case, so none may outlive the one just written.
void RemoveOlderInputFiles(const std::filesystem::path& target) {
  std::error_code ec;
  // Each round removes one match; the bound ends the loop even if the lookup keeps finding files.
  for (int left = 8; left > 0; --left) {
    const auto found = common::FindFileIgnoringCase(target);
    if (!found || !std::filesystem::remove(*found, ec)) return;
  }
}

// Builds all lines in memory, writes them to a temporary file and moves that over the target.
// Every way out other than Written goes through `fail`, so an input file from an earlier run does
// not stay behind.
TrnResult Write(vbf::Host* host, const std::filesystem::path& detailPath, const DetailModel& m) {
  const auto target = TrnPathFor(detailPath);
  std::error_code ec;
  // An older input file would be calculated as if it belonged to the detail just confirmed: whatever
  // stops the writing removes it.
  const auto fail = [&](TrnResult r) {
    RemoveOlderInputFiles(target);
    return r;
  };
  // Lines relies on this check: two axes in each direction give at least one cell.
  if (m.regions.empty() || m.conditions.empty() || m.axisX.size() < 2 || m.axisY.size() < 2)
    return fail(TrnResult::CannotCreate);
  std::vector<std::string> lines;
  const TrnResult r = Lines(m, lines);
  // The file is opened before the checks refuse it, so a file that cannot be opened is told so first.
  const auto temp = std::filesystem::path(target).concat(".tmp~");
  auto out = OpenForOutput(host, temp);
  if (!out) return fail(TrnResult::CannotOpen);
  if (r == TrnResult::Written)
    for (const std::string& line : lines) out->WriteLine(platform::text::cp1250_from_utf8(line));
  // The file must be closed before it is renamed, and a failed close counts as a failed write.
  const bool closed = out->Close();
  if (r == TrnResult::Written && closed) {
    // Must come before the rename: the lookup ignores case, so afterwards it would remove the new
    // file as well.
    RemoveOlderInputFiles(target);
    std::filesystem::rename(temp, target, ec);
    if (!ec) return TrnResult::Written;
  }
  // Reached after a refusal, a failed close or a failed rename; the temporary file is dropped in
  // each case.
  std::filesystem::remove(temp, ec);
  // A refusal by the checks is reported ahead of any write failure.
  return fail(r != TrnResult::Written ? r : TrnResult::WriteFailed);
}

}  // namespace

TrnResult WriteTrnFile(const std::filesystem::path& detailPath, const DetailModel& m) {
  return Write(nullptr, detailPath, m);
}

TrnResult WriteTrnFile(vbf::Host& host, const std::filesystem::path& detailPath, const DetailModel& m) {
  return Write(&host, detailPath, m);
}

// The switch has no default, so a compiler can warn when a new result has no text. Written gives
// an empty string.
std::string TrnMessage(TrnResult r) {
  switch (r) {
    case TrnResult::Written: return {};
    case TrnResult::CannotCreate: return std::string(texts::kTrnCannotCreate);
    case TrnResult::CannotOpen: return std::string(texts::kTaskError);
    case TrnResult::TooManyUnknowns: return std::string(texts::kTooManyUnknowns) + "\r\n" + std::string(texts::kLessRegionsOrConditions);
    case TrnResult::TooManyRegions: return std::string(texts::kTooManyRegions) + "\r\n" + std::string(texts::kLessRegions);
    case TrnResult::TooManyAxes: return std::string(texts::kTooManyAxesTrn);
    case TrnResult::MoreVerticalAxes: return std::string(texts::kMoreVerticalAxes);
    case TrnResult::BadMesh: return std::string(texts::kBadMesh);
    case TrnResult::TooManyConditions: return std::string(texts::kTooManyConditions);
    case TrnResult::SplitCondition: return std::string(texts::kSplitCondition);
    case TrnResult::WriteFailed: return std::string(texts::kSaveFailed);
  }
  return {};
}

}  // namespace bridges
