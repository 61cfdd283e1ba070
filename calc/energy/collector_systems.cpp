// collector_systems.cpp: hourly heat of a zone's solar collectors (see the header).
#include "calc/energy/collector_systems.h"

#include <algorithm>

#include "calc/envelope/small_codes.h"
#include "common/solar/collector_record_hour.h"

namespace calc {
namespace {

using common::records::CollectorSystemRecord;
namespace cs = common::solar;

// Computes collector heat, the hot-water demand it may meet and the pump energy as separate steps
// without shared state. The caller passes the summed production and the demand into
// CollectorHourResults, which derives the run fraction from them.
constexpr cs::SolarSystemModel kModel = cs::kCalculationSolarSystems;
constexpr double kWaterHeat = 1000.0 * 4180.0 / 3600.0;  // [Wh/(m³·K)]

}  // namespace

double CollectorSystemHourOutput(const CollectorSystemRecord& r, const SolarSystemHour& h) {
  const cs::SolarPlane plane{r.f32("CollectorTilt"), r.f32("CollectorAzimuth")};
  const cs::SolarSystemInstant t = h.Instant();
  const cs::PlaneIrradianceParts p = cs::PlaneIrradiance(t, plane, h.Sky(), kModel);
  const int mode = r.i16("ShadingMode");
  const float factor = r.f32("ShadingFactor");
  // The negated comparison also ends the calculation for a NaN irradiance.
  if (!(cs::PlaneTotalIrradiance(p, mode, factor) > 0)) return 0.0;
  return r.i16("CollectorCount") * cs::CollectorRecordUnitHeat(r, t, plane, p, h.outdoor);
}

double CollectorSystemsHourOutput(std::span<const CollectorSystemRecord> systems, const SolarSystemHour& hour) {
  double sum = 0;
  for (const CollectorSystemRecord& r : systems) sum += CollectorSystemHourOutput(r, hour);
  return sum;
}

double CollectorHotWaterDemand(const HotWaterHour& w) {
  double demand = 0;
  const double drawn = (w.hot_water - w.cold_water) * w.volume * kWaterHeat;
  if (drawn > 0) {
    for (std::size_t n = 0; n < static_cast<std::size_t>(std::clamp(w.systems, 1, 3)); ++n) {
      const double used = drawn * w.shares[n] / 100;
      demand += used - used * w.regained[n] / 100;
      // A common distribution has one pipe, entry 0, split by share: 20 m at 48 Wh/(m·d) with
      // shares 60 and 40 gives 24 + 16 = 40 Wh.
      demand += w.common_distribution ? w.shares[n] / 100.0 * w.pipe_length[0] * w.pipe_loss[0] / 24
                                      : w.pipe_length[n] * w.pipe_loss[n] / 24.0;
    }
    for (std::size_t j = 0; j < static_cast<std::size_t>(std::clamp(w.tanks, 0, 5)); ++j)
      demand += w.tank_volume[j] * w.tank_loss[j] / 24.0;
  }
  return demand + w.extra_mj * 1e6 / 3600;
}

CollectorHour CollectorHourResults(double production, double demand, int month, const CollectorZoneSystem& s,
                                   float heating_need, float cooling_need) {
  CollectorHour r;
  r.production = production;
  r.pipe_loss = static_cast<double>(s.pipe_length) * s.pipe_loss / 24;
  r.useful = std::max(0.0, production - r.pipe_loss);
  // A month outside 1..12 gets limit 0, which keeps the array index in range.
  const double limit = (month >= 1 && month <= 12) ? s.monthly_limit[static_cast<std::size_t>(month - 1)] / 100.0 : 0;
  // Zero useful heat is caught before the division. Demand 900 against useful 1000 with a 70 %
  // limit gives 0.7.
  const double ratio = r.useful <= 0 ? 0.0 : std::min(demand / r.useful, limit);
  double run = ratio;
  // A matching heating or cooling need overrides both the ratio and the monthly limit, even in an
  // hour without useful heat.
  if (s.use_code == 0 && heating_need > 0) run = 1;
  if (s.use_code == 2 && cooling_need > 0) run = 1;
  if (s.use_code == 3 && (heating_need > 0 || cooling_need > 0)) run = 1;
  run = std::clamp(run, 0.0, 1.0);
  r.auxiliary = FactorByCode(s.control_code) * run * s.auxiliary_power;
  return r;
}

}  // namespace calc
