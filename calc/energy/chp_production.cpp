/*
 * Turns the fuel that the zone's cogeneration units burned in the hour into electricity, and then
 * into the fuel left to charge to the zone. Production walks the heating, chiller and hot-water
 * sources and gathers them in one ProductionSums, from which the zone's hourly and monthly values
 * and factors are set. Compensation starts from the fuel share that production returned and
 * subtracts the uses held in the zone's KVET_in record. It therefore has to run after those uses
 * are booked and before ResetCurrentHourValues clears them. Production adds to running sums, so a
 * second call for the same zone-hour would count the hour twice.
 */
#include "calc/energy/chp_production.h"

#include <algorithm>

#include "calc/energy/carrier_records.h"
#include "calc/energy/delivered_energy_constants.h"

namespace calc {

namespace {

constexpr uint8_t kCogenerationUnit = 2;

// One cogeneration unit's fuel of the hour [Wh] and its data.
struct UnitHour {
  float heat_fuel = 0;         // fuel share of the heat
  float electricity_fuel = 0;  // fuel share of the electricity
  float electrical_efficiency = 0;  // [%]
  float fNPE = 0;
  float fCO2 = 0;
};

struct ProductionSums {
  ChpCall call;
  float fuel = 0, npe = 0, co2 = 0;  // Sq, Sn, Sc
};

// With 600 Wh heat fuel, 400 Wh electricity fuel and 30 % efficiency, electricity grows by 300 Wh,
// fuel_share by 400 Wh and pom_Qel by 0.4 kWh.
void AddUnit(Zone& zone, ProductionSums& sums, const UnitHour& u) {
  const float e = u.electricity_fuel;
  sums.call.electricity += (u.heat_fuel + e) * u.electrical_efficiency / 100;
  sums.call.fuel_share += e;
  zone.pom_Qel += e / 1000;
  zone.pom_Qp += e / 1000 * u.fNPE;
  zone.pom_CO2 += e / 1000 * u.fCO2;
  sums.fuel += e;
  sums.npe += e * u.fNPE;
  sums.co2 += e * u.fCO2;
}

template <class Source>
std::size_t Count(uint8_t count, const Source& sources) {
  // The stored count is capped at the array size, so a larger count cannot index past the end.
  return std::min<std::size_t>(count, sources.size());
}

bool DrivenByCogeneration(const ZdrojChlazeni& s) {
  return (s.TypZdroje == kAbsorptionChiller || s.TypZdroje == kAbsorptionChillerOther) && s.ExterniZdrojTepla == 1 &&
         s.ZdrojTepla.TypZdroje == kCogenerationUnit && s.ZdrojTepla.Ucinnost_EE > 0;
}

// Heating sources, then the heat sources of absorption chillers, then hot-water sources.
ProductionSums SumUnits(Zone& zone) {
  ProductionSums sums;
  for (std::size_t k = 0; k < Count(zone.vyt_PocetZdroju, zone.vyt_Zdroj); ++k) {
    const ZdrojVytapeni& s = zone.vyt_Zdroj[k];
    if (s.TypZdroje == kCogenerationUnit) AddUnit(zone, sums, {s.akt_Qh_fuel, s.akt_Qel, s.Ucinnost_EE, s.fNPE, s.fCO2});
  }
  for (std::size_t k = 0; k < Count(zone.chl_PocetZdroju, zone.chl_Zdroj); ++k) {
    if (!DrivenByCogeneration(zone.chl_Zdroj[k])) continue;
    const ZdrojTeplaProChlazeni& h = zone.chl_Zdroj[k].ZdrojTepla;
    AddUnit(zone, sums, {h.akt_Q_fuel, h.akt_Qel, h.Ucinnost_EE, h.fNPE, h.fCO2});
  }
  for (std::size_t k = 0; k < Count(zone.tv_PocetZdroju, zone.tv_Zdroj); ++k) {
    const ZdrojTV& s = zone.tv_Zdroj[k];
    if (s.TypZdroje == kCogenerationUnit) AddUnit(zone, sums, {s.akt_Qw_fuel, s.akt_Qel, s.Ucinnost_EE, s.fNPE, s.fCO2});
  }
  return sums;
}

}  // namespace

ChpCall CHPElectricityProduction(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& /*record*/) {
  Zone& zone = run.rc.Zones.At(at.zone);
  // Cleared for every variant, so a reference variant does not keep an earlier value.
  zone.akt_QelCHP = 0;
  ChpCall call;
  if (at.variant == 1) {
    const ProductionSums sums = SumUnits(zone);
    call = sums.call;
    zone.akt_QelCHP = call.electricity;
    AddHourToMonthly(zone.QelCHP, at.month, call.electricity);
    // Guards the division; in an hour without electricity fuel both factors keep their previous
    // values. Fuels of 300 and 100 Wh with fNPE 1.0 and 0.2 give 320 / 400 = 0.8.
    if (sums.fuel > 0) {
      zone.akt_kvet_fNPE_zona = sums.npe / sums.fuel;
      zone.akt_kvet_fCO2_zona = sums.co2 / sums.fuel;
    }
  }
  WriteZoneResultCell(run, at, kChpProductionColumn, kChpProductionCaption, call.electricity);
  return call;
}

float CHPCompensationEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& /*record*/,
                            float& fuel_share) {
  if (at.variant == 1) {
    const EN_KVET_v_zone& own =
        run.rc.carriers.ZoneCarriers.at(static_cast<std::size_t>(at.zone - 1)).KVET_in;
    // A share of 400 Wh with 250 Wh used leaves 150; with 450 Wh used it leaves -50.
    for (float used : {own.akt_ax_Qfuel, own.akt_cl_Qfuel, own.akt_ht_Qfuel, own.akt_lt_Qfuel, own.akt_rh_Qfuel,
                       own.akt_vt_Qfuel, own.akt_wt_Qfuel})
      fuel_share -= used;
  } else {
    fuel_share = 0;
  }
  WriteZoneResultCell(run, at, kChpCompensationColumn, kChpCompensationCaption, fuel_share);
  return fuel_share;
}

}  // namespace calc
