// Node models: the documented cases, the series and capacity identities (the conductances of a chain
// add up to the construction's resistance, the capacities to its heat capacity), and the steady state
// that an element between two fixed air temperatures must reach: heat flow U (theta_i - theta_e) with
// U = 1 / (Rsi + R + Rse).
#include "calc/numerics/node_models.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "calc/numerics/equation_system.h"
#include "calc/numerics/linear_solver.h"

namespace calc {
namespace {

double SeriesResistance(std::span<const float> conductances) {
  double r = 0.0;
  for (float h : conductances) r += 1.0 / h;
  return r;
}

double Sum(std::span<const float> values) { return std::accumulate(values.begin(), values.end(), 0.0); }

TEST(FiveNodeConductances, DocumentedValuesAndSeriesIdentity) {
  const auto h = FiveNodeConductances(0.6f);
  EXPECT_FLOAT_EQ(h[0], 10.0f);
  EXPECT_FLOAT_EQ(h[1], 5.0f);
  EXPECT_FLOAT_EQ(h[2], 5.0f);
  EXPECT_FLOAT_EQ(h[3], 10.0f);
  for (float missing : {0.0f, -1.0f}) {
    const auto g = FiveNodeConductances(missing);  // counts as 0.1
    EXPECT_FLOAT_EQ(g[0], 60.0f);
    EXPECT_FLOAT_EQ(g[1], 30.0f);
  }
  for (float r : {0.25f, 1.0f, 7.3f}) EXPECT_NEAR(SeriesResistance(FiveNodeConductances(r)), r, 1e-5 * r);
  // With a ground layer the chain holds R + R_gr.
  const auto ground = FiveNodeConductances2(3.0f, 0.5f);
  EXPECT_FLOAT_EQ(ground[0], 4.0f);          // 2 / 0.5
  EXPECT_FLOAT_EQ(ground[1], 1.0f / 1.0f);   // 1 / (0.75 + 0.25)
  EXPECT_NEAR(SeriesResistance(ground), 3.5, 1e-5);
  EXPECT_FLOAT_EQ(ConductanceFromResistance(0.2f), 5.0f);
  EXPECT_FLOAT_EQ(ConductanceFromResistance(0.0f), 10.0f);
}

TEST(NodeCapacitiesByMassClass, ClassesPlaceTheWholeCapacity) {
  const float kappa = 160000.0f;
  const std::array<float, 5> expected[] = {
      {0, 0, 0, 0, kappa}, {kappa, 0, 0, 0, 0}, {kappa / 2, 0, 0, 0, kappa / 2},
      {kappa / 8, kappa / 4, kappa / 4, kappa / 4, kappa / 8}, {0, 0, kappa, 0, 0}};
  for (int mass_class = 1; mass_class <= 5; ++mass_class) {
    const auto k = NodeCapacitiesByMassClass(mass_class, kappa);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(*k, expected[mass_class - 1]);
    EXPECT_FLOAT_EQ(static_cast<float>(Sum(*k)), kappa);
    const auto g = NodeCapacitiesByMassClass2(mass_class, kappa);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ((*g)[0], 0.0f);
    EXPECT_EQ((*g)[1], 1000000.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(Sum(*g)), kappa + 1000000.0f);
  }
  EXPECT_EQ((*NodeCapacitiesByMassClass2(4, kappa))[3], kappa / 2);
  EXPECT_FALSE(NodeCapacitiesByMassClass(0, kappa).has_value());
  EXPECT_FALSE(NodeCapacitiesByMassClass2(6, kappa).has_value());
}

std::vector<float> Thicknesses(const std::vector<Layer>& layers) {
  std::vector<float> d;
  for (const Layer& layer : layers) d.push_back(layer.D);
  return d;
}

TEST(SubdivideLayers, CutsThickLayersIntoTargetPieces) {
  const Layer wall{"zdivo", 0.3f, 0.8f, 900.0f, 1600.0f};
  const Layer plaster{"omítka", 0.1f, 0.9f, 1000.0f, 1800.0f};
  const std::vector<Layer> layers = {wall, plaster};
  const std::vector<Layer> sub = SubdivideLayers(layers);
  // Target 0.4 / 5 = 0.08; 0.3 -> 0.08 0.08 0.08 0.06 (rest <= 0.096); 0.1 -> 0.08 0.02.
  const std::vector<float> expected = {0.08f, 0.08f, 0.08f, 0.06f, 0.08f, 0.02f};
  const std::vector<float> d = Thicknesses(sub);
  ASSERT_EQ(d.size(), expected.size());
  for (std::size_t k = 0; k < d.size(); ++k) EXPECT_NEAR(d[k], expected[k], 1e-6) << k;
  EXPECT_EQ(sub[3].Nazev, "zdivo");
  EXPECT_EQ(sub[3].La, wall.La);
  EXPECT_EQ(sub[5].Nazev, "omítka");

  // 0.09 m against a target of 0.08 m stays whole: it is not above 1.2 * 0.08 = 0.096.
  const std::vector<Layer> two = {Layer{"a", 0.09f, 1, 1, 1}, Layer{"b", 0.31f, 1, 1, 1}};
  EXPECT_NEAR(SubdivideLayers(two)[0].D, 0.09f, 1e-7);
  // The target is at least 0.05 m.
  const std::vector<Layer> thin = {Layer{"a", 0.1f, 1, 1, 1}, Layer{"b", 0.05f, 1, 1, 1}};
  EXPECT_EQ(SubdivideLayers(thin).size(), 3u);  // 0.05 0.05 | 0.05
}

TEST(SubdivideLayers, StaysWithinThirtySubLayersAndKeepsTheThickness) {
  // Fourteen thin layers and one of 3 m: target max(3.7 / 22.5, 0.05) = 0.164 cuts the thick layer
  // into 18 pieces, 32 in all; the target grows until at most 30 remain.
  std::vector<Layer> layers(14, Layer{"fólie", 0.05f, 0.2f, 1000.0f, 1000.0f});
  layers.push_back(Layer{"zemina", 3.0f, 2.0f, 1000.0f, 2000.0f});
  const std::vector<Layer> sub = SubdivideLayers(layers);
  EXPECT_LE(sub.size(), kMaxSubLayers);
  EXPECT_GT(sub.size(), layers.size());
  EXPECT_NEAR(Sum(Thicknesses(sub)), 3.7, 1e-4);
}

TEST(LayeredNodeModel, ConductancesAndCapacitiesAddUpToTheLayers) {
  const std::vector<Layer> layers = {{"omítka", 0.015f, 0.88f, 840.0f, 1800.0f},
                                     {"zdivo", 0.3f, 0.25f, 960.0f, 800.0f},
                                     {"izolace", 0.16f, 0.039f, 1270.0f, 20.0f}};
  const std::vector<Layer> sub = SubdivideLayers(layers);
  const std::vector<float> h = SubLayerConductances(sub);
  const std::vector<float> k = NodeCapacitiesFromLayers(sub);
  ASSERT_EQ(k.size(), h.size() + 1);
  // R = 0.015/0.88 + 0.3/0.25 + 0.16/0.039 = 5.3196 m2K/W.
  EXPECT_NEAR(SeriesResistance(h), 0.015 / 0.88 + 0.3 / 0.25 + 0.16 / 0.039, 1e-4);
  // kappa = 0.015*1800*840 + 0.3*800*960 + 0.16*20*1270 = 22,680 + 230,400 + 4,064 = 257,144 J/(m2 K).
  EXPECT_NEAR(Sum(k), 257144.0, 1.0);
  // External first: entry 0 belongs to the insulation, the last node to the plaster.
  EXPECT_NEAR(h.front(), 0.039 / sub.back().D, 1e-3);
  EXPECT_NEAR(h.back(), 0.88 / 0.015, 1e-2);
  EXPECT_NEAR(k.back(), 0.015 * 1800 * 840 / 2.0, 0.1);
  EXPECT_NEAR(k.front(), sub.back().D * 20 * 1270 / 2.0, 0.1);
  // A layer without conductance or thickness conducts 10.
  const std::vector<Layer> broken = {{"x", 0.0f, 1.0f, 1, 1}, {"y", 0.1f, 0.0f, 1, 1}};
  EXPECT_EQ(SubLayerConductances(broken), (std::vector<float>{10.0f, 10.0f}));
}

TEST(SplitResistanceByU, DocumentedCases) {
  struct Case {
    float u, first, second;
  };
  const Case cases[] = {{0.15f, 1.0f / 0.15f - 5.13f, 5.13f}, {0.5f, 0.7f, 1.3f}, {2.0f, 0.25f, 0.25f},
                        {0.3f, 2.5f, 1.0f / 0.3f - 2.5f},   {0.0f, 10000, 10000}, {-1.0f, 10000, 10000}};
  for (const Case& c : cases) {
    const ResistancePair r = SplitResistanceByU(c.u);
    EXPECT_NEAR(r.first, c.first, 1e-5) << c.u;
    EXPECT_NEAR(r.second, c.second, 1e-5) << c.u;
  }
  EXPECT_NEAR(SplitResistanceByU(0.15f).first, 1.537f, 1e-3);
  const Case cases2[] = {{0.2f, 0.86f, 4.14f}, {0.5f, 1.0f, 1.0f}, {0.0f, 10000, 10000}};
  for (const Case& c : cases2) {
    const ResistancePair r = SplitResistanceByU2(c.u);
    EXPECT_NEAR(r.first, c.first, 1e-5) << c.u;
    EXPECT_NEAR(r.second, c.second, 1e-5) << c.u;
  }
}

// The node chain of an element (external node first) between the external air theta_e through h_se and
// the internal air theta_i through h_si, advanced by implicit hourly steps from 0 degC; returns the
// heat flow into the internal surface [W/m2] after `hours` steps.
double SurfaceHeatFlow(std::span<const float> h, std::span<const float> k, double h_si, double h_se,
                       double theta_i, double theta_e, int hours) {
  const int n = static_cast<int>(k.size());
  EquationSystem system(n);
  std::vector<float> theta(static_cast<std::size_t>(n), 0.0f);
  for (int step = 0; step < hours; ++step) {
    system.Clear(n);
    for (int m = 0; m < n; ++m) {
      const double c = k[m] / 3600.0;
      double diagonal = c;
      if (m > 0) {
        diagonal += h[m - 1];
        system.A(m, m - 1) = -h[m - 1];
      }
      if (m + 1 < n) {
        diagonal += h[m];
        system.A(m, m + 1) = -h[m];
      }
      double rhs = c * theta[m];
      if (m == 0) diagonal += h_se, rhs += h_se * theta_e;
      if (m == n - 1) diagonal += h_si, rhs += h_si * theta_i;
      system.A(m, m) = static_cast<float>(diagonal);
      system.B(m) = static_cast<float>(rhs);
    }
    SolveLinearSystem(system, n, theta);
  }
  return h_si * (theta_i - theta.back());
}

TEST(NodeModels, ElementReachesTheSteadyStateOfItsUValue) {
  const double rsi = 0.13, rse = 0.04, theta_i = 20.0, theta_e = -15.0;
  // Five-node model of R = 2.5 m2K/W, class D of 200,000 J/(m2 K).
  const float r = 2.5f;
  const auto h5 = FiveNodeConductances(r);
  const auto k5 = *NodeCapacitiesByMassClass(4, 200000.0f);
  const double u5 = 1.0 / (rsi + r + rse);  // 0.37594 W/(m2 K)
  EXPECT_NEAR(SurfaceHeatFlow(h5, std::array<float, 5>{}, 1 / rsi, 1 / rse, theta_i, theta_e, 1), u5 * 35.0, 1e-3);
  EXPECT_NEAR(SurfaceHeatFlow(h5, k5, 1 / rsi, 1 / rse, theta_i, theta_e, 24 * 60), u5 * 35.0, 1e-3);

  // Layered model of the plastered, insulated masonry wall.
  const std::vector<Layer> layers = {{"omítka", 0.015f, 0.88f, 840.0f, 1800.0f},
                                     {"zdivo", 0.3f, 0.25f, 960.0f, 800.0f},
                                     {"izolace", 0.16f, 0.039f, 1270.0f, 20.0f}};
  const std::vector<Layer> sub = SubdivideLayers(layers);
  const double u = 1.0 / (rsi + 0.015 / 0.88 + 0.3 / 0.25 + 0.16 / 0.039 + rse);  // 0.1826 W/(m2 K)
  EXPECT_NEAR(SurfaceHeatFlow(SubLayerConductances(sub), NodeCapacitiesFromLayers(sub), 1 / rsi, 1 / rse,
                              theta_i, theta_e, 24 * 120),
              u * 35.0, 2e-3);
}

}  // namespace
}  // namespace calc
