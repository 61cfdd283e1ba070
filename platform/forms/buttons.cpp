// buttons.cpp: check box values, option groups and default/cancel buttons.
#include "platform/forms/buttons.h"

#include "platform/forms/error.h"
#include "platform/forms/form.h"

namespace vbf {

// Stores the state of check boxes, options and command buttons, and keeps options and the default
// and cancel roles exclusive by walking the form's controls. Each setter stores the new state
// before it calls changed() or Click, so handlers read the new value. Check boxes and options
// ignore a value they already have.
void CheckBox::setValue(int value) {
    if (value < 0 || value > 2) throw Error(err::InvalidPropertyValue);
    if (value == value_) return;
    value_ = value;
    changed("Value");
    Click();
}

void CheckBox::setCaption(std::string_view c) {
    caption_ = std::string(c);
    changed("Caption");
}

void OptionButton::setValue(bool on) {
    if (on == value_) return;
    value_ = on;
    changed("Value");
    // Turning an option off ends here: no Click, and the group may be left with none set.
    if (!on) return;
    for (Control* c : form().controls()) {
        auto* other = dynamic_cast<OptionButton*>(c);
        if (other && other != this && other->container() == container() && other->value_) {
            other->value_ = false;
            other->changed("Value");
        }
    }
    // Raised last, so a handler finds the rest of the group already cleared.
    Click();
}

void OptionButton::setCaption(std::string_view c) {
    caption_ = std::string(c);
    changed("Caption");
}

void CommandButton::setCaption(std::string_view c) {
    caption_ = std::string(c);
    changed("Caption");
}

void CommandButton::setDefault(bool on) {
    if (on)
        for (Control* c : form().controls())
            if (auto* b = dynamic_cast<CommandButton*>(c); b && b != this) b->default_ = false;
    default_ = on;
    changed("Default");
}

void CommandButton::setCancel(bool on) {
    if (on)
        for (Control* c : form().controls())
            if (auto* b = dynamic_cast<CommandButton*>(c); b && b != this) b->cancel_ = false;
    cancel_ = on;
    changed("Cancel");
}

}  // namespace vbf
