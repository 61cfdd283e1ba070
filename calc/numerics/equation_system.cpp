// equation_system.cpp: clearing the leading block of the dense equation storage.
#include "calc/numerics/equation_system.h"

#include <algorithm>

namespace calc {

void EquationSystem::Clear(int n) {
  for (int row = 0; row < n; ++row) {
    std::span<float> r = Row(row, n);
    std::fill(r.begin(), r.end(), 0.0f);
    B(row) = 0.0f;
  }
}

}  // namespace calc
