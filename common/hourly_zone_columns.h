// hourly_zone_columns.h: the input block of a zone's hourly file (<task stem>_HodinovaData_Zona<NN>.csv):
// its 69 columns, by index and by the exact name of the header line. Data row r (column names on)
// holds hour r + 1 of the 365-day year; column 0 is the hour number. The writer of the block is in
// main/hourly/hourly_zone_header.h; the readers are in hourly_csv_readers.h.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace common {

inline constexpr int kHourlyZoneInputColumns = 69;
inline constexpr int kHourlyZoneInputRows = 8760;
// A file shorter than this lacks columns: every writer of the block fills it again.
inline constexpr std::uintmax_t kShortHourlyFileBytes = 900000;

// Column indices of the input block that code refers to by meaning (the system and device shares in
// between, 16 to 63, are addressed by their index).
enum HourlyZoneColumn : int {
  kHourColumn = 0,
  kHeatingSetPoint = 1,             // [°C]
  kCoolingSetPoint = 2,             // [°C]
  kNaturalAirChangeRate = 3,        // [1/h] in the naturally ventilated part
  kForcedSupplyFlow = 4,            // [m3/h]
  kForcedExhaustFlow = 5,           // [m3/h]
  kLightingIlluminance = 6,         // required illuminance x FCA [lx]
  kGainsPeople = 7,                 // [W/m2]
  kGainsAppliances = 8,             // [W/m2]
  kHotWaterVolume = 9,              // [m3/h]
  kVapourProduction = 10,           // [g/h/m2]
  kInflowAirTemperature = 11,       // [°C]
  kGainsAdditional = 12,            // [W]
  kHotWaterAdditionalEnergy = 13,   // [MJ]
  kHumidityMaximum = 14,            // [%]
  kHumidityMinimum = 15,            // [%]
  kNaturalInflow = 64,              // [m3/h]
  kLightingAbsenceFactor = 65,      // [-]
  kUnderpressureInflow = 66,        // [m3/h]
  kPhotovoltaicsEntered = 67,       // [Wh]
  kSolarCollectorsEntered = 68,     // [Wh]
};

// The header line's names, in column order, exactly as the files carry them (UTF-8 here; the file
// holds them in code page 1250).
inline constexpr std::array<std::string_view, kHourlyZoneInputColumns> kHourlyZoneColumnNames = {
    "Hour",
    "Temperature: heating [°C]",
    "Temperature: cooling [°C]",
    "Natural ventilation: air change rate in naturally ventilated part of zone [1/h]",
    "Forced ventilation: supply air flow [m3/h]",
    "Forced ventilation: exhaust air flow [m3/h]",
    "Lighting: required illuminance multiplied by factor for reduced power of area FCA [lx]",
    "Internal gains: people [W/m2]",
    "Internal gains: appliances [W/m2]",
    "Hot water: water volume [m3/h]",
    "Water vapor: production [g/h/m2]",
    "Forced ventilation: inflow air temperature [C]",
    "Internal gains: additional sources [W]",
    "Hot water: additional energy needs [MJ]",
    "Relative humidity: Required maximum [%]",
    "Relative humidity: Required minimum [%]",
    "1st heating system: Total share [%]",
    "1st heating system: 1st source [%]",
    "1st heating system: 2nd source [%]",
    "1st heating system: 3rd source [%]",
    "2nd heating system: Total share [%]",
    "2nd heating system: 1st source [%]",
    "2nd heating system: 2nd source [%]",
    "2nd heating system: 3rd source [%]",
    "3rd heating system: Total share [%]",
    "3rd heating system: 1st source [%]",
    "3rd heating system: 2nd source [%]",
    "3rd heating system: 3rd source [%]",
    "1st air transport device: Inflow share [%]",
    "2nd air transport device: Inflow share [%]",
    "3rd air transport device: Inflow share [%]",
    "1st air transport device: Outflow share [%]",
    "2nd air transport device: Outflow share [%]",
    "3rd air transport device: Outflow share [%]",
    "1st humidification device: Share [%]",
    "2nd humidification device: Share [%]",
    "3rd humidification device: Share [%]",
    "1st dehumidification device: Share [%]",
    "2nd dehumidification device: Share [%]",
    "3rd dehumidification device: Share [%]",
    "1st hot water system: Total share [%]",
    "1st hot water system: 1st source [%]",
    "1st hot water system: 2nd source [%]",
    "1st hot water system: 3rd source [%]",
    "2nd hot water system: Total share [%]",
    "2nd hot water system: 1st source [%]",
    "2nd hot water system: 2nd source [%]",
    "2nd hot water system: 3rd source [%]",
    "3rd hot water system: Total share [%]",
    "3rd hot water system: 1st source [%]",
    "3rd hot water system: 2nd source [%]",
    "3rd hot water system: 3rd source [%]",
    "1st cooling system: Total share [%]",
    "1st cooling system: 1st source [%]",
    "1st cooling system: 2nd source [%]",
    "1st cooling system: 3rd source [%]",
    "2nd cooling system: Total share [%]",
    "2nd cooling system: 1st source [%]",
    "2nd cooling system: 2nd source [%]",
    "2nd cooling system: 3rd source [%]",
    "3rd cooling system: Total share [%]",
    "3rd cooling system: 1st source [%]",
    "3rd cooling system: 2nd source [%]",
    "3rd cooling system: 3rd source [%]",
    "Natural ventilation: total air flow in [m3/h]",
    "Lighting: Absence factor [-]",
    "Underpressure ventilation: flow in through openings [m3/h]",
    "Photovoltaics: Directly entered production [Wh]",
    "Solar collectors: Directly entered production [Wh]",
};

}  // namespace common
