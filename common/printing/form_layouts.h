// form_layouts.h: the designed geometry of the printing dialogs (twips).
#pragma once

#include "platform/forms/form_layout.h"

namespace printing {

extern const vbf::FormLayout kPageSetupLayout;

}  // namespace printing
