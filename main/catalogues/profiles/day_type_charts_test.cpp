// The catalogue's charts and profile display: ranges and labels of the day-type charts, the values
// each picture reads from a profile file, the calendar bars, and the constants and tabs a shown
// profile sets.
#include <gtest/gtest.h>

#include "common/charts/drawn_chart.h"
#include "main/catalogues/profiles/day_type_charts.h"
#include "main/catalogues/profiles/frm_kat_hod_prof.h"
#include "main/catalogues/profiles/own_profile_table.h"
#include "main/catalogues/profiles/profile_file_loader.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace profiles {
namespace {

using main_hourly::DayType;

// Only row 0 takes the first argument and the other four rows take the second, so Filled(20, -50)
// holds 24 values of 20 and 96 of -50. A range taken from the first row alone would miss the -50.
DayTypeSchedule Filled(float weekday, float others) {
  DayTypeSchedule s{};
  for (std::size_t d = 0; d < 5; ++d) s[d].fill(d == 0 ? weekday : others);
  return s;
}

TEST(DayTypeChartTest, RangeLabelsFollowTheRangeRules) {
  // The lowest value here is 18, yet the labels expected below begin at 0,00: with positive values
  // only, the range still starts at zero. The single 20 in one hour sets the top, which gives
  // steps of 20 / 5 = 4.
  DayTypeSchedule setPoints = Filled(18, 19);
  setPoints[0][5] = 20;
  const struct {
    DayTypeSchedule values;
    ChartRange rule;
    std::array<std::string, 6> labels;
  } cases[] = {
      {Filled(-50, -50), ChartRange::AllValues, {"-50,0", "-50,0", "-50,0", "-50,0", "-50,0", "-50,0"}},
      {setPoints, ChartRange::AllValues, {"0,00", "4,00", "8,00", "12,0", "16,0", "20,0"}},
      {Filled(20, -50), ChartRange::AllValues, {"-50,0", "-36,0", "-22,0", "-8,00", "6,00", "20,0"}},
      {Filled(0.5f, 0), ChartRange::Fixed100, {"0,00", "20,0", "40,0", "60,0", "80,0", "100"}},
  };
  // Six labels span five equal steps. For -50 to 20 the step is 70 / 5 = 14, hence -50, -36, -22,
  // -8, 6 and 20. Equal values give a zero span and six equal labels, and Fixed100 runs from 0 to
  // 100 even though the largest value is 0.5.
  for (const auto& c : cases) EXPECT_EQ(RangeLabels(RangeOf(c.values, c.rule), ','), c.labels);
  // A zero span leaves the scale at the default of DayTypeRange.
  EXPECT_EQ(RangeOf(Filled(-50, -50), ChartRange::AllValues).scale, 100000);
  // Zeros and negative values together still hold nothing positive, which is what makes the range
  // blank.
  EXPECT_TRUE(RangeOf(Filled(0, -3), ChartRange::PositiveValues).blank);
  DayTypeSchedule single{};
  // One positive cell among 120 is enough to make the chart drawable and to set its top. 12.5 has
  // an exact float representation, so the plain equality below holds.
  single[3][7] = 12.5f;
  const DayTypeRange one = RangeOf(single, ChartRange::PositiveValues);
  EXPECT_FALSE(one.blank);
  EXPECT_EQ(one.max, 12.5f);
  EXPECT_EQ(RangeLabels(one, '.').back(), "12.5");
}

TEST(DayTypeChartTest, LabelDecimalsFollowTheMagnitude) {
  // Labels keep three digits: two decimals below 10, one from 10 and none from 100, so 10 and 100
  // themselves already belong to the next band. The magnitude counts without the sign, as -12.5
  // shows.
  const std::pair<double, const char*> cases[] = {{9.99, "9,99"}, {10, "10,0"}, {99.5, "99,5"}, {100, "100"}, {-12.5, "-12,5"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(chartdraw::MagnitudeLabel(value, ','), text) << value;
}

TEST(DayTypeChartTest, MarkersAreThinLinesAndTheCalendarHasItsHeights) {
  // A value equal to the marker is a line under both marker rules; they differ in the side on
  // which boxes stand. The two zero rules differ at exactly 0, checked further down.
  EXPECT_EQ(BarOf(BarRule::AboveMarker, -50, -50), BarKind::Line);
  EXPECT_EQ(BarOf(BarRule::AboveMarker, -50, 20), BarKind::Box);
  EXPECT_EQ(BarOf(BarRule::BelowMarker, 100, 100), BarKind::Line);
  EXPECT_EQ(BarOf(BarRule::BelowMarker, 100, -5), BarKind::Box);
  EXPECT_EQ(BarOf(BarRule::ZeroOrAbove, 0, 0), BarKind::Box);
  EXPECT_EQ(BarOf(BarRule::AboveZero, 0, 0), BarKind::None);
  // Each step is 86 high, so type 4 gives 4 x 86 = 344. Type 3 would give 258 but shares the 172
  // of type 2. The codes 0 and 6 lie just outside the known types on either side.
  const std::pair<int, double> heights[] = {{0, 0}, {1, 86}, {2, 172}, {3, 172}, {4, 344}, {5, 430}, {6, 0}};
  for (const auto& [type, height] : heights) EXPECT_EQ(CalendarBarHeight(type), height) << type;
}

// A profile file with a few hand-set cells over an own profile's table.
class ProfileFileTest : public testsupport::HeadlessTest {
 protected:
  // Starts from a complete table so that a test names only the cells it is about; rows and columns
  // are those of the file's table. The file name gets a running number while the name inside the
  // table stays "Třída". The save is checked with EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  std::filesystem::path Write(const std::vector<std::tuple<int, int, std::string>>& cells) {
    auto table = OwnProfileTable(common::records::new_usage_profile_record(), {"Školy", "Třída", "  poznámka", "1.1.2027"});
    for (const auto& [row, column, text] : cells) table.set_cell(row, column, text);
    const auto path = dir.path() / ("UP_Školy_Třída" + std::to_string(++written) + ".csv");
    EXPECT_TRUE(SaveProfileTable(table, path));
    return path;
  }
  testsupport::TempDir dir;
  // Keeps several files of one test apart; without it a second Write would replace the first file.
  int written = 0;
};

TEST_F(ProfileFileTest, EachPictureReadsItsColumnsAndConstants) {
  // Hours are counted from 1 in the table's rows and from 0 in the schedule, so hour 9 is read
  // back at index 8.
  const int weekday9 = ProfileHourRow(DayType::kWorkday, 9);
  const auto path = Write({{weekday9, kSupplyColumn, "0,5"},     {weekday9, kExhaustColumn, "0,25"},
                           {kForcedTypeRow, 8, "1"},              {kEqualPressureRow, 8, "0"},
                           {weekday9, kAirChangeRatioColumn, "2"}, {kMaxAirChangeRow, 8, "0,5"},
                           {weekday9, kOccupancyColumn, "20"},    {kMaxOccupancyRow, 8, "10"},
                           {weekday9, kFcaColumn, "0,8"},         {weekday9, kIlluminanceColumn, "500"},
                           {weekday9, kHeatingColumn, "-"}});
  const auto file = UsageProfileFile::Load(path);
  // Stops here on a failed load: ChartOfPicture accepts a null file and returns zeros, which would
  // make the checks below fail for a misleading reason.
  ASSERT_TRUE(file);
  const auto at9 = [&](int picture) { return ChartOfPicture(picture, file.get(), ',').values[0][8]; };
  // In this mode the stored share is multiplied by 100: 0.5 becomes 50 and the exhaust's 0.25
  // becomes 25.
  EXPECT_FLOAT_EQ(at9(3), 50);     // a share of the nominal flow in percent
  EXPECT_FLOAT_EQ(at9(14), 25);
  // 2 x 0.5 = 1.
  EXPECT_FLOAT_EQ(at9(2), 1);      // times the air change at full occupancy
  EXPECT_FLOAT_EQ(at9(13), 50);    // 100 x 10 m2 at full occupancy / 20 m2
  EXPECT_FLOAT_EQ(at9(11), 400);   // illuminance times FCA
  EXPECT_FLOAT_EQ(at9(0), -50);    // "-" is no heating
  EXPECT_EQ(ChartOfPicture(3, file.get(), ',').range, ChartRange::Fixed100);
  // Equal pressure: the exhaust is the supply; flow mode keeps the values.
  const auto equal = UsageProfileFile::Load(
      Write({{weekday9, kSupplyColumn, "0,5"}, {kEqualPressureRow, 8, "1"}, {kForcedTypeRow, 8, "0"}}));
  // The exhaust cell is not set here; the 0.5 comes from the supply column and is not multiplied
  // by 100.
  EXPECT_FLOAT_EQ(ChartOfPicture(14, equal.get(), ',').values[0][8], 0.5f);
  EXPECT_EQ(ChartOfPicture(14, equal.get(), ',').range, ChartRange::PositiveValues);
  // No file: zeros everywhere, the heating chart on a zero range.
  const CatalogueChart none = ChartOfPicture(0, nullptr, ',');
  EXPECT_EQ(RangeLabels(RangeOf(none.values, none.range), ',').back(), "0,00");
}

TEST_F(ProfileFileTest, LargestRelativeHotWaterUse) {
  // The maximum sits on a holiday, so a search of the workdays alone would miss it, and "-" must
  // not disturb the result. A value above 100 is returned as it is.
  const auto path = Write({{ProfileHourRow(DayType::kHoliday, 7), kHotWaterColumn, "212,5"}, {ProfileHourRow(DayType::kWorkday, 7), kHotWaterColumn, "-"}});
  EXPECT_FLOAT_EQ(MaxRelativeHotWaterUse(path), 212.5f);
  // A blank path and a missing file both give 0 instead of an error.
  EXPECT_EQ(MaxRelativeHotWaterUse(std::filesystem::path("   ")), 0);
  EXPECT_EQ(MaxRelativeHotWaterUse(dir.path() / "missing.csv"), 0);
}

TEST_F(ProfileFileTest, CalendarStopsAtAValueOutsideAByte) {
  const auto file = UsageProfileFile::Load(
      Write({{ProfileDayRow(1), 1, "2,5"}, {ProfileDayRow(2), 1, "3.5"}, {ProfileDayRow(3), 1, "4"}, {ProfileDayRow(5), 1, "300"}}));
  const auto types = CalendarDayTypes(file.get());
  // Day 1 is index 0. 2.5 rounds down to 2 and 3.5 up to 4, and the cells show that a comma and a
  // point are both read as the decimal separator.
  EXPECT_EQ(types[0], 2);  // halves go to the even code
  EXPECT_EQ(types[1], 4);
  EXPECT_EQ(types[2], 4);
  // 300 does not fit a byte, so day 5 and the days after it, such as index 10, stay 0.
  EXPECT_EQ(types[4], 0);
  EXPECT_EQ(types[10], 0);
  EXPECT_EQ(CalendarDayTypes(nullptr)[0], 0);
  // An empty or non-numeric cell is a day without a bar, not the end of the calendar.
  const auto gaps = CalendarDayTypes(
      UsageProfileFile::Load(Write({{ProfileDayRow(1), 1, ""}, {ProfileDayRow(2), 1, "x"}, {ProfileDayRow(3), 1, "5"}})).get());
  EXPECT_EQ(gaps[0], 0);
  EXPECT_EQ(gaps[1], 0);
  // The 5 is still read after two unusable cells, which separates a gap from the value that ends
  // the reading.
  EXPECT_EQ(gaps[2], 5);
}

TEST_F(ProfileFileTest, ShowProfileSetsConstantsHotWaterAndVentilationTabs) {
  const auto path = Write({{kHotWaterInputRow, 8, "2"}, {kHotWaterUseRow, 8, "3,5"}, {kAbsenceDerivedRow, 8, "1"},
                           {kVentilationInputRow, 8, "2"}, {kTimRow, 8, "21"}});
  frmKatHodProf w(rt, {dir.path(), true, {}, ','});
  // Tab 2 is chosen beforehand because the profile's ventilation kind 2 disables it; the display
  // then has to move on to tab 3.
  w.SSTab1.setTab(2);
  w.ShowProfile(path);
  EXPECT_EQ(w.txtNazev.text(), "Třída");
  EXPECT_EQ(w.Text1.text(), "  poznámka");
  EXPECT_EQ(w.Number(34).text(), "21,0");
  EXPECT_EQ(w.Number(8).text(), "3,50");
  EXPECT_EQ(w.Number(208).text(), "");
  EXPECT_EQ(w.ChartCaption(10).caption(), "Spotřeba teplé vody v l/h/m.j.:");
  // The derived absence factor ticks its check box, and the ticked box hides the number field.
  EXPECT_FALSE(w.Number(5).visible());
  EXPECT_EQ(w.SSTab1.tab(), 3);
  EXPECT_FALSE(w.SSTab1.tabEnabled(2));
  EXPECT_EQ(w.Caption(3).caption(), "Potřebné množství čerstvého vzduchu na 1 m2:");
  // The next profile without the derived absence factor shows it again; kind 3 changes no tab.
  w.ShowProfile(Write({{kVentilationInputRow, 8, "3"}, {kAbsenceDerivedRow, 8, "0"}}));
  EXPECT_TRUE(w.Number(5).visible());
  // Still disabled from the profile shown before, since the same window is used for both.
  EXPECT_FALSE(w.SSTab1.tabEnabled(2));
}

}  // namespace
}  // namespace profiles
