// pvgis_climate.h: conversion of a typical-year table in the comma-separated layout of a processed
// PVGIS TMY export into the system's hourly climate data file (common/hourly_climate.h).
//
// Input: one header line "time,temperature_C,ghi_W_m2,dni_W_m2,dhi_W_m2,wind_speed_m_s,
// relative_humidity_percent", then 8,760 lines, one per hour, each stamped with the hour's start in
// UTC (2020-01-01 00:00:00 is the first hour of the year). The climate file keeps the site's standard
// time, the time the calculation places the sun by, so the hours move by the site's time zone: east of
// Greenwich the table's last hours open the local year. The table gives neither the dew point, the
// air pressure nor the wind direction: the dew point is computed from temperature and humidity, the
// pressure is the standard atmosphere's at the site's altitude and the wind direction is written 0.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "tools/epw_climate.h"

namespace tools {

// Dew point [°C] of air at temperature [°C] and relative humidity [%], the inverse of
// VapourPressure (over water at 0 °C and above, over ice below).
double DewPoint(double temperature, double relative_humidity);

// Air pressure [Pa] of the standard atmosphere at an altitude [m].
double StandardPressure(double altitude_m);

// time_zone_h: the site's standard time less UTC in whole hours (1 for Central Europe).
std::variant<std::string, ConversionError> ConvertPvgisToClimate(std::string_view csv_text, double altitude_m,
                                                                 int time_zone_h);

}  // namespace tools
