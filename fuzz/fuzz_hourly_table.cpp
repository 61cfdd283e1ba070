// Fuzz target: an hourly file as the module loads it, checked by the gate under the climate and the
// zone rules; every cell the gate passes must read as a finite number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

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
