#include "calc/hourly/variant_take_over.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "calc/hourly/need_nearby.h"
#include "calc/hourly/zone_result_block.h"
#include "calc/model/hourly_file_access.h"

namespace calc {
namespace {

using platform::csv::CsvTable;

// The rows first..end-1 of `from` into `into`, cell for cell as `from` holds them. The other rows of the
// two tables came from the same file, so each row of `into` there has no cell `from` lacks.
void CopyRows(CsvTable& into, const CsvTable& from, int first, int end) {
  const int last = std::min(end, from.row_count());
  for (int row = first; row < last; ++row) {
    const int cells = from.cell_count(row);
    for (int column = 0; column < cells; ++column) {
      platform::csv::Decimal value;
      std::string_view raw;
      if (from.read_cell(row, column, value, raw) == platform::csv::DecimalRead::number)
        (void)into.set_decimal_cell(row, column, value);
      else
        (void)into.set_cell(row, column, raw);
    }
  }
}

void TakeOverRows(RunContext& into, const RunContext& from, int variant) {
  for (int zone = 1; zone <= into.options.ZoneCount; ++zone) {
    const auto slot = static_cast<std::size_t>(zone - 1);
    auto& table = into.hourly.ZoneCsv[slot];
    const auto& source = from.hourly.ZoneCsv[slot];
    if (!table || !source) continue;
    const int start = ResultBlockStartOfVariant(static_cast<std::uint8_t>(variant));
    CopyRows(*table, *source, start, start + kEvaluatedBlockStart);
  }
  if (from.hourly.BuildingCsv.row_count() == 0) return;  // no whole-building file in this task
  const int start = BuildingBlockStart(variant);
  CopyRows(into.hourly.BuildingCsv, from.hourly.BuildingCsv, start, start + kEvaluatedBlockStart);
}

}  // namespace

void TakeOverVariant(RunContext& into, RunContext& from, int variant) {
  if (variant != 2) throw std::logic_error("only the reference building is calculated ahead");
  TakeOverRows(into, from, variant);
  // What the variant's hours leave in the run state, as the run calculating it itself would hold it.
  // The evaluated building's record and the task stay the run's own: the variant writes into neither.
  std::swap(into.Zones, from.Zones);
  std::swap(into.zoneModel, from.zoneModel);
  std::swap(into.supply, from.supply);
  std::swap(into.zoneInterfaces, from.zoneInterfaces);
  std::swap(into.carriers, from.carriers);
  std::swap(into.unheated, from.unheated);
  std::swap(into.buildings.UnheatedZones, from.buildings.UnheatedZones);
  std::swap(into.buildings.ReferenceBuilding, from.buildings.ReferenceBuilding);
  std::swap(into.equipmentFile, from.equipmentFile);
}

}  // namespace calc
