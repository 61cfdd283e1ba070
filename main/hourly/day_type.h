// day_type.h: the type of a day for a sub-zone's hourly schedules, found either by the schedule's
// own calendar settings (holidays, two rules of atypical weeks and weekdays) or by the calendar of
// the sub-zone's standard usage profile.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "common/records/sub_zone_record.h"
#include "common/records/task_record.h"
#include "main/hourly/standard_profiles.h"

namespace main_hourly {

// The task's weekday of 1 January (1 Monday .. 7 Sunday) from its task record, or from base + "DT1";
// Monday when the record is missing or holds no weekday (a damaged record would stop the day
// evaluators).
[[nodiscard]] int FirstWeekdayOf(const common::records::TaskRecord& task);
[[nodiscard]] int TaskFirstWeekday(const std::filesystem::path& task_base);

// The own-calendar bytes of one schedule; every flag is on only when it is exactly 1.
struct OwnCalendarSettings {
  std::uint8_t public_holidays = 0;
  std::uint8_t school_holidays = 0;
  std::uint8_t atypical1_on = 0;                 // first rule: selects the holiday profile
  std::array<std::uint8_t, 52> atypical1_weeks{};
  std::array<std::uint8_t, 7> atypical1_weekdays{};  // Monday first
  std::uint8_t atypical1_in_use = 0;
  std::uint8_t atypical2_on = 0;                 // second rule: selects the exceptional-operation profile
  std::array<std::uint8_t, 52> atypical2_weeks{};
  std::array<std::uint8_t, 7> atypical2_weekdays{};
};

// Day d (1..365) by the own calendar, weekdays 1 = Monday .. 7 = Sunday (another weekday throws
// std::out_of_range; the producers cycle it within 1..7): a holiday first, then the
// first atypical rule (holiday), then the second (exceptional operation), then the weekday.
DayType DayTypeFromOwnCalendar(const OwnCalendarSettings& calendar, int day, int first_weekday, int weekday);

// Day d by the calendar of the sub-zone's standard profile (StandardProfileResidential for a
// residential sub-zone, else StandardProfileNonResidential). nullopt when the profile has no file
// name or its file does not exist: the schedule then adds nothing for the day. A file that does not
// load, or a calendar cell that is no byte, gives the working-day type.
std::optional<DayType> DayTypeFromStandardProfile(const common::records::SubZoneRecord& record, int day);
// The same by the calendar of the given profile file (nullopt for an empty path or a missing file).
std::optional<DayType> DayTypeFromStandardProfile(const std::filesystem::path& profile, int day);

// Where the day type comes from: the block's own calendar, or the standard profile's.
struct DaySource {
  bool standard = false;
  int day = 1;
  int first_weekday = 1;
  int weekday = 1;
};

inline std::optional<DayType> DayTypeOf(const common::records::SubZoneRecord& record,
                                        const OwnCalendarSettings& calendar, DaySource src) {
  if (src.standard) return DayTypeFromStandardProfile(record, src.day);
  return DayTypeFromOwnCalendar(calendar, src.day, src.first_weekday, src.weekday);
}

}  // namespace main_hourly
