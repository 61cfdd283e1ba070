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
  platform::csv::CsvTable table;
  table.set_has_column_names(true);
  table.load_text(std::string_view(reinterpret_cast<const char*>(data), size));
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
