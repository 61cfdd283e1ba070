/*
 * Computes the U of a floor or wall in contact with the ground and its difference from the
 * construction's U without the ground. ComputeReduction dispatches through CalcGroundU to one
 * function per construction type. Each of these collects failed input checks first, then works
 * with optional values that turn empty when a logarithm or divisor has no meaning, and leaves
 * through Finish, which turns an empty value into a message. The code keeps no state between
 * calls.
 */
#include "main/calculators/groundreduction/ground_reduction.h"

#include <cmath>

#include "common/number_mask.h"

namespace calculators {
namespace {

constexpr float kPi = 3.1415f;
constexpr float kRsiFloor = 0.17f;
constexpr float kRsiWall = 0.13f;
constexpr float kRse = 0.04f;
// Inputs that pass the checks but leave a logarithm or a divisor without meaning (negative
// resistances, an edge insulation conducting better than the ground) get this message.
constexpr const char* kUndefined = "Zadané hodnoty nedávají fyzikálně smysluplný výsledek. Zkontrolujte je prosím.";

// ln(x) for x > 0 in double precision; nothing otherwise.
std::optional<double> Ln(double x) {
  // The negated comparison also rejects NaN, and the second test rejects the infinity that a
  // division by zero yields.
  if (!(x > 0) || !std::isfinite(x)) return std::nullopt;
  return std::log(x);
}

// Collects the failures instead of stopping at the first, so the user sees them together. Passing
// makes the later divisions by perimeter, area and, for basements, depth z valid; the negated form
// also catches NaN.
void CheckCommon(const GroundReductionInput& in, std::vector<std::string>& errors, bool basement) {
  if (!(in.perimeter > 0)) errors.emplace_back("Chyba v exponovaném obvodu podlahy.");
  if (!(in.w > 0)) errors.emplace_back("Chyba v tloušťce stěny.");
  if (!(in.lambda > 0)) errors.emplace_back("Chyba v tepelné vodivosti zeminy.");
  if (!(in.area > 0)) errors.emplace_back("Chyba v ploše podlahy.");
  if (basement && !(in.z > 0)) errors.emplace_back("Chyba v hloubce suterénu pod terénem.");
}

// Area over half the perimeter: 100/(0.5·40) = 5 m. The thickness below expresses the floor's
// resistances as metres of ground: 0.3 + 2·(2.05 + 0.17 + 0.04) = 4.82 m.
float CharacteristicDimension(const GroundReductionInput& in) { return in.area / (0.5f * in.perimeter); }
float EquivalentThickness(const GroundReductionInput& in) { return in.w + in.lambda * (in.rf + kRsiFloor + kRse); }

// 2λ/(πB' + d) · ln(πB'/d + 1): the uninsulated-floor formula.
std::optional<float> FloorFormula(float lambda, float b, float d) {
  const auto ln = Ln(kPi * b / d + 1);
  // d needs its own test, since a large negative d still has a logarithm: b = 5 and d = -20 give
  // ln(0.21).
  if (!ln || !(d > 0)) return std::nullopt;
  return static_cast<float>(2 * lambda / (kPi * b + d) * *ln);
}

// A factor below 1, such as an empty 0, means no groundwater effect and never lowers U.
float WithGroundwater(float u, float gw) { return gw >= 1 ? gw * u : u; }

// Messages take precedence over a value. An empty or non-finite u without messages gets
// kUndefined, so callers may simply pass nullopt when a formula breaks down.
GroundUResult Finish(std::optional<float> u, std::vector<std::string> errors) {
  GroundUResult r;
  r.errors = std::move(errors);
  if (!r.errors.empty()) return r;
  if (!u || !std::isfinite(*u)) {
    r.errors.emplace_back(kUndefined);
    return r;
  }
  r.u = *u;
  return r;
}

std::optional<float> SlabEdgePsi(const GroundReductionInput& in, float dt) {
  if (in.psiKnown) return in.psiGe;
  const float rPrime = in.dn / in.lambdaN - in.dn / in.lambda;
  const float dPrime = rPrime * in.lambda;
  const float factor = in.edge == EdgeInsulation::Horizontal ? 1.0f : 2.0f;
  const auto a = Ln(factor * in.edgeD / dt + 1);
  const auto b = Ln(factor * in.edgeD / (dt + dPrime) + 1);
  if (!a || !b || !(dt + dPrime > 0)) return std::nullopt;
  return static_cast<float>(-(in.lambda / kPi) * (*a - *b));
}

}  // namespace

// Takes off the inner surface resistance only. A U of zero or less gives 0 instead of a division
// by zero.
float FillResistanceFromU(float u, bool wall) {
  if (!(u > 0)) return 0;
  return 1 / u - (wall ? kRsiWall : kRsiFloor);
}

GroundUResult CalcSlabOnGroundU(const GroundReductionInput& in) {
  std::vector<std::string> errors;
  CheckCommon(in, errors, false);
  // Needed only when SlabEdgePsi is going to divide by lambdaN.
  if (in.edge != EdgeInsulation::None && !in.psiKnown && !(in.lambdaN > 0))
    errors.emplace_back("Chyba v tepelné vodivosti přídavné okrajové izolace.");
  if (!errors.empty()) return Finish(std::nullopt, std::move(errors));
  const float b = CharacteristicDimension(in);
  const float dt = EquivalentThickness(in);
  std::optional<float> u;
  // A thickness of at least B' counts as well insulated and uses the formula without a logarithm;
  // 4.82 against 5 still takes the logarithmic one.
  if (dt >= b)
    u = in.lambda / (0.457f * b + dt);
  else
    u = FloorFormula(in.lambda, b, dt);
  if (u && in.edge != EdgeInsulation::None) {
    const auto psi = SlabEdgePsi(in, dt);
    u = psi ? std::optional<float>(*u + 2 * *psi / b) : std::nullopt;
  }
  if (u) u = WithGroundwater(*u, in.gw);
  return Finish(u, std::move(errors));
}

GroundUResult CalcSuspendedFloorU(const GroundReductionInput& in) {
  std::vector<std::string> errors;
  CheckCommon(in, errors, false);
  if (!errors.empty()) return Finish(std::nullopt, std::move(errors));
  const float b = CharacteristicDimension(in);
  // The inner surface resistance counts twice because both faces of the floor meet indoor or crawl
  // space air.
  const float floorR = in.rf + kRsiFloor + kRsiFloor;
  const float wallR = in.rwc + kRsiWall + kRse;
  if (!(floorR > 0) || !(wallR > 0)) return Finish(std::nullopt, std::move(errors));
  const float uf = 1 / floorR;
  const float uw = 1 / wallR;
  const float dg = in.w + in.lambda * (in.rg + kRsiFloor + kRse);
  std::optional<float> ug;
  // Up to half a metre of depth the space counts as lying at ground level. Deeper, its underground
  // walls are added, converted to floor area by depth times perimeter over area.
  if (in.zc <= 0.5f) {
    ug = FloorFormula(in.lambda, b, dg);
  } else {
    const auto ubf = FloorFormula(in.lambda, b, dg + 0.5f * in.zc);
    const float dw = in.lambda * wallR;
    const auto ln = Ln(in.zc / dw + 1);
    if (ubf && ln && dw > 0) {
      const float ubw = static_cast<float>((1 + 0.5f * dg / (dg + in.zc)) * (2 * in.lambda / (kPi * in.zc)) * *ln);
      ug = *ubf + in.zc * in.perimeter * ubw / in.area;
    }
  }
  if (!ug) return Finish(std::nullopt, std::move(errors));
  const float g = WithGroundwater(*ug, in.gw);
  // Loss through the walls above ground per floor area: 2/b equals perimeter over area.
  const float ux0 = 2 * in.h * uw / b;
  float u = 0;
  // The floor is in series with the paths out of the space, so their resistances add up; the
  // ventilation kinds differ in what they add to the second part.
  switch (in.ventilation) {
    case CrawlVentilation::None:
      u = 1 / (1 / uf + 1 / (g + ux0));
      break;
    case CrawlVentilation::Natural: {
      const float epsilon = in.openings / in.perimeter;
      const float ux = 1450 * epsilon * in.wind * in.shielding / b + ux0;
      u = 1 / (1 / uf + 1 / (g + ux));
      break;
    }
    case CrawlVentilation::ForcedFromInside:
      u = 1 / (1 / uf + (1 + 1230 * in.flow / (uf * in.area)) / (g + ux0));
      break;
    case CrawlVentilation::ForcedFromOutside:
      u = 1 / (1 / uf + 1 / (g + ux0 + 1230 * in.flow / in.area));
      break;
  }
  return Finish(u, std::move(errors));
}

GroundUResult CalcBasementFloorU(const GroundReductionInput& in) {
  std::vector<std::string> errors;
  CheckCommon(in, errors, true);
  if (!errors.empty()) return Finish(std::nullopt, std::move(errors));
  const float b = CharacteristicDimension(in);
  // Half the depth counts as extra thickness: z = 2 adds 1 m.
  const float x = EquivalentThickness(in) + 0.5f * in.z;
  std::optional<float> u = x >= b ? std::optional<float>(in.lambda / (0.457f * b + x)) : FloorFormula(in.lambda, b, x);
  if (u) u = WithGroundwater(*u, in.gw);
  return Finish(u, std::move(errors));
}

GroundUResult CalcBasementWallU(const GroundReductionInput& in) {
  std::vector<std::string> errors;
  CheckCommon(in, errors, true);
  if (!errors.empty()) return Finish(std::nullopt, std::move(errors));
  const float dw = in.lambda * (in.rw + kRsiWall + kRse);
  const float dt = EquivalentThickness(in);
  // The smaller of the two thicknesses: a wall at 4.52 against a floor at 4.82 gives 4.52.
  const float f = dw >= dt ? dt : dw;
  const auto ln = Ln(in.z / dw + 1);
  std::optional<float> u;
  if (ln && dw > 0 && f + in.z != 0)
    u = WithGroundwater(static_cast<float>((1 + 0.5f * f / (f + in.z)) * (2 * in.lambda / (kPi * in.z)) * *ln), in.gw);
  return Finish(u, std::move(errors));
}

GroundUResult CalcGroundU(const GroundReductionInput& in) {
  switch (in.type) {
    case GroundConstruction::SlabOnGround:
      return CalcSlabOnGroundU(in);
    case GroundConstruction::SuspendedFloor:
      return CalcSuspendedFloorU(in);
    case GroundConstruction::BasementFloor:
      return CalcBasementFloorU(in);
    case GroundConstruction::BasementWall:
      return CalcBasementWallU(in);
  }
  // A type outside the enum is treated as a slab.
  return CalcSlabOnGroundU(in);
}

GroundReduction ComputeReduction(const GroundReductionInput& in, float u0) {
  GroundUResult r = CalcGroundU(in);
  if (r.failed()) return {std::nullopt, std::move(r.errors)};
  float delta = r.u - u0;
  // The reduction cannot exceed U0 itself: a known correction of -2 can push U to -0.52, and the
  // difference of -0.97 from 0.45 is then cut to -0.45.
  if (delta < 0 && std::fabs(delta) > u0) delta = -u0;
  if (!std::isfinite(delta)) return {std::nullopt, {kUndefined}};
  return {delta, {}};
}

std::string ReductionText(float deltaU, char separator) {
  return common::FormatNumberMask(deltaU, "###0.000", separator);
}

}  // namespace calculators
