// air_device_kinds.h: the kinds of a zone's air-handling devices and the check that a one-fan device
// moves air on its own side only, which the fan gains and the fan energy both make.
#pragma once

#include <cstdint>

namespace calc {

// vent_Zarizeni.Typ of an air-handling device.
inline constexpr uint8_t kExhaustFan = 0;
inline constexpr uint8_t kSupplyUnit = 1;  // supply unit with one fan
inline constexpr uint8_t kExtractUnit = 2;  // extract unit with one fan
inline constexpr uint8_t kSupplyExtractUnit = 3;

// A device's nominal flows and its flows of the hour [m3/h].
struct AirDeviceFlows {
  float supply = 0, nominal_supply = 0, exhaust = 0, nominal_exhaust = 0;
};

// An exhaust fan or extract unit needs an exhaust flow (nominal and of the hour) and no supply flow, a
// supply unit the other way round; otherwise FatalError with the zone's input-stop message naming the
// kind. Other kinds pass.
void CheckAirDeviceKindMatchesFlows(int zone, uint8_t kind, const AirDeviceFlows& f);

}  // namespace calc
