// widened.h: D(v), a Single value taken as a double, for the formulas the system computes in double.
#pragma once

namespace calc {

inline double D(float v) { return static_cast<double>(v); }

}  // namespace calc
