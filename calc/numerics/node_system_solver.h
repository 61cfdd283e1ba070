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
#include <optional>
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

// The node system of a zone-hour in its particular form: every chain couples to two hubs, the air
// temperature a and the area-weighted mean surface temperature y, through its last node (the internal
// surface) alone. Eliminating a chain onto its surface leaves theta_s = f + alpha a + beta y, so the
// hubs are a 2 x 2 system, and the chain follows back from its surface temperature: O(N) per solve.
//
// Each solve gives two states: the one of the right sides as set (no load), and the response to a unit
// load with a fixed share on the air row and on every surface row. The unit load enters a chain only at
// its surface, so the response of node i is g_i times the surface's response, where g (the product of the
// back-sweep factors) is fixed once the chain is factored: the response costs nothing per node, and the
// state for any load L is Solution + L * Response.
//
// Per node and solve the work is a few multiply-adds in each sweep: the storage term and 1 / pivot are
// folded into one factor, and the sources enter at the chains' ends only. No pivoting: the chains are
// diagonally dominant with non-positive off-diagonals (node heat balances).
class SurfaceHubSystem {
 public:
  // How the surface of a chain couples to the hubs. Surface row: ... - toAir a - toMean y; air row:
  // - airWeight theta_s; mean row: - meanWeight theta_s.
  struct SurfaceCoupling {
    double toAir = 0, toMean = 0, airWeight = 0, meanWeight = 0;
  };
  // The unit load of the response: its share on the air row and on every surface row.
  struct UnitLoad {
    double air = 0, surface = 0;
  };

  explicit SurfaceHubSystem(std::span<const int> chain_lengths);

  [[nodiscard]] int ChainCount() const { return static_cast<int>(chain_start_.size()) - 1; }
  [[nodiscard]] int ChainLength(int chain) const {
    return static_cast<int>(chain_start_[Index(chain) + 1] - chain_start_[Index(chain)]);
  }
  [[nodiscard]] int NodeCount() const { return static_cast<int>(x_.size()); }

  // Node i of a chain: Lower * x[i-1] + Diagonal * x[i] + Upper * x[i+1] (+ the hub terms at the last
  // node) = Storage * previous[i] (+ OuterSource at node 0, + SurfaceSource at the last node).
  double& Lower(int chain, int i) { return lower_[Node(chain, i)]; }
  double& Diagonal(int chain, int i) { return diagonal_[Node(chain, i)]; }
  double& Upper(int chain, int i) { return upper_[Node(chain, i)]; }
  double& Storage(int chain, int i) { return storage_[Node(chain, i)]; }
  void SetSurfaceCoupling(int chain, const SurfaceCoupling& coupling) { coupling_[Index(chain)] = coupling; }
  // Kept from solve to solve until set again.
  double& OuterSource(int chain) { return outer_source_[Index(chain)]; }
  double& SurfaceSource(int chain) { return surface_source_[Index(chain)]; }

  // Reduces the chain from its coefficients, storage and coupling (not its sources) and keeps the
  // reduction until the next FactorChain of the chain. A zero pivot throws FatalError with
  // kSingularSystemMessage.
  void FactorChain(int chain);

  // Solves with every chain factored since its coefficients last changed, `previous` the nodes' previous
  // values (chain by chain, node 0 first) and the hub rows
  //   air_diagonal a - sum airWeight theta_s = air_rhs,   y - sum meanWeight theta_s = 0
  // (plus the unit load for the response). A singular hub system throws as FactorChain.
  void Solve(std::span<const float> previous, double air_diagonal, double air_rhs, const UnitLoad& load);

  [[nodiscard]] double Solution(int chain, int i) const { return x_[Node(chain, i)]; }
  [[nodiscard]] double Response(int chain, int i) const {
    return back_product_[Node(chain, i)] * surface_response_[Index(chain)];
  }
  [[nodiscard]] double SurfaceSolution(int chain) const { return surface_solution_[Index(chain)]; }
  [[nodiscard]] double SurfaceResponse(int chain) const { return surface_response_[Index(chain)]; }
  [[nodiscard]] double AirSolution() const { return air_[0]; }
  [[nodiscard]] double AirResponse() const { return air_[1]; }
  [[nodiscard]] double MeanSolution() const { return mean_[0]; }
  [[nodiscard]] double MeanResponse() const { return mean_[1]; }
  // The largest magnitudes over the air and every node, of the solution and of the response (an upper
  // bound for the response); NaN when a value is NaN.
  [[nodiscard]] double SolutionBound() const { return solution_bound_; }
  [[nodiscard]] double ResponseBound() const { return response_bound_; }
  // The largest magnitude over the air and every node of the state for the load; NaN when one is NaN.
  [[nodiscard]] double StateMagnitude(double load) const;
  // The state of every node for the load, chain by chain (node 0 first), into out (NodeCount values).
  void WriteState(double load, std::span<float> out) const;
  void WriteState(double load, std::span<double> out) const;

 private:
  [[nodiscard]] static std::size_t Index(int chain) { return static_cast<std::size_t>(chain); }
  [[nodiscard]] std::size_t Node(int chain, int i) const { return chain_start_[Index(chain)] + static_cast<std::size_t>(i); }
  template <class T>
  void WriteStateOf(double load, std::span<T> out) const;
  void SweepForward(std::span<const float> previous);
  void SumChainReductions();
  void SolveHubs(double air_diagonal, double air_rhs, const UnitLoad& load);
  void SweepBack();

  std::vector<std::size_t> chain_start_;  // first node of each chain, and the node count at the end
  std::vector<double> lower_, diagonal_, upper_, storage_;
  std::vector<double> outer_source_, surface_source_;
  std::vector<SurfaceCoupling> coupling_;
  // Kept reduction, per node: storage / pivot, 1 / pivot, lower / pivot and upper / pivot of the forward
  // sweep, and g.
  std::vector<double> storage_scaled_, inverse_pivot_, lower_scaled_, sweep_, back_product_;
  // Per chain: alpha and beta of theta_s, and the largest |g|.
  std::vector<double> alpha_, beta_, largest_factor_;
  // Sums over the chains of weight * alpha, weight * beta and weight / pivot of the surface, for the air
  // and the mean row; none after a chain was factored.
  struct HubSums {
    double airAlpha = 0, airBeta = 0, meanAlpha = 0, meanBeta = 0, airPivot = 0, meanPivot = 0;
  };
  std::optional<HubSums> hub_sums_;
  // The last solve.
  std::vector<double> x_;
  std::vector<double> surface_solution_, surface_response_;
  double air_[2] = {0, 0}, mean_[2] = {0, 0};
  double solution_bound_ = 0, response_bound_ = 0;
};

}  // namespace calc
