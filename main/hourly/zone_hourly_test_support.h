// hourly_regeneration_test_support.h: a small task for the tests of the hourly zone file writers: one
// zone with two own-profile sub-zones, and the context the writers run with (decimal comma).
#pragma once

#include <string>

#include "common/records/sub_zone_record.h"
#include "common/records/zone_record.h"
#include "main/hourly/hourly_zone_header.h"
#include "main/hourly/zone_hourly_task.h"
#include "platform/csv/csv_table.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace main_hourly::test {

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

// Zone `zone` gets 100 m3 heated by day profiles (20 °C working days, 16 Saturday, 18 Sunday) and
// 300 m3 at a constant 24 °C; cooling 12 and 26 °C; natural ventilation 0.5 and 1 1/h; people 5 and
// 2 W/m2 on 50 and 150 m2; 87.6 m3 of hot water a year spread evenly over the first sub-zone's hours;
// and a third sub-zone that is not included. With 1 January a Monday, the zone's hours read:
// working days heating 23, cooling 23 (22.5 lies below the heating); Saturdays 22 and 22.5; Sundays
// 22.5 and 22.5; air change 0.875 1/h, natural inflow 350 m3/h, people 2.75 W/m2, hot water 0.01 m3/h.
inline void AddTwoSubZones(testsupport::TaskBuilder& builder, int zone) {
  auto& first = builder.add_to_zone<SubZoneRecordLayout>(zone, OwnProfileSubZone(100, 50));
  first.set_u8("HeatingSetpoint.Mode", 2);
  for (int h = 0; h < 24; ++h) {
    first.set_f32("HeatingSetpoint.DayProfiles", 20, h);
    first.set_f32("HeatingSetpoint.DayProfiles", 16, 24 + h);
    first.set_f32("HeatingSetpoint.DayProfiles", 18, 48 + h);
  }
  first.set_f32("CoolingSetpoint.Values", 12, 0);
  first.set_f32("NaturalVentilation.Values", 0.5f, 0);
  first.set_f32("PeopleGains.Values", 5, 0);
  first.set_f32("HotWater.Values", 87.6f, 0);
  first.set_f32("HotWater.AnnualTotalCopy", 87.6f);
  first.set_f32("HotWater.DrawOffShares", 100, 0);
  auto& second = builder.add_to_zone<SubZoneRecordLayout>(zone, OwnProfileSubZone(300, 150));
  second.set_f32("HeatingSetpoint.Values", 24, 0);
  second.set_f32("CoolingSetpoint.Values", 26, 0);
  second.set_f32("NaturalVentilation.Values", 1, 0);
  second.set_f32("PeopleGains.Values", 2, 0);
  auto excluded = OwnProfileSubZone(1000, 1000);
  excluded.set_i16("IncludeInCalculation", 0);
  excluded.set_f32("HeatingSetpoint.Values", 99, 0);
  builder.add_to_zone<SubZoneRecordLayout>(zone, excluded);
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

}  // namespace main_hourly::test
