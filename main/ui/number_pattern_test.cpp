#include "main/ui/number_pattern.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/number_mask.h"

namespace pages {
namespace {

struct PatternCase {
  double value;
  int min_decimals;
  int max_decimals;
  const char* expected;
};

// The pages must show what the protocols print for the same stored value: halfway values in their
// decimal text round away from zero even where the binary value lies just below the half.
TEST(PatternTextTest, RoundsAsTheProtocolsDo) {
  for (const PatternCase& c : {
           PatternCase{2.675, 2, 2, "2,68"},   PatternCase{20.345, 2, 2, "20,35"},
           PatternCase{0.125, 2, 2, "0,13"},   PatternCase{-2.25, 1, 1, "-2,3"},
           PatternCase{1.005, 2, 2, "1,01"},   PatternCase{0.285, 2, 3, "0,285"},
           PatternCase{2.0, 1, 2, "2,0"},      PatternCase{1.256, 1, 2, "1,26"},
           PatternCase{0.5, 0, 0, "1"},        PatternCase{-0.0001, 2, 2, "0,00"},
           PatternCase{9.95, 1, 1, "10,0"},    PatternCase{1234.5678, 0, 2, "1234,57"},
       }) {
    EXPECT_EQ(PatternText(c.value, c.min_decimals, c.max_decimals, ','), c.expected) << c.value;
    std::string mask = "0";
    if (c.max_decimals > 0)
      mask += "." + std::string(c.min_decimals, '0') + std::string(c.max_decimals - c.min_decimals, '#');
    EXPECT_EQ(PatternText(c.value, c.min_decimals, c.max_decimals, ','),
              common::FormatNumberMask(static_cast<float>(c.value), mask, ','))
        << c.value;
  }
}

TEST(PatternTextTest, AValueThatIsNoNumberStillHasAText) {
  EXPECT_FALSE(PatternText(std::numeric_limits<double>::quiet_NaN(), 1, 2, ',').empty());
  EXPECT_FALSE(PatternText(std::numeric_limits<double>::infinity(), 1, 2, ',').empty());
}

}  // namespace
}  // namespace pages
