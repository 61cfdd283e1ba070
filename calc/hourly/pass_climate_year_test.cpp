// The climate hours the passes share: a pass over the same climate table at the same site reads what the
// first one worked out; another table or site has a year of its own.
#include "calc/hourly/pass_climate_year.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/run/recording_progress_view.h"

namespace calc {
namespace {

struct ClimateRun {
  UiThread ui;
  RecordingProgressView view;
  RunContext rc{CommandLine{}, ui, view};
  HourlyFiles files;
  ClimateRun(const std::string& temperature, float latitude) {
    files.ClimateCsv.set_has_column_names(true);
    files.ClimateCsv.set_delimiter(';');
    files.ClimateCsv.load_text("a;b;c;d\n1;1;0;" + temperature + "\n2;1;1;" + temperature + "\n");
    rc.task.SiteLatitude = latitude;
  }
};

TEST(PassClimateYear, SharedByTheSameTableAtTheSameSiteOnly) {
  ClimateRun first("-3", 50), same("-3", 50), other_climate("4", 50), other_site("-3", 49);
  const auto year = PassClimateYear::Of(first.rc, first.files);
  ASSERT_NE(year, nullptr);
  int worked = 0;
  auto work = [&](float te) {
    return [&worked, te] {
      ++worked;
      PassClimateHour h;
      h.climate.Te = te;
      h.externalIlluminance = 1000;
      return h;
    };
  };
  EXPECT_EQ(year->At(5, 12, work(-3)).climate.Te, -3.0f);
  EXPECT_EQ(year->At(-20, 1, work(-1)).climate.Te, -1.0f);
  EXPECT_EQ(worked, 2);

  const auto again = PassClimateYear::Of(same.rc, same.files);
  EXPECT_EQ(again, year);
  EXPECT_EQ(again->At(5, 12, work(99)).climate.Te, -3.0f);  // read, not worked out again
  EXPECT_EQ(worked, 2);
  EXPECT_EQ(again->At(400, 1, work(7)).climate.Te, 7.0f);  // not a pass day: always worked out
  EXPECT_EQ(again->At(400, 1, work(8)).climate.Te, 8.0f);

  for (ClimateRun* run : {&other_climate, &other_site}) {
    const auto own = PassClimateYear::Of(run->rc, run->files);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, year);
    EXPECT_EQ(own->At(5, 12, work(12)).climate.Te, 12.0f);
  }
}

}  // namespace
}  // namespace calc
