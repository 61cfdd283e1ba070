// air_flow_unheated_space.cpp: air exchanged by the unheated spaces.
#include "calc/zones/air_flow_unheated_space.h"

#include <cmath>
#include <vector>

#include "calc/model/input_file_checks.h"
#include "calc/zones/air_flow_model.h"
#include "calc/zones/unheated_space_setup.h"

namespace calc {

namespace {

// Any variant other than 1 or 2 reads the Ref07 field here, so callers must restrict variant to
// 1..3 before calling; the same holds for ReductionOfVariant.
float ShareOfVariant(const UnheatedSpaceRecord& r, int variant) {
  if (variant == 1) return r.f32("ZoneShare");
  if (variant == 2) return r.f32("ZoneShareRef");
  return r.f32("ZoneShareRef07");
}

float ReductionOfVariant(const UnheatedSpaceRecord& r, int variant) {
  if (variant == 1) return r.f32("ComputedFactorB");
  if (variant == 2) return r.f32("ComputedFactorBRef");
  return r.f32("ComputedFactorBRef07");
}

// Records are matched by space name, which is how one space described in several zones' files is
// brought together. A record that is not a detailed one never matches, even under the same name.
bool IsRecordOfSpace(const UnheatedSpaceRecord& r, const std::string& name) {
  return IsDetailedUnheatedSpaceRecord(r) && SameUnheatedSpaceName(r.text("SpaceName"), name);
}

// Builds the share-weighted sum of the zone temperatures, then pulls it towards the external
// temperature by the reduction factor. The shares are used as stored and are not rescaled by their
// sum.
float UnheatedSpaceTemperature(const RunContext& rc, int zone, const UnheatedSpaceRecord& space,
                               const AirFlowPeriod& period, int variant) {
  const float theta_e = ExternalAirFlowTemperature(rc.task.Record, period);
  const auto own = ReadUnheatedSpaceFile(rc.options.TaskPrefix, zone);
  if (own.empty() || variant < 1 || variant > 3) return theta_e;
  const std::string name = space.text("SpaceName");
  float s = 0;
  int count = 0;
  for (const auto& [k, r] : own) {
    if (!IsRecordOfSpace(r, name)) continue;
    ++count;
    s += ShareOfVariant(r, variant) * ZoneAirFlowTemperature(rc.Zones.At(zone), period);
  }
  std::string zones_text;
  count += FindUnheatedSpaceByName(rc, zone, name, zones_text);
  // The other zones' files are opened only when the space has more than one record. The zone
  // itself is skipped in this loop because its records are already in s.
  if (count >= 2) {
    for (int m = 1; m <= rc.options.ZoneCount; ++m) {
      if (m == zone || !rc.Zones.At(m).Zahrnout) continue;
      for (const auto& [k, r] : ReadUnheatedSpaceFile(rc.options.TaskPrefix, m))
        if (IsRecordOfSpace(r, name)) s += ShareOfVariant(r, variant) * ZoneAirFlowTemperature(rc.Zones.At(m), period);
    }
  }
  // With shares 0.6 and 0.4 of zones at 20 and 15 degrees, s is 18; b = 0.5 and theta_e = -2 then
  // give 18 - 0.5 * 20 = 8. A factor of 0 keeps s and 1 gives theta_e.
  return s - ReductionOfVariant(space, variant) * (s - theta_e);
}

}  // namespace

float ZoneAirFlowTemperature(const Zone& zone, const AirFlowPeriod& period) {
  if (period.month == 0) return zone.Vytapeni ? zone.vyt_Ti[0] : zone.chlaz_Ti[0];
  // vyt_Ti keeps the year in slot 0, so the month is the index as it stands, whereas the Te values
  // read below start at month - 1. There is no range check here: a caller must pass 0..12.
  return period.heating_mode ? zone.vyt_Ti[static_cast<std::size_t>(period.month)] : zone.chlaz_Ti_poz;
}

float ExternalAirFlowTemperature(const common::records::TaskRecord& task, const AirFlowPeriod& period) {
  if (period.month >= 1 && period.month <= 12) return task.f32("Te", static_cast<std::size_t>(period.month - 1));
  float sum = 0;
  for (std::size_t m = 0; m < 12; ++m) sum += task.f32("Te", m);
  return sum / 12.0f;
}

float UnheatedSpaceTemperatureAnnual(const RunContext& rc, int zone, const UnheatedSpaceRecord& space, int variant) {
  // The mode given here has no effect, since for month 0 the zone temperature depends on Vytapeni
  // alone.
  return UnheatedSpaceTemperature(rc, zone, space, {0, true}, variant);
}

float UnheatedSpaceTemperatureMonthly(const RunContext& rc, int zone, const UnheatedSpaceRecord& space, int month,
                                      bool heating_mode, int variant) {
  return UnheatedSpaceTemperature(rc, zone, space, {month, heating_mode}, variant);
}

void UnheatedSpaceVentilation(const RunContext& rc, const UnheatedSpaceRecord& space, float theta_e, float wind,
                              float n50, VentilationHeat& heat) {
  const std::string name = space.text("SpaceName");
  // The records of the space in every included zone with data: their volumes and air changes, and the
  // air each zone sends into the space at the zone's previous-step temperature.
  struct ZoneAir {
    float q, theta_z;
  };
  std::vector<ZoneAir> zone_air;
  float volume = 0, air_change_volume = 0;
  for (int z = 1; z <= rc.options.ZoneCount; ++z) {
    if (!rc.Zones.At(z).Zahrnout || NoUnheatedSpaceData(rc.options.TaskPrefix, z)) continue;
    for (const auto& [k, r] : ReadUnheatedSpaceFile(rc.options.TaskPrefix, z)) {
      if (!IsRecordOfSpace(r, name)) continue;
      volume += r.f32("AirVolume");
      // Rates are weighted by volume before summing, so the result is a flow: 0.5 1/h in 40 m3 and
      // 1 1/h in 10 m3 give 30 m3/h.
      air_change_volume += r.f32("AirChangeRate") * r.f32("AirVolume");
      zone_air.push_back({r.f32("ZoneAirFlow"), rc.Zones.At(z).Ti_PredchoziKrok});
    }
  }
  // The sums take the natural air change first, then the air of the zones, then the leakage.
  const float h_natural = HeatCapacityFlow(air_change_volume);
  heat.H += h_natural;
  heat.HTheta += h_natural * theta_e;
  // Taking the space temperature of the previous step fixes the densities before the balance is
  // solved, so no iteration between temperature and pressure is needed.
  const float theta_u = space.f32("SpaceTempPrevious");
  const float rho_u = AirDensity(theta_u);
  const float rho_e = AirDensity(theta_e);
  // The ratio to the reference density restates the air change as the volume it fills at the
  // actual density, external for the inflow and that of the space for the outflow. The two differ
  // in volume when the temperatures differ.
  const float m_in = ScaleBySign(kReferenceAirDensity / rho_e * air_change_volume, rho_e, rho_u);
  const float m_out = ScaleBySign(-kReferenceAirDensity / rho_u * air_change_volume, rho_e, rho_u);
  float m_zones = 0;
  for (const ZoneAir& a : zone_air) {
    // Only air entering the space brings heat into the sums. Air leaving towards a zone has a
    // negative q and counts in the mass balance alone.
    if (a.q > 0.0f) {
      heat.H += HeatCapacityFlow(a.q);
      heat.HTheta += HeatCapacityFlow(a.q) * a.theta_z;
    }
    m_zones += ScaleBySign(a.q, AirDensity(a.theta_z), rho_u);
  }
  const LeakageCoefficients c = SplitLeakageCoefficient(n50, volume, 0, 0);
  const LeakageRoom room{true, 3.0f, rc.task.Record.f32("Kryti"), c.c_facade, c.c_roof, 0.0f};
  // Only the leakage flows change with the trial pressure; the other terms are constants of the
  // search.
  const float p = BalancePressure([&](float trial) {
    const LeakageFlows f = OpeningAirFlows(room, theta_e, theta_u, wind, trial);
    return ScaleBySign(f.inflow, rho_e, rho_u) + m_in + m_out + m_zones + ScaleBySign(f.outflow, rho_e, rho_u);
  });
  const float h_leak = HeatCapacityFlow(OpeningAirFlows(room, theta_e, theta_u, wind, p).inflow);
  heat.H += h_leak;
  heat.HTheta += h_leak * theta_e;
}

// Stored flows are positive into the space, so the sign is turned to pick out air entering the
// zone. A stored -50 m3/h with b = 0.6 adds 50 * 0.6 * 0.336 = 10.08 W/K; a stored +50 adds
// nothing.
float UnheatedSpaceValue(const RunContext& rc, int zone, int variant) {
  if (NoUnheatedSpaceData(rc.options.TaskPrefix, zone) || variant < 1 || variant > 3) return 0.0f;
  float sum = 0;
  for (const auto& [k, r] : ReadUnheatedSpaceFile(rc.options.TaskPrefix, zone)) {
    if (!IsUnheatedSpaceInUse(r)) continue;
    const float q = -r.f32("ZoneAirFlow");
    if (q > 0.0f) sum += q * ReductionOfVariant(r, variant) * kMonthlyAirHeatCapacity;
  }
  return sum;
}

}  // namespace calc
