// number_box_limits.cpp: the limits, corrections and warnings of the usage-profile page's number boxes.
#include "main/pages/profiles/number_box_limits.h"

#include <algorithm>
#include <array>

#include "main/ui/number_pattern.h"

namespace pages::profiles {
namespace {

bool In(int box, int first, int last) { return box >= first && box <= last; }

// The warning's quantity names by box range; the forced-ventilation flows name either their share of
// the nominal flow or the volume flow.
struct NamedRange {
  // Both ends are inclusive; nameText is the number of a text, not the text itself.
  int first, last, nameText;
};
// The ranges do not overlap, so the first hit is the only one. Boxes 64 to 76 and 78 to 90 have no
// entry, because WarningOfBox names them before it searches here.
constexpr std::array kNames{
    NamedRange{0, 0, 15170},     NamedRange{1, 1, 8098},      NamedRange{2, 2, 17839},     NamedRange{3, 3, 17838},
    NamedRange{4, 4, 9095},      NamedRange{5, 5, 16914},     NamedRange{6, 6, 16841},     NamedRange{7, 7, 16840},
    NamedRange{8, 20, 17840},    NamedRange{21, 47, 769},     NamedRange{48, 48, 19636},   NamedRange{49, 63, 915},
    NamedRange{77, 77, 915},     NamedRange{91, 103, 17897},  NamedRange{104, 116, 771},   NamedRange{117, 129, 17840},
    NamedRange{130, 142, 771},   NamedRange{143, 155, 914},   NamedRange{156, 181, 17963}, NamedRange{182, 194, 8691},
    NamedRange{195, 207, 17840}, NamedRange{208, 209, 18146}, NamedRange{210, 222, 8230},  NamedRange{223, 248, 19719},
};
constexpr int kShareOfNominalName = 17919, kVolumeFlowName = 15111;

}  // namespace

// The first two values are the range the warning reports, the last two the optional floor and
// ceiling that CorrectedBoxText clamps to. The first matching line wins.
BoxLimits LimitsOfBox(int box, bool share) {
  if (box == 0) return {0, 100, 0.0f, {}};
  if (In(box, 1, 2)) return {0, 500, 0.0f, {}};
  if (box == 3) return {0, 200, 0.0f, {}};
  if (box == 4) return {0, 11000, 0.0f, {}};
  if (In(box, 5, 6)) return {0, 1, 0.0f, 1.0f};
  if (box == 7) return {0.6f, 5, 0.6f, 5.0f};
  // With neither floor nor ceiling, a value in boxes 21 to 47 is never corrected.
  if (In(box, 21, 34)) return {5, 30, {}, {}};
  if (In(box, 35, 47)) return {-100, 50, {}, {}};
  if (box == 48) return {0, 1000, 0.0f, {}};
  // Must stay ahead of the test for 64 to 90, which includes 77 and would give it a floor of 0.
  if (box == 77) return {0, 100, {}, {}};
  if (In(box, 64, 90)) return {0, 100, 0.0f, share ? std::optional<float>(100.0f) : std::nullopt};
  if (In(box, 208, 209)) return {0, 150, 0.0f, {}};
  // Shares in % end at 100; values per m2 only at 0.
  const bool percent = In(box, 8, 20) || In(box, 91, 103) || In(box, 117, 129) || In(box, 143, 181) ||
                       In(box, 195, 207) || In(box, 210, 248);
  return {0, 100, 0.0f, percent ? std::optional<float>(100.0f) : std::nullopt};
}

// Returns the replacement text, or nothing when the value may stay; a value equal to a limit
// stays. Box 8 with 120 gives 100, and with -3 gives 0.
std::optional<std::string> CorrectedBoxText(int box, float value, bool share, char separator) {
  const BoxLimits l = LimitsOfBox(box, share);
  // Box 7 has the one floor that is not 0, and its decimal needs the caller's separator.
  if (l.floor && value < *l.floor) return box == 7 ? PatternText(0.6, 1, 1, separator) : std::string("0");
  if (l.ceiling && value > *l.ceiling) return PatternText(*l.ceiling, 0, 0, separator);
  return std::nullopt;
}

BoxWarning WarningOfBox(int box, bool share) {
  const BoxLimits l = LimitsOfBox(box, share);
  BoxWarning w{0, l.lower, l.upper};
  // The warning for box 7 carries 0 to 10, while correction still works with 0.6 to 5.
  if (box == 7) w.upper = 10, w.lower = 0;
  if ((In(box, 64, 76) || In(box, 78, 90))) {
    w.nameText = share ? kShareOfNominalName : kVolumeFlowName;
    return w;
  }
  const auto named = std::find_if(kNames.begin(), kNames.end(), [box](const NamedRange& r) { return In(box, r.first, r.last); });
  // A box outside the table keeps nameText 0.
  if (named != kNames.end()) w.nameText = named->nameText;
  return w;
}

bool EnterStaysInBox(int box) {
  static constexpr std::array kStays{2,   6,   8,   20,  21,  33,  35,  48,  49,  61,  63,  64,  76,  78,
                                     90,  91,  103, 104, 116, 117, 129, 130, 142, 143, 155, 156, 168, 169,
                                     181, 182, 194, 195, 207, 209, 210, 222, 223, 235, 236, 248};
  // The array takes its size from the list, so adding or removing a box means changing this count
  // too.
  static_assert(kStays.size() == 40);
  return std::find(kStays.begin(), kStays.end(), box) != kStays.end();
}

}  // namespace pages::profiles
