#include "common/records/solar_construction_record.h"

#include <gtest/gtest.h>

#include <vector>


namespace common::records {
namespace {

TEST(SolarConstructionRecord, FieldsSitWhereOtherProgramsReadThem) {
  struct Case { std::string_view name; std::size_t offset; };
  const Case cases[] = {{"VersionTag", 0}, {"HeaderInt1", 10}, {"HeaderInt2", 12}, {"TypeName", 14},
                        {"AreaFactor1", 314}, {"AreaFactor2", 318}, {"ChangeCode", 322}, {"TypeCode", 324},
                        {"UN20", 334}, {"URq", 338}, {"URec", 342}, {"R", 428}, {"RCopy", 466}};
  for (const Case& c : cases) {
    const std::size_t i = find_field(SolarConstructionRecordLayout::kFields, c.name);
    ASSERT_LT(i, std::size(SolarConstructionRecordLayout::kFields)) << c.name;
    EXPECT_EQ(SolarConstructionRecordLayout::kFields[i].offset, c.offset) << c.name;
  }
}

TEST(SolarConstructionRecord, RewritingNamedFieldsKeepsTheRest) {
  // A record of unknown origin: every byte set. Rewriting the fields this system touches must leave
  // every other byte as it was.
  std::vector<char> raw(SolarConstructionRecord::kLength);
  for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<char>((i * 31 + 7) & 0xFF);
  SolarConstructionRecord r = SolarConstructionRecord::from_bytes(raw);
  r.set_text("TypeName", "Solární stěna – ťů");
  r.set_text("TypeCode", "WallExtH11");
  r.set_f32("URq", 0.3f);
  r.set_f32("URec", 0.2f);
  set_thermal_resistance(r, 4.5f);
  EXPECT_EQ(r.text("TypeName"), "Solární stěna – ťů");
  EXPECT_FLOAT_EQ(r.f32("R"), 4.5f);
  EXPECT_FLOAT_EQ(r.f32("RCopy"), 4.5f);
  const std::pair<std::size_t, std::size_t> untouched[] = {{0, 14}, {164, 324}, {334, 338}, {346, 428}, {432, 466},
                                                           {470, 3358}};
  for (auto [from, to] : untouched)
    for (std::size_t i = from; i < to; ++i) ASSERT_EQ(r.bytes()[i], raw[i]) << i;
}

TEST(SolarConstructionRecord, InUseAndArea) {
  SolarConstructionRecord r;
  EXPECT_FALSE(is_in_use(r));  // zero bytes: no name
  r.set_text("TypeName", "   ");
  EXPECT_FALSE(is_in_use(r));
  r.set_text("TypeName", "Trombeho stěna");
  EXPECT_TRUE(is_in_use(r));
  r.set_f32("AreaFactor1", 2.5f);
  r.set_f32("AreaFactor2", 4.0f);
  EXPECT_DOUBLE_EQ(construction_area(r), 10.0);
}

}  // namespace
}  // namespace common::records
