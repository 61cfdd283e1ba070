// Tests of the run's memo of the hourly zone files: the records of an existing Z file are still read
// afresh every hour (the unheated spaces rewrite their temperatures hour by hour), only a missing Z file
// and the zone-interface records are remembered for the run.
#include "calc/zones/hourly_zone_files.h"

#include <gtest/gtest.h>

#include "calc/run/fatal_error.h"
#include "calc/zones/hourly_zone_ventilation.h"
#include "calc/zones/unheated_space_files.h"
#include "calc/zones/unheated_space_test_support.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_link_record.h"

namespace calc {
namespace {

class HourlyZoneFilesTest : public ::testing::Test {
 protected:
  HourlyZoneFilesTest() : builder(dir.path(), "Dum") {}
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder;
};

// Air from a detailed space in use with ZoneAirFlow -100 m3/h into the zone at the space's current
// temperature: H = 33.64511 W/K, H theta = 33.64511 * 5 = 168.23 W; after the space's temperature is
// rewritten to 10 degC the next hour sees H theta = 336.45 W.
TEST_F(HourlyZoneFilesTest, ExistingZFileIsReadAfreshEveryHour) {
  auto space = testing::DetailedSpace("Garaz", 50, 1);
  space.set_f32("ZoneAirFlow", -100);
  space.set_f32("SpaceTempCurrent", 5);
  builder.add_to_zone<common::records::UnheatedSpaceRecordLayout>(1, space);
  testing::TestRun run(builder, 1);
  ASSERT_TRUE(ZoneHasUnheatedSpaceFile(*run.rc, 1));

  auto hour_heat = [&] {
    VentilationHeat sums;
    (void)ZoneHourVentilation(*run.rc, 1, 1, {}, {}, 0, 0, sums);
    return sums;
  };
  EXPECT_NEAR(hour_heat().HTheta, 168.2256, 1e-2);
  space.set_f32("SpaceTempCurrent", 10);
  WriteUnheatedSpaceRecord(run.rc->options.TaskPrefix, 1, 1, space);
  EXPECT_NEAR(hour_heat().HTheta, 336.4511, 1e-2);
}

TEST_F(HourlyZoneFilesTest, MissingZFileAndZoneLinksAreLookedUpOncePerRun) {
  auto& link = builder.add<common::records::ZoneLinkRecordLayout>();
  link.set_i16("FirstZoneIndex", 0);
  link.set_i16("SecondZoneIndex", 1);
  testing::TestRun run(builder, 2);
  EXPECT_FALSE(ZoneHasUnheatedSpaceFile(*run.rc, 1));
  ASSERT_EQ(RunZoneLinks(*run.rc).size(), 1u);

  // Files that appear or vanish during the run do not change what the run has seen.
  builder.add_to_zone<common::records::UnheatedSpaceRecordLayout>(1, testing::DetailedSpace("Garaz"));
  builder.write();
  std::filesystem::remove(common::records::task_file_path(builder.base(), common::records::ZoneLinkRecordLayout::kFileSuffix));
  EXPECT_FALSE(ZoneHasUnheatedSpaceFile(*run.rc, 1));
  EXPECT_EQ(RunZoneLinks(*run.rc).size(), 1u);
  EXPECT_TRUE(ZoneHasUnheatedSpaceFile(*testing::TestRun(builder, 1).rc, 1));
}

TEST_F(HourlyZoneFilesTest, UnreadableZoneLinkFileStopsTheRun) {
  testing::TestRun run(builder, 2);
  std::filesystem::create_directory(common::records::task_file_path(builder.base(), common::records::ZoneLinkRecordLayout::kFileSuffix));
  EXPECT_THROW((void)RunZoneLinks(*run.rc), FatalError);
}

}  // namespace
}  // namespace calc
