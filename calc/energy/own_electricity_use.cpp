// own_electricity_use.cpp: a zone's own PV and CHP electricity replacing its delivered energy.
#include "calc/energy/own_electricity_use.h"

#include <optional>

#include "calc/energy/own_electricity_use_cover.h"
#include "calc/energy/zone_hour_hand_on.h"
#include "calc/model/energy_carriers.h"

namespace calc {
namespace {

using common::records::ZoneRecord;

// Both entry points follow one path: the hour's production becomes a running remainder, CoverSlots
// spends it on the listed purposes, and the use mode decides where the rest goes. PV adds storage
// at both ends: a battery may cover what production left open, and a surplus passes through
// battery or tank before it is routed. Stored energy and heat are read from the Zone and written
// back to it. In the pools, surpluses add up over calls, while the purpose list and the
// proportional flag are overwritten.
bool HasBattery(uint8_t kind) { return kind == 1 || kind == 3 || kind == 4; }

// Zone numbers start at 1, the carrier records at index 0.
Zone_EnergyCarriers& CarriersOf(RunContext& rc, int zone) {
  return rc.carriers.ZoneCarriers.at(static_cast<std::size_t>(zone - 1));
}

// Works through the five slots: every purpose a slot names has its quantities covered from `remaining`.
template <class Produced>
void CoverSlots(Zone_EnergyCarriers& c, Produced& produced, const OwnElectricityPurposes& list, float& remaining,
                const ShareRule& rule, const BatteryDraw* battery) {
  const int grid = FindGridElectricityCarrier(c);
  for (const std::string& slot : list.purposes) {
    // The loop goes on when `remaining` is 0: a battery may still cover the later uses, and what
    // it leaves open must be booked as grid draw.
    for (CoveredUse use : UsesOfSlot(slot)) {
      const int entry = CarrierToReplace(c, grid, use, list.gridOnly);
      // No carrier has a positive quantity of this use, so the produced side keeps its field as it
      // was.
      if (entry < 0) continue;
      CoverQuantity(c.Typ[static_cast<std::size_t>(entry)], produced, use, remaining, rule, battery);
    }
  }
}

// Charges the battery with the surplus; returns whether it is full.
bool ChargeBattery(Zone& z, float& surplus) {
  const float m = (z.fv_bat_ZtrataKonverzeACDC + z.fv_bat_ZtrataDobijeni) / 100;
  // The surplus loses the share m on its way in: with m = 0.1, 1000 Wh add 900 Wh to the store.
  const float n = surplus * (1 - m) + z.fv_EnergieVBaterii;
  if (n >= z.fv_KapacitaBateriiFV) {
    const float charge = z.fv_KapacitaBateriiFV - z.fv_EnergieVBaterii;
    z.fv_EnergieVBaterii = z.fv_KapacitaBateriiFV;
    // Filling up costs more than it stores: 400 Wh of free capacity take 440 Wh, so 1000 Wh leave
    // 560.
    surplus -= (1 + m) * charge;
    return true;
  }
  z.fv_EnergieVBaterii = n;
  surplus = 0;
  return false;
}

// Heats the hot-water tank with the surplus; returns whether it is full.
bool HeatTank(Zone& z, float& surplus) {
  const float h = z.fv_UcinnostOhrevuTV;
  const float n = h / 100 * surplus + z.fv_TeploVZasobniku;
  if (n >= z.fv_MaxKapacitaZasobniku) {
    const float heat = z.fv_MaxKapacitaZasobniku - z.fv_TeploVZasobniku;
    z.fv_TeploVZasobniku = z.fv_MaxKapacitaZasobniku;
    // The heat is turned back into the electricity it took: 200 Wh at 80 % cost 250 Wh. The test
    // on h avoids a division by zero.
    surplus -= h > 0 ? heat / (h / 100) : heat;
    return true;
  }
  z.fv_TeploVZasobniku = n;
  surplus = 0;
  return false;
}

// Storage kinds: 1 battery, 2 tank, 3 battery then tank, 4 tank then battery.
void StoreSurplus(Zone& z, float& surplus) {
  // In a chain the second storage gets its turn only when the first reports full; otherwise the
  // surplus is already 0. Other kinds leave the surplus untouched.
  switch (z.fv_TypAkumulace) {
    case 1: ChargeBattery(z, surplus); break;
    case 3:
      if (ChargeBattery(z, surplus)) HeatTank(z, surplus);
      break;
    case 2: HeatTank(z, surplus); break;
    case 4:
      if (HeatTank(z, surplus)) ChargeBattery(z, surplus);
      break;
    default: break;
  }
}

void DisposePvSurplus(Zone& z, uint8_t mode, float surplus, BuildingHourPools& pools) {
  if (surplus <= 0) {
    z.akt_QfvProExport = 0;
    return;
  }
  // Unused energy and export are set for the zone, but the pool is added to, as several zones may
  // feed it.
  if (mode == 0) z.fv_NevyuzEnergie = surplus;
  else if (mode == 1 || mode == 2) z.akt_QfvProExport = surplus;
  else if (mode == 3 || mode == 4) pools.BuildingPvSurplus += surplus;
}

// The shared list takes the zone's, copied only when it differs (the same zone hands it on every hour).
void HandOnList(OwnElectricityPurposes& shared, const OwnElectricityPurposes& list) {
  if (shared.gridOnly != list.gridOnly || shared.purposes != list.purposes) shared = list;
}

void UseWithinZone(RunContext& rc, BuildingHourPools& pools, int zone, float hot_water_energy,
                   const ZoneRecord& record, const OwnElectricityPurposes& list) {
  Zone& z = rc.Zones.At(zone);
  Zone_EnergyCarriers& c = CarriersOf(rc, zone);
  z.fv_NahraditelnaSpotreba = PvReplaceableUse(rc, zone, list, true, hot_water_energy);
  const float replaceable = PvReplaceableUse(rc, zone, list, false, hot_water_energy);
  const float production = z.akt_Qfv > 0 ? z.akt_Qfv : 0;
  float remaining = production;
  // Without production the hour still counts if something is stored, since a battery alone can
  // cover consumption. On this return the pools keep their previous list and flag.
  if (remaining <= 0 && z.fv_EnergieVBaterii <= 0 && z.fv_TeploVZasobniku <= 0) return;

  HandOnList(pools.shared.pv, list);
  pools.PvProportional = static_cast<uint8_t>(record.i16("fv_Rozdeleni") & 0xFF);
  // In proportion, each quantity is offered quantity × production / replaceable: 200 Wh of 1000
  // replaceable get 100 of 500 produced. Requiring replaceable > 0 protects that division. Hot
  // water is added to what FV_in already holds.
  const ShareRule rule{pools.PvProportional == 1 && replaceable > 0, production, replaceable, false, true};
  // Passed even when the kind has no battery, because the draw on the grid is booked through it.
  const BatteryDraw battery{HasBattery(z.fv_TypAkumulace), &z.fv_EnergieVBaterii, z.fv_bat_ZtrataKonverzeDCAC,
                            &z.fv_OdberZeSite};
  CoverSlots(c, c.FV_in, pools.shared.pv, remaining, rule, &battery);
  // Charging comes after covering, so this surplus cannot serve the same call's consumption
  // through the battery.
  if (remaining > 0) StoreSurplus(z, remaining);
  DisposePvSurplus(z, c.FV_Vyuziti, remaining, pools);
}

}  // namespace

void UseOwnPVElectricity(RunContext& rc, BuildingHourPools& pools, int zone, float hot_water_energy,
                         const ZoneRecord& record, const OwnElectricityPurposes* list) {
  std::optional<OwnElectricityPurposes> read;
  // `read` owns a list taken from the record, so the reference stays valid to the end of the
  // function.
  const OwnElectricityPurposes& pv = list != nullptr ? *list : read.emplace(PvPurposesOf(record));
  Zone& z = rc.Zones.At(zone);
  const Zone_EnergyCarriers& c = CarriersOf(rc, zone);
  z.fv_NahraditelnaSpotreba = 0;
  z.akt_QfvProExport = 0;
  // Must start at 0, as covering only adds to it.
  z.fv_OdberZeSite = 0;
  z.fv_NevyuzEnergie = 0;
  if (c.aktivniFV_in) {
    UseWithinZone(rc, pools, zone, hot_water_energy, record, pv);
  } else if (c.aktivniFV_out) {
    z.akt_QfvProExport = z.akt_Qfv;
    z.fv_NevyuzEnergie = 0;
  } else {
    const uint8_t mode = c.FV_Vyuziti;
    // With neither flag active nothing is covered; these modes only record the replaceable use and
    // share the purposes.
    if (mode == 0 || mode == 2 || mode == 3 || mode == 4) {
      z.fv_NahraditelnaSpotreba = PvReplaceableUse(rc, zone, pv, true, hot_water_energy);
      SetSharedPvPurposes(pools, pv.purposes);
    }
    z.akt_QfvProExport = 0;
    z.fv_NevyuzEnergie = z.akt_Qfv > 0 ? z.akt_Qfv : 0;
  }
}

void UseOwnCHPElectricity(RunContext& rc, BuildingHourPools& pools, int zone, const ZoneRecord& record,
                          const OwnElectricityPurposes* list) {
  Zone& z = rc.Zones.At(zone);
  Zone_EnergyCarriers& c = CarriersOf(rc, zone);
  if (c.aktivniKVET_in) {
    // Cleared before the early return, so an hour without production does not keep an older
    // export.
    z.akt_QelCHPproExport = 0;
    const float production = z.akt_QelCHP;
    if (production <= 0) return;
    std::optional<OwnElectricityPurposes> read;
    const OwnElectricityPurposes& chp = list != nullptr ? *list : read.emplace(ChpPurposesOf(record));
    const float replaceable = ChpReplaceableUse(rc, zone, chp);
    HandOnList(pools.shared.chp, chp);
    pools.ChpProportional = static_cast<uint8_t>(record.i16("kvet_Rozdeleni") & 0xFF);
    // Unlike PV, hot water on KVET_in is set, replacing an earlier value.
    const ShareRule rule{pools.ChpProportional == 1 && replaceable > 0, production, replaceable, false, false};
    float remaining = production;
    CoverSlots(c, c.KVET_in, pools.shared.chp, remaining, rule, nullptr);
    if (remaining <= 0) return;
    // In modes 0 and 1 the rest is not recorded: of 500 Wh with 300 used, the other 200 appear
    // nowhere.
    if (c.KVET_Vyuziti == 2) z.akt_QelCHPproExport = remaining;
    else if (c.KVET_Vyuziti == 3 || c.KVET_Vyuziti == 4) pools.BuildingChpSurplus += remaining;
  } else if (c.aktivniKVET_out) {
    z.akt_QelCHPproExport = z.akt_QelCHP;
  } else {
    z.akt_QelCHPproExport = 0;
  }
}

}  // namespace calc
