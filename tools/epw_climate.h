// epw_climate.h: conversion of an hourly weather file in the EPW text format into the system's
// hourly climate data file (common/hourly_climate.h). Used to build the shipped stand-in data sets.
//
// EPW: 8 header lines, then one line per hour with comma-separated fields; the hour field counts
// 1..24 and a line holds the hour that ENDS at that time. Fields read (0-based):
//   1 month, 2 day, 3 hour, 6 dry-bulb [°C], 7 dew point [°C], 8 relative humidity [%],
//   9 station pressure [Pa], 13 global horizontal [Wh/m2], 15 diffuse horizontal [Wh/m2],
//   20 wind direction [deg], 21 wind speed [m/s].
// Climate file: data row r holds the instant r hours after 0:00 on 1 January, so the EPW line of the
// hour ending at instant r goes to row r, and the year's last line (ending at 24:00 on 31 December)
// to row 0. 29 February of a leap-year file is left out. Written columns:
//   den, mesic, hodina: day, month and hour (0..23) of the row's instant
//   teplota [°C], rel_vlhkost [%], tlak_v_p [hPa] (from temperature and humidity, over water above
//   0 °C and over ice below), rosny_bod [°C], abs_vlhkost [kg/m3] (water vapour density),
//   globalni_zareni and difuzni_zareni [W/m2], prime_zareni [W/m2] (beam on the horizontal =
//   global - diffuse, not below 0), rychlost_vetru [m/s], smer_vetru [deg], tlak_vzduchu [hPa].
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tools {

// One hour of an EPW file, as far as the climate file needs it.
struct EpwHour {
  int month = 0;
  int day = 0;
  int hour = 0;  // 1..24, the hour ending at this time
  double temperature = 0;
  double dew_point = 0;
  double relative_humidity = 0;
  double pressure_pa = 0;
  double global = 0;
  double diffuse = 0;
  double wind_direction = 0;
  double wind_speed = 0;
};

// One EPW data line; nullopt when it has too few fields or a field read is not a number.
std::optional<EpwHour> ParseEpwLine(std::string_view line);

// Partial pressure of water vapour [Pa] at temperature [°C] and relative humidity [%].
double VapourPressure(double temperature, double relative_humidity);

// The climate file's data line for data row `row` (0..8,759) holding `hour`, without line end.
std::string ClimateLine(int row, const EpwHour& hour);

struct ConversionError {
  std::string message;
};

// The whole climate file (header line and 8,760 data lines, CR LF line ends) from a year of hours in
// file order, each the hour ending at its time; an error unless there are exactly 8,760.
std::variant<std::string, ConversionError> ClimateFileFromHours(const std::vector<EpwHour>& hours);

// The whole climate file (header line and 8,760 data lines, CR LF line ends) from an EPW file's
// text; an error when the file does not hold exactly one year of hours (a leap day left out).
std::variant<std::string, ConversionError> ConvertEpwToClimate(std::string_view epw_text);

}  // namespace tools
