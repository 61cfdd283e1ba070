// Tests of reading the zone records: the preparation of a record, the record read from a task folder,
// and the count of included zones.
#include "calc/zones/zone_record_reading.h"

#include <gtest/gtest.h>

#include "calc/run/fatal_error.h"
#include "calc/zones/zone_test_support.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using common::records::new_zone_record;

// A blank zone whose heating names its source: complete, with natural ventilation.
ZoneRecord CompleteZone() {
  ZoneRecord r = new_zone_record();
  r.set_text("vyt_Zdroj.Nazev", "Kotel", common::records::at_system(0, 0));
  return r;
}

// Preparation changes the record in place, so the second call starts from what the first one left.
// V goes 500 × 1 % = 5, and then 5 × 100 % = 5, not 150 % of it. The kind of airtightness entry
// decides which value is checked: with 0 a negative n50 becomes 0, with 1 a q50 of 0 is raised to
// 0.01.
TEST(ZoneRecordReadingTest, PreparationSetsDefaultsAndTheAirVolume) {
  ZoneRecord r = new_zone_record();
  r.set_u8("Vytapeni", 0);
  r.set_f32("vyt_Ti", 18.0f, 4);
  r.set_f32("V", 500.0f);
  r.set_f32("ProcentoVzduchu", 0.0f);
  r.set_i16("TypZadaniTesnosti", 0);
  r.set_f32("n50", -1.0f);
  PrepareZoneRecordValues(r);
  EXPECT_EQ(r.f32("vyt_Ti", 4), 20.0f);
  EXPECT_FLOAT_EQ(r.f32("V"), 5.0f);  // a share of 0 counts as 1 %
  EXPECT_EQ(r.f32("n50"), 0.0f);
  r.set_i16("TypZadaniTesnosti", 1);
  r.set_f32("q50", 0.0f);
  r.set_f32("ProcentoVzduchu", 150.0f);
  PrepareZoneRecordValues(r);
  EXPECT_FLOAT_EQ(r.f32("q50"), 0.01f);
  EXPECT_FLOAT_EQ(r.f32("V"), 5.0f);  // 150 % is taken as 100 %
}

// Zone 2 is incomplete only because its ventilation type asks for an air-handling device that it
// does not name. Zone 3 is a copy of it with Zahrnout cleared, so its two false results show that
// exclusion is enough to silence both tests.
TEST(ZoneRecordReadingTest, ReadsTheTaskFolderAndCountsIncludedZones) {
  testsupport::TempDir dir;
  testsupport::TaskBuilder task(dir.path(), "Dum");
  task.add(CompleteZone());
  ZoneRecord second = CompleteZone();
  second.set_i16("TypVetrani", 1);
  task.add(second);
  ZoneRecord excluded = second;
  excluded.set_u8("Zahrnout", 0);
  task.add(excluded);
  task.write();
  // The zone count must match the records written, because the count runs over records
  // 1..ZoneCount.
  testing::TestRun run(task.base().string(), 3);
  EXPECT_FALSE(LoadZoneRecord(*run.rc, 1));
  EXPECT_TRUE(LoadZoneRecord(*run.rc, 2));
  EXPECT_FALSE(LoadZoneRecord(*run.rc, 3));
  EXPECT_TRUE(NoAirDeviceNamed(*run.rc, 2));
  EXPECT_FALSE(NoAirDeviceNamed(*run.rc, 3));
  CountIncludedZones(*run.rc);
  EXPECT_EQ(run.rc->zoneModel.IncludedZoneCount, 2);
}

TEST(ZoneRecordReadingTest, NoIncludedZoneOrNoFileStopsTheRun) {
  testsupport::TempDir dir;
  testsupport::TaskBuilder task(dir.path(), "Dum");
  ZoneRecord excluded = CompleteZone();
  excluded.set_u8("Zahrnout", 0);
  task.add(excluded);
  task.write();
  testing::TestRun run(task.base().string(), 1);
  try {
    CountIncludedZones(*run.rc);
    // Without this line the test would also pass if the call returned normally.
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_STREQ(e.what(), "Do výpočtu není zahrnuta žádná zóna - výpočet nelze provést.");
  }
  testing::TestRun missing((dir.path() / "Jiny.").string(), 1);
  EXPECT_THROW((void)LoadZoneRecord(*missing.rc, 1), FatalError);
}

}  // namespace
}  // namespace calc
