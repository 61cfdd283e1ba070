/*
 * Reads the typed section count and shares, finds the one share field to rewrite so that the
 * shares add up to 100, and lays out the section diagram. No state is kept: BalanceShares returns
 * a field and a value and leaves the writing to its caller. Share fields 8 to 11 correspond to
 * array positions 0 to 3.
 */
#include "main/calculators/ucorrection/section_shares.h"

#include <cmath>

#include "common/number_text.h"

namespace calculators {

float ReadSectionShare(std::string_view text, char separator) {
  const float v = common::TextToNumber(text, separator);
  if (v < 0) return 1;
  if (v > 100) return 99;
  return v;
}

int SectionCountFromText(std::string_view text, char separator, int lo, int hi) {
  float v = common::TextToNumber(text, separator);
  // The negated test also catches NaN. Limiting before the conversion keeps the cast in range; 2.5
  // then becomes 2 and 3.5 becomes 4.
  if (!(v >= 1)) v = 1;
  if (v > 10) v = 10;
  int n = static_cast<int>(std::nearbyint(v));  // the default rounding mode: halves to even
  if (n < lo) n = lo;
  if (n > hi) n = hi;
  return n;
}

std::vector<float> StartingShares(int n) {
  if (n == 2) return {80, 20};
  if (n == 3) return {70, 20, 10};
  return {70, 15, 10, 5};
}

std::optional<ShareWrite> BalanceShares(int n, int changed, const std::array<float, 4>& s) {
  const int c = changed - 8;
  if (c < 0 || c > 3) return std::nullopt;
  const float x = s[c];
  const auto other = [&s](int k) { return s[k - 8]; };
  if (n == 2) {
    if (changed == 8) return ShareWrite{9, 100 - x};
    return std::nullopt;
  }
  if (n == 3) {
    // A share of 0 counts as not yet filled in. With 60 in field 8 and 30 in field 9, field 10
    // gets 10; with field 9 at 0 and 10 in field 10, field 9 gets 30.
    if (changed == 8) return other(9) != 0 ? ShareWrite{10, 100 - x - other(9)} : ShareWrite{9, 100 - x - other(10)};
    if (changed == 9) return other(8) != 0 ? ShareWrite{10, 100 - x - other(8)} : ShareWrite{8, 100 - x - other(10)};
    return std::nullopt;
  }
  if (n != 4 || changed == 11) return std::nullopt;
  // The other two fields before the last of 8..11 that the changed one depends on, in table order.
  static constexpr int kRows[3][3][3] = {
      {{9, 10, 11}, {9, 11, 10}, {10, 11, 9}},
      {{8, 10, 11}, {8, 11, 10}, {10, 11, 8}},
      {{8, 9, 11}, {8, 11, 9}, {9, 11, 8}},
  };
  // The first row whose two source fields are both nonzero wins. For shares 50, 20, 0, 10 and a
  // change in field 8, the second row applies and field 10 gets 20.
  for (const auto& row : kRows[c]) {
    if (other(row[0]) != 0 && other(row[1]) != 0) return ShareWrite{row[2], 100 - x - other(row[0]) - other(row[1])};
  }
  return std::nullopt;
}

std::vector<DiagramBar> SectionDiagram(int n, const std::array<float, 4>& s) {
  std::vector<DiagramBar> bars(static_cast<std::size_t>(n));
  if (n < 1) return bars;
  bars[0].top = 1800;
  if (n == 1) {
    bars[0].height = 2175;
    return bars;
  }
  float used = 0;
  for (int k = 0; k < n - 1; ++k) {
    // One percent is 21.75 of the 2175 height. For 80/20 the first bar is 1741 high, the second
    // starts at 3541 and is 434 + 1 = 435 high.
    bars[k].height = 21.75f * s[k] + 1;
    used = used + bars[k].height;
    bars[k + 1].top = bars[k].top + bars[k].height;
  }
  bars[n - 1].height = std::fabs(2175 - used) + 1;
  return bars;
}

}  // namespace calculators
