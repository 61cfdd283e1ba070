// indoor_addition.h: the addition ΔTai to the design indoor temperature [K], from table I2 of CSN 73
// 0540-3 (building type × heating type) or from article 3.1 of STN 73 0540-3.
#pragma once

#include <optional>

namespace calculators {

enum class AdditionTable { Czech, Slovak };

inline constexpr int kCzechBuildingRows = 6, kCzechHeatingRows = 3;
inline constexpr int kSlovakBuildingRows = 2, kSlovakHeatingRows = 6;

// ΔTai for the positions of the building and heating lists (-1 = no selection). A heating list
// without a selection counts as the last column (Czech) or gives 2 for building 1 (Slovak); a
// building list without a selection gives nothing: the field keeps its value.
[[nodiscard]] std::optional<float> IndoorTemperatureAddition(AdditionTable table, int building, int heating);

}  // namespace calculators
