// input_value_gate.h: the run stops on input that no calculation can take: a record value that is no
// finite number or lies outside its domain (common/records/record_value_check.h), an hourly table
// that lacks hours or holds a cell that is no number where one belongs, or a number outside its
// physical domain (common/hourly_table_check.h). The message names the file and the record and field
// (by its layout name) or the line and column, so the user can find and correct the value.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/model/hour_numbers.h"
#include "common/hourly_table_check.h"
#include "common/records/layout.h"
#include "common/records/record_value_check.h"
#include "platform/csv/csv_table.h"

namespace calc {

// A value as the user reads it in a message: "nan", "inf", or up to seven digits with a decimal comma.
[[nodiscard]] std::string ValueText(double value);

// The message of a bad value in record `record` (1-based) of the file.
[[nodiscard]] std::string RecordValueMessage(const std::filesystem::path& file, std::size_t record,
                                             const common::records::RecordValueFault& fault);

// Throws FatalError (RecordValueMessage) on the first bad value of the file's records.
void CheckRecordValues(const std::filesystem::path& file, const common::records::LayoutView& layout,
                       std::span<const std::vector<char>> records);

// The message of a fault of the hourly table loaded from `file` (column names on).
[[nodiscard]] std::string HourlyTableMessage(const std::filesystem::path& file, const platform::csv::CsvTable& table,
                                             const common::HourlyTableFault& fault);

// The ranges of rows a check of a table's hours takes side by side: one a work thread, each of 1024 rows
// at least (fewer would cost more in starting threads than they save).
[[nodiscard]] int HourCheckParts();

// Throws FatalError (HourlyTableMessage) when the climate table lacks an hour or holds a bad cell.
// With `numbers`, the numbers the check read are handed to it, so the run does not parse them again.
void CheckClimateTable(const std::filesystem::path& file, const platform::csv::CsvTable& table,
                       HourNumbers* numbers = nullptr);
// The same for the input block of a zone's hourly file.
void CheckZoneInputTable(const std::filesystem::path& file, const platform::csv::CsvTable& table,
                         HourNumbers* numbers = nullptr);
// Throws FatalError naming the file and line when a line of a zone's hourly file (its bytes, `text`)
// holds more cells than the file's columns: those of its column-name line, and at least the input
// block's. No writer makes such a line; read, each of its cells would be a column of every hour.
void CheckZoneLineWidths(const std::filesystem::path& file, std::string_view text);

}  // namespace calc
