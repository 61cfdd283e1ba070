#include "calc/energy/hot_water_delivered.h"

#include <algorithm>
#include <cmath>

#include "calc/energy/carrier_records.h"
#include "calc/energy/hot_water_collector_heat.h"
#include "calc/energy/hot_water_fuel.h"
#include "calc/energy/hot_water_need.h"
#include "calc/energy/hot_water_sources.h"
#include "calc/energy/zone_hour_reading.h"

namespace calc {

namespace {

// The sources in use only: nothing sets or reads the hour's values of the others.
void ResetHotWaterHour(Zone& zone) {
  for (ZdrojTV& s : HotWaterSources(zone)) {
    s.akt_Podil = s.akt_Qw_nd = s.akt_Qw_distr = s.akt_Qw_distr_NoLimit = 0;
    s.akt_Qw_fuel = s.akt_Qel = s.akt_UcinnostDistribuce_IntRozvody = s.akt_UcinnostDistribuce = 0;
    s.akt_ZtratyVne = 0;
  }
  zone.akt_QW_zzt = zone.akt_QW_distr = zone.akt_QfuelW_okoli = zone.akt_QfuelW_solar = zone.akt_QfuelW_fv = 0;
  zone.sk_NevyuzTeplo = 0;
}

HotWaterHourShares SharesOf(const SystemShares& cells) {
  HotWaterHourShares shares;
  for (std::size_t n = 0; n < 3; ++n) {
    shares.system[n] = cells[4 * n];
    for (std::size_t s = 0; s < 3; ++s) shares.slot[n][s] = cells[4 * n + 1 + s];
  }
  return shares;
}

float RegainedHeat(const HotWaterSystemsData& data, const HotWaterHourShares& shares, float drawn, int variant) {
  if (variant != 1) return 0.0f;
  float regained = 0;
  for (std::size_t n = 0; n < static_cast<std::size_t>(data.systems); ++n)
    regained += drawn * shares.system[n] / 100.0f * data.regained[n] / 100.0f;
  return regained;
}

float SumOf(const Zone& zone, float ZdrojTV::*field) {
  float sum = 0;
  for (std::size_t k = 0; k < std::min<std::size_t>(zone.tv_PocetZdroju, 9); ++k) sum += zone.tv_Zdroj[k].*field;
  return sum;
}

float HotWaterHourOf(DeliveredEnergyRun& run, const DeliveredZoneHour& at, Zone& zone, const HotWaterSystemsData& data,
                     HotWaterSourceLinks& links, float te) {
  const ZoneHourCells cells(run, at);
  const float drawn = DrawnWaterHeat(data.hot_water, data.cold_water, cells.HotWaterVolume());
  const float extra = ExtraNeedHeat(cells.HotWaterExtra());
  if (!(zone.tv_ObjemTV > 0.001f) && !(extra > 0)) return 0.0f;
  CheckWaterTemperatures(data, zone.tv_ObjemTV, at.zone);
  const HotWaterHourShares shares = SharesOf(cells.HotWaterShareCells());
  CheckSystemShares(shares, data.systems, at.zone, at.day, at.hour);
  zone.akt_QW_zzt = RegainedHeat(data, shares, drawn, at.variant);
  const HotWaterSourceHour hour{data, shares, links, drawn, extra, cells.HotWaterUseNearby()};
  ShareHotWaterOverSources(run, at, hour);

  const float sources_heat = SumOf(zone, &ZdrojTV::akt_Qw_distr);
  const float sources_no_limit = SumOf(zone, &ZdrojTV::akt_Qw_distr_NoLimit);
  const float rest = SettleCollectorHeat(run, at, sources_no_limit);
  const float energy = std::max(0.0f, zone.akt_QscTV) + SettleHotWaterSources(run, at, rest, sources_heat, te);
  AddHourToMonthly(zone.QfuelW_total, at.month, energy);
  return energy;
}

// The zone's systems as the pass holds them, else read from the record (made only then: the systems
// hold some fifty names, too many to make and drop for every zone-hour, and an empty optional of them
// made every zone-hour had its storage cleared in every call); the links of its sources with them as
// the pass holds them, else found for the hour.
float HotWaterHour(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const common::records::ZoneRecord& record, float te) {
  Zone& zone = run.rc.Zones.At(at.zone);
  if (const HotWaterSystemsData* held = HeldForZone(run.hotWaterSystems, at.zone)) {
    if (HotWaterSourceLinks* links = HeldForZone(run.hotWaterLinks, at.zone))
      return HotWaterHourOf(run, at, zone, *held, *links, te);
    HotWaterSourceLinks links = HotWaterSourceLinksOf(zone, *held);
    return HotWaterHourOf(run, at, zone, *held, links, te);
  }
  const HotWaterSystemsData read = ReadHotWaterSystems(record);
  HotWaterSourceLinks links = HotWaterSourceLinksOf(zone, read);
  return HotWaterHourOf(run, at, zone, read, links, te);
}

}  // namespace

float HotWaterDeliveredEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const common::records::ZoneRecord& record,
                              float collector_heat, float te) {
  Zone& zone = run.rc.Zones.At(at.zone);
  const auto month = static_cast<std::size_t>(std::clamp(at.month, 1, 12) - 1);
  // The zone's share of its collectors' heat for hot water counts only where it has collectors.
  const bool own_collectors = at.variant == 1 && zone.sk_KolektoryZadany;
  SplitCollectorHeat(run, at, collector_heat, own_collectors ? record.f32("sk_PodilTV", month) : 0.0f);
  ResetHotWaterHour(zone);
  float energy = HotWaterHour(run, at, record, te);
  if (!std::isfinite(energy)) energy = 0.0f;
  WriteZoneResultCell(run, at, kHotWaterColumn, kHotWaterCaption, energy);
  return energy;
}

}  // namespace calc
