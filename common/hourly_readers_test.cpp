// Tests of the hourly climate and CSV readers: row rules of the climate file, conversions of cells,
// and files that are missing, short or damaged.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/hourly_cell.h"
#include "common/hourly_climate.h"
#include "common/hourly_csv_readers.h"
#include "testsupport/temp_dir.h"

namespace {

using common::ClimateDataRowOfDayHour;
using common::ClimateDataRowOfHour;

// A climate file of `rows` data rows whose temperature column holds the row number.
std::string ClimateText(int rows) {
  std::string text = std::string(common::kClimateHeaderLine) + "\r\n";
  for (int r = 0; r < rows; ++r) text += "1;1;0;" + std::to_string(r) + ";50;\r\n";
  return text;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(ClimateRows, HourToDataRowByFileLength) {
  struct Case { int hour, rows, row; };
  const Case cases[] = {
      {1, 8760, 1}, {8759, 8760, 8759}, {8760, 8760, 0},        // the first data row closes the year
      {1416, 8784, 1416}, {1417, 8784, 1441}, {8759, 8784, 8783}, {8760, 8784, 0},  // 29 February left out
      {1417, 8761, 1441},                                        // any file longer than a year is a leap year
      {1417, 100, 1417},                                         // a short file is no leap year
  };
  for (const auto& c : cases) EXPECT_EQ(ClimateDataRowOfHour(c.hour, c.rows), c.row) << c.hour << " " << c.rows;
}

TEST(ClimateRows, DayAndHourOfReadClimateRow) {
  EXPECT_EQ(ClimateDataRowOfDayHour(1, 1), 1);
  EXPECT_EQ(ClimateDataRowOfDayHour(365, 24), 0);
  EXPECT_EQ(ClimateDataRowOfDayHour(0, 1), 8737);
  EXPECT_EQ(ClimateDataRowOfDayHour(0, 24), 0);
  EXPECT_EQ(ClimateDataRowOfDayHour(-1, 1), 8713);
}

TEST(ClimateColumn, YearAndLeapYearFiles) {
  testsupport::TempDir dir;
  std::vector<float> values(8760, -1);
  std::span<float, 8760> out(values.data(), 8760);

  WriteFile(dir.path() / "year.csv", ClimateText(8760));
  ASSERT_EQ(common::ReadHourlyClimateColumn(dir.path() / "year.csv", common::kClimateTemperature, out), 8760);
  EXPECT_EQ(values[8759], 0);     // hour 8,760 from data row 0
  EXPECT_EQ(values[8758], 8759);  // hour 8,759
  EXPECT_EQ(values[0], 1);

  WriteFile(dir.path() / "leap.csv", ClimateText(8784));
  ASSERT_EQ(common::ReadHourlyClimateColumn(dir.path() / "leap.csv", common::kClimateTemperature, out), 8760);
  EXPECT_EQ(values[1415], 1416);
  EXPECT_EQ(values[1416], 1441);
  EXPECT_EQ(values[8758], 8783);
  for (float v : values) EXPECT_FALSE(v >= 1417 && v <= 1440) << v;

  // The row alone fixes the hour: date columns that name 29 February elsewhere change nothing.
  std::string dated = std::string(common::kClimateHeaderLine) + "\r\n";
  for (int r = 0; r < 8784; ++r) {
    dated += (r >= 1416 && r < 1440 ? "29;2;" : "1;1;") + std::to_string(r % 24) + ";" + std::to_string(r) + ";50;\r\n";
  }
  WriteFile(dir.path() / "dated.csv", dated);
  ASSERT_EQ(common::ReadHourlyClimateColumn(dir.path() / "dated.csv", common::kClimateTemperature, out), 8760);
  EXPECT_EQ(values[1415], 1416);
  EXPECT_EQ(values[1416], 1441);
}

TEST(ClimateColumn, MissingShortAndDamagedFiles) {
  testsupport::TempDir dir;
  std::vector<float> values(8760, -1);
  std::span<float, 8760> out(values.data(), 8760);
  EXPECT_EQ(common::ReadHourlyClimateColumn(dir.path() / "none.csv", 3, out), 0);
  EXPECT_EQ(values[0], -1);  // untouched

  WriteFile(dir.path() / "short.csv", ClimateText(10));
  EXPECT_EQ(common::ReadHourlyClimateColumn(dir.path() / "short.csv", 3, out), 8760);
  EXPECT_EQ(values[8], 9);
  EXPECT_EQ(values[100], 0);  // missing rows read as 0

  // Seeded byte flips and truncations of a valid file: read without a crash, every value finite.
  const std::string valid = ClimateText(200);
  std::mt19937 random(23);
  for (int round = 0; round < 50; ++round) {
    std::string broken = valid.substr(0, random() % valid.size());
    for (int k = 0; k < 20 && !broken.empty(); ++k) broken[random() % broken.size()] = static_cast<char>(random());
    WriteFile(dir.path() / "broken.csv", broken);
    ASSERT_EQ(common::ReadHourlyClimateColumn(dir.path() / "broken.csv", 3, out), 8760);
    for (float v : values) ASSERT_FALSE(std::isnan(v));
  }
}

TEST(ClimateRow, ReadsSevenColumnsOfALoadedTable) {
  platform::csv::CsvTable never_loaded;
  const auto zero = common::ReadClimateRow(never_loaded, 1, 1);
  EXPECT_EQ(zero.temperature, 0);
  EXPECT_EQ(zero.wind_speed, 0);

  platform::csv::CsvTable table;
  table.set_has_column_names(true);
  table.load_text(std::string(common::kClimateHeaderLine) +
                  "\n1;1;0;-6.3;71;1.9;-10.3;0.00235;0;0;0;1.5;350;997.2;\n1;1;1;2,5;80;;;0.004;100;50;25;3;;;\n");
  const auto first = common::ReadClimateRow(table, 1, 1);
  EXPECT_FLOAT_EQ(first.temperature, 2.5f);
  EXPECT_FLOAT_EQ(first.relative_humidity, 80);
  EXPECT_FLOAT_EQ(first.absolute_humidity, 0.004f);
  EXPECT_FLOAT_EQ(first.global, 100);
  EXPECT_FLOAT_EQ(first.diffuse, 50);
  EXPECT_FLOAT_EQ(first.direct, 25);
  EXPECT_FLOAT_EQ(first.wind_speed, 3);
  EXPECT_FLOAT_EQ(common::ReadClimateRow(table, 365, 24).temperature, -6.3f);
}

TEST(HourlyCell, BothSeparatorsAndBytes) {
  EXPECT_FLOAT_EQ(common::HourlyCellNumber("0,5"), 0.5f);
  EXPECT_FLOAT_EQ(common::HourlyCellNumber("0.5"), 0.5f);
  EXPECT_FLOAT_EQ(common::HourlyCellNumber(" -5 "), -5.0f);
  EXPECT_EQ(common::HourlyCellNumber("abc"), 0.0f);
  EXPECT_EQ(common::HourlyCellNumber(""), 0.0f);
  EXPECT_EQ(common::HourlyCellByte("2,5"), 2);
  EXPECT_EQ(common::HourlyCellByte("3.5"), 4);
  EXPECT_EQ(common::HourlyCellByte("255"), 255);
  EXPECT_EQ(common::HourlyCellByte("256"), std::nullopt);
  EXPECT_EQ(common::HourlyCellByte("-1"), std::nullopt);
}

TEST(CsvReaders, ProfileDayColumnAndCells) {
  testsupport::TempDir dir;
  const auto path = dir.path() / "profile.csv";
  // Header line, then data rows 0.. ; row 4 holds " - ", row 5 holds -5, row 6 holds 2,5.
  std::string text = "title\n";
  for (int r = 0; r < 30; ++r) {
    const std::string cell = r == 4 ? " - " : r == 5 ? "-5" : r == 6 ? "2,5" : r == 7 ? "3.5" : std::to_string(r);
    text += std::to_string(r) + ";" + cell + "\n";
  }
  WriteFile(path, text);
  std::array<float, 24> day{};
  ASSERT_TRUE(common::ReadProfileDayColumn(path, 1, 4, day, 99.0f));
  EXPECT_EQ(day[0], 99.0f);
  EXPECT_EQ(day[1], -5.0f);
  EXPECT_EQ(day[2], 2.5f);
  EXPECT_EQ(day[23], 27.0f);
  std::array<float, 24> untouched{};
  untouched.fill(7);
  EXPECT_FALSE(common::ReadProfileDayColumn(dir.path() / "none.csv", 1, 4, untouched, 0));
  EXPECT_EQ(untouched[0], 7);

  EXPECT_EQ(common::ReadCsvCellByte(path, 1, 6).value, 2);
  EXPECT_EQ(common::ReadCsvCellByte(path, 1, 7).value, 4);
  const auto failed = common::ReadCsvCellByte(dir.path() / "none.csv", 1, 6);
  EXPECT_TRUE(failed.failed);
  EXPECT_EQ(failed.value, 1);
  EXPECT_TRUE(common::ReadCsvCellByte(path, 1, 5).failed);  // -5 does not fit a byte

  EXPECT_EQ(common::ReadCsvCellText(path, 0, 0), "title");  // column names off: the first line
  EXPECT_EQ(common::ReadCsvCellText(path, 1, 5), " - ");
  EXPECT_EQ(common::ReadCsvCellText(dir.path() / "none.csv", 0, 0), std::nullopt);
}

// The profile readers keep what they parsed; a file that changed, went away or came back is read as
// it stands now, also when the new text has the old length.
TEST(CsvReaders, AProfileChangedOrRemovedIsReadAsItStandsNow) {
  testsupport::TempDir dir;
  const auto path = dir.path() / "profile.csv";
  const auto cell = [&] { return common::ReadCsvCellText(path, 1, 1); };
  WriteFile(path, "title\n0;1\n");
  EXPECT_EQ(cell(), "1");
  EXPECT_EQ(cell(), "1");
  WriteFile(path, "title\n0;2\n");  // the same length
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
  EXPECT_EQ(cell(), "2");
  std::filesystem::remove(path);
  EXPECT_EQ(cell(), std::nullopt);
  std::array<float, 24> day{};
  EXPECT_FALSE(common::ReadProfileDayColumn(path, 1, 0, day, 0));
  WriteFile(path, "title\n0;33\n");
  EXPECT_EQ(cell(), "33");
}

TEST(CsvReaders, HourlyColumnsOfZoneFiles) {
  testsupport::TempDir dir;
  const auto path = dir.path() / "zone.csv";
  std::string text = "Hour;a;b\n";
  for (int r = 1; r <= 8770; ++r) text += std::to_string(r) + ";" + std::to_string(r % 200) + ";0,5\n";
  WriteFile(path, text);
  std::vector<float> values(8760, -1);
  std::span<float, 8760> out(values.data(), 8760);

  ASSERT_TRUE(common::ReadHourlyColumn(path, 0, out));
  EXPECT_EQ(values[0], 1);  // header skipped: hour 1 is data row 0
  EXPECT_EQ(values[8759], 8760);

  ASSERT_TRUE(common::ReadHourlyColumnFrom(path, 0, 1, out));  // header counted as a row
  EXPECT_EQ(values[0], 1);
  ASSERT_TRUE(common::ReadHourlyColumnSum(path, 1, 2, 1, out));
  EXPECT_FLOAT_EQ(values[0], 1.5f);

  // Rows past the end of the file fail; the values read before stay.
  std::fill(values.begin(), values.end(), -1.0f);
  EXPECT_FALSE(common::ReadHourlyColumnFrom(path, 0, 20, out));
  EXPECT_EQ(values[0], 20);
  EXPECT_EQ(values[8759], -1);

  // Several columns of one read, as each read alone; a quoted line reads as a plain one.
  std::string quoted = "Hour;a;b\n";
  for (int r = 1; r <= 8770; ++r)
    quoted += r == 7 ? "\"7\";\"7\";\"0,5\"\n" : std::to_string(r) + ";" + std::to_string(r % 200) + ";0,5\n";
  WriteFile(dir.path() / "quoted.csv", quoted);
  std::vector<float> a(8760), b(8760), c(8760);
  const std::span<float, 8760> both[] = {std::span<float, 8760>(a.data(), 8760), std::span<float, 8760>(b.data(), 8760),
                                         std::span<float, 8760>(c.data(), 8760)};
  const int columns[] = {2, 1, 0};
  ASSERT_TRUE(common::ReadHourlyColumnsFrom(dir.path() / "quoted.csv", columns, 1, both));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(common::ReadHourlyColumnFrom(path, columns[i], 1, out));
    EXPECT_EQ(std::vector<float>(both[i].begin(), both[i].end()), values) << "column " << columns[i];
  }
  EXPECT_EQ(b[6], 7);
  EXPECT_FALSE(common::ReadHourlyColumnsFrom(path, columns, 20, both));

  std::array<std::uint8_t, 365> flags{};
  EXPECT_TRUE(common::ReadDailyFlags(path, 1, 1, flags));
  EXPECT_EQ(flags[199], 0);  // row 200 holds 200 % 200
  EXPECT_FALSE(common::ReadDailyFlags(path, 0, 1, flags));  // 256 does not fit a byte
  EXPECT_FALSE(common::ReadHourlyColumn(dir.path() / "none.csv", 0, out));
}

}  // namespace
