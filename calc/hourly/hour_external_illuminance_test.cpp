// The daylight a zone's lighting is compared with: the measured value of the climate file when it has
// one, else the efficacy model under the sun of the site, so a summer evening is light and a winter
// night dark.
#include "calc/hourly/hour_external_illuminance.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/run/recording_progress_view.h"

namespace calc {
namespace {

class HourIlluminance : public ::testing::Test {
 protected:
  HourIlluminance() {
    files.ClimateCsv.set_has_column_names(true);
    rc.task.SiteLatitude = 49.74f;
    rc.task.SiteLongitude = 15.34f;
    rc.task.SiteTimeZone = 1.0f;
  }
  // The climate row of the hour with its temperature, humidity and illuminance cell.
  PassHour Hour(int day, int month, int day_of_month, int hour, float global, float diffuse,
                const std::string& measured) {
    const int row = ClimateRow(HourOfYear(day, hour));
    (void)files.ClimateCsv.set_cell(row, 3, "18");
    (void)files.ClimateCsv.set_cell(row, 4, "60");
    (void)files.ClimateCsv.set_cell(row, 15, measured);
    PassHour at;
    at.day = day;
    at.hour = hour;
    at.month = month;
    at.dayOfMonth = day_of_month;
    at.climate.GlobalHoriz = global;
    at.climate.DiffuseHoriz = diffuse;
    at.climate.Direct = global - diffuse;
    return at;
  }
  HourlyFiles files;
  UiThread ui;
  RecordingProgressView view;
  RunContext rc{CommandLine{}, ui, view};
};

TEST_F(HourIlluminance, MeasuredValueFirstThenTheModelOfTheHoursIrradiance) {
  const PassHour evening = Hour(166, 6, 15, 18, 250.0f, 120.0f, "");
  const float modelled = ExternalIlluminanceOfHour(rc, files, evening);
  EXPECT_GT(modelled, 15000.0f);  // about 110 lm/W of daylight on 250 W/m²
  EXPECT_LT(modelled, 40000.0f);

  const PassHour measured = Hour(166, 6, 15, 19, 250.0f, 120.0f, "8500");
  EXPECT_FLOAT_EQ(ExternalIlluminanceOfHour(rc, files, measured), 8500.0f);
  const PassHour measured_dark = Hour(166, 6, 15, 20, 250.0f, 120.0f, "0");  // 0 is a measured value
  EXPECT_FLOAT_EQ(ExternalIlluminanceOfHour(rc, files, measured_dark), 0.0f);

  const PassHour night = Hour(15, 1, 15, 22, 0.0f, 0.0f, "");
  EXPECT_FLOAT_EQ(ExternalIlluminanceOfHour(rc, files, night), 0.0f);
}

}  // namespace
}  // namespace calc
