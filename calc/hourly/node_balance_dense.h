// node_balance_dense.h: the same zone-hour node balances as ZoneNodeBalance written as dense equation
// rows, in the row order of the hourly method (air; internal surfaces of the opaque elements, then of
// the windows; inner nodes element by element; external surfaces of the opaque elements, then of the
// windows). Solved with the dense elimination it is the reference against which the structured
// solution is checked, and the baseline of its benchmark.
#pragma once

#include <functional>
#include <span>

#include "calc/hourly/node_balance.h"

namespace calc {

// add(row, column, value) adds to the coefficient, right(row, value) sets the right side; unknowns and
// rows are numbered from 0 with the air node 0.
using DenseCoefficient = std::function<void(int row, int column, double value)>;
using DenseRightSide = std::function<void(int row, double value)>;

// Writes the N equations of the hour for the power [W]; the zone's elements hold their node models and
// Fsun, `previous` the N previous temperatures.
void AssembleZoneHourDense(const Zone& zone, const ZoneHourLoads& loads, std::span<const float> previous,
                           std::span<const PlaneIrradiance> opaque_irradiance, PowerSplit split, double power,
                           const DenseCoefficient& add, const DenseRightSide& right);

}  // namespace calc
