// pvgis_climate.h: conversion of a typical-year table in the comma-separated layout of a processed
// PVGIS TMY export into the system's hourly climate data file (common/hourly_climate.h).
//
// Input: one header line "time,temperature_C,ghi_W_m2,dni_W_m2,dhi_W_m2,wind_speed_m_s,
// relative_humidity_percent", then 8,760 lines, one per hour, each stamped with the hour's start
// (2020-01-01 00:00:00 is the first hour of the year). The table gives neither the dew point, the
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

std::variant<std::string, ConversionError> ConvertPvgisToClimate(std::string_view csv_text, double altitude_m);

}  // namespace tools
