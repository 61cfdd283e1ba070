#include "calc/hourly/variant_take_over.h"

#include <array>
#include <cstddef>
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

template <class T, std::size_t N>
void TakeIds(std::array<T, N>& into, const std::array<T, N>& from) {
  for (std::size_t i = 0; i < N; ++i) into[i].ID = from[i].ID;
}

// The identifiers that the evaluated building's system sections gave to the sources and devices of the
// zones (written back into the zone records for the writers after them): the run beside loaded its
// zones before any of them was given, and the reference building's writers name the sources by them.
void TakeSectionIds(ZoneArray& into, const ZoneArray& from, int zone_count) {
  for (int n = 1; n <= zone_count; ++n) {
    Zone& z = into.At(n);
    const Zone& own = from.At(n);
    TakeIds(z.vyt_Zdroj, own.vyt_Zdroj);
    TakeIds(z.chl_Zdroj, own.chl_Zdroj);
    for (std::size_t i = 0; i < z.chl_Zdroj.size(); ++i) z.chl_Zdroj[i].ZdrojTepla.ID = own.chl_Zdroj[i].ZdrojTepla.ID;
    TakeIds(z.vent_Zarizeni, own.vent_Zarizeni);
    TakeIds(z.tv_Zdroj, own.tv_Zdroj);
    TakeIds(z.hum_Zarizeni, own.hum_Zarizeni);
    TakeIds(z.dehum_Zarizeni, own.dehum_Zarizeni);
  }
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
  TakeSectionIds(into.Zones, from.Zones, into.options.ZoneCount);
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
