// hourly_aggregates.cpp: monthly and annual summaries of hourly series.
#include "main/hourly/hourly_aggregates.h"

#include "common/numeric.h"

namespace main_hourly {
namespace {

// Element 0 is the whole year, so months index the table directly; February has 28 days, in line
// with the 8,760-hour series.
constexpr std::array<int, 13> kDaysOfMonth = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Together with EndHourIndex this gives a half-open range of series indices: January is 0 up to
// but excluding 744, and February starts at 744, where January ended.
int FirstHourIndex(int month) { return month == 1 ? 0 : common::kMonthEndHour[static_cast<std::size_t>(month - 2)]; }
int EndHourIndex(int month) { return common::kMonthEndHour[static_cast<std::size_t>(month - 1)]; }
int HoursOfMonth(int month) { return EndHourIndex(month) - FirstHourIndex(month); }
bool IsDayHourOfYear(int hour_index) {
  const int k = hour_index % 24;  // 0 = hour 1 of the day
  return k >= 6 && k <= 20;
}

// The sums run in double: 744 hours of 1,4 summed in single precision come to a mean of 1,400009,
// which the zone page would show for a schedule that holds 1,4 in every hour.
float DayWeightedYear(const MonthlyTable& t) {
  double sum = 0;
  // Reads elements 1 to 12 only, so the months must be filled before the year is taken. January at
  // 20 and the other months at 0 give 20 x 31 / 365, about 1.70.
  for (int m = 1; m <= 12; ++m) sum += static_cast<double>(t[m]) * kDaysOfMonth[m];
  return static_cast<float>(sum / 365.0);
}

}  // namespace

void MonthlyMeansFromHourly(HourlySeries series, MonthlyTable& table) {
  table.fill(0);
  for (int m = 1; m <= 12; ++m) {
    double sum = 0;
    for (int i = FirstHourIndex(m); i < EndHourIndex(m); ++i) sum += series[i];
    table[m] = static_cast<float>(sum / HoursOfMonth(m));
  }
  table[0] = DayWeightedYear(table);
}

void MonthlyMeanAndShare(HourlySeries series, MonthlyTable& means, MonthlyTable& shares) {
  means.fill(0);
  shares.fill(0);
  for (int m = 1; m <= 12; ++m) {
    double sum = 0;
    int count = 0;
    for (int i = FirstHourIndex(m); i < EndHourIndex(m); ++i) {
      // Zero and negative hours stay out of both the mean and the share. With 186 January hours at
      // 8 and the rest 0, the mean is 8 and the share 186 x 100 / 744 = 25 %.
      if (series[i] > 0.0f) {
        sum += series[i];
        ++count;
      }
    }
    means[m] = count > 0 ? static_cast<float>(sum / count) : 0.0f;
    shares[m] = static_cast<float>(count) * 100.0f / static_cast<float>(HoursOfMonth(m));
  }
  // Months weigh by their days, not by how many hours were above 0: a January mean of 10 from a
  // single hour still counts for 31 days.
  means[0] = DayWeightedYear(means);
  shares[0] = DayWeightedYear(shares);
}

void MonthlyDayNightMeans(HourlySeries series, MonthlyTable& day_means, MonthlyTable& night_means) {
  day_means.fill(0);
  night_means.fill(0);
  for (int m = 1; m <= 12; ++m) {
    double day_sum = 0;
    double night_sum = 0;
    for (int i = FirstHourIndex(m); i < EndHourIndex(m); ++i) (IsDayHourOfYear(i) ? day_sum : night_sum) += series[i];
    // The divisors are fixed hour counts, for January 15 x 31 = 465 day hours and 9 x 31 = 279
    // night hours, together its 744. This relies on each month starting at the first hour of a
    // day.
    day_means[m] = static_cast<float>(day_sum / (15.0 * kDaysOfMonth[m]));
    night_means[m] = static_cast<float>(night_sum / (9.0 * kDaysOfMonth[m]));
  }
  day_means[0] = DayWeightedYear(day_means);
  night_means[0] = DayWeightedYear(night_means);
}

void MonthlySumsFromHourly(HourlySeries series, MonthlyTable& table) {
  table.fill(0);
  for (int m = 1; m <= 12; ++m) {
    for (int i = FirstHourIndex(m); i < EndHourIndex(m); ++i) table[m] += series[i];
    // Added after the inner loop has completed the month, so each month enters the year once.
    table[0] += table[m];
  }
}

float MonthlyActiveHourMeans(HourlySeries a, HourlySeries b, MonthlyTable& means_a, MonthlyTable& means_b,
                             MonthlyTable& shares, float percentage_s, float value_p, float divisor_q) {
  means_a.fill(0);
  means_b.fill(0);
  shares.fill(0);
  // Guards the two divisions below, by 100 - S for each active hour and by Q for the result.
  const bool defined = percentage_s != 100.0f && divisor_q != 0.0f;
  const float active_weight = (100.0f - percentage_s) / 100.0f;
  float total = 0;
  for (int m = 1; m <= 12; ++m) {
    float weighted = 0;
    double sum_a = 0, sum_b = 0;
    int count = 0;
    for (int i = FirstHourIndex(m); i < EndHourIndex(m); ++i) {
      if (a[i] > 0.0f || b[i] > 0.0f) {
        sum_a += a[i];
        sum_b += b[i];
        weighted += active_weight;
        ++count;
        // With S = 20 an active hour with A = 8 adds 8 x 20 / 80 = 2. An hour active only through
        // B adds 0 when its A is 0, but still counts in the means and the share.
        if (defined) total += a[i] * percentage_s / (100.0f - percentage_s);
      } else {
        total += value_p * divisor_q;
      }
    }
    if (count > 0) {
      means_a[m] = static_cast<float>(sum_a / count);
      means_b[m] = static_cast<float>(sum_b / count);
    }
    // With S = 20 each active hour weighs 0.8, so 600 active hours in January give 480 x 100 /
    // 744, about 64.5 %.
    shares[m] = weighted * 100.0f / static_cast<float>(HoursOfMonth(m));
  }
  means_a[0] = DayWeightedYear(means_a);
  means_b[0] = DayWeightedYear(means_b);
  shares[0] = DayWeightedYear(shares);
  // Leaves only after the tables are complete, since callers get them even when the result is
  // undefined.
  if (!defined) return 0.0f;
  // Needs the year share set just above: a share of 60 % leaves 40 % of 8,760, or 3,504 hours.
  // With S = 0 and every hour active nothing remains, and the next line avoids dividing by 0.
  const float hours = (100.0f - shares[0]) * 8760.0f / 100.0f;
  const float k = hours > 0.0f ? total / hours : 0.0f;
  return k / divisor_q;
}

}  // namespace main_hourly
