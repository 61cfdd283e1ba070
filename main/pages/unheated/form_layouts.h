// form_layouts.h: the designed geometry of the unheated-space page.
#pragma once

#include "platform/forms/form_layout.h"

namespace pages::unheated {

[[nodiscard]] const vbf::FormLayout& UnheatedSpacePageLayout();

}  // namespace pages::unheated
