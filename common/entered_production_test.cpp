#include "common/entered_production.h"

#include <gtest/gtest.h>

namespace common {
namespace {

using records::ZoneRecord;

// Only method 1 with a month above 0 reads the hourly file's column; the annual sum alone (index 0) is
// not a month, and a computed production (method 2) comes from the zone's system files.
TEST(EnteredProductionTest, MethodOneWithAMonthAboveZero) {
  struct Case {
    uint8_t method;
    std::size_t index;
    float value;
    bool expected;
  };
  for (const Case& c : {Case{1, 6, 40.0f, true}, Case{1, 12, 0.5f, true}, Case{1, 0, 40.0f, false},
                        Case{1, 6, -3.0f, false}, Case{2, 6, 40.0f, false}, Case{0, 6, 40.0f, false}}) {
    ZoneRecord pv, collectors;
    pv.set_u8("fv_Vypocet", c.method);
    pv.set_f32("fv_Produkce", c.value, c.index);
    collectors.set_u8("sk_Vypocet", c.method);
    collectors.set_f32("sk_Produkce", c.value, c.index);
    SCOPED_TRACE(testing::Message() << int{c.method} << " [" << c.index << "] " << c.value);
    EXPECT_EQ(UsesEnteredProduction(pv, EnteredProduction::Photovoltaics), c.expected);
    EXPECT_FALSE(UsesEnteredProduction(pv, EnteredProduction::Collectors));
    EXPECT_EQ(UsesEnteredProduction(collectors, EnteredProduction::Collectors), c.expected);
    EXPECT_FALSE(UsesEnteredProduction(collectors, EnteredProduction::Photovoltaics));
  }
}

}  // namespace
}  // namespace common
