/*
 * Computes the required and recommended U in a fixed sequence: table value, temperature
 * correction, rounding, then the humidity limit. CalculateRequiredU drives the other functions,
 * which keep no state. kNoLimit serves both as the answer for an unknown row and as the limit when
 * the humidity criterion does not apply, so taking the minimum needs no special case.
 */
#include "main/calculators/required_u.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/requirement_types.h"
#include "common/saturation_pressure.h"
#include "platform/text/fixed_text.h"

namespace calculators {
namespace {

struct TableRow {
  float un20, urec20;
};
// Rows 0..19; row 3's U,rec,20 is that of a heavy wall; row 20 depends on the glazed share.
constexpr std::array<TableRow, 20> kTable{{{0.24f, 0.16f}, {0.30f, 0.20f}, {0.24f, 0.16f}, {0.30f, 0.25f},
                                           {0.30f, 0.20f}, {0.45f, 0.30f}, {0.85f, 0.60f}, {0.60f, 0.40f},
                                           {0.75f, 0.50f}, {0.75f, 0.50f}, {1.05f, 0.70f}, {1.05f, 0.70f},
                                           {1.30f, 0.90f}, {2.20f, 1.45f}, {2.70f, 1.80f}, {1.50f, 1.20f},
                                           {1.70f, 1.20f}, {3.50f, 2.30f}, {1.40f, 1.10f}, {2.60f, 1.70f}}};
// This index lies just past the end of kTable, so both table functions must handle it before they
// index the array.
constexpr int kCurtainWallRow = 20;

// Shares above 100 % count as 100 %; the lower end is not limited.
float GlazedShare(float fwPercent) { return std::min(fwPercent / 100.0f, 1.0f); }

bool IsOpening(int row) { return row >= 15 && row <= 19; }

}  // namespace

float TableUN20(int row, float fwPercent) {
  if (row == kCurtainWallRow) {
    const float fw = GlazedShare(fwPercent);
    // The two lines meet at 50 %, where both give 1.0. A share of 40 % gives 0.3 + 0.56 = 0.86.
    return fw <= 0.5f ? 0.3f + 1.4f * fw : 0.7f + 0.6f * fw;
  }
  return row >= 0 && row < static_cast<int>(kTable.size()) ? kTable[row].un20 : kNoLimit;
}

float TableURec20(int row, bool heavy, float fwPercent) {
  if (row == kCurtainWallRow) return GlazedShare(fwPercent) + 0.2f;
  if (row == 3 && !heavy) return 0.20f;
  return row >= 0 && row < static_cast<int>(kTable.size()) ? kTable[row].urec20 : kNoLimit;
}

float RequiredUForHumidity(float thetaAi, float thetaE, float phiI, float rsi, bool& noVapour) {
  noVapour = false;
  const float p = common::PartialVapourPressure(thetaAi, phiI);
  if (p == 0) {
    noVapour = true;
    return kNoLimit;
  }
  const float lnP = std::log(p);
  // Inverts the saturation pressure to get the dew point, with one set of constants below 0 °C and
  // one above. Both give about 0 °C at 610.75 Pa, so there is no step at the switch.
  const float thetaW = p < 610.75f ? (273.0f * lnP - 1751.21055f) / (28.9205f - lnP)
                                   : (236.0f * lnP - 1513.867f) / (23.59f - lnP);
  if (!(thetaAi - thetaE > 0)) return kNoLimit;
  // With θai 20, θe -15, rsi 0.25 and a dew point of 16.45 the limit is 0.6 * 3.55 / 8.75 = 0.243.
  return 0.6f * (thetaAi - thetaW) / (rsi * (thetaAi - thetaE));
}

RequiredUResult CalculateRequiredU(const RequiredUInput& in) {
  RequiredUResult r;
  // A prevailing temperature of 0 or below counts as not given and is taken as 5 °C.
  const float thetaIm = in.thetaIm > 0 ? in.thetaIm : 5.0f;
  const float deltaTai = std::max(in.deltaTai, 0.0f);
  r.un20 = TableUN20(in.row, in.fwPercent);
  r.un = r.un20;
  r.urec = TableURec20(in.row, in.heavy, in.fwPercent);
  const auto e1 = static_cast<float>(common::RequiredUTemperatureFactor2011(thetaIm));
  r.un *= e1;
  r.urec *= e1;
  // Rounding comes before the comparison with the limit, which is rounded the same way; un20 keeps
  // the plain table value.
  r.un = common::RoundRequiredU(r.un);
  r.urec = common::RoundRequiredU(r.urec);
  if (in.phiI > 60) {
    const float rsi = IsOpening(in.row) ? 0.13f : 0.25f;
    const float limit =
        common::RoundRequiredU(RequiredUForHumidity(in.thetaI + deltaTai, in.thetaE, in.phiI, rsi, r.badInterior));
    r.un = std::min(r.un, limit);
    r.urec = std::min(r.urec, limit);
  }
  return r;
}

}  // namespace calculators
