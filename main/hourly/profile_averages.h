// profile_averages.h: the monthly and annual values that a usage profile's day courses give over the
// reference year. Every day gets its day type from the quantity's own calendar (holidays, the two
// rules of atypical weeks and weekdays, the weekday) and adds its 24 hours by the quantity's kind:
//
// | kind              | quantities                               | mean                    | second          | third |
// | kAllHours         | set points, ventilation, hot water, RH   | all hours               | -               | -     |
// | kInOperation      | gains from persons/appliances, moisture  | over the hours v > 0    | share of them % | -     |
// | kForcedVentilation| forced ventilation                       | supply over v>0 or x>0  | exhaust         | share % |
// | kDayAndNight      | lighting                                 | hours 7..21             | hours 1..6, 22..24 | -  |
// | kOccupancy        | occupancy                                | all hours               | share of v > 0 hours % (months only) | - |
//
// Index 0 of a series is the plain mean of the twelve months (every month weighs the same); the
// occupancy share has none. Sums and results are single precision.
#pragma once

#include <array>

#include "main/hourly/profile_schedules.h"

namespace main_hourly {

enum class AverageKind { kAllHours, kInOperation, kForcedVentilation, kDayAndNight, kOccupancy };

[[nodiscard]] AverageKind AverageKindOf(ProfileQuantity q);

struct ProfileAverages {
  std::array<float, 13> mean{};
  std::array<float, 13> second{};
  std::array<float, 13> third{};
};

// first_weekday: the weekday of 1 January, 1 = Monday .. 7 = Sunday.
[[nodiscard]] ProfileAverages AverageProfile(const UsageProfileSchedules& schedules, ProfileQuantity q,
                                             int first_weekday);

}  // namespace main_hourly
