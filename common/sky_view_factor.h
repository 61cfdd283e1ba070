// sky_view_factor.h: the share of the sky that a surface sees, from its slope, as every page of the
// envelope computes it when a slope is typed or taken from a type.
#pragma once

namespace common {

// (1 + cos β) / 2 for the slope β in degrees, with π taken as 3.1415 as the method writes it, held
// within 0 to 1: 1 for a horizontal surface, 0.5 for a vertical one, 0.91 for a 35° roof.
[[nodiscard]] float SkyViewFactorOfSlope(double slope_degrees);

}  // namespace common
