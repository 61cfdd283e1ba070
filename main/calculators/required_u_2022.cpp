/*
 * Applies the 2022 table, temperature correction and humidity limit, sharing the input, the result
 * type and RequiredUForHumidity with the 2011 computation. CalculateRequiredU2022 works out the
 * limit first but applies it last, after the correction, so the correction never scales it.
 */
#include "main/calculators/required_u_2022.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/requirement_types.h"

namespace calculators {
namespace {

struct Kind {
  float un20, urec;
  bool opening;
};
constexpr int kCurtainWall = 9;
// Each urec is 0.7 times its un20, the ratio the curtain wall formula uses too. Item 9 is a
// placeholder of zeros, so the table functions must branch on kCurtainWall before reading it.
constexpr std::array<Kind, kRequiredURows2022> kKinds{{
    {0.30f, 0.21f, false},  {0.30f, 0.21f, false},   {0.24f, 0.168f, false}, {0.24f, 0.168f, false},
    {0.45f, 0.315f, false}, {0.30f, 0.21f, false},   {1.5f, 1.05f, true},    {1.5f, 1.05f, true},
    {1.7f, 1.19f, true},    {0, 0, false},           {0.30f, 0.21f, false},  {0.30f, 0.21f, false},
    {0.85f, 0.595f, false}, {0.30f, 0.21f, false},   {1.05f, 0.735f, false}, {1.05f, 0.735f, false},
    {1.3f, 0.91f, false},   {2.2f, 1.54f, false},    {2.7f, 1.89f, false},   {3.0f, 2.1f, true},
    {1.5f, 1.05f, true},
}};

bool Known(int row) { return row >= 0 && row < kRequiredURows2022; }

float CurtainWallUN20(float fwPercent) {
  const float fw = std::min(fwPercent / 100.0f, 1.0f);
  // A share of 40 % gives 0.25 + 0.48 = 0.73, and 80 % gives 0.7 + 0.48 = 1.18.
  return fw <= 0.5f ? 0.25f + 1.2f * fw : 0.7f + 0.6f * fw;
}

}  // namespace

float TableUN20Of2022(int row, float fwPercent) {
  if (row == kCurtainWall) return CurtainWallUN20(fwPercent);
  return Known(row) ? kKinds[row].un20 : kNoLimit;
}

float RecommendedUOf2022(int row, float fwPercent) {
  if (row == kCurtainWall) return 0.7f * CurtainWallUN20(fwPercent);
  return Known(row) ? kKinds[row].urec : kNoLimit;
}

// Known is tested first and guards the index; an unknown row gets 0.25.
float InnerSurfaceResistance2022(int row) { return Known(row) && kKinds[row].opening ? 0.13f : 0.25f; }

RequiredUResult CalculateRequiredU2022(const RequiredUInput& in) {
  RequiredUResult r;
  const float thetaIm = in.thetaIm > 0 ? in.thetaIm : 5.0f;
  const float deltaTai = std::max(in.deltaTai, 0.0f);
  r.un20 = TableUN20Of2022(in.row, in.fwPercent);
  // Starting at 5.8 lets the minimum below run at any humidity; exactly 60 % still sets no limit.
  float limit = kNoLimit;
  if (in.phiI > 60) {
    const float humidity =
        RequiredUForHumidity(in.thetaI + deltaTai, in.thetaE, in.phiI, InnerSurfaceResistance2022(in.row), r.badInterior);
    limit = static_cast<float>(common::RoundHalfEvenDecimal(humidity, 2));
  }
  r.un = r.un20;
  r.urec = RecommendedUOf2022(in.row, in.fwPercent);
  // Changes un and urec in place and leaves un20 alone. At 15 °C the factor 16/11 turns 0.30 into
  // 0.44 and 0.21 into 0.31.
  common::CorrectRequiredU2022(thetaIm, r.un, r.urec);
  // At 20 °C inside, -15 °C outside and 80 % humidity the limit is 0.24: a wall's un falls from
  // 0.30 to 0.24, while its urec of 0.21 stays.
  r.un = std::min(r.un, limit);
  r.urec = std::min(r.urec, limit);
  return r;
}

}  // namespace calculators
