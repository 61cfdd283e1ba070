// form_layouts.h: the designed geometry of the construction-type page (frm_filebox22_layout.cpp).
#pragma once

#include "platform/forms/form_layout.h"

namespace pages {

extern const vbf::FormLayout kConstructionTypePageLayout;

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
