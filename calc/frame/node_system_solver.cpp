// node_system_solver.cpp: Schur-complement solution of chains coupled through a few hub nodes.
#include "calc/frame/node_system_solver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/frame/fatal_error.h"

namespace calc {
namespace {

[[noreturn]] void ThrowSingular() { throw FatalError(kSingularSystemMessage); }

// Dense Gaussian elimination with partial pivoting of a small system held row by row in a (n x n).
void SolveSmallDense(std::vector<double>& a, std::vector<double>& b, std::size_t n, std::vector<double>& x) {
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pivot = k;
    for (std::size_t l = k + 1; l < n; ++l) {
      // Taking the largest absolute value as pivot keeps every elimination factor at 1 or below in
      // size, and a zero on the diagonal is harmless while a lower row has a non-zero entry.
      if (std::fabs(a[l * n + k]) > std::fabs(a[pivot * n + k])) pivot = l;
    }
    if (a[pivot * n + k] == 0.0) ThrowSingular();
    if (pivot != k) {
      for (std::size_t m = 0; m < n; ++m) std::swap(a[k * n + m], a[pivot * n + m]);
      std::swap(b[k], b[pivot]);
    }
    for (std::size_t l = k + 1; l < n; ++l) {
      const double factor = a[l * n + k] / a[k * n + k];
      for (std::size_t m = k; m < n; ++m) a[l * n + m] -= factor * a[k * n + m];
      b[l] -= factor * b[k];
    }
  }
  // Back substitution from the last row up; the test comes before the decrement, so the unsigned
  // index stops at 0 without wrapping.
  for (std::size_t j = n; j-- > 0;) {
    double sum = b[j];
    for (std::size_t l = j + 1; l < n; ++l) sum -= a[j * n + l] * x[l];
    x[j] = sum / a[j * n + j];
  }
}

}  // namespace

// Chains lie one after another in shared arrays: lengths 3 and 2 give the starts 0, 3, 5, where
// the last entry is the node count and lets every length be a difference of neighbours.
NodeSystem::NodeSystem(int hub_count, std::span<const int> chain_lengths) : hub_count_(hub_count) {
  chain_start_.reserve(chain_lengths.size() + 1);
  int nodes = 0;
  for (int length : chain_lengths) {
    chain_start_.push_back(nodes);
    nodes += length;
  }
  chain_start_.push_back(nodes);
  const auto n = static_cast<std::size_t>(nodes);
  const std::size_t h = Hubs();
  lower_.assign(n, 0.0);
  diagonal_.assign(n, 0.0);
  upper_.assign(n, 0.0);
  rhs_.assign(n, 0.0);
  to_hub_.assign(n * h, 0.0);
  from_chain_.assign(n * h, 0.0);
  hub_matrix_.assign(h * h, 0.0);
  hub_rhs_.assign(h, 0.0);
  sweep_.assign(n, 0.0);
  // Each node has h + 1 values: first the one for its own right side, then one for each hub.
  columns_.assign(n * (h + 1), 0.0);
  schur_.assign(h * h, 0.0);
  schur_rhs_.assign(h, 0.0);
  x_.assign(n, 0.0);
  y_.assign(h, 0.0);
}

// Zeroes the inputs only; the last solution stays readable until the next solve.
void NodeSystem::Clear() {
  for (auto* v : {&lower_, &diagonal_, &upper_, &rhs_, &to_hub_, &from_chain_, &hub_matrix_, &hub_rhs_}) {
    std::fill(v->begin(), v->end(), 0.0);
  }
}

void NodeSystem::Solve() {
  // The chains subtract from copies, so the caller's hub coefficients survive. All chains must be
  // reduced before the hubs are solved, and the hub values must be known before any chain is
  // solved back.
  schur_ = hub_matrix_;
  schur_rhs_ = hub_rhs_;
  for (int chain = 0; chain < ChainCount(); ++chain) ReduceChain(chain);
  SolveHubs();
  for (int chain = 0; chain < ChainCount(); ++chain) SolveChainBack(chain);
}

// Solves T [u | W] = [b | B] for the chain's tridiagonal T and subtracts the chain's share
// C [u | W] from the hub system.
void NodeSystem::ReduceChain(int chain) {
  const std::size_t h = Hubs();
  const std::size_t width = h + 1;
  const std::size_t first = Node(chain, 0);
  const std::size_t end = first + static_cast<std::size_t>(ChainLength(chain));
  // Without this return, end - 1 below would wrap around for an empty chain at node 0.
  if (end == first) return;
  for (std::size_t i = first; i < end; ++i) {
    // The first node has no predecessor; entry i - 1 would belong to another chain, so its Lower
    // value is ignored.
    const double lower = i > first ? lower_[i] : 0.0;
    const double previous_sweep = i > first ? sweep_[i - 1] : 0.0;
    const double denominator = diagonal_[i] - lower * previous_sweep;
    if (denominator == 0.0) ThrowSingular();
    sweep_[i] = upper_[i] / denominator;
    double* column = &columns_[i * width];
    const double* previous = i > first ? &columns_[(i - 1) * width] : nullptr;
    column[0] = rhs_[i];
    for (std::size_t q = 0; q < h; ++q) column[q + 1] = to_hub_[i * h + q];
    for (std::size_t q = 0; q < width; ++q) {
      column[q] = (column[q] - (previous ? lower * previous[q] : 0.0)) / denominator;
    }
  }
  // Starts at the last node but one, so the Upper value of a chain's last node has no effect.
  for (std::size_t i = end - 1; i-- > first;) {
    for (std::size_t q = 0; q < width; ++q) columns_[i * width + q] -= sweep_[i] * columns_[(i + 1) * width + q];
  }
  // Example with one hub and one node: diagonal 2, right side 4 and both couplings 1 give the
  // columns 2 and 0.5. A hub coefficient of 3 becomes 2.5 and a hub right side of 7 becomes 5, so
  // the hub value is 2.
  for (std::size_t i = first; i < end; ++i) {
    for (std::size_t hub = 0; hub < h; ++hub) {
      const double c = from_chain_[i * h + hub];
      if (c == 0.0) continue;
      schur_rhs_[hub] -= c * columns_[i * width];
      for (std::size_t g = 0; g < h; ++g) schur_[hub * h + g] -= c * columns_[i * width + g + 1];
    }
  }
}

void NodeSystem::SolveHubs() { SolveSmallDense(schur_, schur_rhs_, Hubs(), y_); }

void NodeSystem::SolveChainBack(int chain) {
  const std::size_t h = Hubs();
  const std::size_t width = h + 1;
  const std::size_t first = Node(chain, 0);
  const std::size_t end = first + static_cast<std::size_t>(ChainLength(chain));
  for (std::size_t i = first; i < end; ++i) {
    double value = columns_[i * width];
    // Takes the hubs' influence off the chain's own solution; in the example above, 2 - 0.5 * 2 =
    // 1.
    for (std::size_t g = 0; g < h; ++g) value -= columns_[i * width + g + 1] * y_[g];
    x_[i] = value;
  }
}

}  // namespace calc
