// ground_suspended_floor.cpp: suspended floor over a crawl space, EN ISO 13370.
#include <cmath>

#include "calc/envelope/ground_cases.h"
#include "calc/envelope/ground_suspended_floor.h"
#include "calc/envelope/shared_formulas.h"

namespace calc {

using common::records::CrawlVentilation;
using common::records::FloorRecord;

// Returns U_g per m2 of floor, already multiplied by the ground-water factor. Because of that,
// AddSuspendedFloor does not scale H afterwards as the slab case does.
double crawl_space_ground_transmittance(const CrawlSpaceGeometry& g) {
  const double d_t = equivalent_thickness(g.wall_thickness, g.lambda, g.base_resistance);
  double u_g;
  // A depth of exactly 0.5 m still uses the shallow formula. The deep branch divides by the depth,
  // which this condition keeps above zero.
  if (g.depth > 0.5) {
    const double d_w = g.lambda * (g.wall_resistance + 0.13 + 0.04);
    const double u_bf = 2.0 * g.lambda / (kGroundPi * g.b_dash + d_t + 0.5 * g.depth) *
                        std::log(kGroundPi * g.b_dash / (0.5 * g.depth + d_t) + 1.0);
    const double u_bw = (2.0 * g.lambda / (kGroundPi * g.depth)) * (0.5 * d_t / (g.depth + d_t) + 1.0) *
                        std::log(g.depth / d_w + 1.0);
    // The buried walls have the area depth times perimeter; dividing by the floor area turns their
    // loss into a value per m2 of floor. With 1 m depth, 40 m perimeter, 100 m2 and u_bw 0.8 they
    // add 0.32.
    u_g = g.depth * g.perimeter * u_bw / g.area + u_bf;
  } else {
    // For lambda 2, b' 8 and d_t 0.5 this gives 4 / 25.63 * ln(51.27), about 0.61.
    u_g = 2.0 * g.lambda / (kGroundPi * g.b_dash + d_t) * std::log(kGroundPi * g.b_dash / d_t + 1.0);
  }
  return g.groundwater >= 1.0 ? u_g * g.groundwater : u_g;
}

SuspendedFloorTransmittance suspended_floor_transmittance(const CrawlSpaceGeometry& g, const CrawlSpaceAir& air,
                                                          double u_g, double u_f) {
  // A floor that transmits nothing (a reference U that is not positive) passes no heat on.
  if (!(u_f > 0.0)) return {};
  const double u_w = 1.0 / (g.wall_resistance + 0.13 + 0.04);
  // Loss of the walls above ground per m2 of floor; 2 / b' stands for perimeter over area. A
  // height of 0.5 m, U_w 1 and b' 8 give 0.125. Each ventilation kind builds on this value.
  const double walls = 2.0 * g.floor_height * u_w / g.b_dash;
  // An air flow of 0.01 m3/s carries 12.3 W/K.
  const double forced = air.forced_flow * 1000.0 * 1.23;  // [m3/s] to W/K of the air through the space
  switch (static_cast<CrawlVentilation>(air.kind)) {
    case CrawlVentilation::Natural: {
      // The opening area is a total for the floor and is turned into openings per metre of
      // perimeter here. An area of 0.6 m2 on 40 m is 0.015; with wind 4, shield 0.05 and b' 8 the
      // ventilation adds 1450 * 0.015 * 4 * 0.05 / 8 = 0.54.
      const double u_x = walls + 1450.0 * (air.opening_area / g.perimeter) * air.wind_speed * air.wind_shield / g.b_dash;
      return {1.0 / (1.0 / u_f + 1.0 / (u_g + u_x)), u_x};
    }
    case CrawlVentilation::ForcedFromInside: {
      // Ratio of the heat brought by the air to that passing through the floor. Room air enters
      // the space at room temperature and warms it, so a larger f lowers the loss through the
      // floor.
      const double f = forced / (u_f * g.area);
      // This u_x is the value that gives the U returned below when put into the plain series
      // formula with u_g. It turns negative when the warm air outweighs the walls: walls 0.125,
      // u_g 0.6 and f 1 give -0.24. It is then returned as 0 for the periodic coefficients, while
      // U keeps its own unclamped expression.
      const double u_x = (walls - u_g * f) / (f + 1.0);
      return {1.0 / (1.0 / u_f + (f + 1.0) / (walls + u_g)), u_x > 0.0 ? u_x : 0.0};
    }
    case CrawlVentilation::ForcedFromOutside: {
      // Outside air acts in parallel with the walls and the ground, so its share simply adds to
      // both.
      const double u_x = walls + forced / g.area;
      return {1.0 / (1.0 / u_f + 1.0 / (walls + u_g + forced / g.area)), u_x};
    }
    case CrawlVentilation::None:
      // Leaves the switch for the common return below, which an unknown kind reaches as well.
      break;
  }
  // Without ventilation (the page stores no other kind; any other value is taken as none).
  return {1.0 / (1.0 / u_f + 1.0 / (walls + u_g)), walls};
}

// Fills only the two periodic coefficients; variant_for sets H afterwards. A floor that transmits
// nothing gives all zeros, in step with suspended_floor_transmittance.
GroundPeriodic suspended_floor_periodic(const CrawlSpaceGeometry& g, double u_f, double u_x, double delta) {
  if (!(u_f > 0.0)) return {};
  const double d_t = equivalent_thickness(g.wall_thickness, g.lambda, g.base_resistance);
  const double ground = g.lambda / delta;
  // The floor is in series with ground and crawl space, which act in parallel. For 100 m2, u_f
  // 0.5, ground 0.6 and u_x 0.4 the internal coefficient is 100 / (2 + 1) = 33.3 W/K. Insulation
  // on the base enters only the external one, through d_t.
  return {0.0, g.area / (1.0 / u_f + 1.0 / (ground + u_x)),
          u_f * (0.37 * g.perimeter * g.lambda * std::log(delta / d_t + 1.0) + u_x * g.area) / (u_f + u_x + ground)};
}

namespace {

struct Variant {
  double u_dash = 0.0, resistance = 0.0;
  GroundPeriodic p;
};

// Runs one floor U through the steady and the periodic formulas, so the evaluated floor and both
// references differ only in u_f and resistance. The resistance is just carried along for
// store_rows. u_g does not depend on the floor and is computed once by the caller.
Variant variant_for(const CrawlSpaceGeometry& g, const CrawlSpaceAir& air, double u_g, double u_f, double delta,
                    double resistance) {
  const SuspendedFloorTransmittance t = suspended_floor_transmittance(g, air, u_g, u_f);
  Variant v{t.u, resistance, suspended_floor_periodic(g, u_f, t.u_x, delta)};
  // Must follow the initialisation above, which leaves H at 0.
  v.p.H = g.area * t.u;
  return v;
}

void store_rows(FloorRecord& r, const Variant& v, double lambda, FloorRecord::F32 u_row, FloorRecord::F32 r_row,
                FloorRecord::F32 layer_row) {
  r.set_f32(u_row, static_cast<float>(v.u_dash));
  r.set_f32(r_row, static_cast<float>(resistance_without_surface(v.u_dash, 0.17)));
  r.set_f32(layer_row, static_cast<float>(virtual_layer_resistance(v.u_dash, 0.17, v.resistance, lambda)));
}

}  // namespace

std::vector<std::string> AddSuspendedFloor(FloorRecord& r, const GroundZoneConditions& zone,
                                           GroundCoefficients& sums) {
  // On any message the function returns before the record or sums is touched.
  std::vector<std::string> messages = shared_ground_checks(r, r.f32("CrawlWallThickness"), zone.zone);
  if (!messages.empty()) return messages;

  const double area = r.f32("FloorArea"), perimeter = r.f32("ExposedPerimeter");
  // Initialised by position, so this list must keep the member order of CrawlSpaceGeometry; all
  // members are doubles and a swap would compile.
  const CrawlSpaceGeometry g{area,
                             perimeter,
                             characteristic_dimension(area, perimeter),
                             r.f32("GroundConductivity"),
                             r.f32("CrawlWallThickness"),
                             r.f32("CrawlWallResistance"),
                             r.f32("CrawlBaseResistance"),
                             r.f32("CrawlFloorHeight"),
                             r.f32("CrawlBaseDepth"),
                             r.f32("GroundwaterFactor")};
  const CrawlSpaceAir air{r.i16("CrawlVentilation"), r.f32("VentOpeningArea"), r.f32("WindSpeed"),
                          r.f32("WindShieldFactor"), r.f32("ForcedAirFlow")};
  const double delta = PeriodicPenetrationDepth(static_cast<float>(g.lambda));
  const double u_g = crawl_space_ground_transmittance(g);
  const double r_f = r.f32("CrawlFloorResistance");

  // The floor has an air layer on both faces, hence 0.17 twice: a resistance of 2.0 gives 1 / 2.34
  // = 0.43.
  const Variant evaluated = variant_for(g, air, u_g, 1.0 / (r_f + 0.17 + 0.17), delta, r_f);
  const double h_psi = zone.VazbyPriblizne ? 0.0 : perimeter * r.f32("JunctionPsi");
  sums.HgTJ += static_cast<float>(h_psi);
  // The empty braces pass twelve zero increments, as this case has no floor heating. The junction
  // goes into the zone sums here, while the months stored in the record leave it out.
  add_monthly_coefficients(zone, evaluated.p, h_psi, zone.Chlazeni, {}, sums.HgM_H, sums.HgM_C);
  store_months(r, "HFloorMonthly", monthly_heating_coefficients(zone, evaluated.p));
  sums.Hg += static_cast<float>(evaluated.p.H + h_psi);
  store_rows(r, evaluated, g.lambda, "ResultFloor1", "ResultFloor2", "ResultFloor3");
  clear_wall_results(r);
  r.set_f32("HFloor", static_cast<float>(evaluated.p.H));
  r.set_f32("JunctionH", static_cast<float>(h_psi));
  store_months(r, "MonthlyFloor", equivalent_ground_temperatures(zone, evaluated.p));

  // Uses the stored UN20 before the default replaces it at the end, as in the slab case.
  const ReferenceUPair ref_u = reference_u_values(r.text("TypeCode"), r.f32("UN20"), zone);
  r.set_f32("ResultRef1Floor1", static_cast<float>(ref_u.ref));
  r.set_f32("ResultRef2Floor1", static_cast<float>(ref_u.ref2));
  // A reference U that is not positive (a stored U_N of 0) stands for the floor of the fallback
  // resistance, U 0.45 as the default requirement, so the reference floor loses heat as the slab's and
  // basements' fallbacks do instead of dropping out of the reference building unnoticed.
  const auto reference_of = [&](double u_x) {
    // Removing both surface resistances from 1/U gives the floor's own: U 0.3 leaves 3.3333 - 0.34
    // = 2.9933. The fallback 1.8822 plus 0.34 is 2.2222, which is U 0.45.
    const double r_x = u_x > 0.0 ? 1.0 / u_x - 0.34 : 1.8822222;
    return variant_for(g, air, u_g, u_x > 0.0 ? u_x : 1.0 / (r_x + 0.34), delta, r_x);
  };
  const Variant reference = reference_of(ref_u.ref), second = reference_of(ref_u.ref2);
  sums.Hg_ref += static_cast<float>(reference.p.H);
  store_rows(r, reference, g.lambda, "ResultRef1Floor2", "ResultRef1Floor3", "ResultRef1Floor4");
  r.set_f32("HRefFloor", static_cast<float>(reference.p.H));
  store_months(r, "MonthlyRef1Floor", equivalent_ground_temperatures(zone, reference.p));
  // Monthly sums exist for the first reference only; the second adds its annual H alone.
  add_monthly_coefficients(zone, reference.p, 0.0, zone.Chlazeni_ref, {}, sums.HgM_ref_H, sums.HgM_ref_C);
  store_months(r, "HRefFloorMonthly", monthly_heating_coefficients(zone, reference.p));
  sums.Hg_ABC += static_cast<float>(second.p.H);
  store_rows(r, second, g.lambda, "ResultRef2Floor2", "ResultRef2Floor3", "ResultRef2Floor4");
  r.set_f32("HRef2Floor", static_cast<float>(second.p.H));
  store_months(r, "MonthlyRef2Floor", equivalent_ground_temperatures(zone, second.p));

  // Ensures a positive floor U for the requirement below; without it the transmittance would come
  // back as 0 and the floor would add no share.
  if (!(r.f32("UN20") > 0.0f)) r.set_f32("UN20", 0.45f);
  // A U_N b_N with b_N = U_N' / U_N is A U_N'.
  add_requirement_share(r, area * suspended_floor_transmittance(g, air, u_g, r.f32("UN20")).u, sums);
  return messages;
}

}  // namespace calc
