// hourly_pass_loop.cpp: the day and hour loop of the hourly passes.
#include "calc/hourly/hourly_pass_loop.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <vector>

#include "calc/model/calendar.h"
#include "calc/model/fixed_cell.h"
#include "calc/model/protocol_texts.h"
#include "calc/hourly/hour_external_illuminance.h"
#include "calc/hourly/pass_climate_year.h"
#include "calc/run/parallel_work.h"
#include "calc/run/run_timing.h"
#include "calc/hourly/unheated_space_hourly.h"
#include "calc/zones/unheated_space_files.h"

namespace calc {
namespace {

constexpr int kFirstPassDay = -20;
constexpr int kLastPassDay = 365;
// The days a zone calculates at a time where the zones run their days apart: a day of a zone is some
// fifty microseconds of work, and each handing out of the zones' days costs the crew's threads a wake,
// a look for more work and the system calls of their sleep; a few days a piece hand out an eighth as
// often, and the progress still moves many times a second.
constexpr int kZoneDaysAPiece = 8;

void ShowDay(RunContext& rc, const std::string& status, int day, DriverState* progress) {
  constexpr int kDaySteps = kLastPassDay - kFirstPassDay;
  rc.report.ShowMessage(status + std::to_string(day));
  rc.report.ShowProgress((day - kFirstPassDay) * 100 / kDaySteps);
  if (progress == nullptr) return;
  progress->MainProgressValue = std::min(100.0f, progress->MainProgressValue + progress->StepShare / kDaySteps);
  rc.report.ShowMainProgress(static_cast<int>(progress->MainProgressValue));
}

void MoveSpaceTemperatures(const RunContext& rc, int zone) {
  for (auto& [number, record] : ReadUnheatedSpaceFile(rc.options.TaskPrefix, zone)) {
    if (!IsDetailedUnheatedSpaceRecord(record)) continue;
    record.set_f32("SpaceTempPrevious", record.f32("SpaceTempCurrent"));
    record.set_f32("SpaceTempCurrent", kUnsolvedSpaceTemperature);
    WriteUnheatedSpaceRecord(rc.options.TaskPrefix, zone, number, record);
  }
}

void RunZoneHours(std::vector<PassZone>& zones, const PassHour& at, const PassZoneHour& zone_hour, WorkCrew* crew) {
  if (crew == nullptr) {
    for (PassZone& pz : zones) zone_hour(pz, at);
    return;
  }
  if (const std::exception_ptr fault = crew->Run(zones.size(), [&](std::size_t i) { zone_hour(zones[i], at); }))
    std::rethrow_exception(fault);
}

// The climate of the hour and, for a pass with zones, its external illuminance, which every zone-hour
// takes: worked out here it is worked out once for the hour, and the climate table's numbers are read
// before the zones run side by side.
PassHour HourOfPass(const RunContext& rc, const HourlyFiles& files, PassClimateYear* year, int day, int hour,
                    const MonthDay& date) {
  PassHour at{day, hour, date.month, date.day_of_month, {}, std::nullopt};
  if (year == nullptr) {
    at.climate = GetClimateHour(files, day, hour);
    return at;
  }
  const PassClimateHour h = year->At(day, hour, [&] {
    at.climate = GetClimateHour(files, day, hour);
    return PassClimateHour{at.climate, ExternalIlluminanceOfHour(rc, files, at)};
  });
  at.climate = h.climate;
  at.externalIlluminance = h.externalIlluminance;
  return at;
}

MonthDay DateOfPassDay(int day) { return DayToMonth(day).value_or(MonthDay{12, 31}); }

constexpr std::size_t kPassHours = static_cast<std::size_t>(kLastPassDay - kFirstPassDay + 1) * 24;

// Every hour of a pass in its order, day -20 to 365.
void ForEachPassHour(const std::function<void(int day, int hour, const MonthDay& date)>& visit) {
  for (int day = kFirstPassDay; day <= kLastPassDay; ++day) {
    const MonthDay date = DateOfPassDay(day);
    for (int hour = 1; hour <= 24; ++hour) visit(day, hour, date);
  }
}

// work(i) for the hours 0..count-1 side by side on the crew, a few days a piece (about fifty pieces
// for the year); the faults in the pieces' order.
std::vector<std::exception_ptr> RunInHourPieces(std::size_t count, const std::function<void(std::size_t)>& work) {
  constexpr std::size_t kHoursAPiece = 192;
  return RunInParallel((count + kHoursAPiece - 1) / kHoursAPiece, [&](std::size_t p) {
    for (std::size_t i = p * kHoursAPiece; i < std::min(count, (p + 1) * kHoursAPiece); ++i) work(i);
  });
}

// The year's climate hours with their illuminance, worked out before the first day for every pass of the
// process that reads the year: a pass works an hour out before its zones, which wait for it, and the
// reference building beside worked the same hours out again at the same time. The climate table is read
// here, one hour after another (a table is read by one thread at a time); the illuminance then runs side
// by side on the crew and is published as the hours would publish it, so a pass reads what it would have
// worked out. Only the first pass to reach the year does this.
void WorkOutYearAhead(const RunContext& rc, const HourlyFiles& files, PassClimateYear& year) {
  struct AheadHour {
    PassHour at;
    HourLightCells light;
  };
  std::vector<AheadHour> hours;
  hours.reserve(kPassHours);
  ForEachPassHour([&](int day, int hour, const MonthDay& date) {
    PassHour at{day, hour, date.month, date.day_of_month, GetClimateHour(files, day, hour), std::nullopt};
    const HourLightCells light = LightCellsOfHour(files, at);
    hours.push_back({at, light});
  });
  // Nothing here throws: an hour left unpublished is worked out by the pass as before.
  (void)RunInHourPieces(hours.size(), [&](std::size_t i) {
    const PassHour& at = hours[i].at;
    const float illuminance = ExternalIlluminanceOf(rc, at, hours[i].light);
    (void)year.At(at.day, at.hour, [&] { return PassClimateHour{at.climate, illuminance}; });
  });
}

// The pass's hours, day -20 to 365, with their climate and, for a pass with zones, their external
// illuminance, read one after another before the first (a table is read by one thread at a time).
std::vector<PassHour> PassHoursOfTheYear(const RunContext& rc, const HourlyFiles& files, PassClimateYear* year,
                                         bool with_illuminance) {
  std::vector<PassHour> hours;
  hours.reserve(kPassHours);
  ForEachPassHour([&](int day, int hour, const MonthDay& date) {
    PassHour at = HourOfPass(rc, files, year, day, hour, date);
    if (with_illuminance && !at.externalIlluminance) at.externalIlluminance = ExternalIlluminanceOfHour(rc, files, at);
    hours.push_back(at);
  });
  return hours;
}

// The sun and the irradiance on the pass's planes in each of `hours`, side by side on the crew (an hour's
// planes are worked out from its climate alone); none for a pass without planes.
std::vector<HourPlanes> PlanesOfTheHours(const RunContext& rc, const std::vector<PassHour>& hours,
                                         const PassPlanes& planes) {
  if (planes.All().empty()) return {};
  std::vector<HourPlanes> out(hours.size());
  RethrowFirstFault(RunInHourPieces(hours.size(), [&](std::size_t i) {
    const PassHour& at = hours[i];
    WorkOutHourPlanes(rc, HourSun{at.month, at.dayOfMonth, at.hour, at.climate.GlobalHoriz}, planes, out[i]);
  }));
  return out;
}

// The planes of every zone's sunlit elements and the kinds of window that several windows share,
// indexed for the pass.
PassPlanes IndexPassPlanes(const RunContext& rc, std::vector<PassZone>& zones) {
  PassPlanes planes;
  for (PassZone& pz : zones) pz.planes = IndexElementPlanes(rc.Zones.At(pz.zone), pz.azimuths, planes);
  std::vector<int> uses(planes.Kinds().size(), 0);
  std::vector<std::vector<int>*> window_kinds;
  for (PassZone& pz : zones) {
    window_kinds.push_back(&pz.planes.windowKinds);
    for (const int kind : pz.planes.windowKinds)
      if (kind >= 0) ++uses[static_cast<std::size_t>(kind)];
  }
  planes.KeepSharedKinds(uses, window_kinds);
  return planes;
}

}  // namespace

std::unique_ptr<WorkCrew> ZoneCrewFor(const HourlyPassOptions& options, std::size_t zones) {
  const std::size_t per_thread = std::max<std::size_t>(1, options.zonesPerThread);
  const auto threads =
      static_cast<unsigned>(std::min<std::size_t>(WorkThreadCount(), (zones + per_thread - 1) / per_thread));
  if (!options.zonesSideBySide || threads < 2) return nullptr;
  return std::make_unique<WorkCrew>(threads);
}

void EndZonePassHour(RunContext& rc, const PassZone& pz) {
  Zone& z = rc.Zones.At(pz.zone);
  z.Ti_PredchoziKrok = z.Ti_AktualniKrok;
  if (pz.hasUnheatedSpaces) MoveSpaceTemperatures(rc, pz.zone);
}

void EndPassHour(RunContext& rc, const std::vector<PassZone>& zones) {
  for (const PassZone& pz : zones) EndZonePassHour(rc, pz);
}

std::unique_ptr<WorkCrew> ZoneDayCrewFor(const HourlyPassOptions& options, std::size_t zones) {
  const auto threads = static_cast<unsigned>(std::min<std::size_t>(WorkThreadCount(), zones));
  if (!options.zonesSideBySide || threads < 2) return nullptr;
  return std::make_unique<WorkCrew>(threads);
}

namespace {

// The hours of a pass, day -20 to 365, each with its planes' irradiance (pointing into `planes`, which
// points into `index`; moved, the three keep their elements where they are).
struct PassYear {
  PassPlanes index;
  std::vector<PassHour> hours;
  std::vector<HourPlanes> planes;
};

PassYear PassYearOf(RunContext& rc, const HourlyFiles& files, std::vector<PassZone>& zones) {
  const std::shared_ptr<PassClimateYear> climate = zones.empty() ? nullptr : PassClimateYear::Of(rc, files);
  PassYear year;
  year.index = IndexPassPlanes(rc, zones);
  if (climate && WorkThreadCount() > 1 && climate->ClaimTheYear()) WorkOutYearAhead(rc, files, *climate);
  year.hours = PassHoursOfTheYear(rc, files, climate.get(), !zones.empty());
  year.planes = PlanesOfTheHours(rc, year.hours, year.index);
  for (std::size_t i = 0; i < year.planes.size(); ++i) year.hours[i].planes = &year.planes[i];
  return year;
}

void ShowRemainingTimeAfterFirstDay(RunContext& rc, int day) {
  if (day != kFirstPassDay) return;
  if (auto text = EstimateRemainingTime(rc.timing, rc.options, rc.task.ReferenceVariantCode))
    rc.report.ShowRemainingTime(*text);
}

}  // namespace

void RunHourlyPassZoneDays(RunContext& rc, const HourlyFiles& files, std::vector<PassZone>& zones,
                           const HourlyPassOptions& options, const std::string& status, WorkCrew& crew,
                           const PassHourStart& before_day, const PassZoneDays& zone_days,
                           const PassDaysEnd& after_days) {
  const PassYear year = PassYearOf(rc, files, zones);
  const std::span<const PassHour> hours(year.hours);
  // The first day alone, as the remaining time is told from it.
  for (int first = kFirstPassDay, last = kFirstPassDay; first <= kLastPassDay;
       first = last + 1, last = std::min(kLastPassDay, first + kZoneDaysAPiece - 1)) {
    for (int day = first; day <= last; ++day) {
      ShowDay(rc, status, day, options.progress);
      if (before_day) before_day(hours[static_cast<std::size_t>(day - kFirstPassDay) * 24]);
    }
    const std::span<const PassHour> days =
        hours.subspan(static_cast<std::size_t>(first - kFirstPassDay) * 24, static_cast<std::size_t>(last - first + 1) * 24);
    const auto piece = [&](std::size_t i) { zone_days(i, days); };
    if (const std::exception_ptr fault = crew.Run(zones.size(), piece)) std::rethrow_exception(fault);
    if (after_days) after_days(days);
    ShowRemainingTimeAfterFirstDay(rc, first);
  }
}

void RunHourlyPassDays(RunContext& rc, const HourlyFiles& files, int variant, std::vector<PassZone>& zones,
                       const HourlyPassOptions& options, const std::string& status, const PassZoneHour& zone_hour,
                       const PassHourStart& start_hour, const PassHourHooks& hooks) {
  const bool spaces = options.unheatedSpaces &&
                      std::any_of(zones.begin(), zones.end(), [](const PassZone& pz) { return pz.hasUnheatedSpaces; });
  const PassYear year = PassYearOf(rc, files, zones);
  const std::vector<PassHour>& hours = year.hours;
  std::size_t next = 0;
  for (int day = kFirstPassDay; day <= kLastPassDay; ++day) {
    ShowDay(rc, status, day, options.progress);
    for (int hour = 1; hour <= 24; ++hour, ++next) {
      const PassHour& at = hours[next];
      if (start_hour) start_hour(at);
      if (spaces) options.unheatedSpaces(rc, variant, day, hour, at.climate);
      if (hooks.beforeZones) hooks.beforeZones(at);
      RunZoneHours(zones, at, zone_hour, hooks.crew);
      if (hooks.afterZones) hooks.afterZones(at);
      EndPassHour(rc, zones);
    }
    ShowRemainingTimeAfterFirstDay(rc, day);
  }
}

void SetPassCell(platform::csv::CsvTable& table, int row, int column, double value, int decimals,
                 char decimal_separator) {
  SetFixedCell(table, row, column, std::isfinite(value) ? static_cast<float>(value) : 0.0f, decimals,
               decimal_separator);
}

void WriteEvaluatedCell(HourlyFiles& files, int zone, const PassHour& at, int column, const char* caption,
                        double value, char decimal_separator) {
  if (at.day < 1) return;
  auto& slot = files.ZoneCsv.at(static_cast<std::size_t>(zone - 1));
  if (!slot) return;
  if (at.day == 1 && at.hour == 1 && caption != nullptr) slot->set_cell(kEvaluatedBlockStart, column, caption);
  SetPassCell(*slot, kEvaluatedBlockStart + HourOfYear(at.day, at.hour), column, value, 2, decimal_separator);
}

}  // namespace calc
