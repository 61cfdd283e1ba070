// The solver against exact and published cases: the 1-D wall (exact on any grid), the symmetric
// corner, ISO 10211 reference cases 1 and 2 (fixtures with their sources), and the refusals.
#include "calc/conduction2d/conduction2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace conduction2d {
namespace {

// Builds the one-dimensional wall that several tests start from: 0.3 m thick, 0.2 m high,
// conductivity 1.5, with air at 20 degC on the left and -15 degC on the right. The top and bottom
// edges carry no condition, so heat flows along x only. A step of 0 leaves just the base axes, 0
// and 0.3 by 0 and 0.2, which the refusal cases rely on.
Problem Wall(double step) {
  Problem p;
  p.regions = {{0, 0, 0.3, 0.2, 1.5}};
  p.conditions = {{0, 0, 0, 0.2, 20, 8, false}, {0.3, 0, 0.3, 0.2, -15, 23, false}};
  AxisPair a = BaseAxes(p.regions, p.conditions);
  p.xs = RefineAxes(a.xs, step, 0);
  p.ys = RefineAxes(a.ys, step, 0);
  return p;
}

TEST(Conduction2d, WallIsExactOnCoarseAndFineGrids) {
  // Series resistance of surface, wall and surface: 0.125 + 0.2 + 0.0435 = 0.3685 m2.K/W, so 0.2 m
  // of height gives 0.2 / 0.3685 = 0.5428 W/(m.K).
  const double r = 1.0 / 8 + 0.3 / 1.5 + 1.0 / 23;
  for (double step : {0.0, 0.1, 0.013, 0.002}) {
    SCOPED_TRACE(step);
    const Problem p = Wall(step);
    const Result res = Solve(p);
    ASSERT_TRUE(res.solution) << res.error;
    const Solution& s = *res.solution;
    EXPECT_NEAR(s.l2d, 0.2 / r, 1e-9);
    EXPECT_NEAR(s.l2d, 0.5428, 5e-5);
    EXPECT_NEAR(s.heatIn, s.heatOut, 1e-9);
    EXPECT_DOUBLE_EQ(s.thetaHigh, 20);
    EXPECT_DOUBLE_EQ(s.thetaLow, -15);
    // With the 35 K difference this is about 94.98 W/m2, the same at every depth of the wall.
    const double q = 35 / r;  // W/m2 through the wall
    // Walks the top row from the warm to the cold face. The expected value drops by the surface
    // resistance first, so at x = 0 it is 20 - 94.98 / 8, about 8.13 degC, and then linearly with
    // depth.
    for (std::size_t i = 0; i < s.xs.size(); ++i)
      EXPECT_NEAR(s.at(i, s.ys.size() - 1), 20 - q * (1.0 / 8 + s.xs[i] / 1.5), 1e-9);
  }
}

// Solves one problem twice, changing only the limit that selects the solver, so that a difference
// can come from nothing but the solution method.
TEST(Conduction2d, IterativeSolveAgreesWithCholesky) {
  Problem p = Wall(0.005);
  // The axes were made before this region is added, so its edges have to fall on the existing
  // 0.005 m grid; a step that missed 0.1 or 0.05 would break the rule that region edges lie on
  // axes.
  p.regions.push_back({0.1, 0.05, 0.2, 0.15, 40});  // an inclusion makes the field two-dimensional
  const Result direct = Solve(p);
  // Any number of unknowns exceeds 0, which forces the conjugate gradient path.
  p.directLimit = 0;
  const Result iterative = Solve(p);
  ASSERT_TRUE(direct.solution && iterative.solution);
  EXPECT_NEAR(iterative.solution->l2d, direct.solution->l2d, 1e-8);
  // With 0.005 m gaps, node (30, 20) is at x = 0.15 and y = 0.1, the middle of the inclusion.
  EXPECT_NEAR(iterative.solution->at(30, 20), direct.solution->at(30, 20), 1e-7);
}

TEST(Conduction2d, SymmetricCornerMirrorsAndBalances) {
  // An L-shaped external corner, warm inside and cold outside on mirrored edges: the field is
  // symmetric about the diagonal, heat in equals heat out, and the corner adds to the two walls.
  Problem p;
  // The horizontal leg and the vertical leg meet without overlapping; each is 0.3 m thick, and the
  // inner corner is at (0.3, 0.3).
  p.regions = {{0, 0, 1.0, 0.3, 0.8}, {0, 0.3, 0.3, 1.0, 0.8}};
  // The cut ends at x = 1 and y = 1 carry no condition and therefore pass no heat.
  p.conditions = {{0, 0, 1.0, 0, -15, 23, false}, {0, 0, 0, 1.0, -15, 23, false},
                  {0.3, 0.3, 1.0, 0.3, 20, 8, false}, {0.3, 0.3, 0.3, 1.0, 20, 8, false}};
  AxisPair a = BaseAxes(p.regions, p.conditions);
  // Both directions take the same step, because the mirror check swaps i and j and needs identical
  // axes.
  p.xs = RefineAxes(a.xs, 0.02, 0);
  p.ys = RefineAxes(a.ys, 0.02, 0);
  const Result res = Solve(p);
  ASSERT_TRUE(res.solution) << res.error;
  const Solution& s = *res.solution;
  ASSERT_EQ(s.xs.size(), s.ys.size());
  for (std::size_t i = 0; i < s.xs.size(); ++i)
    for (std::size_t j = 0; j < s.ys.size(); ++j) {
      // Nodes outside the L hold NaN, and a comparison with NaN would fail.
      if (!s.active[i * s.ys.size() + j]) continue;
      EXPECT_NEAR(s.at(i, j), s.at(j, i), 1e-9);
    }
  EXPECT_NEAR(s.heatIn, s.heatOut, 1e-9 * s.heatIn);
  // Transmittance of the plain wall: 1 / (0.125 + 0.375 + 0.0435), about 1.84 W/(m2.K). The two
  // signs below thus place L2D between 2 * 1.84 * 0.7 = 2.58 and 2 * 1.84 * 1.0 = 3.68.
  const double u = 1 / (1.0 / 8 + 0.3 / 0.8 + 1.0 / 23);
  const double psiExternal = s.l2d - 2 * u * 1.0;   // external lengths: 1 m each way
  const double psiInternal = s.l2d - 2 * u * 0.7;   // internal lengths: 0.7 m each way
  EXPECT_LT(psiExternal, 0);  // the known signs of an external corner
  EXPECT_GT(psiInternal, 0);
}

// What one fixture file supplies. A heatFlow of -1 remains when the file has no heatflow line.
struct Fixture {
  Problem problem;
  struct Point { std::string name; double x, y, theta; };
  std::vector<Point> points;
  double tolerance = 0, heatFlow = -1, heatTolerance = 0;
};

// Reads a line by its first word and ignores blank lines and unknown words. It returns a value, so
// it can only use EXPECT: a file that does not open yields an empty fixture, which the callers
// catch by asserting the number of points.
Fixture ReadFixture(const std::string& name) {
  std::ifstream in(std::string(CONDUCTION2D_TEST_DATA) + "/" + name);
  EXPECT_TRUE(in) << name;
  Fixture f;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    // Keeps the point as decimal separator even if the global locale differs.
    ls.imbue(std::locale::classic());
    std::string key;
    ls >> key;
    if (key == "region") {
      Region r;
      ls >> r.lambda >> r.x0 >> r.y0 >> r.x1 >> r.y1;
      f.problem.regions.push_back(r);
    } else if (key == "fixed") {
      EdgeCondition c;
      c.fixedSurface = true;
      ls >> c.temperature >> c.x1 >> c.y1 >> c.x2 >> c.y2;
      f.problem.conditions.push_back(c);
    } else if (key == "surface") {
      EdgeCondition c;
      double rs = 0;
      ls >> c.temperature >> rs >> c.x1 >> c.y1 >> c.x2 >> c.y2;
      // The fixture gives a surface resistance, the solver wants a coefficient: 0.04 becomes 25.
      c.alpha = 1 / rs;
      f.problem.conditions.push_back(c);
    } else if (key == "point") {
      Fixture::Point pt;
      ls >> pt.name >> pt.x >> pt.y >> pt.theta;
      f.points.push_back(pt);
    } else if (key == "tolerance") {
      ls >> f.tolerance;
    } else if (key == "heatflow") {
      ls >> f.heatFlow >> f.heatTolerance;
    }
  }
  return f;
}

// Makes axes through the reference points as well as the geometry, since atPoint answers only on
// an axis crossing. On a refusal it records the failure and returns an empty solution.
Solution SolveFixture(Fixture& f, double stepX, double stepY, double ratio) {
  AxisPair a = BaseAxes(f.problem.regions, f.problem.conditions);
  for (const auto& pt : f.points) a.xs.push_back(pt.x), a.ys.push_back(pt.y);
  // The points were appended behind the base axes, so order has to be restored before the
  // refinement. Sorting also brings equal coordinates together, which unique needs to remove them.
  std::sort(a.xs.begin(), a.xs.end());
  std::sort(a.ys.begin(), a.ys.end());
  a.xs.erase(std::unique(a.xs.begin(), a.xs.end()), a.xs.end());
  a.ys.erase(std::unique(a.ys.begin(), a.ys.end()), a.ys.end());
  f.problem.xs = RefineAxes(a.xs, stepX, ratio);
  f.problem.ys = RefineAxes(a.ys, stepY, ratio);
  Result r = Solve(f.problem);
  EXPECT_TRUE(r.solution) << r.error;
  return r.solution ? *r.solution : Solution{};
}

// The ASSERT leaves only this helper; the calling test goes on with its heat balance checks.
void ExpectPoints(const Fixture& f, const Solution& s) {
  for (const auto& pt : f.points) {
    const auto t = s.atPoint(pt.x, pt.y);
    ASSERT_TRUE(t) << pt.name;
    EXPECT_NEAR(*t, pt.theta, f.tolerance) << pt.name;
  }
}

TEST(Conduction2d, IsoReferenceCase1WithinTenthOfKelvin) {
  Fixture f = ReadFixture("iso10211_case1.txt");
  ASSERT_EQ(f.points.size(), 28u);
  const Solution s = SolveFixture(f, 0.5 / 64, 0.5 / 64, 0);
  ExpectPoints(f, s);
  EXPECT_NEAR(s.heatIn, s.heatOut, 1e-9 * s.heatIn);
}

TEST(Conduction2d, IsoReferenceCase2TemperaturesAndHeatFlow) {
  Fixture f = ReadFixture("iso10211_case2.txt");
  ASSERT_EQ(f.points.size(), 9u);
  // The y step is four times finer than the x step, and the ratio of 1.5 limits the jump between
  // neighbouring gaps.
  const Solution s = SolveFixture(f, 0.002, 0.0005, 1.5);
  ExpectPoints(f, s);
  EXPECT_NEAR(s.heatIn, f.heatFlow, f.heatTolerance);
  EXPECT_NEAR(s.heatIn, s.heatOut, 1e-9 * s.heatIn);
  EXPECT_NEAR(s.l2d, s.heatIn / 20, 1e-12);
}

// Each case takes the valid wall and spoils one thing, so the message can be tied to that one
// cause.
TEST(Conduction2d, RefusesDetailsWithoutAnswer) {
  struct Case { const char* what; Problem p; const char* error; };
  Problem noRegion = Wall(0);
  noRegion.regions.clear();
  Problem noCondition = Wall(0);
  noCondition.conditions.clear();
  Problem zeroLambda = Wall(0);
  zeroLambda.regions[0].lambda = 0;
  Problem island = Wall(0);  // a second block that touches neither the wall nor a condition
  island.regions.push_back({0.5, 0, 0.6, 0.2, 1});
  // The new block needs axes at 0.5 and 0.6; the gap from 0.3 to 0.5 belongs to no region and
  // separates the two parts.
  island.xs = {0, 0.3, 0.5, 0.6};
  Problem offAxis = Wall(0);
  // The only y axes are 0 and 0.2, so 0.15 falls between them.
  offAxis.conditions[0].y2 = 0.15;
  const Case cases[] = {
      {"no region", noRegion, "the detail has no region"},
      {"no condition", noCondition, "the detail has no boundary condition"},
      {"zero conductivity", zeroLambda, "a region has no positive conductivity"},
      {"unheld part", island, "a part of the detail touches no boundary condition"},
      {"end off the axes", offAxis, "a condition end lies on no axis"},
  };
  for (const Case& c : cases) {
    const Result r = Solve(c.p);
    EXPECT_FALSE(r.solution) << c.what;
    EXPECT_EQ(r.error, c.error) << c.what;
  }
}

TEST(Conduction2d, RegionWithoutExtentIsIgnoredAndLaterRegionWins) {
  Problem p = Wall(0.05);
  // The conductivity of 99 would visibly shift L2D if even one cell took it.
  p.regions.push_back({0.1, 0.05, 0.1, 0.15, 99});  // a line: covers no cell
  const Result flat = Solve(p);
  ASSERT_TRUE(flat.solution) << flat.error;
  EXPECT_NEAR(flat.solution->l2d, 0.2 / (1.0 / 8 + 0.3 / 1.5 + 1.0 / 23), 1e-9);
  // Halving the conductivity doubles the wall's resistance from 0.2 to 0.4, so the expected L2D
  // falls from 0.5428 to about 0.3518.
  p.regions.push_back({0, 0, 0.3, 0.2, 0.75});  // lies over the whole wall
  const Result over = Solve(p);
  ASSERT_TRUE(over.solution) << over.error;
  EXPECT_NEAR(over.solution->l2d, 0.2 / (1.0 / 8 + 0.3 / 0.75 + 1.0 / 23), 1e-9);
}

}  // namespace
}  // namespace conduction2d
