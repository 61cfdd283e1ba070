// form_layouts.h: the designed geometry of the layer conductivity windows.
#pragma once

#include <span>
#include <string_view>

#include "platform/forms/form_layout.h"

namespace layerconductivity {

// The container (frame, panel or tab control) a control of a window sits in.
struct ControlContainer {
  std::string_view control;
  int index;
  std::string_view container;
};

extern const vbf::FormLayout kFrmVzduchLayout;
extern const std::span<const ControlContainer> kFrmVzduchContainers;
extern const vbf::FormLayout kFrmInfoXLayout;

}  // namespace layerconductivity
