// hourly_pass_loop.h: the frame the hourly passes of a variant share: the day loop from -20 (21
// warm-up days on the climate of 11 to 31 December) to 365 with its progress line and step bar, the
// climate read once per hour for all zones, the unheated spaces solved hour by hour through a hook,
// the end of every hour (the zones' previous operative temperature and the unheated-space records of
// the Z files moved on) and the estimate of the remaining time after the first day. It also writes the
// result cells of the evaluated building's block of a zone file.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "calc/driver/run_calculation.h"
#include "calc/hourly/hourly_pass_zone_hour.h"
#include "calc/run/work_crew.h"

namespace calc {

// Solves, for the hour, every unheated space modelled hour by hour that is not yet solved in the hour
// and stores its temperature in the records of that space in every zone's Z file. Called once per hour,
// before the zones, when some included zone's Z file holds data. The spaces see the zones' previous-hour
// temperatures, which change only at the end of the hour, so solving them all before the zones gives
// what solving each before its first zone gives.
using UnheatedSpaceHourSolver =
    std::function<void(RunContext& rc, int variant, int day, int hour, const ClimateHour& climate)>;

// What a pass takes besides the run: the unheated-space solution (none by default: the spaces keep
// the temperatures their records hold), the decimal separator of the numbers it writes and the overall
// progress (StepShare, MainProgressValue), which the day loop advances (none: only the step bar moves).
struct HourlyPassOptions {
  UnheatedSpaceHourSolver unheatedSpaces;
  char decimalSeparator = ',';
  DriverState* progress = nullptr;
  // The zones of an hour calculated side by side on the machine's cores in the passes whose zones are
  // not coupled within the hour (free-floating, energy needs); off: one after another. The results are
  // the same either way.
  bool zonesSideBySide = true;
  // The zones a thread of the crew takes each hour at least. A zone-hour is a few microseconds of
  // work, and waking a sleeping thread for the hour's batch costs it some tens of microseconds before
  // it takes its first zone: with fewer zones of its own a thread costs processor time and gains the
  // hour nothing (ten zones ran with less processor time and no longer on one thread than on two).
  std::size_t zonesPerThread = 10;
};

using PassZoneHour = std::function<void(PassZone&, const PassHour&)>;
using PassHourStart = std::function<void(const PassHour&)>;

// What a pass does in the hour around its zones, and whether the zones of an hour run side by side.
// They can where a zone-hour reads of the other zones only what the end of the previous hour left
// (their previous temperatures and humidities) and writes only its own zone, its own table and its own
// results: then no zone waits for another within the hour, and the hour's sums over the zones are formed
// afterwards in `afterZones`, in zone order, as one after another.
struct PassHourHooks {
  PassHourStart beforeZones;  // after the unheated spaces, before the first zone
  PassHourStart afterZones;   // after the last zone, before the end of the hour
  WorkCrew* crew = nullptr;   // the zones of an hour side by side on it; none: one after another
};

// A crew for the zones of a pass's hours, when `options` allow it and there are zones for more than one
// thread to share out; none otherwise.
[[nodiscard]] std::unique_ptr<WorkCrew> ZoneCrewFor(const HourlyPassOptions& options, std::size_t zones);

// The day loop: `status` followed by the day number as the progress line, the step bar and the overall
// bar, then for every
// hour the climate, `start_hour` (when given), the unheated spaces, `hooks.beforeZones`, `zone_hour` for
// each zone of `zones` (in zone order, or side by side on `hooks.crew`: a fault is then the one of the
// first zone in order that failed, as one after another), `hooks.afterZones` and the end of the hour.
void RunHourlyPassDays(RunContext& rc, const HourlyFiles& files, int variant, std::vector<PassZone>& zones,
                       const HourlyPassOptions& options, const std::string& status, const PassZoneHour& zone_hour,
                       const PassHourStart& start_hour = {}, const PassHourHooks& hooks = {});

// The end of an hour: Ti_PredchoziKrok := Ti_AktualniKrok of every zone and, in the Z files, the
// previous temperature := the current one and the current one := "not solved" (-10000) in every record
// modelled hour by hour. EndZonePassHour: the same for one zone.
void EndPassHour(RunContext& rc, const std::vector<PassZone>& zones);
void EndZonePassHour(RunContext& rc, const PassZone& pz);

// A crew for the zones' days of a pass whose zones are apart from hour to hour (ZonesApartFromHourToHour),
// a thread for every zone at most, when `options` allow the zones side by side; none otherwise. A
// zone's day is some tens of microseconds of work: handed out once a day, every zone takes a thread.
[[nodiscard]] std::unique_ptr<WorkCrew> ZoneDayCrewFor(const HourlyPassOptions& options, std::size_t zones);

// The day loop of a pass whose zones are apart from hour to hour, a few days at a time (the first day
// alone): for each of the days the progress as in RunHourlyPassDays and `before_day` with its first
// hour, then `zone_days` for every zone side by side on `crew` (index into `zones` and the days' hours,
// one after another; each piece holds its own faults, the zone's end of every hour its own business),
// then `after_days` with the days' hours.
using PassZoneDays = std::function<void(std::size_t index, std::span<const PassHour> hours)>;
using PassDaysEnd = std::function<void(std::span<const PassHour> hours)>;
void RunHourlyPassZoneDays(RunContext& rc, const HourlyFiles& files, std::vector<PassZone>& zones,
                           const HourlyPassOptions& options, const std::string& status, WorkCrew& crew,
                           const PassHourStart& before_day, const PassZoneDays& zone_days,
                           const PassDaysEnd& after_days);

// Writes a number into a result cell in fixed notation (7 significant digits), a non-finite value as 0.
void SetPassCell(platform::csv::CsvTable& table, int row, int column, double value, int decimals,
                 char decimal_separator);

// Writes `value` with 2 decimals into `column` of the hour's row of the evaluated building's block of the
// zone file and, at day 1, hour 1, `caption` (when given) into the block's caption row. Nothing for days
// before 1.
void WriteEvaluatedCell(HourlyFiles& files, int zone, const PassHour& at, int column, const char* caption,
                        double value, char decimal_separator);

}  // namespace calc
