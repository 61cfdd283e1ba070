// The annual courses: the time axis ticks, the axis captions, the statistics box, the chart drawn
// from a whole-building file with a left-out series, and the damaged-file message.
#include "graphics/charts/annual_courses_chart.h"
#include "graphics/charts/legend_panels.h"

#include <gtest/gtest.h>

#include "graphics/results/results_fixture.h"
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <variant>

#include "platform/forms/form.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace graphics {
namespace {

TEST(AnnualCourses, TicksCaptionsAndStatistics) {
  struct Case {
    int days, tick, label;
  };
  for (const Case& c : {Case{14, 1, 1}, Case{15, 1, 2}, Case{31, 1, 2}, Case{62, 2, 4}, Case{63, 5, 10},
                        Case{180, 5, 10}, Case{181, 10, 20}}) {
    EXPECT_EQ(TimeAxisTicks(c.days).tickStep, c.tick) << c.days;
    EXPECT_EQ(TimeAxisTicks(c.days).labelStep, c.label) << c.days;
  }
  EXPECT_EQ(JoinAxisCaption(JoinAxisCaption("", "Wh"), "C"), "kWh, °C");
  EXPECT_EQ(JoinAxisCaption(JoinAxisCaption("", "Wh"), "Wh"), "kWh");
  EXPECT_EQ(JoinAxisCaption(JoinAxisCaption("", "Wh"), "g"), "kWh, kg");

  AnnualCourses courses;
  courses.courseSlots[0] = {1, 0, 0, 0, 0, {}, "Wh", "Potřeba na vytápění", 0, 2.5F, 1, 365, true};
  courses.courseSlots[2] = {1, 0, 0, 0, 0, {}, "%", "Vnitřní rel. vlhkost", 30, 60, 45, 0, true};
  courses.courseSlots[3] = {1, 0, 0, 0, 0, {}, "C", "Teplota ext. vzduchu", -1.5F, 3.3F, 1.46F, 0, true};
  EXPECT_EQ(CourseStatisticsText(courses, ','),
            "POTŘEBA NA VYTÁPĚNÍ:\r\n  - minimální hodnota: 0,00 kWh\r\n  - maximální hodnota: 2,50 kWh\r\n"
            "  - průměrná hodnota: 1,00 kWh\r\n  - součet: 365,00 kWh\r\n\r\nVNITŘNÍ REL. VLHKOST:\r\n"
            "  - minimální hodnota: 30,00 %\r\n  - maximální hodnota: 60,00 %\r\n  - průměrná hodnota: 45,00 %\r\n\r\n"
            "TEPLOTA EXT. VZDUCHU:\r\n  - minimální hodnota: -1,50 °C\r\n  - maximální hodnota: 3,30 °C\r\n"
            "  - průměrná hodnota: 1,46 °C");
}

class CoursesChartTest : public testsupport::HeadlessTest {
 protected:
  CoursesChartTest() {
    results.resultsPath = (dir.path() / "dum.exm").string();
    results.zones = {{"Obytná zóna", "01.csv"}, {"Garáž", "02.csv"}};
    results.buildingName = "Dům";
    form.show();
  }
  ChartOutcome Draw() {
    ChartTab tab{chartBox, chart, drawBox, legend, false};
    const ChartInput input{results, options};
    return DrawAnnualCourses(tab, input, courses, host);
  }
  testsupport::TempDir dir;
  CalculationResults results;
  ChartOptions options;
  AnnualCourses courses;
  vbf::Form form{rt, "frmGrafika"};
  vbf::PictureBox chartBox{form, "Picture1"}, drawBox{form, "Picture2"}, legend{form, "frmLegenda"};
  vbf::Chart chart{form, "Graph1", &chartBox};
};

// The legend's title, a long name in capitals, ends inside the designed panel in each of its heads.
TEST_F(CoursesChartTest, TheLegendShowsTheWholeBuildingName) {
  legend.setWidth(2145);
  legend.setHeight(3120);
  struct Case {
    const char* name;
    const char* title;
    std::size_t lines;
  };
  for (const Case& c : {Case{"Rodinný dům", "RODINNÝ DŮM", 1},
                        Case{"Bytový dům Wolkerova ulice č. 12", "BYTOVÝ DŮM WOLKEROVA ULICE Č. 12", 2},
                        Case{"Polyfunkčnídůmnáměstísvobody", "POLYFUNKČNÍDŮMNÁMĚSTÍSVOBODY", 1}}) {
    for (const auto draw : {&DrawLegendHead, &DrawLegendHeadAt2}) {
      draw(legend, c.name);
      const double rule = 50.0 / 500 * legend.height() / 15.0, right = 98.0 / 100 * legend.width() / 15.0;  // pixels
      std::vector<std::string> printed;
      for (const auto& op : legend.canvas().displayList().ops) {
        const auto* text = std::get_if<platform::draw::TextOp>(&op);
        if (text == nullptr || text->topLeft.y >= rule) continue;
        printed.push_back(text->text);
        EXPECT_LE(text->topLeft.x + text->width, right + 0.5) << text->text << " runs past the panel";
        EXPECT_LE(text->topLeft.y + text->height, rule + 0.5) << text->text << " runs into the rule";
      }
      ASSERT_EQ(printed.size(), c.lines) << c.name;
      EXPECT_EQ(printed.size() == 1 ? printed[0] : printed[0] + " " + printed[1], c.title);
    }
  }
}

TEST_F(CoursesChartTest, ABuildingQuantityAndALeftOutZone) {
  fixture::WriteBuildingHourlyFile(dir.path() / "dum_HodinovaData_CelaBudova.csv",
                                   [](int, int h, int c) { return c == 1 ? h % 24 * 1000.0 : 0.0; }, false);
  courses.courseSlots[0].quantity = 6;  // heating need, column 1, in Wh
  courses.courseSlots[1].shown = 1;     // zone 2: its file is missing
  courses.courseSlots[1].level = 2;
  courses.firstDay = 0;
  courses.lastDay = 0;
  const ChartOutcome outcome = Draw();
  EXPECT_TRUE(outcome.statisticsShown);
  EXPECT_TRUE(courses.courseSlots[0].drawn);
  EXPECT_FALSE(courses.courseSlots[1].drawn);
  EXPECT_EQ(courses.courseSlots[0].unit, "Wh");
  EXPECT_FLOAT_EQ(courses.courseSlots[0].max, 23);   // kWh, hourly, over the first day
  EXPECT_FLOAT_EQ(courses.courseSlots[0].sum, 276);  // 0 + 1 + ... + 23 (hour 24 is 0)
  bool caption = false;
  for (const auto& op : drawBox.canvas().displayList().ops)
    if (const auto* t = std::get_if<platform::draw::TextOp>(&op)) caption |= t->text == "kWh";
  EXPECT_TRUE(caption);
}

// A span after 1 January: its curve starts on the left edge from the last hour (day) before the span,
// but the statistics hold the span's own hours (days) only, so a day's sum is what its 24 rows add up to.
TEST_F(CoursesChartTest, StatisticsHoldOnlyTheSpansOwnHoursAndDays) {
  fixture::WriteBuildingHourlyFile(dir.path() / "dum_HodinovaData_CelaBudova.csv",
                                   [](int, int h, int c) { return c == 1 ? h * 1000.0 : 0.0; }, false);
  struct Case {
    std::uint8_t valueKind;
    int firstDay, lastDay;
    float min, max, mean, sum;
  };
  // Hours 337..360 are 15 January, 313..336 the 14th; a day's daily value is the sum of its hours.
  for (const Case& c : {Case{0, 14, 14, 337, 360, 348.5F, 8364}, Case{1, 14, 14, 8364, 8364, 8364, 8364},
                        Case{0, 13, 14, 313, 360, 336.5F, 16152}, Case{1, 13, 14, 7788, 8364, 8076, 16152},
                        Case{1, 0, 1, 300, 876, 588, 1176}}) {
    courses.courseSlots[0].quantity = 6;  // heating need, column 1, in Wh
    courses.courseSlots[0].valueKind = c.valueKind;
    courses.firstDay = c.firstDay;
    courses.lastDay = c.lastDay;
    (void)Draw();
    const CourseSlot& slot = courses.courseSlots[0];
    const std::string what = std::to_string(c.valueKind) + " " + std::to_string(c.firstDay);
    EXPECT_FLOAT_EQ(slot.min, c.min) << what;
    EXPECT_FLOAT_EQ(slot.max, c.max) << what;
    EXPECT_FLOAT_EQ(slot.mean, c.mean) << what;
    EXPECT_FLOAT_EQ(slot.sum, c.sum) << what;
  }
}

// Each value of the left axis sits on its own grid line and ends before the plot's edge, however
// much wider the lowest value is than the highest; the end date stays inside the picture.
TEST_F(CoursesChartTest, ValueLabelsSitOnTheirLinesClearOfThePlot) {
  fixture::WriteBuildingHourlyFile(dir.path() / "dum_HodinovaData_CelaBudova.csv",
                                   [](int, int h, int c) { return c == 1 ? (h % 24 == 5 ? -1234000.0 : 5000.0) : 0.0; },
                                   false);
  courses.courseSlots[0].quantity = 6;
  courses.firstDay = 0;
  courses.lastDay = 0;
  (void)Draw();
  const auto& ops = drawBox.canvas().displayList().ops;
  std::vector<double> rows;
  double plotLeft = 1e9;
  for (const auto& op : ops)
    if (const auto* l = std::get_if<platform::draw::LineOp>(&op); l && l->from.y == l->to.y) {
      rows.push_back(l->from.y);
      plotLeft = std::min({plotLeft, l->from.x, l->to.x});
    }
  int labels = 0;
  for (const auto& op : ops) {
    const auto* t = std::get_if<platform::draw::TextOp>(&op);
    if (t == nullptr || t->topLeft.x >= plotLeft || t->text.find(',') == std::string::npos) continue;
    ++labels;
    EXPECT_LE(t->topLeft.x + t->width, plotLeft) << t->text << " runs into the plot";
    const double middle = t->topLeft.y + t->height / 2;
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [middle](double y) { return std::abs(y - middle) <= 1.5; }))
        << t->text << " is not centred on a grid line";
    if (t->text.find("24:00") != std::string::npos) EXPECT_LE(t->topLeft.x + t->width, drawBox.width() / 15.0);
  }
  EXPECT_EQ(labels, 10);
}

// Each day number of the time axis stands once: a span whose last tick is labelled (two days, a
// week) prints its end's number at the end only, and the other labels are all there.
TEST_F(CoursesChartTest, TheTimeAxisPrintsEachDayNumberOnce) {
  struct Case {
    int firstDay, lastDay;
    std::vector<std::string> numbers;
  };
  for (const Case& c : {Case{242, 243, {"242", "243", "244"}}, Case{0, 6, {"0", "1", "2", "3", "4", "5", "6", "7"}},
                        Case{151, 242, {"151", "161", "231", "241", "243"}}, Case{0, 364, {"0", "31", "334", "365"}}}) {
    courses.firstDay = c.firstDay;
    courses.lastDay = c.lastDay;
    (void)Draw();
    std::map<std::string, int> printed;
    for (const auto& op : drawBox.canvas().displayList().ops)
      if (const auto* t = std::get_if<platform::draw::TextOp>(&op);
          t && t->text.find_first_not_of("0123456789") == std::string::npos)
        ++printed[t->text];  // the day numbers: the value labels carry a comma, the dates dots
    for (const std::string& n : c.numbers) EXPECT_EQ(printed[n], 1) << n << " in the span from day " << c.firstDay;
  }
}

// A course of tenths of a kWh keeps its ten value labels apart and its top label at its greatest
// value; a range of whole units keeps one decimal.
TEST_F(CoursesChartTest, SmallRangesGetTheDecimalsThatKeepTheLabelsApart) {
  struct Case {
    double peakWh;
    const char* bottom;
    const char* top;
  };
  for (const Case& c : {Case{550, "0,00", "0,55"}, Case{45, "0,000", "0,045"}, Case{23000, "0,0", "23,0"}}) {
    fixture::WriteBuildingHourlyFile(dir.path() / "dum_HodinovaData_CelaBudova.csv",
                                     [&c](int, int h, int col) { return col == 1 && h % 24 == 12 ? c.peakWh : 0.0; },
                                     false);
    courses.courseSlots[0].quantity = 6;  // heating need, column 1, in Wh
    courses.firstDay = 0;
    courses.lastDay = 0;
    (void)Draw();
    std::vector<std::string> labels;
    for (const auto& op : drawBox.canvas().displayList().ops)
      if (const auto* t = std::get_if<platform::draw::TextOp>(&op); t && t->text.find(',') != std::string::npos)
        labels.push_back(t->text);
    ASSERT_EQ(labels.size(), 10U) << c.top;
    EXPECT_EQ(labels.front(), c.bottom);
    EXPECT_EQ(labels.back(), c.top);
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(std::unique(labels.begin(), labels.end()), labels.end()) << c.top << ": two grid lines share a label";
  }
}

// The legend places the hourly entries under their heading and rule, then the daily heading, its rule
// and entries, 60 units apart; zone texts only in a building of several zones.
TEST_F(CoursesChartTest, TheLegendStacksHourlyAndDailyEntries) {
  legend.setWidth(2145);
  legend.setHeight(3120);
  struct Case {
    std::vector<std::pair<int, int>> slots;  // slot, value kind
    int zones;
    bool hourlyHeading;
    std::vector<double> strokes, rules;  // legend units: the entries' strokes, the section rules
    double dailyHeading;
  };
  const std::vector<Case> cases{
      {{{1, 1}, {3, 1}}, 2, false, {135, 195}, {104}, 60},
      {{{0, 0}, {1, 1}, {3, 0}}, 2, true, {130, 190, 325}, {100, 294}, 250},
      {{{0, 0}}, 1, true, {130}, {100}, -1},
  };
  for (const Case& c : cases) {
    AnnualCourses shown;
    for (auto& s : shown.courseSlots) s.shown = 0;
    for (const auto& [slot, kind] : c.slots) {
      CourseSlot& s = shown.courseSlots[static_cast<std::size_t>(slot)];
      s.shown = 1;
      s.valueKind = static_cast<std::uint8_t>(kind);
      s.level = static_cast<std::uint8_t>(slot);
      s.caption = "Veličina " + std::to_string(slot);
    }
    DrawAnnualCoursesLegend(legend, "Dům", shown, c.zones);
    const double unit = legend.canvas().heightToPixels(500) / 500;  // pixels per legend unit
    std::vector<double> strokes, rules;
    std::map<std::string, double> texts;  // text, its top in legend units
    for (const auto& op : legend.canvas().displayList().ops) {
      if (const auto* l = std::get_if<platform::draw::LineOp>(&op); l && l->from.y == l->to.y && l->from.y > 50 * unit + 1)
        (l->width == 3 ? strokes : rules).push_back(l->from.y / unit);
      if (const auto* t = std::get_if<platform::draw::TextOp>(&op)) texts[t->text] = t->topLeft.y / unit;
    }
    SCOPED_TRACE(c.slots.size());
    ASSERT_EQ(strokes.size(), c.strokes.size());
    for (std::size_t i = 0; i < strokes.size(); ++i) EXPECT_NEAR(strokes[i], c.strokes[i], 2.5) << i;
    ASSERT_EQ(rules.size(), c.rules.size());
    for (std::size_t i = 0; i < rules.size(); ++i) EXPECT_NEAR(rules[i], c.rules[i], 2.5) << i;
    EXPECT_EQ(texts.contains("Hodinové hodnoty:"), c.hourlyHeading);
    EXPECT_EQ(texts.contains("Denní průměry či součty:"), c.dailyHeading > 0);
    if (c.dailyHeading > 0) {
      EXPECT_NEAR(texts["Denní průměry či součty:"], c.dailyHeading, 2.5);
    }
    // The caption stands 20 units above its stroke (the first slot of each case is the first entry).
    EXPECT_NEAR(texts["Veličina " + std::to_string(c.slots.front().first)], c.strokes.front() - 20, 2.5);
    for (const auto& [slot, kind] : c.slots) {
      const std::string zone = slot == 0 ? "(budova jako celek)" : "(zóna č. " + std::to_string(slot) + ")";
      EXPECT_EQ(texts.contains(zone), c.zones > 1) << zone;
    }
  }
  EXPECT_EQ(legend.canvas().drawWidth(), 1);
}

TEST_F(CoursesChartTest, DamagedHourlyFileIsReported) {
  std::ofstream(dir.path() / "dum_HodinovaData_CelaBudova.csv") << "Hodina;S1\n1;0\n";
  courses.courseSlots[0].quantity = 6;
  const std::string path = (dir.path() / "dum_HodinovaData_CelaBudova.csv").string();
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text("Soubor s hodinovými daty " + path +
                                                         " je poškozen, graf nelze zobrazit."));
  form.setMousePointer(vbf::kHourglassPointer);  // as the chart-set dispatcher draws
  (void)Draw();
  EXPECT_TRUE(drawBox.canvas().displayList().ops.size() <= 1) << "nothing drawn";
  EXPECT_EQ(form.mousePointer(), 0);
  EXPECT_EQ(host.beeps(), 1);
}

}  // namespace
}  // namespace graphics
