#pragma once
// The way Tab (and Enter, which follows it) goes through a form: the controls reached from the one that
// has the focus, named as the form knows them ("txtNumber(2)" for an element of a control array).
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/focus.h"
#include "platform/forms/form.h"

namespace testsupport {

// Tabs at most `steps` times from the focused control; the walk ends before a control named `stop`
// (an empty name: only the step count or the form's last stop ends it).
inline std::vector<std::string> TabWalk(vbf::Form& form, int steps, std::string_view stop = {}) {
  std::vector<std::string> names;
  for (int k = 0; k < steps && vbf::tabToNext(form); ++k) {
    const vbf::Control& c = *form.activeControl();
    if (!stop.empty() && c.name() == stop) break;
    names.push_back(c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")");
  }
  return names;
}

}  // namespace testsupport
