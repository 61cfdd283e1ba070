// form_layouts.h: the designed geometry of the photovoltaic panel catalogue.
#pragma once

#include "platform/forms/form_layout.h"

namespace pvpanels {

// frmKatFV: the tree on the left, the panel's two tabs on the right, the commands below them.
extern const vbf::FormLayout kPvPanelCatalogueLayout;

}  // namespace pvpanels
