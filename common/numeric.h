// numeric.h: numeric helpers shared by calculators and protocol writers: a power with the system's own
// rules for negative bases, and the folding of hourly series into daily and monthly sums. Text to
// number conversion is in number_text.h.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace common {

// base multiplied n times into 1; 1 when n <= 0.
double IntegerPower(double base, int16_t n);

// -1 for an odd number, +1 for an even one or 0.
int ParitySign(int16_t n);

// base^exponent: a positive base with any exponent as usual; a base <= 0 with a fractional exponent
// gives 0, with a whole exponent the signed power ((-2)^3 = -8, (-2)^-2 = 0.25). A base of 0 gives 1
// for the exponent 0 and 0 for any other exponent, a negative one included.
// A negative base with a fractional exponent does not end the program: the desktop calculators that
// share this would lose the user's unsaved work, and in the calculation no base comes near it: the
// saturation pressure's bases stay positive above -148 degC, far below any air it is asked about.
double Power(double base, double exponent);

// Cumulative last hour of each month of a 365-day year: 744, 1416, ..., 8760.
inline constexpr std::array<int, 12> kMonthEndHour = {744,  1416, 2160, 2880, 3624, 4344,
                                                      5088, 5832, 6552, 7296, 8016, 8760};

// Month (1..12) of hour h (1..8760) of the reference year.
int MonthOfHour(int hour);

// Sums 8,760 hourly values in Wh into 365 daily and 12 monthly sums in kWh (single precision).
void SumHourlyToDailyMonthly(std::span<const float, 8760> hourly_wh, std::span<float, 365> daily_kwh,
                             std::span<float, 12> monthly_kwh);

}  // namespace common
