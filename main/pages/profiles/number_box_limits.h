// number_box_limits.h: the usual physical limits of the usage-profile page's number boxes and the
// corrections a box gets when it is left: a value outside the limits is flagged (while the limit
// check is on); values no profile can hold (a negative share, a share above 100 %, an absence factor
// above 1, a room index below 0.6) are corrected.
#pragma once

#include <optional>
#include <string>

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

}  // namespace pages::profiles
