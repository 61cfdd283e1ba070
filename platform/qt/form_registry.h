// form_registry.h: how the Qt side names a form or a control across turns of the event loop. The
// renderer gives every form object it deals with an id that it never gives again and forgets the
// form when its object is destroyed (the runtime's observer hears every destruction); controls get
// ids the same way and are forgotten when they are destroyed. A handle is the id (a control's adds
// its own): it leads back to the object only while it lives, so a late window event finds nothing
// instead of a destroyed form or control, or a new one made at the same address.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace vbf {
class Control;
class Form;
}  // namespace vbf

namespace platform::qt {

struct FormHandle {
    std::uint64_t id = 0;  // 0: no form
};

struct ControlHandle {
    FormHandle form;
    std::uint64_t control = 0;  // the control's id; 0: the form itself
};

class FormRegistry {
public:
    // The form's handle; a form seen for the first time gets the next id.
    [[nodiscard]] FormHandle handleOf(vbf::Form& form);
    [[nodiscard]] ControlHandle handleOf(vbf::Control& control);
    // The form's (control's) id, 0 when it has none (yet).
    [[nodiscard]] std::uint64_t idOf(const vbf::Form& form) const;
    [[nodiscard]] std::uint64_t idOf(const vbf::Control& control) const;
    // The living form or registered control the handle names, else nullptr.
    [[nodiscard]] vbf::Form* find(FormHandle handle) const;
    [[nodiscard]] vbf::Control* find(const ControlHandle& handle) const;
    // The form object is being destroyed: its handles lead nowhere from now on.
    void forget(const vbf::Form& form);
    // The control object is being destroyed (only its address may be used).
    void forget(const vbf::Control& control);

private:
    std::unordered_map<const vbf::Form*, std::uint64_t> ids_;
    std::unordered_map<std::uint64_t, vbf::Form*> forms_;
    std::unordered_map<const vbf::Control*, std::uint64_t> controlIds_;
    struct ControlEntry {
        vbf::Control* control;
        std::uint64_t formId;
    };
    std::unordered_map<std::uint64_t, ControlEntry> controls_;
    std::uint64_t lastId_ = 0;  // forms and controls draw from the same count
};

}  // namespace platform::qt
