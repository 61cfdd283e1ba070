// section_shares.h: the share fields of the sections on the U-correction dialog's bridge tab: how a
// share text and the number of sections read, the starting shares of a layout, the balancing of the
// shares to 100 % while they are typed, and the bars of the section diagram.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace calculators {

// The share text by the locale's rules: unreadable 0, below 0 -> 1, above 100 -> 99.
[[nodiscard]] float ReadSectionShare(std::string_view text, char separator);
// The number of sections: limited to 1..10, rounded half to even, then limited to lo..hi.
[[nodiscard]] int SectionCountFromText(std::string_view text, char separator, int lo, int hi);
// Starting shares of sections 1..n for n = 2..4 (80/20, 70/20/10, 70/15/10/5).
[[nodiscard]] std::vector<float> StartingShares(int n);

// The write that a change of share field `changed` (8..11) asks for: field and value.
struct ShareWrite {
  int field = 0;
  float value = 0;
};
// s[k] = ReadSectionShare of share field 8 + k; n limited to 1..4.
[[nodiscard]] std::optional<ShareWrite> BalanceShares(int n, int changed, const std::array<float, 4>& s);

struct DiagramBar {
  float top = 0, height = 0;
};
// The bars of sections 1..n (n 1..4) in a column from top 1800, 2175 twips high.
[[nodiscard]] std::vector<DiagramBar> SectionDiagram(int n, const std::array<float, 4>& s);

}  // namespace calculators
