// ground_quantities.cpp: the quantities, monthly spreading and checks shared by the ground cases.
#include "calc/envelope/ground_quantities.h"

#include <cmath>

#include "calc/envelope/shared_formulas.h"

namespace calc {

using common::records::FloorRecord;

// The perimeter must not be zero: the floating-point division would then give infinity or NaN
// instead of an error. shared_ground_checks tests the stored perimeter.
double characteristic_dimension(double area, double exposed_perimeter) { return area / (0.5 * exposed_perimeter); }

double equivalent_thickness(double wall_thickness, double lambda, double resistance) {
  // Multiplying a resistance by lambda turns it into the metres of soil that resist equally, so it
  // can be added to the wall thickness.
  return wall_thickness + lambda * (resistance + 0.17 + 0.04);
}

double slab_transmittance(double lambda, double b_dash, double d) {
  // Equality belongs to this branch, but the two formulas nearly meet there: lambda 2 with B' = d
  // = 5 gives about 0.2745 from either.
  if (d >= b_dash) return lambda / (0.457 * b_dash + d);
  return 2.0 * lambda / (kGroundPi * b_dash + d) * std::log(kGroundPi * b_dash / d + 1.0);
}

double periodic_internal_coefficient(double area, double lambda, double d, double delta) {
  // With delta 0, q is 1 and the root is 1, leaving A lambda / d; a larger delta only lowers the
  // result.
  const double q = 1.0 + delta / d;
  return area * lambda / d * std::sqrt(2.0 / (q * q + 1.0));
}

double slab_periodic_external_coefficient(double exposed_perimeter, double lambda, double d, double delta) {
  return 0.37 * exposed_perimeter * lambda * std::log(delta / d + 1.0);
}

double resistance_without_surface(double u_dash, double surface_resistance) {
  // The result can be negative: U' 8 with 0.17 gives 0.125 - 0.17 = -0.045. Only
  // virtual_layer_resistance applies a floor.
  return u_dash > 0.0 ? 1.0 / u_dash - surface_resistance : 0.0;
}

double virtual_layer_resistance(double u_dash, double surface_resistance, double construction_resistance,
                                double lambda) {
  // The negated test also catches NaN, and it keeps the division below away from zero.
  if (!(u_dash > 0.0)) return 0.1;
  const double r = (1.0 / u_dash - surface_resistance) - construction_resistance - 0.5 / lambda;
  // U' 3.0 with 0.17, R_c 1.83 and lambda 2 gives 0.3333 - 0.17 - 1.83 - 0.25 = -1.917, so 0.1 is
  // returned.
  return r > 0.0 ? r : 0.1;
}

ReferenceUPair reference_u_values(std::string_view type_code, float u_required, const GroundZoneConditions& zone) {
  return reference_u_values(type_code, u_required, zone.Tim, zone.reference);
}

ReferenceUPair reference_u_values(std::string_view type_code, float u_required, float zone_Tim,
                                  const ReferenceUBasis& b) {
  // The code must match exactly, including case, and a Tim of exactly 0 still goes on to the
  // limited values.
  if (type_code == "CoolCham11" || zone_Tim < 0.0f) return {u_required, u_required};
  return {LimitedReferenceU(false, b.fR, b.e1, b.vertical_envelope_area, b.vertical_glazing_area, u_required),
          LimitedReferenceU(true, b.fR, b.e1, b.vertical_envelope_area, b.vertical_glazing_area, u_required)};
}

namespace {

double annual_mean_external(const GroundZoneConditions& zone) {
  return AnnualMeanExternalTemperature(zone.external);
}

// The internal temperatures are a parameter so that equivalent_ground_temperatures can pass the
// cooling set, while the monthly coefficients pass the heating set.
double heat_flow(const std::array<float, 13>& ti, double te_mean, const GroundZoneConditions& zone, int m,
                 const GroundPeriodic& p, double h_psi) {
  const auto k = static_cast<std::size_t>(m);
  // The internal array keeps its annual value at 0, so January (m = 0) reads ti[1] but
  // external[0]. The annual value is taken as stored, not averaged here.
  const double ti_mean = ti[0], ti_m = ti[k + 1], te_m = zone.external[k];
  // Ti 20, Ti,m 18, Te 8, Te,m -2 with H 20, H_psi 2, H_pi 5, H_pe 3 gives 240 + 40 - 10 + 30 =
  // 300 W.
  return (ti_mean - te_mean) * p.H + (ti_m - te_m) * h_psi - (ti_mean - ti_m) * p.H_pi + (te_mean - te_m) * p.H_pe;
}

}  // namespace

double monthly_heat_flow(const GroundZoneConditions& zone, int m, const GroundPeriodic& p, double h_psi) {
  return heat_flow(zone.vyt_Ti, annual_mean_external(zone), zone, m, p, h_psi);
}

double monthly_heating_coefficient(const GroundZoneConditions& zone, int m, const GroundPeriodic& p, double h_psi) {
  const double te_mean = annual_mean_external(zone);
  // The divisor is the annual difference for every month, so coefficient times dt returns that
  // month's flow: 300 W over 12 K gives 25 W/K.
  const double dt = zone.vyt_Ti[0] - te_mean;
  if (dt == 0.0) return p.H + h_psi;
  return heat_flow(zone.vyt_Ti, te_mean, zone, m, p, h_psi) / dt;
}

Months monthly_heating_coefficients(const GroundZoneConditions& zone, const GroundPeriodic& p) {
  Months out{};
  for (int m = 0; m < 12; ++m)
    out[static_cast<std::size_t>(m)] = static_cast<float>(monthly_heating_coefficient(zone, m, p, 0.0));
  return out;
}

double monthly_cooling_coefficient(const GroundZoneConditions& zone, int m, const GroundPeriodic& p, double h_psi) {
  const double te_mean = annual_mean_external(zone);
  const double tc = zone.chlaz_Ti_poz;
  const double te_m = zone.external[static_cast<std::size_t>(m)];
  if (tc == te_mean) return p.H + h_psi;
  // The set point stands for both the annual and the monthly internal temperature. For tc 26, Te
  // 8, Te,m 18, H 20, H_psi 2, H_pe 3: (360 + 16 - 30) / 18 = 19.2 W/K.
  return ((tc - te_mean) * p.H + (tc - te_m) * h_psi + (te_mean - te_m) * p.H_pe) / (tc - te_mean);
}

void add_monthly_coefficients(const GroundZoneConditions& zone, const GroundPeriodic& p, double h_psi, bool cooled,
                              const std::array<double, 12>& extra_heating, Months& heating, Months& cooling) {
  for (int m = 0; m < 12; ++m) {
    const auto k = static_cast<std::size_t>(m);
    heating[k] += static_cast<float>(monthly_heating_coefficient(zone, m, p, h_psi));
    heating[k] += static_cast<float>(extra_heating[k]);
    // Without cooling the running heating total is assigned, not added. Constructions of 22 and 10
    // leave both arrays at 32; adding the total each time would give 54.
    if (cooled)
      cooling[k] += static_cast<float>(monthly_cooling_coefficient(zone, m, p, h_psi));
    else
      cooling[k] = heating[k];
  }
}

Months equivalent_ground_temperatures(const GroundZoneConditions& zone, const GroundPeriodic& p) {
  Months out{};
  // Also protects the division by H in the loop.
  if (!(p.H > 0.0)) return out;
  const std::array<float, 13>& ti = zone.Vytapeni ? zone.vyt_Ti : zone.chlaz_Ti;
  const double te_mean = annual_mean_external(zone);
  for (int m = 0; m < 12; ++m) {
    const auto k = static_cast<std::size_t>(m);
    // Solves H (Ti,m - T) = flow for T: with the figures given at heat_flow but no H_psi, the flow
    // is 260 W and T = 18 - 260 / 20 = 5.
    out[k] = static_cast<float>(ti[k + 1] - heat_flow(ti, te_mean, zone, m, p, 0.0) / p.H);
  }
  return out;
}

std::string zone_message(std::string_view message, int zone) {
  // No separator is inserted, so the message constants end in a space.
  return std::string(message) + std::to_string(zone) + ".";
}

void require_positive(float value, std::string_view message, int zone, std::vector<std::string>& messages) {
  if (!(value > 0.0f)) messages.push_back(zone_message(message, zone));
}

std::vector<std::string> shared_ground_checks(const FloorRecord& r, float wall_thickness, int zone) {
  // Nothing returns early: a record with several bad values yields a message for each, and an
  // empty vector means that all four passed.
  std::vector<std::string> messages;
  require_positive(r.f32("ExposedPerimeter"), kPerimeterMessage, zone, messages);
  require_positive(wall_thickness, kWallThicknessMessage, zone, messages);
  require_positive(r.f32("GroundConductivity"), kGroundConductivityMessage, zone, messages);
  require_positive(r.f32("FloorArea"), kFloorAreaMessage, zone, messages);
  return messages;
}

void store_months(FloorRecord& r, FloorRecord::F32 field, const Months& values) {
  for (std::size_t k = 0; k < 12; ++k) r.set_f32(field, values[k], k);
}

// AddGroundByReductionFactor fills only floor rows, so it calls this to keep wall values already
// in the record from remaining beside the new results.
void clear_wall_results(FloorRecord& r) {
  for (FloorRecord::F32 f : {FloorRecord::F32("ResultWall1"), FloorRecord::F32("ResultWall2"),
                             FloorRecord::F32("ResultWall3"), FloorRecord::F32("ResultRef1Wall1"),
                             FloorRecord::F32("ResultRef1Wall2"), FloorRecord::F32("ResultRef1Wall3"),
                             FloorRecord::F32("ResultRef1Wall4"), FloorRecord::F32("ResultRef2Wall1"),
                             FloorRecord::F32("ResultRef2Wall2"), FloorRecord::F32("ResultRef2Wall3"),
                             FloorRecord::F32("ResultRef2Wall4"), FloorRecord::F32("HWall"),
                             FloorRecord::F32("HRefWall"), FloorRecord::F32("HRef2Wall"),
                             FloorRecord::F32("HRequirementWall")})
    r.set_f32(f, 0.0f);
  const Months zero{};
  for (FloorRecord::F32 f : {FloorRecord::F32("MonthlyWall"), FloorRecord::F32("MonthlyRef1Wall"),
                             FloorRecord::F32("MonthlyRef2Wall"), FloorRecord::F32("HWallMonthly"),
                             FloorRecord::F32("HRefWallMonthly")})
    store_months(r, f, zero);
}

void add_requirement_share(FloorRecord& r, double share, GroundCoefficients& zone) {
  // The zone sum accumulates over constructions, while the record field is overwritten with this
  // construction's share alone; a second call for the same construction would count it twice in
  // the zone.
  zone.SumaA_UN_b += static_cast<float>(share);
  r.set_f32("HRequirement", static_cast<float>(share));
  r.set_f32("HRequirementWall", 0.0f);
}

}  // namespace calc
