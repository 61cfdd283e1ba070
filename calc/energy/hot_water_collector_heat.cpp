/*
 * Shares a zone-hour's collector heat in two steps that communicate through the zone's akt_Qsc
 * fields. SplitCollectorHeat must run first, as it resets and fills them; SettleCollectorHeat then
 * corrects them once the heat asked of the sources is known. The storage content links the hours:
 * the split adds it to the offer, and the settlement may rewrite it and then takes off the loss,
 * so hours have to be run in sequence.
 */
#include "calc/energy/hot_water_collector_heat.h"

#include "calc/energy/carrier_records.h"
#include "calc/energy/zone_hour_reading.h"
#include <algorithm>

namespace calc {

namespace {

// Values of sk_PouzitiKolektoru, which selects where heat beyond hot water goes.
constexpr int kHotWaterAndHeating = 0;
constexpr int kHotWaterOnly = 1;
constexpr int kHotWaterAndCooling = 2;
constexpr int kHotWaterHeatingOrCooling = 3;
constexpr uint8_t kStorageTank = 1;

// The part of A beyond hot water, to heating or cooling by the zone's use of the collectors.
void SplitRest(DeliveredEnergyRun& run, const DeliveredZoneHour& at, Zone& zone, float available) {
  const float rest = available - zone.akt_QscTV;
  switch (zone.sk_PouzitiKolektoru) {
    case kHotWaterAndHeating: zone.akt_QscH = rest; break;
    case kHotWaterAndCooling: zone.akt_QscC = rest; break;
    case kHotWaterHeatingOrCooling:
      // Heating has priority. With neither service running the rest lands in akt_QscC, which is
      // why the storing steps for this use read that field.
      if (HeatingActive(run, at)) zone.akt_QscH = rest;
      else zone.akt_QscC = rest;
      break;
    default: break;
  }
  // A hot-water share above 100 % makes the rest negative: 1000 Wh at 120 % gives 1200 to hot
  // water and -200 here, cut to 0.
  if (zone.akt_QscH < 0) zone.akt_QscH = 0;
  if (zone.akt_QscC < 0) zone.akt_QscC = 0;
}

// The collector surplus X beyond the hot water of the hour.
void PlaceSurplus(DeliveredEnergyRun& run, const DeliveredZoneHour& at, Zone& zone, float surplus) {
  const bool own = zone.sk_KolektoryZadany;
  switch (zone.sk_PouzitiKolektoru) {
    case kHotWaterAndHeating:
      zone.akt_QscH += surplus;
      // The whole akt_QscH is stored, not just the surplus: 400 from the split plus 150 surplus
      // offers 550 to the storage. While heating is active the heat stays available to it and the
      // storage is left alone.
      if (own && !HeatingActive(run, at)) StoreCollectorHeat(zone, zone.akt_QscH);
      break;
    case kHotWaterAndCooling:
      zone.akt_QscC += surplus;
      if (own && !CoolingActive(run, at)) StoreCollectorHeat(zone, zone.akt_QscC);
      break;
    case kHotWaterHeatingOrCooling: {
      const bool heating = HeatingActive(run, at);
      if (heating) zone.akt_QscH += surplus;
      else zone.akt_QscC += surplus;
      if (own && !heating && !CoolingActive(run, at)) StoreCollectorHeat(zone, zone.akt_QscC);
      break;
    }
    case kHotWaterOnly:
      if (own) StoreCollectorHeat(zone, surplus);
      break;
    default: break;
  }
}

// The collector heat does not cover the hot water: what stays in the storage.
void KeepShortfall(DeliveredEnergyRun& run, const DeliveredZoneHour& at, Zone& zone) {
  const bool evaluated_own = at.variant == 1 && zone.sk_KolektoryZadany;
  const int use = zone.sk_PouzitiKolektoru;
  if (evaluated_own && use == kHotWaterAndHeating) {
    if (!HeatingActive(run, at)) StoreCollectorHeat(zone, zone.akt_QscH);
    return;
  }
  if (evaluated_own && use == kHotWaterAndCooling) {
    if (!CoolingActive(run, at)) StoreCollectorHeat(zone, zone.akt_QscC);
    return;
  }
  if (evaluated_own && use == kHotWaterHeatingOrCooling) {
    if (!HeatingActive(run, at) && !CoolingActive(run, at)) StoreCollectorHeat(zone, zone.akt_QscC);
    return;
  }
  // Reached for other variants, zones without their own collectors and hot-water-only use. The
  // split had already counted the stored heat into the offer, so none is carried on.
  zone.sk_TeploVZasobniku = 0;
  zone.sk_NevyuzTeplo = 0;
}

void StorageLoss(Zone& zone) {
  if (!zone.sk_KolektoryZadany) {
    zone.sk_TeploVZasobniku = 0;
    return;
  }
  if (zone.sk_TypAkumulace != kStorageTank) return;
  // The daily loss is spread over 24 hours: 300 · 4 / 24 takes off 50 each hour, never going below
  // empty.
  zone.sk_TeploVZasobniku -= zone.sk_ObjemNadrze * zone.sk_ZtrataNadrze / 24.0f;
  if (zone.sk_TeploVZasobniku < 0) zone.sk_TeploVZasobniku = 0;
}

}  // namespace

// A need in a neighbouring hour counts too, so a single hour without need does not by itself send
// the heat to storage.
bool HeatingActive(const DeliveredEnergyRun& run, const DeliveredZoneHour& at) {
  const Zone& zone = run.rc.Zones.At(at.zone);
  return zone.Vytapeni &&
         (zone.akt_Potreba_Vytapeni > 0 ||
          ZoneHourCells(run, at).HeatingNeedNearby());
}

bool CoolingActive(const DeliveredEnergyRun& run, const DeliveredZoneHour& at) {
  const Zone& zone = run.rc.Zones.At(at.zone);
  // Unlike heating, cooling has a separate switch for the reference variant.
  const bool cooling = at.variant == 1 ? zone.Chlazeni : zone.Chlazeni_ref;
  return cooling && (zone.akt_Potreba_Chlazeni > 0 ||
                     ZoneHourCells(run, at).CoolingNeedNearby());
}

// Overwrites the content instead of adding to it, so the heat passed in must already include what
// was stored. With capacity 400, heat 1000 leaves 400 stored and 600 unused; heat 300 leaves 300
// and 0.
void StoreCollectorHeat(Zone& zone, float heat) {
  const float capacity = zone.sk_MaxKapacitaZasobniku;
  if (capacity > 0) {
    zone.sk_TeploVZasobniku = capacity > heat ? heat : capacity;
    zone.sk_NevyuzTeplo = capacity > heat ? 0.0f : heat - capacity;
  } else {
    zone.sk_TeploVZasobniku = 0;
    zone.sk_NevyuzTeplo = heat;
  }
  if (zone.sk_TeploVZasobniku < 0) zone.sk_TeploVZasobniku = 0;
  if (zone.sk_NevyuzTeplo < 0) zone.sk_NevyuzTeplo = 0;
}

void SplitCollectorHeat(DeliveredEnergyRun& run, const DeliveredZoneHour& at, float offered, float own_hot_water_share) {
  Zone& zone = run.rc.Zones.At(at.zone);
  // Cleared before the variant check, so variants other than 1 get zero collector heat rather than
  // values from an earlier call.
  zone.akt_QscTV = zone.akt_QscH = zone.akt_QscC = 0;
  if (at.variant != 1) return;
  const auto month = static_cast<std::size_t>(std::clamp(at.month, 1, 12) - 1);
  float available = 0;
  float hot_water_share = 0;
  if (zone.sk_KolektoryZadany) {
    available = std::max(0.0f, offered + zone.sk_TeploVZasobniku);
    hot_water_share = own_hot_water_share;
  } else if (run.rc.supply.CollectorSurplusShared) {
    const BuildingHourPools& pools = run.rc.carriers.pools;
    available = pools.CollectorPoolSurplusHeat + pools.CollectorPoolStoredHeat;
    // Zones drawing on the pool use the run's monthly share; own_hot_water_share applies only to a
    // zone with its own collectors.
    hot_water_share = run.rc.supply.SurplusMonthlyShares[month];
  } else {
    return;
  }
  zone.akt_QscTV = available * hot_water_share / 100.0f;
  SplitRest(run, at, zone, available);
}

// With 600 Wh of solar heat against 450 from the sources, 150 is surplus, akt_QscTV is cut to 450
// and 0 is returned. Against 800, akt_QscTV stays 600 and 200 is returned. Equal amounts take the
// second branch.
float SettleCollectorHeat(DeliveredEnergyRun& run, const DeliveredZoneHour& at, float sources_no_limit) {
  Zone& zone = run.rc.Zones.At(at.zone);
  const float solar = zone.akt_QscTV;
  float rest = 0;
  if (solar > sources_no_limit) {
    PlaceSurplus(run, at, zone, solar - sources_no_limit);
    zone.akt_QscTV = sources_no_limit;
  } else {
    rest = sources_no_limit - solar;
    KeepShortfall(run, at, zone);
  }
  // Runs after the storage has been set, so the next hour's split sees the content less this
  // hour's loss.
  StorageLoss(zone);
  if (zone.akt_QscTV > 0) {
    zone.akt_QfuelW_solar += zone.akt_QscTV;
    AddHourToMonthly(zone.QfuelW_solar, at.month, zone.akt_QscTV);
  }
  return rest;
}

}  // namespace calc
