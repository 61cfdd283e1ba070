/*
 * Checks the zone totals and the hot-water scaling on sub-zone records built in memory, without
 * any files. Small builders give each record areas and volumes in fixed proportion to its floor
 * area, so the expected sums can be worked out by hand. The scaling tests first pass the records
 * through SumSubZones, then scale them and read back the effective volumes.
 */
#include "main/hourly/subzone_totals.h"

#include <gtest/gtest.h>

#include <vector>

#include "main/hourly/test_sub_zone.h"

namespace main_hourly {
namespace {

using common::records::SubZoneRecord;

// An included residential sub-zone whose persons follow from its floor area.
SubZoneRecord Residential(float floor_area, float per_person, float dwellings, float own_hot_water = 0) {
  // Volume is three times the floor area and air volume two and a half times, so 100 m2 stands for
  // 300 m3 built-up and 250 m3 of air.
  SubZoneRecord r;
  r.set_i16("IncludeInCalculation", 1);
  r.set_f32("Volume", 3 * floor_area);
  r.set_f32("AirVolume", 2.5f * floor_area);
  r.set_f32("ReferenceFloorSpace", floor_area);
  r.set_f32("InternalFloorSpace", floor_area);
  test::SetPersonsFromFloorArea(r, per_person, dwellings, own_hot_water);
  return r;
}

// Starts as a residential record and then changes the kind, which is enough to have its persons
// taken from MaxPersons and to keep it out of the scaling.
SubZoneRecord Office(float floor_area, float persons, float own_hot_water) {
  SubZoneRecord r = Residential(floor_area, 0, 0, own_hot_water);
  r.set_u8("SubZoneKind", 1);
  r.set_f32("MaxPersons", persons);
  return r;
}

float Effective(const SubZoneRecord& r) { return r.f32("HotWater.AnnualTotalCopy"); }

TEST(SubZoneTotalsTest, PersonsOfTheResidentialGroupsAreLimitedByTheirDwellings) {
  struct Case {
    float area, per_person, dwellings, persons;
  };
  // Each case is a zone with a single sub-zone, so the total equals the persons of its one group.
  // Three dwellings allow 15 persons, so there the limit does not show.
  const Case cases[] = {
      {300, 30, 1, 5},   // the limit of five per dwelling
      {300, 30, 3, 10},  // 300 / 30
      {300, 40, 3, 8},   // 7.5 rounds to 8
      {300, 35, 3, 0},   // neither 30 nor 40: no persons
      {300, 30.005f, 3, 10},  // within 0.01 of 30
      {224.99998f, 30, 3, 8},  // 7.4999995 shows as 7.500000: the shown half rounds up
  };
  for (const Case& c : cases) {
    const SubZoneTotals t = SumSubZones({Residential(c.area, c.per_person, c.dwellings)});
    EXPECT_FLOAT_EQ(t.persons, c.persons) << c.area << " m2 at " << c.per_person << ", " << c.dwellings << " dwellings";
  }
  // Its 300 m2 at 30 would give 10 persons. With the persons entered directly it counts 7 and
  // stays out of the group, whose floor area remains 0.
  SubZoneRecord direct = Residential(300, 30, 3);
  direct.set_u8("PersonsMode", 1);
  direct.set_f32("MaxPersons", 7);
  const SubZoneTotals t = SumSubZones({direct, Office(100, 12, 0)});
  EXPECT_FLOAT_EQ(t.persons, 19);  // entered directly, and the office's own persons
  EXPECT_FLOAT_EQ(t.group30.floor_area, 0);
}

TEST(SubZoneTotalsTest, ExcludedSubZonesCountNowhereAndTheLastIncludedSetsTheServices) {
  SubZoneRecord heated = Residential(100, 30, 1);
  heated.set_u8("Heated", 1);
  SubZoneRecord cooled = Office(50, 2, 0);
  cooled.set_u8("Cooled", 1);
  SubZoneRecord excluded = Residential(1000, 30, 10);
  excluded.set_i16("IncludeInCalculation", 0);
  excluded.set_u8("Heated", 1);
  // The excluded record comes last and is heated, so the heated flag would be true if it were
  // counted. The floor areas per person, 30 and 0, differ and clear the equality flag.
  const SubZoneTotals t = SumSubZones({heated, cooled, excluded});
  EXPECT_EQ(t.included, 2);
  EXPECT_FLOAT_EQ(t.floor_area, 150);
  EXPECT_FLOAT_EQ(t.residential_volume, 300);
  EXPECT_FLOAT_EQ(t.other_volume, 150);
  EXPECT_FALSE(t.heated);
  EXPECT_TRUE(t.cooled);
  EXPECT_FALSE(t.equal_floor_area_per_person);
}

TEST(SubZoneTotalsTest, OwnVolumesAreScaledToTheRequiredResidentialVolume) {
  // 120 m2 at 30 m2 per person: 4 persons, 40 l a day every day: 58.4 m3 a year against 30 + 50 own.
  std::vector<SubZoneRecord> records = {Residential(60, 30, 1, 30), Residential(60, 30, 1, 50), Office(50, 2, 10)};
  // Both residential records fall into one group: 120 / 30 = 4 persons, under the limit of 10 for
  // two dwellings.
  const SubZoneTotals t = SumSubZones(records);
  EXPECT_FLOAT_EQ(t.group30.persons, 4);
  EXPECT_NEAR(RequiredResidentialHotWater(t), 58.4f, 1e-4f);
  ScaleResidentialHotWater(records, t);
  EXPECT_NEAR(Effective(records[0]), 21.9f, 1e-4f);  // k = 0.73
  EXPECT_NEAR(Effective(records[1]), 36.5f, 1e-4f);
  EXPECT_FLOAT_EQ(Effective(records[2]), 10);  // not residential: never scaled
  EXPECT_FLOAT_EQ(records[0].f32("HotWater.Values", 0), 30);  // the own volume stays
}

// The office's own 10 m3 must not count as an own residential volume, or the branch that shares by
// floor area would not be reached.
TEST(SubZoneTotalsTest, WithoutOwnVolumesTheRequiredVolumeIsSharedByFloorArea) {
  std::vector<SubZoneRecord> records = {Residential(60, 30, 1), Residential(60, 30, 1), Office(80, 2, 10)};
  const SubZoneTotals t = SumSubZones(records);
  ScaleResidentialHotWater(records, t);
  EXPECT_NEAR(Effective(records[0]), 58.4f * 60 / 200, 1e-4f);  // Af counts the office too
  EXPECT_NEAR(Effective(records[1]), 58.4f * 60 / 200, 1e-4f);
}

// Neither record joins a group: 35 m2 per person matches none, and the second has its persons
// entered directly. The first has its stale 99 reset to its own 30, while the second is not
// scalable and keeps the 50 it already held.
TEST(SubZoneTotalsTest, WithoutAGroupEveryScalableSubZoneKeepsItsOwnVolume) {
  SubZoneRecord stale = Residential(60, 35, 1, 30);
  stale.set_f32("HotWater.AnnualTotalCopy", 99);  // left scaled by an interrupted older build
  SubZoneRecord direct = Residential(60, 30, 1, 50);
  direct.set_u8("PersonsMode", 1);
  std::vector<SubZoneRecord> records = {stale, direct};
  ScaleResidentialHotWater(records, SumSubZones(records));
  EXPECT_FLOAT_EQ(Effective(records[0]), 30);
  EXPECT_FLOAT_EQ(Effective(records[1]), 50);
}

}  // namespace
}  // namespace main_hourly
