// form_layouts.h: the designed geometry of the comparison window (twips).
#pragma once

#include "platform/forms/form_layout.h"

namespace compare {

extern const vbf::FormLayout kCompareLayout;

inline constexpr vbf::Twips kGridTop = 900, kGridHeight = 5000;

}  // namespace compare
