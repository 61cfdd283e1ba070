// conduction2d.cpp: the finite-volume assembly (vertex-centred: each node owns a quarter of each
// cell around it), the sparse solve and the flows through the conditions.
#include "calc/conduction2d/conduction2d.h"

#include <Eigen/IterativeLinearSolvers>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <algorithm>
#include <cmath>
#include <limits>

namespace conduction2d {
namespace {

// BaseAxes merges coordinates with this tolerance and AxisIndex searches with it, so an edge
// merged into a neighbouring axis is still found.
constexpr double kTol = 1e-7;                 // coordinates closer than this are one axis

// Needs sorted axes. The search starts a tolerance below v, so rounding cannot skip the right
// axis: 0.30000000000000004 still finds an axis at 0.3. Gives nullopt when no axis is that close.
std::optional<std::size_t> AxisIndex(const std::vector<double>& axes, double v) {
  auto it = std::lower_bound(axes.begin(), axes.end(), v - kTol);
  if (it != axes.end() && std::fabs(*it - v) <= kTol) return static_cast<std::size_t>(it - axes.begin());
  return std::nullopt;
}

// Refers to the axes of the Problem without copying them, so the Problem must outlive the grid.
struct Grid {
  const std::vector<double>& xs;
  const std::vector<double>& ys;
  std::size_t nx, ny;
  std::vector<double> cellLambda;  // (nx-1)*(ny-1), 0 outside every region

  // Signed indices let callers ask for the cell before the first axis or past the last one and get
  // 0, the same as a void.
  double cell(std::ptrdiff_t i, std::ptrdiff_t j) const {
    if (i < 0 || j < 0 || i >= static_cast<std::ptrdiff_t>(nx) - 1 || j >= static_cast<std::ptrdiff_t>(ny) - 1) return 0;
    return cellLambda[static_cast<std::size_t>(i) * (ny - 1) + static_cast<std::size_t>(j)];
  }
  // Numbers nodes along y first, so n / ny gives back i and n % ny gives j: with ny = 4, node (2,
  // 3) is 11. The loops over plain node numbers rely on this.
  std::size_t node(std::size_t i, std::size_t j) const { return i * ny + j; }
  // Conductances to the neighbour at i+1 (along x) and at j+1 (along y), W/(m.K).
  double gx(std::size_t i, std::size_t j) const {
    // The half cells below and above the link conduct in parallel. With both rows 0.2 high, lambda
    // 0.8 and dx 0.1, the result is (0.08 + 0.08) / 0.1 = 1.6.
    const double dx = xs[i + 1] - xs[i];
    const auto ii = static_cast<std::ptrdiff_t>(i), jj = static_cast<std::ptrdiff_t>(j);
    const double below = j > 0 ? cell(ii, jj - 1) * (ys[j] - ys[j - 1]) / 2 : 0;
    const double above = j + 1 < ny ? cell(ii, jj) * (ys[j + 1] - ys[j]) / 2 : 0;
    return (below + above) / dx;
  }
  double gy(std::size_t i, std::size_t j) const {
    const double dy = ys[j + 1] - ys[j];
    const auto ii = static_cast<std::ptrdiff_t>(i), jj = static_cast<std::ptrdiff_t>(j);
    const double left = i > 0 ? cell(ii - 1, jj) * (xs[i] - xs[i - 1]) / 2 : 0;
    const double right = i + 1 < nx ? cell(ii, jj) * (xs[i + 1] - xs[i]) / 2 : 0;
    return (left + right) / dy;
  }
  // One conducting cell among the four around a node is enough. Other nodes get no equation and no
  // temperature.
  bool active(std::size_t i, std::size_t j) const {
    const auto ii = static_cast<std::ptrdiff_t>(i), jj = static_cast<std::ptrdiff_t>(j);
    return cell(ii - 1, jj - 1) > 0 || cell(ii, jj - 1) > 0 || cell(ii - 1, jj) > 0 || cell(ii, jj) > 0;
  }
};

// Returns an empty string on success, otherwise the message for the caller. Needs at least two
// axes each way, which Solve checks first, or the unsigned nx - 1 would wrap.
std::string FillCells(const Problem& p, Grid& g) {
  g.cellLambda.assign((g.nx - 1) * (g.ny - 1), 0.0);
  for (const Region& r : p.regions) {
    // Written as a negation so that a NaN conductivity is refused too.
    if (!(r.lambda > 0)) return "a region has no positive conductivity";
    if (r.x1 - r.x0 <= kTol || r.y1 - r.y0 <= kTol) continue;  // no extent: covers no cell
    const auto i0 = AxisIndex(p.xs, r.x0), i1 = AxisIndex(p.xs, r.x1);
    const auto j0 = AxisIndex(p.ys, r.y0), j1 = AxisIndex(p.ys, r.y1);
    if (!i0 || !i1 || !j0 || !j1) return "a region edge lies on no axis";
    // Cell i lies between axes i and i + 1, so the end index is excluded. A later region
    // overwrites an earlier one where they overlap, which lets a slab listed after a wall run into
    // it.
    for (std::size_t i = *i0; i < *i1; ++i)
      for (std::size_t j = *j0; j < *j1; ++j) g.cellLambda[i * (g.ny - 1) + j] = r.lambda;
  }
  return {};
}

// One node's share of a condition: the length of the segment that the node's half edges carry.
struct Share {
  std::size_t node;
  std::size_t condition;
  double length;
};

// The boundary length around node k of an axis, within [a, b], counting only half edges that border
// a region cell.
double HalfEdges(const std::vector<double>& axes, std::size_t k, double a, double b, bool lowSide, bool highSide) {
  // Each half edge is clipped to [a, b]. For axes 0, 0.1, 0.3 and k = 1 within [0, 0.3], the
  // halves are 0.05 and 0.1, together 0.15. At the end of a segment the half outside it clips to
  // 0.
  double len = 0;
  if (k > 0 && lowSide) len += std::max(0.0, std::min(axes[k], b) - std::max((axes[k - 1] + axes[k]) / 2, a));
  if (k + 1 < axes.size() && highSide) len += std::max(0.0, std::min((axes[k] + axes[k + 1]) / 2, b) - std::max(axes[k], a));
  return len;
}

// Turns each condition into per-node data: convective ones append shares, fixed surfaces write
// their index into fixedBy. Returns an empty string on success.
std::string CollectShares(const Problem& p, const Grid& g, std::vector<Share>& shares, std::vector<int>& fixedBy) {
  for (std::size_t c = 0; c < p.conditions.size(); ++c) {
    const EdgeCondition& e = p.conditions[c];
    // A segment whose ends coincide counts as horizontal. It has no length and so gives no share,
    // but as a fixed surface it still holds its one node.
    const bool horizontal = std::fabs(e.y1 - e.y2) <= kTol;
    if (!horizontal && std::fabs(e.x1 - e.x2) > kTol) return "a condition segment is not along an axis";
    const auto line = horizontal ? AxisIndex(g.ys, e.y1) : AxisIndex(g.xs, e.x1);
    const double a = horizontal ? std::min(e.x1, e.x2) : std::min(e.y1, e.y2);
    const double b = horizontal ? std::max(e.x1, e.x2) : std::max(e.y1, e.y2);
    const auto& along = horizontal ? g.xs : g.ys;
    const auto k0 = AxisIndex(along, a), k1 = AxisIndex(along, b);
    if (!line || !k0 || !k1) return "a condition end lies on no axis";
    for (std::size_t k = *k0; k <= *k1; ++k) {
      const std::size_t i = horizontal ? k : *line, j = horizontal ? *line : k;
      // A condition may run past the material; nodes in the void are passed over.
      if (!g.active(i, j)) continue;
      const auto ii = static_cast<std::ptrdiff_t>(i), jj = static_cast<std::ptrdiff_t>(j);
      // The half edge towards lower k borders a region when a cell on either side of the line does.
      const bool low = horizontal ? (g.cell(ii - 1, jj - 1) > 0 || g.cell(ii - 1, jj) > 0)
                                  : (g.cell(ii - 1, jj - 1) > 0 || g.cell(ii, jj - 1) > 0);
      const bool high = horizontal ? (g.cell(ii, jj - 1) > 0 || g.cell(ii, jj) > 0)
                                   : (g.cell(ii - 1, jj) > 0 || g.cell(ii, jj) > 0);
      if (e.fixedSurface) {
        // Where fixed surfaces meet, the later condition in the list takes the node.
        fixedBy[g.node(i, j)] = static_cast<int>(c);
        continue;
      }
      const double len = HalfEdges(along, k, a, b, low, high);
      // A condition with zero alpha leaves no share, so it cannot hold a part of the detail in
      // EveryPartHeld either.
      if (len > 0 && e.alpha > 0) shares.push_back({g.node(i, j), c, len});
    }
  }
  return {};
}

template <class Visit>
void ForEachLink(const Grid& g, std::size_t i, std::size_t j, Visit visit) {
  // Both ends of a link compute its conductance from the same lower-index node, so the assembled
  // matrix is symmetric, as both solvers require. The value may be 0 next to a void; visitors have
  // to test for that.
  if (i + 1 < g.nx) visit(g.node(i + 1, j), g.gx(i, j));
  if (i > 0) visit(g.node(i - 1, j), g.gx(i - 1, j));
  if (j + 1 < g.ny) visit(g.node(i, j + 1), g.gy(i, j));
  if (j > 0) visit(g.node(i, j - 1), g.gy(i, j - 1));
}

// Every connected part of the detail must touch a condition, or its temperatures are undefined.
bool EveryPartHeld(const Grid& g, const std::vector<char>& held) {
  // Flood fill over conducting links, with its own stack so that large grids cannot exhaust the
  // call stack. Regions meeting at a single corner count as one part, through the node they share.
  std::vector<char> seen(g.nx * g.ny, 0);
  std::vector<std::size_t> stack;
  for (std::size_t start = 0; start < seen.size(); ++start) {
    if (seen[start] || !g.active(start / g.ny, start % g.ny)) continue;
    bool anchored = false;
    stack.assign(1, start);
    seen[start] = 1;
    while (!stack.empty()) {
      const std::size_t n = stack.back();
      stack.pop_back();
      // The fill goes on after an anchor is found, so that the whole part is marked seen and no
      // later start enters it again.
      anchored = anchored || held[n];
      ForEachLink(g, n / g.ny, n % g.ny, [&](std::size_t m, double gval) {
        if (gval > 0 && !seen[m]) seen[m] = 1, stack.push_back(m);
      });
    }
    if (!anchored) return false;
  }
  return true;
}

std::optional<Eigen::VectorXd> SolveSystem(const Eigen::SparseMatrix<double>& a, const Eigen::VectorXd& b,
                                           std::size_t directLimit) {
  // Up to directLimit unknowns the matrix is factorized directly; above it, preconditioned
  // conjugate gradients avoid the memory the factor would take.
  if (static_cast<std::size_t>(a.rows()) <= directLimit) {
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> ldlt(a);
    if (ldlt.info() != Eigen::Success) return std::nullopt;
    Eigen::VectorXd x = ldlt.solve(b);
    if (ldlt.info() != Eigen::Success) return std::nullopt;
    return x;
  }
  // Lower | Upper makes the solver read both triangles, which Solve fills by visiting each link
  // from both ends.
  Eigen::ConjugateGradient<Eigen::SparseMatrix<double>, Eigen::Lower | Eigen::Upper,
                           Eigen::IncompleteCholesky<double>> cg;
  cg.setTolerance(1e-12);
  cg.setMaxIterations(20000);
  cg.compute(a);
  Eigen::VectorXd x = cg.solve(b);
  // Running out of iterations before the tolerance is met counts as a failure, not as an
  // approximate result.
  if (cg.info() != Eigen::Success) return std::nullopt;
  return x;
}

// Strict ascent keeps every dx and dy that conductances are divided by above zero. The negated
// test also refuses NaN.
bool Ascending(const std::vector<double>& v) {
  for (std::size_t k = 1; k < v.size(); ++k)
    if (!(v[k] > v[k - 1])) return false;
  return v.size() >= 2;
}

}  // namespace

// Answers only where two axes cross; a point between axes gives nullopt, not an interpolated
// value.
std::optional<double> Solution::atPoint(double x, double y) const {
  const auto i = AxisIndex(xs, x), j = AxisIndex(ys, y);
  if (!i || !j) return std::nullopt;
  return at(*i, *j);
}

AxisPair BaseAxes(const std::vector<Region>& regions, const std::vector<EdgeCondition>& conditions) {
  AxisPair a;
  for (const Region& r : regions) a.xs.insert(a.xs.end(), {r.x0, r.x1}), a.ys.insert(a.ys.end(), {r.y0, r.y1});
  for (const EdgeCondition& c : conditions) a.xs.insert(a.xs.end(), {c.x1, c.x2}), a.ys.insert(a.ys.end(), {c.y1, c.y2});
  for (auto* v : {&a.xs, &a.ys}) {
    std::sort(v->begin(), v->end());
    // unique compares neighbours only, hence the sort before it. Of 0.1 and 0.10000005 the lower
    // stays.
    v->erase(std::unique(v->begin(), v->end(), [](double p, double q) { return std::fabs(p - q) <= kTol; }), v->end());
  }
  return a;
}

std::vector<double> RefineAxes(std::vector<double> axes, double maxStep, double maxRatio) {
  // A step of zero or less returns the axes as they are, skipping the grading by maxRatio too.
  if (maxStep <= 0 || axes.size() < 2) return axes;
  std::vector<double> out;
  for (std::size_t k = 0; k + 1 < axes.size(); ++k) {  // even split of every gap wider than the step
    // The small deduction keeps rounding from adding a part: a quotient of 3.0000000000000004
    // gives 3 parts, not 4. A gap of 0.25 with step 0.1 gives 2.5, so 3 parts.
    const auto parts = static_cast<std::size_t>(std::ceil((axes[k + 1] - axes[k]) / maxStep - 1e-9));
    for (std::size_t p = 0; p < std::max<std::size_t>(parts, 1); ++p)
      out.push_back(axes[k] + (axes[k + 1] - axes[k]) * static_cast<double>(p) / static_cast<double>(std::max<std::size_t>(parts, 1)));
  }
  out.push_back(axes.back());
  if (maxRatio <= 1) return out;
  // Starts over after each insertion, because a halved gap can make its neighbour too wide. With
  // gaps 0.01 and 0.08 and ratio 2.5, 0.08 becomes 0.04 and 0.04, then the first of these 0.02 and
  // 0.02, and nothing more exceeds the ratio.
  for (bool changed = true; changed;) {  // grade: halve a gap much wider than a neighbour
    changed = false;
    for (std::size_t k = 0; k + 1 < out.size() && !changed; ++k) {
      const double gap = out[k + 1] - out[k];
      // An outermost gap stands in for its missing neighbour, so that side never causes a split.
      const double left = k > 0 ? out[k] - out[k - 1] : gap, right = k + 2 < out.size() ? out[k + 2] - out[k + 1] : gap;
      // The lower bound keeps both halves wider than kTol, so a new axis stays distinct for
      // AxisIndex and the halving comes to an end.
      if (gap > maxRatio * std::min(left, right) && gap > 2 * kTol) {
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(k) + 1, out[k] + gap / 2);
        changed = true;
      }
    }
  }
  return out;
}

Result Solve(const Problem& p) {
  if (p.regions.empty()) return {std::nullopt, "the detail has no region"};
  if (p.conditions.empty()) return {std::nullopt, "the detail has no boundary condition"};
  // Has to come before the grid is built: cell counts and conductances rely on ascending axes.
  if (!Ascending(p.xs) || !Ascending(p.ys)) return {std::nullopt, "the axes must ascend, two at least in each direction"};
  Grid g{p.xs, p.ys, p.xs.size(), p.ys.size(), {}};
  if (auto err = FillCells(p, g); !err.empty()) return {std::nullopt, err};
  std::vector<Share> shares;
  std::vector<int> fixedBy(g.nx * g.ny, -1);
  if (auto err = CollectShares(p, g, shares, fixedBy); !err.empty()) return {std::nullopt, err};

  std::vector<char> held(g.nx * g.ny, 0);
  for (const Share& s : shares) held[s.node] = 1;
  for (std::size_t n = 0; n < held.size(); ++n) held[n] = held[n] || fixedBy[n] >= 0;
  if (!EveryPartHeld(g, held)) return {std::nullopt, "a part of the detail touches no boundary condition"};

  Solution s;
  s.xs = p.xs;
  s.ys = p.ys;
  // Nodes outside the material keep NaN, so they cannot pass for a calculated temperature.
  s.temperature.assign(g.nx * g.ny, std::numeric_limits<double>::quiet_NaN());
  s.active.assign(g.nx * g.ny, 0);
  std::vector<int> unknown(g.nx * g.ny, -1);
  int count = 0;
  for (std::size_t i = 0; i < g.nx; ++i)
    for (std::size_t j = 0; j < g.ny; ++j) {
      const std::size_t n = g.node(i, j);
      s.active[n] = g.active(i, j) ? 1 : 0;
      if (!s.active[n]) continue;
      // Fixed nodes get their temperature now and no equation; the assembly below reads it for
      // their neighbours.
      if (fixedBy[n] >= 0) s.temperature[n] = p.conditions[static_cast<std::size_t>(fixedBy[n])].temperature;
      else unknown[n] = count++;
    }
  s.unknowns = count;

  Eigen::VectorXd b = Eigen::VectorXd::Zero(count);
  std::vector<Eigen::Triplet<double>> triplets;
  // A row has at most four links and its diagonal.
  triplets.reserve(static_cast<std::size_t>(count) * 5);
  std::vector<double> diag(static_cast<std::size_t>(count), 0.0);
  for (const Share& sh : shares) {
    if (unknown[sh.node] < 0) continue;
    const EdgeCondition& e = p.conditions[sh.condition];
    // The surface exchange alpha * length * (T - t) is split: the factor of the unknown t goes to
    // the diagonal, the known rest to the right side. Alpha 8 over 0.05 at temperature 20 adds 0.4
    // and 8.
    diag[static_cast<std::size_t>(unknown[sh.node])] += e.alpha * sh.length;
    b[unknown[sh.node]] += e.alpha * sh.length * e.temperature;
  }
  for (std::size_t n = 0; n < unknown.size(); ++n) {
    const int u = unknown[n];
    if (u < 0) continue;
    ForEachLink(g, n / g.ny, n % g.ny, [&](std::size_t m, double gval) {
      if (gval <= 0) return;
      diag[static_cast<std::size_t>(u)] += gval;
      if (unknown[m] >= 0) triplets.emplace_back(u, unknown[m], -gval);
      else b[u] += gval * s.temperature[m];  // a fixed neighbour
    });
  }
  for (int u = 0; u < count; ++u) triplets.emplace_back(u, u, diag[static_cast<std::size_t>(u)]);
  // With every active node fixed there is nothing to solve, and the flows follow from the given
  // temperatures.
  if (count > 0) {
    Eigen::SparseMatrix<double> a(count, count);
    a.setFromTriplets(triplets.begin(), triplets.end());
    const auto x = SolveSystem(a, b, p.directLimit);
    if (!x) return {std::nullopt, "the equation system could not be solved"};
    for (std::size_t n = 0; n < unknown.size(); ++n)
      if (unknown[n] >= 0) s.temperature[n] = (*x)[unknown[n]];
  }

  s.conditionFlow.assign(p.conditions.size(), 0.0);
  std::vector<double> convectiveIn(g.nx * g.ny, 0.0);
  for (const Share& sh : shares) {
    const EdgeCondition& e = p.conditions[sh.condition];
    // Positive when heat enters the detail.
    const double q = e.alpha * sh.length * (e.temperature - s.temperature[sh.node]);
    s.conditionFlow[sh.condition] += q;
    convectiveIn[sh.node] += q;
  }
  for (std::size_t n = 0; n < fixedBy.size(); ++n) {  // a fixed node's flow closes its balance
    if (fixedBy[n] < 0 || !s.active[n]) continue;
    double out = 0;
    ForEachLink(g, n / g.ny, n % g.ny, [&](std::size_t m, double gval) {
      if (gval > 0) out += gval * (s.temperature[n] - s.temperature[m]);
    });
    // What a fixed node conducts away, less what convective shares bring to it, is supplied by its
    // fixed condition: 5 conducted out and 2 brought in leave 3. Without this step the shares'
    // heat would be counted twice.
    out -= convectiveIn[n];
    s.conditionFlow[static_cast<std::size_t>(fixedBy[n])] += out;
  }

  s.thetaHigh = -std::numeric_limits<double>::infinity();
  s.thetaLow = std::numeric_limits<double>::infinity();
  for (const EdgeCondition& e : p.conditions) s.thetaHigh = std::max(s.thetaHigh, e.temperature), s.thetaLow = std::min(s.thetaLow, e.temperature);
  for (std::size_t c = 0; c < p.conditions.size(); ++c) {
    // Conditions at the highest temperature add up to heatIn and those at the lowest to heatOut,
    // whose sign is turned because their flow is normally negative. With 20, 10 and -15, the flow
    // at 10 enters neither sum.
    if (std::fabs(p.conditions[c].temperature - s.thetaHigh) <= 1e-9) s.heatIn += s.conditionFlow[c];
    if (std::fabs(p.conditions[c].temperature - s.thetaLow) <= 1e-9) s.heatOut -= s.conditionFlow[c];
  }
  // Heat flow per degree between the extremes: 35 W/m from 20 to -15 gives 1 W/(m.K). Equal
  // temperatures give 0 instead of a division by zero.
  s.l2d = s.thetaHigh - s.thetaLow > 1e-12 ? s.heatIn / (s.thetaHigh - s.thetaLow) : 0.0;
  return {std::move(s), {}};
}

}  // namespace conduction2d
