// Complex arithmetic: hand-calculated products and quotients, the division guard and the product limit.
#include "calc/numerics/complex_number.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

struct ComplexCase {
  ComplexNumber a, b;
  ComplexNumber product, quotient;
  const char* source;
};

TEST(ComplexNumber, ProductsAndQuotientsMatchHandCalculation) {
  const ComplexCase cases[] = {
      // (1+2j)(3+4j) = 3 - 8 + j(4 + 6); (1+2j)/(3+4j) = ((3 + 8) + j(6 - 4)) / 25
      {{1, 2}, {3, 4}, {-5, 10}, {0.44f, 0.08f}, "hand calculation"},
      // j * j = -1; j / j = 1
      {{0, 1}, {0, 1}, {-1, 0}, {1, 0}, "definition of j"},
      // (-2.5+0j)(0-4j) = 10j; (-2.5) / (-4j) = -0.625j
      {{-2.5f, 0}, {0, -4}, {0, 10}, {0, -0.625f}, "hand calculation"},
  };
  for (const ComplexCase& c : cases) {
    SCOPED_TRACE(c.source);
    const ComplexNumber p = ComplexMul(c.a, c.b);
    const ComplexNumber q = ComplexDiv(c.a, c.b);
    EXPECT_FLOAT_EQ(p.R, c.product.R);
    EXPECT_FLOAT_EQ(p.I, c.product.I);
    EXPECT_NEAR(q.R, c.quotient.R, 1e-7);
    EXPECT_NEAR(q.I, c.quotient.I, 1e-7);
  }
  const ComplexNumber sum = ComplexAdd({1, -2}, {0.5f, 3});
  EXPECT_FLOAT_EQ(sum.R, 1.5f);
  EXPECT_FLOAT_EQ(sum.I, 1.0f);
  EXPECT_FLOAT_EQ(ComplexModulus({3, -4}), 5.0f);
}

TEST(ComplexNumber, DivisionByNearZeroGivesZeroWithoutError) {
  for (const ComplexNumber divisor : {ComplexNumber{0, 0}, ComplexNumber{1e-11f, -1e-11f}, ComplexNumber{-1e-10f, 0}}) {
    const ComplexNumber q = ComplexDiv({5, 7}, divisor);
    EXPECT_EQ(q.R, 0.0f);
    EXPECT_EQ(q.I, 0.0f);
  }
  // One part above the guard divides normally: (1+0j) / (0 + 1e-5j) = -1e5 j.
  const ComplexNumber q = ComplexDiv({1, 0}, {0, 1e-5f});
  EXPECT_NEAR(q.I, -1e5f, 1.0f);
}

TEST(ComplexNumber, PartialProductsAreLimitedToTenToTheTen) {
  const ComplexNumber p = ComplexMul({1e6f, 1e6f}, {1e6f, -1e6f});
  // R = P(1e12) - P(-1e12) = 2e10; I = P(-1e12) + P(1e12) = 0
  EXPECT_FLOAT_EQ(p.R, 2e10f);
  EXPECT_FLOAT_EQ(p.I, 0.0f);
  const ComplexNumber big = ComplexMul({-1e8f, 0}, {1e8f, 0});
  EXPECT_FLOAT_EQ(big.R, -1e10f);
}

}  // namespace
}  // namespace calc
