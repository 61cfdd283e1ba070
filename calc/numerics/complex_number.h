// complex_number.h: the single-precision complex arithmetic of the dynamic thermal characteristics
// (heat transfer matrices of layered constructions). Partial products are limited to +-1e10 so that
// the large exponentials of thick, heavy layers stay finite in single precision.
#pragma once

namespace calc {

struct ComplexNumber {
  float R = 0.0f;  // real part
  float I = 0.0f;  // imaginary part
};

// Largest magnitude of one partial product in ComplexMul and ComplexDiv.
inline constexpr double kComplexProductLimit = 1e10;

// a + b.
[[nodiscard]] ComplexNumber ComplexAdd(ComplexNumber a, ComplexNumber b);

// a * b, each of the four partial products limited to +-1e10.
[[nodiscard]] ComplexNumber ComplexMul(ComplexNumber a, ComplexNumber b);

// a / b; 0 + 0j when both parts of b are at most 1e-10 in magnitude (no error).
[[nodiscard]] ComplexNumber ComplexDiv(ComplexNumber a, ComplexNumber b);

// sqrt(R^2 + I^2).
[[nodiscard]] float ComplexModulus(ComplexNumber a);

}  // namespace calc
