// form_handle.h: FormHandle and ControlHandle, how code outside the model (the desktop renderer's
// windows, widgets and menus) names a form or a control across turns of the event loop. A handle
// holds the form's id, which its runtime never gives again, and the form's liveness token; it
// gives the object back only while the form object lives (and, for a control, while the control
// is still one of the form's), so a late window event finds nothing instead of a destroyed form.
#pragma once

#include <cstdint>
#include <memory>

namespace vbf {

class Control;
class Form;

class FormHandle {
public:
    FormHandle() = default;
    explicit FormHandle(Form& form);

    // The form's id: 0 for an empty handle, never the id of another form of the same runtime.
    [[nodiscard]] std::uint64_t id() const { return id_; }
    // The form while its object lives, else nullptr.
    [[nodiscard]] Form* get() const;

private:
    std::uint64_t id_ = 0;
    std::weak_ptr<bool> alive_;
    Form* form_ = nullptr;
};

class ControlHandle {
public:
    ControlHandle() = default;
    // A form is a control of its own: its handle gives the form.
    explicit ControlHandle(Control& control);

    [[nodiscard]] const FormHandle& form() const { return form_; }
    // The control while its form lives and the control is still registered with it, else nullptr.
    [[nodiscard]] Control* get() const;

private:
    FormHandle form_;
    Control* control_ = nullptr;
};

}  // namespace vbf
