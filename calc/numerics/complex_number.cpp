// complex_number.cpp: single-precision complex arithmetic with limited partial products.
#include "calc/numerics/complex_number.h"

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

// Limits one partial product to +-1e10.
double LimitProduct(double p) {
  return std::clamp(p, -kComplexProductLimit, kComplexProductLimit);
}

// A partial product formed in double, limited, and stored as a Single.
float LimitedProduct(float x, float y) {
  return static_cast<float>(LimitProduct(static_cast<double>(x) * static_cast<double>(y)));
}

// A partial product first stored as a Single (may overflow to infinity), then limited.
float StoredThenLimitedProduct(float x, float y) {
  const float stored = x * y;
  return static_cast<float>(LimitProduct(static_cast<double>(stored)));
}

}  // namespace

ComplexNumber ComplexAdd(ComplexNumber a, ComplexNumber b) { return {a.R + b.R, a.I + b.I}; }

ComplexNumber ComplexMul(ComplexNumber a, ComplexNumber b) {
  return {LimitedProduct(a.R, b.R) - LimitedProduct(a.I, b.I),
          LimitedProduct(a.R, b.I) + LimitedProduct(a.I, b.R)};
}

ComplexNumber ComplexDiv(ComplexNumber a, ComplexNumber b) {
  if (std::fabs(b.R) <= 1e-10f && std::fabs(b.I) <= 1e-10f) return {};
  const double denominator = static_cast<double>(b.R) * b.R + static_cast<double>(b.I) * b.I;
  const double real = static_cast<double>(StoredThenLimitedProduct(a.R, b.R)) +
                      StoredThenLimitedProduct(a.I, b.I);
  const double imaginary = static_cast<double>(StoredThenLimitedProduct(a.I, b.R)) -
                           StoredThenLimitedProduct(a.R, b.I);
  return {static_cast<float>(real / denominator), static_cast<float>(imaginary / denominator)};
}

float ComplexModulus(ComplexNumber a) {
  return static_cast<float>(std::sqrt(static_cast<double>(a.R) * a.R + static_cast<double>(a.I) * a.I));
}

}  // namespace calc
