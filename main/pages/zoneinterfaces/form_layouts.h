// form_layouts.h: the designed geometry of the zone-interface page.
#pragma once

#include "platform/forms/form_layout.h"

namespace pages::zoneinterfaces {

[[nodiscard]] const vbf::FormLayout& ZoneInterfacePageLayout();

}  // namespace pages::zoneinterfaces
