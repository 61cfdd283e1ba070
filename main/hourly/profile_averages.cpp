// profile_averages.cpp: monthly averages of a usage profile's day courses over the reference year.
#include "main/hourly/profile_averages.h"

#include "main/hourly/day_type.h"

namespace main_hourly {
namespace {

// Turns a quantity's day courses into twelve monthly values and an annual one. AverageProfile
// walks the 365 days, asks the quantity's own calendar for each day's type, lets AddDay add that
// day's 24 hours to the month's sums, and has CloseMonth divide them when the month ends.
// AverageKindOf picks the kind that steers both steps, so the two switches have to agree on what
// sum, second and count mean. February has 28 days; there is no leap year.
constexpr std::array<int, 12> kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

struct MonthSums {
  float sum = 0, second = 0;
  float count = 0;
};

void AddDay(const UsageProfileSchedules& s, ProfileQuantity q, AverageKind kind, DayType type, MonthSums& m) {
  const DayTypeProfiles& p = s[q].profiles;
  // Hours run from 1 to 24; the value at hour 0, the start of the day, is not part of the sums.
  for (int h = 1; h <= 24; ++h) {
    const float v = p.at(type, h);
    switch (kind) {
      case AverageKind::kAllHours: m.sum += v; break;
      case AverageKind::kOccupancy:
        m.sum += v;
        if (v > 0) m.count += 1;
        break;
      case AverageKind::kInOperation:
        if (v > 0) {
          m.sum += v;
          m.count += 1;
        }
        break;
      case AverageKind::kForcedVentilation: {
        // The exhaust is looked up with the day type found from the supply's calendar, as it has
        // none of its own.
        const float x = s.exhaust.at(type, h);
        if (v > 0 || x > 0) {
          m.sum += v;
          m.second += x;
          m.count += 1;
        }
        break;
      }
      // The parentheses select which sum receives v: 15 hours a day go to sum, the other 9 to
      // second.
      case AverageKind::kDayAndNight: (h >= 7 && h <= 21 ? m.sum : m.second) += v; break;
    }
  }
}

void CloseMonth(AverageKind kind, const MonthSums& m, int days, std::size_t month, ProfileAverages& out) {
  const float hours = static_cast<float>(days * 24);
  // A month with no counted hour gives 0 instead of a division by zero.
  const auto perCount = [&m](float sum) { return m.count > 0 ? sum / m.count : 0.0f; };
  switch (kind) {
    case AverageKind::kAllHours: out.mean[month] = m.sum / hours; break;
    case AverageKind::kOccupancy:
      out.mean[month] = m.sum / hours;
      out.second[month] = m.count * 100.0f / hours;
      break;
    case AverageKind::kInOperation:
      out.mean[month] = perCount(m.sum);
      // Appliances running 10 hours on the 23 workdays of a January that starts on a Monday count
      // 230 hours: 230 x 100 / 744 = 30.91 %.
      out.second[month] = m.count * 100.0f / hours;
      break;
    case AverageKind::kForcedVentilation:
      out.mean[month] = perCount(m.sum);
      out.second[month] = perCount(m.second);
      out.third[month] = m.count * 100.0f / hours;
      break;
    case AverageKind::kDayAndNight:
      out.mean[month] = m.sum / static_cast<float>(days * 15);
      out.second[month] = m.second / static_cast<float>(days * 9);
      break;
  }
}

float YearOf(const std::array<float, 13>& series) {
  float sum = 0;
  for (std::size_t m = 1; m <= 12; ++m) sum += series[m];
  return sum / 12.0f;
}

}  // namespace

AverageKind AverageKindOf(ProfileQuantity q) {
  switch (q) {
    case ProfileQuantity::kOccupancy: return AverageKind::kOccupancy;
    case ProfileQuantity::kForcedVentilation: return AverageKind::kForcedVentilation;
    case ProfileQuantity::kPersonGains:
    case ProfileQuantity::kApplianceGains:
    case ProfileQuantity::kMoistureProduction: return AverageKind::kInOperation;
    case ProfileQuantity::kLighting: return AverageKind::kDayAndNight;
    // A quantity not named above is averaged over all hours without any diagnostic.
    default: return AverageKind::kAllHours;
  }
}

ProfileAverages AverageProfile(const UsageProfileSchedules& schedules, ProfileQuantity q, int first_weekday) {
  const AverageKind kind = AverageKindOf(q);
  const OwnCalendarSettings& calendar = schedules[q].calendar;
  ProfileAverages out;
  int day = 1;
  int weekday = first_weekday;
  for (std::size_t month = 1; month <= 12; ++month) {
    MonthSums sums;
    const int days = kMonthDays[month - 1];
    for (int i = 0; i < days; ++i, ++day) {
      // day and weekday both run on across month ends; restarting either at a month would shift
      // the calendar's weeks and weekdays.
      AddDay(schedules, q, kind, DayTypeFromOwnCalendar(calendar, day, first_weekday, weekday), sums);
      weekday = weekday == 7 ? 1 : weekday + 1;
    }
    CloseMonth(kind, sums, days, month, out);
  }
  // YearOf reads elements 1 to 12 alone, so storing its result in element 0 of the same array is
  // harmless, but it has to wait until all months are closed.
  out.mean[0] = YearOf(out.mean);
  if (kind != AverageKind::kOccupancy) out.second[0] = YearOf(out.second);
  if (kind == AverageKind::kForcedVentilation) out.third[0] = YearOf(out.third);
  return out;
}

}  // namespace main_hourly
