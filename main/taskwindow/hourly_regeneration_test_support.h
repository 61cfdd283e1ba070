// hourly_regeneration_test_support.h: a small task for the tests of the hourly zone file writers: one
// zone with two own-profile sub-zones, and the context the writers run with (decimal comma).
#pragma once

#include <string>

#include "common/records/sub_zone_record.h"
#include "common/records/zone_record.h"
#include "main/hourly/hourly_zone_header.h"
#include "main/taskwindow/hourly_regeneration_context.h"
#include "platform/csv/csv_table.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace taskwindow::test {

using common::records::SubZoneRecord;
using common::records::SubZoneRecordLayout;
using common::records::ZoneRecord;
using common::records::ZoneRecordLayout;

// An included, heated and cooled sub-zone with its own constant schedules, naturally ventilated.
inline SubZoneRecord OwnProfileSubZone(float volume, float area) {
  SubZoneRecord r;
  r.set_i16("IncludeInCalculation", 1);
  r.set_u8("ProfileKind", 1);
  r.set_f32("Volume", volume);
  r.set_f32("AirVolume", volume);
  r.set_f32("ReferenceFloorSpace", area);
  r.set_f32("InternalFloorSpace", area);
  r.set_u8("Heated", 1);
  r.set_u8("Cooled", 1);
  r.set_u8("VentilationType", 0);
  return r;
}

class HourlyTaskTest : public testsupport::HeadlessTest {
 protected:
  HourlyZoneTask task() {
    HourlyZoneTask t{host, builder.base().string(), builder.task(), ','};
    return t;
  }
  std::filesystem::path hourly(int zone = 1) { return task().hourly_file(zone); }
  // The hourly file of the zone as a table (column names on).
  platform::csv::CsvTable table(int zone = 1) {
    platform::csv::CsvTable t;
    EXPECT_TRUE(LoadHourlyTable(t, hourly(zone)));
    return t;
  }
  // Cell of hour h (1..8760).
  std::string at(const platform::csv::CsvTable& t, int hour, int column) { return t.cell(hour - 1, column); }
  void createHeader(int zone = 1) { ASSERT_FALSE(main_hourly::SetHourlyZoneHeader(hourly(zone))); }

  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
};

}  // namespace taskwindow::test
