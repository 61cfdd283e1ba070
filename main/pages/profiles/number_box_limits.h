// number_box_limits.h: the usual physical limits of the usage-profile page's number boxes and the
// corrections a box gets when it is left: a value outside the limits is flagged (while the limit
// check is on); values no profile can hold (a negative share, a share above 100 %, an absence factor
// above 1, a room index below 0.6) are corrected. The marker beside a flagged box explains itself
// with the quantity's name and the limits of its warning.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/form_layout.h"

namespace pages::profiles {

struct BoxLimits {
  float lower = 0, upper = 0;
  std::optional<float> floor;    // below it the box becomes the floor
  std::optional<float> ceiling;  // above it the box becomes the ceiling
};

// `shareOfNominal`: forced ventilation's monthly flows are shares of the nominal flow in %.
[[nodiscard]] BoxLimits LimitsOfBox(int box, bool shareOfNominal);

// The text a box gets for the value when a correction applies, nullopt when the value stands.
[[nodiscard]] std::optional<std::string> CorrectedBoxText(int box, float value, bool shareOfNominal, char separator);

// What the marker's warning says: the quantity (a text id of a phrase in the genitive) and the limits
// it names. They differ from the flagging limits only for the room index (box 7: 0 to 10).
struct BoxWarning {
  int nameText = 0;
  float lower = 0, upper = 0;
};
[[nodiscard]] BoxWarning WarningOfBox(int box, bool shareOfNominal);

// Enter stays in these boxes (the first and last box of most monthly series and a few single
// values); in every other box it moves the focus on.
[[nodiscard]] bool EnterStaysInBox(int box);

// The widths of the boxes with the marker shown beside them: the marker takes the box's right end.
inline constexpr int kMarkerWidth = 135;

// The markers' places from the boxes' places already in `p`, and the page's tip line.
void AddNumberMarkerPlaces(std::vector<vbf::ControlPlacement>& p);

}  // namespace pages::profiles
