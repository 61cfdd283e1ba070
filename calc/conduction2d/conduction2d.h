// conduction2d.h: steady two-dimensional heat conduction in a detail made of axis-parallel
// rectangles, by finite volumes on the rectangular grid of the axes. The unknowns are the axis
// crossings in or on a region; each grid cell takes the conductivity of the last region that covers
// it (later regions lie over earlier ones); edge conditions act on segments along an axis, either
// convective (surface coefficient and air temperature) or a fixed surface temperature. The limits of
// the detail editor (50 axes, 2,500 unknowns) are not this library's: it solves any grid.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace conduction2d {

struct Region {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // corners, x0 <= x1 and y0 <= y1
  double lambda = 0;                       // W/(m.K)
};

struct EdgeCondition {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a segment along one axis
  double temperature = 0;                  // air (convective) or surface (fixed) temperature, degC
  double alpha = 0;                        // W/(m2.K); ignored for a fixed surface temperature
  bool fixedSurface = false;
};

struct Problem {
  std::vector<double> xs, ys;  // ascending axis coordinates; every region edge and segment end on one
  std::vector<Region> regions;
  std::vector<EdgeCondition> conditions;  // a later condition wins at a node fixed by two
  // Up to this many unknowns the system is solved by sparse Cholesky (about 3 s and 400 MB at
  // 500,000), above it by conjugate gradients with an incomplete Cholesky preconditioner.
  std::size_t directLimit = 1000000;
};

struct Solution {
  std::vector<double> xs, ys;
  std::vector<double> temperature;  // nx * ny, index i * ny + j (i along x); NaN outside regions
  std::vector<char> active;         // 1 for a node in or on a region
  std::vector<double> conditionFlow;  // W/m into the detail through each condition
  double thetaHigh = 0, thetaLow = 0;  // the highest and lowest condition temperatures
  double heatIn = 0, heatOut = 0;      // W/m through the conditions at thetaHigh, resp. out at thetaLow
  double l2d = 0;                      // heatIn / (thetaHigh - thetaLow); 0 when they are equal
  int unknowns = 0;

  [[nodiscard]] double at(std::size_t i, std::size_t j) const { return temperature[i * ys.size() + j]; }
  // Temperature at a point on an axis crossing (within 1e-9 m), nullopt elsewhere.
  [[nodiscard]] std::optional<double> atPoint(double x, double y) const;
};

// The axes through every region edge and segment end, then split until no gap exceeds maxStep and
// no gap is more than maxRatio times a neighbour (maxStep <= 0: no splitting).
struct AxisPair {
  std::vector<double> xs, ys;
};
AxisPair BaseAxes(const std::vector<Region>& regions, const std::vector<EdgeCondition>& conditions);
std::vector<double> RefineAxes(std::vector<double> axes, double maxStep, double maxRatio);

// Solves the problem; a detail without a region, without a condition, with a part that no condition
// reaches or with a non-positive conductivity is refused with a message (English: the program's
// diagnostics go to stderr).
struct Result {
  std::optional<Solution> solution;
  std::string error;
};
Result Solve(const Problem& problem);

}  // namespace conduction2d
