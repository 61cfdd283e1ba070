// Dense solver: textbook systems with known solutions, the pivot choice, a nearly singular system and
// the singular cases with their fatal message.
#include "calc/numerics/linear_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/run/fatal_error.h"

namespace calc {
namespace {

// Fills the leading block of a storage larger than the system, so the solver must keep to n x n.
EquationSystem Load(const std::vector<std::vector<double>>& a, const std::vector<double>& b) {
  EquationSystem system(static_cast<int>(a.size()) + 3);
  for (int i = 0; i < system.Capacity(); ++i) {
    for (int j = 0; j < system.Capacity(); ++j) system.A(i, j) = 99.0f;  // garbage outside the block
    system.B(i) = 99.0f;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < a.size(); ++j) system.A(static_cast<int>(i), static_cast<int>(j)) = static_cast<float>(a[i][j]);
    system.B(static_cast<int>(i)) = static_cast<float>(b[i]);
  }
  return system;
}

std::vector<float> Solve(EquationSystem& system, int n) {
  std::vector<float> x(static_cast<std::size_t>(n), -1.0f);
  SolveLinearSystem(system, n, x);
  return x;
}

struct KnownSystem {
  std::vector<std::vector<double>> a;
  std::vector<double> b;
  std::vector<double> x;
  const char* source;
};

TEST(SolveLinearSystem, KnownSystems) {
  const KnownSystem cases[] = {
      {{{4}}, {10}, {2.5}, "n = 1: x = b / a"},
      {{{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}}, {8, -11, -3}, {2, 3, -1}, "textbook example of Gaussian elimination"},
      {{{0, 2, 1}, {1, 1, 1}, {2, 1, 0}}, {5, 4, 4}, {1, 2, 1}, "zero on the first diagonal: needs an exchange"},
      {{{4, -1, 0, 0}, {-1, 4, -1, 0}, {0, -1, 4, -1}, {0, 0, -1, 4}}, {3, 2, 2, 3}, {1, 1, 1, 1},
       "tridiagonal heat-conduction chain, solution by substitution"},
  };
  for (const KnownSystem& c : cases) {
    SCOPED_TRACE(c.source);
    EquationSystem system = Load(c.a, c.b);
    const std::vector<float> x = Solve(system, static_cast<int>(c.a.size()));
    for (std::size_t i = 0; i < c.x.size(); ++i) EXPECT_NEAR(x[i], c.x[i], 1e-5) << i;
  }
}

TEST(SolveLinearSystem, PivotRowIsTheLargestEntryOfTheColumn) {
  // Zero below a non-zero diagonal: the rows keep their order (the reduced row 0 stays equation 0).
  EquationSystem kept = Load({{1, 2}, {0, 3}}, {5, 6});
  const std::vector<float> x1 = Solve(kept, 2);
  EXPECT_EQ(kept.A(0, 0), 1.0f);
  EXPECT_EQ(kept.A(0, 1), 2.0f);
  EXPECT_NEAR(x1[0], 1.0, 1e-6);
  EXPECT_NEAR(x1[1], 2.0, 1e-6);
  // A larger entry below a non-zero diagonal: the rows are exchanged.
  EquationSystem exchanged = Load({{1, 2}, {3, 1}}, {5, 5});
  const std::vector<float> x2 = Solve(exchanged, 2);
  EXPECT_EQ(exchanged.A(0, 0), 3.0f);
  EXPECT_EQ(exchanged.B(0), 5.0f);
  EXPECT_NEAR(x2[0], 1.0, 1e-6);
  EXPECT_NEAR(x2[1], 2.0, 1e-6);
}

TEST(SolveLinearSystem, KeepsALargeDiagonalAgainstATinyEntryBelow) {
  // Taking the tiny 1e-7 as pivot would give x0 = (b1 - x1) / 1e-7 from a difference lost in single
  // precision (x0 = 0 instead of 1). The diagonal row is the better pivot and stays.
  EquationSystem system = Load({{1, 1}, {1e-7, 1}}, {2, 1 + 1e-7});
  const std::vector<float> x = Solve(system, 2);
  EXPECT_NEAR(x[0], 1.0, 1e-5);
  EXPECT_NEAR(x[1], 1.0, 1e-5);
}

TEST(SolveLinearSystem, NearlySingularHilbertSystem) {
  // Hilbert matrix of order 4 (condition number 1.55e4), b = row sums, so x = (1, 1, 1, 1). Single
  // precision (eps 6e-8) bounds the error by about cond * eps = 1e-3.
  std::vector<std::vector<double>> a(4, std::vector<double>(4));
  std::vector<double> b(4, 0.0);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      a[i][j] = 1.0 / (i + j + 1);
      b[i] += a[i][j];
    }
  }
  EquationSystem system = Load(a, b);
  const std::vector<float> x = Solve(system, 4);
  for (float xi : x) EXPECT_NEAR(xi, 1.0, 5e-3);
  // Two nearly parallel equations: x + y = 2, x + 1.001 y = 2.001, solution (1, 1).
  EquationSystem nearly = Load({{1, 1}, {1, 1.001}}, {2, 2.001});
  const std::vector<float> y = Solve(nearly, 2);
  EXPECT_NEAR(y[0], 1.0, 1e-3);
  EXPECT_NEAR(y[1], 1.0, 1e-3);
}

TEST(SolveLinearSystem, SingularSystemsStopWithTheFatalMessage) {
  const std::vector<std::vector<std::vector<double>>> singular = {
      {{1, 2, 3}, {0, 0, 0}, {4, 5, 6}},  // a zero row
      {{1, 2}, {2, 4}},                   // dependent rows: the reduced diagonal is exactly 0
      {{0, 1}, {0, 2}},                   // a zero column
      {{0}},                              // n = 1, zero coefficient
  };
  for (const auto& a : singular) {
    EquationSystem system = Load(a, std::vector<double>(a.size(), 1.0));
    std::vector<float> x(a.size());
    try {
      SolveLinearSystem(system, static_cast<int>(a.size()), x);
      ADD_FAILURE() << "no fatal error for a singular system of order " << a.size();
    } catch (const FatalError& error) {
      EXPECT_STREQ(error.what(), "Nelze vyřešit soustavu lineárních rovnic - matice soustavy je singulární.");
    }
  }
}

TEST(SolveLinearSystem, SecondEntryWritesTheSameSolution) {
  EquationSystem system = Load({{2, 1}, {1, 3}}, {3, 5});
  std::vector<float> x(2);
  SolveLinearSystem2(system, 2, x);
  EXPECT_NEAR(x[0], 0.8, 1e-6);
  EXPECT_NEAR(x[1], 1.4, 1e-6);
}

TEST(EquationSystem, ClearZeroesOnlyTheLeadingBlock) {
  EquationSystem system = Load({{1, 2}, {3, 4}}, {5, 6});
  system.Clear(2);
  EXPECT_EQ(system.A(0, 0), 0.0f);
  EXPECT_EQ(system.A(1, 1), 0.0f);
  EXPECT_EQ(system.B(1), 0.0f);
  EXPECT_EQ(system.A(2, 2), 99.0f);
}

}  // namespace
}  // namespace calc
