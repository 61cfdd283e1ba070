// energy_need_moisture.cpp: the hour's moisture balance of the zone air.
#include "calc/hourly/energy_need_moisture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/frame/fatal_error.h"

namespace calc {

// Balances the water in a zone's air over one hour, from the previous hour's humidity ratio, the
// production and the air flows. ZoneMoistureBalance turns the humidity limits into ratios at the
// hour's air temperature, asks MoistureBalance for the moisture needed to hold a limit, then for
// the ratio reached with it. Humidification goes first, and dehumidification judges the ratio it
// leaves. The zone is only read, so the result must reach xi_PredchoziKrok before the next hour.
double SaturationPressureOverWater(double theta) { return 611.2 * std::exp(17.62 * theta / (243.12 + theta)); }

double HumidityRatioAt(double rh, double theta) {
  const double p = rh * SaturationPressureOverWater(theta) / 100.0;
  return kMolarMassRatio * p / (kStandardPressure - p);
}

// Inverts HumidityRatioAt: 50 % at 20 degC is about 0.00724 kg/kg, which comes back as 50 %. Only
// the upper end is capped.
double RelativeHumidityOf(double x, double theta) {
  const double ps = SaturationPressureOverWater(theta);
  const double denominator = ps + x * ps / kMolarMassRatio;
  if (!(denominator > 0.0)) return 0.0;
  return std::min(100.0, 100.0 * x * kStandardPressure / kMolarMassRatio / denominator);
}

std::string HumidityLimitsMessage(int zone) {
  return "V zóně č. " + std::to_string(zone) +
         " je zadána minimální požadovaná vnitřní relativní vlhkost vyšší než maximálně přípustná relativní "
         "vlhkost.\r\nTakové zadání je nepřípustné, výpočet nelze provést.";
}

namespace {

// A limit of relative humidity within 0..100 (a value that is not at least 0 becomes 0).
double Limited(float rh) { return rh >= 0.0f ? std::min(100.0, static_cast<double>(rh)) : 0.0; }

// Moisture production of the zone [kg/s].
double MoistureProduction(const Zone& z, const MoistureHourInputs& in) {
  if (z.PouzitVlhkTridy == 1 && z.VlhTrida > 4)
    return static_cast<double>(z.ProdukceVP) * z.CistaPodlPlocha / 1000.0 / 3600.0;
  // H over the volumetric heat capacity is a flow in m3/s (121.1224 W/K gives 0.1), so this
  // production vanishes without ventilation.
  if (z.PouzitVlhkTridy == 1)
    return static_cast<double>(HumidityClassExcess(z.VlhTrida, in.externalTemperature)) * in.ventilationH /
           kAirVolumetricHeatCapacity;
  // Grams per hour become kg/s: 4 g/(m2 h) on 90 m2 is 360 g/h, or 0.0001 kg/s.
  return static_cast<double>(in.required.VapourProduction) * z.CistaPodlPlocha / 1000.0 / 3600.0;
}

// Keeps references to the run context and the inputs, so it must not outlive either.
class MoistureBalance {
 public:
  MoistureBalance(const RunContext& rc, int zone, const MoistureHourInputs& in)
      : rc_(rc), zone_(zone), in_(in), z_(rc.Zones.At(zone)) {
    // The air mass spread over the hour's 3600 s, which lets storage add to flows in kg/s: 300 m3
    // gives about 0.1.
    M_ = static_cast<double>(z_.V) * kMoistureAirDensity / 3600.0;
    xp_ = z_.xi_PredchoziKrok;
    G_ = MoistureProduction(z_, in);
  }

  // Moisture carried away by the air flows with the zone air at x [kg/s].
  [[nodiscard]] double CarriedAway(double x) const { return ZoneHourVentilationMoistureLoad(rc_, zone_, in_.flows, Mode(0, 0), x); }
  // Humidity ratio from the balance with `moisture` [kg/s] added to the zone and the supply air treated
  // by `supply_moisture` in `mode`.
  [[nodiscard]] double Reached(int mode, double supply_moisture, double moisture) const {
    const InflowMoisture inflow = ZoneHourInflowMoisture(rc_, zone_, in_.flows, Mode(mode, supply_moisture));
    return (inflow.moistureFlow + moisture + G_ + M_ * xp_) / (M_ + inflow.massFlow);
  }
  // With sign 1 this is the moisture to add to reach the target, with -1 the moisture to remove; a
  // need in the other direction becomes 0.
  [[nodiscard]] double Need(double x_target, double sign) const {
    const double need = sign * (CarriedAway(x_target) - G_ + M_ * (x_target - xp_));
    return need > 0.0 ? need : 0.0;
  }

 private:
  [[nodiscard]] ZoneHourMoistureInputs Mode(int mode, double power) const {
    return {mode, static_cast<float>(power), in_.externalTemperature, in_.pressure, in_.wind, in_.externalHumidity};
  }
  const RunContext& rc_;
  int zone_;
  const MoistureHourInputs& in_;
  const Zone& z_;
  double M_ = 0, xp_ = 0, G_ = 0;
};

}  // namespace

MoistureHourResult ZoneMoistureBalance(const RunContext& rc, int zone, const MoistureHourInputs& in) {
  const Zone& z = rc.Zones.At(zone);
  // Compares the limits as entered, before Limited can clip them into equality.
  if (z.Zvlhcovani && z.Odvlhcovani && in.required.Minimum > in.required.Maximum)
    throw FatalError(HumidityLimitsMessage(zone));
  const double rh_min = Limited(in.required.Minimum);
  const double rh_max = Limited(in.required.Maximum);
  const MoistureBalance balance(rc, zone, in);
  const bool supplied = in.supplyFlow > 0.0f;
  MoistureHourResult r;
  // The negative mark makes dehumidification run when no humidification has set a ratio.
  r.humidityRatio = -10.0;  // not yet computed in this hour
  if (z.Zvlhcovani) {
    const double w = balance.Need(HumidityRatioAt(rh_min, in.air), 1.0);
    const auto energy = static_cast<float>(w * kLatentHeatOfEvaporation);
    // A nonzero type puts the moisture straight into the zone air; zero treats the supply air, and
    // its energy counts only while supply flows.
    if (z.TypZvlhcovani != 0) {
      r.humidityRatio = balance.Reached(0, w, w);
      r.humidification = energy;
    } else {
      r.humidityRatio = balance.Reached(1, w, 0.0);
      r.humidification = supplied ? energy : 0.0f;
    }
  }
  if (z.Odvlhcovani) {
    const double x_max = HumidityRatioAt(rh_max, in.air);
    if (r.humidityRatio < 0.0 || r.humidityRatio > x_max) {
      const double d = balance.Need(x_max, -1.0);
      const auto energy = static_cast<float>(d * kLatentHeatOfEvaporation);
      if (z.TypOdvlhcovani != 0) {
        r.humidityRatio = balance.Reached(0, d, -d);
        r.dehumidification = energy;
      } else {
        r.humidityRatio = balance.Reached(2, d, 0.0);
        r.dehumidification = supplied ? energy : 0.0f;
      }
    }
  }
  if (!z.Zvlhcovani && !z.Odvlhcovani) r.humidityRatio = balance.Reached(0, 0.0, 0.0);
  r.relativeHumidity = static_cast<float>(RelativeHumidityOf(r.humidityRatio, in.air));
  return r;
}

}  // namespace calc
