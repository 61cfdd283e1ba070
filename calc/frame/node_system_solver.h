// node_system_solver.h: a structured solver for the node heat balances of one zone-hour. The unknowns are
// a few hub nodes (the zone air, and an auxiliary node for the radiative exchange between the internal
// surfaces) and one chain of nodes per construction; a chain is tridiagonal (each node couples with its
// neighbours) and couples with nothing but the hubs. Each chain is reduced to the hubs (Schur complement,
// Thomas algorithm with the hub columns as extra right sides), the small hub system is solved densely,
// and the chains are solved back: work and memory grow with the number of nodes, not its cube.
//
// It gives the same solution as the dense SolveLinearSystem (linear_solver.h) within floating-point
// tolerance; node_system_solver_test.cpp proves it on random zone models. The radiative exchange of the
// dense zone equations (row of surface j holds -hri_j A_i / A_total for every surface i) is rank one and
// becomes one hub y = sum_i A_i / A_total * theta_i.
//
// Repeated solves: the reduction of a chain depends only on its coefficients, not on the right sides, so
// it is kept (FactorChain) and reused by SolveFactored until the chain's coefficients change; an hourly
// solution factors the chains of the opaque constructions once per pass and only the windows every
// hour. Several right sides (RightSideCount) are solved in one sweep, which gives the responses to
// separate loads for superposition.
//
// The chains are solved without pivoting, which is exact for diagonally dominant chains such as node
// heat balances (diagonal = capacity / time step + the conductances of the node). Computation in double.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace calc {

class NodeSystem {
 public:
  // hub_count hubs (>= 1), chains of the given lengths (each >= 1) and right_sides right-hand sides
  // (>= 1); all coefficients 0.
  NodeSystem(int hub_count, std::span<const int> chain_lengths, int right_sides = 1);

  [[nodiscard]] int HubCount() const { return hub_count_; }
  [[nodiscard]] int ChainCount() const { return static_cast<int>(chain_start_.size()) - 1; }
  [[nodiscard]] int ChainLength(int chain) const { return chain_start_[chain + 1] - chain_start_[chain]; }
  [[nodiscard]] int UnknownCount() const { return hub_count_ + chain_start_.back(); }
  [[nodiscard]] int RightSideCount() const { return right_sides_; }

  // Equation of node i of a chain (right side k):
  //   Lower * x[i-1] + Diagonal * x[i] + Upper * x[i+1] + sum_h ToHub(h) * y[h] = Rhs.
  double& Lower(int chain, int i) { return lower_[Node(chain, i)]; }
  double& Diagonal(int chain, int i) { return diagonal_[Node(chain, i)]; }
  double& Upper(int chain, int i) { return upper_[Node(chain, i)]; }
  double& Rhs(int chain, int i, int k = 0) { return rhs_[Node(chain, i) * Sides() + Side(k)]; }
  double& ToHub(int chain, int i, int hub) { return to_hub_[Node(chain, i) * Hubs() + Hub(hub)]; }

  // Equation of hub h: sum_g Hub(h, g) * y[g] + sum over chain nodes FromChain(h, c, i) * x[c][i] = HubRhs(h).
  double& HubCoefficient(int hub, int other) { return hub_matrix_[Hub(hub) * Hubs() + Hub(other)]; }
  double& FromChain(int hub, int chain, int i) { return from_chain_[Node(chain, i) * Hubs() + Hub(hub)]; }
  double& HubRhs(int hub, int k = 0) { return hub_rhs_[Hub(hub) * Sides() + Side(k)]; }

  // Sets every coefficient and right side to 0, keeping the shape.
  void Clear();

  // Solves the system; the coefficients stay as they were. A zero pivot throws FatalError with
  // kSingularSystemMessage.
  void Solve();

  // Reduces chain `chain` to the hubs from its current Lower, Diagonal, Upper, ToHub and FromChain
  // coefficients (not its right sides) and keeps the reduction. A zero pivot throws as Solve.
  void FactorChain(int chain);

  // Solves with the kept reduction of every chain (each chain factored since its Lower, Diagonal,
  // Upper, ToHub or FromChain coefficients last changed) and the current hub coefficients and right
  // sides. Throws as Solve.
  void SolveFactored();

  [[nodiscard]] double Solution(int chain, int i, int k = 0) const { return x_[Node(chain, i) * Sides() + Side(k)]; }
  [[nodiscard]] double HubSolution(int hub, int k = 0) const { return y_[Hub(hub) * Sides() + Side(k)]; }
  // The solutions of right side k ... of chain `chain`, node by node: value i * RightSideCount() + k.
  [[nodiscard]] std::span<const double> ChainSolutions(int chain) const {
    return std::span<const double>(x_).subspan(Node(chain, 0) * Sides(), static_cast<std::size_t>(ChainLength(chain)) * Sides());
  }

 private:
  [[nodiscard]] std::size_t Node(int chain, int i) const {
    return static_cast<std::size_t>(chain_start_[chain] + i);
  }
  [[nodiscard]] std::size_t Hubs() const { return static_cast<std::size_t>(hub_count_); }
  [[nodiscard]] std::size_t Sides() const { return static_cast<std::size_t>(right_sides_); }
  [[nodiscard]] static std::size_t Hub(int hub) { return static_cast<std::size_t>(hub); }
  [[nodiscard]] static std::size_t Side(int k) { return static_cast<std::size_t>(k); }

  template <std::size_t R>
  void SweepAllChainsOf();
  void SweepAllChains();
  void ReduceRightSides();
  void SolveHubs();
  void SolveAllChainsBack();

  int hub_count_;
  int right_sides_;
  std::vector<int> chain_start_;  // first node of each chain, and the node count at the end
  std::vector<int> by_length_;    // the chains, longest first
  std::vector<std::size_t> active_chains_;  // per node level: how many chains (of by_length_) reach it
  std::vector<double> lower_, diagonal_, upper_, rhs_;
  std::vector<double> to_hub_;      // node * hubs + hub
  std::vector<double> from_chain_;  // node * hubs + hub
  std::vector<double> hub_matrix_, hub_rhs_;
  // Kept reduction of the chains.
  std::vector<double> sweep_;        // modified upper coefficient of the forward sweep
  std::vector<double> inverse_pivot_;  // 1 / pivot of the forward sweep
  std::vector<double> lower_scaled_;   // lower coefficient / pivot
  std::vector<double> columns_;      // node * hubs: T^-1 B
  std::vector<double> chain_schur_;  // chain * hubs * hubs: C T^-1 B of the chain
  struct Coupling {
    std::size_t node, hub;
    double coefficient;
  };
  std::vector<std::vector<Coupling>> couplings_;  // non-zero FromChain of each chain when it was factored
  // Scratch of a solve, sized once.
  std::vector<double> schur_, schur_rhs_;
  std::vector<double> x_, y_;  // node * sides + k, hub * sides + k
};

}  // namespace calc
