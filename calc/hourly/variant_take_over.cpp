#include "calc/hourly/variant_take_over.h"

#include <stdexcept>
#include <utility>

#include "calc/hourly/need_nearby.h"
#include "calc/hourly/zone_result_block.h"
#include "calc/model/hourly_file_access.h"
#include "calc/run/parallel_work.h"

namespace calc {
namespace {

// The tables side by side: each takes only rows of its own counterpart.
void TakeOverRows(RunContext& into, RunContext& from, int variant) {
  const auto zones = static_cast<std::size_t>(into.options.ZoneCount);
  RethrowFirstFault(RunInParallel(zones + 1, [&](std::size_t n) {
    if (n == zones) {
      if (from.hourly.BuildingCsv.row_count() == 0) return;  // no whole-building file in this task
      into.hourly.BuildingCsv.take_rows_from(from.hourly.BuildingCsv, BuildingBlockStart(variant), kEvaluatedBlockStart);
      return;
    }
    auto& table = into.hourly.ZoneCsv[n];
    auto& source = from.hourly.ZoneCsv[n];
    if (!table || !source) return;
    const int start = ResultBlockStartOfVariant(static_cast<std::uint8_t>(variant));
    table->take_rows_from(*source, start, kEvaluatedBlockStart);
  }));
}

}  // namespace

void TakeOverVariantRows(RunContext& into, RunContext& from, int variant) {
  if (variant != 2) throw std::logic_error("only the reference building is calculated ahead");
  TakeOverRows(into, from, variant);
}

void TakeOverVariantState(RunContext& into, RunContext& from, int variant) {
  if (variant != 2) throw std::logic_error("only the reference building is calculated ahead");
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
