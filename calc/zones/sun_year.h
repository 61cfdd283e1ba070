// sun_year.h: the sun of every hour of the year at one site, shared by the threads of the process. The
// shading of every zone and the daylight ask for the same hours in every pass, the zones of one hour
// on several threads, and the variants calculated side by side at the same site at the same time. Each
// hour is worked out once, by the first thread that asks for it or by a thread that works the year
// out ahead of the passes, and read by the others from then on; every answer is the one
// common::solar::HourlySunPosition gives for it.
#pragma once

#include <future>

#include "common/solar/solar_geometry.h"

namespace calc {

// HourlySunPosition of month 1..12, day 1..31 (its number in the year), hour 1..24 at the site.
[[nodiscard]] common::solar::SunPosition SunOfYearHour(const common::solar::Site& site, int month, int day, int hour);

// Works out every hour of the days of the year at the site that no thread has worked out yet.
void WorkOutSunYear(const common::solar::Site& site);

// WorkOutSunYear on a thread of its own, which the returned future waits for when it goes (an invalid
// future when no thread can be had: the hours are worked out where they are asked for).
[[nodiscard]] std::future<void> WorkOutSunYearBeside(const common::solar::Site& site);

}  // namespace calc
