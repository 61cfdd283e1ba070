// form_layouts.h: the designed geometry of the construction-type page (frm_filebox22_layout.cpp).
#pragma once

#include <span>
#include <string_view>

#include "platform/forms/form_layout.h"

namespace pages {

extern const vbf::FormLayout kConstructionTypePageLayout;

// The page's seven drop-down lists, each with its dark frame Shape5(frame) drawn just around it.
struct FramedList {
  int frame;
  std::string_view list;
  int index;  // the list's control-array element, -1 for a single control
};
[[nodiscard]] std::span<const FramedList> ConstructionTypeListFrames();

}  // namespace pages

namespace constructiontypes {

// The tapered-layer dialogs (frm_taper_layout.cpp).
extern const vbf::FormLayout kFrmTaper1Layout;
extern const vbf::FormLayout kFrmTaper2Layout;

}  // namespace constructiontypes

namespace constructiontypes {

// The layer colour and note dialog (frm_color_layout.cpp).
extern const vbf::FormLayout kFrmColorLayout;

}  // namespace constructiontypes
