// zone_tank_coverage.cpp: the coverage pairs of the tank rows.
#include "main/pages/zone/zone_tank_coverage.h"

#include <algorithm>
#include <string>

#include "platform/forms/grid.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages::zone {
namespace {

// With three systems the source rows end at 3 * 3 + 4 = 13, directly above the first tank row.
constexpr int kFirstTank = 14, kLastTank = 18, kPairs = 9, kFirstSource = 5;

std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

// Names of equipment types are Czech: "Kotel č. 1" and "KOTEL Č. 1" are one source.
bool SameName(std::string_view a, std::string_view b) {
  return platform::text::equal_ignoring_case(Trimmed(a), Trimmed(b));
}

// The last named pair of the first tank row (0: none).
int LastPair(const vbf::Grid& grid) {
  int last = 0;
  for (int k = 1; k <= kPairs; ++k)
    if (!Trimmed(grid.textMatrix(kFirstTank, 2 * k - 1)).empty()) last = k;
  return last;
}

// Names are looked up in the first tank row only, so all five rows must hold them in step. With
// one named pair the new source goes to columns 3 and 4.
void AddPair(vbf::Grid& grid, std::string_view name) {
  if (Trimmed(name).empty()) return;
  const int last = LastPair(grid);
  for (int k = 1; k <= last; ++k)
    if (SameName(grid.textMatrix(kFirstTank, 2 * k - 1), name)) return;
  if (last == kPairs) return;  // no free pair: the source is not listed
  for (int r = kFirstTank; r <= kLastTank; ++r) {
    grid.setTextMatrix(r, 2 * last + 1, Trimmed(name));
    grid.setTextMatrix(r, 2 * last + 2, "0");
  }
}

bool UsedBySystems(const vbf::Grid& grid, int systems, std::string_view name) {
  for (int r = kFirstSource; r <= 3 * systems + 4; ++r)
    if (SameName(grid.textMatrix(r, 1), name)) return true;
  return false;
}

}  // namespace

void RemoveCoveragePair(vbf::Grid& grid, int p) {
  for (int r = kFirstTank; r <= kLastTank; ++r) {
    for (int j = p + 1; j <= kPairs; ++j) {
      // Ascending j reads each pair before the next step overwrites it: removing pair 2 copies
      // columns 5 and 6 to 3 and 4, then 7 and 8 to 5 and 6.
      grid.setTextMatrix(r, 2 * j - 3, Trimmed(grid.textMatrix(r, 2 * j - 1)));
      grid.setTextMatrix(r, 2 * j - 2, Trimmed(grid.textMatrix(r, 2 * j)));
    }
    grid.setTextMatrix(r, 2 * kPairs - 1, "");
    grid.setTextMatrix(r, 2 * kPairs, "");
  }
}

void SyncTankSources(vbf::Grid& grid, int systems, CoverageSync mode, std::string_view name) {
  // A larger count would carry the source loops into the tank rows; 4 would reach row 16.
  systems = std::clamp(systems, 1, 3);
  // The name must already stand in a source row of these systems, or the loop below takes the new
  // pair out again.
  if (mode == CoverageSync::AddSource) AddPair(grid, name);
  if (mode == CoverageSync::SystemsChanged)
    for (int r = kFirstSource; r <= 3 * systems + 4; ++r) AddPair(grid, grid.textMatrix(r, 1));
  // LastPair is read afresh because each removal shortens the list, which also ends the loop
  // despite the restart at 1.
  for (int k = 1; k <= LastPair(grid);) {
    if (UsedBySystems(grid, systems, grid.textMatrix(kFirstTank, 2 * k - 1))) {
      ++k;
    } else {
      RemoveCoveragePair(grid, k);
      k = 1;
    }
  }
}

}  // namespace pages::zone
