/*
 * Separates reading the climate table from computing, so that LightCellsOfHour does the table
 * access and ExternalIlluminanceOf works from its cells and the hour's irradiance alone.
 * ExternalIlluminanceOfHour chains the two for a single hour. A measured value that is not
 * negative ends the work before the sun's position is needed.
 */
#include "calc/hourly/hour_external_illuminance.h"

#include "calc/envelope/illuminance_external.h"
#include "calc/zones/surface_irradiance.h"
#include "common/solar/solar_geometry.h"
#include "common/solar/solar_irradiance.h"

namespace calc {

float ExternalIlluminanceOfHour(const RunContext& rc, const HourlyFiles& files, const PassHour& at) {
  return ExternalIlluminanceOf(rc, at, LightCellsOfHour(files, at));
}

HourLightCells LightCellsOfHour(const HourlyFiles& files, const PassHour& at) {
  HourLightCells cells;
  cells.measured = GetClimateHourIlluminance(files, at.day, at.hour);
  // Left at 0 beside a measured value; ExternalIlluminanceOf returns before reading it, so both
  // sign tests must agree.
  if (cells.measured < 0) cells.dewPoint = GetClimateHourDewPoint(files, at.day, at.hour);
  return cells;
}

float ExternalIlluminanceOf(const RunContext& rc, const PassHour& at, const HourLightCells& cells) {
  namespace solar = common::solar;
  ClimateHourLight light;
  light.measured_illuminance = cells.measured;
  // A measured 0 is a valid dark hour and does not fall through to the model.
  if (light.measured_illuminance >= 0) return light.measured_illuminance;
  // The warm-up days before 1 January are days of December: their sun is December's.
  const int n = solar::DayOfYear(at.month, at.dayOfMonth);
  const solar::SunPosition p = SunPositionOfHour(rc, at.month, at.dayOfMonth, at.hour);
  const SunForLight sun{p.altitude, p.zenith, p.air_mass,
                        solar::ExtraterrestrialIrradiance(n, solar::SolarConstant::k1370)};
  light.global_horizontal = at.climate.GlobalHoriz;
  light.diffuse_horizontal = at.climate.DiffuseHoriz;
  light.direct_horizontal = at.climate.Direct;
  light.dew_point = cells.dewPoint;
  return HourlyExternalIlluminance(sun, light);
}

}  // namespace calc
