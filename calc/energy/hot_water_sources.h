// hot_water_sources.h: the hot-water sources of one zone-hour: the storage-tank losses each source
// covers with the first check of its hour output, then the heat of every system shared over the source
// slots — by percentages, or as main and auxiliary sources where the rest passes on to the next source —
// with the outside-distribution loss of sources outside the envelope and the limits of the outputs left
// in the equipment file. Fills the akt_ fields of the zone's ZdrojTV records.
#pragma once

#include <span>
#include <string>

#include "calc/energy/daily_loop_cells.h"
#include "calc/energy/hot_water_need.h"
#include "calc/energy/hot_water_source_links.h"

namespace calc {

// Outside-distribution loss [Wh] of heat Q from a source: Q / (ηo / 100) − Q for a source outside the
// envelope (Umisteni 1) with ηo > 0, else 0.
[[nodiscard]] float OutsideDistributionLoss(const ZdrojTV& source, int variant, float heat);
// ηo of the variant: DistribuceVne in the evaluated building, DistribuceVne_ref in the reference ones.
[[nodiscard]] float OutsideEfficiency(const ZdrojTV& source, int variant);

// The text added to the warnings when a source cannot deliver its hot-water share.
[[nodiscard]] std::string HotWaterOutputWarning(int zone, int day, int hour);

// The links of the zone's sources with its systems, tanks and equipment records.
[[nodiscard]] HotWaterSourceLinks HotWaterSourceLinksOf(const Zone& zone, const HotWaterSystemsData& data);

// Everything the sources of a zone-hour need.
struct HotWaterSourceHour {
  const HotWaterSystemsData& data;
  const HotWaterHourShares& shares;
  HotWaterSourceLinks& links;  // of the zone's sources and these systems
  float drawn_heat = 0;  // Qw
  float extra_heat = 0;  // Qx
  bool draw_nearby = false;  // a draw within the neighbouring hours: tank losses count
};

// Steps of the sources in their order: tank losses and the first output check, the source-share check,
// the systems over their slots, the mean efficiencies.
void ShareHotWaterOverSources(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const HotWaterSourceHour& hour);

// The zone's hot-water sources 0..tv_PocetZdroju-1 (at most the nine the zone holds).
[[nodiscard]] std::span<ZdrojTV> HotWaterSources(Zone& zone);

}  // namespace calc
