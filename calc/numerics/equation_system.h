// equation_system.h: storage of one dense linear equation system, allocated once for the run and reused
// for every zone-hour; a solve uses its leading n x n block. Row i holds equation i, column j the
// coefficient of unknown j (0-based).
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace calc {

// Most unknowns of one zone-hour: the air node, 200 opaque elements of up to 31 nodes, 300 windows of 2.
inline constexpr int kMaxEquationUnknowns = 1 + 200 * 31 + 300 * 2;

class EquationSystem {
 public:
  // capacity: the largest number of unknowns this storage serves.
  explicit EquationSystem(int capacity)
      : capacity_(static_cast<std::size_t>(capacity)),
        matrix_(capacity_ * capacity_, 0.0f),
        right_side_(capacity_, 0.0f) {}

  [[nodiscard]] int Capacity() const { return static_cast<int>(capacity_); }

  float& A(int row, int column) { return matrix_[Index(row, column)]; }
  [[nodiscard]] float A(int row, int column) const { return matrix_[Index(row, column)]; }
  float& B(int row) { return right_side_[static_cast<std::size_t>(row)]; }
  [[nodiscard]] float B(int row) const { return right_side_[static_cast<std::size_t>(row)]; }

  // Row `row`, columns 0 .. n-1.
  [[nodiscard]] std::span<float> Row(int row, int n) {
    return std::span<float>(matrix_).subspan(Index(row, 0), static_cast<std::size_t>(n));
  }

  // Zeroes rows and columns 0 .. n-1 and right sides 0 .. n-1.
  void Clear(int n);

 private:
  [[nodiscard]] std::size_t Index(int row, int column) const {
    return static_cast<std::size_t>(row) * capacity_ + static_cast<std::size_t>(column);
  }

  std::size_t capacity_;
  std::vector<float> matrix_;
  std::vector<float> right_side_;
};

}  // namespace calc
