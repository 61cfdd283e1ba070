// form_layouts.h: the designed geometry of the four choice dialogs (twips).
#pragma once

#include "platform/forms/form_layout.h"

namespace graphics {

extern const vbf::FormLayout kVyberLayout, kZonaLayout, kVyberBodLayout, kTeplotaLayout;

}  // namespace graphics
