// pv_hourly_production.cpp: the model chain of one panel and the year of one system.
#include "main/protocols/solar/pv_hourly_production.h"

#include <string>

#include "common/number_mask.h"
#include "common/numeric.h"
#include "common/solar/pv_production.h"

namespace solar {
namespace {

using common::records::PvSystemRecord;
namespace cs = common::solar;

// The pages' and protocols' variant of the solar-system model.
constexpr cs::SolarSystemModel kProtocolModel{cs::SolarConstant::k1367, cs::NegativeBasePower::kZeroForNonIntegerExponent,
                                              cs::GroundAngularLoss::kOnePlusCosTilt};

// Open and row mountings cool freely; a panel on a construction does not.
int MountingCode(const PvSystemRecord& r) {
  return r.i16("MountingType") == 1 ? cs::kPanelOnConstruction : cs::kPanelFreelyCooled;
}

float PanelTemperature(const PvSystemRecord& r, const ClimateHourValues& c, float e) {
  if (r.i16("TemperatureMethod") == 0)
    return cs::PanelCellTemperatureNoct(MountingCode(r), r.f32("NominalOperatingTemperature"), c.temperature, e);
  return cs::PanelModuleTemperature(r.i16("LayerArrangement") == 0, MountingCode(r), c.wind, c.temperature, e);
}

double Efficiency(const PvSystemRecord& r, double fa, float e, float temperature) {
  if (r.i16("LowIrradianceMethod") == 0)
    return cs::PanelEfficiencySimple(fa, e, temperature, r.f32("PowerTemperatureCoefficient"),
                                     r.f32("PanelEfficiency"), r.f32("LowIrradianceEfficiencyLoss"));
  return cs::PanelEfficiencyHuld(fa, e, temperature, r.i16("PanelTechnology") + 1,
                                 r.f32("PowerTemperatureCoefficient"), r.f32("PanelEfficiency"));
}

double NominalPower(const PvSystemRecord& r) { return r.f32("PanelEfficiency") / 100.0 * r.f32("PanelSurface") * 1000; }

std::string Mask(float value, const char* mask, char separator) {
  return common::FormatNumberMask(value, mask, separator);
}

}  // namespace

double InverterSelfConsumptionOf(const PvSystemRecord& r) {
  return cs::InverterSelfConsumption(r.f32("InverterEuroEfficiency"), r.f32("InverterMaxEfficiency"), NominalPower(r));
}

PvPanelHour ComputePvPanelHour(const PvSystemRecord& r, const ClimateHourValues& c, double self_consumption) {
  const cs::SolarPlane plane{r.f32("PanelTilt"), r.f32("PanelAzimuth")};
  const cs::SolarSystemInstant t{c.month, c.day, c.hour, r.f32("Latitude")};
  const cs::PlaneIrradianceParts parts =
      cs::PlaneIrradiance(t, plane, cs::SolarSystemSky{c.diffuse, c.direct, r.f32("Albedo")}, kProtocolModel);
  const int mode = r.i16("ShadingMode");
  const float factor = r.f32("ShadingFactor");
  PvPanelHour hour;
  hour.irradiance = cs::PlaneTotalIrradiance(parts, mode, factor);
  if (!(hour.irradiance > 0)) return hour;
  hour.panel_temperature = PanelTemperature(r, c, hour.irradiance);
  const float ar_entered = r.f32("AngularLossFactor");
  const double ar = ar_entered > 0 ? ar_entered : 0.01;
  const double fa = cs::PanelAngularLossFactor(parts, cs::PlaneIncidenceAngle(t, plane), plane.tilt, mode, factor, ar,
                                               kProtocolModel.ground_angular_loss);
  hour.efficiency = static_cast<float>(Efficiency(r, fa, hour.irradiance, hour.panel_temperature));
  float losses = r.f32("OtherLosses") + r.f32("DcLosses");
  if (r.i16("MountingType") == 2) losses += r.f32("RowReduction");
  const double dc = cs::PanelDcPower(hour.irradiance, hour.efficiency, r.f32("PanelSurface")) * (1 - losses / 100.0);
  hour.dc_power = static_cast<float>(dc);
  hour.ac_power = static_cast<float>(cs::InverterOutputWithSelfConsumption(
      r.f32("AcLosses"), r.f32("InverterMaxEfficiency"), hour.dc_power, NominalPower(r), self_consumption));
  return hour;
}

PvSystemYear ComputePvHourlyProduction(const PvSystemRecord& r, const ClimateYear& climate, int block,
                                       platform::csv::CsvTable& table, char sep) {
  PvSystemYear year;
  const double self_consumption = InverterSelfConsumptionOf(r);
  const int panels = r.i16("PanelCount");
  const float surface = r.f32("PanelSurface");
  float month_production = 0;
  float month_incident = 0;
  int n = 0;
  for (int d = 1; d <= 365; ++d) {
    const MonthDay date = *DayToMonthAndDay(d);
    for (int h = 1; h <= 24; ++h) {
      ++n;
      const auto i = static_cast<std::size_t>(n - 1);
      const ClimateHourValues c{date.month, date.day, h, climate.temperature[i], climate.diffuse[i], climate.direct[i],
                                climate.wind[i]};
      const int row = kResultBlockRows * block + 2 + n;
      const std::string cells[8] = {std::to_string(date.month), std::to_string(date.day), std::to_string(h),
                                    std::to_string(n), Mask(c.temperature, "#####0.0", sep),
                                    Mask(c.diffuse, "######0", sep), Mask(c.direct, "######0", sep),
                                    Mask(c.wind, "######0.0", sep)};
      for (int cell = 0; cell < 8; ++cell) (void)table.set_cell(row, cell, cells[cell]);
      const PvPanelHour panel = ComputePvPanelHour(r, c, self_consumption);
      year.plane_irradiance[i] = panel.irradiance > 0 ? panel.irradiance : 0.0f;
      float system = 0;
      if (panel.irradiance > 0) {
        (void)table.set_cell(row, 8, Mask(panel.irradiance, "######0", sep));
        (void)table.set_cell(row, 9, Mask(panel.panel_temperature, "######0.0", sep));
        (void)table.set_cell(row, 10, Mask(100 * panel.efficiency, "######0.0", sep));
        (void)table.set_cell(row, 11, Mask(panel.dc_power, "######0", sep));
        (void)table.set_cell(row, 12, Mask(panel.ac_power, "######0", sep));
        system = panel.ac_power * static_cast<float>(panels);
      } else {
        const char* night[5] = {"0", " ", " ", "0", "0"};
        for (int cell = 0; cell < 5; ++cell) (void)table.set_cell(row, 8 + cell, night[cell]);
      }
      year.output[i] = system;
      year.specific_output[i] = surface > 0 && panels > 0 ? system / (static_cast<float>(panels) * surface) : system;
      month_production += system;
      month_incident += static_cast<float>(panels) * panel.irradiance * surface;
      const int month = common::MonthOfHour(n);
      if (n == common::kMonthEndHour[static_cast<std::size_t>(month - 1)]) {
        year.monthly_production[static_cast<std::size_t>(month - 1)] += month_production / 1000;
        year.monthly_incident[static_cast<std::size_t>(month - 1)] += month_incident / 1000;
        month_production = 0;
        month_incident = 0;
      }
    }
  }
  return year;
}

}  // namespace solar
