// Tests of the number rule of the files and the gate of the hourly tables.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "common/file_number.h"
#include "common/hourly_climate.h"
#include "common/hourly_table_check.h"
#include "common/hourly_zone_columns.h"

namespace common {
namespace {

TEST(FileNumber, ReadsTheSystemsNumbersAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  const Case cases[] = {
      {"21", 21.0f},       {" -3,5 ", -3.5f},    {"+0.25", 0.25f},     {"1e3", 1000.0f},  {"1,5E-1", 0.15f},
      {"", std::nullopt},  {"  ", std::nullopt}, {"nan", std::nullopt}, {"NaN", std::nullopt},
      {"-nan", std::nullopt}, {"inf", std::nullopt}, {"-Infinity", std::nullopt}, {"1e39", std::nullopt},
      {"12a", std::nullopt}, {"1,2,3", std::nullopt}, {"0x10", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FileNumber(c.text), c.value) << c.text;
}

// The quick way answers the plain numbers and leaves every other text to the rule.
TEST(FileNumber, QuickWayAgreesWithTheRule) {
  for (const char* text : {"21", "-3.5", "1e3", "0.000", "-0", "340282346638528859811704183484516925440"}) {
    ASSERT_TRUE(PlainFileNumber(text).has_value()) << text;
    EXPECT_EQ(PlainFileNumber(text), FileNumber(text)) << text;
  }
  for (const char* text : {"", " 1", "1 ", "+1", "1,5", "nan", "-nan", "inf", "-Infinity", "1e39", "12a", "0x10",
                           "\"1\"", "1e", "3.4028236e38"})
    EXPECT_FALSE(PlainFileNumber(text).has_value()) << text;
}

// Short decimals take a quicker way than from_chars: the same float, bit for bit (the sign of a zero
// included), for the texts the results are written in and at the edges of that way.
TEST(FileNumber, ShortDecimalsGiveTheNearestFloatAsFromChars) {
  std::vector<std::string> texts = {"16777216", "16777217", "167772.17", "0.0000000001", "0.00000000001", "-0",
                                    "-0.000", "0000000000007", "5.", ".5", "-", "1.", "-.5", "12.5e1", "1-2"};
  char buffer[64];
  for (std::uint32_t bits = std::bit_cast<std::uint32_t>(1e-6f); bits < std::bit_cast<std::uint32_t>(2e7f); bits += 4099)
    for (const int decimals : {0, 2, 3, 6}) {
      const float x = std::bit_cast<float>(bits);
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(-x), std::chars_format::fixed, decimals).ptr;
      texts.emplace_back(buffer, end);
      texts.emplace_back(buffer + 1, end);
    }
  for (const std::string& text : texts) {
    float expected = 0.0f;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), expected);
    const auto got = PlainFileNumber(text);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size()) {
      EXPECT_FALSE(got.has_value()) << text;
      continue;
    }
    ASSERT_TRUE(got.has_value()) << text;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(*got), std::bit_cast<std::uint32_t>(expected)) << text;
    // The same text with the decimal comma, as the results are written on a Czech system.
    std::string with_comma = text;
    if (const auto point = with_comma.find('.'); point != std::string::npos) with_comma[point] = ',';
    for (const std::string& t : {text, with_comma}) {
      ASSERT_EQ(std::bit_cast<std::uint32_t>(FileNumber(t).value_or(1.0f)), std::bit_cast<std::uint32_t>(expected)) << t;
      if (const auto quick = ShortFileNumber(t)) ASSERT_EQ(std::bit_cast<std::uint32_t>(*quick), std::bit_cast<std::uint32_t>(expected)) << t;
    }
  }
  for (const char* text : {"1,5.3", "1,,5", ",5", "5,", "-,5", "1,5e1", " 1,5", "+1,5"}) {
    const auto quick = ShortFileNumber(text);
    EXPECT_FALSE(quick.has_value()) << text;
  }
}

// A zone input block of 8,760 hours: every cell a number inside its domain.
platform::csv::CsvTable ZoneInputBlock() {
  std::string text;
  for (const std::string_view name : kHourlyZoneColumnNames) text += std::string(name) + ";";
  text += "\r\n";
  std::string row = ";20;26";
  for (int column = 3; column < kUnderpressureInflow + 1; ++column) row += column == 16 ? ";100" : ";0";
  for (int hour = 1; hour <= kHourlyZoneInputRows; ++hour) text += std::to_string(hour) + row + "\r\n";
  platform::csv::CsvTable table;
  table.set_has_column_names(true);
  table.load_text(text);
  return table;
}

TEST(HourlyTableCheck, ACompleteZoneBlockPassesAndEachFaultIsNamedByRowAndColumn) {
  using Kind = HourlyTableFault::Kind;
  struct Case {
    const char* name;
    int row, column;
    const char* text;
    Kind kind;
  };
  const Case cases[] = {
      {"not a number", 17, kGainsPeople, "nan", Kind::NotANumber},
      {"infinite", 17, kHeatingSetPoint, "-inf", Kind::NotANumber},
      {"blank", 8759, kForcedSupplyFlow, "", Kind::MissingNumber},
      {"share above 100 %", 5, 20, "100,5", Kind::OutsideDomain},
      {"negative share", 5, 63, "-1", Kind::OutsideDomain},
      {"below absolute zero", 0, kInflowAirTemperature, "-274", Kind::OutsideDomain},
      {"negative flow", 9, kNaturalInflow, "-0.5", Kind::OutsideDomain},
  };
  EXPECT_EQ(CheckHourlyTable(ZoneInputBlock(), kHourlyZoneInputRows, ZoneInputColumnRules()), std::nullopt);
  for (const Case& c : cases) {
    auto table = ZoneInputBlock();
    ASSERT_TRUE(table.set_cell(c.row, c.column, c.text));
    const auto fault = CheckHourlyTable(table, kHourlyZoneInputRows, ZoneInputColumnRules());
    ASSERT_TRUE(fault.has_value()) << c.name;
    EXPECT_EQ(fault->kind, c.kind) << c.name;
    EXPECT_EQ(fault->data_row, c.row) << c.name;
    EXPECT_EQ(fault->column, c.column) << c.name;
    EXPECT_EQ(fault->text, c.text) << c.name;
  }
  // Values a real zone can have pass: a negative gain (a permanent loss), a share of exactly 0 and 100.
  auto table = ZoneInputBlock();
  ASSERT_TRUE(table.set_cell(3, kGainsAdditional, "-250"));
  ASSERT_TRUE(table.set_cell(3, 17, "100"));
  EXPECT_EQ(CheckHourlyTable(table, kHourlyZoneInputRows, ZoneInputColumnRules()), std::nullopt);
}

TEST(HourlyTableCheck, AShortTableNamesItsFirstMissingRow) {
  platform::csv::CsvTable table;
  table.set_has_column_names(true);
  table.load_text(std::string(kClimateHeaderLine) + "\r\n1;1;0;0.3;90;5.62;;0.00445;0;0;0;2.3;12;993.6;\r\n");
  const auto fault = CheckHourlyTable(table, 8760, ClimateColumnRules());
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->kind, HourlyTableFault::Kind::MissingRows);
  EXPECT_EQ(fault->data_row, 1);

  platform::csv::CsvTable empty;
  empty.set_has_column_names(true);
  empty.load_text("");
  ASSERT_TRUE(CheckHourlyTable(empty, 8760, ClimateColumnRules()).has_value());
  EXPECT_EQ(CheckHourlyTable(empty, 8760, ClimateColumnRules())->data_row, 0);
}

TEST(HourlyTableCheck, TheClimateFileMayLeaveItsOptionalColumnsBlank) {
  platform::csv::CsvTable table;
  table.set_has_column_names(true);
  std::string text = std::string(kClimateHeaderLine) + "\r\n";
  for (int hour = 0; hour < 8760; ++hour) text += "1;1;0;-12.5;100;;;;0;0;0;0;;;\r\n";  // dew point etc. empty
  table.load_text(text);
  EXPECT_EQ(CheckHourlyTable(table, 8760, ClimateColumnRules()), std::nullopt);
  ASSERT_TRUE(table.set_cell(4000, kClimateIlluminance, "nan"));
  const auto fault = CheckHourlyTable(table, 8760, ClimateColumnRules());
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->kind, HourlyTableFault::Kind::NotANumber);
  EXPECT_EQ(fault->column, kClimateIlluminance);
}

// Rows of plain numbers are read in one walk over their bytes, every other row cell by cell: both give
// each covered cell the number its check reads, the columns counted as the table splits its cells.
TEST(HourlyTableCheck, EveryFormOfRowGivesTheNumbersOfItsCells) {
  const HourlyColumnRule rules[] = {{2, 3, true, -1e9f, 1e9f, ""}, {4, 4, false, -1e9f, 1e9f, ""}};
  struct Case {
    const char* name;
    const char* line;
    float column2, column3, column4;
  };
  const Case cases[] = {
      {"plain, decimal comma", "0;0;1,5;2;3", 1.5f, 2.0f, 3.0f},
      {"a quoted cell holds the delimiter", "\"a;b\";1;5;7", 5.0f, 7.0f, 0.0f},
      {"empty optional last cell", "0;0;-2.25;4;", -2.25f, 4.0f, 0.0f},
      {"blanks and an exponent", "0;0; 6;8;1e1", 6.0f, 8.0f, 10.0f},
      {"a row without its optional cell", "0;0;3;4", 3.0f, 4.0f, 0.0f},
      {"a quoted number", "0;0;\"9\";4;1", 9.0f, 4.0f, 1.0f},
  };
  std::string text;
  for (const Case& c : cases) text += std::string(c.line) + "\r\n";
  platform::csv::CsvTable table;
  table.load_text(text);
  HourlyTableNumbers numbers;
  ASSERT_EQ(CheckHourlyTable(table, static_cast<int>(std::size(cases)), rules, &numbers), std::nullopt);
  ASSERT_EQ(numbers.width, 5);
  for (std::size_t row = 0; row < std::size(cases); ++row) {
    const float* values = numbers.values.data() + row * 5;
    EXPECT_EQ(values[2], cases[row].column2) << cases[row].name;
    EXPECT_EQ(values[3], cases[row].column3) << cases[row].name;
    EXPECT_EQ(values[4], cases[row].column4) << cases[row].name;
    EXPECT_NE(values[0], values[0]) << cases[row].name;  // no rule: NaN
  }
  // A required cell left empty is missing wherever the row holds it.
  table.load_text(text + "0;0;;4;1\r\n");
  const auto fault = CheckHourlyTable(table, static_cast<int>(std::size(cases)) + 1, rules);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->kind, HourlyTableFault::Kind::MissingNumber);
  EXPECT_EQ(fault->data_row, static_cast<int>(std::size(cases)));
  EXPECT_EQ(fault->column, 2);
}

}  // namespace
// The quick read of lines held outside a table takes a line only where the table's check would pass it
// and give the same numbers; every cell beyond the rules reads as its reader takes it (blank 0). Any
// other line is left to the table's check.
TEST(HourlyTableCheck, PlainLinesOutsideATableReadAsTheirTableChecks) {
  const HourlyColumnRule rules[] = {{0, 1, true, -10.0f, 10.0f, ""}, {2, 2, false, 0.0f, 100.0f, ""}};
  struct Case {
    const char* name;
    const char* line;
    bool quick;
  };
  const Case cases[] = {
      {"plain, both separators", "1;-2,5;3.25;7;", true},
      {"optional cell missing", "1;2", true},
      {"optional cell empty, free cell a decimal", "0;0;;0,125;", true},
      {"domain edge", "-10;10;100;;", true},
      {"required cell blank", "1;;3;4;", false},
      {"outside the domain", "1;11;3;4;", false},
      {"optional cell outside its domain", "1;1;101;;", false},
      {"free cell a word", "1;1;1;abc;", false},
      {"free cell with an exponent", "1;1;1;1e3;", false},
      {"a quote", "1;1;\"1\";;", false},
      {"a quote in a free cell", "1;1;1;\"a;b\"", false},
      {"more cells than the width", "1;1;1;1;1;1", false},
      {"blank around a number", "1; 1;1;;", false},
  };
  constexpr int kWidth = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string_view line(c.line);
    HourlyTableNumbers numbers;
    PrepareHourlyTableNumbers(numbers, 0, rules);
    numbers.width = kWidth;
    numbers.values.assign(kWidth, -1.0f);
    const std::string_view lines[] = {line};
    const bool quick = ReadPlainHourLines(lines, 0, 1, ';', rules, numbers);
    EXPECT_EQ(quick, c.quick);
    platform::csv::CsvTable table;
    table.load_text(std::string(c.line) + "\r\n");
    HourlyTableNumbers checked;
    const auto fault = CheckHourlyTable(table, 1, rules, &checked);
    if (!quick) continue;
    ASSERT_EQ(fault, std::nullopt);
    for (int column = 0; column < kWidth; ++column) {
      const std::string cell = table.cell(0, column);
      const float expected = column < checked.width ? checked.values[static_cast<std::size_t>(column)]
                                                    : (cell.empty() ? 0.0f : *FileNumber(cell));
      EXPECT_EQ(numbers.values[static_cast<std::size_t>(column)], expected) << column;
    }
  }
}

}  // namespace common
