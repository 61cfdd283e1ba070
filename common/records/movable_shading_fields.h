// movable_shading_fields.h: the movable-shading inputs that the transparent and the curtain-wall
// records both hold, each under its own field names: their built-in defaults and how an older record,
// which holds only the device's shading factor, derives them. One piece of code serves both records
// through the tables of their field names below (the calculation reads the inputs through them too).
#pragma once

#include <cmath>

#include "common/records/curtain_wall_record.h"
#include "common/records/record.h"
#include "common/records/transparent_record.h"
#include "platform/text/decimal_text.h"

namespace common::records {

// The record's fields of the movable shading (all Singles).
template <class L>
struct MovableShadingFields {
  using F32 = FieldName<L, FieldType::Single>;
  F32 device;               // a device given (1) or not (0)
  F32 light_transmittance;  // of the device
  F32 shading_factor;       // of the device; the only movable input of older records
  F32 details_known;        // the device described in detail
  F32 position;             // DevicePosition
  F32 solar_transmittance;  // TauE,B
  F32 solar_reflectance;    // RoE,B
  F32 blinds45;             // blinds at 45°
  F32 control;              // ShadingDeviceControl
  F32 shutter_mode;
};

// The fields of the transparent record (windows, doors) and of the curtain-wall record.
inline constexpr MovableShadingFields<TransparentRecordLayout> kTransparentMovableShading{
    "MovableShading",
    "DeviceLightTransmittance",
    "DeviceShadingFactor",
    "ShadingDetailsKnown",
    "DevicePosition",
    "DeviceSolarTransmittance",
    "DeviceSolarReflectance",
    "Blinds45",
    "DeviceControl",
    "ShutterMode",
};
inline constexpr MovableShadingFields<CurtainWallRecordLayout> kCurtainWallMovableShading{
    "HasShadingDevice",
    "DeviceLightTransmittance",
    "DeviceReductionFactor",
    "DeviceDetailed",
    "DevicePosition",
    "DeviceSolarTransmittance",
    "DeviceSolarReflectance",
    "DeviceBlinds45",
    "DeviceControl",
    "ShutterMode",
};

// The inputs of a device described in detail at their built-in values: outside the glazing, TauE,B 0,
// RoE,B 0.7, blinds at 45°, manual control closed above 300 W/m²; not described in detail.
template <class L>
void set_default_shading_device_details(Record<L>& r, const MovableShadingFields<L>& f) {
  r.set_f32(f.details_known, 0.0f);
  r.set_f32(f.position, static_cast<float>(DevicePosition::OutsideGlazing));
  r.set_f32(f.solar_transmittance, 0.0f);
  r.set_f32(f.solar_reflectance, 0.7f);
  r.set_f32(f.blinds45, 1.0f);
  r.set_f32(f.control, static_cast<float>(ShadingDeviceControl::Manual300));
}

// No device, light transmittance and shading factor 1, the details at their built-in values.
template <class L>
void set_movable_shading_defaults(Record<L>& r, const MovableShadingFields<L>& f) {
  r.set_f32(f.device, 0.0f);
  r.set_f32(f.light_transmittance, 1.0f);
  r.set_f32(f.shading_factor, 1.0f);
  set_default_shading_device_details(r, f);
}

// An older record's movable shading from its shading factor: a factor below 1 is a device with light
// transmittance factor - 0.05 (to two decimals, as the page shows it), else no device and 1; the
// details at their built-in values, shutter mode 0.
template <class L>
void derive_movable_shading_from_factor(Record<L>& r, const MovableShadingFields<L>& f) {
  const float factor = r.f32(f.shading_factor);
  const bool device = factor < 1.0f;
  const double two_decimals = platform::text::round_decimal_text(static_cast<double>(factor) - 0.05, 2,
                                                                platform::text::HalfRounding::kAwayFromZero);
  r.set_f32(f.device, device ? 1.0f : 0.0f);
  r.set_f32(f.light_transmittance, device ? static_cast<float>(two_decimals) : 1.0f);
  set_default_shading_device_details(r, f);
  r.set_f32(f.shutter_mode, 0.0f);
}

}  // namespace common::records
