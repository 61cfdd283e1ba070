// hourly_pass_zone_hour.cpp: the element model of a zone for a pass and the assembly of its hour.
#include "calc/hourly/hourly_pass_zone_hour.h"

#include "calc/envelope/window_shading_device.h"
#include "calc/hourly/hour_external_illuminance.h"
#include "calc/model/input_file_checks.h"
#include "calc/model/zone_hour_input_row.h"
#include "calc/hourly/window_solar_gains.h"
#include "calc/hourly/zone_node_model.h"
#include "calc/zones/air_flow_model.h"
#include "calc/zones/element_curtain_walls.h"
#include "calc/zones/element_ground.h"
#include "calc/zones/element_interfaces.h"
#include "calc/zones/element_opaque.h"
#include "calc/zones/element_unheated.h"
#include "calc/zones/element_windows.h"
#include "calc/zones/hourly_zone_gains.h"
#include "calc/zones/hourly_zone_solar.h"
#include "calc/zones/zone_record_reading.h"

namespace calc {
namespace {

// Sets up the zone's elements afresh for one variant. Both element counts return to 0 before the
// builders run, so elements left by an earlier pass are not counted again.
void BuildElements(RunContext& rc, int zone, int variant) {
  Zone& z = rc.Zones.At(zone);
  z.PocetNK = 0;
  z.PocetPK = 0;
  BuildOpaqueElements(rc, zone, variant);
  BuildGroundElements(rc, zone, variant);
  BuildWindowElements(rc, zone, variant);
  BuildCurtainWallElements(rc, zone, variant);
  BuildUnheatedSpaceElements(rc, zone, variant);
  BuildInterfaceElements(rc, zone, variant);
  // Takes nothing but the zone, so it has to follow every builder that may have added an element
  // to it.
  BuildOpaqueNodeModels(z);
}

// Name, heat-recovery efficiency and bypass flag of the zone's three air-handling devices.
AirDeviceRecoveries DeviceRecoveries(const RunContext& rc, int zone) {
  const ZoneRecord r = ReadPreparedZoneRecord(rc.options.TaskPrefix, zone);
  AirDeviceRecoveries devices;
  for (std::size_t k = 0; k < devices.size(); ++k) {
    devices[k].name = r.text("vent_Zarizeni.Nazev", k);
    devices[k].efficiency = r.f32("vent_Zarizeni.ZZT", k);
    // A stored 1 sets the flag; every other value reads as false.
    devices[k].controlled = r.u8("vent_ObtokZZT", k) == 1;
  }
  return devices;
}

// A device counts when its index lies below the zone's device number or when it is named. With
// vent_PocetZarizeni = 1 and a name on the third device alone, the result is {true, false, true}.
std::array<bool, 3> DeviceSharesUsed(const Zone& z, const AirDeviceRecoveries& devices) {
  std::array<bool, 3> used{};
  for (std::size_t k = 0; k < used.size(); ++k)
    used[k] = k < z.vent_PocetZarizeni || AirDeviceNamed(devices[k]);
  return used;
}

// Gathers the hour's flows, set points and device shares in one struct. The ventilation and the
// gains both work from it, so the two see the same air in the hour.
ZoneHourAirInputs AirInputs(ZoneHourInputRow& inputs, const PassZone& pz, const ZoneSetpoints& setpoints) {
  const ZoneVentilation v = inputs.Ventilation();
  ZoneHourAirInputs air;
  air.Vnat = v.NaturalInflow;
  air.VnatNet = v.NetNaturalInflow;
  air.Vsup = v.SupplyFlow;
  air.Vexh = v.ExhaustFlow;
  air.theta_sup = v.SupplyTemperature;
  air.heating_setpoint = setpoints.Heating;
  air.cooling_setpoint = setpoints.Cooling;
  for (int k = 0; k < 3; ++k) {
    if (!pz.deviceSharesUsed[static_cast<std::size_t>(k)]) continue;
    const DeviceShares s = inputs.AirDeviceShares(k);
    air.supply_share[static_cast<std::size_t>(k)] = s.Inflow;
    air.exhaust_share[static_cast<std::size_t>(k)] = s.Outflow;
  }
  return air;
}

// Needs the result of AirInputs for the same hour: flows, shares and heating set point are copied
// from `air` instead of being read from the row again.
ZoneHourGainInputs GainInputs(const RunContext& rc, const HourlyFiles& files, ZoneHourInputRow& inputs,
                              const PassHour& at, const ZoneHourAirInputs& air) {
  const ZoneGains g = inputs.Gains();
  ZoneHourGainInputs in;
  in.people = g.People;
  in.appliances = g.Appliances;
  in.additional = g.Additional;
  in.required_illuminance = g.Illuminance;
  in.absence = inputs.AbsenceFactor();
  in.heating_setpoint = air.heating_setpoint;
  in.Vsup = air.Vsup;
  in.Vexh = air.Vexh;
  in.supply_share = air.supply_share;
  in.exhaust_share = air.exhaust_share;
  // The test is for presence, not for the value, so a shared illuminance of 0 is used as it is and
  // not worked out again.
  in.external_illuminance = at.externalIlluminance ? *at.externalIlluminance : ExternalIlluminanceOfHour(rc, files, at);
  return in;
}

// This sum is what reaches the node balance as internal gains. A new part of ZoneHourGains has to
// be added here too, or it will not warm the zone.
float SumOfGains(const ZoneHourGains& g) {
  return g.fanGain + g.hotWaterTankGain + g.hotWaterDistributionGain + g.heatingTankGain + g.lightingGain +
         g.additionalSources + g.applianceGain + g.peopleGain;
}

}  // namespace

// Zones not included are skipped, so a position in the result is not a zone number: with zones 1
// and 3 included, the second entry has zone = 3. The entries stay in ascending zone order.
std::vector<PassZone> PreparePassZones(RunContext& rc, int variant) {
  std::vector<PassZone> zones;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    if (!rc.Zones.At(zone).Zahrnout) continue;
    // Comes before the rest of the loop body, because the window U values, sums, azimuths, shading
    // geometry and node balance are all taken from the elements built here.
    BuildElements(rc, zone, variant);
    PassZone pz;
    pz.zone = zone;
    pz.hasUnheatedSpaces = !NoUnheatedSpaceData(rc.options.TaskPrefix, zone);
    // Kept aside before any hour runs, since the hours change the windows' U values in the zone
    // itself.
    pz.builtWindowU = BuiltWindowU(rc.Zones.At(zone));
    pz.devices = DeviceRecoveries(rc, zone);
    pz.deviceSharesUsed = DeviceSharesUsed(rc.Zones.At(zone), pz.devices);
    pz.sums = ZoneElementTotals(variant, rc.Zones.At(zone));
    pz.terrainType = rc.task.Record.f32("Teren");
    pz.skyDifference = rc.task.Record.f32("RozdilOblohy");
    pz.azimuths = ElementAzimuthsOf(rc.Zones.At(zone));
    pz.shading = ElementShadingGeometryOf(rc.Zones.At(zone), pz.azimuths);
    pz.coupling = ZoneCouplingLinks(rc, zone);
    pz.leakage = ZoneLeakageShape(rc, zone);
    pz.balance = std::make_unique<ZoneNodeBalance>(rc.Zones.At(zone), PowerSplitOf(rc.options.TestClimateMode));
    // The entry owns its node balance through a unique_ptr, so it can be moved but not copied.
    zones.push_back(std::move(pz));
  }
  return zones;
}

// One dependent zone makes the answer false for the whole list; an empty list gives true. The
// element counts must already be those of the pass, so PreparePassZones runs first.
bool ZonesApartFromHourToHour(const RunContext& rc, const std::vector<PassZone>& zones) {
  for (const PassZone& pz : zones) {
    if (!pz.coupling.empty() || pz.hasUnheatedSpaces || TakesAirFromOtherZones(rc, pz.zone)) return false;
    const Zone& z = rc.Zones.At(pz.zone);
    // Bounded by the count and by the container's size, whichever is smaller. Typ 0 marks an
    // element facing another zone.
    for (int n = 0; n < z.PocetNK && n < static_cast<int>(z.NK.size()); ++n)
      if (z.NK[static_cast<std::size_t>(n)].Typ == 0) return false;
    for (int n = 0; n < z.PocetPK && n < static_cast<int>(z.PK.size()); ++n)
      if (z.PK[static_cast<std::size_t>(n)].Typ == 0) return false;
  }
  return true;
}

// Works on the zone and on `pz` in place, so two hours of one zone cannot run at once. The solved
// temperatures stay in pz.balance until it is solved again; the returned struct carries the inputs
// and gains behind them.
ZoneHourSolution SolveZoneHourBalance(RunContext& rc, const HourlyFiles& files, PassZone& pz, int variant,
                                      const PassHour& at, std::span<const float> previous, bool daylight_statistics) {
  const int zone = pz.zone;
  Zone& z = rc.Zones.At(zone);
  const float te = at.climate.Te;
  const float global = at.climate.GlobalHoriz;
  AdjacentZoneTemperatures(rc, zone, at.month, te);
  // The windows' Fsun depends on nothing the hour's U, g or R change, so it comes first and the
  // window step takes the irradiance it found.
  const HourSun sun{at.month, at.dayOfMonth, at.hour, global};
  // Fills pz.windowSun, which ZoneHourSolar and WindowSolarGains read below.
  WindowShadingFactors(rc, sun, zone, pz.azimuths.windows, pz.shading, pz.windowSun, at.planes, pz.planes.windows);
  ZoneHourSolar(rc, zone, at.month, at.dayOfMonth, at.hour, global, te, pz.builtWindowU,
                [&rc](int element, int in_zone, float diffuse, float direct) {
                  // Element numbers count from 1 and PK from 0, so element 1 is PK[0].
                  UpdateShadedWindowTransmittance(rc.Zones.At(in_zone).PK[static_cast<std::size_t>(element - 1)],
                                                  diffuse, direct);
                },
                pz.azimuths.windows, pz.windowSun);
  // Repeated every hour because the step above changes the windows' properties, while the opaque
  // node models last the whole pass.
  BuildWindowNodeModels(z);

  ZoneHourSolution s;
  ZoneHourLoads loads;
  loads.sums = pz.sums;
  // One row for the hour's input cells: nothing below writes the zone's hour rows.
  ZoneHourInputRow inputs(files, zone, at.day, at.hour);
  s.setpoints = inputs.Setpoints();
  s.air = AirInputs(inputs, pz, s.setpoints);
  s.wind = ScaleFactorByType(at.climate.WindSpeed, pz.terrainType);
  VentilationHeat heat;
  // Fills `heat` as an output: H goes into both the result and the loads, HTheta into the loads. A
  // zone without leakage paths passes nullptr.
  s.ventilation = ZoneHourVentilation(rc, variant, zone, s.air, pz.devices, s.wind, te, heat,
                                      pz.leakage ? &*pz.leakage : nullptr);
  s.ventilationH = heat.H;

  // Has to run before SolveHour, which takes pz.opaqueSun for the sun on the opaque elements.
  OpaqueShadingFactors(rc, sun, zone, pz.azimuths.opaque, pz.shading, pz.opaqueSun, at.planes, pz.planes.opaque);
  s.solarGains = WindowSolarGains(rc, sun, zone, pz.windowSun, at.planes, pz.planes.windowKinds);
  s.gains = ZoneHourGainsAndFans(rc, variant, zone, GainInputs(rc, files, inputs, at, s.air), daylight_statistics);
  s.internalGains = SumOfGains(s.gains);

  // The links are fixed for the pass, but the neighbours' temperatures move on, so H and HT are
  // formed anew each hour.
  const ZoneCoupling coupling = ZoneCouplingOf(rc, pz.coupling);
  loads.solarGains = s.solarGains;
  loads.internalGains = s.internalGains;
  loads.ventilationFlow = heat.HTheta;
  loads.ventilationH = heat.H;
  loads.externalTemperature = te;
  loads.couplingH = coupling.H;
  loads.couplingHT = coupling.HT;
  loads.skyDifference = pz.skyDifference;
  pz.balance->SolveHour(z, loads, previous, pz.opaqueSun);
  return s;
}

}  // namespace calc
