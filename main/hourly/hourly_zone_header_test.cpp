// Tests of the hourly zone file's input block header, its file name and the value text.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/hourly_cell.h"
#include "common/hourly_zone_columns.h"
#include "main/hourly/hourly_zone_header.h"
#include "platform/text/cp1250.h"
#include "testsupport/temp_dir.h"

namespace {

// Reads a freshly written hourly file back as raw bytes and compares it line by line with the
// expected header and hour numbers, and checks the name and value helpers against exact strings.
// The reader opens the file in binary mode and strips a trailing carriage return, so both line
// endings compare alike. Files live in a temporary folder, and SetHourlyZoneHeader returns true on
// failure, so success is asserted with ASSERT_FALSE.
std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TEST(HourlyZoneHeader, FreshFileHasHeaderAndHourNumbersOnly) {
  testsupport::TempDir dir;
  const auto path = dir.path() / main_hourly::HourlyZoneFileName("Dum", 7);
  std::ofstream(path) << "old;content\nwith;result;blocks\n";
  ASSERT_FALSE(main_hourly::SetHourlyZoneHeader(path));

  const auto lines = Lines(path);
  // One header line plus 8,760 hour rows; getline yields no extra element for a newline at the end
  // of the file.
  ASSERT_EQ(lines.size(), 8761u);
  std::string header;
  for (int c = 0; c < common::kHourlyZoneInputColumns; ++c) {
    header += (c ? ";" : "") + platform::text::cp1250_from_utf8(common::kHourlyZoneColumnNames[c]);
  }
  EXPECT_EQ(lines[0], header);
  // The literal is split after \xB0 because C is itself a hex digit and would otherwise be read as
  // part of the escape.
  EXPECT_NE(lines[0].find("Temperature: heating [\xB0" "C]"), std::string::npos);  // "°" in code page 1250
  // Comparing the whole line also proves that the unset cells leave no trailing delimiters.
  for (int hour = 1; hour <= 8760; ++hour) ASSERT_EQ(lines[hour], std::to_string(hour));
}

TEST(HourlyZoneHeader, FailedSaveIsReported) {
  testsupport::TempDir dir;
  EXPECT_TRUE(main_hourly::SetHourlyZoneHeader(dir.path() / "missing-folder" / "x.csv"));
}

TEST(HourlyZoneHeader, FileNameAndValueText) {
  EXPECT_EQ(main_hourly::HourlyZoneFileName("/ulohy/Dum", 7), "/ulohy/Dum_HodinovaData_Zona07.csv");
  EXPECT_EQ(main_hourly::HourlyZoneFileName("Dum", 99), "Dum_HodinovaData_Zona99.csv");
  EXPECT_EQ(main_hourly::HourlyValueText(0.5f, ','), "0,5");
  EXPECT_EQ(main_hourly::HourlyValueText(0.5f, '.'), "0.5");
  EXPECT_EQ(main_hourly::HourlyValueText(20.0f, ','), "20");
  EXPECT_EQ(main_hourly::HourlyValueText(1e-8f, ','), "1E-08");
  for (float v : {0.5f, -12.25f, 1234567.0f, 1e-8f, 3.4e20f}) {
    for (char sep : {',', '.'}) EXPECT_FLOAT_EQ(common::HourlyCellNumber(main_hourly::HourlyValueText(v, sep)), v);
  }
}

}  // namespace
