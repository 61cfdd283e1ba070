// The daily course chart: which hours and what kind of day a pick means, and what the dialog reads,
// scales and refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "main/pages/servicedialogs/frm_hour_chart.h"
#include "testsupport/headless_host.h"
#include "testsupport/list_choice.h"
#include "testsupport/temp_dir.h"

namespace servicedialogs {
namespace {

TEST(DayChartTest, DayOfYearAndKindOfDay) {
  struct Case {
    int month, day, day_of_year;
    const char* kind;  // 1 January a Monday
  };
  const Case cases[] = {
      {0, 1, 1, "státní svátek"}, {0, 2, 2, "úterý"},  {0, 7, 7, "neděle"},
      {2, 31, 90, "sobota"},      {11, 31, 365, "pondělí"}, {1, 30, 59, "středa"},  // 30 February is cut to the 28th
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayOfYear(c.month, c.day), c.day_of_year) << c.month << "/" << c.day;
    EXPECT_EQ(DayKindName(DayKind(c.day_of_year, 0)), c.kind) << c.day_of_year;
  }
  EXPECT_EQ(DayKindName(DayKind(2, 6)), "pondělí");  // 1 January a Sunday
}

// The chart as drawn on a canvas of 1000 x 600 pixels (one pixel a unit of the user scale): the value
// labels run from the smallest of the year (never above 0) to the greatest, every bar stands on the
// bottom line and the greatest of the year reaches y = 100, whichever series it belongs to.
TEST(DayChartTest, LabelsAndBarsFollowTheYearScale) {
  namespace draw = platform::draw;
  const auto labels = [](const draw::Canvas& c) {
    std::vector<std::string> out;
    for (const draw::DrawOp& op : c.displayList().ops)
      if (const auto* t = std::get_if<draw::TextOp>(&op); t != nullptr && t->topLeft.x < 70) out.push_back(t->text);
    return out;
  };
  struct Bar {
    double left, top, bottom;
    draw::Color colour;
  };
  const auto bars = [](const draw::Canvas& c) {
    std::vector<Bar> out;
    for (const draw::DrawOp& op : c.displayList().ops)
      if (const auto* b = std::get_if<draw::BoxOp>(&op); b != nullptr && b->fill)
        out.push_back({std::min(b->corner1.x, b->corner2.x), std::min(b->corner1.y, b->corner2.y),
                       std::max(b->corner1.y, b->corner2.y), *b->fill});
    return out;
  };
  const auto colour = draw::rgb(210, 56, 108);
  draw::Canvas canvas(draw::PixelSize{1000, 600});

  // A column of zeros: empty bars on the bottom line, every label 0.00.
  DayChartData zeros{{std::vector<float>(8760, 0.0f)}};
  SetYearExtremes(zeros);
  DrawDayChart(canvas, zeros, 1, colour, ',');
  EXPECT_EQ(labels(canvas), std::vector<std::string>(6, "0,00"));
  auto drawn = bars(canvas);
  ASSERT_EQ(drawn.size(), 24u);
  for (const Bar& b : drawn) EXPECT_NEAR(b.bottom - b.top, 0, 1e-6);

  // Set points of 18 at night and 22 by day: the scale still starts at 0 and tops at 22.0.
  DayChartData setpoints{{std::vector<float>(8760, 18.0f)}};
  for (int h = 0; h < 8760; ++h)
    if (h % 24 >= 6 && h % 24 < 22) setpoints.series[0][static_cast<std::size_t>(h)] = 22.0f;
  SetYearExtremes(setpoints);
  DrawDayChart(canvas, setpoints, 90, colour, ',');
  EXPECT_EQ(labels(canvas), (std::vector<std::string>{"0,00", "4,40", "8,80", "13,2", "17,6", "22,0"}));
  drawn = bars(canvas);
  ASSERT_EQ(drawn.size(), 24u);
  EXPECT_NEAR(drawn[0].top, 500 - 18 * 400.0 / 22, 1e-3);
  EXPECT_NEAR(drawn[0].bottom, 500, 1e-6);
  EXPECT_NEAR(drawn[12].top, 100, 1e-3);
  EXPECT_NEAR(drawn[12].left, 850.0 / 24 * 12 + 112, 1e-6);
  for (const Bar& b : drawn) EXPECT_EQ(b.colour, colour);

  // Lighting: the night hours 1 to 6 and 22 to 24 in their own colour.
  setpoints.lighting = true;
  DrawDayChart(canvas, setpoints, 90, colour, ',');
  drawn = bars(canvas);
  ASSERT_EQ(drawn.size(), 24u);
  for (int k = 1; k <= 24; ++k)
    EXPECT_EQ(drawn[static_cast<std::size_t>(k - 1)].colour, k <= 6 || k >= 22 ? draw::rgb(170, 148, 9) : colour) << k;

  // Ventilation: three bars an hour side by side, all on the scale of the greatest of the three.
  DayChartData air{{std::vector<float>(8760, 100.0f), std::vector<float>(8760, 50.0f), std::vector<float>(8760, 200.0f)}};
  SetYearExtremes(air);
  DrawDayChart(canvas, air, 365, colour, ',');
  EXPECT_EQ(labels(canvas).back(), "200");
  drawn = bars(canvas);
  ASSERT_EQ(drawn.size(), 72u);
  const draw::Color colours[] = {colour, draw::rgb(181, 90, 48), draw::rgb(51, 204, 51)};
  const double tops[] = {300, 400, 100};
  for (std::size_t s = 0; s < 3; ++s) {
    EXPECT_EQ(drawn[s].colour, colours[s]);
    EXPECT_NEAR(drawn[s].left, 105 + 10.0 * static_cast<double>(s), 1e-6);
    EXPECT_NEAR(drawn[s].top, tops[s], 1e-3);
  }
}

class HourChartTest : public testsupport::HeadlessTest {
 protected:
  // An hourly file whose column c holds c + hour of the day / 100 in every hour (column 9 in m3/h:
  // 0.001 per hour of the day), so each column and hour can be told apart.
  std::string WriteHourlyFile() {
    const auto path = dir.path() / "Dum_HodinovaData_Zona01.csv";
    std::ofstream out(path);
    out << "Hour";
    for (int c = 1; c <= 70; ++c) out << ";C" << c;
    out << "\n";
    for (int h = 1; h <= 8760; ++h) {
      out << h;
      for (int c = 1; c <= 70; ++c) {
        const int hour_of_day = (h - 1) % 24;
        if (c == 9) out << ";" << 0.001 * hour_of_day;
        else out << ";" << c + hour_of_day / 100.0;
      }
      out << "\n";
    }
    return path.string();
  }
  frmHourChart& Open(const std::string& file, int column) {
    dialog = std::make_unique<frmHourChart>(rt, '.', 0);
    dialog->load();
    dialog->lblFile.setCaption(file);
    dialog->lblCol.setCaption(std::to_string(column));
    dialog->lblColor.setCaption("0");
    return *dialog;
  }
  testsupport::TempDir dir;
  std::unique_ptr<frmHourChart> dialog;
};

TEST_F(HourChartTest, ReadsTheColumnWithTheYearScaleFromZero) {
  const std::string file = WriteHourlyFile();
  auto& d = Open(file, 9);
  ASSERT_TRUE(d.ReadDayChartData());
  ASSERT_EQ(d.data().series.size(), 1u);
  EXPECT_FLOAT_EQ(d.data().series[0][23], 23.0f);  // l/h
  EXPECT_FLOAT_EQ(d.data().greatest, 23.0f);
  EXPECT_FLOAT_EQ(d.data().smallest, 0.0f);
  EXPECT_EQ(d.lblDen.caption(), "státní svátek");

  auto& ventilation = Open(file, 4);
  ASSERT_TRUE(ventilation.ReadDayChartData());
  ASSERT_EQ(ventilation.data().series.size(), 3u);  // supply, exhaust, natural inflow
  EXPECT_FLOAT_EQ(ventilation.data().series[2][0], 64.0f);
  EXPECT_FLOAT_EQ(ventilation.data().greatest, 64.23f);
}

TEST_F(HourChartTest, AnotherMonthStartsAtItsFirstDay) {
  auto& d = Open(WriteHourlyFile(), 1);
  ASSERT_TRUE(d.ReadDayChartData());
  d.cmbDen.setListIndex(30);
  EXPECT_EQ(d.dayOfYear(), 31);
  d.cmbMesic.setListIndex(3);
  EXPECT_EQ(d.cmbDen.listCount(), 30);
  EXPECT_EQ(d.dayOfYear(), 91);
}

// The day drawn is the positions of the month and the day: typed text must leave both chosen.
TEST_F(HourChartTest, MonthAndDayAreOnlyChosenFromTheirLists) {
  auto& d = Open(WriteHourlyFile(), 1);
  ASSERT_TRUE(d.ReadDayChartData());
  d.show();
  testsupport::ExpectChoiceSurvivesTyping(d.cmbMesic, 1);
  testsupport::ExpectChoiceSurvivesTyping(d.cmbDen, 27);
  EXPECT_EQ(d.dayOfYear(), 59);
}

TEST_F(HourChartTest, AFileThatCannotBeReadClosesTheDialogAfterTheMessage) {
  auto& d = Open((dir.path() / "chybi.csv").string(), 1);
  host.expectMsgBox(vbf::Title("Upozornění"),
                    vbf::Text("Soubor s hodinovými provozními údaji neexistuje nebo je poškozen - graf nelze zobrazit."),
                    vbf::Icon{vbf::MsgIcon::Critical}, vbf::MsgResult::OK);
  EXPECT_FALSE(d.ReadDayChartData());
  EXPECT_EQ(host.beeps(), 1);
  EXPECT_FALSE(d.loaded());
}

}  // namespace
}  // namespace servicedialogs
