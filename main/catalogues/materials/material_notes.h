// material_notes.h: the two conventions a material's note may carry: the manufactured thicknesses
// "d=50;100;150 mm" (millimetres, "." or "," as separator) and the seasonal diffusion resistance
// "mi=5,5/7.5 [-]" (winter/summer). Markers are matched with their exact letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace materials {

// The thicknesses in metres (single precision), in the order written; empty without a complete
// entry. An empty part (a ";" before " mm") reads as 0.
std::vector<float> ThicknessesFromNote(std::string_view note, char decimal_separator);

struct SeasonalMu {
  float winter = 0, summer = 0;
};
// The winter and summer factors; nullopt without a complete entry or without the "/".
std::optional<SeasonalMu> SeasonalMuFromNote(std::string_view note, char decimal_separator);

}  // namespace materials
