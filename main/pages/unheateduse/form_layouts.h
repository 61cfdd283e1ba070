// form_layouts.h: the designed geometry of the page of energy use in unheated spaces.
#pragma once

#include "platform/forms/form_layout.h"

namespace pages::unheateduse {

[[nodiscard]] const vbf::FormLayout& UnheatedUsePageLayout();

}  // namespace pages::unheateduse
