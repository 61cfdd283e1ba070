// hourly_zone_ventilation.cpp: the hour's air paths of a zone, their heat and their moisture.
#include "calc/zones/hourly_zone_ventilation.h"

#include <algorithm>

#include "calc/model/input_file_checks.h"
#include "calc/zones/air_flow_model.h"
#include "calc/zones/hourly_zone_files.h"
#include "common/records/zone_link_record.h"

namespace calc {

namespace {

constexpr float kUnsolvedBelow = -1000.0f;

// Air from an unheated space or another zone: the flow into the zone and the temperature and
// humidity of its air.
struct NeighbourAir {
  float flow = 0;
  float theta = 0;
  double x = 0;
  bool from_space = false;
};

// The air of the zone's unheated spaces, each handed to `visit` (in the order of the Z file).
template <class Visit>
void VisitUnheatedSpaceAir(const RunContext& rc, int zone, float theta_e, Visit&& visit) {
  if (!ZoneHasUnheatedSpaceFile(rc, zone)) return;
  const auto records = ReadUnheatedSpaceFile(rc.options.TaskPrefix, zone);
  if (NoUnheatedSpaceData(rc.options.TaskPrefix, zone)) return;
  for (const auto& [k, r] : records) {
    if (!IsDetailedUnheatedSpaceRecord(r)) continue;
    const float theta = r.f32("SpaceTempCurrent");
    visit(NeighbourAir{-r.f32("ZoneAirFlow"), theta < kUnsolvedBelow ? theta_e : theta, 0, true});
  }
}

bool MoreThanOneZoneIncluded(const RunContext& rc) {
  int included = 0;
  for (int z = 1; z <= rc.options.ZoneCount; ++z)
    if (rc.Zones.At(z).Zahrnout && ++included > 1) return true;
  return false;
}

// The air from the other zones across the zone interfaces, each handed to `visit` (in the order of
// the interface file); none when the run includes one zone only. A zone left out of the calculation has
// no air temperature of its own, and its interfaces are named as not applied, so none of its air comes in.
template <class Visit>
void VisitOtherZoneAir(const RunContext& rc, int zone, Visit&& visit) {
  if (!MoreThanOneZoneIncluded(rc)) return;
  auto valid = [&](int z) { return z >= 1 && z <= rc.options.ZoneCount && rc.Zones.At(z).Zahrnout; };
  for (const auto& link : RunZoneLinks(rc)) {
    const int first = link.i16("FirstZoneIndex") + 1;
    const int second = link.i16("SecondZoneIndex") + 1;
    if (zone == first && valid(second)) {
      const Zone& other = rc.Zones.At(second);
      visit(NeighbourAir{-link.f32("AirFlow"), other.Ti_PredchoziKrok, other.xi_PredchoziKrok});
    } else if (zone == second && valid(first)) {
      const Zone& other = rc.Zones.At(first);
      visit(NeighbourAir{link.f32("AirFlow"), other.Ti_PredchoziKrok, other.xi_PredchoziKrok});
    }
  }
}

LeakageRoom ZoneLeakageRoom(const RunContext& rc, const Zone& zone) {
  const float n50 = std::max(zone.n50, 0.0f);
  const auto c = SplitLeakageCoefficient(n50, zone.V, zone.SumaAPlast, zone.SumaAStrecha);
  const float v0 = zone.ProcentoVzduchu > 0.0f ? zone.V * 100.0f / zone.ProcentoVzduchu : zone.V;
  const float height = zone.EnVztPlocha > 0.0f ? v0 / zone.EnVztPlocha : 3.0f;
  return {zone.PricneProvetravani, height, rc.task.Record.f32("Kryti"), c.c_facade, c.c_roof, zone.SklonStrechy};
}

void AddHeat(VentilationHeat& sums, float flow, float theta) {
  const float h = HeatCapacityFlow(flow);
  sums.H += h;
  sums.HTheta += h * theta;
}

bool NoAirDeviceNamed(const AirDeviceRecoveries& devices) {
  return std::none_of(devices.begin(), devices.end(), AirDeviceNamed);
}

double MassFlow(float volume_flow) { return static_cast<double>(volume_flow) * kReferenceAirDensity / 3600.0; }

// The incoming air paths of the moisture balance, each handed to `visit` as its mass flow [kg/s] and
// humidity ratio; the callers sum in this order.
template <class Visit>
void VisitIncomingMoisturePaths(const RunContext& rc, int zone, const ZoneHourAirInputs& hour,
                                const ZoneHourMoistureInputs& moisture, Visit&& visit) {
  visit(MassFlow(hour.Vnat), moisture.xe);
  VisitUnheatedSpaceAir(rc, zone, moisture.theta_e, [&](const NeighbourAir& a) {
    if (a.flow > 0.0f) visit(MassFlow(a.flow), moisture.xe);
  });
  if (hour.Vsup > 0.0f) {
    const double m_sup = MassFlow(hour.Vsup);
    double x_sup = moisture.xe;
    if (moisture.mode == 1) x_sup += moisture.moisture_power / m_sup;
    if (moisture.mode == 2) x_sup -= moisture.moisture_power / m_sup;
    visit(m_sup, x_sup);
  }
  VisitOtherZoneAir(rc, zone, [&](const NeighbourAir& a) {
    if (a.flow > 0.0f) visit(MassFlow(a.flow), a.x);
  });
  visit(MassFlow(moisture.infiltration), moisture.xe);
}

}  // namespace

bool TakesAirFromOtherZones(const RunContext& rc, int zone) {
  bool takes = false;
  VisitOtherZoneAir(rc, zone, [&takes](const NeighbourAir&) { takes = true; });
  return takes;
}

float RecoveredSupplyTemperature(const AirDeviceRecovery& device, float supply, float exhaust, float theta_sup,
                                 float ti, bool heating, bool cooling, float heating_setpoint,
                                 float cooling_setpoint) {
  const float e = supply > 0.0f ? exhaust / supply : 0.0f;
  const float theta_r = theta_sup + (ti - theta_sup) * device.efficiency / 100.0f * e;
  if (!device.controlled) return theta_r;
  if (heating && cooling) {
    if (theta_sup <= heating_setpoint) return std::max(theta_sup, theta_r);
    if (theta_sup >= cooling_setpoint) return std::min(theta_sup, theta_r);
    return theta_sup;
  }
  return heating ? std::max(theta_sup, theta_r) : std::min(theta_sup, theta_r);
}

LeakageShape ZoneLeakageShape(const RunContext& rc, int zone) {
  return LeakageShapeOf(ZoneLeakageRoom(rc, rc.Zones.At(zone)));
}

ZoneHourVentilationResult ZoneHourVentilation(RunContext& rc, int variant, int zone, const ZoneHourAirInputs& hour,
                                              const AirDeviceRecoveries& devices, float wind, float theta_e,
                                              VentilationHeat& sums, const LeakageShape* leakage_shape) {
  Zone& z = rc.Zones.At(zone);
  if (z.n50 < 0.0f) z.n50 = 0.0f;
  const float ti = z.Ti_PredchoziKrok;
  const float rho_i = AirDensity(ti);
  const float rho_e = AirDensity(theta_e);
  const float r = z.TypRefZony != 0 ? 30.0f : 0.0f;  // recovery share of the reference variants [%]
  ZoneHourVentilationResult result;
  float fixed = 0;  // mass flows that do not depend on the pressure [kg/h]

  // Natural ventilation.
  const float theta_n = variant == 1 ? theta_e : theta_e + (ti - theta_e) * r / 100.0f;
  AddHeat(sums, hour.Vnat, theta_n);
  const float rho_n = AirDensity(theta_n);
  const float a_nat = kReferenceAirDensity / rho_n * hour.Vnat;
  result.qExt += a_nat;
  fixed += ScaleBySign(a_nat, rho_n, rho_i) + ScaleBySign(-(kReferenceAirDensity / rho_i) * hour.VnatNet, rho_n, rho_i);

  // Unheated spaces and other zones.
  auto neighbour = [&](const NeighbourAir& a) {
    if (a.flow > 0.0f) AddHeat(sums, a.flow, a.theta);
    fixed += ScaleBySign(a.flow, AirDensity(a.theta), rho_i);
  };
  VisitUnheatedSpaceAir(rc, zone, theta_e, neighbour);
  VisitOtherZoneAir(rc, zone, neighbour);

  // Mechanical ventilation.
  if (variant == 1 && !NoAirDeviceNamed(devices)) {
    for (std::size_t k = 0; k < devices.size(); ++k) {
      if (!AirDeviceNamed(devices[k])) continue;
      const float g = hour.Vsup * hour.supply_share[k] / 100.0f;
      const float x = hour.Vexh * hour.exhaust_share[k] / 100.0f;
      const float theta_s = RecoveredSupplyTemperature(devices[k], g, x, hour.theta_sup, ti, z.Vytapeni, z.Chlazeni,
                                                       hour.heating_setpoint, hour.cooling_setpoint);
      AddHeat(sums, g, theta_s);
      result.qExt += g;
      const float rho_s = AirDensity(theta_s);
      fixed += ScaleBySign(g, rho_s, rho_i) + ScaleBySign(-x, rho_s, rho_i);
    }
  } else {
    float theta_s = hour.theta_sup;
    if (variant != 1) {
      const float e = hour.Vsup > 0.0f ? hour.Vexh / hour.Vsup : 0.0f;
      theta_s = hour.theta_sup + (ti - hour.theta_sup) * r / 100.0f * e;
    }
    AddHeat(sums, hour.Vsup, theta_s);
    result.qExt += hour.Vsup;
    const float rho_s = AirDensity(theta_s);
    fixed += ScaleBySign(hour.Vsup, rho_s, rho_i) + ScaleBySign(-hour.Vexh, rho_s, rho_i);
  }

  // Infiltration at the balance pressure. The search ends on the pressure it tried last (but for a
  // balance at the first trial, which gives 0), so the flows of that trial are the infiltration.
  const LeakagePaths leakage(leakage_shape != nullptr ? *leakage_shape : LeakageShapeOf(ZoneLeakageRoom(rc, z)),
                             theta_e, ti, wind);
  float last_p = 0;
  LeakageFlows last;
  result.p = BalancePressure([&](float p) {
    last_p = p;
    last = leakage.At(p);
    return fixed + ScaleBySign(last.inflow, rho_e, rho_i) + ScaleBySign(last.outflow, rho_e, rho_i);
  });
  const float in = result.p == last_p ? last.inflow : leakage.At(result.p).inflow;
  result.infiltration = in;
  result.qExt += in;
  result.Hinf = HeatCapacityFlow(in);
  sums.H += result.Hinf;
  sums.HTheta += result.Hinf * theta_e;
  return result;
}

double ZoneHourVentilationMoistureLoad(const RunContext& rc, int zone, const ZoneHourAirInputs& hour,
                                       const ZoneHourMoistureInputs& moisture, double xi) {
  double load = 0;
  VisitIncomingMoisturePaths(rc, zone, hour, moisture, [&](double m, double x) { load += m * (xi - x); });
  return load;
}

InflowMoisture ZoneHourInflowMoisture(const RunContext& rc, int zone, const ZoneHourAirInputs& hour,
                                      const ZoneHourMoistureInputs& moisture) {
  InflowMoisture out;
  VisitIncomingMoisturePaths(rc, zone, hour, moisture, [&](double m, double x) {
    out.massFlow += m;
    out.moistureFlow += m * x;
  });
  return out;
}

}  // namespace calc
