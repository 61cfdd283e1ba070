// The daily course chart: which hours and what kind of day a pick means, and what the dialog reads,
// scales and refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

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
