// ground_slab.cpp: slab on ground with optional edge insulation and floor heating, EN ISO 13370.
#include <algorithm>
#include <cmath>

#include "calc/envelope/ground_cases.h"
#include "calc/envelope/ground_slab.h"
#include "calc/envelope/shared_formulas.h"

namespace calc {

using common::records::EdgeInsulation;
using common::records::FloorRecord;

// Psi comes out negative when the insulation conducts less heat than the ground, because d' then
// makes the second logarithm smaller than the first. With lambda 2, 0.1 m of insulation at 0.04,
// d_t 0.5 and a width of 1 m, d' is 4.9 and Psi about -0.59; the same insulation placed vertically
// counts 2 m and gives about -0.82. An extent of 0 makes both logarithms 0.
double edge_insulation_psi(double lambda, double d_t, double thickness, double insulation_lambda, double extent,
                           bool vertical) {
  const double d_dash = edge_insulation_extra_thickness(lambda, thickness, insulation_lambda);
  const double d = vertical ? 2.0 * extent : extent;
  return -(lambda / kGroundPi) * (std::log(d / d_t + 1.0) - std::log(d / (d_t + d_dash) + 1.0));
}

double edge_insulation_extra_thickness(double lambda, double thickness, double insulation_lambda) {
  // For lambda 2 and 0.1 m at 0.04 this is (2.5 - 0.05) * 2 = 4.9 m. The insulation conductivity
  // is a divisor, which is why check_inputs requires it to be positive when Psi is computed.
  return (thickness / insulation_lambda - thickness / lambda) * lambda;
}

double floor_heating_increment(double h_total, double ti_m, double te_mean, double heating_plane_temperature) {
  // Equal temperatures would divide by zero below.
  if (ti_m == te_mean) return 0.0;
  // The factor scales H from the room temperature to that of the heating plane: H 10, room 20,
  // outside mean 5 and plane 30 give 25 * 10 / 15 - 10 = 6.67 W/K. With a room warmer than
  // outside, a plane cooler than the room gives a negative value, which the return turns into 0.
  const double dh = (heating_plane_temperature - te_mean) * h_total / (ti_m - te_mean) - h_total;
  return dh > 0.0 ? dh : 0.0;
}

IdleEdgeInsulation IdleEdgeInsulationOf(const FloorRecord& r) {
  IdleEdgeInsulation idle;
  if (r.i16("CalcMethod") != 0 || r.i16("FloorType") != static_cast<int16_t>(common::records::FloorType::SlabOnGround))
    return idle;
  const auto kind = static_cast<EdgeInsulation>(r.i16("EdgeInsulation"));
  if (kind != EdgeInsulation::Horizontal && kind != EdgeInsulation::Vertical && kind != EdgeInsulation::Both)
    return idle;
  // An entered Psi replaces the computed one, so thickness, conductivity and extent have no say
  // here, just as in evaluated_slab.
  if (r.i16("EdgePsiKnown") != 0) {
    idle.entered_psi = r.f32("EdgePsi") == 0.0f;
    return idle;
  }
  const double lambda = r.f32("GroundConductivity");
  // The exact comparison with 0 holds for insulation that conducts like the ground, since both
  // quotients in the extra thickness are then the same number. The extent test is written negated
  // so that a NaN also counts as giving nothing.
  const auto gives_nothing = [&r, lambda](FloorRecord::F32 thickness, FloorRecord::F32 conductivity,
                                          FloorRecord::F32 extent) {
    return !(r.f32(extent) > 0.0f) ||
           edge_insulation_extra_thickness(lambda, r.f32(thickness), r.f32(conductivity)) == 0.0;
  };
  // The first set of fields serves whichever part stands alone: for kind 2 it describes the
  // vertical insulation and EdgeWidth is its depth. Only kind 3 reads the VerticalEdge fields.
  // evaluated_slab relies on the same assignment.
  const bool first = gives_nothing("EdgeThickness", "EdgeConductivity", "EdgeWidth");
  if (kind == EdgeInsulation::Vertical) idle.vertical = first;
  else idle.horizontal = first;
  if (kind == EdgeInsulation::Both)
    idle.vertical = gives_nothing("VerticalEdgeThickness", "VerticalEdgeConductivity", "VerticalEdgeDepth");
  return idle;
}

namespace {

// Filled by position in read_slab_inputs. Most neighbours are doubles, so a member moved here
// without moving its field there still compiles and silently swaps inputs.
struct SlabInputs {
  double area, perimeter, lambda, wall, resistance, groundwater, psi_g;
  int edge_kind;
  bool psi_entered;
  double psi_entered_value;
  double d_n, lambda_n, extent;        // horizontal (kind 1 and 3) or vertical (kind 2) insulation
  double d_v, lambda_v, extent_v;      // vertical insulation of kind 3
  double heated_area, heated_resistance, heating_power;
};

SlabInputs read_slab_inputs(const FloorRecord& r) {
  return {r.f32("FloorArea"), r.f32("ExposedPerimeter"), r.f32("GroundConductivity"), r.f32("SlabWallThickness"),
          r.f32("SlabFloorResistance"), r.f32("GroundwaterFactor"), r.f32("JunctionPsi"), r.i16("EdgeInsulation"),
          r.i16("EdgePsiKnown") != 0, r.f32("EdgePsi"), r.f32("EdgeThickness"), r.f32("EdgeConductivity"),
          r.f32("EdgeWidth"), r.f32("VerticalEdgeThickness"), r.f32("VerticalEdgeConductivity"),
          r.f32("VerticalEdgeDepth"), r.f32("FloorHeatingArea"), r.f32("FloorHeatingResistance"),
          r.f32("FloorHeatingPower")};
}

// Gathers messages without changing the record. An empty list is the condition for computing,
// since the later formulas divide by these inputs.
std::vector<std::string> check_inputs(const FloorRecord& r, const SlabInputs& in, int zone) {
  std::vector<std::string> messages = shared_ground_checks(r, r.f32("SlabWallThickness"), zone);
  const bool computed_psi = !in.psi_entered;
  // The conductivity matters only when Psi is computed from it; with an entered Psi an empty field
  // is accepted.
  if (in.edge_kind != 0 && computed_psi && !(r.f32("EdgeConductivity") > 0.0f))
    messages.push_back(zone_message(kEdgeConductivityMessage, zone));
  if (in.edge_kind == 3 && computed_psi &&
      (!(r.f32("EdgeConductivity") > 0.0f) || !(r.f32("VerticalEdgeConductivity") > 0.0f)))
    messages.push_back(zone_message(kEdgeConductivityMessage, zone));
  return messages;
}

// Steady and periodic values of the evaluated slab.
struct SlabResult {
  double u_dash = 0.0;
  GroundPeriodic p;
};

// Starts from the slab without edge insulation, then corrects U and H through Psi. The
// ground-water factor is not applied here; AddSlabOnGround does that to the result.
SlabResult evaluated_slab(const SlabInputs& in, double b_dash, double d_t, double delta) {
  const double u0 = slab_transmittance(in.lambda, b_dash, d_t);
  SlabResult out;
  out.p.H_pi = periodic_internal_coefficient(in.area, in.lambda, d_t, delta);
  // This external coefficient of the uninsulated edge stays in force for an entered Psi and for
  // kind 3; only a single computed part replaces it below.
  out.p.H_pe = slab_periodic_external_coefficient(in.perimeter, in.lambda, d_t, delta);
  const auto kind = static_cast<EdgeInsulation>(in.edge_kind);
  // Any stored kind outside the three known ones is treated as no edge insulation.
  if (kind != EdgeInsulation::Horizontal && kind != EdgeInsulation::Vertical && kind != EdgeInsulation::Both) {
    out.u_dash = u0;
    out.p.H = in.area * u0;
    return out;
  }
  double psi = in.psi_entered_value;
  if (!in.psi_entered) {
    if (kind == EdgeInsulation::Both) {
      psi = edge_insulation_psi(in.lambda, d_t, in.d_v, in.lambda_v, in.extent_v, true) +
            edge_insulation_psi(in.lambda, d_t, in.d_n, in.lambda_n, in.extent, false);
    } else {
      const bool vertical = kind == EdgeInsulation::Vertical;
      psi = edge_insulation_psi(in.lambda, d_t, in.d_n, in.lambda_n, in.extent, vertical);
      const double d_dash = edge_insulation_extra_thickness(in.lambda, in.d_n, in.lambda_n);
      // e weighs the uninsulated against the insulated logarithm by how far the insulation reaches
      // compared with the penetration depth. With delta 3 m, a horizontal width of 1 m gives
      // exp(-1/3) = 0.72, and a vertical depth of 1 m counts double and gives 0.51. An extent of 0
      // gives 1, so the insulated term drops out.
      const double e = std::exp(-(vertical ? 2.0 * in.extent : in.extent) / delta);
      out.p.H_pe = 0.37 * in.perimeter * in.lambda *
                   (e * std::log(delta / d_t + 1.0) + (1.0 - e) * std::log(delta / (d_t + d_dash) + 1.0));
    }
  }
  // The edge insulation can at most cancel the slab's loss.
  if (u0 * b_dash / 2.0 < -psi) psi = -u0 * b_dash / 2.0 + 0.001;
  // After the limit above, U' is left at 0.002 / b' instead of 0 or less. With U0 0.3 and b' 4 the
  // limit is 0.6, so a Psi of -0.8 becomes -0.599 and U' is 0.3 - 0.2995 = 0.0005. This keeps U'
  // positive for store_rows, which derives resistances from it. An entered Psi is limited in the
  // same way.
  out.u_dash = u0 + 2.0 * psi / b_dash;
  out.p.H = in.area * u0 + in.perimeter * psi;
  return out;
}

// Holds references to the zone and the slab inputs, so it must not outlive the call of
// AddSlabOnGround that builds it.
struct MonthlyContext {
  const GroundZoneConditions& zone;
  const SlabInputs& in;
  double te_mean;
};

// Floor-heating increments of the twelve months for a slab of coefficients p (with H_psi).
std::array<double, 12> monthly_floor_heating(const MonthlyContext& c, const GroundPeriodic& p, double h_psi) {
  std::array<double, 12> extra{};
  const GroundZoneConditions& zone = c.zone;
  const double design_difference = static_cast<double>(zone.Tim) - zone.design_external;
  // Without a heated area and heating power there is no increment, and a zero design difference
  // could not scale the power.
  if (!(c.in.heated_area > 0.0 && c.in.heating_power > 0.0) || design_difference == 0.0) return extra;
  for (int m = 0; m < 12; ++m) {
    const auto k = static_cast<std::size_t>(m);
    // vyt_Ti keeps the annual value at index 0 and the months at 1 to 12, while external starts
    // with the first month at 0.
    const double ti_m = zone.vyt_Ti[k + 1], te_m = zone.external[k];
    // The heating power applies at the design difference and is scaled down linearly: 60 at a
    // difference of 35 K becomes 60 * 17 / 35 = 29.1 in a month with 17 K.
    const double q_m = (ti_m - te_m) * c.in.heating_power / design_difference;
    // A month that needs no heat keeps an increment of 0.
    if (!(q_m > 0.0)) continue;
    const double flow = monthly_heat_flow(zone, m, p, h_psi);
    // The plane lies above the room by the remaining heat flow times the resistance, spread over
    // the whole slab area. With 1200 W of heating, 200 W of ground flow, a resistance of 0.1 and
    // 100 m2 it is 1 K warmer than the room.
    const double plane = ti_m + (q_m * c.in.heated_area - flow) * c.in.heated_resistance / c.in.area;
    const double h_m = monthly_heating_coefficient(zone, m, p, h_psi);
    // The increment refers to the annual mean external temperature, although the heat demand above
    // uses that of the month.
    extra[k] = floor_heating_increment(h_m, ti_m, c.te_mean, plane);
  }
  return extra;
}

// Annual floor-heating increment of the record's annual coefficient (heated zones only).
double annual_floor_heating(const MonthlyContext& c, double h_total) {
  if (!c.zone.Vytapeni || !(c.in.heated_area > 0.0 && c.in.heating_power > 0.0)) return 0.0;
  const double ti = c.zone.vyt_Ti[0];
  const double flow = h_total * (ti - c.te_mean);
  // The annual value takes the full heating power, without the scaling to the design difference
  // used for the months.
  const double plane = ti + (c.in.heating_power * c.in.heated_area - flow) * c.in.heated_resistance / c.in.area;
  return floor_heating_increment(h_total, ti, c.te_mean, plane);
}

// Record monthly coefficients (without H_psi) plus the floor-heating increments, and the zone's sums.
Months spread(const MonthlyContext& c, const GroundPeriodic& p, double h_psi, bool cooled, Months& heating,
              Months& cooling) {
  const std::array<double, 12> extra = monthly_floor_heating(c, p, h_psi);
  // The zone sums receive the junction share h_psi as well as the increments. The record below is
  // computed with 0 in its place, because the junction is stored separately in JunctionH.
  add_monthly_coefficients(c.zone, p, h_psi, cooled, extra, heating, cooling);
  Months record{};
  for (int m = 0; m < 12; ++m) {
    const auto k = static_cast<std::size_t>(m);
    record[k] = static_cast<float>(monthly_heating_coefficient(c.zone, m, p, 0.0) + extra[k]);
  }
  return record;
}

struct ReferenceSlab {
  double u_dash, resistance;
  GroundPeriodic p;
};

ReferenceSlab reference_slab(const SlabInputs& in, const GroundZoneConditions& zone, double b_dash, double delta,
                             double u_x) {
  // The floor resistance is what remains of 1/U after the surface resistance of 0.17. The fallback
  // is the same formula for U 0.45: 2.2222 - 0.17 = 2.0522, matching the default written to UN20.
  const double resistance = u_x > 0.0 ? 1.0 / u_x - 0.17 : 2.0522222;
  const double d_t = equivalent_thickness(in.wall, in.lambda, resistance);
  double u_dash = slab_transmittance(in.lambda, b_dash, d_t);
  double h = in.area * u_dash;
  const double tim = zone.Tim, ted = zone.design_external;
  // H is raised to at least the loss of the reference U weighted by the temperature ratio. For 100
  // m2, U 0.45, 20 inside and -15 outside this is 45 * 15 / 35 = 19.3 W/K. Only H is raised, so
  // u_dash keeps the ground formula. The conditions avoid a division by zero and a share that is
  // not positive.
  if (tim != ted && tim > 5.0) h = std::max(h, in.area * u_x * (tim - 5.0) / (tim - ted));
  // The factor acts after the lower bound, so it also multiplies a raised H. The periodic
  // coefficients stay without it, as for the evaluated slab.
  if (in.groundwater > 1.0) {
    h *= in.groundwater;
    u_dash *= in.groundwater;
  }
  return {u_dash, resistance,
          {h, periodic_internal_coefficient(in.area, in.lambda, d_t, delta),
           slab_periodic_external_coefficient(in.perimeter, in.lambda, d_t, delta)}};
}

void store_rows(FloorRecord& r, double u_dash, double resistance, double lambda, FloorRecord::F32 u_row,
                FloorRecord::F32 r_row, FloorRecord::F32 layer_row) {
  r.set_f32(u_row, static_cast<float>(u_dash));
  r.set_f32(r_row, static_cast<float>(resistance_without_surface(u_dash, 0.17)));
  r.set_f32(layer_row, static_cast<float>(virtual_layer_resistance(u_dash, 0.17, resistance, lambda)));
}

}  // namespace

// Checks the inputs, computes the evaluated slab, then the two reference slabs and the requirement
// share. Everything is added to sums, which accumulate over the records of a zone. When messages
// are returned, neither the record nor sums has changed.
std::vector<std::string> AddSlabOnGround(FloorRecord& r, const GroundZoneConditions& zone, GroundCoefficients& sums) {
  const SlabInputs in = read_slab_inputs(r);
  std::vector<std::string> messages = check_inputs(r, in, zone.zone);
  if (!messages.empty()) return messages;

  const double b_dash = characteristic_dimension(in.area, in.perimeter);
  const double d_t = equivalent_thickness(in.wall, in.lambda, in.resistance);
  const double delta = PeriodicPenetrationDepth(static_cast<float>(in.lambda));
  const MonthlyContext context{zone, in, AnnualMeanExternalTemperature(zone.external)};

  SlabResult slab = evaluated_slab(in, b_dash, d_t, delta);
  // With VazbyPriblizne set, the junction Psi of the record is left out, so JunctionH becomes 0
  // too.
  const double h_psi = zone.VazbyPriblizne ? 0.0 : in.perimeter * in.psi_g;
  sums.HgTJ += static_cast<float>(h_psi);
  // Has to come before the monthly spread, the sums and the stored rows, which all read the scaled
  // values. The Psi limit in evaluated_slab has already acted on the unscaled slab.
  if (in.groundwater > 1.0) {
    slab.p.H *= in.groundwater;
    slab.u_dash *= in.groundwater;
  }
  // spread does two jobs here: it adds to the zone's monthly sums and returns the record's own
  // months. A second call would count the slab twice.
  store_months(r, "HFloorMonthly", spread(context, slab.p, h_psi, zone.Chlazeni, sums.HgM_H, sums.HgM_C));
  sums.Hg += static_cast<float>(slab.p.H + h_psi);
  store_rows(r, slab.u_dash, in.resistance, in.lambda, "ResultFloor1", "ResultFloor2", "ResultFloor3");
  clear_wall_results(r);
  // The increment is computed from the coefficient including the junction, but HFloor itself
  // excludes the junction. sums.Hg above is the reverse: it includes the junction and leaves the
  // floor heating out.
  r.set_f32("HFloor", static_cast<float>(slab.p.H + annual_floor_heating(context, slab.p.H + h_psi)));
  r.set_f32("JunctionH", static_cast<float>(h_psi));
  store_months(r, "MonthlyFloor", equivalent_ground_temperatures(zone, slab.p));

  // Reads UN20 as stored. The default of 0.45 is written only further down, so moving that step up
  // would change what the reference values are derived from.
  const ReferenceUPair ref_u = reference_u_values(r.text("TypeCode"), r.f32("UN20"), zone);
  r.set_f32("ResultRef1Floor1", static_cast<float>(ref_u.ref));
  r.set_f32("ResultRef2Floor1", static_cast<float>(ref_u.ref2));
  const ReferenceSlab reference = reference_slab(in, zone, b_dash, delta, ref_u.ref);
  const ReferenceSlab second = reference_slab(in, zone, b_dash, delta, ref_u.ref2);
  sums.Hg_ref += static_cast<float>(reference.p.H);
  sums.Hg_ABC += static_cast<float>(second.p.H);
  store_rows(r, reference.u_dash, reference.resistance, in.lambda, "ResultRef1Floor2", "ResultRef1Floor3",
             "ResultRef1Floor4");
  store_rows(r, second.u_dash, second.resistance, in.lambda, "ResultRef2Floor2", "ResultRef2Floor3",
             "ResultRef2Floor4");
  r.set_f32("HRefFloor", static_cast<float>(reference.p.H + annual_floor_heating(context, reference.p.H)));
  r.set_f32("HRef2Floor", static_cast<float>(second.p.H + annual_floor_heating(context, second.p.H)));
  store_months(r, "MonthlyRef1Floor", equivalent_ground_temperatures(zone, reference.p));
  store_months(r, "MonthlyRef2Floor", equivalent_ground_temperatures(zone, second.p));
  // Only the first reference feeds monthly sums; the second contributes just its annual
  // coefficient. References carry no junction share.
  store_months(r, "HRefFloorMonthly",
               spread(context, reference.p, 0.0, zone.Chlazeni_ref, sums.HgM_ref_H, sums.HgM_ref_C));

  // Replaces a zero, negative or NaN requirement in the record itself, so the default is also what
  // gets written back to the file. It also protects the division below.
  if (!(r.f32("UN20") > 0.0f)) r.set_f32("UN20", 0.45f);
  const double u_required = r.f32("UN20");
  const double d_required = equivalent_thickness(in.wall, in.lambda, 1.0 / u_required - 0.17);
  // A U_N b_N with b_N = U_N' / U_N is A U_N'.
  add_requirement_share(r, in.area * slab_transmittance(in.lambda, b_dash, d_required), sums);
  return messages;
}

}  // namespace calc
