// ground_reduction_factor.cpp: a ground-contact construction given by area, U and reduction factor b.
#include <cmath>

#include "calc/envelope/ground_cases.h"
#include "calc/envelope/shared_formulas.h"

namespace calc {

using common::records::FloorRecord;

namespace {

// The square slab on ground assumed for the equivalent temperatures: lambda 2.0, P = 4 sqrt(A),
// w = 0.5 m, with the construction resistance R_c.
constexpr double kSquareSlabLambda = 2.0;

GroundPeriodic square_slab(double area, double construction_resistance, double h) {
  const double d_t = (construction_resistance + 0.17 + 0.04) * kSquareSlabLambda + 0.5;
  const double delta = PeriodicPenetrationDepth(static_cast<float>(kSquareSlabLambda));
  return {h, periodic_internal_coefficient(area, kSquareSlabLambda, d_t, delta),
          slab_periodic_external_coefficient(4.0 * std::sqrt(area), kSquareSlabLambda, d_t, delta)};
}

// H (Ti,m - Te,m) / (Ti,m - Te,mean), or H when the two temperatures are equal.
double ratio_coefficient(double h, double ti_m, double te_m, double te_mean) {
  return ti_m == te_mean ? h : h * (ti_m - te_m) / (ti_m - te_mean);
}

// The result block of a construction that contributes nothing: 706..793, the equivalent temperatures,
// the evaluated monthly coefficients, the annual coefficients and 1294..1309. The reference monthly
// coefficients (1138, 1246) keep what they held.
void clear_results(FloorRecord& r) {
  for (FloorRecord::F32 f :
       {FloorRecord::F32("ResultFloor1"), FloorRecord::F32("ResultFloor2"), FloorRecord::F32("ResultFloor3"),
        FloorRecord::F32("ResultWall1"), FloorRecord::F32("ResultWall2"), FloorRecord::F32("ResultWall3"),
        FloorRecord::F32("ResultRef1Floor1"), FloorRecord::F32("ResultRef1Floor2"),
        FloorRecord::F32("ResultRef1Floor3"), FloorRecord::F32("ResultRef1Floor4"),
        FloorRecord::F32("ResultRef2Floor1"), FloorRecord::F32("ResultRef2Floor2"),
        FloorRecord::F32("ResultRef2Floor3"), FloorRecord::F32("ResultRef2Floor4"),
        FloorRecord::F32("ResultRef1Wall1"), FloorRecord::F32("ResultRef1Wall2"),
        FloorRecord::F32("ResultRef1Wall3"), FloorRecord::F32("ResultRef1Wall4"),
        FloorRecord::F32("ResultRef2Wall1"), FloorRecord::F32("ResultRef2Wall2"),
        FloorRecord::F32("ResultRef2Wall3"), FloorRecord::F32("ResultRef2Wall4"), FloorRecord::F32("HFloor"),
        FloorRecord::F32("HRefFloor"), FloorRecord::F32("HRef2Floor"), FloorRecord::F32("HWall"),
        FloorRecord::F32("HRefWall"), FloorRecord::F32("HRef2Wall"), FloorRecord::F32("JunctionH"),
        FloorRecord::F32("HRequirement"), FloorRecord::F32("HRequirementWall")})
    r.set_f32(f, 0.0f);
  const Months zero{};
  for (FloorRecord::F32 f : {FloorRecord::F32("MonthlyFloor"), FloorRecord::F32("MonthlyRef1Floor"),
                             FloorRecord::F32("MonthlyRef2Floor"), FloorRecord::F32("MonthlyWall"),
                             FloorRecord::F32("MonthlyRef1Wall"), FloorRecord::F32("MonthlyRef2Wall"),
                             FloorRecord::F32("HFloorMonthly"), FloorRecord::F32("HWallMonthly")})
    store_months(r, f, zero);
}

struct ReducedVariant {
  double h = 0.0;            // A U b
  double u = 0.0;            // U of the construction
  double resistance = 0.0;   // R_c = 1/U - 0.17
};

// Result rows of one variant: U' = U b, 1/U' - 0.17 and the virtual layer with lambda 2.0.
void store_variant_rows(FloorRecord& r, const ReducedVariant& v, double b, FloorRecord::F32 u_row,
                        FloorRecord::F32 r_row, FloorRecord::F32 layer_row) {
  const double u_dash = v.u * b;
  r.set_f32(u_row, static_cast<float>(u_dash));
  r.set_f32(r_row, static_cast<float>(resistance_without_surface(u_dash, 0.17)));
  r.set_f32(layer_row, static_cast<float>(virtual_layer_resistance(u_dash, 0.17, v.resistance, kSquareSlabLambda)));
}

Months equivalent_temperatures(const GroundZoneConditions& zone, double area, const ReducedVariant& v) {
  if (!(v.u > 0.0)) return Months{};
  return equivalent_ground_temperatures(zone, square_slab(area, v.resistance, v.h));
}

}  // namespace

void AddGroundByReductionFactor(FloorRecord& r, const GroundZoneConditions& zone, GroundCoefficients& sums) {
  const double area = r.f32("ReducedArea"), u = r.f32("ReducedU"), b = r.f32("ReductionFactor");
  // Each factor positive, not only the product: a negative area with a negative U is no construction.
  if (!(area > 0.0 && u > 0.0 && b > 0.0)) {
    clear_results(r);
    return;
  }
  const double te_mean = AnnualMeanExternalTemperature(zone.external);
  const double tc = zone.chlaz_Ti_poz;
  const ReducedVariant evaluated{area * u * b, u, 1.0 / u - 0.17};

  Months record_months{};
  for (std::size_t k = 0; k < 12; ++k) {
    const double ti_m = zone.vyt_Ti[k + 1], te_m = zone.external[k];
    const double heating = ratio_coefficient(evaluated.h, ti_m, te_m, te_mean);
    sums.HgM_H[k] += static_cast<float>(heating);
    sums.HgM_C[k] += static_cast<float>(ratio_coefficient(evaluated.h, tc, te_m, te_mean));
    record_months[k] = static_cast<float>(heating);
  }
  store_months(r, "HFloorMonthly", record_months);
  sums.Hg += static_cast<float>(evaluated.h);
  r.set_f32("JunctionH", 0.0f);
  store_variant_rows(r, evaluated, b, "ResultFloor1", "ResultFloor2", "ResultFloor3");
  r.set_f32("HFloor", static_cast<float>(evaluated.h));
  clear_wall_results(r);
  store_months(r, "MonthlyFloor", equivalent_temperatures(zone, area, evaluated));

  // Requirement first: the reference values of this case derive from the U_N after its default.
  if (!(r.f32("UN20") > 0.0f)) r.set_f32("UN20", 0.45f);
  const float u_required = r.f32("UN20");
  add_requirement_share(r, area * u_required * b, sums);

  const ReferenceUPair ref_u = reference_u_values(r.text("TypeCode"), u_required, zone);
  r.set_f32("ResultRef1Floor1", static_cast<float>(ref_u.ref));
  r.set_f32("ResultRef2Floor1", static_cast<float>(ref_u.ref2));
  const auto variant_of = [&](double u_x) {
    return ReducedVariant{area * u_x * b, u_x, u_x > 0.0 ? 1.0 / u_x - 0.17 : 0.0};
  };
  const ReducedVariant reference = variant_of(ref_u.ref), second = variant_of(ref_u.ref2);
  r.set_f32("HRefFloor", static_cast<float>(reference.h));
  r.set_f32("HRef2Floor", static_cast<float>(second.h));
  sums.Hg_ref += static_cast<float>(reference.h);
  sums.Hg_ABC += static_cast<float>(second.h);
  store_variant_rows(r, reference, b, "ResultRef1Floor2", "ResultRef1Floor3", "ResultRef1Floor4");
  store_variant_rows(r, second, b, "ResultRef2Floor2", "ResultRef2Floor3", "ResultRef2Floor4");

  Months reference_months{};
  for (std::size_t k = 0; k < 12; ++k) {
    const double ti_m = zone.vyt_Ti[k + 1], te_m = zone.external[k];
    const double heating = ratio_coefficient(reference.h, ti_m, te_m, te_mean);
    sums.HgM_ref_H[k] += static_cast<float>(heating);
    sums.HgM_ref_C[k] += static_cast<float>(ratio_coefficient(reference.h, tc, te_m, te_mean));
    reference_months[k] = static_cast<float>(heating);
  }
  store_months(r, "HRefFloorMonthly", reference_months);
  store_months(r, "MonthlyRef1Floor", equivalent_temperatures(zone, area, reference));
  store_months(r, "MonthlyRef2Floor", equivalent_temperatures(zone, area, second));
}

}  // namespace calc
