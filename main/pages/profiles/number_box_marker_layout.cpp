// number_box_marker_layout.cpp: the places of the number boxes' limit markers and of the tip line. A
// marker takes the right end of its box, on the box's own place, and is shown only while the box is
// narrowed beside it; the tip line stands in the header beside the form position.
#include <algorithm>

#include "main/pages/profiles/number_box_limits.h"

namespace pages::profiles {

void AddNumberMarkerPlaces(std::vector<vbf::ControlPlacement>& p) {
  const std::size_t boxes = p.size();
  for (std::size_t k = 0; k < boxes; ++k) {
    if (p[k].control != "txtNumber") continue;
    vbf::ControlPlacement marker = p[k];
    marker.control = "cmdNumber";
    marker.left = p[k].left + p[k].width - kMarkerWidth;
    marker.width = kMarkerWidth;
    p.push_back(marker);
  }
  p.push_back({"pnlTip", -1, 9240, 60, 7080, 375});
}

}  // namespace pages::profiles
