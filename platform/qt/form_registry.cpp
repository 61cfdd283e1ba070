// form_registry.cpp: ids of living forms and the lookups of handles.
#include "platform/qt/form_registry.h"

#include "platform/forms/form.h"

namespace platform::qt {

// Looks for an existing id first, so repeated calls give equal handles; a new id goes into both
// maps, since find() reads forms_ while idOf() and forget() start from ids_.
FormHandle FormRegistry::handleOf(vbf::Form& form) {
    if (const std::uint64_t id = idOf(form)) return FormHandle{id};
    // Incremented before use, so ids start at 1 and 0 stays free to mean none.
    const std::uint64_t id = ++lastId_;
    ids_.emplace(&form, id);
    forms_.emplace(id, &form);
    return FormHandle{id};
}

ControlHandle FormRegistry::handleOf(vbf::Control& control) {
    vbf::Form& form = control.form();
    // Registers the form first if needed: in an empty registry, a form's control yields form id 1
    // and control id 2.
    const FormHandle formHandle = handleOf(form);
    if (&control == &form) return ControlHandle{formHandle, 0};
    std::uint64_t id = idOf(control);
    if (!id) {
        id = ++lastId_;
        controlIds_.emplace(&control, id);
        controls_.emplace(id, ControlEntry{&control, formHandle.id});
    }
    return ControlHandle{formHandle, id};
}

std::uint64_t FormRegistry::idOf(const vbf::Form& form) const {
    const auto it = ids_.find(&form);
    return it == ids_.end() ? 0 : it->second;
}

std::uint64_t FormRegistry::idOf(const vbf::Control& control) const {
    const auto it = controlIds_.find(&control);
    return it == controlIds_.end() ? 0 : it->second;
}

vbf::Form* FormRegistry::find(FormHandle handle) const {
    const auto it = forms_.find(handle.id);
    return it == forms_.end() ? nullptr : it->second;
}

vbf::Control* FormRegistry::find(const ControlHandle& handle) const {
    vbf::Form* form = find(handle.form);
    if (!form) return nullptr;
    if (handle.control == 0) return form;
    const auto it = controls_.find(handle.control);
    // The control must also belong to the named form: if control 2 was registered under form 1,
    // form 3 with control 2 finds nothing.
    if (it == controls_.end() || it->second.formId != handle.form.id) return nullptr;
    return it->second.control;
}

void FormRegistry::forget(const vbf::Form& form) {
    const auto it = ids_.find(&form);
    if (it == ids_.end()) return;
    // Copied before the erase below invalidates the iterator; the sweep over controls_ still needs
    // it.
    const std::uint64_t formId = it->second;
    forms_.erase(formId);
    ids_.erase(it);
    // Controls the form still held (its members are destroyed before it, so usually none).
    for (auto c = controls_.begin(); c != controls_.end();)
        if (c->second.formId == formId) {
            // The reverse entry goes first, while c still supplies its key.
            controlIds_.erase(c->second.control);
            c = controls_.erase(c);
        } else {
            ++c;
        }
}

// Does nothing for a control that never got an id or was already swept out with its form.
void FormRegistry::forget(const vbf::Control& control) {
    const auto it = controlIds_.find(&control);
    if (it == controlIds_.end()) return;
    controls_.erase(it->second);
    controlIds_.erase(it);
}

}  // namespace platform::qt
