// layout_entry.h: a layout-check entry for a form class whose constructor takes only the runtime. A
// form that needs more derives a small class from its fakes (constructed first, destroyed last) and
// from the form, and names that class here.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/forms/form.h"
#include "platform/forms/form_layout.h"

namespace testsupport {

template <class F>
vbf::LayoutCheckEntry LayoutEntry(std::string program, std::string form) {
  return {std::move(program), std::move(form),
          [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<F>(rt); }};
}

}  // namespace testsupport
