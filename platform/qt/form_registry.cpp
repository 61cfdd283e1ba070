// form_registry.cpp: ids of living forms and the lookups of handles.
#include "platform/qt/form_registry.h"

#include <algorithm>

#include "platform/forms/form.h"

namespace platform::qt {

FormHandle FormRegistry::handleOf(vbf::Form& form) {
    if (const std::uint64_t id = idOf(form)) return FormHandle{id};
    const std::uint64_t id = ++lastId_;
    ids_.emplace(&form, id);
    forms_.emplace(id, &form);
    return FormHandle{id};
}

ControlHandle FormRegistry::handleOf(vbf::Control& control) { return ControlHandle{handleOf(control.form()), &control}; }

std::uint64_t FormRegistry::idOf(const vbf::Form& form) const {
    const auto it = ids_.find(&form);
    return it == ids_.end() ? 0 : it->second;
}

vbf::Form* FormRegistry::find(FormHandle handle) const {
    const auto it = forms_.find(handle.id);
    return it == forms_.end() ? nullptr : it->second;
}

vbf::Control* FormRegistry::find(const ControlHandle& handle) const {
    vbf::Form* form = find(handle.form);
    if (!form || !handle.control) return nullptr;
    if (handle.control == form) return form;
    const std::vector<vbf::Control*>& controls = form->controls();
    const auto it = std::find(controls.begin(), controls.end(), handle.control);
    return it == controls.end() ? nullptr : *it;
}

void FormRegistry::forget(const vbf::Form& form) {
    const auto it = ids_.find(&form);
    if (it == ids_.end()) return;
    forms_.erase(it->second);
    ids_.erase(it);
}

}  // namespace platform::qt
