// node_system_solver.cpp: Schur-complement solution of chains coupled through a few hub nodes.
#include "calc/numerics/node_system_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "calc/run/fatal_error.h"

namespace calc {
namespace {

// Dense Gaussian elimination with partial pivoting of a small system held row by row in a (n x n), with
// `sides` right sides held row by row in b (n x sides); the solutions go to x (n x sides).
void SolveSmallDense(std::vector<double>& a, std::vector<double>& b, std::size_t n, std::size_t sides,
                     std::vector<double>& x) {
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pivot = k;
    for (std::size_t l = k + 1; l < n; ++l) {
      if (std::fabs(a[l * n + k]) > std::fabs(a[pivot * n + k])) pivot = l;
    }
    if (a[pivot * n + k] == 0.0) ThrowSingular();
    if (pivot != k) {
      for (std::size_t m = 0; m < n; ++m) std::swap(a[k * n + m], a[pivot * n + m]);
      for (std::size_t s = 0; s < sides; ++s) std::swap(b[k * sides + s], b[pivot * sides + s]);
    }
    for (std::size_t l = k + 1; l < n; ++l) {
      const double factor = a[l * n + k] / a[k * n + k];
      for (std::size_t m = k; m < n; ++m) a[l * n + m] -= factor * a[k * n + m];
      for (std::size_t s = 0; s < sides; ++s) b[l * sides + s] -= factor * b[k * sides + s];
    }
  }
  for (std::size_t j = n; j-- > 0;) {
    for (std::size_t s = 0; s < sides; ++s) {
      double sum = b[j * sides + s];
      for (std::size_t l = j + 1; l < n; ++l) sum -= a[j * n + l] * x[l * sides + s];
      x[j * sides + s] = sum / a[j * n + j];
    }
  }
}

}  // namespace

NodeSystem::NodeSystem(int hub_count, std::span<const int> chain_lengths, int right_sides)
    : hub_count_(hub_count), right_sides_(right_sides) {
  chain_start_.reserve(chain_lengths.size() + 1);
  int nodes = 0;
  for (int length : chain_lengths) {
    chain_start_.push_back(nodes);
    nodes += length;
  }
  chain_start_.push_back(nodes);
  const auto n = static_cast<std::size_t>(nodes);
  const std::size_t h = Hubs();
  const std::size_t r = Sides();
  lower_.assign(n, 0.0);
  diagonal_.assign(n, 0.0);
  upper_.assign(n, 0.0);
  rhs_.assign(n * r, 0.0);
  to_hub_.assign(n * h, 0.0);
  from_chain_.assign(n * h, 0.0);
  hub_matrix_.assign(h * h, 0.0);
  hub_rhs_.assign(h * r, 0.0);
  sweep_.assign(n, 0.0);
  inverse_pivot_.assign(n, 0.0);
  lower_scaled_.assign(n, 0.0);
  columns_.assign(n * h, 0.0);
  chain_schur_.assign(chain_lengths.size() * h * h, 0.0);
  couplings_.resize(chain_lengths.size());
  schur_.assign(h * h, 0.0);
  schur_rhs_.assign(h * r, 0.0);
  x_.assign(n * r, 0.0);
  y_.assign(h * r, 0.0);
  for (int chain = 0; chain < ChainCount(); ++chain) by_length_.push_back(chain);
  std::stable_sort(by_length_.begin(), by_length_.end(),
                   [&](int a, int b) { return ChainLength(a) > ChainLength(b); });
  const int longest = by_length_.empty() ? 0 : ChainLength(by_length_.front());
  for (int level = 0; level < longest; ++level) {
    std::size_t active = 0;
    while (active < by_length_.size() && ChainLength(by_length_[active]) > level) ++active;
    active_chains_.push_back(active);
  }
}

void NodeSystem::Clear() {
  for (auto* v : {&lower_, &diagonal_, &upper_, &rhs_, &to_hub_, &from_chain_, &hub_matrix_, &hub_rhs_}) {
    std::fill(v->begin(), v->end(), 0.0);
  }
}

void NodeSystem::Solve() {
  for (int chain = 0; chain < ChainCount(); ++chain) FactorChain(chain);
  SolveFactored();
}

void NodeSystem::SolveFactored() {
  const std::size_t hh = Hubs() * Hubs();
  schur_ = hub_matrix_;
  schur_rhs_ = hub_rhs_;
  for (int chain = 0; chain < ChainCount(); ++chain) {
    const double* block = &chain_schur_[static_cast<std::size_t>(chain) * hh];
    for (std::size_t q = 0; q < hh; ++q) schur_[q] -= block[q];
  }
  SweepAllChains();
  ReduceRightSides();
  SolveHubs();
  SolveAllChainsBack();
}

// Forward sweep of the chain's tridiagonal T (Thomas algorithm) kept as 1/pivot and the modified upper
// coefficients; T^-1 B of the hub columns and the chain's share C T^-1 B of the hub system.
void NodeSystem::FactorChain(int chain) {
  const std::size_t h = Hubs();
  const std::size_t first = Node(chain, 0);
  const std::size_t end = first + static_cast<std::size_t>(ChainLength(chain));
  double* block = &chain_schur_[static_cast<std::size_t>(chain) * h * h];
  std::fill(block, block + h * h, 0.0);
  couplings_[static_cast<std::size_t>(chain)].clear();
  if (end == first) return;
  for (std::size_t i = first; i < end; ++i) {
    const double lower = i > first ? lower_[i] : 0.0;
    const double previous_sweep = i > first ? sweep_[i - 1] : 0.0;
    const double denominator = diagonal_[i] - lower * previous_sweep;
    if (denominator == 0.0) ThrowSingular();
    inverse_pivot_[i] = 1.0 / denominator;
    lower_scaled_[i] = lower / denominator;
    sweep_[i] = upper_[i] / denominator;
    for (std::size_t q = 0; q < h; ++q) {
      const double previous = i > first ? columns_[(i - 1) * h + q] : 0.0;
      columns_[i * h + q] = (to_hub_[i * h + q] - lower * previous) / denominator;
    }
  }
  for (std::size_t i = end - 1; i-- > first;) {
    for (std::size_t q = 0; q < h; ++q) columns_[i * h + q] -= sweep_[i] * columns_[(i + 1) * h + q];
  }
  std::vector<Coupling>& list = couplings_[static_cast<std::size_t>(chain)];
  list.clear();
  for (std::size_t i = first; i < end; ++i) {
    for (std::size_t hub = 0; hub < h; ++hub) {
      const double c = from_chain_[i * h + hub];
      if (c == 0.0) continue;
      list.push_back({i, hub, c});
      for (std::size_t g = 0; g < h; ++g) block[hub * h + g] += c * columns_[i * h + g];
    }
  }
}

// u = T^-1 b for right sides 0..R-1 of a chain of nodes first..end-1 (into x), with the running value of
// each sweep held in a register: the sweeps are recurrences, so their speed is the latency of one
// multiply-add per node.
namespace {

// x = u - W y for H hubs and R right sides over nodes first..end-1.
template <std::size_t H, std::size_t R>
void BackSubstituteHubs(std::size_t first, std::size_t end, const double* w, const double* y, double* x) {
  for (std::size_t i = first; i < end; ++i) {
    for (std::size_t k = 0; k < R; ++k) {
      double value = x[i * R + k];
      for (std::size_t g = 0; g < H; ++g) value -= w[i * H + g] * y[g * R + k];
      x[i * R + k] = value;
    }
  }
}

}  // namespace

// u = T^-1 b for every right side (into x_). The sweeps of one chain are recurrences whose speed is
// the latency of a multiply and an add per node; the chains are independent, so they are swept in
// lockstep (level i of every chain long enough, the chains ordered by length) and the processor
// overlaps them.
template <std::size_t R>
void NodeSystem::SweepAllChainsOf() {
  const double* rhs = rhs_.data();
  const double* inverse_pivot = inverse_pivot_.data();
  const double* lower_scaled = lower_scaled_.data();
  const double* sweep = sweep_.data();
  double* x = x_.data();
  const std::size_t levels = active_chains_.size();
  for (std::size_t level = 0; level < levels; ++level) {
    const std::size_t active = active_chains_[level];
    for (std::size_t a = 0; a < active; ++a) {
      const std::size_t node = static_cast<std::size_t>(chain_start_[by_length_[a]]) + level;
      for (std::size_t k = 0; k < R; ++k) {
        const double previous = level > 0 ? x[(node - 1) * R + k] : 0.0;
        x[node * R + k] = rhs[node * R + k] * inverse_pivot[node] - lower_scaled[node] * previous;
      }
    }
  }
  for (std::size_t level = 1; level < levels; ++level) {
    const std::size_t active = active_chains_[level];
    for (std::size_t a = 0; a < active; ++a) {
      const std::size_t node = static_cast<std::size_t>(chain_start_[by_length_[a] + 1]) - 1 - level;
      for (std::size_t k = 0; k < R; ++k) x[node * R + k] -= sweep[node] * x[(node + 1) * R + k];
    }
  }
}

void NodeSystem::SweepAllChains() {
  if (right_sides_ == 2) return SweepAllChainsOf<2>();
  if (right_sides_ == 1) return SweepAllChainsOf<1>();
  const std::size_t r = Sides();
  for (int chain = 0; chain < ChainCount(); ++chain) {
    const std::size_t first = Node(chain, 0);
    const std::size_t end = first + static_cast<std::size_t>(ChainLength(chain));
    for (std::size_t i = first; i < end; ++i) {
      for (std::size_t k = 0; k < r; ++k) {
        const double previous = i > first ? x_[(i - 1) * r + k] : 0.0;
        x_[i * r + k] = rhs_[i * r + k] * inverse_pivot_[i] - lower_scaled_[i] * previous;
      }
    }
    for (std::size_t i = end - 1; i-- > first;) {
      for (std::size_t k = 0; k < r; ++k) x_[i * r + k] -= sweep_[i] * x_[(i + 1) * r + k];
    }
  }
}

// The chains' share C u of the hub right sides, over the non-zero couplings FactorChain listed.
void NodeSystem::ReduceRightSides() {
  const std::size_t r = Sides();
  for (const std::vector<Coupling>& list : couplings_) {
    for (const Coupling& c : list) {
      for (std::size_t k = 0; k < r; ++k) schur_rhs_[c.hub * r + k] -= c.coefficient * x_[c.node * r + k];
    }
  }
}

void NodeSystem::SolveHubs() { SolveSmallDense(schur_, schur_rhs_, Hubs(), Sides(), y_); }

// x = u - T^-1 B y.
// x = u - T^-1 B y over all chain nodes.
void NodeSystem::SolveAllChainsBack() {
  const std::size_t h = Hubs();
  const std::size_t r = Sides();
  const auto n = static_cast<std::size_t>(chain_start_.back());
  if (h == 2 && r == 2) return BackSubstituteHubs<2, 2>(0, n, columns_.data(), y_.data(), x_.data());
  if (h == 2 && r == 1) return BackSubstituteHubs<2, 1>(0, n, columns_.data(), y_.data(), x_.data());
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < r; ++k) {
      double value = x_[i * r + k];
      for (std::size_t g = 0; g < h; ++g) value -= columns_[i * h + g] * y_[g * r + k];
      x_[i * r + k] = value;
    }
  }
}

}  // namespace calc

namespace calc {

SurfaceHubSystem::SurfaceHubSystem(std::span<const int> chain_lengths) {
  chain_start_.push_back(0);
  for (int length : chain_lengths) chain_start_.push_back(chain_start_.back() + static_cast<std::size_t>(length));
  const std::size_t n = chain_start_.back();
  const std::size_t chains = chain_lengths.size();
  for (auto* v : {&lower_, &diagonal_, &upper_, &storage_, &storage_scaled_, &inverse_pivot_, &lower_scaled_, &sweep_,
                  &back_product_, &x_})
    v->assign(n, 0.0);
  for (auto* v : {&outer_source_, &surface_source_, &alpha_, &beta_, &largest_factor_, &surface_solution_,
                  &surface_response_})
    v->assign(chains, 0.0);
  coupling_.assign(chains, SurfaceCoupling{});
}

// Forward sweep of the chain's tridiagonal matrix (Thomas algorithm) kept as storage / pivot, 1 / pivot,
// lower / pivot and upper / pivot; g of the back sweep; alpha and beta from the hub columns, which are
// non-zero at the surface alone.
void SurfaceHubSystem::FactorChain(int chain) {
  hub_sums_.reset();
  const std::size_t first = Node(chain, 0);
  const std::size_t last = first + static_cast<std::size_t>(ChainLength(chain)) - 1;
  for (std::size_t i = first; i <= last; ++i) {
    const double lower = i > first ? lower_[i] : 0.0;
    const double previous_sweep = i > first ? sweep_[i - 1] : 0.0;
    const double pivot = diagonal_[i] - lower * previous_sweep;
    if (pivot == 0.0) throw FatalError(kSingularSystemMessage);
    const double inverse = 1.0 / pivot;
    inverse_pivot_[i] = inverse;
    storage_scaled_[i] = storage_[i] * inverse;
    lower_scaled_[i] = lower * inverse;
    sweep_[i] = i < last ? upper_[i] * inverse : 0.0;
  }
  double largest = 1.0;
  back_product_[last] = 1.0;
  for (std::size_t i = last; i-- > first;) {
    back_product_[i] = -sweep_[i] * back_product_[i + 1];
    largest = std::max(largest, std::fabs(back_product_[i]));
  }
  const std::size_t c = Index(chain);
  alpha_[c] = coupling_[c].toAir * inverse_pivot_[last];
  beta_[c] = coupling_[c].toMean * inverse_pivot_[last];
  largest_factor_[c] = largest;
}

void SurfaceHubSystem::Solve(std::span<const float> previous, double air_diagonal, double air_rhs,
                             const UnitLoad& load) {
  SweepForward(previous);
  SolveHubs(air_diagonal, air_rhs, load);
  SweepBack();
}

// f = L^-1 b chain by chain; the sources enter at the ends. Each chain's sweep is a recurrence whose
// speed is the latency of a multiply and a subtraction per node, so four chains go in step (as far as
// the shortest of them reaches).
void SurfaceHubSystem::SweepForward(std::span<const float> previous) {
  const float* before = previous.data();
  const double* storage = storage_scaled_.data();
  const double* lower_scaled = lower_scaled_.data();
  double* x = x_.data();
  const std::size_t chains = chain_start_.size() - 1;
  auto step = [&](std::size_t i, double f) { return x[i] = storage[i] * before[i] - lower_scaled[i] * f; };
  auto start = [&](std::size_t c) {
    const std::size_t first = chain_start_[c];
    return x[first] = storage[first] * before[first] + outer_source_[c] * inverse_pivot_[first];
  };
  auto finish = [&](std::size_t c, std::size_t from, double f) {
    const std::size_t last = chain_start_[c + 1] - 1;
    for (std::size_t i = from; i <= last; ++i) f = step(i, f);
    x[last] += surface_source_[c] * inverse_pivot_[last];
  };
  auto common_length = [&](std::size_t c, std::size_t count) {
    std::size_t length = chain_start_[c + 1] - chain_start_[c];
    for (std::size_t k = 1; k < count; ++k) length = std::min(length, chain_start_[c + k + 1] - chain_start_[c + k]);
    return length;
  };
  std::size_t c = 0;
  for (; c + 4 <= chains; c += 4) {
    const std::size_t a = chain_start_[c], b = chain_start_[c + 1], d = chain_start_[c + 2], e = chain_start_[c + 3];
    const std::size_t steps = common_length(c, 4);
    double fa = start(c), fb = start(c + 1), fd = start(c + 2), fe = start(c + 3);
    for (std::size_t k = 1; k < steps; ++k) {
      fa = step(a + k, fa);
      fb = step(b + k, fb);
      fd = step(d + k, fd);
      fe = step(e + k, fe);
    }
    finish(c, a + steps, fa);
    finish(c + 1, b + steps, fb);
    finish(c + 2, d + steps, fd);
    finish(c + 3, e + steps, fe);
  }
  for (; c + 2 <= chains; c += 2) {
    const std::size_t a = chain_start_[c], b = chain_start_[c + 1];
    const std::size_t steps = common_length(c, 2);
    double fa = start(c), fb = start(c + 1);
    for (std::size_t k = 1; k < steps; ++k) {
      fa = step(a + k, fa);
      fb = step(b + k, fb);
    }
    finish(c, a + steps, fa);
    finish(c + 1, b + steps, fb);
  }
  if (c < chains) finish(c, chain_start_[c] + 1, start(c));
}

// What the factored chains give the hub matrix and the unit load's hub rows, summed again only after a
// chain was factored.
void SurfaceHubSystem::SumChainReductions() {
  HubSums sums;
  for (std::size_t c = 0; c < coupling_.size(); ++c) {
    const SurfaceCoupling& k = coupling_[c];
    const double surface_inverse = inverse_pivot_[chain_start_[c + 1] - 1];
    sums.airAlpha += k.airWeight * alpha_[c];
    sums.airBeta += k.airWeight * beta_[c];
    sums.meanAlpha += k.meanWeight * alpha_[c];
    sums.meanBeta += k.meanWeight * beta_[c];
    sums.airPivot += k.airWeight * surface_inverse;
    sums.meanPivot += k.meanWeight * surface_inverse;
  }
  hub_sums_ = sums;
}

// The chains' surfaces theta_s = f + alpha a + beta y put into the hub rows give a 2 x 2 system in a and
// y, solved for the no-load and the unit-load right sides.
void SurfaceHubSystem::SolveHubs(double air_diagonal, double air_rhs, const UnitLoad& load) {
  if (!hub_sums_) SumChainReductions();
  const HubSums& h = *hub_sums_;
  double air_f = 0, mean_f = 0;
  const std::size_t chains = coupling_.size();
  for (std::size_t c = 0; c < chains; ++c) {
    const double f = x_[chain_start_[c + 1] - 1];
    air_f += coupling_[c].airWeight * f;
    mean_f += coupling_[c].meanWeight * f;
  }
  const double air_unit = load.surface * h.airPivot, mean_unit = load.surface * h.meanPivot;
  const double m11 = air_diagonal - h.airAlpha, m12 = -h.airBeta, m21 = -h.meanAlpha, m22 = 1.0 - h.meanBeta;
  const double determinant = m11 * m22 - m12 * m21;
  if (determinant == 0.0) throw FatalError(kSingularSystemMessage);
  const double r0 = air_rhs + air_f, r1 = load.air + air_unit;
  air_[0] = (r0 * m22 - m12 * mean_f) / determinant;
  mean_[0] = (m11 * mean_f - m21 * r0) / determinant;
  air_[1] = (r1 * m22 - m12 * mean_unit) / determinant;
  mean_[1] = (m11 * mean_unit - m21 * r1) / determinant;
  double response_bound = std::fabs(air_[1]);
  bool not_a_number = std::isnan(air_[1]);
  for (std::size_t c = 0; c < chains; ++c) {
    const std::size_t last = chain_start_[c + 1] - 1;
    surface_solution_[c] = x_[last] + alpha_[c] * air_[0] + beta_[c] * mean_[0];
    surface_response_[c] = load.surface * inverse_pivot_[last] + alpha_[c] * air_[1] + beta_[c] * mean_[1];
    const double bound = largest_factor_[c] * std::fabs(surface_response_[c]);
    response_bound = bound > response_bound ? bound : response_bound;
    not_a_number |= std::isnan(bound);
  }
  response_bound_ = not_a_number ? std::numeric_limits<double>::quiet_NaN() : response_bound;
}

// Each chain back from its surface temperature, four in step as the forward sweep, with the largest
// magnitude of the no-load state. A NaN anywhere in a chain reaches its node 0 through the sweep, so that
// node alone is checked.
void SurfaceHubSystem::SweepBack() {
  const double* sweep = sweep_.data();
  double* x = x_.data();
  const std::size_t chains = chain_start_.size() - 1;
  double high = std::fabs(air_[0]);
  bool not_a_number = std::isnan(air_[0]);
  // One node: its value from the one above; `largest` keeps the largest magnitude.
  auto down = [&](std::size_t i, double next, double& largest) {
    next = x[i] = x[i] - sweep[i] * next;
    const double magnitude = std::fabs(next);
    largest = magnitude > largest ? magnitude : largest;
    return next;
  };
  // The surface and the nodes of chain c above the `steps` common to its group; the value reached.
  auto top = [&](std::size_t c, std::size_t steps) {
    const std::size_t last = chain_start_[c + 1] - 1;
    double next = x[last] = surface_solution_[c];
    high = std::max(high, std::fabs(next));
    for (std::size_t i = last; i-- > chain_start_[c] + steps;) next = down(i, next, high);
    return next;
  };
  auto common_steps = [&](std::size_t c, std::size_t count) {
    std::size_t length = chain_start_[c + 1] - chain_start_[c];
    for (std::size_t k = 1; k < count; ++k) length = std::min(length, chain_start_[c + k + 1] - chain_start_[c + k]);
    return length - 1;
  };
  std::size_t c = 0;
  for (; c + 4 <= chains; c += 4) {
    const std::size_t a = chain_start_[c], b = chain_start_[c + 1], d = chain_start_[c + 2], e = chain_start_[c + 3];
    const std::size_t steps = common_steps(c, 4);
    double xa = top(c, steps), xb = top(c + 1, steps), xd = top(c + 2, steps), xe = top(c + 3, steps);
    double hb = high, hd = high, he = high;
    for (std::size_t k = steps; k-- > 0;) {
      xa = down(a + k, xa, high);
      xb = down(b + k, xb, hb);
      xd = down(d + k, xd, hd);
      xe = down(e + k, xe, he);
    }
    high = std::max(std::max(high, hb), std::max(hd, he));
    not_a_number |= std::isnan(xa) || std::isnan(xb) || std::isnan(xd) || std::isnan(xe);
  }
  for (; c + 2 <= chains; c += 2) {
    const std::size_t a = chain_start_[c], b = chain_start_[c + 1];
    const std::size_t steps = common_steps(c, 2);
    double xa = top(c, steps), xb = top(c + 1, steps);
    double hb = high;
    for (std::size_t k = steps; k-- > 0;) {
      xa = down(a + k, xa, high);
      xb = down(b + k, xb, hb);
    }
    high = std::max(high, hb);
    not_a_number |= std::isnan(xa) || std::isnan(xb);
  }
  if (c < chains) not_a_number |= std::isnan(top(c, 0));
  solution_bound_ = not_a_number ? std::numeric_limits<double>::quiet_NaN() : high;
}

double SurfaceHubSystem::StateMagnitude(double load) const {
  // Largest and smallest value without a branch per node.
  const double air = air_[0] + load * air_[1];
  double high = air, low = air;
  bool not_a_number = std::isnan(air);
  for (std::size_t c = 0; c + 1 < chain_start_.size(); ++c) {
    const double scale = load * surface_response_[c];
    for (std::size_t i = chain_start_[c]; i < chain_start_[c + 1]; ++i) {
      const double v = x_[i] + scale * back_product_[i];
      high = v > high ? v : high;
      low = v < low ? v : low;
      not_a_number |= v != v;
    }
  }
  if (not_a_number) return std::numeric_limits<double>::quiet_NaN();
  return std::max(std::fabs(high), std::fabs(low));
}

template <class T>
void SurfaceHubSystem::WriteStateOf(double load, std::span<T> out) const {
  const double* x = x_.data();
  const double* g = back_product_.data();
  T* o = out.data();
  for (std::size_t c = 0; c + 1 < chain_start_.size(); ++c) {
    const double scale = load * surface_response_[c];
    for (std::size_t i = chain_start_[c]; i < chain_start_[c + 1]; ++i) o[i] = static_cast<T>(x[i] + scale * g[i]);
  }
}

void SurfaceHubSystem::WriteState(double load, std::span<float> out) const { WriteStateOf(load, out); }
void SurfaceHubSystem::WriteState(double load, std::span<double> out) const { WriteStateOf(load, out); }

}  // namespace calc
