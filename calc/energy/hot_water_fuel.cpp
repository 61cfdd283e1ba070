/*
 * Settles the heat still to be supplied for hot water in one zone-hour and turns it into energy
 * use. In variant 1, PV storage and then waste heat lower a shared `rest`; the zone's sources are
 * scaled down to what remains, and only then is their fuel calculated, because it follows from the
 * scaled heat. Each result goes to the hour's fields and to the monthly sums, so a zone-hour may
 * be settled only once, with the hour's values reset and the sources' heat set beforehand.
 */
#include "calc/energy/hot_water_fuel.h"

#include <algorithm>
#include <span>

#include "calc/energy/carrier_records.h"
#include "calc/energy/hot_water_sources.h"
#include "calc/energy/source_outputs.h"

namespace calc {

namespace {

// Values of `TypZdroje`; a source of another kind delivers its heat with no fuel in variant 1.
constexpr uint8_t kBoiler = 0;
constexpr uint8_t kHeatPump = 1;
constexpr uint8_t kCogeneration = 2;
constexpr uint8_t kSourceWithEfficiency = 3;

// A zero or negative divisor gives 0, so a missing efficiency or COP cannot put an infinity into
// the sums.
float Divided(float value, float divisor) { return divisor > 0 ? value / divisor : 0.0f; }

bool HasPvHotWaterStorage(const Zone& zone) {
  return zone.fv_TypAkumulace >= 2 && zone.fv_TypAkumulace <= 4 && zone.fv_MaxKapacitaZasobniku > 0;
}

// `take` for each zone other than `zone` that `shares`, in number order while `rest` is above 0: from
// the pass's list of such zones when it has one, else looking at every zone.
template <class Take>
void TakeFromOtherZones(DeliveredEnergyRun& run, int zone, std::vector<int> SharingZones::*listed,
                        bool (*shares)(const Zone&), const float& rest, Take take) {
  // `rest` refers to the variable that `take` lowers, so both loops stop as soon as the need is
  // covered. Listed zones are not tested with `shares` again.
  if (run.sharing) {
    const std::vector<int>& givers = (*run.sharing).*listed;
    for (std::size_t i = 0; i < givers.size() && rest > 0; ++i)
      if (givers[i] != zone) take(run.rc.Zones.At(givers[i]));
    return;
  }
  for (int j = 1; j <= run.rc.options.ZoneCount && rest > 0; ++j) {
    if (j == zone) continue;
    Zone& other = run.rc.Zones.At(j);
    if (shares(other)) take(other);
  }
}

// PV storage of the zone and then of the zones that share their production; the electricity that
// heated the water is booked to zone `at.zone`.
void TakePvStorage(DeliveredEnergyRun& run, const DeliveredZoneHour& at, float& rest) {
  Zone& zone = run.rc.Zones.At(at.zone);
  const auto take = [&](Zone& giver) {
    if (!(rest > 0) || !(giver.fv_TeploVZasobniku > 0)) return;
    const float heat = TakeFromStorage(giver.fv_TeploVZasobniku, rest);
    rest -= heat;
    // The giver's own efficiency applies: 400 Wh of heat at 95 % is 421.05 Wh of electricity.
    const float electricity = Divided(heat, giver.fv_UcinnostOhrevuTV / 100.0f);
    zone.akt_QfuelW_fv += electricity;
    AddHourToMonthly(zone.QfuelW_fv, at.month, electricity);
  };
  if (HasPvHotWaterStorage(zone)) take(zone);
  TakeFromOtherZones(run, at.zone, &SharingZones::pvStorage, SharesPvStorage, rest, take);
}

// Waste heat of cooling of the zone (when it uses its own) and of the zones that offer theirs.
float TakeWasteHeat(DeliveredEnergyRun& run, const DeliveredZoneHour& at, float& rest) {
  Zone& zone = run.rc.Zones.At(at.zone);
  float taken_total = 0;
  const auto take = [&](Zone& giver) {
    if (!(rest > 0) || !(giver.akt_VyuzitelneOdpadTeplo > 0)) return;
    const float taken = TakeFromStorage(giver.akt_VyuzitelneOdpadTeplo, rest);
    rest -= taken;
    taken_total += taken;
    AddHourToMonthly(zone.QfuelW_odpad, at.month, taken);
  };
  // A zone that does not use its own waste heat can still take that of others.
  if (zone.VyuzitiOdpTepla_in == 1) take(zone);
  TakeFromOtherZones(run, at.zone, &SharingZones::hotWaterWasteHeat, OffersWasteHeatToHotWater, rest, take);
  return taken_total;
}

// The Chp totals are in kWh, the Hour pools in Wh. For 1000 Wh of heat at 50 % thermal and 30 %
// electric efficiency, the fuel is 2 kWh by thermal and 1.25 kWh by total efficiency.
void BookCogeneration(BuildingHourPools& pools, const ZdrojTV& source, const SourceFuel& f) {
  const float heat = source.akt_Qw_distr;
  const float total_efficiency = source.Ucinnost + source.Ucinnost_EE;
  pools.ChpHeatTotal += heat / 1000.0f;
  pools.ChpFuelByThermalEff += Divided(heat / 1000.0f, source.Ucinnost / 100.0f);
  pools.ChpFuelByTotalEff += Divided(heat / 1000.0f, total_efficiency / 100.0f);
  pools.ChpFuelTotal += f.fuel / 1000.0f;
  pools.ChpFuelNpeTotal += f.fuel / 1000.0f * source.fNPE;
  pools.ChpFuelCo2Total += f.fuel / 1000.0f * source.fCO2;
  pools.HourChpFuel += f.fuel;
  pools.HourChpFuelNpe += f.fuel * source.fNPE;
  pools.HourChpFuelCo2 += f.fuel * source.fCO2;
}

void Accumulate(ZdrojTV& source, int month) {
  AddHourToMonthly(source.Qel, month, source.akt_Qel);
  AddHourToMonthly(source.QW_distr, month, source.akt_Qw_distr);
  AddHourToMonthly(source.QW_fuel, month, source.akt_Qw_fuel);
  AddHourToMonthly(source.QW_nd, month, source.akt_Qw_nd);
  source.ZtratyVne += source.akt_ZtratyVne / 1000.0f;
}

}  // namespace

// Returns the smaller of `content` and `rest` and lowers `content` by it, never below 0. `rest`
// must not be negative, or the content would grow.
float TakeFromStorage(float& content, float rest) {
  if (content >= rest) {
    content -= rest;
    return rest;
  }
  const float all = content;
  content = 0;
  return all;
}

float HotWaterHeatPumpCop(const ZdrojTV& source, float te) {
  return source.PouzitVykonKrivku ? OutputCurveValue(source.COP_VK, te) : source.COP;
}

SourceFuel HotWaterSourceFuel(const ZdrojTV& source, int variant, float te) {
  const float heat = source.akt_Qw_distr;
  SourceFuel f;
  if (variant != 1) {
    f.fuel = Divided(heat, source.Ucinnost_ref / 100.0f);
    return f;
  }
  // Cogeneration with 1000 Wh at 50 % and 30 %: fuel 1000 / 0.8 = 1250 Wh, electricity 1000 / 0.5
  // × 30 / 80 = 750 Wh.
  switch (source.TypZdroje) {
    case kBoiler:
    case kSourceWithEfficiency: f.fuel = Divided(heat, source.Ucinnost / 100.0f); break;
    case kHeatPump:
      f.fuel = Divided(heat, HotWaterHeatPumpCop(source, te));
      // With a COP below 1 the fuel exceeds the heat; the ambient part then stays at 0.
      f.ambient = std::max(0.0f, heat - f.fuel);
      break;
    case kCogeneration: {
      const float total = source.Ucinnost + source.Ucinnost_EE;
      f.fuel = Divided(heat, total / 100.0f);
      f.electricity = Divided(Divided(heat, source.Ucinnost / 100.0f) * source.Ucinnost_EE, total);
      break;
    }
    default: break;  // delivers heat without fuel
  }
  return f;
}

// `sources_heat` is the sum of the sources' `akt_Qw_distr` before scaling. Waste heat counts as
// delivered but not in the returned energy, which also leaves out the collector heat.
float SettleHotWaterSources(DeliveredEnergyRun& run, const DeliveredZoneHour& at, float rest, float sources_heat, float te) {
  Zone& zone = run.rc.Zones.At(at.zone);
  float energy = 0;
  float waste_heat = 0;
  if (at.variant == 1) {
    TakePvStorage(run, at, rest);
    energy += zone.akt_QfuelW_fv;
    waste_heat = TakeWasteHeat(run, at, rest);
  }
  // One factor for all sources keeps their proportions: 2251.667 Wh left of 5251.667 Wh gives
  // 0.429. The cap at 1 keeps sources limited by their output from being raised to meet the rest.
  const float factor = sources_heat > 0 ? std::min(1.0f, rest / sources_heat) : 0.0f;
  float delivered = 0;
  for (ZdrojTV& source : HotWaterSources(zone)) {
    source.akt_Qw_distr *= factor;
    // The need is worked back from the scaled heat: 3125 Wh at 100 % supply and 80 % outside
    // efficiency gives 2500 Wh.
    source.akt_Qw_nd =
        source.akt_UcinnostDistribuce / 100.0f * source.akt_Qw_distr * OutsideEfficiency(source, at.variant) / 100.0f;
    delivered += source.akt_Qw_distr;
  }
  zone.akt_QW_distr = delivered + zone.akt_QscTV + waste_heat + zone.akt_QfuelW_fv;
  for (ZdrojTV& source : HotWaterSources(zone)) {
    // An idle source adds no operating hour and no efficiency to the yearly sum, so the two stay
    // in step; its fuel remains the 0 of the hour's reset.
    if (source.akt_Qw_distr > 0) {
      source.ProvozZaRok = static_cast<int16_t>(source.ProvozZaRok + 1);
      source.UcinnostDistribuce_IntRozvody += source.akt_UcinnostDistribuce_IntRozvody;
      const SourceFuel f = HotWaterSourceFuel(source, at.variant, te);
      source.akt_Qw_fuel = f.fuel;
      source.akt_Qel = f.electricity;
      if (f.ambient > 0) {
        zone.akt_QfuelW_okoli += f.ambient;
        AddHourToMonthly(zone.QfuelW_okoli, at.month, f.ambient);
        energy += f.ambient;
      }
      if (at.variant == 1 && source.TypZdroje == kCogeneration) BookCogeneration(run.rc.carriers.pools, source, f);
    }
    energy += source.akt_Qw_fuel;
    Accumulate(source, at.month);
  }
  AddHourToMonthly(zone.QW_distr, at.month, zone.akt_QW_distr);
  return energy;
}

}  // namespace calc
