/*
 * Checks the floor record at two levels: the raw bytes, where offsets, blank texts and zeroed
 * reserves must hold, and the rules that decide whether a record or zone has data. Most tests
 * start from new_floor_record and change one or two fields, so the presets take part in each
 * emptiness result.
 */
#include "common/records/floor_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>


namespace common::records {
namespace {

// Writes by field name and reads by byte offset, so a field moved in the layout shows up here even
// if named reads and writes still agree with each other.
TEST(FloorRecord, ResultsBlockSitsAtItsOffsets) {
  FloorRecord r;
  r.set_f32("ResultFloor1", 1.0f);
  r.set_f32("MonthlyFloor", 2.0f, 11);  // December
  r.set_f32("HRequirementWall", 3.0f);
  r.set_f32("AnnualLossFloor", 4.0f);
  auto at = [&](std::size_t off) {
    float v;
    // Copied rather than read through a float pointer, because offsets such as 706 are not
    // multiples of 4.
    std::memcpy(&v, r.bytes().data() + off, 4);
    return v;
  };
  EXPECT_EQ(at(706), 1.0f);
  // December is element 11, so its value starts at 794 + 44 = 838.
  EXPECT_EQ(at(794 + 11 * 4), 2.0f);
  EXPECT_EQ(at(1306), 3.0f);
  EXPECT_EQ(at(1310), 4.0f);
}

TEST(FloorRecord, NewRecordDefaults) {
  const FloorRecord r = new_floor_record(3.3f);
  EXPECT_EQ(r.text("VersionTag"), "2020");
  EXPECT_EQ(r.i16("CalcMethod"), 0);
  EXPECT_EQ(r.i16("FloorType"), 0);
  EXPECT_EQ(r.i16("Included"), 1);
  // Blank texts must be stored as spaces, not as the zero bytes a fresh record otherwise holds;
  // the raw bytes are compared to tell the two apart.
  EXPECT_EQ(std::string(r.bytes().data() + 16, 150), std::string(150, ' '));
  EXPECT_EQ(std::string(r.bytes().data() + 622, 10), std::string(10, ' '));
  EXPECT_FLOAT_EQ(r.f32("GroundConductivity"), 2.0f);
  EXPECT_FLOAT_EQ(r.f32("GroundwaterFactor"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("UnheatedAirChange"), 0.3f);
  EXPECT_FLOAT_EQ(r.f32("WindSpeed"), 3.3f);
  EXPECT_EQ(r.f32("UN20"), 0.0f);
  EXPECT_EQ(r.f32("WallURq"), 0.0f);
  EXPECT_EQ(r.f32("ReductionFactor"), 0.0f);
  EXPECT_EQ(r.i16("EdgeInsulation"), 0);
  EXPECT_EQ(r.i16("HeatedWallAreaManual"), 0);
  // Covers bytes 706 to 5237, the results and all reserves. ASSERT stops at the first byte that
  // differs instead of reporting up to 4532 failures.
  for (std::size_t i = 706; i < FloorRecord::kLength; ++i) ASSERT_EQ(r.bytes()[i], '\0') << i;
  // The presets for conductivity, groundwater, air change and wind must not count as input.
  EXPECT_TRUE(is_empty_floor_record(r));

  EXPECT_EQ(new_floor_record(0.0f).f32("WindSpeed"), 0.0f);
  EXPECT_EQ(new_floor_record(-2.0f).f32("WindSpeed"), 0.0f);
}

// One row of the emptiness table: a single change to a new record and the expected answer. The
// setter is a plain function pointer, so the lambdas in the table cannot capture anything.
struct EmptyCase {
  const char* what;
  FloorCalcMethod method;
  FloorType type;
  void (*set)(FloorRecord&);
  bool empty;
};

TEST(FloorRecord, EmptinessFollowsMethodAndCase) {
  using M = FloorCalcMethod;
  using T = FloorType;
  // Rows expecting true matter as much as the others: they set a real value that belongs to
  // another method or case, has the wrong sign, or is deliberately not counted, such as the wind
  // speed.
  const EmptyCase cases[] = {
      {"RF area", M::ReductionFactor, T::SlabOnGround, [](FloorRecord& r) { r.set_f32("ReducedArea", 10.0f); }, false},
      {"RF negative b", M::ReductionFactor, T::UnheatedBasement, [](FloorRecord& r) { r.set_f32("ReductionFactor", -0.5f); }, false},
      {"RF U", M::ReductionFactor, T::SlabOnGround, [](FloorRecord& r) { r.set_f32("ReducedU", 0.3f); }, false},
      {"RF ignores case inputs", M::ReductionFactor, T::SlabOnGround, [](FloorRecord& r) { r.set_f32("FloorArea", 50.0f); }, true},
      {"negative junction psi", M::Detailed, T::HeatedBasement, [](FloorRecord& r) { r.set_f32("JunctionPsi", -0.05f); }, false},
      {"perimeter", M::Detailed, T::SuspendedFloor, [](FloorRecord& r) { r.set_f32("ExposedPerimeter", 30.0f); }, false},
      {"detailed ignores RF inputs", M::Detailed, T::SlabOnGround, [](FloorRecord& r) { r.set_f32("ReducedU", 0.3f); }, true},
      {"case 0 edge width", M::Detailed, T::SlabOnGround, [](FloorRecord& r) { r.set_f32("EdgeWidth", 0.5f); }, false},
      {"case 0 negative edge psi", M::Detailed, T::SlabOnGround, [](FloorRecord& r) { r.set_f32("EdgePsi", -0.1f); }, false},
      {"case 0 negative thickness", M::Detailed, T::SlabOnGround, [](FloorRecord& r) { r.set_f32("SlabWallThickness", -0.4f); }, true},
      {"case 1 only wind speed", M::Detailed, T::SuspendedFloor, [](FloorRecord& r) { r.set_f32("WindSpeed", 4.0f); }, true},
      {"case 1 wind shield", M::Detailed, T::SuspendedFloor, [](FloorRecord& r) { r.set_f32("WindShieldFactor", 0.05f); }, false},
      {"case 1 forced flow", M::Detailed, T::SuspendedFloor, [](FloorRecord& r) { r.set_f32("ForcedAirFlow", 0.1f); }, false},
      {"case 1 input in case 0", M::Detailed, T::SlabOnGround, [](FloorRecord& r) { r.set_f32("CrawlBaseDepth", 0.6f); }, true},
      {"case 2 depth", M::Detailed, T::HeatedBasement, [](FloorRecord& r) { r.set_f32("HeatedBasementDepth", 2.5f); }, false},
      {"case 2 wall area alone", M::Detailed, T::HeatedBasement, [](FloorRecord& r) { r.set_f32("HeatedBasementWallArea", 40.0f); }, true},
      {"case 3 volume", M::Detailed, T::UnheatedBasement, [](FloorRecord& r) { r.set_f32("UnheatedAirVolume", 120.0f); }, false},
      {"case 3 air change alone", M::Detailed, T::UnheatedBasement, [](FloorRecord& r) { r.set_f32("UnheatedAirChange", 0.5f); }, true},
  };
  for (const EmptyCase& c : cases) {
    // A fresh record for each row keeps inputs from leaking into the next. The wind speed of 3.0
    // is positive on purpose, so a rule that counted it would fail the rows expected empty.
    FloorRecord r = new_floor_record(3.0f);
    r.set_i16("CalcMethod", static_cast<int16_t>(c.method));
    r.set_i16("FloorType", static_cast<int16_t>(c.type));
    c.set(r);
    EXPECT_EQ(is_empty_floor_record(r), c.empty) << c.what;
  }
}

TEST(FloorRecord, UnknownMethodIsEmptyAndUnknownCaseAddsNothing) {
  FloorRecord r = new_floor_record(0.0f);
  r.set_f32("FloorArea", 50.0f);
  // The area of 50 is still set, yet no method reads it.
  r.set_i16("CalcMethod", -1);
  EXPECT_TRUE(is_empty_floor_record(r));
  r.set_i16("CalcMethod", 0);
  r.set_i16("FloorType", 7);
  EXPECT_FALSE(is_empty_floor_record(r));  // the base inputs still count
  // With the area cleared only SlabWallThickness is left, which counts in case 0 alone; type 7
  // ignores it.
  r.set_f32("FloorArea", 0.0f);
  r.set_f32("SlabWallThickness", 0.4f);
  EXPECT_TRUE(is_empty_floor_record(r));
}

TEST(FloorRecord, ZoneHasDataOnlyWithAnIncludedNonEmptyRecord) {
  FloorRecord filled = new_floor_record(0.0f);
  filled.set_f32("FloorArea", 80.0f);
  FloorRecord excluded = filled;
  excluded.set_i16("Included", 0);
  // The value 2 guards against treating the flag as true for anything other than 0.
  FloorRecord odd_flag = filled;
  odd_flag.set_i16("Included", 2);
  EXPECT_FALSE(zone_has_ground_contact_data(std::vector<FloorRecord>{}));
  EXPECT_FALSE(zone_has_ground_contact_data(std::vector{new_floor_record(3.0f)}));
  // Both records hold a floor area of 80, so only their flags can make the answer false.
  EXPECT_FALSE(zone_has_ground_contact_data(std::vector{excluded, odd_flag}));
  EXPECT_TRUE(zone_has_ground_contact_data(std::vector{excluded, filled}));
}

TEST(FloorRecord, NamesAreCutAndCzechSurvives) {
  FloorRecord r = new_floor_record(0.0f);
  r.set_text("CompositionName", std::string(150, 'p'));
  EXPECT_EQ(r.text("CompositionName"), std::string(150, 'p'));
  // The field takes 150 bytes: 149 letters and "š", which must fit in the one byte left. The
  // letters after it are cut.
  r.set_text("WallCompositionName", std::string(149, 'a') + "šťů");
  EXPECT_EQ(r.text("WallCompositionName"), std::string(149, 'a') + "š");
  // This field starts at 606, right behind the text at 456 to 605, so a write past the end would
  // show here.
  EXPECT_EQ(r.f32("HeatedBasementWallResistance"), 0.0f);
  r.set_text("TypeCode", "FloorGro11x");
  EXPECT_EQ(r.text("TypeCode"), "FloorGro11");
}

}  // namespace
}  // namespace common::records
