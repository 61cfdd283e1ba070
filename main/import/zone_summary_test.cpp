// The zone values that follow from the active sub-zones.
#include "main/import/zone_summary.h"

#include <gtest/gtest.h>

#include "main/import/sub_zone_defaults.h"

namespace import_previous {
namespace {

using common::records::SubZoneRecord;
using common::records::ZoneRecord;

// An active sub-zone whose air volume is 80 percent of its volume.
SubZoneRecord Active(float volume, float temperature, float floor = 100.0f) {
  SubZoneRecord r = DefaultSubZoneRecord();
  r.set_i16("IncludeInCalculation", 1);
  r.set_f32("Volume", volume);
  r.set_f32("AirVolume", 0.8f * volume);
  r.set_f32("ReferenceFloorSpace", floor);
  r.set_f32("InternalFloorSpace", floor);
  r.set_f32("DesignInternalTemperature", temperature);
  // With 0 here a test that wants persons has to set the area per person itself.
  r.set_f32("FloorSpacePerPerson", 0.0f);
  return r;
}

ZoneRecord Summary(const std::vector<SubZoneRecord>& sub_zones, bool* active = nullptr) {
  ZoneRecord z = common::records::new_zone_record();
  // Starts as included, so a 0 read afterwards must come from the function under test.
  z.set_u8("Zahrnout", 1);
  const bool a = ComputeZoneSummary(z, sub_zones);
  if (active) *active = a;
  return z;
}

TEST(ZoneSummary, DominantDesignTemperatureByTemperatureGroups) {
  const struct { float t1, v1, t2, v2, t3, v3, expected; } cases[] = {
      {20.0f, 100, 20.05f, 100, 18.0f, 150, 20.0f},   // 20 and 20.05 form one group of 200
      {20.0f, 100, 20.5f, 100, 18.0f, 150, 18.0f},    // three groups: 150 is the largest
      {20.0f, 100, 22.0f, 100, 24.0f, 50, 20.0f},     // a tie: the first in record order
  };
  for (const auto& c : cases) {
    const ZoneRecord z = Summary({Active(c.v1, c.t1), Active(c.v2, c.t2), Active(c.v3, c.t3)});
    // The second temperature is printed on failure because it differs in each case and so
    // identifies the row.
    EXPECT_FLOAT_EQ(z.f32("Tim"), c.expected) << c.t2;
  }
}

TEST(ZoneSummary, PersonsOfResidentialGroupsAndTheLastActiveSubZoneDecides) {
  // 224.99998 m2 at 30 m2 a person is 7.4999995 persons, shown as 7.500000 and so 8 persons.
  const struct { float floor, per_person, dwellings, expected; } cases[] = {
      {300, 30, 1, 5}, {300, 30, 3, 10}, {300, 35, 1, 0}, {300, 40, 10, 8}, {224.99998f, 30, 10, 8}};
  // 300 at 30 is 10 persons: one dwelling unit brings 5, while three give all 10. At 35 no persons
  // are expected, and at 40 the 7.5 persons become 8.
  for (const auto& c : cases) {
    SubZoneRecord s = Active(900, 20, c.floor);
    s.set_f32("FloorSpacePerPerson", c.per_person);
    s.set_f32("DwellingUnits", c.dwellings);
    const ZoneRecord z = Summary({s});
    EXPECT_FLOAT_EQ(z.f32("VypoctenyPocetOsob"), c.expected) << c.per_person << "/" << c.dwellings;
  }
  // The unheated sub-zone stands last, so its switch must win. Both still count in the sums: the
  // volume is 100 + 100 = 200, the air volume 80 + 80 = 160, and the share 160 / 200 = 80 percent.
  SubZoneRecord heated = Active(100, 20), unheated = Active(100, 20);
  unheated.set_u8("Heated", 0);
  const ZoneRecord z = Summary({heated, unheated});
  EXPECT_EQ(z.u8("Vytapeni"), 0);
  EXPECT_FLOAT_EQ(z.f32("V"), 200.0f);
  EXPECT_FLOAT_EQ(z.f32("ProcentoVzduchu"), 80.0f);
  EXPECT_EQ(z.u8("TypRefZony"), 0);
}

TEST(ZoneSummary, WithoutActiveSubZonesTheZoneIsExcluded) {
  SubZoneRecord excluded = Active(100, 20);
  excluded.set_i16("IncludeInCalculation", 0);
  // Starts as true, so the first check for false shows that the function returned it.
  bool active = true;
  EXPECT_EQ(Summary({excluded}, &active).u8("Zahrnout"), 0);
  EXPECT_FALSE(active);
  // No sub-zone at all: the fields are cleared, the inclusion stays.
  EXPECT_EQ(Summary({}, &active).u8("Zahrnout"), 1);
  EXPECT_FALSE(active);
}

}  // namespace
}  // namespace import_previous
