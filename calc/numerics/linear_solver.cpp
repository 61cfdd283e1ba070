// linear_solver.cpp: dense Gaussian elimination with partial pivoting.
#include "calc/numerics/linear_solver.h"

#include <cmath>
#include <utility>

#include "calc/run/fatal_error.h"

namespace calc {
namespace {

// Solves dense systems by reducing them to an upper triangle and then substituting backwards, once
// on single-precision EquationSystem storage and once on plain double arrays. For each column
// SolveLinearSystem calls PivotRow, ExchangeRows and EliminateBelow in that order, which keeps the
// multipliers at most 1 in magnitude. The input doubles as workspace, so it must be filled again
// before another solve.
int PivotRow(const EquationSystem& system, int n, int k) {
  int pivot = k;
  float largest = std::fabs(system.A(k, k));
  for (int l = k + 1; l < n; ++l) {
    const float candidate = std::fabs(system.A(l, k));
    if (candidate > largest) {
      largest = candidate;
      pivot = l;
    }
  }
  return pivot;
}

// The right sides move with their rows because both form one equation; columns stay put, so the
// solution needs no reordering.
void ExchangeRows(EquationSystem& system, int n, int a, int b) {
  std::span<float> row_a = system.Row(a, n);
  std::span<float> row_b = system.Row(b, n);
  for (int m = 0; m < n; ++m) std::swap(row_a[m], row_b[m]);
  std::swap(system.B(a), system.B(b));
}

// Subtracts multiples of row k from the rows below it; column k below the diagonal is left as it is.
void EliminateBelow(EquationSystem& system, int n, int k) {
  const double pivot = system.A(k, k);
  if (pivot == 0.0) ThrowSingular();
  std::span<const float> row_k = system.Row(k, n);
  const double b_k = system.B(k);
  for (int l = k + 1; l < n; ++l) {
    std::span<float> row_l = system.Row(l, n);
    if (row_l[k] == 0.0f) continue;
    // The quotient is formed in double but rounded to single before use; dropping the cast would
    // change the last digits of results.
    const double factor = static_cast<float>(row_l[k] / pivot);
    for (int m = k + 1; m < n; ++m) {
      row_l[m] = static_cast<float>(row_l[m] - factor * row_k[m]);
    }
    system.B(l) = static_cast<float>(system.B(l) - factor * b_k);
  }
}

void BackSubstitute(const EquationSystem& system, int n, std::span<float> x) {
  for (int j = n - 1; j >= 0; --j) {
    double sum = 0.0;
    for (int l = j + 1; l < n; ++l) sum += static_cast<double>(system.A(j, l)) * x[l];
    const double diagonal = system.A(j, j);
    // Elimination stops one column early, so the last pivot is tested only here; for n = 1 this is
    // the sole test.
    if (diagonal == 0.0) ThrowSingular();
    x[j] = static_cast<float>((system.B(j) - static_cast<float>(sum)) / diagonal);
  }
}

}  // namespace

// Rows (1, 2 | 5) and (3, 1 | 5) are exchanged, factor 1/3 leaves 5/3 and 10/3 in the second, and
// back substitution gives x1 = 2, then x0 = (5 - 2) / 3 = 1.
void SolveLinearSystem(EquationSystem& system, int n, std::span<float> solution) {
  for (int k = 0; k + 1 < n; ++k) {
    const int pivot = PivotRow(system, n, k);
    if (pivot != k) ExchangeRows(system, n, k, pivot);
    EliminateBelow(system, n, k);
  }
  BackSubstitute(system, n, solution);
}

void SolveLinearSystemDouble(std::span<double> a, std::span<double> b, int n, std::span<double> solution) {
  const auto size = static_cast<std::size_t>(n);
  auto at = [&](std::size_t row, std::size_t column) -> double& { return a[row * size + column]; };
  for (std::size_t k = 0; k + 1 < size; ++k) {
    std::size_t pivot = k;
    for (std::size_t l = k + 1; l < size; ++l) {
      if (std::fabs(at(l, k)) > std::fabs(at(pivot, k))) pivot = l;
    }
    if (pivot != k) {
      for (std::size_t m = 0; m < size; ++m) std::swap(at(k, m), at(pivot, m));
      std::swap(b[k], b[pivot]);
    }
    if (at(k, k) == 0.0) ThrowSingular();
    for (std::size_t l = k + 1; l < size; ++l) {
      if (at(l, k) == 0.0) continue;
      const double factor = at(l, k) / at(k, k);
      for (std::size_t m = k + 1; m < size; ++m) at(l, m) -= factor * at(k, m);
      b[l] -= factor * b[k];
    }
  }
  // The test precedes the decrement, so j runs from size - 1 down to 0 without the unsigned index
  // wrapping.
  for (std::size_t j = size; j-- > 0;) {
    double sum = b[j];
    for (std::size_t l = j + 1; l < size; ++l) sum -= at(j, l) * solution[l];
    if (at(j, j) == 0.0) ThrowSingular();
    solution[j] = sum / at(j, j);
  }
}

}  // namespace calc
