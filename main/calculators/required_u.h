// required_u.h: the required and recommended heat transfer coefficients of one construction by the
// 2011 edition of the standard, as the required-U window computes them: the tabulated values of a
// construction row, the correction for the prevailing design indoor temperature and, above 60 %
// indoor humidity, the limit by the surface-condensation criterion.
#pragma once

#include <optional>
#include <string_view>

namespace calculators {

inline constexpr int kRequiredURows = 21;
inline constexpr float kNoLimit = 5.8f;

struct RequiredUInput {
  int row = 0;            // 0..20; any other: no row (5.8)
  bool heavy = true;      // row 3: heavy (U,rec,20 0.25) or light (0.20)
  float fwPercent = 0;    // row 20: glazed share of the curtain wall [%]
  float thetaI = 20;      // design indoor temperature [°C]
  float phiI = 50;        // indoor relative humidity [%]
  float deltaTai = 0;     // indoor air minus design indoor temperature [K]
  float thetaE = -15;     // temperature on the outer side [°C]
  float thetaIm = 20;     // prevailing design indoor temperature of the building [°C]
};

struct RequiredUResult {
  float un20 = 0, un = 0, urec = 0;
  bool badInterior = false;  // the humidity criterion found no vapour pressure (the window warns)
};

[[nodiscard]] float TableUN20(int row, float fwPercent);
[[nodiscard]] float TableURec20(int row, bool heavy, float fwPercent);

// U,N,φ [W/(m²K)] of the surface-condensation criterion; 5.8 when θai is not above θe or when the
// vapour pressure is 0 (`noVapour` then true).
[[nodiscard]] float RequiredUForHumidity(float thetaAi, float thetaE, float phiI, float rsi, bool& noVapour);

[[nodiscard]] RequiredUResult CalculateRequiredU(const RequiredUInput& in);

}  // namespace calculators
