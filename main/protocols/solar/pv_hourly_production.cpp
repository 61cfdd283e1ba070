// pv_hourly_production.cpp: the model chain of one panel and the year of one system.
#include "main/protocols/solar/pv_hourly_production.h"

#include <string>

#include "common/number_mask.h"
#include "common/solar/pv_production.h"

namespace solar {
namespace {

using common::records::PvSystemRecord;
namespace cs = common::solar;

// Turns one climate hour into irradiance, temperature, efficiency, DC power and AC power of a
// single panel, and repeats that over a year. Each step in ComputePvPanelHour needs the result of
// the one before it. ComputePvHourlyProduction finds the inverter threshold once, then gives
// ComputeSolarSystemYear a callback that computes the hour, fills its table cells and returns the
// values for the series.
constexpr cs::SolarSystemModel kProtocolModel = cs::kProtocolSolarSystems;

int MountingCode(const PvSystemRecord& r) { return cs::PanelMountingCode(r.i16("MountingType")); }

// Method 0 works from the nominal operating temperature and ignores the wind; every other value
// uses the wind speed as well. With 45 °C nominal, 20 °C air and 800 W/m2, a freely cooled panel
// reaches 45 °C under method 0.
float PanelTemperature(const PvSystemRecord& r, const ClimateHourValues& c, float e) {
  if (r.i16("TemperatureMethod") == 0)
    return cs::PvCellTemperatureNoct(MountingCode(r), r.f32("NominalOperatingTemperature"), c.temperature, e);
  return cs::PvModuleTemperature(r.i16("LayerArrangement") == 0, MountingCode(r), c.wind, c.temperature, e);
}

double Efficiency(const PvSystemRecord& r, double fa, float e, float temperature) {
  if (r.i16("LowIrradianceMethod") == 0)
    return cs::PvOutputTempIrradiance(fa, e, temperature, r.f32("PowerTemperatureCoefficient"),
                                     r.f32("PanelEfficiency"), r.f32("LowIrradianceEfficiencyLoss"));
  // The record counts technologies from 0 and the model from 1, hence the + 1.
  return cs::PvOutputFromEfficiency(fa, e, temperature, r.i16("PanelTechnology") + 1,
                                 r.f32("PowerTemperatureCoefficient"), r.f32("PanelEfficiency"));
}

// Power of one panel at 1000 W/m2, in watts: 20 % and 1.6 m2 give 320 W. The inverter threshold
// and the inverter output must both use this base.
double NominalPower(const PvSystemRecord& r) { return r.f32("PanelEfficiency") / 100.0 * r.f32("PanelSurface") * 1000; }

std::string Mask(float value, const char* mask, char separator) {
  return common::FormatNumberMask(value, mask, separator);
}

}  // namespace

double InverterSelfConsumptionOf(const PvSystemRecord& r) {
  return cs::InverterSelfConsumption(r.f32("InverterEuroEfficiency"), r.f32("InverterMaxEfficiency"), NominalPower(r));
}

PvPanelHour ComputePvPanelHour(const PvSystemRecord& r, const ClimateHourValues& c, double self_consumption,
                               const float* kept_efficiency) {
  const cs::SolarPlane plane{r.f32("PanelTilt"), r.f32("PanelAzimuth")};
  const cs::SolarSystemInstant t{c.month, c.day, c.hour, r.f32("Latitude")};
  const cs::PlaneIrradianceParts parts =
      cs::PlaneIrradiance(t, plane, cs::SolarSystemSky{c.diffuse, c.direct, r.f32("Albedo")}, kProtocolModel);
  const int mode = r.i16("ShadingMode");
  const float factor = r.f32("ShadingFactor");
  PvPanelHour hour;
  hour.irradiance = cs::PlaneTotalIrradiance(parts, mode, factor);
  // The negated test also catches NaN. The hour keeps its irradiance as computed, and the other
  // fields stay 0.
  if (!(hour.irradiance > 0)) return hour;
  hour.panel_temperature = PanelTemperature(r, c, hour.irradiance);
  const float ar_entered = r.f32("AngularLossFactor");
  const double ar = ar_entered > 0 ? ar_entered : 0.01;
  const double fa = cs::PanelAngularLossFactor(parts, cs::PlaneIncidenceAngle(t, plane), plane.tilt, mode, factor, ar,
                                               kProtocolModel.ground_angular_loss);
  // Only the method with the logarithm needs this check. Without a kept value, Efficiency is still
  // called for such an hour.
  const bool log_undefined = r.i16("LowIrradianceMethod") != 0 && !(fa * hour.irradiance > 0);
  hour.efficiency = log_undefined && kept_efficiency != nullptr
                        ? *kept_efficiency
                        : static_cast<float>(Efficiency(r, fa, hour.irradiance, hour.panel_temperature));
  // Losses are percentages added together and applied once: 3, 2 and 5 leave 90 % of the DC power.
  float losses = r.f32("OtherLosses") + r.f32("DcLosses");
  if (r.i16("MountingType") == 2) losses += r.f32("RowReduction");
  const double dc = cs::PanelDcPower(hour.irradiance, hour.efficiency, r.f32("PanelSurface")) * (1 - losses / 100.0);
  hour.dc_power = static_cast<float>(dc);
  hour.ac_power = static_cast<float>(cs::InverterOutputWithSelfConsumption(
      r.f32("AcLosses"), r.f32("InverterMaxEfficiency"), hour.dc_power, NominalPower(r), self_consumption));
  return hour;
}

SolarSystemYear ComputePvHourlyProduction(const PvSystemRecord& r, const ClimateYear& climate, int block,
                                          platform::csv::CsvTable& table, char sep, const HourProgress& progress) {
  const double self_consumption = InverterSelfConsumptionOf(r);
  // Panel count and surface go to the year's calculation, which scales the system; the table cells
  // below stay those of one panel.
  return ComputeSolarSystemYear(
      climate, block, table, sep, {r.i16("PanelCount"), r.f32("PanelSurface")},
      [&](const ClimateHourValues& c, int row) {
        // No kept efficiency is passed, so an hour's result does not depend on the hour before.
        const PvPanelHour panel = ComputePvPanelHour(r, c, self_consumption);
        if (panel.irradiance > 0) {
          const std::string cells[5] = {
              Mask(panel.irradiance, "######0", sep), Mask(panel.panel_temperature, "######0.0", sep),
              Mask(100 * panel.efficiency, "######0.0", sep), Mask(panel.dc_power, "######0", sep),
              Mask(panel.ac_power, "######0", sep)};
          for (int cell = 0; cell < 5; ++cell) (void)table.set_cell(row, 8 + cell, cells[cell]);
        } else {
          // Temperature and efficiency were not computed for such an hour, so their cells are
          // blank rather than 0.
          const char* night[5] = {"0", " ", " ", "0", "0"};
          for (int cell = 0; cell < 5; ++cell) (void)table.set_cell(row, 8 + cell, night[cell]);
        }
        // The series get the unrounded values; the masks affect the table only.
        return SolarHour{panel.irradiance, panel.ac_power};
      },
      progress);
}

}  // namespace solar
