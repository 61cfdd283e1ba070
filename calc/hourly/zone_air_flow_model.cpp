// zone_air_flow_model.cpp: the zones' air-flow model behind the ventilation step of the heat transfer.
#include "calc/hourly/zone_air_flow_model.h"

#include "calc/driver/run_calculation.h"
#include "calc/hourly/unheated_space_results.h"
#include "calc/zones/air_flow_unheated_space.h"

namespace calc {

// Adapts the zone geometry and pressure flows of the ventilation step to the inputs of the zone
// balance and leakage functions, which do the calculating. Both pressure methods and the
// infiltration coefficient build their leakage inputs through LeakageInputsOf, so a field changed
// there reaches the balance and the heat transfer alike.
ZoneLeakageInputs LeakageInputsOf(const AirFlowGeometry& zone) {
  ZoneLeakageInputs leakage;
  leakage.V = zone.volume;
  leakage.Afacade = zone.facade_area;
  leakage.Aroof = zone.roof_area;
  leakage.height = zone.height;
  leakage.n50 = zone.n50;
  leakage.shielding_class = zone.shielding_class;
  leakage.roof_tilt = zone.roof_pitch;
  leakage.wind = zone.wind_speed;
  leakage.cross_ventilation = zone.cross_ventilation;
  return leakage;
}

VentilationMix VentilationMixOf(const PressureFlows& flows) {
  VentilationMix mix;
  mix.n1 = flows.air_change;
  mix.s = flows.natural_share;
  mix.qSupply = flows.supply;
  mix.qExhaust = flows.exhaust;
  mix.n2 = flows.off_air_change;
  mix.E = flows.operation;
  mix.qExtra = flows.excess_exhaust;
  return mix;
}

// The pressure is only returned, not kept in the object: the caller has to pass it on to
// InfiltrationCoefficient itself.
float ZoneAirFlowModel::ReferencePressure(int variant, const AirFlowGeometry& zone, const PressureFlows& flows) {
  return ZoneBalancePressure(rc_, zone_, variant, LeakageInputsOf(zone), VentilationMixOf(flows));
}

float ZoneAirFlowModel::ReferencePressureMonthly(int month, bool heating, const AirFlowGeometry& zone,
                                                 const PressureFlows& flows) {
  return ZoneBalancePressureMonthly(rc_, zone_, month, heating, kEvaluatedVariant, LeakageInputsOf(zone),
                                    VentilationMixOf(flows));
}

float ZoneAirFlowModel::InfiltrationCoefficient(const AirFlowGeometry& zone, float reference_pressure,
                                                float external, float internal) {
  // The internal temperature goes before the external one here, the reverse of this method's own
  // parameters; both are floats, so a mix-up would still compile.
  return ZoneLeakageHeatTransfer(LeakageInputsOf(zone), internal, external, reference_pressure);
}

float ZoneAirFlowModel::SubzoneOutdoorAir(int index) { return SubzoneValue(rc_, zone_, index); }

float ZoneAirFlowModel::UnheatedSpaceAir(int kind) { return UnheatedSpaceValue(rc_, zone_, kind); }

UnheatedSpaceMonthSource UnheatedSpaceMonthsOf(const RunContext& rc, int zone) {
  // The run is captured by reference and must outlive the returned function; the zone number is
  // copied because the parameter ends with this call. The monthly data are fetched at each call,
  // not here.
  return [&rc, zone](const common::records::UnheatedSpaceRecord& space, int month) {
    return UnheatedSpaceMonthlyData(rc, zone, space, month);
  };
}

}  // namespace calc
