// material_lambda.h: the thermal conductivity computed from a material's characteristic value and
// its conditions of use, by EN ISO 10456 (measured moisture and a conversion factor) or else by
// ČSN 73 0540-3 (its moisture factor Zu, the material factor Z2 and the interior's vapour pressure).
#pragma once

#include "common/saturation_pressure.h"

namespace materials {

enum class Construction { ExteriorWall, ExteriorRoof, Interior };

struct ConditionsOfUse {
  float lambda_k = 0, zu = 0, z2 = 0, u_char = 0, u_exp = 0, fu = 0;  // u in % by mass
  Construction construction = Construction::ExteriorWall;
  bool condensing = false, weather_contact = false;
  common::VapourPressureBand band = common::VapourPressureBand::Low;
};

// λk, Zu, Z2 and u23/80 all above 0: the data the computation needs; otherwise the user is asked.
[[nodiscard]] bool ConditionDataComplete(const ConditionsOfUse& in);

// λ in single precision; EN ISO 10456 when fu and uexp are above 0 (the exponent capped: above 50
// the factor is 5.2·10²¹), else ČSN 73 0540-3.
[[nodiscard]] float ComputedLambda(const ConditionsOfUse& in);

}  // namespace materials
