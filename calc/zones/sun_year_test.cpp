#include "calc/zones/sun_year.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "calc/model/calendar.h"

namespace calc {
namespace {

namespace solar = common::solar;

bool SameBits(const solar::SunPosition& a, const solar::SunPosition& b) {
  return a.day_of_year == b.day_of_year && std::memcmp(&a.declination, &b.declination, sizeof(float)) == 0 &&
         std::memcmp(&a.hour_angle, &b.hour_angle, sizeof(float)) == 0 &&
         std::memcmp(&a.altitude, &b.altitude, sizeof(float)) == 0 &&
         std::memcmp(&a.azimuth, &b.azimuth, sizeof(float)) == 0 &&
         std::memcmp(&a.zenith, &b.zenith, sizeof(float)) == 0 &&
         std::memcmp(&a.air_mass, &b.air_mass, sizeof(float)) == 0;
}

// Every hour of the year, asked by several threads at once (one of them working the year out ahead,
// the others asking from opposite ends of the year), is the sun HourlySunPosition gives for it; a
// second site asked afterwards gets its own suns, not the first site's.
TEST(SunYear, SharedHoursAreTheSunsWorkedOutAlone) {
  for (const solar::Site site : {solar::Site{49.7f, 18.1f, 1.0f}, solar::Site{50.1f, 14.4f, 1.0f}}) {
    std::vector<int> mismatches(3, 0);
    const auto ask = [&](int thread, bool backwards) {
      for (int n = 1; n <= 365; ++n) {
        const int day = backwards ? 366 - n : n;
        const MonthDay date = *DayToMonth(day);
        for (int hour = 1; hour <= 24; ++hour) {
          const solar::SunPosition alone = solar::HourlySunPosition(solar::DayOfYear(date.month, date.day_of_month), hour, site);
          if (!SameBits(SunOfYearHour(site, date.month, date.day_of_month, hour), alone)) ++mismatches[thread];
        }
      }
    };
    {
      const auto ahead = WorkOutSunYearBeside(site);
      std::jthread forwards(ask, 0, false);
      std::jthread backwards(ask, 1, true);
      ask(2, false);
    }
    EXPECT_EQ(mismatches, std::vector<int>(3, 0));
  }
}

}  // namespace
}  // namespace calc
