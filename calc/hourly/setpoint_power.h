// setpoint_power.h: the heating or cooling power that holds a zone-hour at its set point, found from
// the free state and one trial power; the energy-need and capacity passes both take it from here.
#pragma once

#include "calc/model/run_context.h"
#include "calc/hourly/node_balance.h"

namespace calc {

// The heating or cooling power [W] that brings the controlled temperature from theta0 (no power) to the
// set point, by linear interpolation with the trial power P and its temperature theta1; P x 100000
// when the trial does not change the temperature.
[[nodiscard]] double InterpolatedPower(double trial_power, double theta0, double theta1, double setpoint);

// The power that brings the controlled temperature of the hour `balance` solved from its free value
// theta0 to `setpoint`, interpolated between the free state and the state at `trial` [W]. The trial
// state passes the stability stop like every solve (a zero trial is the free state, which the caller
// has checked).
[[nodiscard]] double RequiredPower(const RunContext& rc, int day, int zone, const ZoneNodeBalance& balance,
                                   double trial, double theta0, double setpoint);

}  // namespace calc
