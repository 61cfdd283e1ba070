// pv_systems.cpp: hourly production of a zone's photovoltaic systems (see the header).
#include "calc/energy/pv_systems.h"

#include "common/solar/pv_production.h"

namespace calc {
namespace {

using common::records::PvSystemRecord;
namespace cs = common::solar;

// Turns an hour's sun and weather into a zone's AC energy, one system at a time, with this one
// irradiance model for all systems. Plane irradiance comes first, since cell temperature, angular
// losses and efficiency all depend on it; the DC power then loses its percentages and passes the
// inverter. The zone-level entry settles the cases that need no panel calculation before it
// touches climate or records.
constexpr cs::SolarSystemModel kModel = cs::kCalculationSolarSystems;

float CellTemperature(const PvSystemRecord& r, const SolarSystemHour& h, float g) {
  const int code = cs::PanelMountingCode(r.i16("MountingType"));
  if (r.i16("TemperatureMethod") == 0)
    return cs::PvCellTemperatureNoct(code, r.f32("NominalOperatingTemperature"), h.outdoor, g);
  return cs::PvModuleTemperature(r.i16("LayerArrangement") == 0, code, h.wind, h.outdoor, g);
}

double Efficiency(const PvSystemRecord& r, double fa, float g, float cell) {
  if (r.i16("LowIrradianceMethod") == 0)
    return cs::PvOutputTempIrradiance(fa, g, cell, r.f32("PowerTemperatureCoefficient"), r.f32("PanelEfficiency"),
                                     r.f32("LowIrradianceEfficiencyLoss"));
  // The stored technology index starts at 0 while the efficiency function is given one starting at
  // 1, hence the + 1.
  return cs::PvOutputFromEfficiency(fa, g, cell, r.i16("PanelTechnology") + 1, r.f32("PowerTemperatureCoefficient"),
                                 r.f32("PanelEfficiency"));
}

}  // namespace

double PvSystemHourOutput(const PvSystemRecord& r, const SolarSystemHour& h) {
  const cs::SolarPlane plane{r.f32("PanelTilt"), r.f32("PanelAzimuth")};
  const cs::SolarSystemInstant t = h.Instant();
  const cs::PlaneIrradianceParts parts = cs::PlaneIrradiance(t, plane, h.Sky(), kModel);
  const int mode = r.i16("ShadingMode");
  const float factor = r.f32("ShadingFactor");
  const float g = cs::PlaneTotalIrradiance(parts, mode, factor);
  // Written as a negation so that a NaN irradiance also ends here with 0.
  if (!(g > 0)) return 0.0;
  const float ar_entered = r.f32("AngularLossFactor");
  // A zero or negative coefficient becomes 0.01, so the angular-loss function is not handed a
  // zero.
  const double ar = ar_entered > 0 ? ar_entered : 0.01;
  const double fa = cs::PanelAngularLossFactor(parts, cs::PlaneIncidenceAngle(t, plane), plane.tilt, mode, factor,
                                               ar, kModel.ground_angular_loss);
  const float area = r.f32("PanelSurface");
  double dc = cs::PanelDcPower(g, Efficiency(r, fa, g, CellTemperature(r, h, g)), area);
  // Percentages are added, not compounded: 2 % and 3 % give a factor of 0.95, not 0.9506.
  float losses = r.f32("DcLosses") + r.f32("OtherLosses");
  if (r.i16("MountingType") == 2) losses += r.f32("RowReduction");
  dc *= 1 - losses / 100.0;
  // Rated power of one panel at 1000 W/m²: 18 % of 2 m² gives 360 W.
  const double nominal = r.f32("PanelEfficiency") / 100.0 * area * 1000;
  const double ac = cs::PvOutputLinearModel(r.f32("AcLosses"), r.f32("InverterEuroEfficiency"),
                                       r.f32("InverterMaxEfficiency"), dc, nominal);
  // The count is applied after the inverter, so its self-consumption is weighed against one
  // panel's power, not the whole array's.
  return r.i16("PanelCount") * ac;
}

double PvSystemsHourOutput(std::span<const PvSystemRecord> systems, const SolarSystemHour& hour) {
  double sum = 0;
  for (const PvSystemRecord& r : systems) sum += PvSystemHourOutput(r, hour);
  return sum;
}

float CalculatePhotovoltaics(const PhotovoltaicsCall& call, const Zone& zone, const HourlyFiles& files,
                             const std::string& task_prefix, float latitude, float albedo,
                             HeldSolarSystems<common::records::PvSystemRecordLayout>* held,
                             const ClimateHour* climate_of_hour) {
  if (call.variant != 1 || !zone.fv_PanelyZadany) return 0.0f;
  if (zone.fv_PrimoZadanaProdukce) return GetZoneHourPVDirect(files, call.zone, call.day_of_year, call.hour);
  const ClimateHour climate =
      climate_of_hour != nullptr ? *climate_of_hour : GetClimateHour(files, call.day_of_year, call.hour);
  // Declared outside the conditional so that records read here outlive it; both branches are
  // lvalues, so held records are referenced without a copy.
  std::vector<PvSystemRecord> read;
  const std::vector<PvSystemRecord>& systems =
      held != nullptr ? held->Of(task_prefix, call.zone)
                      : (read = ReadSolarSystemRecords<common::records::PvSystemRecordLayout>(task_prefix, call.zone));
  const SolarSystemHour hour =
      SolarSystemHourOf(climate, call.month, call.day_of_month, call.hour, latitude, albedo);
  return static_cast<float>(PvSystemsHourOutput(systems, hour));
}

}  // namespace calc
