// window_shading_device.h: the hourly switching of a window's movable shading device (EN ISO 52016-1
// control rules and the user settings) and the g-value of the window with the device closed (a reduction
// factor, or the simplified method of EN ISO 52022-1 from the device's optical data).
//
// Units: irradiance [W/m2], U [W/(m2 K)], g, tau, rho [-].
#pragma once

#include "calc/model/element_records.h"

namespace calc {

// g of the window with the device closed: pvG x sdRedfactor without detailed data; otherwise by the
// device position (0 external, 1 internal, 2 between the panes) from pvG, pvUg, sdTauz and sdRoEz
// (for venetian blinds at 45 degrees tau := 0.65 tau + 0.15 rho and rho := (0.7 tau + 0.75) rho first);
// pvG for another position.
[[nodiscard]] float ShadedWindowTransmittance(const TransparentConstruction& window);

// Whether the device is closed this hour for the total irradiance on the window G and its count of
// consecutive closed hours before the hour. Codes 0, 1: G > 300, or G > 200 once closed; 2: G > 200 or
// the second closed hour; 3 always; 4 never; 5, 6, 7: above 400, 500, 600.
[[nodiscard]] bool DeviceClosed(int control, float irradiance, int closed_hours);

// UpdateShadedWindowTransmittance: sets the window's g for the hour from the diffuse and direct
// irradiance on it [W/m2] and advances its closed-hours count (reset to 0 when open). A window with
// detailed data and a control code outside 0..7 keeps its device closed without counting; without
// detailed data such a code leaves the device open.
void UpdateShadedWindowTransmittance(TransparentConstruction& window, float diffuse, float direct);

}  // namespace calc
