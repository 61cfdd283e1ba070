// required_u_2022.h: the required and recommended heat transfer coefficients of one construction by the
// 2022 edition of the standard, as its required-U window computes them: the table values of the 21
// construction kinds, the correction for the prevailing design indoor temperature (limited to 0.75 ..
// 1.75) and, above 60 % indoor humidity, the limit by the surface-condensation criterion.
#pragma once

#include "main/calculators/required_u.h"

namespace calculators {

inline constexpr int kRequiredURows2022 = 21;

// UN,20 and U,rec of a kind (0..20; item 9 from the glazed share in %); 5.8 for no kind.
[[nodiscard]] float TableUN20Of2022(int row, float fwPercent);
[[nodiscard]] float RecommendedUOf2022(int row, float fwPercent);
// Rsi of the humidity limit: 0.13 for the openings (6, 7, 8, 19, 20), else 0.25 m²K/W.
[[nodiscard]] float InnerSurfaceResistance2022(int row);

// The whole computation of the window; `heavy` changes nothing in this edition.
[[nodiscard]] RequiredUResult CalculateRequiredU2022(const RequiredUInput& in);

}  // namespace calculators
