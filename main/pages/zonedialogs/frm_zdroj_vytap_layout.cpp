// frm_zdroj_vytap_layout.cpp: the designed geometry of frmZdrojVytap.
#include "main/pages/zonedialogs/form_layouts.h"
#include "main/pages/zonedialogs/heat_source_layout.h"

namespace zonedialogs {

// A fixed dialog: its panels and share block are placed for this one size.
const vbf::FormLayout kHeatSourceDialogLayout{"frmZdrojVytap", kSourceDialogWidth, kSourceDialogHeight, kHeatSourcePlaces,
                                              "MS Sans Serif", 8.25, vbf::FormBorder::FixedDialog};

}  // namespace zonedialogs
