// heating_delivered.cpp: heating delivered energy of a zone-hour (see heating_delivered.h). The steps
// run in a fixed order: reset, on/off, shares, warm-air extra heat, tank losses, distribution over the
// systems and source slots with the output limits, mean efficiencies, collector heat, waste heat of
// other zones, scaling, fuel, accumulation.
#include "calc/energy/heating_delivered.h"
#include "calc/energy/zone_hour_hand_on.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/energy/carrier_records.h"
#include "calc/energy/delivered_energy_constants.h"
#include "calc/energy/source_output_limits.h"
#include "calc/energy/source_outputs.h"
#include "calc/energy/entries_in_use.h"
#include "calc/hourly/need_nearby.h"
#include "calc/model/protocol_texts.h"
#include "calc/envelope/shared_formulas.h"

namespace calc {

namespace {

// The two fixed efficiencies [%] apply to the warm-air extra heat of the variants other than the
// evaluated building: 79.2 Wh becomes 79.2 / (0.90 × 0.88) = 100 Wh.
constexpr float kReferenceDistribution = 90.0f;
constexpr float kReferenceEmission = 88.0f;

std::string HourSuffix(const HeatingHourInputs& in) {
  return " (zóna: " + std::to_string(in.zone) + ", den: " + std::to_string(in.day) + ", čas: " +
         std::to_string(in.hour) + " h).";
}

// Variants 2 and 3 both count as not evaluated and read the `_ref` values.
bool IsEvaluated(const HeatingHourInputs& in) { return in.variant == 1; }

// The efficiencies of the record's system n (0-based) of the variant [%]: the system arrays are packed,
// so after a system without a year share the record's number is not the array's index. A system
// without a place there has no efficiencies (it takes no input).
float DistributionEff(const Zone& z, const HeatingHourInputs& in, int n) {
  return PackedSystemValue(z.vyt_PackedSystem, IsEvaluated(in) ? z.vyt_Distribuce : z.vyt_Distribuce_ref, n);
}
float EmissionEff(const Zone& z, const HeatingHourInputs& in, int n) {
  return PackedSystemValue(z.vyt_PackedSystem, IsEvaluated(in) ? z.vyt_Sdileni : z.vyt_Sdileni_ref, n);
}
// The share mode of the record's system n: 0 percentages, otherwise main and auxiliary sources.
uint8_t ShareKind(const Zone& z, int n) { return PackedSystemValue(z.vyt_PackedSystem, z.vyt_TypPodiluZdroju, n); }
float OutsideEff(const ZdrojVytapeni& s, const HeatingHourInputs& in) {
  return IsEvaluated(in) ? s.DistribuceVne : s.DistribuceVne_ref;
}
// The test for an efficiency above 0 also protects the division in OutsideLoss.
bool HasOutsideLoss(const ZdrojVytapeni& s, const HeatingHourInputs& in) {
  return s.Umisteni == 1 && OutsideEff(s, in) > 0;
}
// Outside-distribution loss of a heat q [Wh].
float OutsideLoss(const ZdrojVytapeni& s, const HeatingHourInputs& in, float q) {
  // The heat entering the outside pipes minus the heat leaving them: q = 900 at 90 % gives 1000 -
  // 900 = 100 Wh.
  return HasOutsideLoss(s, in) ? q / (OutsideEff(s, in) / 100.0f) - q : 0.0f;
}
// The outside-distribution efficiency as a factor of the mean efficiencies: 100 % for a source without
// outside distribution (its loss is 0 as well).
float OutsideEffForMeans(const ZdrojVytapeni& s, const HeatingHourInputs& in) {
  return HasOutsideLoss(s, in) ? OutsideEff(s, in) : 100.0f;
}

// Reports a shortage for the evaluated building when output limits are in use and at least one of
// the listed settings holds. The callers set NedostatecnyVykon themselves, so a shortage that is
// not reported here is still marked on the source.
void OutputWarning(RunContext& rc, const HeatingHourInputs& in, const Zone& z) {
  if (!IsEvaluated(in) || !in.flags.use_source_capacities) return;
  const auto& f = in.flags;
  if (f.waste_heat_use_mode == 2 || f.waste_heat_use_mode == 3 || f.collector_surplus_use == 0 ||
      f.collector_surplus_use == 3 || z.KontrolaVykonuVytNaKonci)
    ShowZoneHourWarning(rc, " Nedostatečný výkon zdrojů tepla pro vytápění" + HourSuffix(in));
}

// Clears the hour's values, because the later steps add to many of them with +=. akt_QscH is left
// alone: it is an input here, read by TakeSolarHeat. Monthly and yearly sums are not touched
// either.
void ResetHeatingHour(Zone& z) {
  for (auto& s : InUse(z.vyt_Zdroj, z.vyt_PocetZdroju)) {  // only they take part in the hour
    s.akt_Podil = s.akt_Qh_nd = s.akt_Qh_distr = s.akt_Qh_distr_NoLimit = s.akt_Qh_fuel = s.akt_Qel = 0;
    s.akt_UcinnostDistribuce_IntRozvody = s.akt_UcinnostSdileni = s.akt_UcinnostDistribuce = 0;
    s.akt_ZtratyVne = 0;
  }
  z.akt_QH_distr = z.akt_VhumH_in = z.akt_VhumH_rc = z.akt_VAhuAuxH = 0;
  z.akt_QfuelH_okoli = z.akt_QfuelH_solar = 0;
}

void CheckSystemShares(const HeatingHourInputs& in) {
  float sum = 0;
  for (int n = 0; n < in.systems; ++n) sum += in.system_share[n];
  if (!(std::fabs(sum - 100.0f) <= 0.1f))  // a share that is no number fails too
    ErrorHalt("V zóně č. " + std::to_string(in.zone) + " není v den č. " + std::to_string(in.day) + " v " +
              std::to_string(in.hour) + " h součet podílů jednotlivých otopných soustav roven 100 %." + kContinue);
}

void CheckSourceShares(const Zone& z, const HeatingHourInputs& in) {
  for (int n = 0; n < in.systems; ++n) {
    // Main-and-auxiliary systems have no percentages to check, and a system without a share this
    // hour is not distributed.
    if (ShareKind(z, n) != 0 || in.system_share[n] <= 0) continue;
    float sum = 0;
    for (int s = 0; s < 3; ++s)
      if (!TrimmedNameView(in.slots[n][s].name).empty()) sum += in.source_share[n][s];
    // Shares on unnamed slots were not summed, so 60 % on a named and 40 % on an unnamed slot
    // gives 60 and stops the run.
    if (!(std::fabs(sum - 100.0f) <= 0.01f))
      ErrorHalt("V zóně č. " + std::to_string(in.zone) + " není v den č. " + std::to_string(in.day) + " v " +
                std::to_string(in.hour) + " h součet podílů jednotlivých zdrojů tepla na vytápění v soustavě č. " +
                std::to_string(n + 1) + " roven 100 %." + kContinue);
  }
}

// Extra heat X [Wh] system 1 must supply for warm-air heating beyond the room's need.
float WarmAirExtraHeat(RunContext& rc, Zone& z, const HeatingHourInputs& in) {
  // The flow v that carries system 1's part of the need is compared with the forced ventilation
  // flow vv. Extra heat arises where more outdoor air than vv has to be warmed up to the room
  // temperature. The air flows stored in the zone stay at 0 from the reset if the method leaves
  // before they are set.
  const WarmAirHeating& w = in.warm_air;
  if (!w.enabled) return 0;
  const float q1 = z.akt_Potreba_Vytapeni * in.system_share[0] / 100.0f;
  if (q1 <= 0) return 0;
  const float ti = z.akt_Vypoctena_Ti_vzduch;
  float ts = w.supply_temperature;
  // A supply temperature not above the room air (equality included: the flow would divide by zero)
  // is taken as the air temperature + 1 K.
  if (ts <= ti) {
    ts = ti + 1.0f;
    if (IsEvaluated(in))
      ShowZoneHourWarning(rc,
          " Zadaná teplota vzduchu přiváděného teplovzdušným vytápěním je příliš nízká" + HourSuffix(in));
  }
  // The formulas for m divide by ts - te, so equal temperatures are moved 1 K apart.
  if (ts == in.theta_e) ts += 1.0f;
  const float te = in.theta_e;
  // Flow [m3/h] whose cooling from ts to ti releases q1 within the hour; the 3600 converts between
  // Wh and the per-second flow.
  const float v = q1 * 3600.0f / ((ts - ti) * kAirVolumetricHeatCapacity);
  if (v <= 0) return 0;
  float vv = 0;
  if (w.with_ventilation && (w.ventilation_kind == 1 || (w.ventilation_kind == 2 && w.natural_share < 100.0f)))
    vv = w.forced_supply_flow;
  float m = 0;
  if (v >= vv) {
    z.akt_VAhuAuxH = v;
    float r = std::clamp(w.recirculated_percent / 100.0f, 0.0f, 1.0f);
    // Recirculation can't replace the ventilation air: with v = 400, vv = 100 and 90 % entered, r
    // drops to 300 / 400 = 0.75.
    if (w.with_ventilation && (v - vv) / v < r) r = (v - vv) / v;
    // Multiplied by ts - te below, the first term gives back q1. The second is the heat for
    // outdoor air beyond vv, warmed from te to ti after heat recovery. With r at its cap of (v -
    // vv) / v that surplus air is 0, and so is the extra heat.
    m = kAirVolumetricHeatCapacity * ((ts - ti) * (v / 3600.0f) / (ts - te) +
                            ((1 - r) * v / 3600.0f - vv / 3600.0f) * (1 - z.PrumUcinnostZZT_vetrani / 100.0f) *
                                (ti - te) / (ts - te));
    z.akt_VhumH_in = (1 - r) * v;
    z.akt_VhumH_rc = r * v;
  } else {
    // Ventilation already moves more air than heating needs. Here (ts - te) × m equals q1, so
    // apart from rounding no extra heat results.
    z.akt_VAhuAuxH = vv;
    m = (v / 3600.0f) * kAirVolumetricHeatCapacity * (ts - ti) / (ts - te);
    z.akt_VhumH_in = v;
    z.akt_VhumH_rc = 0;
  }
  const float qa = (ts - te) * m;
  float x = qa > q1 ? qa - q1 : 0.0f;
  // The extra heat is wanted in the room, so it is raised by system 1's distribution and emission
  // losses.
  if (!IsEvaluated(in)) return x / (kReferenceDistribution / 100.0f * kReferenceEmission / 100.0f);
  const float eff = w.distribution_eff_1 / 100.0f * w.emission_eff_1 / 100.0f;
  return eff > 0 ? x / eff : 0.0f;
}

// Books each source's part of the tank losses before any system is distributed, so these losses
// draw on the source's output first and the systems get what is left.
void TankLosses(RunContext& rc, Zone& z, const HeatingHourInputs& in, SourceHourOutputs& outputs) {
  for (int k = 0; k < z.vyt_PocetZdroju && k < 9; ++k) {
    ZdrojVytapeni& src = z.vyt_Zdroj[k];
    const std::string_view name = TrimmedNameView(src.Nazev);
    for (const HeatingTank& tank : in.tanks) {
      // The daily loss is spread evenly over the hours: 2400 Wh/d gives 100 Wh.
      const float loss = tank.factor1 * tank.factor2 / 24.0f;
      if (tank.by_hourly_shares) {
        src.akt_Qh_distr += loss * HourlySourceShare(in, name) / 100.0f;
      } else {
        for (int j = 0; j < 9; ++j)
          if (TrimmedNameView(tank.names[j]) == name) src.akt_Qh_distr += loss * tank.shares[j] / 100.0f;
      }
    }
    const float t = src.akt_Qh_distr;
    // The demand before the limit is kept, because collector and waste heat are later set against
    // it and not against the reduced delivery.
    src.akt_Qh_distr_NoLimit = t;
    // Only a real loss is checked against an output that is given: a source with no output given, or
    // an hour without tank loss, is neither limited nor reported as short.
    if (t <= 0) continue;
    const OutputDraw draw = DrawOutput(outputs, OutputKind::Heating, name, t);
    src.akt_Qh_distr = draw.delivered;
    if (draw.short_of_output) {
      OutputWarning(rc, in, z);
      src.NedostatecnyVykon = true;
    }
  }
}

// One system's distribution state while its slots are walked.
void PercentageMode(RunContext& rc, Zone& z, ZdrojVytapeni& src, SystemHour& sys, int s,
                    const HeatingHourInputs& in, SourceHourOutputs& outputs) {
  const std::string_view name = TrimmedNameView(src.Nazev);
  // The share as read is kept apart from p, which a shortage lowers: BookSourceShare gets the
  // former, the covered need uses the latter.
  const float p_read = in.source_share[sys.n][s];
  float p = p_read;
  float q = p / 100.0f * sys.qin;
  const float delta = OutsideLoss(src, in, q);
  src.akt_ZtratyVne += delta;
  q += delta;
  const float qnl = q;
  if (in.flags.use_source_capacities && outputs.FileExists()) {
    // A record with no output given is not limited.
    const OutputDraw draw = DrawOutput(outputs, OutputKind::Heating, name, q);
    if (draw.short_of_output) {
      // Share of the system's input that the delivered heat really covers. With qin = 1000, a 60 %
      // share and no outside loss, q is 600; if 450 can be delivered, p becomes 45. The missing 15
      // % is not handed to the other slots, whose shares stay as read.
      p = sys.qin > 0 ? (draw.delivered - delta) * 100.0f / sys.qin : 100.0f;
      q = draw.delivered;
      OutputWarning(rc, in, z);
      src.NedostatecnyVykon = true;
    }
  }
  BookSourceShare(src, sys, in, p_read);
  src.akt_Qh_nd += p / 100.0f * sys.qnd;
  src.akt_Qh_distr += q;
  src.akt_Qh_distr_NoLimit += qnl;
}

// Main source (slot 0) or auxiliary source (slots 1, 2) of main-and-auxiliary sharing.
void MainAuxMode(RunContext& rc, Zone& z, ZdrojVytapeni& src, SystemHour& sys, int s, const HeatingHourInputs& in,
                 SourceHourOutputs& outputs) {
  const bool main = s == 0;
  // An auxiliary source runs only for what the sources before it left over.
  if (!main && (sys.remainder <= 0 || sys.qin <= 0)) return;
  const std::string_view name = TrimmedNameView(src.Nazev);
  // The main source is asked for the whole input, an auxiliary one for the remainder expressed as
  // a share of that input.
  float p = main ? 100.0f : sys.remainder * 100.0f / sys.qin;
  float q = p / 100.0f * sys.qin;
  const float delta = OutsideLoss(src, in, q);
  const float q_compared = q + delta;
  float qnl = q;
  bool found = false;
  // `c` is the output the source still has this hour, after tank losses and earlier systems.
  const float c = RequiredOutput(rc, outputs, OutputKind::Heating, name, found);
  if (!found) {
    sys.remainder = 0;  // not in the file: not limited
  } else if (q_compared >= c) {
    // With qin = 1000, c = 600 and no outside loss, 400 remains; the main source gets p = 60 and
    // the next source starts with p = 40. Equality also comes here and leaves a remainder of 0.
    sys.remainder = q_compared - c;
    // After the last source nobody can take the remainder. With capacities in use its heat is cut
    // to c and the shortage is marked; otherwise it keeps the full q and the remainder is dropped.
    if (LastSource(in, sys.n, s)) {
      if (in.flags.use_source_capacities) {
        OutputWarning(rc, in, z);
        q = c;
        src.NedostatecnyVykon = true;
      } else {
        sys.remainder = 0;
      }
    } else {
      p = sys.qin > 0 ? (c - delta) * 100.0f / sys.qin : 100.0f;
      // The unlimited heat is cut too, since the next source counts the remainder in its own
      // unlimited heat. Leaving qnl at the full demand would count that part twice in the zone's
      // sum.
      q = qnl = p / 100.0f * sys.qin;
    }
    outputs.SetOutput(OutputKind::Heating, name, 0);
  } else {
    // What is not used stays available for the systems that follow in this hour.
    outputs.SetOutput(OutputKind::Heating, name, c - q_compared);
    sys.remainder = 0;
  }
  BookSourceShare(src, sys, in, p);
  src.akt_Qh_nd += p / 100.0f * sys.qnd;
  const float d = OutsideLoss(src, in, q);
  src.akt_ZtratyVne += d;
  q += d;
  qnl += OutsideLoss(src, in, qnl);
  src.akt_Qh_distr += q;
  src.akt_Qh_distr_NoLimit += qnl;
}

void DistributeOverSystems(RunContext& rc, Zone& z, const HeatingHourInputs& in, float extra,
                           SourceHourOutputs& outputs) {
  // Systems run in number order and share the same outputs, so a source serving two systems gives
  // to the lower number first. The remainder belongs to one system's SystemHour and does not pass
  // to the next.
  for (int n = 0; n < in.systems; ++n) {
    if (in.system_share[n] <= 0) continue;
    SystemHour sys = SystemHourOf(n, DistributionEff(z, in, n), EmissionEff(z, in, n), z.akt_Potreba_Vytapeni,
                                  in.system_share[n], extra);
    ForEachSlotSource(in, n, z.vyt_Zdroj.data(), z.vyt_PocetZdroju, [&](ZdrojVytapeni& src, int s) {
      if (ShareKind(z, n) == 0)
        PercentageMode(rc, z, src, sys, s, in, outputs);
      else
        MainAuxMode(rc, z, src, sys, s, in, outputs);
    });
  }
}

// Turns the sums collected per source into mean efficiencies. Dividing the booked share by them
// requires that they hold Σ share / efficiency: shares of 50 and 50 at 80 % and 100 % give 0.625 +
// 0.5, and 100 / 1.125 = 88.9 %.
void MeanEfficiencies(Zone& z, const HeatingHourInputs& in) {
  for (int k = 0; k < z.vyt_PocetZdroju && k < 9; ++k) {
    ZdrojVytapeni& s = z.vyt_Zdroj[k];
    if (s.akt_Podil > 0 && s.akt_UcinnostDistribuce_IntRozvody > 0 && s.akt_UcinnostSdileni > 0) {
      s.akt_UcinnostDistribuce_IntRozvody = s.akt_Podil / s.akt_UcinnostDistribuce_IntRozvody;
      s.akt_UcinnostSdileni = s.akt_Podil / s.akt_UcinnostSdileni;
    } else {
      s.akt_UcinnostDistribuce_IntRozvody = s.akt_UcinnostSdileni = 0;
    }
    // The distribution efficiency is worked back from the need covered, so tank losses and
    // warm-air extra heat contained in akt_Qh_distr lower it. Need 720, delivered 1000, emission
    // 90 % and no outside loss: t = 900 and the result is 80 %. Without delivered heat the mean of
    // the inner pipes stands in.
    const float t = s.akt_UcinnostSdileni / 100.0f * s.akt_Qh_distr * OutsideEffForMeans(s, in) / 100.0f;
    s.akt_UcinnostDistribuce = t > 0 ? s.akt_Qh_nd * 100.0f / t : s.akt_UcinnostDistribuce_IntRozvody;
  }
}

// Collector heat used; returns the heat R still to be covered by the sources and waste heat.
float TakeSolarHeat(Zone& z, const HeatingHourInputs& in, float sum_no_limit, float& energy) {
  // Collector heat is set against the unlimited demand, so it can also cover heat for which the
  // sources lacked output.
  const float s = z.akt_QscH;
  float r = 0;
  if (s > sum_no_limit) {
    if (IsEvaluated(in) && z.sk_KolektoryZadany) {
      const float surplus = s - sum_no_limit;
      if (z.sk_MaxKapacitaZasobniku > 0) {
        // The surplus fills the store up to its capacity and the rest is unused: 500 Wh with a
        // capacity of 300 gives 300 and 200.
        z.sk_TeploVZasobniku = std::min(surplus, z.sk_MaxKapacitaZasobniku);
        z.sk_NevyuzTeplo = surplus - z.sk_TeploVZasobniku;
      } else {
        z.sk_TeploVZasobniku = 0;
        z.sk_NevyuzTeplo = surplus;
      }
      z.sk_TeploVZasobniku = std::max(0.0f, z.sk_TeploVZasobniku);
      z.sk_NevyuzTeplo = std::max(0.0f, z.sk_NevyuzTeplo);
    } else {
      z.sk_TeploVZasobniku = z.sk_NevyuzTeplo = 0;
    }
    // From here on akt_QscH is the collector heat used, as the zone's delivered heat and the
    // energy sums need it.
    z.akt_QscH = sum_no_limit;
  } else {
    r = sum_no_limit - s;
    if (z.sk_PouzitiKolektoru == 0 || z.sk_PouzitiKolektoru == 3) z.sk_TeploVZasobniku = z.sk_NevyuzTeplo = 0;
  }
  if (z.akt_QscH > 0) {
    z.akt_QfuelH_solar += z.akt_QscH;
    AddHourToMonthly(z.QfuelH_solar, in.month, z.akt_QscH);
    energy += z.akt_QscH;
  }
  return r;
}

// Waste heat of other zones taken in number order; returns the heat taken W.
float TakeWasteHeat(RunContext& rc, Zone& z, const HeatingHourInputs& in, const std::vector<int>* givers, float& r) {
  // Lowers both `r` and the giver's usable heat, so zones calculated later in the hour find only
  // what is left. The zone itself is skipped on both paths, and a negative offer counts as 0.
  float w = 0;
  const auto take = [&](Zone& other) {
    const float taken = std::min(std::max(0.0f, other.akt_VyuzitelneOdpadTeplo), r);
    other.akt_VyuzitelneOdpadTeplo -= taken;
    r -= taken;
    w += taken;
    AddHourToMonthly(z.QfuelH_odpad, in.month, taken);
  };
  // The list is taken as already filtered by OffersWasteHeatToHeating; the loop over the zones
  // below makes that test itself.
  if (givers) {
    for (std::size_t i = 0; i < givers->size() && r > 0; ++i)
      if ((*givers)[i] != in.zone) take(rc.Zones.At((*givers)[i]));
    return w;
  }
  for (int j = 1; j <= rc.options.ZoneCount && r > 0; ++j) {
    if (j == in.zone) continue;
    Zone& other = rc.Zones.At(j);
    if (OffersWasteHeatToHeating(other)) take(other);
  }
  return w;
}

// Fuel of one source [Wh]; adds the ambient heat of a heat pump to the zone and to E.
float SourceFuel(Zone& z, ZdrojVytapeni& s, const HeatingHourInputs& in, BuildingHourPools& chp, float& energy) {
  const float q = s.akt_Qh_distr;
  // An efficiency or COP not above 0 gives no fuel instead of a division by zero.
  auto divide = [](float heat, float percent) { return percent > 0 ? heat / (percent / 100.0f) : 0.0f; };
  // Outside the evaluated building one efficiency serves every source type, so no ambient heat and
  // no cogeneration amounts are booked.
  if (!IsEvaluated(in)) return divide(q, s.Ucinnost_ref);
  switch (s.TypZdroje) {
    case 0:
    case 3:
      return divide(q, s.Ucinnost);
    case 1: {
      const float cop = HeatPumpCop(s.PouzitVykonKrivku, s.COP, s.COP_VK, in.theta_e);
      const float fuel = cop > 0 ? q / cop : 0.0f;
      // Heat 3000 Wh at COP 3 takes 1000 Wh of fuel and 2000 Wh from the surroundings. A COP below
      // 1 would make the difference negative, and nothing is booked then.
      const float ambient = q - fuel;
      if (cop > 0 && ambient > 0) {
        z.akt_QfuelH_okoli += ambient;
        AddHourToMonthly(z.QfuelH_okoli, in.month, ambient);
        energy += ambient;
      }
      return fuel;
    }
    case 2: {
      const float total_eff = s.Ucinnost + s.Ucinnost_EE;
      if (total_eff <= 0 || s.Ucinnost <= 0) return 0;
      const float fuel = q / (total_eff / 100.0f);
      // The part of the input left beside `fuel`; together they make q / thermal efficiency. With
      // q = 1000, 50 % thermal and 30 % electrical: fuel = 1000 / 0.8 = 1250, akt_Qel = 2000 × 30
      // / 80 = 750, in total 2000 Wh.
      s.akt_Qel = (q / (s.Ucinnost / 100.0f)) * s.Ucinnost_EE / total_eff;
      // The running totals are kept in kWh, the Hour fields below in Wh.
      chp.ChpHeatTotal += q / 1000.0f;
      chp.ChpFuelByThermalEff += q / 1000.0f / (s.Ucinnost / 100.0f);
      chp.ChpFuelByTotalEff += q / 1000.0f / (total_eff / 100.0f);
      chp.ChpFuelTotal += fuel / 1000.0f;
      chp.ChpFuelNpeTotal += fuel / 1000.0f * s.fNPE;
      chp.ChpFuelCo2Total += fuel / 1000.0f * s.fCO2;
      chp.HourChpFuel += fuel;
      chp.HourChpFuelNpe += fuel * s.fNPE;
      chp.HourChpFuelCo2 += fuel * s.fCO2;
      return fuel;
    }
    default:
      return 0;
  }
}

// Has to run after the scaling and the fuel step, because it adds the hour's final values to the
// sums.
void Accumulate(Zone& z, const HeatingHourInputs& in) {
  for (int k = 0; k < z.vyt_PocetZdroju && k < 9; ++k) {
    ZdrojVytapeni& s = z.vyt_Zdroj[k];
    AddHourToMonthly(s.Qel, in.month, s.akt_Qel);
    AddHourToMonthly(s.QH_distr, in.month, s.akt_Qh_distr);
    AddHourToMonthly(s.QH_fuel, in.month, s.akt_Qh_fuel);
    AddHourToMonthly(s.QH_nd, in.month, s.akt_Qh_nd);
    s.ZtratyVne += s.akt_ZtratyVne / 1000.0f;
  }
  AddHourToMonthly(z.QH_distr, in.month, z.akt_QH_distr);
}

}  // namespace

float HeatPumpCop(bool use_curve, float rated_cop, const std::array<float, 6>& curve, float theta_e) {
  return use_curve ? OutputCurveValue(curve, theta_e) : rated_cop;
}

bool OffersWasteHeatToHeating(const Zone& zone) {
  return zone.Zahrnout && (zone.VyuzitiOdpTepla_out == 2 || zone.VyuzitiOdpTepla_out == 3);
}

float HeatingDeliveredEnergy(RunContext& rc, const HeatingHourInputs& in, HeatingSharedState shared) {
  Zone& z = rc.Zones.At(in.zone);
  float energy = 0;
  ResetHeatingHour(z);
  // With no need in this hour but one nearby, the calculation goes on, so the tank losses are
  // still covered. Otherwise the collector heat for heating is cleared and the hour yields 0.
  if (!z.Vytapeni || !(z.akt_Potreba_Vytapeni > 0 || in.need_nearby)) {
    z.akt_QscH = 0;
    return 0;
  }
  CheckSystemShares(in);
  const float extra = WarmAirExtraHeat(rc, z, in);
  TankLosses(rc, z, in, shared.outputs);
  CheckSourceShares(z, in);
  DistributeOverSystems(rc, z, in, extra, shared.outputs);
  MeanEfficiencies(z, in);

  float sum_q = 0, sum_no_limit = 0;
  for (int k = 0; k < z.vyt_PocetZdroju && k < 9; ++k) {
    sum_q += z.vyt_Zdroj[k].akt_Qh_distr;
    sum_no_limit += z.vyt_Zdroj[k].akt_Qh_distr_NoLimit;
  }
  float remaining = TakeSolarHeat(z, in, sum_no_limit, energy);
  const float waste = remaining > 0 ? TakeWasteHeat(rc, z, in, shared.wasteHeatGivers, remaining) : 0.0f;

  // Scales the sources down to what collectors and waste heat left. With 800 Wh deliverable of
  // 1000 demanded, 500 Wh of collector heat leaves 500 and f = 0.625. With 100 Wh, 900 remains and
  // f is held at 1, so the sources can't exceed their limited output.
  const float f = sum_q > 0 ? std::min(1.0f, remaining / sum_q) : 0.0f;
  float sources = 0, fuel = 0;
  for (int k = 0; k < z.vyt_PocetZdroju && k < 9; ++k) {
    ZdrojVytapeni& s = z.vyt_Zdroj[k];
    s.akt_Qh_distr *= f;
    // Reverses the formula of MeanEfficiencies, giving the need that the scaled heat covers.
    s.akt_Qh_nd = s.akt_UcinnostDistribuce / 100.0f * s.akt_Qh_distr * s.akt_UcinnostSdileni / 100.0f *
                  OutsideEffForMeans(s, in) / 100.0f;
    sources += s.akt_Qh_distr;
    if (s.akt_Qh_distr <= 0) continue;
    // The count of running hours grows together with the two efficiency sums, so sum / count is
    // the mean over the hours the source ran.
    s.ProvozZaRok += 1;
    s.UcinnostDistribuce_IntRozvody += s.akt_UcinnostDistribuce_IntRozvody;
    s.UcinnostSdileni += s.akt_UcinnostSdileni;
    s.akt_Qh_fuel = SourceFuel(z, s, in, shared.chp, energy);
    fuel += s.akt_Qh_fuel;
  }
  // Waste heat counts as delivered heat here but is not added to `energy`; ambient and collector
  // heat were already added to it by SourceFuel and TakeSolarHeat.
  z.akt_QH_distr = sources + z.akt_QscH + waste;
  energy += fuel;
  AddHourToMonthly(z.QfuelH_total, in.month, energy);
  Accumulate(z, in);
  return energy;
}

void WriteHeatingResult(const ZoneCellWriter& cells, const HeatingHourInputs& in, float energy_use, char decimal_separator) {
  if (!cells.writes()) return;
  constexpr int kColumn = 28;
  // The caption sits on the block's first row and the hours follow it: day 2, hour 3 goes to block
  // + 27.
  const int block = ResultBlockStartOfVariant(in.variant);
  if (in.day == 1 && in.hour == 1) cells.Text(block, kColumn, "Energy use for heating [Wh]");
  cells.Fixed(block + (in.day - 1) * 24 + in.hour, kColumn, energy_use, 3, decimal_separator);
}

}  // namespace calc
