// Structured node solver: the same solution as the dense solver on random zone models, an exact case
// solved by hand, and the singular case.
#include "calc/frame/node_system_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "calc/frame/fatal_error.h"
#include "calc/frame/linear_solver.h"
#include "calc/frame/random_zone_model.h"

namespace calc {
namespace {

using testing::ZoneModel;

TEST(NodeSystem, AgreesWithTheDenseSolverOnRandomZones) {
  struct Size {
    int opaque, windows;
  };
  const Size sizes[] = {{1, 0}, {1, 1}, {3, 2}, {12, 6}, {40, 25}};
  std::mt19937 random(20230613);
  EquationSystem dense(testing::UnknownCount(ZoneModel{}) + 40 * 31 + 25 * 2);
  for (const Size& size : sizes) {
    for (int trial = 0; trial < 5; ++trial) {
      const ZoneModel zone = testing::RandomZone(random, size.opaque, size.windows);
      const int n = testing::UnknownCount(zone);
      testing::AssembleDense(zone, dense);
      std::vector<float> x(static_cast<std::size_t>(n));
      SolveLinearSystem(dense, n, x);

      NodeSystem structured = testing::MakeNodeSystem(zone);
      testing::AssembleStructured(zone, structured);
      structured.Solve();

      EXPECT_NEAR(structured.HubSolution(0), x[0], 1e-4) << size.opaque << " elements, trial " << trial;
      const std::vector<int> first = testing::FirstUnknowns(zone);
      double worst = 0.0;
      for (std::size_t j = 0; j < zone.elements.size(); ++j) {
        for (int m = 0; m < structured.ChainLength(static_cast<int>(j)); ++m) {
          const double difference = std::fabs(structured.Solution(static_cast<int>(j), m) - x[first[j] + m]);
          worst = std::max(worst, difference);
        }
      }
      EXPECT_LT(worst, 1e-4) << size.opaque << " elements, trial " << trial;  // degC
    }
  }
}

TEST(NodeSystem, HandSolvedSystem) {
  // Hub y and two chains: a = [x0 x1] and b = [z0].
  //   2 x0 -  x1          = 1 + 0           (x0 = 1, x1 = 1, z0 = 2, y = 3)
  //  -  x0 + 3 x1 -  y    = -1
  //       4 z0    -  y    = 5
  //   y - x1 - z0         = 0
  const int lengths[] = {2, 1};
  NodeSystem s(1, lengths);
  s.Diagonal(0, 0) = 2, s.Upper(0, 0) = -1, s.Rhs(0, 0) = 1;
  s.Lower(0, 1) = -1, s.Diagonal(0, 1) = 3, s.ToHub(0, 1, 0) = -1, s.Rhs(0, 1) = -1;
  s.Diagonal(1, 0) = 4, s.ToHub(1, 0, 0) = -1, s.Rhs(1, 0) = 5;
  s.HubCoefficient(0, 0) = 1, s.FromChain(0, 0, 1) = -1, s.FromChain(0, 1, 0) = -1;
  s.Solve();
  EXPECT_NEAR(s.Solution(0, 0), 1.0, 1e-12);
  EXPECT_NEAR(s.Solution(0, 1), 1.0, 1e-12);
  EXPECT_NEAR(s.Solution(1, 0), 2.0, 1e-12);
  EXPECT_NEAR(s.HubSolution(0), 3.0, 1e-12);
  EXPECT_EQ(s.UnknownCount(), 4);
  // Solving again gives the same (coefficients are kept).
  s.Solve();
  EXPECT_NEAR(s.HubSolution(0), 3.0, 1e-12);
}

TEST(NodeSystem, SingularSystemStopsWithTheFatalMessage) {
  const int lengths[] = {1};
  NodeSystem s(1, lengths);
  s.Diagonal(0, 0) = 1, s.ToHub(0, 0, 0) = -1;
  s.FromChain(0, 0, 0) = 1, s.HubCoefficient(0, 0) = -1;  // the hub row is the chain row again
  try {
    s.Solve();
    ADD_FAILURE() << "no fatal error";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), kSingularSystemMessage);
  }
  NodeSystem cleared(1, lengths);
  cleared.Clear();
  EXPECT_THROW(cleared.Solve(), FatalError);  // all zero
}

}  // namespace
}  // namespace calc
