/*
 * Turns stopwatch readings into clock texts and forecasts the length of the whole calculation from
 * one measured day. EstimateRemainingTime keeps both the measurement and the forecast in
 * RunTiming, and the stored measurement is what stops a second estimate. Elapsed and remaining
 * times share FormatDuration, so they look alike.
 */
#include "calc/run/run_timing.h"

#include <cstdio>

#include "calc/run/progress_view.h"

namespace calc {

namespace {

std::string TimeOfDay(long long seconds) {
  const long long in_day = seconds % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", in_day / 3600, in_day / 60 % 60, in_day % 60);
  return text;
}

}  // namespace

std::string FormatDuration(double seconds) {
  // The fraction is cut off, not rounded: 59.9 s gives 00:00:59. Negative values and NaN fail the
  // comparison and count as zero.
  const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
  if (seconds > 86400.0) return std::to_string(whole / 86400) + ":" + TimeOfDay(whole);
  return TimeOfDay(whole);
}

std::string FormatElapsedTime(const RunTiming& timing, bool wholeRun) {
  const double seconds = (wholeRun ? timing.WholeRun : timing.Reference).ElapsedSeconds();
  if (seconds < 1.0) return {};
  return FormatDuration(seconds);
}

double EstimatedTotalSecondsFor(double t, const CommandLine& options, int reference_variant_code) {
  // For t = 0.3 with only the reference building and code 2, e is 219 + 219 = 438 and the result
  // 292 s.
  double e = 730.0 * t;
  if (options.FreeFloatingTemperatures) e += 365.0 * t;
  if (options.WithSystemCapacities) e += 365.0 * t;
  if (options.ReferenceBuilding) e += (reference_variant_code == 2 ? 730.0 : 1460.0) * t;
  return e / 1.5;
}

std::string RemainingTimeText(double seconds) {
  return std::string(kRemainingTimeLabel) + " " + FormatDuration(seconds);
}

std::optional<std::string> EstimateRemainingTime(RunTiming& timing, const CommandLine& options,
                                                 int reference_variant_code) {
  // The initial negative value means "not measured"; the monotonic clock yields zero or more, so
  // later calls stop here.
  if (timing.FirstDaySeconds >= 0.0 || options.AverageTransmittanceOnly) return std::nullopt;
  timing.FirstDaySeconds = timing.FirstDay.ElapsedSeconds();
  timing.EstimatedTotalSeconds = EstimatedTotalSecondsFor(timing.FirstDaySeconds, options, reference_variant_code);
  return RemainingTimeText(timing.EstimatedTotalSeconds);
}

}  // namespace calc
