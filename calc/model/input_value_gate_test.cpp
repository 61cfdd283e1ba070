// Tests of the gate of a zone's hourly input block: its rows are checked in ranges side by side, and the
// run must still stop with the fault a check from the top finds first, in the same words.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calc/model/input_value_gate.h"
#include "calc/run/fatal_error.h"
#include "calc/run/parallel_work.h"
#include "common/hourly_zone_columns.h"

namespace calc {
namespace {

// An input block of `rows` good hours, with the cells of `bad` (data row -> column, text) put in.
platform::csv::CsvTable ZoneInputTable(int rows, const std::map<std::pair<int, int>, std::string>& bad) {
  std::string text;
  for (const std::string_view name : common::kHourlyZoneColumnNames) text += std::string(name) + ";";
  text += "\r\n";
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column <= common::kSolarCollectorsEntered; ++column) {
      std::string cell = column == 0 ? std::to_string(row + 1) : column <= 2 ? "20" : column == 16 ? "100" : "0,25";
      if (const auto it = bad.find({row, column}); it != bad.end()) cell = it->second;
      text += (column == 0 ? "" : ";") + cell;
    }
    text += "\r\n";
  }
  platform::csv::CsvTable table;
  table.set_delimiter(';');
  table.set_has_column_names(true);
  table.load_text(text);
  return table;
}

std::string StopMessage(const platform::csv::CsvTable& table) {
  try {
    CheckZoneInputTable("Zona01.csv", table);
  } catch (const FatalError& error) {
    return error.what();
  }
  return {};
}

TEST(ZoneInputGate, StopsOnTheFirstFaultInRowOrderAsACheckFromTheTop) {
  const WorkThreadLimit threads(8);  // the ranges of rows side by side wherever the machine allows
  struct Case {
    const char* name;
    int rows;
    std::map<std::pair<int, int>, std::string> bad;
  };
  const Case cases[] = {
      {"bad cells in two later ranges", 8760, {{{7000, 5}, "-1"}, {{6000, 9}, "x"}}},
      {"a bad cell before the missing hours", 8500, {{{8000, 3}, ""}}},
      {"missing hours after an early bad cell", 3000, {{{100, 16}, "101"}}},
      {"two faults of one row", 8760, {{{4400, 20}, "abc"}, {{4400, 4}, "-5"}}},
      {"a fault in the last hour", 8760, {{{8759, 1}, "200"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::csv::CsvTable table = ZoneInputTable(c.rows, c.bad);
    const auto first = common::CheckHourlyTable(table, 8760, common::ZoneInputColumnRules());
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(StopMessage(table), HourlyTableMessage("Zona01.csv", table, *first));
  }
  EXPECT_EQ(StopMessage(ZoneInputTable(8760, {})), "");
}

// A line wider than the file's columns is refused with its line number; cells are counted as the table
// splits them, and a column-name line wider than the input block widens what the file may hold.
TEST(ZoneInputGate, RefusesALineWiderThanTheFilesColumns) {
  const std::string names69 = std::string(68, ';') + "\n";
  const std::string row67 = "1" + std::string(66, ';') + "\n";
  struct Case {
    const char* name;
    std::string text;
    int refused_line;  // 0: taken
  };
  const Case cases[] = {
      {"rows as the writers make them", names69 + row67 + row67 + std::string(41, ';') + "\n", 0},
      {"one hour row of 2 067 cells", names69 + row67 + "1" + std::string(2066, ';') + "\n" + row67, 3},
      {"a line after the hour rows, without a line end", names69 + row67 + std::string(69, ';'), 3},
      {"delimiters and a line feed inside quotes", names69 + "\"a;\nb\"" + std::string(68, ';') + "\n" + row67, 0},
      {"a column-name line of 80 cells", std::string(79, ';') + "\n" + std::string(79, ';') + "\n", 0},
      {"a short column-name line still allows the input block", ";;\n" + row67 + std::string(69, ';') + "\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string message;
    try {
      CheckZoneLineWidths("RodinnyDum_HodinovaData_Zona01.csv", c.text);
    } catch (const FatalError& error) {
      message = error.what();
    }
    if (c.refused_line == 0) {
      EXPECT_EQ(message, "");
    } else {
      EXPECT_NE(message.find("„RodinnyDum_HodinovaData_Zona01.csv“: řádek " + std::to_string(c.refused_line) + " má"),
                std::string::npos)
          << message;
    }
  }
}

}  // namespace
}  // namespace calc
