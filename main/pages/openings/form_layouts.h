// form_layouts.h: the designed geometry of the opening selection (frm_select_win_id_layout.cpp).
#pragma once

#include "platform/forms/form_layout.h"

namespace pages::openings {

extern const vbf::FormLayout kSelectWinIdLayout;

}  // namespace pages::openings
