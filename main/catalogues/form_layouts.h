// form_layouts.h: the designed geometry of the catalogue windows.
#pragma once

#include "platform/forms/form_layout.h"

namespace catalogues {

extern const vbf::FormLayout kHourlyClimateCatalogueLayout;  // frmKatHodDat

}  // namespace catalogues
