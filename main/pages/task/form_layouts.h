// form_layouts.h: the designed geometry of the task page's windows (frm_filebox1_layout.cpp).
#pragma once

#include <span>
#include <string_view>

#include "platform/forms/form_layout.h"

namespace pages {

// A control that sits in a frame or a tab set of the page rather than on the page itself.
struct ControlContainer {
  std::string_view control;
  int index = -1;
  std::string_view container;
};

extern const vbf::FormLayout kTaskPageLayout;
extern const std::span<const ControlContainer> kTaskPageContainers;

}  // namespace pages
