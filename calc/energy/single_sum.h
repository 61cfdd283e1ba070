// single_sum.h: a sum held in single precision as the system keeps it.
#pragma once

namespace calc {

// Adds `value` to `held`: the addition in double, the sum rounded back to single.
inline void AddSingle(float& held, double value) { held = static_cast<float>(static_cast<double>(held) + value); }

}  // namespace calc
