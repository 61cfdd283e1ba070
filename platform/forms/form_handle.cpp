// form_handle.cpp: resolving handles to living forms and registered controls.
#include "platform/forms/form_handle.h"

#include <algorithm>

#include "platform/forms/form.h"

namespace vbf {

FormHandle::FormHandle(Form& form) : id_(form.id()), alive_(form.alive_), form_(&form) {}

Form* FormHandle::get() const {
    // The lock keeps only the token alive, not the form, so the pointer returned is not to be
    // stored.
    const std::shared_ptr<bool> alive = alive_.lock();
    return alive && *alive ? form_ : nullptr;
}

ControlHandle::ControlHandle(Control& control) : form_(control.form().handle()), control_(&control) {}

Control* ControlHandle::get() const {
    Form* form = form_.get();
    if (!form || !control_) return nullptr;
    if (control_ == form) return form;
    const std::vector<Control*>& controls = form->controls();
    // The pointer is only compared with the registered ones, never followed, so a control already
    // destroyed is simply not found.
    return std::find(controls.begin(), controls.end(), control_) != controls.end() ? control_ : nullptr;
}

}  // namespace vbf
