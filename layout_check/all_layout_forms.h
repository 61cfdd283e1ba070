// all_layout_forms.h: the windows of every program for the layout check, gathered from the folders
// named in layout_check/CMakeLists.txt.
#pragma once

#include <utility>
#include <vector>

#include "platform/forms/form_layout.h"
#include "platform/qt/layout_check.h"

namespace layout_check {

struct AllWindows {
  std::vector<vbf::LayoutCheckEntry> forms;
  std::vector<platform::qt::WidgetCheckEntry> widgetWindows;
  void add(vbf::LayoutCheckEntry entry) { forms.push_back(std::move(entry)); }
  void add(platform::qt::WidgetCheckEntry entry) { widgetWindows.push_back(std::move(entry)); }
};

AllWindows AllLayoutForms();

}  // namespace layout_check
