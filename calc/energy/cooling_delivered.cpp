// cooling_delivered.cpp: cooling delivered energy of a zone-hour (see cooling_delivered.h). The steps
// run in a fixed order: reset, on/off, shares, air-cooling extra cold, tank gains, distribution over
// the systems and source slots with the output limits, mean efficiencies, energy use per source with
// the absorption chillers' driving heat, collector heat, accumulation.
#include "calc/energy/cooling_delivered.h"
#include "calc/energy/zone_hour_hand_on.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/energy/carrier_records.h"
#include "calc/energy/delivered_energy_constants.h"
#include "calc/energy/source_output_limits.h"
#include "calc/energy/entries_in_use.h"
#include "calc/hourly/need_nearby.h"
#include "calc/model/protocol_texts.h"

namespace calc {

namespace {

// Turns a zone's cooling need for one hour into the cold its sources deliver and the energy they
// use for it. The steps communicate through the akt_ fields of the zone and its sources: tank
// gains and distribution build up akt_Qc_distr, and the efficiency, energy and monthly steps read
// the finished sums, so their order matters. Variant 1 uses the evaluated efficiencies and other
// variants the reference ones. Source outputs and CHP pools are shared beyond the zone, so what
// one call draws or adds affects later calls.
constexpr float kReferenceEfficiencyProduct = 0.85f * 0.85f;

std::string HourSuffix(const CoolingHourInputs& in) {
  return " (zóna: " + std::to_string(in.zone) + ", den: " + std::to_string(in.day) + ", čas: " +
         std::to_string(in.hour) + " h).";
}
std::string DayHour(const CoolingHourInputs& in) {
  return "V zóně č. " + std::to_string(in.zone) + " není v den č. " + std::to_string(in.day) + " v " +
         std::to_string(in.hour) + " h ";
}

bool IsEvaluated(const CoolingHourInputs& in) { return in.variant == 1; }
// For these two types EER converts cold into driving heat, which then needs a heat source of its
// own; for the others it leads directly to the energy used.
bool IsAbsorption(const ZdrojChlazeni& s) { return s.TypZdroje == 9 || s.TypZdroje == 12; }

float OutsideEff(const ZdrojChlazeni& s, const CoolingHourInputs& in) {
  return IsEvaluated(in) ? s.DistribuceVne : s.DistribuceVne_ref;
}
bool HasOutsideLoss(const ZdrojChlazeni& s, const CoolingHourInputs& in) {
  // The test for a positive efficiency also protects the division in OutsideLoss.
  return s.Umisteni == 1 && OutsideEff(s, in) > 0;
}
float OutsideLoss(const ZdrojChlazeni& s, const CoolingHourInputs& in, float q) {
  // The loss comes on top of q: 900 Wh at 90 % needs 1000 Wh from the source, a loss of 100 Wh.
  return HasOutsideLoss(s, in) ? q / (OutsideEff(s, in) / 100.0f) - q : 0.0f;
}
// q / divisor, 0 for a divisor not above 0 (bad input gives no fuel instead of an infinity).
float SafeDivide(float q, float divisor) { return divisor > 0 ? q / divisor : 0.0f; }

void OutputWarning(RunContext& rc, const CoolingHourInputs& in, const Zone& z) {
  // Only the message is suppressed here; callers cut the delivery and set NedostatecnyVykon
  // whether or not a warning is shown.
  if (!IsEvaluated(in) || !in.use_source_capacities) return;
  if (in.collector_surplus_use == 2 || in.collector_surplus_use == 3 || z.KontrolaVykonuChlazNaKonci)
    ShowZoneHourWarning(rc, " Nedostatečný výkon zdrojů chladu" + HourSuffix(in));
}

void ResetCoolingHour(Zone& z) {
  for (auto& s : InUse(z.chl_Zdroj, z.chl_PocetZdroju)) {  // only they take part in the hour
    // Later steps add to these fields per tank, system and slot, so a value left from the previous
    // hour would be counted again. NedostatecnyVykon is not reset and stays set once a shortage
    // has occurred.
    s.akt_Podil = s.akt_Qc_nd = s.akt_Qc_distr = s.akt_Qc_fuel = 0;
    s.ZdrojTepla.akt_Qel = s.ZdrojTepla.akt_Q_heat = s.ZdrojTepla.akt_Q_fuel = 0;
    s.akt_UcinnostDistribuce_IntRozvody = s.akt_UcinnostDistribuce = s.akt_ZtratyVne = s.akt_UcinnostSdileni = 0;
  }
  z.akt_QC_distr = z.akt_VhumC_in = z.akt_VhumC_rc = z.akt_VAhuAuxC = 0;
  z.akt_QfuelC_okoli = z.akt_QfuelC_solar = 0;
}

// The efficiencies and share mode of the record's system n (0-based): the system arrays are packed, so
// after a system without a year share the record's number is not the array's index. A system without a
// place there has no efficiencies (it takes no input).
float DistributionEff(const Zone& z, const CoolingHourInputs& in, int n) {
  return PackedSystemValue(z.chl_PackedSystem, IsEvaluated(in) ? z.chl_Distribuce : z.chl_Distribuce_ref, n);
}
float EmissionEff(const Zone& z, const CoolingHourInputs& in, int n) {
  return PackedSystemValue(z.chl_PackedSystem, IsEvaluated(in) ? z.chl_Sdileni : z.chl_Sdileni_ref, n);
}
uint8_t ShareKind(const Zone& z, int n) { return PackedSystemValue(z.chl_PackedSystem, z.chl_TypPodiluZdroju, n); }

void CheckShares(const Zone& z, const CoolingHourInputs& in, bool sources) {
  if (!sources) {
    float sum = 0;
    for (int n = 0; n < in.systems; ++n) sum += in.system_share[n];
    // Written as a negated comparison so that a NaN sum halts too.
    if (!(std::fabs(sum - 100.0f) <= 0.1f))
      ErrorHalt(DayHour(in) + "součet podílů jednotlivých chladících systémů roven 100 %." + kContinue);
    return;
  }
  for (int n = 0; n < in.systems; ++n) {
    // Only percentage mode relies on source shares adding up to 100; main-and-auxiliary systems
    // split the load by available output, and systems without a share carry none.
    if (ShareKind(z, n) != 0 || in.system_share[n] <= 0) continue;
    float sum = 0;
    for (int s = 0; s < 3; ++s)
      if (!TrimmedNameView(in.slots[n][s].name).empty()) sum += in.source_share[n][s];
    if (!(std::fabs(sum - 100.0f) <= 0.01f))
      ErrorHalt(DayHour(in) + "součet podílů jednotlivých zdrojů chladu na chlazení v soustavě č. " +
                std::to_string(n + 1) + " roven 100 %." + kContinue);
  }
}

// Extra cold X [Wh] system 1 must supply when outdoor air is cooled to the supply temperature.
float AirCoolingExtra(RunContext& rc, Zone& z, const CoolingHourInputs& in) {
  const AirCooling& a = in.air;
  if (!a.enabled) return 0;
  // Only system 1 cools through supply air, so only its part of the need sets the air flow.
  const float q1 = z.akt_Potreba_Chlazeni * in.system_share[0] / 100.0f;
  if (q1 <= 0) return 0;
  const float ti = z.akt_Vypoctena_Ti_vzduch;
  const float te = in.theta_e;
  float ts = a.supply_temperature;
  if (ts >= ti) {
    // The supply air must be colder than the room air, otherwise the flow formula would divide by
    // zero or turn negative.
    ts = ti - 1.0f;
    if (IsEvaluated(in))
      ShowZoneHourWarning(rc,
          " Zadaná teplota vzduchu přiváděného systémem pro chlazení vzduchem je příliš vysoká" + HourSuffix(in));
  }
  // Moves the supply temperature off the outdoor one, because te − ts is a divisor below.
  if (ts == te) ts = te + 0.1f;
  if (ts >= ti) return 0;  // the θe correction met the air temperature: no flow can be formed
  // The hourly flow that carries q1 with the difference ti − ts; 3600 converts Wh to J.
  const float v = q1 * 3600.0f / ((ti - ts) * kAirVolumetricHeatCapacity);
  if (v <= 0) return 0;
  float vv = 0;
  if (a.with_ventilation && (a.ventilation_kind == 1 || (a.ventilation_kind == 2 && a.natural_share < 100.0f)))
    vv = a.forced_supply_flow;
  float m = 0;
  if (v > vv) {
    z.akt_VAhuAuxC = v;
    float r = std::clamp(a.recirculated_percent / 100.0f, 0.0f, 1.0f);
    // Caps recirculation so that the fresh part still covers ventilation: with v 1000, vv 400 and
    // 80 % entered, r becomes 0.6 and 400 remains fresh.
    if (a.with_ventilation && (v - vv) / v < r) r = (v - vv) / v;
    m = kAirVolumetricHeatCapacity * (r * v / 3600.0f + vv / 3600.0f) * (ti - ts) / (te - ts);
    // Fresh air beyond the ventilation flow costs cold only when it is warmer than the supply air.
    if (ts < te) m += kAirVolumetricHeatCapacity * ((1 - r) * v / 3600.0f - vv / 3600.0f);
    z.akt_VhumC_in = (1 - r) * v;
    z.akt_VhumC_rc = r * v;
  } else {
    z.akt_VAhuAuxC = vv;
    // The ventilation flow alone can carry the need, so qa below comes back to q1 and no extra
    // cold arises beyond rounding.
    m = (v / 3600.0f) * kAirVolumetricHeatCapacity * (ti - ts) / (te - ts);
    z.akt_VhumC_in = v;
    z.akt_VhumC_rc = 0;
  }
  // Multiplying by te − ts undoes the division in m. With a flow of 100 W/K, no ventilation, half
  // recirculated, ti 26, ts 18 and te 32, qa is 50 × 8 + 50 × 14 = 1100 against q1 = 800, so x is
  // 300 Wh.
  const float qa = (te - ts) * m;
  const float x = qa > q1 ? qa - q1 : 0.0f;
  if (!IsEvaluated(in)) return x / kReferenceEfficiencyProduct;
  // Raises the extra to what the source must supply: 300 Wh at 90 % and 80 % becomes 300 / 0.72 =
  // 417 Wh.
  return SafeDivide(x, a.distribution_eff_1 / 100.0f * a.emission_eff_1 / 100.0f);
}

void TankGains(RunContext& rc, Zone& z, const CoolingHourInputs& in, SourceHourOutputs& outputs) {
  for (int k = 0; k < z.chl_PocetZdroju && k < 9; ++k) {
    ZdrojChlazeni& src = z.chl_Zdroj[k];
    const std::string_view name = TrimmedNameView(src.Nazev);
    for (const HeatingTank& tank : in.tanks) {
      // The product is a daily amount spread evenly over 24 hours: 200 × 1.2 / 24 = 10 Wh, of
      // which a source with a 30 % share takes 3 Wh.
      const float gain = tank.factor1 * tank.factor2 / 24.0f;
      if (tank.by_hourly_shares) {
        src.akt_Qc_distr += gain * HourlySourceShare(in, name) / 100.0f;
      } else {
        for (int j = 0; j < 9; ++j)
          if (TrimmedNameView(tank.names[j]) == name) src.akt_Qc_distr += gain * tank.shares[j] / 100.0f;
      }
    }
    const float t = src.akt_Qc_distr;
    if (!outputs.HasRecords()) continue;
    // Only a real gain is checked against an output that is given.
    if (t <= 0) continue;
    const OutputDraw draw = DrawOutput(outputs, OutputKind::Cooling, name, t);
    // Overwriting is correct because the field holds nothing but tank gains at this point;
    // Distribute adds the systems' cold afterwards. Tank gains thus have first call on the
    // source's output.
    src.akt_Qc_distr = draw.delivered;
    if (draw.short_of_output) {
      OutputWarning(rc, in, z);
      src.NedostatecnyVykon = true;
    }
  }
}

void PercentageMode(RunContext& rc, Zone& z, ZdrojChlazeni& src, SystemHour& sys, int s,
                    const CoolingHourInputs& in, SourceHourOutputs& outputs) {
  const std::string_view name = TrimmedNameView(src.Nazev);
  // The entered share is kept apart because BookSourceShare receives it even when limited output
  // lowers p.
  const float p_read = in.source_share[sys.n][s];
  float p = p_read;
  float q = p / 100.0f * sys.qin;
  const float delta = OutsideLoss(src, in, q);
  src.akt_ZtratyVne += delta;
  q += delta;
  if (in.use_source_capacities && outputs.FileExists() && outputs.HasRecords()) {
    // A record with no output given is not limited.
    const OutputDraw draw = DrawOutput(outputs, OutputKind::Cooling, name, q);
    if (draw.short_of_output) {
      // Converts the limited delivery back into a share of the system input. With qin 1000, a 50 %
      // share and loss 50, a delivery of 450 instead of 550 leaves (450 − 50) / 1000 = 40 %.
      p = sys.qin > 0 ? (draw.delivered - delta) * 100.0f / sys.qin : 100.0f;
      q = draw.delivered;
      OutputWarning(rc, in, z);
      src.NedostatecnyVykon = true;
    }
  }
  BookSourceShare(src, sys, in, p_read);
  // The need covered follows the reduced share, while the delivered cold also contains the outside
  // loss.
  src.akt_Qc_nd += p / 100.0f * sys.qnd;
  src.akt_Qc_distr += q;
}

void MainAuxMode(RunContext& rc, Zone& z, ZdrojChlazeni& src, SystemHour& sys, int s, const CoolingHourInputs& in,
                 SourceHourOutputs& outputs) {
  const bool main = s == 0;
  // Slot 0 is the main source and is offered the full load. Later slots run only on what the
  // previous one left in sys.remainder, so slots have to be visited in order.
  if (!main && (sys.remainder <= 0 || sys.qin <= 0)) return;
  const std::string_view name = TrimmedNameView(src.Nazev);
  float p = main ? 100.0f : sys.remainder * 100.0f / sys.qin;
  float q = p / 100.0f * sys.qin;
  const float delta = OutsideLoss(src, in, q);
  // The limit applies to what the source puts out, so the outside loss counts towards it.
  const float q_compared = q + delta;
  bool found = false;
  const float c = RequiredOutput(rc, outputs, OutputKind::Cooling, name, found);
  if (!found) {
    sys.remainder = 0;  // not in the file: not limited
  } else if (q_compared >= c) {
    // With qin 1000, no outside loss and an output of 600, the main source passes on 400 and its
    // own share drops to 60 %; the next slot starts at 40 %.
    sys.remainder = q_compared - c;
    if (LastSource(in, sys.n, s)) {
      // No further source can take the rest. With capacities in use the delivery is cut to the
      // output; otherwise the last source carries the full load and the remainder is cleared.
      if (in.use_source_capacities) {
        OutputWarning(rc, in, z);
        q = c;
        src.NedostatecnyVykon = true;
      } else {
        sys.remainder = 0;
      }
    } else {
      p = sys.qin > 0 ? (c - delta) * 100.0f / sys.qin : 100.0f;
      q = p / 100.0f * sys.qin;
    }
    // The output is used up, so a later system drawing on the same source name finds 0 and passes
    // its load on.
    outputs.SetOutput(OutputKind::Cooling, name, 0);
  } else {
    outputs.SetOutput(OutputKind::Cooling, name, c - q_compared);
    sys.remainder = 0;
  }
  BookSourceShare(src, sys, in, p);
  src.akt_Qc_nd += p / 100.0f * sys.qnd;
  // The loss is taken again from the final q, which may have been cut since delta was computed for
  // the comparison.
  const float d = OutsideLoss(src, in, q);
  src.akt_ZtratyVne += d;
  src.akt_Qc_distr += q + d;
}

void Distribute(RunContext& rc, Zone& z, const CoolingHourInputs& in, float extra, SourceHourOutputs& outputs) {
  for (int n = 0; n < in.systems; ++n) {
    if (in.system_share[n] <= 0) continue;
    // Each system starts with its own SystemHour and remainder, whereas outputs carries on, so
    // systems with lower numbers draw on a common source first.
    SystemHour sys = SystemHourOf(n, DistributionEff(z, in, n), EmissionEff(z, in, n), z.akt_Potreba_Chlazeni,
                                  in.system_share[n], extra);
    ForEachSlotSource(in, n, z.chl_Zdroj.data(), z.chl_PocetZdroju, [&](ZdrojChlazeni& src, int s) {
      if (ShareKind(z, n) == 0)
        PercentageMode(rc, z, src, sys, s, in, outputs);
      else
        MainAuxMode(rc, z, src, sys, s, in, outputs);
    });
  }
}

void MeanEfficiencies(Zone& z, const CoolingHourInputs& in) {
  for (int k = 0; k < z.chl_PocetZdroju && k < 9; ++k) {
    ZdrojChlazeni& s = z.chl_Zdroj[k];
    if (s.akt_Podil > 0 && s.akt_UcinnostDistribuce_IntRozvody > 0 && s.akt_UcinnostSdileni > 0) {
      // The field changes meaning here: it enters as the sum left by booking and leaves as an
      // efficiency in percent. Running this step twice in an hour would therefore spoil it.
      s.akt_UcinnostDistribuce_IntRozvody = s.akt_Podil / s.akt_UcinnostDistribuce_IntRozvody;
      s.akt_UcinnostSdileni = s.akt_Podil / s.akt_UcinnostSdileni;
    } else {
      s.akt_UcinnostDistribuce_IntRozvody = s.akt_UcinnostSdileni = 0;
    }
    // The source's own outside-distribution efficiency whatever its location (100 % for a source
    // inside, as the zone loading gives it), unlike the loss, which only location 1 takes.
    const float t = s.akt_UcinnostSdileni / 100.0f * s.akt_Qc_distr * OutsideEff(s, in) / 100.0f;
    // Distribution efficiency is what remains after emission and outside losses are taken out: 720
    // Wh of need from 1000 Wh delivered at 90 % emission and 100 % outside gives 720 / 900 = 80 %.
    // Without a positive t the indoor value stands in.
    s.akt_UcinnostDistribuce = t > 0 ? s.akt_Qc_nd * 100.0f / t : s.akt_UcinnostDistribuce_IntRozvody;
  }
}

// Fuel of the outside heat source of an absorption chiller for the driving heat h [Wh].
void OutsideHeatSourceFuel(Zone& z, ZdrojTeplaProChlazeni& hs, float h, const CoolingHourInputs& in,
                           BuildingHourPools& chp, float& energy) {
  hs.akt_Q_heat = h;
  switch (hs.TypZdroje) {
    case 0:
    case 3:
      hs.akt_Q_fuel = SafeDivide(h, hs.Ucinnost / 100.0f);
      break;
    case 1: {
      const float cop = HeatPumpCop(hs.PouzitVykonKrivku, hs.COP, hs.COP_VK, in.theta_e);
      hs.akt_Q_fuel = SafeDivide(h, cop);
      // Heat the pump takes from its surroundings: 300 Wh at COP 3 needs 100 Wh of drive and 200
      // Wh of ambient heat. The ambient part enters the zone's energy use here, while the drive
      // stays in akt_Q_fuel.
      const float ambient = h - hs.akt_Q_fuel;
      if (cop > 0 && ambient > 0) {
        z.akt_QfuelC_okoli += ambient;
        AddHourToMonthly(z.QfuelC_okoli, in.month, ambient);
        energy += ambient;
      }
      break;
    }
    case 2: {
      const float total = hs.Ucinnost + hs.Ucinnost_EE;
      if (total <= 0 || hs.Ucinnost <= 0) break;
      // Fuel is split between heat and electricity by efficiency. For h 400 at 50 % thermal and 30
      // % electrical, heat gets 400 / 0.8 = 500 and electricity 800 × 30 / 80 = 300, together the
      // 800 Wh burned.
      hs.akt_Q_fuel = h / (total / 100.0f);
      hs.akt_Qel = (h / (hs.Ucinnost / 100.0f)) * hs.Ucinnost_EE / total;
      chp.ChpHeatTotal += h / 1000.0f;
      chp.ChpFuelByThermalEff += h / 1000.0f / (hs.Ucinnost / 100.0f);
      chp.ChpFuelByTotalEff += h / 1000.0f / (total / 100.0f);
      chp.ChpFuelTotal += hs.akt_Q_fuel / 1000.0f;
      chp.ChpFuelNpeTotal += hs.akt_Q_fuel / 1000.0f * hs.fNPE;
      chp.ChpFuelCo2Total += hs.akt_Q_fuel / 1000.0f * hs.fCO2;
      // The Hour pools are in Wh and the Total pools above in kWh, so ratios must stay within one
      // group.
      chp.HourChpFuel += hs.akt_Q_fuel;
      chp.HourChpFuelNpe += hs.akt_Q_fuel * hs.fNPE;
      chp.HourChpFuelCo2 += hs.akt_Q_fuel * hs.fCO2;
      break;
    }
    default:
      break;
  }
}

// Energy use of every delivering source; returns the collector heat used.
float EnergyUse(Zone& z, const CoolingHourInputs& in, BuildingHourPools& chp, float& energy) {
  // One budget of collector heat for all absorption chillers of the zone, spent in source order.
  float free_solar = z.akt_QscC, used_solar = 0;
  for (int k = 0; k < z.chl_PocetZdroju && k < 9; ++k) {
    ZdrojChlazeni& s = z.chl_Zdroj[k];
    if (s.akt_Qc_distr <= 0) continue;
    // Counts the hours that went into the two efficiency sums below.
    s.ProvozZaRok += 1;
    s.UcinnostDistribuce_IntRozvody += s.akt_UcinnostDistribuce_IntRozvody;
    s.UcinnostSdileni += s.akt_UcinnostSdileni;
    if (!IsEvaluated(in)) {
      // Reference variants treat absorption chillers like any other source: no collector heat, no
      // outside heat source and no CHP booking.
      s.akt_Qc_fuel = SafeDivide(s.akt_Qc_distr, s.EEE_ref);
    } else if (!IsAbsorption(s)) {
      s.akt_Qc_fuel = SafeDivide(s.akt_Qc_distr, s.EER);
    } else {
      // Cold of 700 Wh at EER 0.7 needs 1000 Wh of driving heat; with 400 Wh of free collector
      // heat, 600 Wh is left for the heat source.
      float h = SafeDivide(s.akt_Qc_distr, s.EER);
      const float from_solar = std::min(h, std::max(0.0f, free_solar));
      h -= from_solar;
      free_solar -= from_solar;
      used_solar += from_solar;
      if (s.ExterniZdrojTepla == 1) {
        s.akt_Qc_fuel = 0;
        OutsideHeatSourceFuel(z, s.ZdrojTepla, h, in, chp, energy);
      } else {
        s.akt_Qc_fuel = SafeDivide(h, s.UcinnostVyrTepla / 100.0f);
      }
    }
    // Heat rejection: the rated EER in every variant; no EER, no rejection term.
    if (s.EER > 0) s.akt_Qc_fuel += (1.0f / s.EER + 1.0f) * s.akt_Qc_distr * s.SpecSoucPrikonu * s.StrSoucProvozuZC;
  }
  return used_solar;
}

void BookSolar(Zone& z, const CoolingHourInputs& in, float used, float& energy) {
  if (IsEvaluated(in) && z.sk_KolektoryZadany) {
    if (z.akt_QscC > used) {
      const float p = z.akt_QscC - used;
      if (z.sk_MaxKapacitaZasobniku > 0) {
        // Unused heat fills the store first: 500 Wh with a capacity of 300 stores 300 and leaves
        // 200 unused.
        z.sk_TeploVZasobniku = std::min(p, z.sk_MaxKapacitaZasobniku);
        z.sk_NevyuzTeplo = std::max(0.0f, p - z.sk_MaxKapacitaZasobniku);
      } else {
        z.sk_TeploVZasobniku = 0;
        z.sk_NevyuzTeplo = std::max(0.0f, p);
      }
    } else if (z.sk_PouzitiKolektoru == 2 || z.sk_PouzitiKolektoru == 3) {
      // Everything offered was used. Other use codes keep the values already in the record, since
      // their collectors do not serve cooling.
      z.sk_TeploVZasobniku = z.sk_NevyuzTeplo = 0;
    }
  }
  // From here on the field means heat used rather than heat offered, which is how
  // ShareCollectorSurplus reads it.
  z.akt_QscC = IsEvaluated(in) ? used : 0.0f;
  if (z.akt_QscC > 0) {
    z.akt_QfuelC_solar += z.akt_QscC;
    AddHourToMonthly(z.QfuelC_solar, in.month, z.akt_QscC);
    energy += z.akt_QscC;
  }
}

void Accumulate(Zone& z, const CoolingHourInputs& in) {
  for (int k = 0; k < z.chl_PocetZdroju && k < 9; ++k) {
    ZdrojChlazeni& s = z.chl_Zdroj[k];
    // Each call adds the hour's values once, so this must run a single time per zone-hour and
    // after EnergyUse.
    AddHourToMonthly(s.ZdrojTepla.Qel, in.month, s.ZdrojTepla.akt_Qel);
    AddHourToMonthly(s.ZdrojTepla.Q_heat, in.month, s.ZdrojTepla.akt_Q_heat);
    AddHourToMonthly(s.ZdrojTepla.Q_fuel, in.month, s.ZdrojTepla.akt_Q_fuel);
    AddHourToMonthly(s.QC_distr, in.month, s.akt_Qc_distr);
    AddHourToMonthly(s.QC_fuel, in.month, s.akt_Qc_fuel);
    AddHourToMonthly(s.QC_nd, in.month, s.akt_Qc_nd);
    s.ZtratyVne += s.akt_ZtratyVne / 1000.0f;
  }
  AddHourToMonthly(z.QC_distr, in.month, z.akt_QC_distr);
}

}  // namespace

float CoolingDeliveredEnergy(RunContext& rc, const CoolingHourInputs& in, HeatingSharedState shared) {
  Zone& z = rc.Zones.At(in.zone);
  ResetCoolingHour(z);
  const bool cooled = IsEvaluated(in) ? z.Chlazeni : z.Chlazeni_ref;
  // An hour without need still runs when need_nearby is set, and tank gains can then be the only
  // cold delivered.
  if (!cooled || !(z.akt_Potreba_Chlazeni > 0 || in.need_nearby)) {
    // Cleared so that a zone without cooling this hour does not count as having used collector
    // heat.
    z.akt_QscC = 0;
    return 0;
  }
  CheckShares(z, in, false);
  const float extra = AirCoolingExtra(rc, z, in);
  TankGains(rc, z, in, shared.outputs);
  CheckShares(z, in, true);
  Distribute(rc, z, in, extra, shared.outputs);
  MeanEfficiencies(z, in);
  float sum = 0;
  for (int k = 0; k < z.chl_PocetZdroju && k < 9; ++k) sum += z.chl_Zdroj[k].akt_Qc_distr;
  z.akt_QC_distr = sum;
  float energy = 0;
  const float used_solar = EnergyUse(z, in, shared.chp, energy);
  BookSolar(z, in, used_solar, energy);
  // Source energy joins the ambient and collector heat already in energy, so the monthly total and
  // the return value contain all three.
  for (int k = 0; k < z.chl_PocetZdroju && k < 9; ++k) energy += z.chl_Zdroj[k].akt_Qc_fuel;
  AddHourToMonthly(z.QfuelC_total, in.month, energy);
  Accumulate(z, in);
  return energy;
}

void WriteCoolingResult(const ZoneCellWriter& cells, const CoolingHourInputs& in, float energy_use, char decimal_separator) {
  if (!cells.writes()) return;
  constexpr int kColumn = 29;
  const int block = ResultBlockStartOfVariant(in.variant);
  if (in.day == 1 && in.hour == 1) cells.Text(block, kColumn, "Energy use for cooling [Wh]");
  // The caption occupies the block's first row, so hours start one below it: day 2, hour 5 goes to
  // block + 29.
  cells.Fixed(block + (in.day - 1) * 24 + in.hour, kColumn, energy_use, 3, decimal_separator);
}

}  // namespace calc
