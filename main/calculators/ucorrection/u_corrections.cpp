/*
 * Computes the separate corrections for air gaps, fasteners and inverted roofs and serves the
 * dialog's list values. Where a correction depends on the insulation's share of the total
 * resistance, that resistance is first cut to an upper bound and the ratio is then squared.
 */
#include "main/calculators/ucorrection/u_corrections.h"

namespace calculators {
namespace {

constexpr std::array<float, 8> kRainfall{1.0f, 1.1f, 3.7f, 1.3f, 2.9f, 1.3f, 1.0f, 0.9f};
constexpr std::array<float, 8> kDrainage{83, 5, 1, 100, 83.2f, 62.4f, 41.6f, 41.6f};

float Squared(float x) { return x * x; }

}  // namespace

float AirGapLevelValue(int level) {
  if (level == 1) return 0.01f;
  if (level == 2) return 0.04f;
  return 0;
}

float AirGapCorrection(int level, float r1, float r, float rsi, float rse) {
  if (r1 > r) r1 = r;
  float rt = r + rsi + rse;
  if (rt <= 0) rt = 0.17f;
  // Level 2 with r1 = 3 and rt = 4 gives 0.04 * 0.5625 = 0.0225.
  return AirGapLevelValue(level) * Squared(r1 / rt);
}

// Type -1, no selection, also falls under the conductivity formula.
bool FastenerByConductivity(int type) { return type <= 1; }

float FastenerPointValue(int type) {
  if (type == 2) return 0.004f;
  if (type == 3 || type == 4) return 0.002f;
  return 0.008f;
}

float FastenerCorrection(const FastenerInput& in) {
  // A known point value bypasses type, geometry and resistances.
  if (in.chiKnown) return in.lambdaOrChi * in.count;
  if (!FastenerByConductivity(in.type)) return FastenerPointValue(in.type) * in.count;
  if (in.d0 <= 0) return 0;
  // The recess lowers the factor in proportion: d0 = 0.2 and recess = 0.05 give 0.8 * 0.75 = 0.6.
  const float alpha = 0.8f * (in.d0 - in.recess) / in.d0;
  const float af = in.areaMm2 / 1000000;
  const float r1 = in.r1 > in.rt ? in.rt : in.r1;
  if (in.rt <= 0) return 0;
  return alpha * in.lambdaOrChi * af * in.count / in.d0 * Squared(r1 / in.rt);
}

float InvertedRoofCorrection(float p, float ri, float rt, float fPercent) {
  const float fx = fPercent * kRainFactorX / 100;
  if (ri > rt) ri = rt;
  if (rt > 0 && ri >= 0 && p >= 0) return fx * p * Squared(ri / rt);
  return 0;
}

std::optional<float> LocationRainfall(int index) {
  // List positions start at 1; the range is checked before the shift to the array index.
  if (index < 1 || index > static_cast<int>(kRainfall.size())) return std::nullopt;
  return kRainfall[index - 1];
}

std::optional<float> ArrangementDrainage(int index) {
  if (index < 1 || index > static_cast<int>(kDrainage.size())) return std::nullopt;
  return kDrainage[index - 1];
}

float AnchorCrossSection(std::string_view key) {
  if (key == "Kotva1") return 9.62f;
  if (key == "Kotva2") return 18.1f;
  if (key == "Kotva3") return 31.17f;
  return 0;
}

}  // namespace calculators
