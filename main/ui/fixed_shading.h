// fixed_shading.h: the fixed shading of an opening or construction as a set of the shading catalogue
// holds it (obstacles on or off, detailed geometry or three correction factors, eleven numbers and the
// eight sectors of the surroundings), read from and set into the controls of whichever page edits it.
// The pages name their controls differently, so each hands its own control map. Setting runs every
// control's own reaction, as a user's change would.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/host/host.h"

namespace pages {

// The numbers in the catalogue's order.
enum FixedShadingNumber {
  kFactorBuildings, kFactorOverhangs, kFactorFins, kOverhangProjection, kOverhangDistance, kLeftWallDistance,
  kLeftWallProjection, kRightWallProjection, kRightWallDistance, kSurroundingsDistance, kSurroundingsHeight,
  kFixedShadingNumbers
};

struct FixedShadingInputs {
  int obstacles = 0;  // shaded by fixed obstacles
  int detailed = 0;   // obstacles given by their geometry, not by the three factors
  std::array<float, kFixedShadingNumbers> numbers{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  std::array<int, 8> sectors{};

  bool operator==(const FixedShadingInputs&) const = default;
};

struct FixedShadingControls {
  vbf::CheckBox* obstacles;
  vbf::CheckBox* detailed;
  std::array<vbf::TextBox*, kFixedShadingNumbers> numbers;
  std::array<vbf::CheckBox*, 8> sectors;
};

// The map of the pages that number their fields (the windows and curtain-wall pages): the factors in
// txtNumber(9..11), the overhang in (23, 22), the walls in (26, 25) and (28, 29), the surroundings in
// (31, 32).
[[nodiscard]] FixedShadingControls NumberedFixedShadingControls(vbf::CheckBox& obstacles, vbf::CheckBox& detailed,
                                                              const vbf::ControlArray<vbf::TextBox>& numbers,
                                                              const vbf::ControlArray<vbf::CheckBox>& sectors);

// The catalogue of fixed-shading sets as a page uses it: store the shading on screen, or pick a set
// (`horizontal`: the construction lies flat, so sets with detailed obstacles are refused).
struct FixedShadingHooks {
  std::function<void(const FixedShadingInputs&)> save;
  std::function<std::optional<FixedShadingInputs>(bool horizontal)> pick;
};

// The inputs as the controls hold them (numbers read in the locale's notation).
[[nodiscard]] FixedShadingInputs ReadFixedShading(const FixedShadingControls& controls, char separator);
// The controls set from a set: the two switches, the numbers as plain texts, then the sectors.
void ShowFixedShading(const FixedShadingControls& controls, const FixedShadingInputs& inputs, char separator);

// An obstacle of a shading sketch drawn active (filled in `fill`, window-text border) or inactive
// (button face, button-shadow border).
inline const vbf::Color kObstacleRed{64};
inline const vbf::Color kObstacleTeal{0x00808000u};
void PaintObstacleShape(vbf::Shape& part, bool active, vbf::Color fill = kObstacleRed);

// The side-wall warning: a wall at the northern edge of a construction facing east, north-east, west
// or north-west seldom shades it. `left` shows for east (0) and north-east (7), `right` for west (4)
// and north-west (5); the click explains.
void ShowFinWarningButtons(vbf::Control& left, vbf::Control& right, int orientation);
void ShowFinWarning(vbf::Host& host);

// The page's two commands: nothing when the catalogue is not provided; a picked set is shown.
void SaveFixedShadingOnScreen(const FixedShadingHooks& hooks, const FixedShadingControls& controls, char separator);
void TakeFixedShadingSet(const FixedShadingHooks& hooks, const FixedShadingControls& controls, bool horizontal,
                         char separator);

}  // namespace pages
