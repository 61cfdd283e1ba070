// Structured node solvers: the general one gives the same solution as the dense solver on random zone
// models, an exact case solved by hand, and the singular case; the surface-hub one gives the general
// one's solution and unit-load response on random zones of every grouping of chain lengths, its bounds
// and states, NaN and singular cases.
#include "calc/numerics/node_system_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <random>
#include <vector>

#include "calc/run/fatal_error.h"
#include "calc/numerics/linear_solver.h"
#include "calc/numerics/random_zone_model.h"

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

// The same zone-hour as SurfaceHubSystem, read from the general system's coefficients: each node's right
// side as its storage with a previous value of 1 (exact in single precision).
SurfaceHubSystem SurfaceSystemOf(NodeSystem& general) {
  std::vector<int> lengths;
  for (int c = 0; c < general.ChainCount(); ++c) lengths.push_back(general.ChainLength(c));
  SurfaceHubSystem s(lengths);
  for (int c = 0; c < general.ChainCount(); ++c) {
    const int last = general.ChainLength(c) - 1;
    for (int i = 0; i <= last; ++i) {
      s.Lower(c, i) = general.Lower(c, i);
      s.Diagonal(c, i) = general.Diagonal(c, i);
      s.Upper(c, i) = general.Upper(c, i);
      s.Storage(c, i) = general.Rhs(c, i);
    }
    s.SetSurfaceCoupling(c, {-general.ToHub(c, last, 0), -general.ToHub(c, last, 1), -general.FromChain(0, c, last),
                             -general.FromChain(1, c, last)});
    s.FactorChain(c);
  }
  return s;
}

TEST(SurfaceHubSystem, AgreesWithTheGeneralSolverWithItsResponse) {
  struct Size {
    int opaque, windows;
  };
  // Groups of four, two and one chain of unequal lengths, windows of two nodes among them.
  const Size sizes[] = {{1, 0}, {0, 1}, {2, 1}, {5, 2}, {6, 0}, {12, 6}, {40, 25}};
  std::mt19937 random(777);
  for (const Size& size : sizes) {
    for (int trial = 0; trial < 4; ++trial) {
      const ZoneModel zone = testing::RandomZone(random, size.opaque, size.windows);
      std::vector<int> lengths;
      for (const testing::ElementModel& e : zone.elements) lengths.push_back(static_cast<int>(e.h.size()) + 1);
      NodeSystem general(2, lengths, 2);
      testing::AssembleStructured(zone, general);
      // Right side 1: the unit load, 0.4 on the air and 0.6 spread over the surfaces by area.
      const SurfaceHubSystem::UnitLoad load{0.4, 0.6 / testing::AreaTotal(zone)};
      general.HubRhs(0, 1) = load.air;
      for (int c = 0; c < general.ChainCount(); ++c) general.Rhs(c, general.ChainLength(c) - 1, 1) = load.surface;
      general.Solve();

      SurfaceHubSystem s = SurfaceSystemOf(general);
      const std::vector<float> ones(static_cast<std::size_t>(s.NodeCount()), 1.0f);
      s.Solve(ones, general.HubCoefficient(0, 0), general.HubRhs(0), load);

      const double power = 1500.0;
      std::vector<double> state(static_cast<std::size_t>(s.NodeCount()));
      s.WriteState(power, std::span<double>(state));
      double worst = std::fabs(s.AirSolution() - general.HubSolution(0, 0));
      double worst_response = std::fabs(s.AirResponse() - general.HubSolution(0, 1));
      worst = std::max(worst, std::fabs(s.MeanSolution() - general.HubSolution(1, 0)));
      worst_response = std::max(worst_response, std::fabs(s.MeanResponse() - general.HubSolution(1, 1)));
      double largest = std::fabs(s.AirSolution()), largest_response = std::fabs(s.AirResponse());
      double largest_state = std::fabs(s.AirSolution() + power * s.AirResponse());
      std::size_t node = 0;
      for (int c = 0; c < s.ChainCount(); ++c) {
        for (int i = 0; i < s.ChainLength(c); ++i, ++node) {
          worst = std::max(worst, std::fabs(s.Solution(c, i) - general.Solution(c, i, 0)));
          worst_response = std::max(worst_response, std::fabs(s.Response(c, i) - general.Solution(c, i, 1)));
          EXPECT_NEAR(state[node], s.Solution(c, i) + power * s.Response(c, i), 1e-9);
          largest = std::max(largest, std::fabs(s.Solution(c, i)));
          largest_response = std::max(largest_response, std::fabs(s.Response(c, i)));
          largest_state = std::max(largest_state, std::fabs(state[node]));
        }
        EXPECT_DOUBLE_EQ(s.SurfaceSolution(c), s.Solution(c, s.ChainLength(c) - 1));
      }
      const std::string where = std::to_string(size.opaque) + "+" + std::to_string(size.windows) + ", trial " +
                                std::to_string(trial);
      EXPECT_LT(worst, 1e-9) << where;            // degC
      EXPECT_LT(worst_response, 1e-12) << where;  // K per unit load
      EXPECT_DOUBLE_EQ(s.SolutionBound(), largest) << where;
      EXPECT_GE(s.ResponseBound(), largest_response) << where;
      EXPECT_NEAR(s.StateMagnitude(power), largest_state, 1e-9) << where;
    }
  }
}

TEST(SurfaceHubSystem, NotANumberShowsInTheBoundsAndSingularSystemsStop) {
  // Two chains of three and one node; a NaN source in the inner chain's outer node.
  const int lengths[] = {3, 1};
  SurfaceHubSystem s(lengths);
  for (int i = 0; i < 3; ++i) {
    if (i > 0) s.Lower(0, i) = -1;
    s.Diagonal(0, i) = 3;
    if (i < 2) s.Upper(0, i) = -1;
  }
  s.Diagonal(1, 0) = 4;
  s.SetSurfaceCoupling(0, {1, 1, 1, 0.5});
  s.SetSurfaceCoupling(1, {1, 1, 1, 0.5});
  s.FactorChain(0);
  s.FactorChain(1);
  const std::vector<float> zero(4, 0.0f);
  s.OuterSource(0) = 1;
  s.Solve(zero, 5, 1, {1, 0});
  EXPECT_FALSE(std::isnan(s.SolutionBound()));
  EXPECT_FALSE(std::isnan(s.StateMagnitude(10)));
  s.OuterSource(0) = std::numeric_limits<double>::quiet_NaN();
  s.Solve(zero, 5, 1, {1, 0});
  EXPECT_TRUE(std::isnan(s.SolutionBound()));
  EXPECT_TRUE(std::isnan(s.StateMagnitude(10)));

  // A zero pivot in a chain, and a hub system of an air row without any coefficient.
  SurfaceHubSystem zero_pivot(lengths);
  EXPECT_THROW(zero_pivot.FactorChain(1), FatalError);
  SurfaceHubSystem air_only(std::span<const int>{});
  try {
    air_only.Solve({}, 0.0, 1.0, {1, 0});
    ADD_FAILURE() << "no fatal error";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), kSingularSystemMessage);
  }
  air_only.Solve({}, 2.0, 1.0, {1, 0});
  EXPECT_DOUBLE_EQ(air_only.AirSolution(), 0.5);
  EXPECT_DOUBLE_EQ(air_only.AirResponse(), 0.5);
}

}  // namespace
}  // namespace calc
