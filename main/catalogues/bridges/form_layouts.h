// form_layouts.h: the designed geometry of the thermal-bridge catalogue's windows.
#pragma once

#include "platform/forms/form_layout.h"

namespace bridges {

extern const vbf::FormLayout kThermalBridgeCatalogueLayout;  // frmKatMosty
extern const vbf::FormLayout kAddDetailLayout;               // frmJPGDetail
extern const vbf::FormLayout kDetailWizardLayout;            // frmRadce
extern const vbf::FormLayout kQuickEditorLayout;             // frmQuick

}  // namespace bridges
