// form_layouts.h: the designed geometry of the equipment-type page (frm_filebox31_layout.cpp).
#pragma once

#include "platform/forms/form_layout.h"

namespace pages::equipment {

[[nodiscard]] const vbf::FormLayout& EquipmentPageLayout();

}  // namespace pages::equipment
