// drawn_charts.cpp: the daily and monthly charts, their frame, axes, labels and bars.
#include "graphics/charts/drawn_charts.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "common/numeric.h"
#include "graphics/charts/legend_panels.h"
#include "graphics/graphics_strings.h"

namespace graphics {
namespace {

namespace draw = platform::draw;

constexpr draw::Color kBlack = draw::rgb(0, 0, 0);
constexpr draw::Color kGrey = draw::rgb(192, 192, 192);
// Plot rectangle in the 1000 x 600 units set by StartCanvas, with y growing downwards. kPlotHeight
// has to stay kPlotBottom - kPlotTop (540 - 50), and the width 950 - 100 appears as the literal
// 850 in DayBarSpan, MonthBarSpan and MonthLineX, so moving an edge means changing those too.
constexpr double kPlotLeft = 100, kPlotTop = 50, kPlotRight = 950, kPlotBottom = 540, kPlotHeight = 490;
// Start value of the searches for the largest day; its negation starts the search for the
// smallest. A NaN fails every comparison, so a series of nothing but NaN leaves it in place, and
// the exact == test afterwards detects that.
constexpr float kNoMaximum = -10000000.0F;
// The daily charts outline their bars only when the window is wider than this; the monthly chart
// outlines its bars at any width.
constexpr double kOutlineWindowWidth = 20000;

// A quantity read by a drawn chart: its column in the whole-building and in a zone file.
struct Column {
  int building, zone;
};
constexpr Column kTotal{29, 39}, kHeating{17, 28}, kCooling{18, 29}, kHotWater{16, 27}, kLighting{15, 26};
constexpr Column kPrimary{30, 40};

struct Series {
  Column column;
  draw::Color colour;
};
// Stacking order from the axis upwards. It has to follow the column list in
// StartDeliveredEnergyChart, because entry s is drawn with the values of daily[s + 1].
constexpr std::array<Series, 4> kUseSeries{{{kHeating, draw::rgb(214, 26, 70)},
                                            {kCooling, draw::rgb(35, 106, 185)},
                                            {kHotWater, draw::rgb(253, 220, 34)},
                                            {kLighting, draw::rgb(52, 9, 19)}}};
// Colour of the part of the total that the four uses do not account for.
constexpr draw::Color kOtherColour = draw::rgb(160, 196, 238);
constexpr draw::Color kPrimaryColour = draw::rgb(146, 106, 166);

// The daily and monthly sums [kWh] of the given columns, read before anything is drawn; nullopt
// when the file is missing or a column cannot be read.
struct Sums {
  // Both vectors run parallel to the requested columns: entry i belongs to columns[i].
  std::vector<DailySeries> daily;
  std::vector<MonthlySeries> monthly;
};
// One failing column discards the whole result, so a caller that gets a value can index every
// column it asked for without checking sizes.
std::optional<Sums> ReadSums(const CalculationResults& results, bool reference, const std::vector<Column>& columns) {
  const std::optional<HourlySource> source = FindHourlySource(TaskStem(results.resultsPath), reference);
  if (!source) return std::nullopt;
  Sums sums;
  HourlySeries hourly{};
  for (const Column& c : columns) {
    if (!LoadCsvColumn(source->path, source->column(c.building, c.zone), source->firstLine, hourly))
      return std::nullopt;
    DailySeries daily{};
    MonthlySeries monthly{};
    HourlyToDailyMonthly(hourly, daily, monthly);
    sums.daily.push_back(daily);
    sums.monthly.push_back(monthly);
  }
  return sums;
}

// Runs before the sums are read, so a failed read leaves an empty box instead of the previous
// chart.
void ClearDrawing(ChartTab& tab) {
  draw::Canvas& canvas = tab.drawBox.canvas();
  canvas.setPicture(nullptr);
  canvas.cls();
}

// The common start of the daily and monthly delivered-energy charts: a cleared box, the legend and
// the sums of the total and the four uses; nullopt when they cannot be read, the box then stays empty
// and no message is shown (the legend stands).
std::optional<Sums> StartDeliveredEnergyChart(ChartTab& tab, const ChartInput& input) {
  ClearDrawing(tab);
  DrawDeliveredEnergyLegend(tab.legend, input.results.buildingName);
  // The order fixes the indices used by the callers: 0 is the total, 1 to 4 are heating, cooling,
  // hot water and lighting.
  return ReadSums(input.results, tab.reference, {kTotal, kHeating, kCooling, kHotWater, kLighting});
}

// Centres on the 1000-unit canvas width, not on the plot. The width is measured with the current
// font, so size and weight must be set before the call: a text 200 wide starts at x = 400.
void PrintCentred(draw::Canvas& canvas, double y, const std::string& text) {
  canvas.setCurrentX((1000 - canvas.textWidth(text)) / 2);
  canvas.setCurrentY(y);
  canvas.print(text);
}

void PrintAt(draw::Canvas& canvas, double x, double y, const std::string& text) {
  canvas.setCurrentX(x);
  canvas.setCurrentY(y);
  canvas.print(text);
}

// The scale comes first because every later coordinate is given in its units. The font is left at
// size 6, not bold, which the axis labels rely on.
void StartCanvas(draw::Canvas& canvas) {
  canvas.scale(0, 0, 1000, 600);
  canvas.setDrawWidth(1);
  canvas.setFontBold(false);
  canvas.box(kPlotLeft, kPlotTop, kPlotRight, kPlotBottom, kBlack);
  canvas.setFontSize(6);
}

// Eight inner lines cut the plot into nine bands of 490 / 9, about 54.4 units. The black axes
// follow the grey lines so that they cover the line ends touching them. Bars are drawn later and
// hide the grid behind them.
void GridAndAxes(draw::Canvas& canvas) {
  for (int i = 1; i <= 8; ++i) {
    const double y = kPlotBottom - kPlotHeight * i / 9;
    canvas.line(kPlotLeft, y, kPlotRight, y, kGrey);
  }
  canvas.line(kPlotLeft, kPlotBottom, kPlotRight, kPlotBottom, kBlack);
  canvas.line(kPlotLeft, kPlotTop, kPlotLeft, kPlotBottom, kBlack);
}

// Ten value labels from bottom to top; they share the left edge given by the width of `widest`.
void ValueLabels(draw::Canvas& canvas, const ValueRange& range, const char* pattern, double gap, const std::string& widest,
                 char separator) {
  const double x = kPlotLeft - canvas.textWidth(widest) - gap;
  for (int i = 0; i <= 9; ++i) {
    // The two ends take the range limits directly, free of rounding from the interpolation. With a
    // range of 0 to 90, label 3 reads 30 and belongs to the grid line at y = 540 - 490 * 3 / 9,
    // about 376.7; the text is placed 5 units higher.
    const double value = i == 0 ? range.bottom : i == 9 ? range.top : range.bottom + (range.top - range.bottom) * i / 9.0;
    PrintAt(canvas, x, kPlotBottom - kPlotHeight * i / 9 - 5, common::FormatPattern(value, pattern, separator));
  }
}

// Weight and size are set before each centred text, since they change its measured width. Bold is
// switched off again at the end and the size stays 6.
void Captions(draw::Canvas& canvas, const std::string& axisCaption, const std::string& title, const std::string& unit) {
  canvas.setFontBold(true);
  canvas.setFontSize(6);
  PrintCentred(canvas, 570, axisCaption);
  canvas.setFontSize(12);
  PrintCentred(canvas, 20, title);
  canvas.setFontSize(6);
  PrintAt(canvas, 20, 290, unit);
  canvas.setFontBold(false);
}

// Frame, day labels, grid, axes, value labels and captions of a daily chart.
void DailyFrame(draw::Canvas& canvas, const ValueRange& range, const std::string& title, char separator) {
  // Day numbers at the ends of January to November in a 365-day year, index for index with
  // kMonthEndHour. December is left out of the loop: its line would fall on the right edge of the
  // frame, and its label 365 is printed separately.
  static constexpr std::array<const char*, 11> kLastDays{"31",  "59",  "90",  "120", "151", "181",
                                                         "212", "243", "273", "304", "334"};
  StartCanvas(canvas);
  PrintAt(canvas, 97, 550, "0");
  for (std::size_t m = 0; m < kLastDays.size(); ++m) {
    const double x = MonthLineX(common::kMonthEndHour[m]);
    canvas.line(x, kPlotTop, x, kPlotBottom, kGrey);
    PrintAt(canvas, x - canvas.textWidth(kLastDays[m]) / 2, 550, kLastDays[m]);
  }
  PrintAt(canvas, kPlotRight - canvas.textWidth("365") / 2, 550, "365");
  GridAndAxes(canvas);
  ValueLabels(canvas, range, "##0.0", 15, common::FormatPattern(range.top, "##0.0", separator), separator);
  Captions(canvas, gs(338), title, "kWh");
}

// The frame is drawn a second time because bars filled along its edges have painted over parts of
// it.
void Finish(ChartTab& tab) {
  draw::Canvas& canvas = tab.drawBox.canvas();
  canvas.setDrawWidth(1);
  canvas.box(kPlotLeft, kPlotTop, kPlotRight, kPlotBottom, kBlack);
  if (tab.drawBox.visible()) (void)tab.drawBox.setFocus();
}

// Maps range.bottom to y = 540 and range.top to y = 50. For a range of 0 to 98 the scale is 5, so
// the value 20 lies at y = 440.
double ValueY(const ValueRange& range, double value) { return kPlotBottom - (value - range.bottom) * range.scale(); }

}  // namespace

// Canvas units per unit of value. Top and bottom must differ, otherwise this divides by zero;
// ranges built by WidenedRange from ordinary values meet that.
double ValueRange::scale() const { return std::abs(kPlotHeight / std::abs(static_cast<double>(top) - bottom)); }

// Equal limits are moved apart by 1 each way: 5 and 5 become 6 and 4, which puts the value 5 at
// half the plot height. An all-zero delivered-energy chart gets an axis from -1 to 1 the same way.
ValueRange WidenedRange(float top, float bottom) {
  if (top == bottom) return {top + 1, bottom - 1};
  return {top, bottom};
}

// A bar is 850 / 365, about 2.33 units wide, and centred on the day's position: day 1 covers about
// 101.16 to 103.49. The right edge of day d is the left edge of day d + 1, so there are no gaps.
std::pair<double, double> DayBarSpan(int day) {
  const double w = static_cast<float>(850.0 / 365.0);
  return {kPlotLeft + w * (day - 0.5), kPlotLeft + w * (day + 0.5)};
}

// Twelve equal slots of about 70.83 units, the bar taking the middle two thirds: month 1 covers
// about 111.8 to 159.0. The grey month lines come from MonthLineX and follow the real month
// lengths, so they do not fall exactly on the slot borders.
std::pair<double, double> MonthBarSpan(int month) {
  const double w = 850.0 / 12.0;
  const double slot = kPlotLeft + (month - 1) * w;
  return {slot + w / 6, slot + 5 * w / 6};
}

// Position of an hour in a year of 8760 hours: hour 744, the end of day 31, gives x of about
// 172.2.
double MonthLineX(int endHour) { return kPlotLeft + 850.0 * endHour / 8760.0; }

// Stacks the four uses day by day, then puts the rest of the total on top. The axis is scaled to
// the largest daily total.
ChartOutcome DrawDailyDeliveredEnergy(ChartTab& tab, const ChartInput& input) {
  const std::optional<Sums> sums = StartDeliveredEnergyChart(tab, input);
  if (!sums) return {};
  const DailySeries& totals = sums->daily[0];
  float top = kNoMaximum;
  for (float v : totals)
    if (v > top) top = v;
  if (top == kNoMaximum) return {};  // no usable day (unreadable values): no axis to draw
  const ValueRange range = WidenedRange(top, 0);
  draw::Canvas& canvas = tab.drawBox.canvas();
  DailyFrame(canvas, range, gs(tab.reference ? 508 : 339), input.options.decimalSeparator);
  // Running sum of the uses already handled for each day, which is the value where the next part
  // of the bar starts.
  DailySeries base{};
  for (std::size_t s = 0; s < kUseSeries.size(); ++s) {
    const DailySeries& values = sums->daily[s + 1];
    for (int d = 1; d <= 365; ++d) {
      const float v = values[static_cast<std::size_t>(d - 1)];
      const float below = base[static_cast<std::size_t>(d - 1)];
      if (v > 0) {
        const auto [x1, x2] = DayBarSpan(d);
        // With a range of 0 to 98 (scale 5), heating 10 fills y 540 to 490 and cooling 4 continues
        // from 490 to 470.
        const double y1 = s == 0 ? kPlotBottom : ValueY(range, below);
        canvas.fillBox(x1, y1, x2, y1 - (v - range.bottom) * range.scale(), kUseSeries[s].colour);
      }
    }
    // Updated for every day, including those whose value was not drawn, so that after the last use
    // it holds the full sum needed for the remainder below.
    for (std::size_t d = 0; d < 365; ++d) base[d] = s == 0 ? values[d] : base[d] + values[d];
  }
  for (int d = 1; d <= 365; ++d) {
    // What the total has beyond the four uses: a total of 20 over uses of 14 leaves 6, stacked
    // from the value 14 up to 20. Days where the uses reach or exceed the total get no such part.
    const float other = totals[static_cast<std::size_t>(d - 1)] - base[static_cast<std::size_t>(d - 1)];
    if (other <= 0) continue;
    const auto [x1, x2] = DayBarSpan(d);
    const double y1 = ValueY(range, base[static_cast<std::size_t>(d - 1)]);
    canvas.fillBox(x1, y1, x2, y1 - (other - range.bottom) * range.scale(), kOtherColour);
  }
  // One outline around each day's whole bar, up to the total. It has to wait until all fills are
  // done, because neighbouring bars share an edge and a later fill would cover it.
  if (input.options.windowWidth > kOutlineWindowWidth) {
    for (int d = 1; d <= 365; ++d) {
      const float total = totals[static_cast<std::size_t>(d - 1)];
      if (total <= 0) continue;
      const auto [x1, x2] = DayBarSpan(d);
      canvas.box(x1, kPlotBottom, x2, ValueY(range, total), kBlack);
    }
  }
  Finish(tab);
  return {};
}

ChartOutcome DrawDailyPrimaryEnergy(ChartTab& tab, const ChartInput& input) {
  ClearDrawing(tab);
  // The legend is emptied up front and redrawn only once the annual sum is known, so it stays
  // blank when the file cannot be read.
  tab.legend.canvas().cls();
  const std::optional<Sums> sums = ReadSums(input.results, tab.reference, {kPrimary});
  if (!sums) return {};  // an empty box, no message
  const DailySeries& values = sums->daily[0];
  // Unlike the delivered-energy charts, the lower limit is searched too, because daily values can
  // be negative here.
  float top = kNoMaximum, bottom = -kNoMaximum, annual = 0;
  for (float v : values) {
    if (v > top) top = v;
    if (v < bottom) bottom = v;
    annual += v;
  }
  if (top == kNoMaximum || bottom == -kNoMaximum) return {};  // no usable day: nothing is drawn
  const ValueRange range = WidenedRange(top, bottom);
  DrawPrimaryEnergyLegend(tab.legend, input.results.buildingName, annual, tab.reference,
                          input.options.decimalSeparator);
  draw::Canvas& canvas = tab.drawBox.canvas();
  DailyFrame(canvas, range, gs(tab.reference ? 512 : 511), input.options.decimalSeparator);
  // Neighbouring bars share an edge: all bars are filled before any is outlined, so no fill covers
  // the outline of the day before it.
  const bool outlines = input.options.windowWidth > kOutlineWindowWidth;
  for (int pass = 0; pass < (outlines ? 2 : 1); ++pass) {
    for (int d = 1; d <= 365; ++d) {
      const auto [x1, x2] = DayBarSpan(d);
      // Bars start at the plot's lower edge, which stands for the smallest day and not for zero.
      // With days from -99 to 265, a day of 0 rises 99 / 364 of the height, to y of about 406.7,
      // and the day of -99 has no height.
      const double y2 = ValueY(range, values[static_cast<std::size_t>(d - 1)]);
      if (pass == 0) canvas.fillBox(x1, kPlotBottom, x2, y2, kPrimaryColour);
      else canvas.box(x1, kPlotBottom, x2, y2, kBlack);
    }
  }
  Finish(tab);
  return {};
}

// Takes the total at index 0 and the uses at 1 to 4, and returns MWh with the uses at 0 to 3 and
// the remainder at 4. A total of 1000 kWh with uses of 500, 200, 100 and 50 leaves 150, stored as
// 0.15.
MonthlyStack MonthlyDeliveredStack(const std::array<MonthlySeries, 5>& kwh) {
  MonthlyStack stack{};
  for (std::size_t m = 0; m < 12; ++m) {
    float other = kwh[0][m] - kwh[1][m] - kwh[2][m] - kwh[3][m] - kwh[4][m];
    // The negated test catches NaN as well as negative remainders. After this clamp the stack can
    // be higher than the month's total.
    if (!(other >= 0)) other = 0;
    for (std::size_t s = 0; s < 4; ++s) stack[s][m] = kwh[s + 1][m] / 1000;
    stack[4][m] = other / 1000;
  }
  return stack;
}

ChartOutcome DrawMonthlyDeliveredEnergy(ChartTab& tab, const ChartInput& input) {
  const std::optional<Sums> sums = StartDeliveredEnergyChart(tab, input);
  if (!sums) return {};
  const MonthlyStack stack = MonthlyDeliveredStack(
      {sums->monthly[0], sums->monthly[1], sums->monthly[2], sums->monthly[3], sums->monthly[4]});
  // The axis top comes from the stacked sums, not from the totals, since the clamped remainder can
  // make a stack exceed its total. The flag takes January's sum whatever its sign.
  float top = 0;
  bool first = true;
  for (std::size_t m = 0; m < 12; ++m) {
    const float sum = stack[0][m] + stack[1][m] + stack[2][m] + stack[3][m] + stack[4][m];
    if (first || sum > top) top = sum;
    first = false;
  }
  const ValueRange range = WidenedRange(top, 0);
  draw::Canvas& canvas = tab.drawBox.canvas();
  StartCanvas(canvas);
  static constexpr std::array<double, 12> kMonthLabelX{130, 202, 274, 346, 418, 490, 560, 630, 700, 770, 840, 910};
  for (int m = 1; m <= 12; ++m) {
    PrintAt(canvas, kMonthLabelX[static_cast<std::size_t>(m - 1)], 550, std::to_string(m));
    if (m == 12) continue;
    const double x = MonthLineX(common::kMonthEndHour[static_cast<std::size_t>(m - 1)]);
    canvas.line(x, kPlotTop, x, kPlotBottom, kGrey);
  }
  GridAndAxes(canvas);
  const char separator = input.options.decimalSeparator;
  // The left edge is measured with one decimal while the labels print two, so the gap of 25 also
  // has to hold the extra digit.
  ValueLabels(canvas, range, "##0.00", 25, common::FormatPattern(range.top, "##0.0", separator), separator);
  Captions(canvas, gs(349), gs(tab.reference ? 509 : 348), "MWh");
  // Indexed like the stack: the colours of kUseSeries in the same order, then the remainder. A
  // change to one list has to be repeated in the other.
  static constexpr std::array<draw::Color, 5> kColours{draw::rgb(214, 26, 70), draw::rgb(35, 106, 185),
                                                      draw::rgb(253, 220, 34), draw::rgb(52, 9, 19), kOtherColour};
  for (std::size_t s = 0; s < 5; ++s) {
    for (int m = 1; m <= 12; ++m) {
      const std::size_t i = static_cast<std::size_t>(m - 1);
      double below = 0;
      // Height of the parts underneath, summed anew for each part. With a range of 0 to 0.98
      // (scale 500), parts of 0.5 and 0.2 fill y 540 to 290 and 290 to 190.
      for (std::size_t k = 0; k < s; ++k) below += stack[k][i] - range.bottom;
      const float v = stack[s][i];
      if (!(v > 0)) continue;
      const auto [x1, x2] = MonthBarSpan(m);
      canvas.fillBox(x1, kPlotBottom - range.scale() * below, x2, kPlotBottom - range.scale() * (below + v - range.bottom),
                     kColours[s]);
    }
  }
  // Outlines follow in their own loop after all fills, one box around each month's whole stack.
  // Months whose sum is not positive, NaN included, get none.
  for (int m = 1; m <= 12; ++m) {
    const std::size_t i = static_cast<std::size_t>(m - 1);
    const float sum = stack[0][i] + stack[1][i] + stack[2][i] + stack[3][i] + stack[4][i];
    if (!(sum > 0)) continue;
    const auto [x1, x2] = MonthBarSpan(m);
    double height = 0;
    for (std::size_t k = 0; k < 5; ++k) height += stack[k][i] - range.bottom;
    canvas.box(x1, kPlotBottom, x2, kPlotBottom - range.scale() * height, kBlack);
  }
  Finish(tab);
  return {};
}

}  // namespace graphics
