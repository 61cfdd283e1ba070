// zone_air_flow_model.h: the air-flow model of the zones (calc/zones) as the ventilation step of a
// zone's heat transfer sees it: the reference pressure of the zone's annual and monthly air-flow
// balance, the leakage heat transfer at that pressure, the outdoor air of the zone's sub-zones and the
// air from its unheated spaces; and the monthly gains of the unheated spaces for the monthly solar
// gains of the zone.
#pragma once

#include "calc/envelope/solar_gains_monthly.h"
#include "calc/envelope/ventilation_coefficients.h"
#include "calc/model/run_context.h"
#include "calc/zones/air_flow_zone_pressure.h"

namespace calc {

// The air-flow model of zone 1..99 of a run. The monthly balances take the unheated spaces with the
// reduction factors of the evaluated building: the ventilation step uses one monthly pressure for the
// evaluated and the reference building alike.
class ZoneAirFlowModel final : public VentilationAirFlow {
 public:
  ZoneAirFlowModel(RunContext& rc, int zone) : rc_(rc), zone_(zone) {}

  float ReferencePressure(int variant, const AirFlowGeometry& zone, const PressureFlows& flows) override;
  float ReferencePressureMonthly(int month, bool heating, const AirFlowGeometry& zone,
                                 const PressureFlows& flows) override;
  float InfiltrationCoefficient(const AirFlowGeometry& zone, float reference_pressure, float external,
                                float internal) override;
  float SubzoneOutdoorAir(int index) override;
  float UnheatedSpaceAir(int kind) override;

 private:
  RunContext& rc_;
  int zone_;
};

// The zone as the balance sees it: volume, facade and roof areas, stack height, n50, shielding class,
// roof pitch, the wind already scaled by the terrain class and the cross-ventilation flag.
[[nodiscard]] ZoneLeakageInputs LeakageInputsOf(const AirFlowGeometry& zone);

// The flows of a balance in the mix of the natural and the mechanical case: natural air change n1 during
// the natural share s, the mechanical supply and exhaust, n_off as the air change of the rest, the
// operation share as the mechanical share E and the sub-zones' outdoor air as the further inflow.
[[nodiscard]] VentilationMix VentilationMixOf(const PressureFlows& flows);

// The monthly data of a solved unheated space of `zone` (utilisation, internal and solar gains).
[[nodiscard]] UnheatedSpaceMonthSource UnheatedSpaceMonthsOf(const RunContext& rc, int zone);

}  // namespace calc
