// setpoint_power.cpp: the power to the set point by interpolation with a trial power.
#include "calc/hourly/setpoint_power.h"

#include "calc/hourly/hourly_pass_zone_hour.h"

namespace calc {

double InterpolatedPower(double trial_power, double theta0, double theta1, double setpoint) {
  if (theta1 == theta0) return trial_power * 100000.0;
  return trial_power * (setpoint - theta0) / (theta1 - theta0);
}

double RequiredPower(const RunContext& rc, int day, int zone, const ZoneNodeBalance& balance, double trial,
                     double theta0, double setpoint) {
  if (trial != 0) CheckNodeStability(rc, day, zone, balance, trial);
  return InterpolatedPower(trial, theta0, ControlledTemperature(rc, balance.Temperatures(trial)), setpoint);
}

}  // namespace calc
