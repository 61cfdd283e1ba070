/*
 * Turns a list of purpose texts into the energy that own electricity may replace in a zone's
 * current hour. Each text is resolved to uses, each use to one carrier, and that carrier's
 * quantity is added up; for photovoltaics with a water-heating storage the hot-water part is then
 * exchanged for the whole hot-water energy. The PV, CHP and shared functions differ only in which
 * list they pass and when that exchange applies. UpdateZonesOwnUse alone stores a result in the
 * zones; the others return it.
 */
#include "calc/energy/own_electricity.h"

#include "calc/energy/own_electricity_use_cover.h"
#include "calc/model/energy_carriers.h"

namespace calc {

namespace {

using common::records::ZoneRecord;

// Zones are numbered from 1, the carrier container from 0.
const Zone_EnergyCarriers& CarriersOf(const RunContext& rc, int zone) {
  return rc.carriers.ZoneCarriers.at(static_cast<std::size_t>(zone - 1));
}

// Keeps the hot-water quantity beside the sum so that ReplaceableUse can take it out again when
// the whole hot-water energy replaces it.
struct UseSum {
  float sum = 0;
  bool hotWaterCounted = false;
  float hotWaterValue = 0;
};

UseSum SumListedUses(const RunContext& rc, int zone, const OwnElectricityPurposes& list) {
  const Zone_EnergyCarriers& c = CarriersOf(rc, zone);
  const int grid = FindGridElectricityCarrier(c);
  UseSum out;
  for (const std::string& entry : list.purposes) {
    // One text may stand for several uses, and each picks its own carrier: auxiliary energy and
    // ventilation come from one slot but are looked up separately.
    for (const CoveredUse use : UsesOfSlot(entry)) {
      const int carrier = CarrierToReplace(c, grid, use, list.gridOnly);
      // A negative index means no carrier may be replaced, for example heating under gridOnly when
      // the grid entry supplies none; the use then adds nothing.
      if (carrier < 0) continue;
      const float value = QuantityOf(c.Typ[static_cast<std::size_t>(carrier)], use);
      rc.rounding.Add(out.sum, value);
      if (use == CoveredUse::HotWater) {
        out.hotWaterValue = value;
        out.hotWaterCounted = true;
      }
    }
  }
  return out;
}

// The listed uses, the hot-water part replaced by the whole hot-water energy `total` when `substitute`.
float ReplaceableUse(const RunContext& rc, int zone, const OwnElectricityPurposes& list, bool substitute,
                     float total) {
  UseSum s = SumListedUses(rc, zone, list);
  // Adds only the difference to what is already counted: heating 10 and hot water 4 with a total
  // of 7 give 14 + (7 - 4) = 17. If hot water was not listed, the full total is added.
  if (substitute) rc.rounding.Add(s.sum, static_cast<double>(total) - (s.hotWaterCounted ? s.hotWaterValue : 0.0f));
  return s.sum;
}

bool StorageHeatsWater(uint8_t kind) { return kind == 2 || kind == 3 || kind == 4; }

// The zone's whole hot-water energy of the hour: its carriers and the active special entries.
float HotWaterTotal(const RunContext& rc, int zone) {
  const Zone_EnergyCarriers& c = CarriersOf(rc, zone);
  float total = 0;
  // Bounded by both the stated count and the container size, so a count that is too large cannot
  // read past the end.
  for (std::size_t i = 0; i < c.Pocet && i < c.Typ.size(); ++i) rc.rounding.Add(total, c.Typ[i].akt_wt_Qfuel);
  // Special entries count only while their flag is set; a quantity left in an inactive entry is
  // ignored.
  if (c.aktivniSolEn) rc.rounding.Add(total, c.SolEn.akt_wt_Qfuel);
  if (c.aktivniOkolEn) rc.rounding.Add(total, c.OkolEn.akt_wt_Qfuel);
  if (c.aktivniKVET_in) rc.rounding.Add(total, c.KVET_in.akt_wt_Qfuel);
  if (c.aktivniFV_in) rc.rounding.Add(total, c.FV_in.akt_wt_Qfuel);
  return total;
}

bool SharesPv(const RunContext& rc, int zone) {
  const Zone& z = rc.Zones.At(zone);
  const uint8_t usage = CarriersOf(rc, zone).FV_Vyuziti;
  return z.Zahrnout && z.fv_PanelyZadany && (usage == 3 || usage == 4);
}

// Both lists have the same layout and differ only in field names. Unused slots stay empty and add
// nothing to the sum.
OwnElectricityPurposes ListOf(const ZoneRecord& record, bool pv) {
  OwnElectricityPurposes list;
  for (std::size_t i = 0; i < list.purposes.size(); ++i)
    list.purposes[i] = pv ? record.text("fv_Ucel", i) : record.text("kvet_Ucel", i);
  list.gridOnly = (pv ? record.i16("fv_JenMistoSite") : record.i16("kvet_JenMistoSite")) != 0;
  return list;
}

}  // namespace

OwnElectricityPurposes PvPurposesOf(const ZoneRecord& record) { return ListOf(record, true); }
OwnElectricityPurposes ChpPurposesOf(const ZoneRecord& record) { return ListOf(record, false); }

ZoneOwnElectricityLists OwnElectricityListsOf(const ZoneRecord& record) {
  return {PvPurposesOf(record), ChpPurposesOf(record)};
}

// Here the zone's own storage kind decides; hotWaterTotal is ignored unless the storage flag and
// that kind both allow the exchange.
float PvReplaceableUse(const RunContext& rc, int zone, const OwnElectricityPurposes& list, bool storage,
                       float hotWaterTotal) {
  const bool substitute = storage && StorageHeatsWater(rc.Zones.At(zone).fv_TypAkumulace);
  return ReplaceableUse(rc, zone, list, substitute, hotWaterTotal);
}

float ChpReplaceableUse(const RunContext& rc, int zone, const OwnElectricityPurposes& list) {
  return ReplaceableUse(rc, zone, list, false, 0.0f);
}

float PvReplaceableUse(const RunContext& rc, int zone, const ZoneRecord& record, bool storage, float hotWaterTotal) {
  return PvReplaceableUse(rc, zone, PvPurposesOf(record), storage, hotWaterTotal);
}

float ChpReplaceableUse(const RunContext& rc, int zone, const ZoneRecord& record) {
  return ChpReplaceableUse(rc, zone, ChpPurposesOf(record));
}

// Unlike the zone's own list, the exchange depends on any sharing zone having a water-heating
// storage, not on this zone's storage. The hot-water total is still this zone's own, and is summed
// only when needed.
float SharedPvReplaceableUse(const RunContext& rc, const SharedOwnElectricity& shared, int zone, bool storage) {
  const bool substitute = storage && AnyPvSharingWithStorage(rc);
  return ReplaceableUse(rc, zone, shared.pv, substitute, substitute ? HotWaterTotal(rc, zone) : 0.0f);
}

float SharedChpReplaceableUse(const RunContext& rc, const SharedOwnElectricity& shared, int zone) {
  return ReplaceableUse(rc, zone, shared.chp, false, 0.0f);
}

bool AnyPvSharingWithStorage(const RunContext& rc) {
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone)
    if (SharesPv(rc, zone) && StorageHeatsWater(rc.Zones.At(zone).fv_TypAkumulace)) return true;
  return false;
}

bool AnyZoneSharesOwnElectricity(const RunContext& rc) {
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone)
    if (SharesPv(rc, zone)) return true;
  return false;
}

void UpdateZonesOwnUse(RunContext& rc, const SharedOwnElectricity& shared) {
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    Zone& z = rc.Zones.At(zone);
    // Excluded zones and zones with panels keep the value they already hold.
    if (!z.Zahrnout || z.fv_PanelyZadany) continue;
    z.fv_NahraditelnaSpotreba = 0;
    // Storage is always requested here, so AnyPvSharingWithStorage alone decides whether the
    // hot-water total is used.
    z.fv_NahraditelnaSpotreba = SharedPvReplaceableUse(rc, shared, zone, true);
  }
}

}  // namespace calc
