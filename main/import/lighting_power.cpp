/*
 * Works out a sub-zone's specific lighting power, from the table or from its installed power, and
 * stores it in the record; SetUserDecidedLighting prepares the inputs that
 * LightingPowerFromRoomIndex reads.
 */
#include "main/import/lighting_power.h"

#include "common/number_mask.h"
#include "main/calculators/lighting_power.h"

namespace import_previous {

float LightingPowerByRoomIndex(std::uint8_t type, float x, std::uint8_t zone_type) {
  if (type == 4) return zone_type == 2 ? 0.05f : 0.032f;
  if (type > 3) return 0.0f;
  // As the page keeps it, so that a table value halfway between two thousandths rounds as the page
  // and the lighting calculator show it.
  return common::ValueThroughMask(calculators::lighting::SpecificPower(type, x), "####0.000");
}

void LightingPowerFromRoomIndex(common::records::SubZoneRecord& r) {
  r.set_f32("LightingSpecificPower", common::ValueThroughMask(
      LightingPowerByRoomIndex(r.u8("LightingType"), r.f32("RoomIndex"), r.u8("SubZoneKind")), "####0.000"));
}

void LightingPowerFromInstalledPower(common::records::SubZoneRecord& r) {
  const double illuminance = r.f32("RequiredIlluminance"), area = r.f32("InternalFloorSpace");
  const double area_use = r.u8("SpaceUseInIlluminance") == 1 ? 1.0 : r.f32("SpaceUseFactor");
  const double f6 = r.f32("LightSourceTypeFactor");
  const float f5 = r.f32("ConstantIlluminanceFactor");
  // A constant-illuminance factor other than exactly 1 takes the place of the maintenance factor:
  // 0.9 gives k = 2 x 0.9 - 1 = 0.8, and 0.8 / k then leaves the divisor unscaled. A zero or
  // negative k becomes 0.1, so that the division by k stays finite.
  double k = f5 == 1.0f ? r.f32("MaintenanceFactor") : 2.0 * f5 - 1.0;
  if (k <= 0) k = 0.1;
  const double d = illuminance * area * area_use * f6 * (0.8 / k);
  r.set_f32("LightingSpecificPower", common::ValueThroughMask(static_cast<float>(d > 0 ? r.f32("LightingPower") / d : 0.0), "######0.000"));
}

void SetUserDecidedLighting(common::records::SubZoneRecord& r) {
  r.set_u8("UserDecidesLighting", 1);
  r.set_u8("LightingPowerMethod", 0);
  r.set_u8("LightingType", 4);
  const bool residential_like = r.u8("SubZoneKind") == 0 || r.u8("SubZoneKind") == 2 || r.u8("SubZoneKind") == 3;
  r.set_f32("DaylightDependencyFactor", residential_like ? 0.8f : 1.0f);
  r.set_f32("LightSourceTypeFactor", residential_like ? 1.7f : 1.1f);
  r.set_f32("ConstantIlluminanceFactor", 1.0f);
  r.set_f32("ControlSystemFactor", 1.0f);
  r.set_f32("LightSourceEfficacy", 20.0f);
  // This value holds until LightingPowerFromRoomIndex runs: with type 4 that gives 0.032 again,
  // but 0.05 for kind 2.
  r.set_f32("LightingSpecificPower", 0.032f);
}

}  // namespace import_previous
