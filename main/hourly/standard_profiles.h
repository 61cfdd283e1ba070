// standard_profiles.h: the 46 standard usage profiles shipped in the folder HPU below the program
// folder, one ";"-separated file each (layout of the usage-profile catalogue), and the two places of
// such a file the hourly generation reads: the day-type blocks and the calendar.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace main_hourly {

inline constexpr int kStandardProfileCount = 46;

// Types of a day in a usage schedule.
enum class DayType : std::uint8_t { kWorkday = 1, kSaturday = 2, kSunday = 3, kHoliday = 4, kExceptional = 5 };

// The file name of standard profile n (0..45), e.g. "Profil_ObZo_RD_byt_0.csv"; "" for another n.
std::string_view StandardProfileBaseName(int number);

// StandardProfileFileName: <program folder>/HPU/<file name of n> for n = 0..45, else the empty path.
// Whether the file exists is the caller's test.
std::filesystem::path StandardProfileFileName(std::uint8_t number);

// First data row (column names on) of the 24 hourly values of day type t: 28(t - 1) + 4.
constexpr int ProfileDayBlockRow(DayType type) { return 28 * (static_cast<int>(type) - 1) + 4; }
// Data row (column names on) of the calendar entry of day d (1..365), type in column 1: d + 142.
constexpr int ProfileCalendarRow(int day) { return day + 142; }
inline constexpr int kProfileCalendarColumn = 1;

// The day type of a calendar value: 1..4 as numbered, any other value exceptional operation.
DayType DayTypeFromCalendarValue(std::uint8_t value);

}  // namespace main_hourly
