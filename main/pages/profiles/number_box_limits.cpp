// number_box_limits.cpp: the limits and corrections of the usage-profile page's number boxes.
#include "main/pages/profiles/number_box_limits.h"

#include "main/ui/number_pattern.h"

namespace pages::profiles {
namespace {

bool In(int box, int first, int last) { return box >= first && box <= last; }

}  // namespace

BoxLimits LimitsOfBox(int box, bool share) {
  if (box == 0) return {0, 100, 0.0f, {}};
  if (In(box, 1, 2)) return {0, 500, 0.0f, {}};
  if (box == 3) return {0, 200, 0.0f, {}};
  if (box == 4) return {0, 11000, 0.0f, {}};
  if (In(box, 5, 6)) return {0, 1, 0.0f, 1.0f};
  if (box == 7) return {0.6f, 5, 0.6f, 5.0f};
  if (In(box, 21, 34)) return {5, 30, {}, {}};
  if (In(box, 35, 47)) return {-100, 50, {}, {}};
  if (box == 48) return {0, 1000, 0.0f, {}};
  if (box == 77) return {0, 100, {}, {}};
  if (In(box, 64, 90)) return {0, 100, 0.0f, share ? std::optional<float>(100.0f) : std::nullopt};
  if (In(box, 208, 209)) return {0, 150, 0.0f, {}};
  // Shares in % end at 100; values per m2 only at 0.
  const bool percent = In(box, 8, 20) || In(box, 91, 103) || In(box, 117, 129) || In(box, 143, 181) ||
                       In(box, 195, 207) || In(box, 210, 248);
  return {0, 100, 0.0f, percent ? std::optional<float>(100.0f) : std::nullopt};
}

std::optional<std::string> CorrectedBoxText(int box, float value, bool share, char separator) {
  const BoxLimits l = LimitsOfBox(box, share);
  if (l.floor && value < *l.floor) return box == 7 ? PatternText(0.6, 1, 1, separator) : std::string("0");
  if (l.ceiling && value > *l.ceiling) return PatternText(*l.ceiling, 0, 0, separator);
  return std::nullopt;
}

}  // namespace pages::profiles
