// form_layouts.h: the designed geometry of the photovoltaic page (frm_filebox17_layout.cpp) and of the
// efficiency calculator (frm_calc_fv_layout.cpp).
#pragma once

#include "platform/forms/form_layout.h"

namespace pages {

extern const vbf::FormLayout kPvPageLayout;
extern const vbf::FormLayout kCalcFvLayout;

}  // namespace pages
