// direct_production.cpp: directly entered production into the hourly zone file.
#include "main/hourly/direct_production.h"

#include "common/hourly_zone_columns.h"

namespace main_hourly {

void WriteDirectProductionColumn(const HourlyZoneTask& task, int zone, int column, std::span<const float, 8760> values) {
  // The dialog that gave the values is gone once this returns: a file that takes none of them says so
  // (text 19666), else the user would believe them stored.
  platform::csv::CsvTable table;
  if (!LoadZoneHourlyTable(task, zone, table)) {
    task.report_hourly_file_error();
    return;
  }
  task.set_busy(true);
  // An older file may carry another name over the column.
  (void)table.set_column_name(column, common::kHourlyZoneColumnNames[static_cast<std::size_t>(column)]);
  for (int row = 0; row < common::kHourlyZoneInputRows; ++row) {
    (void)table.set_cell(row, column, task.cell_text(values[static_cast<std::size_t>(row)]));
  }
  const bool saved = SaveHourlyTable(table, task.hourly_file(zone));
  task.set_busy(false);
  if (!saved) task.report_hourly_file_error();
}

}  // namespace main_hourly
