// irradiation_monthly_test.cpp: monthly irradiation of surfaces: the worked January case, the
// horizontal and code 9, and the tilt-bin edges.
#include "calc/envelope/irradiation_monthly.h"

#include <gtest/gtest.h>

#include <array>

namespace calc {
namespace {

// Checks the two lookups against single table values, first at ordinary months and orientations,
// then at the fallbacks and at the tilt-bin edges. The irradiation of a tilted surface is the
// product of both: January, south, 30° gives 45.6 × 0.99, about 45.1.
constexpr std::array<float, 12> kHorizontal = {30, 45, 80, 110, 140, 150, 155, 135, 95, 60, 30, 22};

TEST(IrradiationMonthly, VerticalAndTiltedSurfaces) {
  EXPECT_FLOAT_EQ(MonthlySurfaceIrradiation(kHorizontal, 1, 2), 45.6f);  // 30 × 1.52
  EXPECT_FLOAT_EQ(TiltIrradiationFactor(1, 2, 30), 0.99f);
  EXPECT_FLOAT_EQ(MonthlySurfaceIrradiation(kHorizontal, 7, 6), 155 * 0.37f);
  EXPECT_FLOAT_EQ(TiltIrradiationFactor(6, 6, 0), 2.91f);   // north roof, June: flat gets most
  EXPECT_FLOAT_EQ(TiltIrradiationFactor(12, 7, 60), 1.3f);
}

// The fallbacks differ on purpose of use: an irradiation without a table value is 0, while a ratio
// falls back to the neutral 1.
TEST(IrradiationMonthly, HorizontalCodeNineAndOutOfRange) {
  for (int m = 1; m <= 12; ++m) {
    EXPECT_FLOAT_EQ(MonthlySurfaceIrradiation(kHorizontal, m, 8), kHorizontal[static_cast<std::size_t>(m - 1)]);
    EXPECT_FLOAT_EQ(TiltIrradiationFactor(m, 8, 0), 1.0f);
    EXPECT_FLOAT_EQ(MonthlySurfaceIrradiation(kHorizontal, m, 9), 0.0f);
  }
  EXPECT_FLOAT_EQ(MonthlySurfaceIrradiation(kHorizontal, 13, 2), 0.0f);
  EXPECT_FLOAT_EQ(MonthlySurfaceIrradiation(kHorizontal, 1, -1), 0.0f);
  EXPECT_FLOAT_EQ(TiltIrradiationFactor(0, 2, 30), 1.0f);
}

TEST(IrradiationMonthly, TiltBinEdges) {
  struct Case {
    float tilt, expected;  // January, south
  };
  // Bins include their upper end, so 7.5 still reads the flat value and 7.6 the next one. The
  // negative tilt joins the flat bin.
  constexpr Case kCases[] = {{-5, 0.67f}, {0, 0.67f}, {7.5f, 0.67f}, {7.6f, 0.85f}, {22.5f, 0.85f},
                             {37.5f, 0.99f}, {52.5f, 1.08f}, {67.5f, 1.11f}, {82.5f, 1.08f}, {82.6f, 1.0f},
                             {90, 1.0f}};
  for (const Case& c : kCases) EXPECT_FLOAT_EQ(TiltIrradiationFactor(1, 2, c.tilt), c.expected) << c.tilt;
}

}  // namespace
}  // namespace calc
