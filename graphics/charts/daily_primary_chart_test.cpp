// The daily primary-energy chart: its value axis runs from the smallest day to the largest, every day
// gets a bar rising from the plot's lower edge (negative days too), and the reference tab reads the
// second block of the same hourly file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "graphics/charts/drawn_charts.h"
#include "graphics/results/results_fixture.h"
#include "platform/forms/form.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace graphics {
namespace {

namespace draw = platform::draw;

constexpr draw::Color kBarColour = draw::rgb(146, 106, 166);

class DailyPrimaryChartTest : public testsupport::HeadlessTest {
 protected:
  DailyPrimaryChartTest() {
    results.resultsPath = (dir.path() / "dum.exm").string();
    results.zones = {{"Obytná zóna", "01.csv"}};
    results.buildingName = "Dům";
    form.show();
  }

  // Day d of block b holds kwh(b, d), all of it in the day's noon hour of column 30.
  void WriteDays(double (*kwh)(int block, int day)) {
    fixture::WriteBuildingHourlyFile(dir.path() / "dum_HodinovaData_CelaBudova.csv", [kwh](int b, int h, int c) {
      return c == 30 && h % 24 == 12 ? kwh(b, (h - 1) / 24 + 1) * 1000.0 : 0.0;
    });
  }

  // The bar heights [px] of days 1..365, in drawing order, and the height of the plot rectangle.
  struct Bars {
    std::vector<double> heights;
    double plot = 0;
  };
  Bars Draw(bool reference) {
    vbf::PictureBox& box = reference ? drawBoxRef : drawBox;
    ChartTab tab{reference ? chartBoxRef : chartBox, reference ? chartRef : chart, box,
                 reference ? legendRef : legend, reference};
    (void)DrawDailyPrimaryEnergy(tab, ChartInput{results, options});
    Bars bars;
    for (const auto& op : box.canvas().displayList().ops) {
      const auto* b = std::get_if<draw::BoxOp>(&op);
      if (b == nullptr) continue;
      const double height = b->corner1.y - b->corner2.y;
      if (b->fill == kBarColour) bars.heights.push_back(height);
      else if (!b->fill) bars.plot = std::abs(height);
    }
    return bars;
  }

  bool LegendShows(bool reference, const std::string& text) {
    for (const auto& op : (reference ? legendRef : legend).canvas().displayList().ops)
      if (const auto* t = std::get_if<draw::TextOp>(&op); t && t->text.find(text) != std::string::npos) return true;
    return false;
  }

  testsupport::TempDir dir;
  CalculationResults results;
  ChartOptions options;
  vbf::Form form{rt, "frmGrafika"};
  vbf::PictureBox chartBox{form, "Picture1"}, drawBox{form, "Picture2"}, legend{form, "frmLegenda"};
  vbf::PictureBox chartBoxRef{form, "Picture5"}, drawBoxRef{form, "Picture6"}, legendRef{form, "frmLegendaRef"};
  vbf::Chart chart{form, "Graph1", &chartBox}, chartRef{form, "Graph2", &chartBoxRef};
};

TEST_F(DailyPrimaryChartTest, TheAxisRunsFromTheSmallestDayAndEveryDayHasABar) {
  // Evaluated building: day d uses d - 100 kWh (days 1..99 negative); reference: 5 kWh every day.
  WriteDays([](int block, int day) { return block == 1 ? day - 100.0 : 5.0; });

  const Bars evaluated = Draw(false);
  ASSERT_EQ(evaluated.heights.size(), 365U);
  const double full = evaluated.heights[364];  // the largest day fills the plot
  EXPECT_NEAR(full, evaluated.plot, 0.5);
  EXPECT_NEAR(evaluated.heights[0], 0, 1e-6);  // the smallest (most negative) day has no height
  for (int day : {50, 100, 200})                // a negative, a zero and a positive day rise alike
    EXPECT_NEAR(evaluated.heights[static_cast<std::size_t>(day - 1)], full * (day - 1) / 364.0, 0.5) << day;
  // The legend holds the year's sum of the days, 30 295 kWh, whatever the axis.
  EXPECT_TRUE(LegendShows(false, "30,3 MWh"));

  // All days equal: the axis is widened by 1 each way and every bar is half the plot.
  const Bars reference = Draw(true);
  ASSERT_EQ(reference.heights.size(), 365U);
  for (double h : reference.heights) ASSERT_NEAR(h, reference.plot / 2, 0.5);
  EXPECT_TRUE(LegendShows(true, "1,8 MWh"));
}

TEST_F(DailyPrimaryChartTest, WithoutAnHourlyFileNothingIsDrawn) {
  EXPECT_TRUE(Draw(false).heights.empty());
  EXPECT_FALSE(LegendShows(false, "MWh"));
}

}  // namespace
}  // namespace graphics
