// shared_formulas.h: small formulas shared by the envelope, ground, ventilation, hourly and reporting
// steps: the capped reference U, the periodic penetration depth of the ground, the annual mean external
// temperature, the part-load factor of fan power, linear interpolation, the thermal-bridge coefficient
// of a zone and the highest required illuminance. Inputs are plain values taken from the zone and task
// records by the caller.
#pragma once

#include <span>

namespace calc {

// Reference U [W/(m2 K)] of a construction of the reference building: F U with F = f e1 (f = 0.7 when
// `fixed_factor`, else the zone's fR), capped at F (1.9 - Ag / A) where A is the building's vertical
// external envelope area and Ag its glazed part [m2], or at F 1.9 when A is not positive.
[[nodiscard]] float LimitedReferenceU(bool fixed_factor, float zone_fR, float zone_e1, float vertical_envelope_area,
                                      float vertical_glazing_area, float u);

// Periodic penetration depth of the ground for the annual period [m] from its thermal conductivity
// [W/(m K)], EN ISO 13370: sqrt(lambda 3.15e7 / 6.283e6) (pi times a volumetric heat capacity of
// 2.0e6 J/(m3 K), rounded as the system rounds it).
[[nodiscard]] float PeriodicPenetrationDepth(float ground_conductivity);

// Day-weighted mean of the twelve monthly mean external temperatures [degC], January first.
[[nodiscard]] float AnnualMeanExternalTemperature(std::span<const float, 12> monthly);

// Part-load factor of fan power for the flow ratio r = current / nominal, limited to 0.2..1; 0 when
// either flow is not positive. Kind 0: 1; kinds 1..3: cubic curves of the flow control (1 at r = 1);
// any other kind: the polyline through (0.2, y1) .. (0.9, y8), (1.0, 1.0).
[[nodiscard]] float FanPowerPartLoadFactor(int kind, float nominal_flow, float current_flow,
                                           std::span<const float, 8> points);

// y1 + (y2 - y1)(x - x1)/(x2 - x1), extrapolating outside [x1, x2]; y1 when x1 equals x2.
[[nodiscard]] float InterpolateLinear(float x1, float x2, float y1, float y2, float x);

// Thermal-bridge heat transfer coefficients of a zone [W/K], as the zone record holds them.
struct ZoneBridgeCoefficients {
  bool VazbyPriblizne = false;  // bridges entered approximately
  float HdTJ = 0, HgTJ = 0, HuTJ = 0;  // direct, ground, through unheated spaces
  float HdTJ_ref = 0;
  float HdTJ_ABC = 0;
};

// Variant 1 (evaluated building): HdTJ when approximate, else HdTJ + HgTJ + HuTJ; 2: HdTJ_ref;
// any other: HdTJ_ABC.
[[nodiscard]] float ZoneBridgeValue(int variant, const ZoneBridgeCoefficients& zone);

// Largest of the hourly required illuminances [lx], at least 0.
[[nodiscard]] float MaxRequiredIlluminance(std::span<const float> hourly_illuminance);

}  // namespace calc
