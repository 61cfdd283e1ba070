// energy_charts.cpp: the energy charts of the calculation protocol on the shared year chart frame.
#include "main/protocols/charts/energy_charts.h"

#include <algorithm>

#include "common/numeric.h"
#include "main/protocols/charts/year_chart_frame.h"

namespace charts {
namespace {

using platform::draw::Canvas;
using platform::draw::Color;
using platform::draw::rgb;

// Columns of the building file and of a zone file.
struct Columns {
  // Column numbers of the same quantity in the two file layouts; both are handed to the reader
  // together with the source that was found.
  int building;
  int zone;
};
constexpr Columns kTotalUse{29, 39};
constexpr Columns kPrimary{30, 40};
// Heating, cooling, hot water, lighting. The index is shared with DeliveredEnergy::uses, the
// monthly sums, kPurposeColors and kPurposeLegend, so a reordering must be made in all of them.
// The fifth purpose has no column: it is what the total leaves over.
constexpr std::array<Columns, kOtherUse> kUseColumns = {{{17, 28}, {18, 29}, {16, 27}, {15, 26}}};

constexpr float kSentinel = 10000000.0f;

constexpr std::array<Color, kPurposeCount> kPurposeColors = {rgb(214, 26, 70), rgb(35, 106, 185), rgb(253, 220, 34),
                                                             rgb(52, 9, 19), rgb(160, 196, 238)};
constexpr std::array<LegendSlot, kPurposeCount> kPurposeLegend = {{{100, 130, 140, kPurposeColors[0], 19940},
                                                                   {250, 280, 290, kPurposeColors[1], 19941},
                                                                   {400, 430, 440, kPurposeColors[2], 19945},
                                                                   {600, 630, 640, kPurposeColors[3], 19946},
                                                                   {750, 780, 790, kPurposeColors[4], 19947}}};

constexpr std::array<LegendSlot, 3> kNeedLegend = {{{100, 150, 165, rgb(198, 71, 25), 19940},
                                                    {400, 450, 465, rgb(46, 46, 185), 19941},
                                                    {700, 750, 765, rgb(155, 172, 42), 19942}}};

constexpr std::array<LegendSlot, 2> kPrimaryLegend = {{{200, 250, 265, rgb(198, 71, 25), 19951},
                                                       {600, 650, 665, rgb(155, 172, 42), 19952}}};

// F1 to F6 with a legend and the day axis, then the value labels. Without a range (the values never
// left the scan's sentinels) the chart ends at the grid: the protocol still shows that frame with its
// legend, which tells the reader the chart was drawn and had nothing to scale.
[[nodiscard]] bool DrawDailyFrame(Canvas& canvas, std::span<const LegendSlot> legend,
                                  const std::optional<ValueRange>& range, char separator) {
  BeginChart(canvas);
  DrawLegend(canvas, legend);
  DrawDayAxis(canvas);
  DrawValueGrid(canvas);
  if (!range) return false;
  DrawValueLabels(canvas, *range, "##0.0", separator);
  return true;
}

// The box of one stacked bar from the running sum `below` up by `value`.
void StackBox(Canvas& canvas, const ValueRange& range, double x1, double x2, float below, float value, Color color) {
  canvas.fillBox(x1, range.y(below), x2, range.y(below + value), color);
}

}  // namespace

// Reads the total and the four uses, and derives the fifth monthly purpose as total minus uses:
// 200 with uses of 100, 0, 50.5 and 20 leaves 29.5. One column that fails to read gives no result
// at all, since the remainder would otherwise contain the missing use.
std::optional<DeliveredEnergy> ReadDeliveredEnergy(const std::string& task_base, int zone) {
  const auto source = FindHourlyResultSource(task_base, zone);
  if (!source) return std::nullopt;
  DeliveredEnergy energy;
  const auto total = ReadDailyMonthly(*source, kTotalUse.building, kTotalUse.zone);
  if (!total) return std::nullopt;
  energy.total = total->daily;
  MonthlySeries other = total->monthly;
  for (int use = 0; use < kOtherUse; ++use) {
    const auto sums = ReadDailyMonthly(*source, kUseColumns[use].building, kUseColumns[use].zone);
    if (!sums) return std::nullopt;
    energy.uses[use] = sums->daily;
    energy.monthly[use] = sums->monthly;
    for (int m = 0; m < 12; ++m) other[m] -= sums->monthly[m];
  }
  // Subtracting float sums can leave a tiny negative remainder where the uses make up the whole
  // total, so it is cut off at 0. The daily remainder is not stored; the daily chart works it out
  // itself.
  for (int m = 0; m < 12; ++m) energy.monthly[kOtherUse][m] = std::max(other[m], 0.0f);
  return energy;
}

bool DrawEnergyNeedChart(Canvas& canvas, const std::string& task_base, int zone, char decimal_separator) {
  const auto source = FindHourlyResultSource(task_base, zone);
  if (!source) return false;
  const auto heating = ReadDailyMonthly(*source, 1, 11);
  // Each read runs only if the one before it succeeded, so the last result is empty when any of
  // them failed and a single test covers all three.
  const auto cooling = heating ? ReadDailyMonthly(*source, 2, 12) : std::nullopt;
  // Two columns are added into one curve, 3 and 4 of the building file or 14 and 15 of a zone
  // file.
  const auto humidity = cooling ? ReadDailyMonthlySum(*source, {3, 4}, {14, 15}) : std::nullopt;
  if (!humidity) return false;
  RangeScan scan(kSentinel, false);
  for (int d = 0; d < kDays; ++d) {
    scan.add(heating->daily[d]);
    scan.add(cooling->daily[d]);
    scan.add(humidity->daily[d]);
  }
  const auto range = scan.finish(1, LowerClamp::None);
  // A frame without curves still returns true, because false tells the protocol to leave the chart
  // out.
  if (!DrawDailyFrame(canvas, kNeedLegend, range, decimal_separator)) return true;
  canvas.setDrawWidth(2);
  DrawDailyLine(canvas, *range, heating->daily, kNeedLegend[0].color);
  DrawDailyLine(canvas, *range, cooling->daily, kNeedLegend[1].color);
  DrawDailyLine(canvas, *range, humidity->daily, kNeedLegend[2].color);
  CloseChart(canvas);
  return true;
}

bool DrawDeliveredEnergyChart(Canvas& canvas, const std::string& task_base, int zone, char decimal_separator,
                              std::optional<MonthlyDeliveredByPurpose>& monthly) {
  // Cleared before anything can fail, so sums from an earlier call cannot reach the monthly chart,
  // which returns false when it is given none.
  monthly.reset();
  const auto energy = ReadDeliveredEnergy(task_base, zone);
  if (!energy) return false;
  RangeScan scan(kSentinel, false);
  // The total alone sets the range: the last box of a day fills the gap between the four uses and
  // the total, so the stack ends there.
  scan.add(energy->total);
  const auto range = scan.finish(1, LowerClamp::None);
  // The sums were all read: the monthly chart follows a frame without bars as it follows a full chart.
  monthly = energy->monthly;
  if (!DrawDailyFrame(canvas, kPurposeLegend, range, decimal_separator)) return true;
  canvas.setDrawWidth(1);
  for (int d = 0; d < kDays; ++d) {
    const double x1 = DayX(d + 0.5);
    const double x2 = DayX(d + 1.5);
    float below = 0;
    for (int use = 0; use < kOtherUse; ++use) {
      const float v = energy->uses[use][d];
      if (v > 0) StackBox(canvas, *range, x1, x2, below, v, kPurposeColors[use]);
      // The running sum takes every use, drawn or not, so that the remainder below comes out
      // right. A total of 10 with uses 4, 0, 3 and 1 gives 8 here and a last box of 2.
      below += v;
    }
    const float other = energy->total[d] - below;
    if (other > 0) StackBox(canvas, *range, x1, x2, below, other, kPurposeColors[kOtherUse]);
  }
  CloseChart(canvas);
  return true;
}

bool DrawMonthlyDeliveredEnergyChart(Canvas& canvas, const std::optional<MonthlyDeliveredByPurpose>& monthly,
                                     char decimal_separator) {
  if (!monthly) return false;
  MonthlyDeliveredByPurpose mwh{};
  std::array<float, 12> totals{};
  RangeScan scan(kSentinel, false);
  for (int m = 0; m < 12; ++m) {
    for (int p = 0; p < kPurposeCount; ++p) {
      mwh[p][m] = (*monthly)[p][m] / 1000.0f;
      totals[m] += mwh[p][m];
    }
    scan.add(totals[m]);
  }
  const auto range = scan.finish(1, LowerClamp::None);
  BeginChart(canvas);
  DrawLegend(canvas, kPurposeLegend);
  canvas.setDrawWidth(1);
  for (int m = 1; m <= 12; ++m) {
    // The month's number centred under its bar.
    const std::string month = std::to_string(m);
    canvas.setCurrentX(kPlotLeft + kPlotWidth / 12 * (m - 0.5) - canvas.textWidth(month) / 2);
    canvas.setCurrentY(550);
    canvas.print(month);
    if (m < 12) {
      // Eleven dividers stand at the ends of the months on the hour axis; December's end needs
      // none. The month numbers are centred in twelve equal slots.
      const double x = HourX(common::kMonthEndHour[static_cast<std::size_t>(m - 1)]);
      canvas.line(x, kPlotTop, x, kPlotBottom, kGridGrey);
    }
  }
  DrawValueGrid(canvas);
  if (!range) return true;  // month totals that never left the sentinel: the frame alone, as the daily charts
  DrawValueLabels(canvas, *range, "##0.00", decimal_separator);
  const double slot = kPlotWidth / 12;
  for (int p = 0; p < kPurposeCount; ++p) {
    for (int m = 0; m < 12; ++m) {
      float below = 0;
      // The foot of box p is the sum of the purposes before it, counted afresh for each box. With
      // a lower bound of 0, parts of 3 and 2 put the third box's foot at 5.
      for (int q = 0; q < p; ++q) below += mwh[q][m] - range->lower;
      const float v = mwh[p][m];
      if (v <= 0) continue;
      // A sixth of the slot stays free on each side and the bar takes the remaining two thirds: a
      // slot of 60 gives margins of 10 and a bar of 40.
      const double x1 = kPlotLeft + m * slot + slot / 6;
      canvas.fillBox(x1, kPlotBottom - range->scale * below, x1 + 2 * slot / 3,
                     kPlotBottom - range->scale * (below + (v - range->lower)), kPurposeColors[p]);
    }
  }
  // The outlines come after all the fills, as a later box would paint over an outline drawn
  // earlier. Months without a positive total get none.
  for (int m = 0; m < 12; ++m) {
    if (totals[m] <= 0) continue;
    float stack = 0;
    for (int p = 0; p < kPurposeCount; ++p) stack += mwh[p][m] - range->lower;
    const double x1 = kPlotLeft + m * slot + slot / 6;
    canvas.box(x1, kPlotBottom, x1 + 2 * slot / 3, kPlotBottom - range->scale * stack, kBlack);
  }
  CloseChart(canvas);
  return true;
}

bool DrawDeliveredPrimaryEnergyChart(Canvas& canvas, const std::string& task_base, int zone, char decimal_separator) {
  const auto source = FindHourlyResultSource(task_base, zone);
  if (!source) return false;
  const auto delivered = ReadDailyMonthly(*source, kTotalUse.building, kTotalUse.zone);
  const auto primary = delivered ? ReadDailyMonthly(*source, kPrimary.building, kPrimary.zone) : std::nullopt;
  if (!primary) return false;
  // Both series go through one scan, so the two curves share an axis and can be compared by
  // height.
  RangeScan scan(kSentinel, true);
  for (int d = 0; d < kDays; ++d) {
    scan.add(delivered->daily[d]);
    scan.add(primary->daily[d]);
  }
  const auto range = scan.finish(1, LowerClamp::None);
  if (!DrawDailyFrame(canvas, kPrimaryLegend, range, decimal_separator)) return true;
  canvas.setDrawWidth(2);
  // Starts at 1 because each segment joins element k - 1 to element k, which makes kDays - 1
  // segments for each curve.
  for (int k = 1; k < kDays; ++k) {
    const double x1 = DayX(k - 0.5);
    const double x2 = DayX(k + 0.5);
    canvas.line(x1, range->y(delivered->daily[k - 1]), x2, range->y(delivered->daily[k]), kPrimaryLegend[0].color);
    canvas.line(x1, range->y(primary->daily[k - 1]), x2, range->y(primary->daily[k]), kPrimaryLegend[1].color);
  }
  CloseChart(canvas);
  return true;
}

}  // namespace charts
