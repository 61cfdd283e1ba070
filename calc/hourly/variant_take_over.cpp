#include "calc/hourly/variant_take_over.h"

#include <stdexcept>
#include <utility>

#include "calc/hourly/need_nearby.h"
#include "calc/hourly/zone_result_block.h"
#include "calc/model/hourly_file_access.h"

namespace calc {
namespace {

void TakeOverRows(RunContext& into, RunContext& from, int variant) {
  for (int zone = 1; zone <= into.options.ZoneCount; ++zone) {
    const auto slot = static_cast<std::size_t>(zone - 1);
    auto& table = into.hourly.ZoneCsv[slot];
    auto& source = from.hourly.ZoneCsv[slot];
    if (!table || !source) continue;
    const int start = ResultBlockStartOfVariant(static_cast<std::uint8_t>(variant));
    table->take_rows_from(*source, start, kEvaluatedBlockStart);
  }
  if (from.hourly.BuildingCsv.row_count() == 0) return;  // no whole-building file in this task
  const int start = BuildingBlockStart(variant);
  into.hourly.BuildingCsv.take_rows_from(from.hourly.BuildingCsv, start, kEvaluatedBlockStart);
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
