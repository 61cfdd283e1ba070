// usage_profile_charts.cpp: the page's two monthly charts of the quantity whose tab is in front, read
// from the values shown in its boxes (and, for hourly occupancy, the monthly time shares of its grid).
#include "common/number_text.h"
#include "main/pages/profiles/frm_filebox32.h"
#include "main/pages/profiles/profile_charts.h"

namespace pages {
namespace {

using main_hourly::ProfileQuantity;
namespace draw = platform::draw;

// String id of the lower chart's title, shared by tabs 0, 4 and 7.
constexpr int kPresenceShare = 17944;

// One row for a tab whose two pictures together show a single quantity, so both labels take the
// same title.
struct HalfYearTab {
  int tab;
  ProfileQuantity quantity;  // its method list chooses the annual box or the monthly boxes
  int box;                   // the annual box; the monthly boxes follow it
  // Takes the choice of boxes away from the method list; the list is still asked whether index 3
  // is chosen, which leaves the charts empty.
  bool monthlyAlways;        // the monthly boxes whatever the method
  int title;  // string id
  draw::Color colour;
};
// The twelve months sit directly after the annual box: heating has its annual value in box 21 and
// January to December in 22 to 33. The row of tab 3 gives way while forced ventilation is chosen.
constexpr HalfYearTab kHalfYearTabs[] = {
    {1, ProfileQuantity::kHeatingSetpoint, 21, false, 17843, draw::rgb(210, 56, 108)},
    {2, ProfileQuantity::kCoolingSetpoint, 35, false, 17844, draw::rgb(146, 211, 154)},
    {3, ProfileQuantity::kNaturalVentilation, 49, false, 17896, draw::rgb(0, 114, 181)},
    {6, ProfileQuantity::kLighting, 156, true, 17848, draw::rgb(245, 223, 77)},
    {8, ProfileQuantity::kMinHumidity, 223, true, 19729, draw::rgb(141, 148, 64)},
    {9, ProfileQuantity::kMaxHumidity, 236, true, 19730, draw::rgb(191, 214, 65)},
    {10, ProfileQuantity::kHotWater, 210, true, 18153, draw::rgb(155, 183, 212)},
};

struct YearTab {
  int tab;
  ProfileQuantity quantity;
  // Both are annual boxes with their months behind them: tab 4 reads values from 104 or 105 to 116
  // and shares from 117 or 118 to 129.
  int box, shareBox;
  int title, shareTitle;  // string ids
  draw::Color colour;
};
constexpr YearTab kYearTabs[] = {
    {4, ProfileQuantity::kPersonGains, 104, 117, 17846, kPresenceShare, draw::rgb(233, 137, 126)},
    {5, ProfileQuantity::kApplianceGains, 130, 143, 17847,
     17946, draw::rgb(146, 106, 166)},
    {7, ProfileQuantity::kMoistureProduction, 182, 195, 17849, kPresenceShare,
     draw::rgb(0, 161, 112)},
};

constexpr draw::Color kNightLighting = draw::rgb(193, 169, 11);
constexpr draw::Color kExhaust = draw::rgb(181, 90, 48);
constexpr draw::Color kOccupancy = draw::rgb(224, 181, 137);

}  // namespace

// The result is indexed from 0 while the boxes count months from 1: with annualBox 21, March is
// read from box 24 into v[2]. With annualForAll, the same annual box fills all twelve elements.
profiles::MonthlyValues frmFilebox32::MonthlyBoxes(int annualBox, bool annualForAll) const {
  const char sep = services().decimalSeparator();
  profiles::MonthlyValues v{};
  for (int m = 1; m <= 12; ++m)
    v[static_cast<std::size_t>(m - 1)] = common::TextToNumber(Number(annualForAll ? annualBox : annualBox + m).text(), sep);
  return v;
}

void frmFilebox32::DrawProfileCharts(int tab) {
  // Leaving before the hourglass is set keeps its on and off calls paired.
  if (showing_ || tab != SSTab1.tab() || !visible()) return;
  setHourglass(true);
  draw::Canvas& upper = Picture1.canvas();
  draw::Canvas& lower = Picture2.canvas();
  // Clearing comes before any choice of chart, so a tab that draws nothing ends up blank instead
  // of keeping the previous tab's chart.
  upper.cls();
  lower.cls();
  const char sep = services().decimalSeparator();
  // Method index 0 spreads the annual box over the year; any other index reads the monthly boxes.
  const auto series = [this](ProfileQuantity q, int box) { return MonthlyBoxes(box, MethodList(q).listIndex() == 0); };
  for (const HalfYearTab& t : kHalfYearTabs) {
    if (t.tab != tab || (tab == 3 && ForcedVentilationChosen())) continue;
    Label1[0].setCaption(text(t.title));
    Label1[1].setCaption(text(t.title));
    // With index 3 the titles are still set, but the cleared pictures stay empty.
    const bool noEntry = MethodList(t.quantity).listIndex() == 3;
    if (!noEntry) {
      const profiles::MonthlySeries first{t.monthlyAlways ? MonthlyBoxes(t.box, false) : series(t.quantity, t.box), t.colour};
      std::optional<profiles::MonthlySeries> night;
      // Lighting has a second series; 169 is the base, so the months come from boxes 170 to 181.
      if (tab == 6) night = profiles::MonthlySeries{MonthlyBoxes(169, false), kNightLighting};
      profiles::DrawHalfYearCharts(upper, lower, first, night, sep);
    }
  }
  for (const YearTab& t : kYearTabs) {
    if (t.tab != tab) continue;
    Label1[0].setCaption(text(t.title));
    Label1[1].setCaption(text(t.shareTitle));
    // Values and shares follow the same method list, so both are annual or both are monthly.
    profiles::DrawValueAndShareCharts(upper, lower, {series(t.quantity, t.box), t.colour}, std::nullopt,
                                      series(t.quantity, t.shareBox), sep);
  }
  if (tab == 3 && ForcedVentilationChosen()) {
    constexpr ProfileQuantity q = ProfileQuantity::kForcedVentilation;
    Label1[0].setCaption(text(cmbMetodaNucVetr.listIndex() == 2 ? 17914 : 17845));
    Label1[1].setCaption(text(17945));
    // The two flows and the share start at 64, 78 and 91, and one method choice switches all
    // three.
    profiles::DrawValueAndShareCharts(upper, lower, {series(q, 64), draw::rgb(0, 114, 181)},
                                      profiles::MonthlySeries{series(q, 78), kExhaust}, series(q, 91), sep);
  }
  if (tab == 0) {
    constexpr ProfileQuantity q = ProfileQuantity::kOccupancy;
    Label1[0].setCaption(text(17842));
    Label1[1].setCaption(text(kPresenceShare));
    const profiles::MonthlyValues occupancy = MonthlyBoxes(8, false);
    profiles::MonthlyValues share{};
    // Method index 2 takes the share from row 6 of the grid, whose month columns start at 1.
    // Otherwise a month counts fully or not at all: an occupancy of 0.5 gives 100, and 0 gives 0.
    for (std::size_t m = 0; m < 12; ++m)
      share[m] = MethodList(q).listIndex() == 2
                     ? common::TextToNumber(CourseGrid(q).textMatrix(6, static_cast<int>(m) + 1), sep)
                     : occupancy[m] > 0 ? 100.0f : 0.0f;
    profiles::DrawValueAndShareCharts(upper, lower, {occupancy, kOccupancy}, std::nullopt, share, sep);
  }
  setHourglass(false);
}

}  // namespace pages
