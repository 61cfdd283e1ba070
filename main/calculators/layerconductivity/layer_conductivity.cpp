/*
 * Computes one equivalent λ for a layer made of several materials, cavities or metal parts. The
 * methods mostly follow one path: check the inputs, work out a resistance or transmittance for the
 * whole, take off what does not belong to the layer, and divide the thickness by the rest; the
 * simple area-weighted and factor methods skip the detour. The functions share no state, so they
 * can be called in any order. Refusals travel in the result, never as exceptions, and the caller
 * has to look at them before using λ.
 */
#include "main/calculators/layerconductivity/layer_conductivity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "common/numeric.h"
#include "main/calculators/airlayer/air_layer_resistance.h"

namespace layerconductivity {
namespace {

// Added to a section before it is averaged and taken off again at the end; both places must use
// the same value.
constexpr float kSurfaceResistances = 0.17f;  // Rsi 0.13 + Rse 0.04
// Fixed resistance of the air inside a metal profile, whatever the profile's size.
constexpr float kProfileAirResistance = 0.16f;

bool finite(float v) { return std::isfinite(v); }

// The air-layer resistances are EN ISO 6946's one implementation; this maps the window's inputs onto
// it and its refusals onto the window's.
airlayer::HeatFlow AirLayerFlow(HeatFlow flow) {
  switch (flow) {
    case HeatFlow::Up: return airlayer::HeatFlow::Upward;
    case HeatFlow::Horizontal: return airlayer::HeatFlow::Horizontal;
    // None ends up here too. AirLayerCommon returns before asking for it, and Cavity removes the
    // convection afterwards.
    default: return airlayer::HeatFlow::Downward;
  }
}

// Shared body of D.2 and D.4, which differ in the radiation coefficient and use `width` only for
// the small cavity. The work is split into coefficients and resistance so that ha can be changed
// between the two.
AirLayerResult Cavity(const CavityInputs& in, bool small_cavity) {
  const airlayer::AirLayer layer{static_cast<float>(in.d), AirLayerFlow(in.flow), in.slightly_ventilated};
  const airlayer::CavitySurfaces surfaces{in.e1, in.e2, in.mean_temperature, static_cast<float>(in.delta_t)};
  auto c = small_cavity ? airlayer::SmallCavityCoefficients(layer, surfaces, in.width)
                        : airlayer::DetailedCoefficients(layer, surfaces);
  // Refused and computed together: the window has a new outcome to show, and the numbers stay 0.
  if (!c) return AirLayerResult{true, true};
  // Must stand before the resistance is formed, otherwise R would still contain the convection of
  // the downward flow.
  if (in.flow == HeatFlow::None) c->ha = 0;  // no direction chosen: no convection, radiation alone
  const auto R = small_cavity ? airlayer::SmallCavityFromCoefficients(*c, in.slightly_ventilated)
                              : airlayer::DetailedFromCoefficients(*c, in.slightly_ventilated);
  if (!R) return AirLayerResult{true, true};
  AirLayerResult r;
  r.computed = true;
  r.ha = static_cast<float>(c->ha);
  r.hr = static_cast<float>(c->hr);
  r.R = static_cast<float>(*R);
  r.lambda = static_cast<float>(in.d) / r.R;
  return r;
}

LayerResult Refused() {
  LayerResult r;
  r.refused = true;
  return r;
}

float SectionTotal(float d, float lambda) {
  const float rt = d / lambda + kSurfaceResistances;
  // Keeps the divisor of the area fractions above zero.
  return rt > 0 ? rt : kSurfaceResistances;
}

// The floor of 0.17 keeps R positive, so the callers can divide the thickness by it.
float ResistanceFromLimits(float RT) { return RT > kSurfaceResistances ? RT - kSurfaceResistances : kSurfaceResistances; }

double Polynomial(const std::initializer_list<double>& coefficients, double x) {
  double sum = 0;
  // For {2, 3, 4} and x = 10 the sum runs 2, 23, 234.
  for (const double c : coefficients) sum = sum * x + c;  // highest power first
  return sum;
}

// χ of an anchor with a thermal break: a fourth-degree polynomial in the wall resistance plus a
// part linear in the insulation thickness, with one coefficient row per thickness band.
float ThermalBreakChi(float Rw, float di) {
  struct Row {
    double a4, a3, a2, a1, a0, b, c;
  };
  static constexpr Row kRows[] = {
      {7.097583E-06, -1.02501471E-04, 5.913246E-04, -1.85725445E-03, 2.880449E-03, 0.004279, 0.00015},
      {9.18792E-07, -2.6482143E-05, 2.1180004E-04, -8.32241559E-04, 1.1189987E-03, 0.005011, 0.00005},
      {-6.553958E-06, 3.8968028E-05, -1.3415425E-05, -3.64712256E-04, 1.4035541E-03, 0, 0.0001},
      {-1.298811E-06, 4.050309E-06, 3.9356502E-05, -3.04597338E-04, 4.3964572E-04, 0.002567, 0.00005},
  };
  // The upper bounds belong to their band: 0.14 m takes the first row, 0.15 m the second, 0.28 m
  // the last.
  const Row& r = di <= 0.14f ? kRows[0] : di <= 0.22f ? kRows[1] : di <= 0.26f ? kRows[2] : kRows[3];
  return static_cast<float>(Polynomial({r.a4, r.a3, r.a2, r.a1, r.a0}, Rw) + r.b * di + r.c);
}

// χ falls with the logarithm of the wall resistance; slope and offset are polynomials in the pad
// resistance. For steel with Rw 0.5, Rp 0.03 and 0.12 m of insulation it is 0.0115 · 0.693 +
// 0.0183 + 0.005 = 0.031.
float MetalAnchorChi(const AnchorLayer& in, float Rw, float Rp) {
  const bool aluminium = in.anchor == Anchor::Aluminium;
  const double k = aluminium ? Polynomial({166.76, -254.7, 149.71, -42.82, 6.2782, -0.4917, 0.0366}, Rp)
                             : Polynomial({59.487, -87.015, 48.155, -12.665, 1.6627, -0.1179, 0.0138}, Rp);
  const double m = aluminium ? Polynomial({1.0509, -1.2329, 0.5347, -0.1167, 0.0316}, Rp)
                             : Polynomial({0.2807, -0.3781, 0.1938, -0.0484, 0.0196}, Rp);
  const float T = aluminium ? 0.5f : 0.7f;
  const float di = in.insulation_d;
  // Exactly 0.14 m meets neither condition and gets no addition.
  const double g = ((di < 0.14f && Rw <= T) || (di > 0.14f && Rw > T)) ? 0.005 : 0.0;
  double e = 0;
  if (aluminium) e = Rp <= 0.01f ? 0.003 : Rp <= 0.02f ? 0.002 : Rp <= 0.03f ? 0.001 : 0.0;
  return static_cast<float>(-k * std::log(Rw) + m + g + in.safety + e);
}

// Tells only whether the regression is used beyond its range; the result is computed all the same.
bool AnchorOutOfRange(const AnchorLayer& in, float Rw, float Rp) {
  const float di = in.insulation_d;
  if (in.anchor == Anchor::ThermalBreak) return Rw < 0.1f || Rw > 5.0f || di < 0.08f || di > 0.30f;
  return Rw < 0.1f || Rw > 2.0f || di < 0.08f || di > 0.26f || Rp < 0 || Rp > 0.4f;
}

}  // namespace

AirLayerResult AirLayerCommon(HeatFlow flow, bool slightly_ventilated, float d) {
  // An empty result, neither computed nor refused, lets the window keep what it shows.
  if (flow == HeatFlow::None) return {};
  const auto R = airlayer::TableResistance({d, AirLayerFlow(flow), slightly_ventilated});
  if (!R) return AirLayerResult{true, true};
  AirLayerResult r;
  r.computed = true;
  r.R = static_cast<float>(*R);
  // Uses the same raised thickness as the table: a 2 mm layer is divided as 0.005 m.
  r.lambda = std::max(d, 0.005f) / r.R;
  return r;
}

AirLayerResult AirLayerDetailed(const CavityInputs& in) { return Cavity(in, false); }

AirLayerResult SmallAirCavity(const CavityInputs& in) { return Cavity(in, true); }

// Averages two limits: the upper one treats the sections as separate paths through the whole
// thickness, the lower one mixes them within the layer and adds the surfaces afterwards.
LayerResult InhomogeneousLayer(const TwoMaterialLayer& in) {
  if (in.d <= 0 || in.s <= 0 || in.b <= 0) return Refused();
  if (in.base.lambda <= 0 || in.secondary.lambda <= 0) return Refused();
  const float fb = in.b / in.s;
  const float fa = 1.0f - fb;
  if (fa < 0) return Refused();  // wider than its spacing: no base section is left
  LayerResult r;
  const float upper_sum = fa / SectionTotal(in.d, in.base.lambda) + fb / SectionTotal(in.d, in.secondary.lambda);
  r.upper = upper_sum > 0 ? 1.0f / upper_sum : 0.0f;
  const float lower_sum = fa / (in.d / in.base.lambda) + fb / (in.d / in.secondary.lambda);
  r.lower = (lower_sum > 0 ? 1.0f / lower_sum : 0.0f) + kSurfaceResistances;
  r.RT = (r.upper + r.lower) / 2.0f;
  r.R = ResistanceFromLimits(r.RT);
  r.lambda = in.d / r.R;
  if (in.with_c_rho) {
    r.c = in.secondary.c * fb + in.base.c * fa;
    r.rho = in.secondary.rho * fb + in.base.rho * fa;
  }
  return r;
}

LayerResult MetalProfileLayerLambda(const MetalProfileLayer& in) {
  if (in.b <= 0 || in.s <= 0 || in.d <= 0 || in.t <= 0) return Refused();
  if (in.metal.lambda <= 0 || in.base.lambda <= 0) return Refused();
  const bool cw = in.profile == Profile::CW;
  // A CD profile crosses the layer with two webs, a CW profile with one.
  const float webs = cw ? in.t : 2.0f * in.t;
  const float fm = webs / in.s;
  const float fair = in.air_inside ? (in.b - webs) / in.s : 0.0f;
  const float fz = 1.0f - fair - fm;
  if (fair < 0 || fz < 0) return Refused();  // the webs do not fit the width, or the profiles overlap
  LayerResult r;
  const float upper_sum = fair / (kProfileAirResistance + kSurfaceResistances) +
                          fm / SectionTotal(in.d, in.metal.lambda) + fz / SectionTotal(in.d, in.base.lambda);
  if (upper_sum <= 0) return Refused();
  r.upper = 1.0f / upper_sum;
  const float lower_sum = fair / kProfileAirResistance + fm / (in.d / in.metal.lambda) + fz / (in.d / in.base.lambda);
  r.lower = (lower_sum > 0 ? 1.0f / lower_sum : 0.0f) + kSurfaceResistances;
  const float k = in.b <= 0.05f ? 0.32f : 0.24f;
  // p weights the upper limit. For a 0.05 m profile at 0.6 m spacing in 0.1 m: 0.8 · 0.487 + 0.32
  // - 0.2 - 0.04 = 0.47.
  r.p = 0.8f * (r.lower / r.upper) + k - 0.2f * (0.6f / in.s) - 0.04f * (10.0f * in.d);
  if (r.p < 0) r.p = 0;
  r.RT = r.p * r.upper + (1.0f - r.p) * r.lower;
  r.R = ResistanceFromLimits(r.RT);
  r.lambda = in.d / r.R;
  if (in.with_c_rho) {
    // The steel's cross-section: one web and two flanges for CW, two webs and one flange for CD. c
    // and ρ are weighted by these volumes, not by the area fractions used for the heat flow.
    const float steel = cw ? in.t * (in.d + 2.0f * in.b) : in.t * (2.0f * in.d + in.b);
    const float vm = steel / (in.d * in.s);
    const float vair = in.air_inside ? (in.b * in.d - steel) / (in.d * in.s) : 0.0f;
    const float vz = 1.0f - vair - vm;
    r.rho = in.metal.rho * vm + 1.2f * vair + in.base.rho * vz;
    r.c = in.metal.c * vm + 1010.0f * vair + in.base.c * vz;
  }
  return r;
}

float ApproximateLambda(float lambda, float factor) { return lambda * (1.0f + factor); }

AnchorResult DoubleSkinAnchors(const AnchorLayer& in) {
  AnchorResult r;
  if (in.wall_d <= 0 || in.wall_lambda <= 0 || in.insulation_d <= 0 || in.insulation_lambda <= 0) {
    r.refused = true;
    return r;
  }
  const float Rw = in.wall_d / in.wall_lambda;
  // The pad counts only with both its values given and a wall resistance up to 1.5; otherwise Rp
  // is 0.
  const float Rp = (in.pad_d > 0 && in.pad_lambda > 0 && Rw <= 1.5f) ? in.pad_d / in.pad_lambda : 0.0f;
  r.out_of_range = AnchorOutOfRange(in, Rw, Rp);
  r.chi = in.anchor == Anchor::ThermalBreak ? ThermalBreakChi(Rw, in.insulation_d) : MetalAnchorChi(in, Rw, Rp);
  if (r.chi < 0) r.chi = 0;
  const float lambda_i = in.insulation_lambda <= 0.005f ? 0.04f : in.insulation_lambda;
  const float R0 = in.insulation_d / lambda_i + Rw;
  // 0.26 stands for the surfaces here and is taken off again in the next line, together with the
  // wall.
  const float U = 1.0f / (R0 + 0.26f) + in.count * r.chi;
  const float Ri = U > 0 ? 1.0f / U - 0.26f - Rw : 0.0f;
  if (U <= 0 || Ri == 0 || !finite(Ri)) {  // a count that cancels the transmittance cannot be inverted
    r.refused = true;
    return r;
  }
  r.lambda = in.insulation_d / Ri;
  if (r.lambda <= 0) r.lambda = lambda_i;
  return r;
}

LayerResult MinorBridgesLayer(const MinorBridges& in) {
  if (in.bridge.lambda <= 0 || in.base.lambda <= 0 || in.area_mm2 <= 0 || in.count <= 0) return Refused();
  const float whole = std::nearbyint(in.count);  // halves to the even neighbour
  // Larger counts are refused before the area is formed.
  if (whole > INT16_MAX) return Refused();
  const float f = whole * in.area_mm2 / 1000000.0f;
  if (f > 1) return Refused();  // more bridge than surface
  LayerResult r;
  r.lambda = (1.0f - f) * in.base.lambda + f * in.bridge.lambda;
  if (in.with_c_rho) {
    r.c = (1.0f - f) * in.base.c + f * in.bridge.c;
    r.rho = (1.0f - f) * in.base.rho + f * in.bridge.rho;
  }
  return r;
}

FastenerResult FastenersLayer(const FastenerLayer& in) {
  FastenerResult r;
  const bool common_ok = in.insulation_lambda > 0 && in.U > 0 && in.Rsi >= 0 && in.Rse >= 0 && in.insulation_d > 0;
  // `fastener` is χ or a conductivity depending on chi_known, and the recess is checked only where
  // it is used.
  const bool variant_ok = in.chi_known ? in.fastener >= 0
                                       : in.fastener >= 0 && in.recess >= 0 && in.recess < in.insulation_d;
  if (!common_ok || !variant_ok) {
    r.refusal = FastenerRefusal::Input;
    return r;
  }
  const float R1 = in.insulation_d / in.insulation_lambda;
  // Resistance of everything in the construction except this insulation and the surfaces; it stays
  // fixed while U is corrected.
  const float rest = 1.0f / in.U - in.Rsi - in.Rse - R1;
  float dU = 0;
  if (in.chi_known) {
    dU = in.fastener * in.count;
  } else {
    // Scales with the depth the fastener really crosses: a recess of 0.05 m in 0.2 m gives 0.8 ·
    // 0.75 = 0.6.
    const float alpha = 0.8f * (in.insulation_d - in.recess) / in.insulation_d;
    const float ru = R1 * in.U;
    dU = alpha * in.fastener * (in.area_mm2 / 1000000.0f) * in.count / in.insulation_d * ru * ru;
  }
  const float U2 = in.U + dU;
  if (U2 == 0 || !finite(U2)) {  // a correction that cancels the whole transmittance: nothing to invert
    r.refusal = FastenerRefusal::Input;
    return r;
  }
  const float R1_new = 1.0f / U2 - in.Rsi - in.Rse - rest;
  // The fasteners let through more than the construction could even without this insulation, so no
  // positive λ matches.
  if (R1_new <= 0) {
    r.refusal = FastenerRefusal::TooLarge;
    return r;
  }
  r.lambda = in.insulation_d / R1_new;
  return r;
}

}  // namespace layerconductivity
