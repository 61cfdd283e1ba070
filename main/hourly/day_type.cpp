// day_type.cpp: day types of sub-zone schedules.
#include "main/hourly/day_type.h"

#include "common/file_paths.h"
#include "common/hourly_csv_readers.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/reference_calendar.h"

namespace main_hourly {

// The stored number counts from 0, so 0 becomes 1 (Monday) and 6 becomes 7 (Sunday). Anything
// outside 0..6, such as -1 or 7, falls back to 1.
int FirstWeekdayOf(const common::records::TaskRecord& task) {
  const int first = task.i16("PrvniDen") + 1;
  return first >= 1 && first <= 7 ? first : 1;
}

int TaskFirstWeekday(const std::filesystem::path& task_base) {
  const auto task = common::records::read_records<common::records::TaskRecordLayout>(
      common::records::task_file_path(task_base, "DT1"));
  // A failed read and a file without records end the same way, in Monday; otherwise only the first
  // record counts.
  return task && !task->empty() ? FirstWeekdayOf(task->front()) : 1;
}

DayType DayTypeFromOwnCalendar(const OwnCalendarSettings& calendar, int day, int first_weekday, int weekday) {
  const auto d = static_cast<int16_t>(day);
  const int week = common::WeekOfYear(d, static_cast<int16_t>(first_weekday));
  // Weeks and weekdays count from 1, the flag arrays from 0. A week of 0 would wrap to a huge
  // index here, which at() rejects instead of reading outside the array.
  const auto week_index = static_cast<std::size_t>(week - 1);
  const auto weekday_index = static_cast<std::size_t>(weekday - 1);
  if (common::IsHoliday(d, static_cast<int16_t>(weekday), calendar.public_holidays, calendar.school_holidays)) {
    return DayType::kHoliday;
  }
  // The flags are looked up even when the rule is off, so both indices must be valid for every day
  // that is no holiday. Testing this rule before the second makes a day flagged by both a holiday.
  if (common::IsAtypicalDayWithModeBytes(calendar.atypical1_on, calendar.atypical1_weeks.at(week_index),
                                         calendar.atypical1_weekdays.at(weekday_index), calendar.atypical1_in_use)) {
    return DayType::kHoliday;
  }
  if (common::IsAtypicalDayBytes(calendar.atypical2_on, calendar.atypical2_weeks.at(week_index),
                                 calendar.atypical2_weekdays.at(weekday_index))) {
    return DayType::kExceptional;
  }
  if (weekday == 6) return DayType::kSaturday;
  if (weekday == 7) return DayType::kSunday;
  return DayType::kWorkday;
}

std::optional<DayType> DayTypeFromStandardProfile(const common::records::SubZoneRecord& record, int day) {
  // A record of the older version counts the non-residential profiles from 7 on one higher; the
  // calendar is the one of the profile the page and the results file name.
  const int number = record.u8("SubZoneKind") == common::records::sub_zone::kResidential
                         ? record.u8("StandardProfileResidential")
                         : common::records::standard_profile_non_residential(record);
  // The profile number only selects a file name; the overload below turns an empty name into
  // nullopt.
  return DayTypeFromStandardProfile(StandardProfileFileName(static_cast<std::uint8_t>(number)), day);
}

std::optional<DayType> DayTypeFromStandardProfile(const std::filesystem::path& profile, int day) {
  if (profile.empty() || !common::FileExists(profile)) return std::nullopt;
  const common::CellByte cell = common::ReadCsvCellByte(profile, kProfileCalendarColumn, ProfileCalendarRow(day));
  // Only the cell's value is passed on, so from here a failed read is not told apart from a stored
  // value.
  return DayTypeFromCalendarValue(cell.value);
}

}  // namespace main_hourly
