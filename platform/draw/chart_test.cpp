// chart_test.cpp: the chart model's grid and series, and what its layout draws.
#include "platform/draw/chart.h"

#include <gtest/gtest.h>

#include <numbers>
#include <map>
#include <set>

#include "platform/draw/chart_layout.h"

namespace platform::draw {
namespace {

// Checks the chart model directly and the layout through what it leaves on a canvas. The layout
// tests build a chart, draw it and read the canvas's display list back, picking out boxes, lines,
// texts or circles by type and telling them apart by colour or text. Several tests start from the
// shared chart built here, whose cell values encode their position, row 3 column 2 holding 32, so
// a mix-up of rows and columns shows in the numbers.
Chart twoSeriesThreePoints() {
  Chart chart;
  chart.setRowCount(3);     // data points
  chart.setColumnCount(2);  // series
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 2; ++c) chart.setData(r, c, r * 10 + c);
  chart.setColumnLabel(1, "vytápění");
  chart.setColumnLabel(2, "chlazení");
  EXPECT_TRUE(chart.setSeriesFillColor(1, rgb(255, 0, 0)));
  EXPECT_TRUE(chart.setSeriesFillColor(2, rgb(0, 255, 0)));
  return chart;
}

// Copies the operations of one type in drawing order, which lets the pie tests match slices to
// series by index.
template <class Op>
std::vector<Op> opsOf(const Canvas& canvas) {
  std::vector<Op> out;
  for (const DrawOp& op : canvas.displayList().ops)
    if (const Op* o = std::get_if<Op>(&op)) out.push_back(*o);
  return out;
}

// Legend swatches count as well as bars, since both are drawn as filled boxes.
size_t boxesFilledWith(const Canvas& canvas, Color c) {
  size_t n = 0;
  for (const BoxOp& b : opsOf<BoxOp>(canvas)) n += b.fill == c;
  return n;
}

TEST(ChartModel, GridGrowsKeepingValuesAndOutOfRangeCellsAreInert) {
  Chart chart = twoSeriesThreePoints();
  chart.setRowCount(4);
  chart.setColumnCount(3);
  EXPECT_EQ(chart.data(3, 2), 32);
  EXPECT_EQ(chart.data(4, 3), 0);
  EXPECT_EQ(chart.columnLabel(1), "vytápění");
  // Row 5 and row label 0 lie just outside the grid of 4 rows; writing there must neither fail nor
  // enlarge it.
  chart.setData(5, 1, 99);
  chart.setRowLabel(0, "x");
  EXPECT_EQ(chart.data(5, 1), 0);
  EXPECT_EQ(chart.rowLabel(0), "");
  // A count of 0 becomes 1, and shrinking to that row must leave its values alone, so column 2
  // still reads 12.
  chart.setRowCount(0);
  EXPECT_EQ(chart.rowCount(), 1);
  EXPECT_EQ(chart.data(1, 2), 12);
}

TEST(ChartModel, SeriesAreColumnsUnlessInRows) {
  Chart chart = twoSeriesThreePoints();
  EXPECT_EQ(chart.seriesCount(), 2);
  EXPECT_EQ(chart.pointCount(), 3);
  EXPECT_EQ(chart.value(2, 3), 32);
  EXPECT_EQ(chart.seriesLabel(2), "chlazení");
  // The flag changes the reading and not the data: series 2, point 1 is now row 2, column 1, hence
  // 21, and the column labels become point labels.
  chart.setSeriesInRows(true);
  EXPECT_EQ(chart.seriesCount(), 3);
  EXPECT_EQ(chart.value(2, 1), 21);
  EXPECT_EQ(chart.pointLabel(2), "chlazení");
}

TEST(ChartModel, SeriesStylesStayWithinTheSeriesAndResetRestoresDefaults) {
  Chart chart = twoSeriesThreePoints();
  SeriesStyle style{rgb(255, 255, 64), 2, 11, rgb(0, 0, 0), 1, rgb(0, 0, 0)};
  EXPECT_TRUE(chart.setSeriesStyle(2, style));
  // Writing past the last series is refused, whereas reading series 3 below still works and yields
  // its default style.
  EXPECT_FALSE(chart.setSeriesStyle(3, style));  // no third series
  EXPECT_FALSE(chart.setSeriesFillColor(0, rgb(1, 1, 1)));
  EXPECT_EQ(chart.seriesStyle(2), style);
  EXPECT_EQ(chart.seriesStyle(1).fillColor, rgb(255, 0, 0));
  EXPECT_EQ(chart.seriesStyle(3), Chart::defaultSeriesStyle(3));

  chart.setTitleText("Bilance");
  chart.setFootnoteText("Graf lze otáčet myší při stisku klávesy Ctrl.");
  chart.setShowLegend(true);
  chart.setChartType(ChartType::Bar3d);
  EXPECT_TRUE(chart.is3d());
  chart.reset();
  EXPECT_EQ(chart.rowCount(), 1);
  EXPECT_EQ(chart.columnCount(), 1);
  EXPECT_EQ(chart.titleText(), "");
  EXPECT_EQ(chart.footnoteText(), "");
  EXPECT_FALSE(chart.showLegend());
  EXPECT_EQ(chart.chartType(), ChartType::Bar2d);
  // After the reset there is a single series, yet reading series 2 must give the default and not
  // the style stored earlier.
  EXPECT_EQ(chart.seriesStyle(2), Chart::defaultSeriesStyle(2));
}

TEST(ChartLayout, PatternCodesInUseGiveDistinctHatchesAndPlainFillsNone) {
  // Direction and spacing together make up the look, so two codes may share one of them but not
  // both. Inserting a pair already present returns false and names the code that clashes.
  std::set<std::pair<int, int>> seen;
  for (int code : {3, 6, 11, 12, 14, 15, 17}) {
    Hatch h = hatchFor({rgb(0, 0, 0), 2, code, rgb(0, 0, 0), 1, rgb(0, 0, 0)});
    EXPECT_NE(h.directions, 0) << code;
    EXPECT_TRUE(seen.insert({h.directions, h.spacing}).second) << "pattern " << code;
  }
  // Either condition alone makes the fill plain: style 1 despite a pattern code, or a patterned
  // style with code 0.
  EXPECT_EQ(hatchFor({rgb(0, 0, 0), 1, 14, rgb(0, 0, 0), 1, rgb(0, 0, 0)}), Hatch{});
  EXPECT_EQ(hatchFor({rgb(0, 0, 0), 2, 0, rgb(0, 0, 0), 1, rgb(0, 0, 0)}), Hatch{});
}

TEST(ChartLayout, BarChartDrawsOneBarPerSeriesAndPointPlusLegendSwatches) {
  Chart chart = twoSeriesThreePoints();
  Canvas canvas({516, 303});
  drawChart(chart, canvas);
  // One box for each of the three data points; the legend is still hidden.
  EXPECT_EQ(boxesFilledWith(canvas, rgb(255, 0, 0)), 3u);
  EXPECT_EQ(boxesFilledWith(canvas, rgb(0, 255, 0)), 3u);

  chart.setShowLegend(true);
  chart.setTitleText("Měrná dodaná energie");
  chart.setValueAxisTitle("Dodaná energie [MWh]");
  drawChart(chart, canvas);
  // Three bars and one swatch. The second drawing goes to the same canvas, so this also depends on
  // drawChart clearing it first; otherwise the count would be 7.
  EXPECT_EQ(boxesFilledWith(canvas, rgb(255, 0, 0)), 4u);
  std::set<std::string> texts;
  for (const TextOp& t : opsOf<TextOp>(canvas)) texts.insert(t.text);
  EXPECT_TRUE(texts.count("Měrná dodaná energie"));
  EXPECT_TRUE(texts.count("Dodaná energie [MWh]"));
  EXPECT_TRUE(texts.count("chlazení"));

  chart.setChartType(ChartType::Bar3d);
  drawChart(chart, canvas);
  size_t darkStrokes = 0;  // right faces of the red bars, darker
  // 170 is two thirds of 255, the shade of a red bar's right face. More than three strokes means
  // that the faces are deeper than a single stroke per bar.
  for (const LineOp& l : opsOf<LineOp>(canvas)) darkStrokes += l.color == rgb(170, 0, 0);
  EXPECT_GT(darkStrokes, 3u);
}

// An axis title is drawn in its own font; the scale's labels keep theirs.
TEST(ChartLayout, AxisTitlesTakeTheirOwnFont) {
  Chart chart = twoSeriesThreePoints();
  chart.setValueAxisTitle("Měrný tepelný tok [W/K]");
  chart.setCategoryAxisTitle("Typ konstrukce");
  // With series in columns the rows are the data points, so this label appears on the category
  // axis and shows the scale's font.
  chart.setRowLabel(1, "leden");
  // Starts from the current title font so that the size is the one thing that differs from the
  // default.
  ChartFont ten = chart.axisTitleFont(1);
  ten.size = 10;
  chart.setAxisTitleFont(0, ten);
  chart.setAxisTitleFont(1, ten);
  Canvas canvas({516, 303});
  drawChart(chart, canvas);
  std::map<std::string, double> sizes;
  // Keyed by text, so a later operation with the same text would replace an earlier one; the three
  // strings looked up here differ.
  for (const TextOp& t : opsOf<TextOp>(canvas)) sizes[t.text] = t.font.size;
  // Sizes as the canvas reads them back, rounded to its pixels.
  EXPECT_NEAR(sizes["Měrný tepelný tok [W/K]"], 10, 0.5);
  EXPECT_NEAR(sizes["Typ konstrukce"], 10, 0.5);
  EXPECT_NEAR(sizes["leden"], Chart::defaultAxisLabelFont().size, 0.5);
}

// The value labels carry the user's decimal separator, which the chart's reset keeps.
TEST(ChartLayout, ValueLabelsTakeTheUsersDecimalSeparator) {
  Chart chart;
  chart.setColumnCount(2);
  // The largest value, 0.1, gives a fifth of 0.02 and thus a step of 0.02, which makes "0.02" the
  // first label above zero.
  chart.setData(1, 1, 0.1);
  chart.setData(1, 2, 0.05);
  // The chart is captured by reference and drawn on a new canvas per call, so each call reflects
  // the separator set at that moment.
  auto labels = [&chart] {
    Canvas canvas({516, 303});
    drawChart(chart, canvas);
    std::set<std::string> texts;
    for (const TextOp& t : opsOf<TextOp>(canvas)) texts.insert(t.text);
    return texts;
  };
  EXPECT_TRUE(labels().count("0.02"));
  chart.setDecimalSeparator(',');
  const auto czech = labels();
  EXPECT_TRUE(czech.count("0,02"));
  // Covers all drawn texts, so one label formatted without the separator is enough to fail.
  for (const std::string& t : czech) EXPECT_EQ(t.find('.'), std::string::npos) << t;
  chart.reset();
  EXPECT_EQ(chart.decimalSeparator(), ',');
}

TEST(ChartLayout, PieSlicesShareTheTurnInSeriesOrder) {
  Chart chart;
  chart.setChartType(ChartType::Pie2d);
  // One row with three columns makes one pie with three slices.
  chart.setColumnCount(3);
  chart.setData(1, 1, 50);
  chart.setData(1, 2, 25);
  chart.setData(1, 3, 25);
  Canvas canvas({400, 400});
  drawChart(chart, canvas);
  std::vector<CircleOp> slices = opsOf<CircleOp>(canvas);
  // An assertion that ends the test, because the lines below index into the slices.
  ASSERT_EQ(slices.size(), 3u);
  const double pi = std::numbers::pi;
  EXPECT_NEAR(slices[0].start, 0, 1e-12);
  // 50 out of 100 is half a turn, and each 25 adds a quarter, so the ends fall at π, 1.5π and 2π.
  EXPECT_NEAR(slices[0].end, pi, 1e-12);
  EXPECT_NEAR(slices[1].end, 1.5 * pi, 1e-12);
  EXPECT_NEAR(slices[2].end, 2 * pi, 1e-12);
  EXPECT_EQ(slices[1].fill, Chart::defaultSeriesStyle(2).fillColor);
}

// A patterned series fills its pie slice with the hatch in its pattern colour, and every hatch line
// stays inside its own slice.
TEST(ChartLayout, PieSlicesCarryTheirSeriesPatternInsideTheSlice) {
  Chart chart;
  chart.setChartType(ChartType::Pie2d);
  chart.setColumnCount(3);
  chart.setData(1, 1, 50);
  chart.setData(1, 2, 30);
  chart.setData(1, 3, 20);
  // Colours that differ by one step of blue are enough to trace each hatch line back to its
  // series.
  const Color colours[] = {rgb(0, 0, 1), rgb(0, 0, 2), rgb(0, 0, 3)};
  // A crossed pattern and two rising ones of different spacing, so the clipping is tried on
  // horizontal, vertical and diagonal lines.
  const int patterns[] = {14, 17, 11};
  for (int s = 1; s <= 3; ++s) {
    SeriesStyle style = chart.seriesStyle(s);
    style.fillStyle = 2;
    style.pattern = patterns[s - 1];
    style.patternColor = colours[s - 1];
    chart.setSeriesStyle(s, style);
  }
  Canvas canvas({400, 400});
  drawChart(chart, canvas);
  const std::vector<CircleOp> slices = opsOf<CircleOp>(canvas);
  ASSERT_EQ(slices.size(), 3u);
  const double full = 2 * std::numbers::pi;
  for (int s = 0; s < 3; ++s) {
    const CircleOp& slice = slices[static_cast<std::size_t>(s)];
    std::size_t lines = 0;
    for (const LineOp& l : opsOf<LineOp>(canvas)) {
      if (l.color != colours[s]) continue;
      ++lines;
      // The midpoint is checked along with the ends, since a line can have both ends on a slice's
      // edge and still pass outside it.
      for (const PointPx p : {l.from, l.to, PointPx{(l.from.x + l.to.x) / 2, (l.from.y + l.to.y) / 2}}) {
        const double dx = p.x - slice.centre.x, dy = slice.centre.y - p.y;
        // One pixel of slack allows for end points rounded to pixels.
        EXPECT_LE(std::hypot(dx, dy), slice.radius + 1.0);
        // Two full turns are added so that the remainder is taken of a positive number: the
        // arctangent is at least -π and the start below 2π, which leaves at least π.
        double a = std::fmod(std::atan2(dy, dx) - slice.start + 2 * full, full);
        if (a > full - 0.05) a = 0;  // on the start radius, within the pixel rounding
        // Within 2 px of the centre a rounded point has no meaningful angle, so only its distance
        // is checked there.
        if (std::hypot(dx, dy) > 2) EXPECT_LE(a, slice.end - slice.start + 0.05) << "series " << s + 1;
      }
    }
    // Without a minimum, a slice with no hatch at all would pass the checks above.
    EXPECT_GT(lines, 5u) << "series " << s + 1 << " has its pattern";
  }
}

}  // namespace
}  // namespace platform::draw
