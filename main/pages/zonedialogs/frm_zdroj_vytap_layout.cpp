// frm_zdroj_vytap_layout.cpp: the designed geometry of frmZdrojVytap.
#include "main/pages/zonedialogs/form_layouts.h"
#include "main/pages/zonedialogs/heat_source_layout.h"

namespace zonedialogs {

const vbf::FormLayout kHeatSourceDialogLayout{"frmZdrojVytap", kSourceDialogWidth, kSourceDialogHeight, kHeatSourcePlaces};

}  // namespace zonedialogs
