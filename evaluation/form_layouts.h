// form_layouts.h: the designed geometry of the evaluation module's window and of the requirements
// table's window (twips).
#pragma once

#include "platform/forms/form_layout.h"

namespace evaluation {

extern const vbf::FormLayout kEvaluationLayout;
extern const vbf::FormLayout kRequirementsLayout;

}  // namespace evaluation
