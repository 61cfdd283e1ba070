// hourly_pass_moisture.cpp: the hourly moisture balance of a zone's air.
#include "calc/hourly/hourly_pass_moisture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/run/fatal_error.h"

namespace calc {
namespace {

// Works out one hour of moisture in a zone's air: production, the storage of the air volume and
// the ratio left by the previous hour are balanced against the inflow to give the new humidity
// ratio. Humidification is solved first; dehumidification follows where that result lies above the
// maximum or no humidification ran, and a zone with neither floats freely. The ratio goes into the
// zone's xi_AktualniKrok, the energies and the relative humidity back to the caller.
// xi_PredchoziKrok is only read here, so it must hold the previous hour's ratio before the call.
constexpr double kAirDensity = 1.204;
constexpr double kAirVolumetricCapacity = 1211.224;
constexpr double kLatentHeat = 2466000.0;
constexpr double kPressure = 101325.0;
constexpr double kMolarRatio = 0.622;

std::string HumidityBandMessage(int zone) {
  return "V zóně č. " + std::to_string(zone) +
         " je zadána minimální požadovaná vnitřní relativní vlhkost vyšší než maximálně přípustná relativní "
         "vlhkost.\r\nTakové zadání je nepřípustné, výpočet nelze provést.";
}

// Humidity ratio of air at theta with relative humidity rh [%].
double HumidityRatioAt(double rh, double theta) {
  const double p = rh * PassSaturationPressure(theta) / 100.0;
  // At 50 % and 20 degC the vapour pressure is about 1166 Pa, which gives 0.622 * 1166 / (101325 -
  // 1166) = 0.00724 kg/kg.
  return kMolarRatio * p / (kPressure - p);
}

// A NaN fails the comparison and becomes 0 like a negative value; 130 becomes 100.
double Percent0To100(float value) { return value >= 0.0f ? std::min(static_cast<double>(value), 100.0) : 0.0; }

// Moisture production of the zone [kg/s].
double MoistureProduction(const Zone& z, float vapour_production, float theta_e, float ventilation_h) {
  if (z.PouzitVlhkTridy == 1 && z.VlhTrida > 4) return z.ProdukceVP * z.CistaPodlPlocha / 1000.0 / 3600.0;
  // Here the production follows the air change: H over the heat capacity of air is a flow in m3/s,
  // so 121.1224 W/K stand for 0.1 m3/s.
  if (z.PouzitVlhkTridy == 1)
    return HumidityClassExcess(z.VlhTrida, theta_e) * static_cast<double>(ventilation_h) / kAirVolumetricCapacity;
  return vapour_production * z.CistaPodlPlocha / 1000.0 / 3600.0;
}

struct MoistureContext {
  RunContext& rc;
  int zone;
  const ZoneHourSolution& s;
  const PassHour& at;
  double production;  // G [kg/s]
  double storage;     // M [kg/s per kg/kg]
  double previous;    // xp

  ZoneHourMoistureInputs Inputs(int mode, double power) const {
    return {mode, static_cast<float>(power), at.climate.Te, s.ventilation.infiltration, at.climate.x};
  }
  double CarriedAway(double target) const {
    return ZoneHourVentilationMoistureLoad(rc, zone, s.air, Inputs(0, 0), target);
  }
  // (b + extra + G + M xp) / (M + a) with the inflow of `mode`; the previous ratio when the zone has
  // neither air nor storage.
  double Ratio(int mode, double power, double extra) const {
    const InflowMoisture in = ZoneHourInflowMoisture(rc, zone, s.air, Inputs(mode, power));
    const double denominator = storage + in.massFlow;
    // Written as a negation so that a NaN denominator also falls back to the previous ratio.
    if (!(denominator > 0)) return previous;
    return (in.moistureFlow + extra + production + storage * previous) / denominator;
  }
};

}  // namespace

double PassSaturationPressure(double theta) { return 611.2 * std::exp(17.62 * theta / (243.12 + theta)); }

ZoneMoistureHour ZoneMoistureBalance(RunContext& rc, const HourlyFiles& files, int zone, const PassHour& at,
                                     const ZoneHourSolution& s, double air_temperature) {
  Zone& z = rc.Zones.At(zone);
  const ZoneHumidity band = GetZoneHourHumidity(files, zone, at.day, at.hour);
  // The band is compared before it is clamped, and only where both treatments run: with one of
  // them the other limit is never used.
  if (z.Zvlhcovani && z.Odvlhcovani && band.Minimum > band.Maximum) throw FatalError(HumidityBandMessage(zone));
  const double rh_min = Percent0To100(band.Minimum);
  const double rh_max = Percent0To100(band.Maximum);
  const MoistureContext m{rc,
                          zone,
                          s,
                          at,
                          MoistureProduction(z, band.VapourProduction, at.climate.Te, s.ventilationH),
                          z.V * kAirDensity / 3600.0,
                          z.xi_PredchoziKrok};
  const bool supply_air = s.air.Vsup > 0.0f;
  ZoneMoistureHour out;
  double xi = -10.0;
  if (z.Zvlhcovani) {
    const double target = HumidityRatioAt(rh_min, air_temperature);
    // The water needed to end the hour exactly at the target: what ventilation removes, less the
    // production, plus what the air must store. Where production alone suffices, the difference is
    // negative and w is 0.
    const double w = std::max(0.0, m.CarriedAway(target) - m.production + m.storage * (target - m.previous));
    const bool in_zone = z.TypZvlhcovani != 0;
    xi = in_zone ? m.Ratio(0, 0, w) : m.Ratio(1, w, 0);
    out.humidification = in_zone || supply_air ? w * kLatentHeat : 0.0;
  }
  if (z.Odvlhcovani) {
    const double target = HumidityRatioAt(rh_max, air_temperature);
    // The -10 set at the start marks a ratio not yet solved, so a zone that only dehumidifies
    // always enters. The new ratio is solved from the previous hour again and replaces the
    // humidified one.
    if (xi < 0 || xi > target) {
      const double d = std::max(0.0, -m.CarriedAway(target) + m.production - m.storage * (target - m.previous));
      const bool in_zone = z.TypOdvlhcovani != 0;
      xi = in_zone ? m.Ratio(0, 0, -d) : m.Ratio(2, d, 0);
      out.dehumidification = in_zone || supply_air ? d * kLatentHeat : 0.0;
    }
  }
  if (!z.Zvlhcovani && !z.Odvlhcovani) xi = m.Ratio(0, 0, 0);
  z.xi_AktualniKrok = xi;
  const double saturation = PassSaturationPressure(air_temperature);
  // Inverts HumidityRatioAt, so a ratio solved for 50 % at this temperature reads 50 % again.
  const double denominator = saturation + xi * saturation / kMolarRatio;
  out.relativeHumidity =
      denominator > 0 ? std::min(100.0, 100.0 * xi * kPressure / kMolarRatio / denominator) : 0.0;
  return out;
}

}  // namespace calc
