// ground_unheated_basement.cpp: floor over an unheated or partly heated basement, EN ISO 13370.
#include <cmath>

#include "calc/envelope/ground_basement.h"
#include "calc/envelope/ground_cases.h"
#include "calc/envelope/shared_formulas.h"

namespace calc {

using common::records::FloorRecord;

namespace {

struct Inputs {
  double area, perimeter, lambda, wall, depth, heated_area, air_change, air_volume, wall_area_above,
      wall_area_below, groundwater, delta, b_dash;
};

Inputs read_unheated_basement_inputs(const FloorRecord& r) {
  const double area = r.f32("FloorArea"), perimeter = r.f32("ExposedPerimeter"), lambda = r.f32("GroundConductivity");
  return {area,
          perimeter,
          lambda,
          r.f32("UnheatedWallThickness"),
          r.f32("UnheatedBasementDepth"),
          r.f32("UnheatedHeatedPartArea"),
          r.f32("UnheatedAirChange"),
          r.f32("UnheatedAirVolume"),
          r.f32("UnheatedWallAreaAbove"),
          r.f32("UnheatedWallAreaBelow"),
          r.f32("GroundwaterFactor"),
          PeriodicPenetrationDepth(static_cast<float>(lambda)),
          characteristic_dimension(area, perimeter)};
}

// Resistances of the basement's own constructions [m2 K/W].
struct BasementResistances {
  double floor = 0.0;        // R_bf
  double walls_below = 0.0;  // R_bw
  double walls_above = 0.0;  // R_ba
};

// Ground part of the basement: U_bf, U_bw and d_t, d_w for the given resistances.
struct GroundPart {
  double u_bf, u_bw, d_t, d_w;
};

GroundPart ground_part(const Inputs& in, const BasementResistances& res) {
  const double d_t = equivalent_thickness(in.wall, in.lambda, res.floor);
  const double d_w = in.lambda * (res.walls_below + 0.13 + 0.04);
  return {basement_floor_transmittance(in.lambda, in.b_dash, d_t, in.depth),
          basement_wall_transmittance(in.lambda, d_t, d_w, in.depth), d_t, d_w};
}

// Heat loss of the basement air to outside other than through the ground: walls above ground and
// ventilation, S = A_a U_w + 0.34 n V [W/K].
double basement_air_loss(const Inputs& in, const BasementResistances& res) {
  return in.wall_area_above / (res.walls_above + 0.13 + 0.04) + 0.34 * in.air_change * in.air_volume;
}

// Heated part: a heated basement with floor and walls.
GroundPeriodic heated_part(const Inputs& in, const BasementResistances& res) {
  const GroundPart g = ground_part(in, res);
  const double e = std::exp(-in.depth / in.delta);
  return {in.area * g.u_bf + in.wall_area_below * g.u_bw,
          periodic_internal_coefficient(in.area, in.lambda, g.d_t, in.delta) +
              periodic_internal_coefficient(in.wall_area_below, in.lambda, g.d_w, in.delta),
          0.37 * in.perimeter * in.lambda *
              (2.0 * (1.0 - e) * std::log(in.delta / g.d_w + 1.0) + e * std::log(in.delta / g.d_t + 1.0))};
}

// U of the floor over an unheated basement, EN ISO 13370 eq. (19), with the floor transmittance u_f.
// A floor that transmits nothing (u_f not positive) gives 0.
double unheated_transmittance(const Inputs& in, const BasementResistances& res, double u_f) {
  if (!(u_f > 0.0)) return 0.0;
  const GroundPart g = ground_part(in, res);
  return 1.0 / (1.0 / u_f + in.area / (in.area * g.u_bf + in.wall_area_below * g.u_bw + basement_air_loss(in, res)));
}

// Unheated part, EN ISO 13370 eq. (19) and Annex F eqs. (F.12), (F.13).
GroundPeriodic unheated_part(const Inputs& in, const BasementResistances& res, double u_f) {
  if (!(u_f > 0.0)) return {};
  const GroundPart g = ground_part(in, res);
  const double s = basement_air_loss(in, res);
  const double q = (in.area + in.wall_area_below) * in.lambda / in.delta + s;
  const double e = std::exp(-in.depth / in.delta);
  const double af = in.area * u_f;
  return {in.area * unheated_transmittance(in, res, u_f), 1.0 / (1.0 / af + 1.0 / q),
          af * (0.37 * in.perimeter * in.lambda * (2.0 - e) * std::log(in.delta / g.d_t + 1.0) + s) / (q + af)};
}

// Area-weighted mix of the heated part over A_h and the unheated part over A - A_h.
GroundPeriodic weighted(const Inputs& in, GroundPeriodic heated, GroundPeriodic unheated) {
  if (in.groundwater > 1.0) {
    heated.H *= in.groundwater;
    unheated.H *= in.groundwater;
  }
  const double wh = in.heated_area / in.area, wu = (in.area - in.heated_area) / in.area;
  return {wh * heated.H + wu * unheated.H, wh * heated.H_pi + wu * unheated.H_pi, wh * heated.H_pe + wu * unheated.H_pe};
}

void store_rows(FloorRecord& r, double u_dash, double floor_resistance, double lambda, FloorRecord::F32 u_row,
                FloorRecord::F32 r_row, FloorRecord::F32 layer_row, FloorRecord::F32 h_row, double h) {
  r.set_f32(u_row, static_cast<float>(u_dash));
  r.set_f32(r_row, static_cast<float>(resistance_without_surface(u_dash, 0.17)));
  r.set_f32(layer_row, static_cast<float>(virtual_layer_resistance(u_dash, 0.17, floor_resistance, lambda)));
  r.set_f32(h_row, static_cast<float>(h));
}

// A reference variant: the heated part with the reference floor and wall resistances of U_R, the
// unheated part with the record's resistances and the reference U of the floor over the basement.
GroundPeriodic reference_variant(const Inputs& in, const BasementResistances& own, double u_r, double u_floor) {
  // A reference factor of 0 leaves no reference U: the resistances of U = 0.45 stand in.
  const BasementResistances heated = u_r > 0.0 ? BasementResistances{1.0 / u_r - 0.17, 1.0 / u_r - 0.13, own.walls_above}
                                               : BasementResistances{2.0522223, 2.0922222, own.walls_above};
  return weighted(in, heated_part(in, heated), unheated_part(in, own, u_floor));
}

}  // namespace

std::vector<std::string> AddUnheatedBasement(FloorRecord& r, const GroundZoneConditions& zone,
                                             GroundCoefficients& sums) {
  std::vector<std::string> messages = shared_ground_checks(r, r.f32("UnheatedWallThickness"), zone.zone);
  require_positive(r.f32("UnheatedBasementDepth"), kBasementDepthMessage, zone.zone, messages);
  if (!messages.empty()) return messages;

  const Inputs in = read_unheated_basement_inputs(r);
  const BasementResistances own{r.f32("UnheatedBasementFloorResistance"), r.f32("UnheatedWallResistanceBelow"),
                                r.f32("UnheatedWallResistanceAbove")};
  const double r_o = r.f32("UnheatedFloorResistance");

  // Evaluated building.
  const GroundPeriodic evaluated =
      weighted(in, heated_part(in, own), unheated_part(in, own, 1.0 / (r_o + 0.17 + 0.17)));
  const double h_psi = zone.VazbyPriblizne ? 0.0 : in.perimeter * r.f32("JunctionPsi");
  sums.HgTJ += static_cast<float>(h_psi);
  add_monthly_coefficients(zone, evaluated, h_psi, zone.Chlazeni, {}, sums.HgM_H, sums.HgM_C);
  store_months(r, "HFloorMonthly", monthly_heating_coefficients(zone, evaluated));
  sums.Hg += static_cast<float>(evaluated.H + h_psi);
  store_rows(r, evaluated.H / in.area, r_o, in.lambda, "ResultFloor1", "ResultFloor2", "ResultFloor3", "HFloor",
             evaluated.H);
  clear_wall_results(r);
  r.set_f32("JunctionH", static_cast<float>(h_psi));
  store_months(r, "MonthlyFloor", equivalent_ground_temperatures(zone, evaluated));

  // Reference U-values of the floor over the basement, from U_N as stored.
  const ReferenceUPair floor_u = reference_u_values(r.text("TypeCode"), r.f32("UN20"), zone);
  r.set_f32("ResultRef1Floor1", static_cast<float>(floor_u.ref));
  r.set_f32("ResultRef2Floor1", static_cast<float>(floor_u.ref2));
  const ReferenceUBasis& b = zone.reference;
  const double u_r = LimitedReferenceU(false, b.fR, b.e1, b.vertical_envelope_area, b.vertical_glazing_area, 0.45f);
  const double u_r2 = LimitedReferenceU(true, b.fR, b.e1, b.vertical_envelope_area, b.vertical_glazing_area, 0.45f);

  const GroundPeriodic reference = reference_variant(in, own, u_r, floor_u.ref);
  const double ro_ref = floor_u.ref > 0.0 ? 1.0 / floor_u.ref - 0.34 : 1.3266667;
  sums.Hg_ref += static_cast<float>(reference.H);
  add_monthly_coefficients(zone, reference, 0.0, zone.Chlazeni_ref, {}, sums.HgM_ref_H, sums.HgM_ref_C);
  store_months(r, "HRefFloorMonthly", monthly_heating_coefficients(zone, reference));
  store_rows(r, reference.H / in.area, ro_ref, in.lambda, "ResultRef1Floor2", "ResultRef1Floor3",
             "ResultRef1Floor4", "HRefFloor", reference.H);
  store_months(r, "MonthlyRef1Floor", equivalent_ground_temperatures(zone, reference));

  const GroundPeriodic second = reference_variant(in, own, u_r2, floor_u.ref2);
  const double ro_abc = floor_u.ref2 > 0.0 ? 1.0 / floor_u.ref2 - 0.34 : 1.3266667;
  sums.Hg_ABC += static_cast<float>(second.H);
  store_rows(r, second.H / in.area, ro_abc, in.lambda, "ResultRef2Floor2", "ResultRef2Floor3", "ResultRef2Floor4",
             "HRef2Floor", second.H);
  store_months(r, "MonthlyRef2Floor", equivalent_ground_temperatures(zone, second));

  // Requirement: heated part with the fixed resistances of U = 0.45, unheated part with U_N as the floor.
  const BasementResistances fixed{2.0522223, 2.0922222, own.walls_above};
  const GroundPart gn = ground_part(in, fixed);
  const double u_heated = (in.area * gn.u_bf + in.wall_area_below * gn.u_bw) / (in.area + in.wall_area_below);
  if (!(r.f32("UN20") > 0.0f)) r.set_f32("UN20", 0.6f);
  const double u_unheated = unheated_transmittance(in, own, r.f32("UN20"));
  const double u_mix = (in.heated_area * u_heated + (in.area - in.heated_area) * u_unheated) / in.area;
  add_requirement_share(r, in.area * u_mix, sums);  // A U_N b with b = U_mix / U_N
  return messages;
}

}  // namespace calc
