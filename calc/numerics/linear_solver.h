// linear_solver.h: the dense solver of the hourly heat-balance equations: Gaussian elimination with
// row exchanges (partial pivoting) on single-precision storage, products and sums in double and stored
// back as single after each step. The structured solver of node systems is in node_system_solver.h.
#pragma once

#include <span>

#include "calc/numerics/equation_system.h"

namespace calc {

// Solves the leading n x n block of `system` for n unknowns and writes unknown i to solution[i]
// (solution must hold n values). The matrix and the right sides are changed in place; nothing is
// allocated.
//
// Pivot of column k: the row k..n-1 with the largest |A[l][k]| (the first on ties), so the diagonal
// row stays unless a row below has a strictly larger entry.
//
// An exactly zero pivot (no tolerance) throws FatalError with kSingularSystemMessage.
void SolveLinearSystem(EquationSystem& system, int n, std::span<float> solution);

// The same elimination (same pivot rule, zero pivot fatal) in double precision on a row-major n x n
// matrix `a` and right sides `b`, both changed in place: the reference against which the structured
// node solver is checked.
void SolveLinearSystemDouble(std::span<double> a, std::span<double> b, int n, std::span<double> solution);

// The same solver for an unheated space, whose caller keeps the solution in its own vector.
inline void SolveLinearSystem2(EquationSystem& system, int n, std::span<float> solution) {
  SolveLinearSystem(system, n, solution);
}

}  // namespace calc
