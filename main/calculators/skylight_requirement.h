// skylight_requirement.h: the required U,N,20 of a skylight converted by the ratio of its
// heat-transfer area to the area of its projection (article 5.2.5 of the requirement standard).
#pragma once

namespace calculators {

// u x heat-transfer area / projection area while both areas are positive; otherwise u unchanged.
[[nodiscard]] float SkylightRequiredU(float u, float projectionArea, float transferArea);

}  // namespace calculators
