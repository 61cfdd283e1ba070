// zone_list_frames.h: the dark frames Shape5(0..39) drawn around the zone page's drop-down lists.
// Each frame lies just around its list, in the list's container and on its tab, and shows while the
// list is shown and enabled: the page's show and enable helpers carry the frame along with the list
// and its caption, so a list hidden or disabled by a rule loses its frame with it. The frame's height
// follows the screen's resolution (the same rule as the dialogs' list frames).
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/forms/form_layout.h"

namespace vbf {
class Control;
}

namespace pages::zone {

struct ListFrame {
  int index;                 // of Shape5
  std::string_view control;  // the framed list
  int controlIndex;          // its control-array element, -1 for a single control
};
inline constexpr int kListFrameCount = 40;
[[nodiscard]] std::span<const ListFrame> ListFrames();
// The frame of a list, if it has one.
[[nodiscard]] std::optional<int> ListFrameOf(std::string_view control, int index);

// How far the frame stands out of its list on every side.
inline constexpr vbf::Twips kListFrameMargin = 15;

// Adds the frames' places to the page's layout, each around its list's place and on its tab.
void AddListFramePlaces(std::vector<vbf::ControlPlacement>& places);

}  // namespace pages::zone
