// profile_maxima.h: values the usage-profile page derives for its tabs: the annual specific hot-water
// use, and whether a quantity's main inputs are there. (The largest supply air flow that a sub-zone's
// schedule asks for, below which its nominal flow is never kept, is import_previous::MaxSupplyAirFlow.)
#pragma once

#include <functional>


namespace pages::profiles {

// The annual specific hot-water use [l/(m2.rok)]: the daily use per m2 times 365 while the annual use is
// computed from it (`annualMethod` 0) and the daily use is not given per general unit (`basis` 2).
[[nodiscard]] float AnnualHotWaterUse(float dailyPerArea, int annualMethod, int basis);

// The picture of a quantity tab: none (inputs given), a question mark (missing) or the warning (the
// method needs the occupancy but the floor area per person is not given).
enum class TabIcon { None, Missing, Warning };

// What a tab's test reads: a box's value as shown, and the page's lists.
struct TabInputs {
  std::function<float(int)> box;
  int ventilationType;   // cmbTypVetrani
  int forcedMethod;      // cmbMetodaNucVetr
  int annualHotWater;    // cmbRocniSpotrebaTV
};

// The tab's icon after a change; `current` is what it shows now. Without the warning flag, a tab whose
// inputs are given loses its icon; tabs 3, 4 and 7 keep a warning while inputs are missing (tab 3 with
// forced ventilation only unless the flows are entered directly in m3/h/m2). Tabs 1, 2, 8 and 9 have no
// test and keep their icon.
[[nodiscard]] TabIcon QuantityIcon(int tab, bool warning, TabIcon current, const TabInputs& inputs);

}  // namespace pages::profiles
