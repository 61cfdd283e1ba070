/*
 * Checks the unheated-space record from two sides: the raw bytes that other programs read at fixed
 * offsets, and the functions that interpret the fields. Several tests start from
 * new_unheated_space_record and change a few fields, so their results rest on the defaults that
 * the blank-form test pins down. The form-empty test changes its records step by step, so the
 * order of its statements matters.
 */
#include "common/records/unheated_space_record.h"

#include <gtest/gtest.h>


namespace common::records {
namespace {

TEST(UnheatedSpaceRecord, FieldsSitWhereOtherProgramsReadThem) {
  // Offsets that the calculation, the type pages and the certificate read directly.
  struct Case { std::string_view name; std::size_t offset; };
  const Case cases[] = {{"SpaceName", 10},         {"CalcMethod", 196},      {"ApproxTypeName", 368},
                        {"OpaqueName_i", 554},     {"OpaqueA_i", 2054},      {"GlazedName_i", 4234},
                        {"OpaqueName_e", 9374},    {"OpaqueU_e", 10914},     {"GroundValue11_e", 18974},
                        {"ComputedFactorB", 19014}, {"SpaceInUse", 19646},   {"ReservedTexts", 20754}};
  for (const Case& c : cases) {
    const std::size_t i = find_field(UnheatedSpaceRecordLayout::kFields, c.name);
    // find_field returns the array size for an unknown name, so this check must be fatal: the next
    // line would otherwise index past the end of kFields.
    ASSERT_LT(i, std::size(UnheatedSpaceRecordLayout::kFields)) << c.name;
    EXPECT_EQ(UnheatedSpaceRecordLayout::kFields[i].offset, c.offset) << c.name;
  }
}

TEST(UnheatedSpaceRecord, NewRecordIsABlankForm) {
  const UnheatedSpaceRecord r = new_unheated_space_record();
  EXPECT_EQ(r.text("VersionTag"), "v2023");
  EXPECT_EQ(r.bytes()[10], ' ');  // SpaceName blank-padded
  EXPECT_EQ(r.i16("CalcMethod"), unheated_space::kApproximate);
  EXPECT_EQ(r.i16("ApproxChangeCode"), unheated_space::kUnchanged);
  for (std::size_t i = 0; i < 100; ++i) {
    ASSERT_EQ(r.i16("OpaqueWindows_i", i), -1);
    ASSERT_EQ(r.i16("OpaqueWindows_e", i), -1);
  }
  EXPECT_FALSE(is_space_in_use(r));
  EXPECT_TRUE(is_form_empty(r));
  // SpaceInUse is a 4-byte Single at 19646, so 19650 is the first byte after it. From there to the
  // end a new record holds zero bytes, not blanks, even in ReservedTexts.
  for (std::size_t i = 19650; i < UnheatedSpaceRecord::kLength; ++i) ASSERT_EQ(r.bytes()[i], '\0') << i;
}

TEST(UnheatedSpaceRecord, WindowSlotsRunConstructionFirst) {
  UnheatedSpaceRecord r = new_unheated_space_record();
  r.set_i16("OpaqueWindows_i", 7, unheated_space::window_slot(2, 1));  // construction 2, slot 1
  // Element (2, 1) lies at base + 2 x (2 + 10 x 1).
  int16_t v;
  // Byte 2394 + 24 = 2418. Reading the raw bytes catches swapped indices, which would land on
  // element 1 + 10 x 2 = 21 and which a round trip through window_slot would hide.
  std::memcpy(&v, r.bytes().data() + 2394 + 2 * 12, 2);
  EXPECT_EQ(v, 7);
}

TEST(UnheatedSpaceRecord, SpaceInUseRoundsToOne) {
  UnheatedSpaceRecord r;
  // The value is rounded before the comparison with 1: 0.6 and 1.4 both give 1, while 1.6 gives 2
  // and does not count, so a plain non-zero test would not do.
  const std::pair<float, bool> cases[] = {{0.6f, true}, {0.4f, false}, {1.0f, true}, {1.4f, true},
                                          {1.6f, false}, {0.0f, false}, {-1.0f, false}};
  for (auto [stored, counted] : cases) {
    r.set_f32("SpaceInUse", stored);
    EXPECT_EQ(is_space_in_use(r), counted) << stored;
  }
}

TEST(UnheatedSpaceRecord, PreviousVersionTags) {
  UnheatedSpaceRecord r = new_unheated_space_record();
  EXPECT_FALSE(has_previous_version_tag(r));
  r.set_text("VersionTag", "v2022");
  EXPECT_TRUE(has_previous_version_tag(r));
  r.set_text("VersionTag", "  2020");
  EXPECT_TRUE(has_previous_version_tag(r));
}

TEST(UnheatedSpaceRecord, ApproxFactorBEncodesAConstantTemperature) {
  using unheated_space::decode_approx_factor_b;
  EXPECT_TRUE(decode_approx_factor_b(100005.0f).constant_temperature);
  EXPECT_FLOAT_EQ(decode_approx_factor_b(100005.0f).value, 5.0f);
  EXPECT_FALSE(decode_approx_factor_b(90000.0f).constant_temperature);  // the threshold itself is a b
  EXPECT_FLOAT_EQ(decode_approx_factor_b(90000.0f).value, 90000.0f);
  EXPECT_FLOAT_EQ(decode_approx_factor_b(0.8f).value, 0.8f);
  // A negative constant temperature survives the round trip too.
  const float stored = unheated_space::encode_approx_factor_b({true, -12.5f});
  // 100000 - 12.5 = 99987.5, still above the 90000 threshold, so it decodes as a temperature. A
  // Single represents this value exactly.
  EXPECT_FLOAT_EQ(stored, 99987.5f);
  EXPECT_FLOAT_EQ(decode_approx_factor_b(stored).value, -12.5f);
  EXPECT_FLOAT_EQ(unheated_space::encode_approx_factor_b({false, 0.7f}), 0.7f);
}

TEST(UnheatedSpaceRecord, FormEmptyOnlyWithoutDataInUsedItems) {
  UnheatedSpaceRecord r = new_unheated_space_record();
  // Values in an item that is not in use do not count.
  r.set_f32("OpaqueA_e", 12.0f, 3);
  EXPECT_TRUE(is_form_empty(r));
  r.set_i16("OpaqueInUse_e", 1, 3);
  EXPECT_FALSE(is_form_empty(r));

  UnheatedSpaceRecord glazed = new_unheated_space_record();
  // Index 9 is the last of the ten glazed items, so a scan that stops early fails here.
  glazed.set_i16("GlazedInUse_i", 1, 9);
  glazed.set_f32("GlazedA_i", 2.0f, 9);  // area without a count is no value
  EXPECT_TRUE(is_form_empty(glazed));
  glazed.set_f32("GlazedCount_i", 1.0f, 9);
  EXPECT_FALSE(is_form_empty(glazed));

  // Outside, a window row's g alone is a value; a ticked row's type name alone is none.
  UnheatedSpaceRecord outside = new_unheated_space_record();
  outside.set_i16("GlazedInUse_e", 1, 4);
  outside.set_text("GlazedName_e", "Okno", 4);
  outside.set_i16("OpaqueInUse_i", 1, 0);
  outside.set_text("OpaqueName_i", "Stena", 0);
  EXPECT_TRUE(is_form_empty(outside));
  outside.set_f32("GlazedSolarG_e", 0.5f, 4);
  EXPECT_FALSE(is_form_empty(outside));

  UnheatedSpaceRecord bridge = new_unheated_space_record();
  bridge.set_i16("BridgeInUse_e", 1, 0);
  bridge.set_f32("BridgePsi_e", -0.05f, 0);  // a negative psi is a value
  EXPECT_FALSE(is_form_empty(bridge));

  UnheatedSpaceRecord header = new_unheated_space_record();
  header.set_f32("ZoneAirFlow", -20.0f);
  EXPECT_FALSE(is_form_empty(header));
  // Back to 0 first, because the negative air flow already counts as data and would mask the
  // AirVolume check.
  header.set_f32("ZoneAirFlow", 0.0f);
  header.set_f32("AirVolume", -1.0f);  // not above 0
  EXPECT_TRUE(is_form_empty(header));
}

}  // namespace
}  // namespace common::records
