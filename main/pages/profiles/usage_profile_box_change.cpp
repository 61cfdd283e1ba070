// usage_profile_box_change.cpp: what a changed number box sets off, typed or written by code. The
// enabled side of a quantity spreads to the disabled side and stops there: one value for the whole
// year fills the months, twelve monthly values give the annual mean; a quantity's time share follows
// its values (100 % where a value is above zero); forced ventilation's operating share follows its
// supply and exhaust, and balanced ventilation copies the supply into the exhaust; the occupancy and
// the values per person feed what is derived from them. The tab marks and the profile's row of the
// list follow the boxes they read.
#include <algorithm>
#include <array>

#include "main/ui/limits_marker.h"
#include "main/ui/number_pattern.h"
#include "main/pages/profiles/frm_filebox32.h"
#include "main/pages/profiles/profile_sections.h"

namespace pages {
namespace {

using main_hourly::ProfileQuantity;

constexpr int kOccupancyBox = 8, kSupplyBox = 64, kExhaustBox = 78, kOperationBox = 91;
// The boxes whose value the profile list shows.
constexpr std::array kListedBoxes{0, 1, 3, 4, 8, 21, 34, 35, 49, 64, 78, 104, 156, 169, 208, 210, 223, 236};

}  // namespace

void frmFilebox32::NumberBoxChanged(int index) {
  HideLimitsMarker({Number(index), Marker(index), boxWidth(index)});
  // A profile being shown fills every box; its display refreshes the marks and the list once at the end.
  if (showing_) return;
  const char sep = services().decimalSeparator();
  const auto text = [this](int box) { return Number(box).text(); };
  const auto set = [this](int box, const std::string& t) { Number(box).setText(t); };
  const auto copyToMonths = [&](int annual) {
    for (int m = 1; m <= 12; ++m) set(annual + m, text(annual));
  };
  const auto monthsMean = [this](int annual) {
    float sum = 0;
    for (int m = 1; m <= 12; ++m) sum += BoxValue(annual + m);
    return sum / 12;
  };
  const auto shareOf = [](bool on) { return on ? 100.0f : 0.0f; };
  const auto operationShares = [&] {
    float sum = 0;
    for (int m = 1; m <= 12; ++m) {
      const float share = shareOf(BoxValue(kSupplyBox + m) > 0 || BoxValue(kExhaustBox + m) > 0);
      set(kOperationBox + m, PatternText(share, 1, 1, sep));
      sum += share;
    }
    set(kOperationBox, PatternText(sum / 12, 1, 1, sep));
  };
  // The monthly series (annual box first) of the box, or nullptr for a single box.
  const profiles::NumberBoxes* series = profiles::SeriesOf(index);
  const int tab = series != nullptr ? profiles::MainTabOf(series->place) : -1;
  if (Number(index).enabled() && series != nullptr) {
    const int annual = series->first;
    const bool isAnnual = index == annual;
    const int share = profiles::TimeShareOf(annual);
    if (annual == kSupplyBox || annual == kExhaustBox) {
      const bool balanced = annual == kSupplyBox && chkRovnotlak.value() == 1;
      if (isAnnual) {
        copyToMonths(annual);
        if (balanced)
          for (int e = 0; e <= 12; ++e) set(kExhaustBox + e, text(kSupplyBox));
        set(kOperationBox, PatternText(shareOf(BoxValue(kSupplyBox) > 0 || BoxValue(kExhaustBox) > 0), 1, 1, sep));
        copyToMonths(kOperationBox);
      } else {
        set(annual, PatternText(monthsMean(annual), 1, 3, sep));
        if (balanced)
          for (int e = 0; e <= 12; ++e) set(kExhaustBox + e, text(kSupplyBox + e));
        operationShares();
      }
    } else if (share >= 0) {
      if (isAnnual) {
        copyToMonths(annual);
        set(share, PatternText(shareOf(BoxValue(annual) > 0), 1, 1, sep));
        copyToMonths(share);
      } else {
        set(annual, PatternText(monthsMean(annual), 1, 2, sep));
        TimeSharesFollowMonths(annual);
      }
    } else if (isAnnual) {
      copyToMonths(annual);
    } else {
      set(annual, PatternText(monthsMean(annual), 1, 2, sep));
    }
    DrawProfileCharts(tab);
    if (annual == kOccupancyBox) {
      DeriveAllFromOccupancy();
      UpdateAnnualHotWaterUse();
    }
  } else if (Number(index).enabled()) {
    switch (index) {
      case 0:
        HotWaterUseChanged(0);
        if (cmbRocniSpotrebaTV.listIndex() == 0) UpdateAnnualHotWaterUse();
        RefreshQuantityIcons();  // a method from the presence of persons needs a floor area per person
        for (ProfileQuantity q : {ProfileQuantity::kForcedVentilation, ProfileQuantity::kPersonGains,
                                  ProfileQuantity::kMoistureProduction})
          DeriveFromOccupancy(q);
        UpdateAnnualHotWaterUse();
        UpdateQuantityIcon(10, false);
        break;
      case 1: DeriveFromOccupancy(ProfileQuantity::kPersonGains); break;
      case 2: DeriveFromOccupancy(ProfileQuantity::kMoistureProduction); break;
      case 3: DeriveFromOccupancy(ProfileQuantity::kForcedVentilation); break;
      case 62:
      case 63: DeriveFromOccupancy(ProfileQuantity::kNaturalVentilation); break;
      case 208:
      case 209: HotWaterUseChanged(index); break;
      default: break;
    }
  }
  // The tab marks read the annual boxes (and box 48 of hot water) only.
  const bool forced = ForcedVentilationChosen();
  int markedTab = -1;
  if (index == kOccupancyBox) markedTab = 0;
  else if ((index == 49 && !forced) || (forced && (index == kSupplyBox || index == kExhaustBox || index == kOperationBox))) markedTab = 3;
  else if (index == 104 || index == 117) markedTab = 4;
  else if (index == 130 || index == 143) markedTab = 5;
  else if (index == 156 || index == 169) markedTab = 6;
  else if (index == 182 || index == 195) markedTab = 7;
  else if (index == 210 || index == 48) markedTab = 10;
  if (markedTab >= 0) UpdateQuantityIcon(markedTab, false);
  if (std::find(kListedBoxes.begin(), kListedBoxes.end(), index) != kListedBoxes.end()) UpdateSelectedListRow();
}

void frmFilebox32::TimeSharesFollowMonths(int annual) {
  const int share = profiles::TimeShareOf(annual);
  if (share < 0) return;
  const char sep = services().decimalSeparator();
  float shares = 0;
  for (int m = 1; m <= 12; ++m) {
    const float s = BoxValue(annual + m) > 0 ? 100.0f : 0.0f;
    Number(share + m).setText(PatternText(s, 1, 1, sep));
    shares += s;
  }
  Number(share).setText(PatternText(shares / 12, 1, 1, sep));
}

void frmFilebox32::SeriesFollowEntryMethod(ProfileQuantity q) {
  if (q == ProfileQuantity::kNaturalVentilation || q == ProfileQuantity::kForcedVentilation) {
    VentilationSeriesFollow(q);
    return;
  }
  const int method = MethodList(q).listIndex();
  const char sep = services().decimalSeparator();
  for (int annual : profiles::SectionOf(q).series) {
    if (annual < 0 || profiles::IsTimeShareBox(annual)) continue;
    const int share = profiles::TimeShareOf(annual);
    if (method == 0) {
      // One value for the whole year: every month holds it as typed, and so does a time share.
      for (int m = 1; m <= 12; ++m) Number(annual + m).setText(Number(annual).text());
      if (share >= 0) {
        Number(share).setText(PatternText(BoxValue(annual) > 0 ? 100.0 : 0.0, 1, 1, sep));
        for (int m = 1; m <= 12; ++m) Number(share + m).setText(Number(share).text());
      }
    } else if (method == 1) {
      // Twelve values: the time shares follow the months; the lighting's shares and the hot-water
      // draw-off are entered in the months only, so their year is the mean of the months (the other
      // annual values keep what they show until a month is edited).
      if (share >= 0) TimeSharesFollowMonths(annual);
      else if (q == ProfileQuantity::kLighting || q == ProfileQuantity::kHotWater) {
        float sum = 0;
        for (int m = 1; m <= 12; ++m) sum += BoxValue(annual + m);
        Number(annual).setText(PatternText(sum / 12, 1, 2, sep));
      }
    }
  }
}

}  // namespace pages
