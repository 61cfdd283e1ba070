// Fuzz target: an hourly file as the module loads it, checked by the gate under the climate and the
// zone rules; every cell the gate passes must read as a finite number, and the quick read of the rows'
// bytes passes only rows the gate passes, with the same numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "common/file_number.h"
#include "common/hourly_table_check.h"
#include "platform/csv/csv_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::csv::CsvTable table;
  table.set_has_column_names(true);
  table.load_text(text);
  // A zone table finds its cells on demand: it must give every cell and byte the split table gives.
  platform::csv::CsvTable on_demand;
  on_demand.set_has_column_names(true);
  on_demand.set_cells_on_demand(true);
  on_demand.load_text(text);
  if (on_demand.row_count() != table.row_count() || on_demand.column_count() != table.column_count() ||
      on_demand.save_text() != text)
    std::abort();
  for (int row = 0; row < table.row_count() && row < 64; ++row)
    for (int column = 0; column <= table.column_count() && column < 96; ++column)
      if (on_demand.raw_cell(row, column) != table.raw_cell(row, column)) std::abort();
  const int rows = table.row_count() < 8760 ? table.row_count() : 8760;
  // The quick read of the rows' bytes takes only rows the check passes, with the numbers it reads.
  std::vector<std::string_view> lines(static_cast<std::size_t>(rows));
  bool whole = true;
  for (int row = 0; row < rows; ++row) whole = table.text_of_row(row, lines[static_cast<std::size_t>(row)]) && whole;
  for (const auto rules : {common::ClimateColumnRules(), common::ZoneInputColumnRules()}) {
    common::HourlyTableNumbers quick;
    common::PrepareHourlyTableNumbers(quick, rows, rules);
    const int width = quick.width;
    if (!whole || !common::ReadPlainHourLines(lines, 0, rows, ';', rules, quick)) continue;
    common::HourlyTableNumbers checked;
    if (common::CheckHourlyTable(table, rows, rules, &checked)) std::abort();
    for (std::size_t i = 0; i < checked.values.size(); ++i)
      if (checked.covered[i % static_cast<std::size_t>(width)] && !(checked.values[i] == quick.values[i])) std::abort();
  }
  for (const auto rules : {common::ClimateColumnRules(), common::ZoneInputColumnRules()}) {
    if (common::CheckHourlyTable(table, rows, rules)) continue;
    for (int row = 0; row < rows; ++row)
      for (const auto& rule : rules)
        for (int column = rule.first_column; column <= rule.last_column; ++column)
          if (const auto value = common::FileNumber(table.cell(row, column)); value && !std::isfinite(*value))
            std::abort();
  }
  return 0;
}
