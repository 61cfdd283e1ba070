// form_layouts.h: the designed geometry of the opening selection, the net area by subtracting openings
// and the data version question (frm_*_layout.cpp).
#pragma once

#include "platform/forms/form_layout.h"

namespace pages::openings {

extern const vbf::FormLayout kSelectWinIdLayout;
extern const vbf::FormLayout kExtractLayout;
extern const vbf::FormLayout kSelDataLayout;
extern const vbf::FormLayout kNewOpeningLayout;
// the opening choice of an unheated space
extern const vbf::FormLayout kSelectWinIdFb6eLayout;
extern const vbf::FormLayout kSelectWinIdFb6iLayout;

}  // namespace pages::openings
