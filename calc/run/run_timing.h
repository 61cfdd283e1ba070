// run_timing.h: the clocks of one calculation run: the stopwatches of the whole run, of the reference
// part and of the first day, the measured first day and the estimate of the whole run derived from it,
// and the texts of elapsed and remaining times.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "calc/run/command_line.h"

namespace calc {

// A monotonic stopwatch, started when constructed.
class Stopwatch {
 public:
  Stopwatch() : start_(std::chrono::steady_clock::now()) {}
  void Restart() { start_ = std::chrono::steady_clock::now(); }
  [[nodiscard]] double ElapsedSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

struct RunTiming {
  Stopwatch WholeRun;    // started at the beginning of the run
  Stopwatch Reference;   // restarted after the evaluated building
  Stopwatch FirstDay;    // started just before the evaluated building
  double FirstDaySeconds = -100.0;       // seconds of the first day once measured
  double EstimatedTotalSeconds = 0.0;    // estimate of the whole calculation [s]; 0 = none yet
};

// "hh:nn:ss" of the seconds (hours 00..23); above 86,400 s the whole days first, then ":" and the
// time of day (90,061 s gives "1:01:01:01", 3,723 s gives "01:02:03").
[[nodiscard]] std::string FormatDuration(double seconds);

// Elapsed time of the whole run (wholeRun) or of the reference part; "" below one second.
[[nodiscard]] std::string FormatElapsedTime(const RunTiming& timing, bool wholeRun);

// The estimate of the whole calculation from one first day of t seconds: 730 t, + 365 t with
// free-floating temperatures, + 365 t with the given system capacities, with the reference building
// + 730 t for the reference-variant code 2 and + 1460 t otherwise; all divided by 1.5.
[[nodiscard]] double EstimatedTotalSecondsFor(double first_day_seconds, const CommandLine& options,
                                              int reference_variant_code);

// Called from the day loops: acts once per run (while FirstDaySeconds < 0 and not in an average-U-only
// run), measures the first day, sets the estimate and returns the remaining-time text for Label4.
[[nodiscard]] std::optional<std::string> EstimateRemainingTime(RunTiming& timing, const CommandLine& options,
                                                               int reference_variant_code);

// "Odhad max. zbývající doby výpočtu (h:m:s): " + the duration.
[[nodiscard]] std::string RemainingTimeText(double seconds);

}  // namespace calc
