// zone_hourly_tab_layout.cpp: where the hourly tab's controls stand on the zone page.
#include <algorithm>

#include "main/pages/zone/form_layouts.h"
#include "main/pages/zone/zone_hourly_tab.h"

namespace pages::zone {
namespace {

// Appends the hourly tab's controls to a placement list. The day-course buttons are placed by
// looking up their value boxes in that same list, so those entries have to be there before the
// call. A second call on the same list would narrow the boxes again.
constexpr int kTabWidth = 16800;  // SSTab5
constexpr int kUpperTop = 900, kLowerTop = 2925, kHeadingAbove = 300, kHeadingHeight = 315;
constexpr int kButton = 315;

}  // namespace

void AddHourlyTabPlaces(std::vector<vbf::ControlPlacement>& p) {
  // 16800 - 150 - 3435 = 13215, which leaves a margin of 150 at the right.
  const int left = kTabWidth - 150 - kChartBoxWidth;
  for (int box = 1; box <= kChartBoxes; ++box) {
    const ChartBoxPlace place = ChartBoxPlaceOf(box);
    const int top = place.upper ? kUpperTop : kLowerTop;
    p.push_back({kChartBoxNames[static_cast<std::size_t>(box - 1)], -1, left, top, kChartBoxWidth, kChartBoxHeight,
                 place.tab});
    p.push_back({kChartHeading, ChartHeadingLabel(box), left, top - kHeadingAbove, kChartBoxWidth - 120, kHeadingHeight, place.tab});
  }
  // Each button takes the right end of its annual value box.
  for (const HourChartButtonPlace& b : kHourChartButtonPlaces) {
    const auto field = std::find_if(p.begin(), p.end(), [&](const vbf::ControlPlacement& c) {
      return c.control == "txtNum" && c.index == b.txtNum;
    });
    if (field == p.end()) continue;
    // Narrowed first, because the button's left edge uses the new width: a box 1200 wide becomes
    // 840, and its button spans 885 to 1200. The push_back may invalidate field, so each round
    // searches afresh.
    field->width -= kButton + 45;
    p.push_back({b.button, -1, field->left + field->width + 45, field->top, kButton, kButton, field->tabPage});
  }
  // The six rows after this one fit the panel as offsets from its corner: 300 + 8400 = 8700 of
  // 9000 across.
  p.push_back({"pnlProces", -1, 4200, 2700, 9000, 1680});
  p.push_back({"Label80", 25, 300, 120, 8400, 255});
  p.push_back({"Label2", 54, 300, 480, 2100, 255});
  p.push_back({"lblNazev", -1, 2400, 480, 6300, 255});
  p.push_back({"Label2", 57, 300, 870, 600, 255});
  p.push_back({"ProgressBar1", -1, 900, 840, 7800, 300});
  p.push_back({"ProgressBar2", -1, 300, 1230, 8400, 300});
  p.push_back({"pnlTip", -1, 1200, 10400 + 420, 14700, 330});
}

}  // namespace pages::zone
