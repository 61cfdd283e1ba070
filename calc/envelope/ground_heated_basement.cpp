// ground_heated_basement.cpp: floor and walls of a heated basement, EN ISO 13370.
#include <cmath>

#include "calc/envelope/ground_basement.h"
#include "calc/envelope/ground_cases.h"
#include "calc/envelope/shared_formulas.h"

namespace calc {

using common::records::BasementScope;
using common::records::FloorRecord;

namespace {

// Computes a heated basement's ground heat loss and writes it to the record and to the zone's
// sums. AddHeatedBasement checks the record, reads it once into this struct, then runs
// basement_for four times with different resistances: evaluated building, two reference buildings
// and requirement. Geometry, ground and scope stay the same throughout, so the variants differ
// only in insulation and in whether the groundwater factor applies. store_element and
// store_temperatures write the results for one variant at a time.
struct BasementInputs {
  double area, perimeter, lambda, wall, depth, wall_area, groundwater, delta, b_dash;
  bool has_floor, has_walls, known_scope;
};

// Expects a record that has passed the checks, since B' divides by the perimeter: area 100 and
// perimeter 40 give 100 / (0.5 * 40) = 5.
BasementInputs read_basement_inputs(const FloorRecord& r) {
  const double area = r.f32("FloorArea"), perimeter = r.f32("ExposedPerimeter"), lambda = r.f32("GroundConductivity");
  const auto scope = static_cast<BasementScope>(r.i16("BasementScope"));
  // A scope value matching none of the three leaves all three flags false, so both elements then
  // count as absent.
  const bool known = scope == BasementScope::WholeBasement || scope == BasementScope::FloorOnly ||
                     scope == BasementScope::WallsOnly;
  // Values are matched to the struct by position, and the first nine are all doubles, so a swapped
  // pair would still compile.
  return {area,
          perimeter,
          lambda,
          r.f32("HeatedBasementWallThickness"),
          r.f32("HeatedBasementDepth"),
          r.f32("HeatedBasementWallArea"),
          r.f32("GroundwaterFactor"),
          PeriodicPenetrationDepth(static_cast<float>(lambda)),
          characteristic_dimension(area, perimeter),
          scope == BasementScope::WholeBasement || scope == BasementScope::FloorOnly,
          scope == BasementScope::WholeBasement || scope == BasementScope::WallsOnly,
          known};
}

// One variant of the basement: an absent element has U, H and periodic coefficients of 0.
struct Basement {
  double u_floor = 0.0, u_walls = 0.0;
  GroundPeriodic floor, walls;
  // Adds floor and walls term by term for the zone's sums; the record keeps the two apart.
  GroundPeriodic total() const {
    return {floor.H + walls.H, floor.H_pi + walls.H_pi, floor.H_pe + walls.H_pe};
  }
};

// Both thicknesses are needed whatever the scope, because the wall formula also takes d_t; the
// floor resistance can therefore affect a walls-only basement. With w 0.3, lambda 2 and both
// resistances 2.0, d_t = 0.3 + 2 * 2.21 = 4.72 and d_w = 2 * 2.17 = 4.34.
Basement basement_for(const BasementInputs& in, double floor_resistance, double wall_resistance,
                      bool with_groundwater) {
  const double d_t = equivalent_thickness(in.wall, in.lambda, floor_resistance);
  const double d_w = in.lambda * (wall_resistance + 0.13 + 0.04);
  // A factor of 1 or less, including an unset 0, counts as 1: 1.1 raises U by a tenth, 0.9 changes
  // nothing.
  const double gw = with_groundwater && in.groundwater > 1.0 ? in.groundwater : 1.0;
  Basement b;
  if (in.has_floor) {
    b.u_floor = basement_floor_transmittance(in.lambda, in.b_dash, d_t, in.depth) * gw;
    // The groundwater factor reaches H through U; the two periodic coefficients are left without
    // it.
    b.floor = {in.area * b.u_floor, periodic_internal_coefficient(in.area, in.lambda, d_t, in.delta),
               basement_floor_periodic_external(in.perimeter, in.lambda, d_t, in.depth, in.delta)};
  }
  if (in.has_walls) {
    b.u_walls = basement_wall_transmittance(in.lambda, d_t, d_w, in.depth) * gw;
    b.walls = {in.wall_area * b.u_walls, periodic_internal_coefficient(in.wall_area, in.lambda, d_w, in.delta),
               basement_wall_periodic_external(in.perimeter, in.lambda, d_w, in.depth, in.delta)};
  }
  return b;
}

// Names the four record fields that store_element fills; all have one type, so their order in the
// braces decides which value lands where.
struct Rows {
  FloorRecord::F32 u, r, layer, h;
};

// An absent element gets zeros rather than being skipped, which clears results left by an earlier
// run with another scope.
void store_element(FloorRecord& r, bool present, double u, double h, double surface, double construction,
                   double lambda, const Rows& rows) {
  r.set_f32(rows.u, present ? static_cast<float>(u) : 0.0f);
  r.set_f32(rows.r, present ? static_cast<float>(resistance_without_surface(u, surface)) : 0.0f);
  r.set_f32(rows.layer,
            present ? static_cast<float>(virtual_layer_resistance(u, surface, construction, lambda)) : 0.0f);
  r.set_f32(rows.h, present ? static_cast<float>(h) : 0.0f);
}

// The equivalent temperatures of both elements. Skipped entirely for an unknown scope, whose arrays
// keep their contents.
void store_temperatures(FloorRecord& r, const BasementInputs& in, const GroundZoneConditions& zone,
                        const Basement& b, FloorRecord::F32 floor_field, FloorRecord::F32 wall_field) {
  if (!in.known_scope) return;
  store_months(r, floor_field, in.has_floor ? equivalent_ground_temperatures(zone, b.floor) : Months{});
  store_months(r, wall_field, in.has_walls ? equivalent_ground_temperatures(zone, b.walls) : Months{});
}

// A U of 0 marks a missing requirement and takes the fallback instead of dividing by zero. For a
// floor, U 0.3 gives 1 / 0.3 - 0.17 = 3.1633.
double reference_resistance(double u, double surface, double fallback) { return u > 0.0 ? 1.0 / u - surface : fallback; }

}  // namespace

std::vector<std::string> AddHeatedBasement(FloorRecord& r, const GroundZoneConditions& zone,
                                           GroundCoefficients& sums) {
  std::vector<std::string> messages = shared_ground_checks(r, r.f32("HeatedBasementWallThickness"), zone.zone);
  // Depth is a divisor in the wall formula. Its message joins the list of the shared checks, so
  // the caller gets them all at once.
  require_positive(r.f32("HeatedBasementDepth"), kBasementDepthMessage, zone.zone, messages);
  // Must stay ahead of the first write, so that a rejected record and the sums remain unchanged.
  if (!messages.empty()) return messages;

  const BasementInputs in = read_basement_inputs(r);
  const double r_f = r.f32("HeatedBasementFloorResistance"), r_w = r.f32("HeatedBasementWallResistance");
  const double p_psi = in.perimeter * r.f32("JunctionPsi");

  // Evaluated building.
  const Basement evaluated = basement_for(in, r_f, r_w, true);
  // The junction counts in the zone only for a known scope and when VazbyPriblizne is off: 40 m at
  // psi 0.1 adds 4 W/K.
  const double h_psi = in.known_scope && !zone.VazbyPriblizne ? p_psi : 0.0;
  sums.HgTJ += static_cast<float>(h_psi);
  add_monthly_coefficients(zone, evaluated.total(), h_psi, zone.Chlazeni, {}, sums.HgM_H, sums.HgM_C);
  // The record's monthly rows are per element and leave out the junction, unlike the zone's
  // coefficients above.
  store_months(r, "HFloorMonthly", monthly_heating_coefficients(zone, evaluated.floor));
  store_months(r, "HWallMonthly", monthly_heating_coefficients(zone, evaluated.walls));
  sums.Hg += static_cast<float>(evaluated.total().H + h_psi);
  store_element(r, in.has_floor, evaluated.u_floor, evaluated.floor.H, 0.17, r_f, in.lambda,
                {"ResultFloor1", "ResultFloor2", "ResultFloor3", "HFloor"});
  store_element(r, in.has_walls, evaluated.u_walls, evaluated.walls.H, 0.13, r_w, in.lambda,
                {"ResultWall1", "ResultWall2", "ResultWall3", "HWall"});
  r.set_f32("JunctionH", zone.VazbyPriblizne ? 0.0f : static_cast<float>(p_psi));
  store_temperatures(r, in, zone, evaluated, "MonthlyFloor", "MonthlyWall");

  // Reference U-values from the required values as stored (before their defaults).
  const std::string code = r.text("TypeCode");
  // Has to run before UN20 and WallUN20 get their defaults below; otherwise a missing value would
  // no longer show as a reference U of 0.
  const ReferenceUPair floor_u = reference_u_values(code, r.f32("UN20"), zone);
  const ReferenceUPair wall_u = reference_u_values(code, r.f32("WallUN20"), zone);
  r.set_f32("ResultRef1Floor1", static_cast<float>(floor_u.ref));
  r.set_f32("ResultRef2Floor1", static_cast<float>(floor_u.ref2));
  r.set_f32("ResultRef1Wall1", static_cast<float>(wall_u.ref));
  r.set_f32("ResultRef2Wall1", static_cast<float>(wall_u.ref2));

  // Reference building.
  const double rf_ref = reference_resistance(floor_u.ref, 0.17, 2.0522223);
  const double rw_ref = reference_resistance(wall_u.ref, 0.13, 2.0922222);
  const Basement reference = basement_for(in, rf_ref, rw_ref, true);
  sums.Hg_ref += static_cast<float>(reference.total().H);
  store_element(r, in.has_floor, reference.u_floor, reference.floor.H, 0.17, rf_ref, in.lambda,
                {"ResultRef1Floor2", "ResultRef1Floor3", "ResultRef1Floor4", "HRefFloor"});
  store_element(r, in.has_walls, reference.u_walls, reference.walls.H, 0.13, rw_ref, in.lambda,
                {"ResultRef1Wall2", "ResultRef1Wall3", "ResultRef1Wall4", "HRefWall"});
  store_temperatures(r, in, zone, reference, "MonthlyRef1Floor", "MonthlyRef1Wall");
  // The reference building carries no junction term and follows its own cooling flag.
  add_monthly_coefficients(zone, reference.total(), 0.0, zone.Chlazeni_ref, {}, sums.HgM_ref_H, sums.HgM_ref_C);
  store_months(r, "HRefFloorMonthly", monthly_heating_coefficients(zone, reference.floor));
  store_months(r, "HRefWallMonthly", monthly_heating_coefficients(zone, reference.walls));

  // Second reference building: annual values only.
  const double rf_abc = reference_resistance(floor_u.ref2, 0.17, 2.0522223);
  const double rw_abc = reference_resistance(wall_u.ref2, 0.13, 2.0922222);
  const Basement second = basement_for(in, rf_abc, rw_abc, true);
  sums.Hg_ABC += static_cast<float>(second.total().H);
  store_element(r, in.has_floor, second.u_floor, second.floor.H, 0.17, rf_abc, in.lambda,
                {"ResultRef2Floor2", "ResultRef2Floor3", "ResultRef2Floor4", "HRef2Floor"});
  store_element(r, in.has_walls, second.u_walls, second.walls.H, 0.13, rw_abc, in.lambda,
                {"ResultRef2Wall2", "ResultRef2Wall3", "ResultRef2Wall4", "HRef2Wall"});
  store_temperatures(r, in, zone, second, "MonthlyRef2Floor", "MonthlyRef2Wall");

  // Requirement: U_N in place of the constructions, no ground-water factor; A U_N b = A U_bf(U_N).
  if (!(r.f32("UN20") > 0.0f)) r.set_f32("UN20", 0.45f);
  if (!(r.f32("WallUN20") > 0.0f)) r.set_f32("WallUN20", 0.45f);
  // An unknown scope still stores the defaults, but leaves the requirement fields and their sum as
  // they were.
  if (!in.known_scope) return messages;
  const Basement required =
      basement_for(in, 1.0 / r.f32("UN20") - 0.17, 1.0 / r.f32("WallUN20") - 0.13, false);
  const double floor_share = required.floor.H, wall_share = required.walls.H;
  // With U_N 0.3 for both, area 100, wall area 80 and depth 2, this adds 19.358 + 18.323 = 37.681.
  sums.SumaA_UN_b += static_cast<float>(floor_share + wall_share);
  r.set_f32("HRequirement", static_cast<float>(floor_share));
  r.set_f32("HRequirementWall", static_cast<float>(wall_share));
  return messages;
}

}  // namespace calc
