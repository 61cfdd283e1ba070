// humidity_treatment.cpp: humidification and dehumidification energy of a zone-hour (see
// humidity_treatment.h).
#include "calc/energy/humidity_treatment.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/energy/carrier_records.h"
#include "calc/energy/delivered_energy_constants.h"
#include "calc/numerics/moist_air.h"
#include "calc/hourly/need_nearby.h"
#include "calc/model/protocol_texts.h"

namespace calc {

namespace {

constexpr float kAirDensity = 1.204f;        // [kg/m3]
constexpr float kLatentHeat = 2466000.0f;    // evaporation of water [J/kg]

// The comparison is also false for NaN, so a missing or zero efficiency yields 0 and cannot spread
// through the sums that follow.
float SafeDivide(float q, float divisor) { return divisor > 0 ? q / divisor : 0.0f; }

// Sums only the shares of the devices in use, so a positive need with a device count of 0 gives a
// sum of 0 and stops the run.
void CheckShares(const HumidityHourInputs& in, const std::array<float, 3>& shares, int count, const char* what) {
  float sum = 0;
  for (int k = 0; k < count && k < 3; ++k) sum += shares[k];
  // Written as a negated "within tolerance" so that a NaN sum stops the run too; a plain "greater
  // than" test would let it pass.
  if (!(std::fabs(sum - 100.0f) <= 0.1f))
    ErrorHalt("V zóně č. " + std::to_string(in.zone) + " není v den č. " + std::to_string(in.day) + " v " +
              std::to_string(in.hour) + " h součet podílů jednotlivých zdrojů na " + what +
              " vzduchu roven 100 %.\r\nVe výpočtu nelze pokračovat, opravte prosím zadání.");
}

float Humidification(Zone& z, const HumidityHourInputs& in) {
  // Cleared before the early return; otherwise an hour without need would still show the device
  // values of an earlier hour.
  for (int k = 0; k < 3; ++k) z.hum_Zarizeni[k].akt_QH_nd = z.hum_Zarizeni[k].akt_QH_distr = z.hum_Zarizeni[k].akt_QH_fuel = 0;
  if (!z.Zvlhcovani || z.akt_Potreba_Zvlhcovani <= 0) return 0;
  CheckShares(in, in.humidifier_share, z.hum_PocetZarizeni, "zvlhčování");
  const bool evaluated = in.variant == 1;
  float energy = 0;
  for (int k = 0; k < z.hum_PocetZarizeni && k < 3; ++k) {
    ZarizeniHum& d = z.hum_Zarizeni[k];
    // Variant 1 takes the device's own recovery and efficiency, every other variant the _ref
    // values.
    const float recovery = evaluated ? d.ZZV : d.ZZV_ref;
    // Need 1000 Wh, share 60 % and recovery 20 % give 600 · 0.8 = 480 Wh; a distribution of 90 %
    // raises that to 533.33 Wh and an efficiency of 95 % to 561.40 Wh.
    d.akt_QH_nd = in.humidifier_share[k] / 100.0f * z.akt_Potreba_Zvlhcovani * (1 - recovery / 100.0f);
    d.akt_QH_distr = SafeDivide(d.akt_QH_nd, in.humidification_distribution / 100.0f);
    d.akt_QH_fuel = SafeDivide(d.akt_QH_distr, (evaluated ? d.Ucinnost : d.Ucinnost_ref) / 100.0f);
    // These calls accumulate into the month, so running the same zone-hour twice counts it twice,
    // whereas the current-hour fields are simply overwritten.
    AddHourToMonthly(z.QHum_nd, in.month, d.akt_QH_nd);
    AddHourToMonthly(z.QHum_distr, in.month, d.akt_QH_distr);
    AddHourToMonthly(z.QfuelHum, in.month, d.akt_QH_fuel);
    AddHourToMonthly(d.QH_nd, in.month, d.akt_QH_nd);
    AddHourToMonthly(d.QH_distr, in.month, d.akt_QH_distr);
    AddHourToMonthly(d.QH_fuel, in.month, d.akt_QH_fuel);
    energy += d.akt_QH_fuel;
  }
  return energy;
}

// Cold [Wh] that brings the treated air of a condensation dehumidifier from the heating set point to
// the dew point of the zone air, for the whole zone (the device's share is applied by the caller).
float CondensationCold(const Zone& z, const HumidityHourInputs& in) {
  // Dry zone air has no dew point; a zone without volume cannot spread the need: no cold term.
  if (in.relative_humidity <= 0 || z.V <= 0) return 0;
  const float dew = static_cast<float>(DewPointTemperature(in.air_temperature, in.relative_humidity));
  const float xi = static_cast<float>(HumidityRatio(in.air_temperature, in.relative_humidity));
  const float xe = in.external_humidity_ratio;
  // Water to be removed per kg of zone air: 500 Wh is 500 · 3600 / 2466000 = 0.73 kg, and 300 m3
  // of air weigh 361.2 kg, so dx is about 0.0020 kg/kg.
  const float dx = (z.akt_Potreba_Odvlhcovani / kLatentHeat) * 3600.0f / (kAirDensity * z.V);
  const float a = xi - xe + dx;
  const auto term = [&](float flow, bool condition) {
    // Flow per hour over 3600 gives m3/s, so the product is a power in W and, held for one hour,
    // the same number in Wh. The maximum drops the term when the dew point lies above the set
    // point, where there is nothing to cool.
    return condition ? std::max(0.0f, (in.heating_setpoint - dew) * flow / 3600.0f * kAirVolumetricHeatCapacity) : 0.0f;
  };
  // With a written out, the condition reduces to dx > 0 apart from rounding, which the caller's
  // check for a positive need already provides.
  const auto fresh = [&](float flow) { return term(flow, xe + a > xi); };
  // Reduces to xe < dx: recirculated air counts only when the water to be removed exceeds the
  // outdoor humidity ratio. A dx of 0.0020 passes against 0.001 but not against 0.010.
  const auto recirculated = [&](float flow) { return term(flow, xi < a); };
  const float vx = in.external_air_flow;
  float cold = 0;
  // Heating and cooling are tested separately, so an hour with both needs adds both sets of flows.
  // The external flow is a lower limit for the fresh part: 360 against 720 m3/h takes 720.
  if (z.akt_Potreba_Vytapeni > 0) cold += fresh(std::max(vx, z.akt_VhumH_in)) + recirculated(z.akt_VhumH_rc);
  if (z.akt_Potreba_Chlazeni > 0) cold += fresh(std::max(vx, z.akt_VhumC_in)) + recirculated(z.akt_VhumC_rc);
  // Without a heating or cooling need only the external flow is treated, with no recirculated
  // part.
  if (z.akt_Potreba_Vytapeni <= 0 && z.akt_Potreba_Chlazeni <= 0) cold += fresh(vx);
  return cold;
}

// Follows the same chain as Humidification, but no recovery lowers the need, and a condensation
// device has its cold added on top.
float Dehumidification(Zone& z, const HumidityHourInputs& in) {
  for (int k = 0; k < 3; ++k)
    z.dehum_Zarizeni[k].akt_QDH_nd = z.dehum_Zarizeni[k].akt_QDH_distr = z.dehum_Zarizeni[k].akt_QDH_fuel = 0;
  if (!z.Odvlhcovani || z.akt_Potreba_Odvlhcovani <= 0) return 0;
  CheckShares(in, in.dehumidifier_share, z.dehum_PocetZarizeni, "odvlhčování");
  const bool evaluated = in.variant == 1;
  float energy = 0;
  for (int k = 0; k < z.dehum_PocetZarizeni && k < 3; ++k) {
    ZarizeniDeHum& d = z.dehum_Zarizeni[k];
    const float share = in.dehumidifier_share[k] / 100.0f;
    d.akt_QDH_nd = share * z.akt_Potreba_Odvlhcovani;
    // The cold joins the need before the divisions, so both efficiencies act on it as well: 500 +
    // 512 Wh at 100 % distribution and 50 % efficiency use about 2024 Wh.
    if (d.KondOdvlhc == 1) d.akt_QDH_nd += CondensationCold(z, in) * share;
    d.akt_QDH_distr = SafeDivide(d.akt_QDH_nd, in.dehumidification_distribution / 100.0f);
    d.akt_QDH_fuel = SafeDivide(d.akt_QDH_distr, (evaluated ? d.Ucinnost : d.Ucinnost_ref) / 100.0f);
    AddHourToMonthly(z.QDehum_nd, in.month, d.akt_QDH_nd);
    AddHourToMonthly(z.QDehum_distr, in.month, d.akt_QDH_distr);
    AddHourToMonthly(z.QfuelDehum, in.month, d.akt_QDH_fuel);
    AddHourToMonthly(d.QDH_nd, in.month, d.akt_QDH_nd);
    AddHourToMonthly(d.QDH_distr, in.month, d.akt_QDH_distr);
    AddHourToMonthly(d.QDH_fuel, in.month, d.akt_QDH_fuel);
    energy += d.akt_QDH_fuel;
  }
  return energy;
}

}  // namespace

// Reads the hour's needs and air flows from the Zone record, so they must be set before this call.
// The two halves work on separate fields and do not depend on each other's result.
HumidityHourEnergy HumidityTreatmentEnergy(RunContext& rc, const HumidityHourInputs& in) {
  Zone& z = rc.Zones.At(in.zone);
  HumidityHourEnergy e;
  e.humidification = Humidification(z, in);
  e.dehumidification = Dehumidification(z, in);
  return e;
}

void WriteHumidityResults(const ZoneCellWriter& cells, const HumidityHourInputs& in, HumidityHourEnergy energy,
                          char decimal_separator) {
  if (!cells.writes()) return;
  const int block = ResultBlockStartOfVariant(in.variant);
  // Hours count from 1, so the first hour lands one row below the block start, which is left for
  // the caption. Day 200, hour 3 gives block + 4779.
  const int row = block + (in.day - 1) * 24 + in.hour;
  const bool first = in.day == 1 && in.hour == 1;
  if (first) cells.Text(block, 30, "Energy use for humidification [Wh]");
  cells.Fixed(row, 30, energy.humidification, 3, decimal_separator);
  if (first) cells.Text(block, 31, "Energy use for dehumidification [Wh]");
  cells.Fixed(row, 31, energy.dehumidification, 3, decimal_separator);
}

}  // namespace calc
