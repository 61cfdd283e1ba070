// protocol_names.h: the name tables that the protocol, the results and the register export share:
// energy carriers by code, the labels of the reference building's two carriers, the kinds of air
// devices and the source types (register designations of heat and cold sources, the protocol's cooling
// source kinds). A code outside a table gives an empty text.
#pragma once

#include <cstdint>
#include <string>

#include "common/carrier_factors.h"

namespace calc {

// Carrier codes 0..13 ("zemní plyn" .. "obecný energonositel (individuální zadání)").
[[nodiscard]] std::string EnergyCarrierName(int code);
// "ref. energonositel 1 (f,pN=1,0)" for code 0, "ref. energonositel 2 (f,pN=2,6)" for any other (the
// electricity factor of the edition in force: 2,1 from 1 September 2024).
[[nodiscard]] std::string CarrierHeadingText(int code, common::FactorEdition edition);
// Air device types 0..3.
[[nodiscard]] std::string AirDeviceTypeName(int type);
// Register designation of a heat or hot-water source, codes 0..41.
[[nodiscard]] std::string HeatSourceTypeName(int code);
// Register designation of a cold source, codes 0..6.
[[nodiscard]] std::string CoolingSourceTypeName(int code);
// The protocol's name of a cooling source type, codes 0..12.
[[nodiscard]] std::string CoolingSourceKindName(int code);

}  // namespace calc
