// profile_maxima.cpp: the annual hot-water use and the tests of the quantity tabs' icons.
#include "main/pages/profiles/profile_maxima.h"

namespace pages::profiles {
// A use of 0.2 a day gives 73 a year; with another annual method or with basis 2 the result is 0.
float AnnualHotWaterUse(float dailyPerArea, int annualMethod, int basis) {
  return annualMethod == 0 && basis != 2 ? dailyPerArea * 365 : 0.0f;
}

TabIcon QuantityIcon(int tab, bool warning, TabIcon current, const TabInputs& in) {
  if (warning) return TabIcon::Warning;
  // Zero and negative entries both count as not filled in.
  const auto given = [&in](int box) { return in.box(box) > 0; };
  bool complete = false;
  bool keepsWarning = false;
  switch (tab) {
    case 0: complete = given(8); break;
    case 3:
      if (in.ventilationType == 0) {
        complete = given(49);
        keepsWarning = true;
      } else {
        complete = given(64) && given(78) && given(91);
        // With forced method 1 an incomplete tab loses its earlier warning and shows Missing.
        keepsWarning = in.forcedMethod != 1;
      }
      break;
    case 4: complete = given(104) && given(117); keepsWarning = true; break;
    case 5: complete = given(130) && given(143); break;
    case 6: complete = given(156) || given(169); break;
    case 7: complete = given(182) && given(195); keepsWarning = true; break;
    case 10: complete = given(210) && (given(48) || in.annualHotWater != 0); break;
    // Tabs without a test keep the mark they have.
    default: return current;
  }
  if (complete) return TabIcon::None;
  // An earlier warning outlasts incomplete entries just on tabs that ask for it; complete entries
  // have already cleared it above.
  return keepsWarning && current == TabIcon::Warning ? TabIcon::Warning : TabIcon::Missing;
}

}  // namespace pages::profiles
