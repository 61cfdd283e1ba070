// Tests of the monthly and annual aggregates of hourly series.
#include <gtest/gtest.h>

#include <vector>

#include "main/hourly/hourly_aggregates.h"

namespace {

using main_hourly::MonthlyTable;

struct Series {
  std::vector<float> values = std::vector<float>(8760, 0.0f);
  main_hourly::HourlySeries span() const { return main_hourly::HourlySeries(values.data(), 8760); }
};

TEST(HourlyAggregates, ConstantSeries) {
  Series s;
  std::fill(s.values.begin(), s.values.end(), 1.0f);
  MonthlyTable means{}, sums{};
  main_hourly::MonthlyMeansFromHourly(s.span(), means);
  main_hourly::MonthlySumsFromHourly(s.span(), sums);
  for (float m : means) EXPECT_FLOAT_EQ(m, 1);
  EXPECT_EQ(sums[1], 744);
  EXPECT_EQ(sums[2], 672);
  EXPECT_EQ(sums[0], 8760);
}

TEST(HourlyAggregates, DayHoursOnly) {
  Series s;
  for (int i = 0; i < 8760; ++i) s.values[i] = (i % 24 >= 6 && i % 24 <= 20) ? 2.0f : 0.0f;
  MonthlyTable day{}, night{}, means{}, shares{};
  main_hourly::MonthlyDayNightMeans(s.span(), day, night);
  main_hourly::MonthlyMeanAndShare(s.span(), means, shares);
  for (int m = 0; m <= 12; ++m) {
    EXPECT_FLOAT_EQ(day[m], 2);
    EXPECT_EQ(night[m], 0);
    EXPECT_FLOAT_EQ(means[m], 2);
    EXPECT_FLOAT_EQ(shares[m], 62.5f);
  }
}

// Persons present 6 hours on every day of January: a quarter of the month's hours.
TEST(HourlyAggregates, ShareOfHoursWithPresence) {
  Series s;
  for (int day = 0; day < 31; ++day)
    for (int h = 8; h < 14; ++h) s.values[24 * day + h] = 4.0f;
  MonthlyTable means{}, shares{};
  main_hourly::MonthlyMeanAndShare(s.span(), means, shares);
  EXPECT_FLOAT_EQ(shares[1], 25);
  EXPECT_FLOAT_EQ(means[1], 4);
  EXPECT_EQ(shares[2], 0);
  EXPECT_FLOAT_EQ(shares[0], 25.0f * 31 / 365);
}

TEST(HourlyAggregates, MeanAndShareSkipZeros) {
  Series s;
  for (int i = 744; i < 8760; ++i) s.values[i] = 1.0f;
  for (int i = 744; i < 1416; i += 4) s.values[i] = 3.0f, s.values[i + 1] = 0.0f;  // February: 1 and 3 alike
  MonthlyTable means{}, shares{};
  main_hourly::MonthlyMeanAndShare(s.span(), means, shares);
  EXPECT_EQ(means[1], 0);
  EXPECT_EQ(shares[1], 0);
  EXPECT_FLOAT_EQ(means[2], 5.0f / 3.0f);  // per four hours: 3, 0, 1, 1
  EXPECT_FLOAT_EQ(means[3], 1);
  std::fill(s.values.begin() + 744, s.values.end(), 1.0f);
  main_hourly::MonthlyMeanAndShare(s.span(), means, shares);
  EXPECT_NEAR(shares[0], (365.0f - 31.0f) * 100.0f / 365.0f, 1e-3);
}

TEST(HourlyAggregates, ActiveHourMeans) {
  Series a, b;
  MonthlyTable ma{}, mb{}, shares{};
  EXPECT_FLOAT_EQ(main_hourly::MonthlyActiveHourMeans(a.span(), b.span(), ma, mb, shares, 0, 0.5f, 100), 0.5f);
  EXPECT_EQ(shares[0], 0);

  std::fill(a.values.begin(), a.values.end(), 2.0f);
  EXPECT_EQ(main_hourly::MonthlyActiveHourMeans(a.span(), b.span(), ma, mb, shares, 0, 0.5f, 100), 0);
  EXPECT_FLOAT_EQ(shares[0], 100);
  EXPECT_FLOAT_EQ(ma[5], 2);

  // Half the year active with S = 50: shares weighted by one half.
  std::fill(a.values.begin() + 4344, a.values.end(), 0.0f);
  const float result = main_hourly::MonthlyActiveHourMeans(a.span(), b.span(), ma, mb, shares, 50, 1, 10);
  EXPECT_FLOAT_EQ(shares[1], 50);
  EXPECT_EQ(shares[7], 0);
  // T = 4344 x 2 x 50/50 + 4416 x 1 x 10; H = (100 - shares[0]) x 87.6; result = T / H / 10.
  const float share0 = (181.0f * 50.0f) / 365.0f;
  EXPECT_NEAR(result, (4344.0f * 2.0f + 44160.0f) / ((100.0f - share0) * 87.6f) / 10.0f, 1e-4);

  // Undefined divisions give 0.
  EXPECT_EQ(main_hourly::MonthlyActiveHourMeans(a.span(), b.span(), ma, mb, shares, 100, 1, 10), 0);
  EXPECT_EQ(main_hourly::MonthlyActiveHourMeans(a.span(), b.span(), ma, mb, shares, 0, 1, 0), 0);
}

// A schedule that holds 1,4 W/m2 in every hour is shown month by month as 1,4, not as the 1,400009
// that a sum of its 744 hours in single precision gives.
TEST(HourlyAggregates, MeansOfAnInexactConstantAreThatConstant) {
  Series s, none;
  std::fill(s.values.begin(), s.values.end(), 1.4f);
  MonthlyTable means{}, shares{}, day{}, night{}, ma{}, mb{};
  main_hourly::MonthlyMeansFromHourly(s.span(), means);
  for (int m = 0; m <= 12; ++m) EXPECT_EQ(means[m], 1.4f) << m;
  main_hourly::MonthlyMeanAndShare(s.span(), means, shares);
  for (int m = 0; m <= 12; ++m) EXPECT_EQ(means[m], 1.4f) << m;
  main_hourly::MonthlyDayNightMeans(s.span(), day, night);
  for (int m = 0; m <= 12; ++m) EXPECT_EQ(day[m], 1.4f) << m;
  for (int m = 0; m <= 12; ++m) EXPECT_EQ(night[m], 1.4f) << m;
  main_hourly::MonthlyActiveHourMeans(s.span(), none.span(), ma, mb, shares, 0, 0, 1);
  for (int m = 0; m <= 12; ++m) EXPECT_EQ(ma[m], 1.4f) << m;
}

}  // namespace
