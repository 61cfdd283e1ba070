// buttons.h: CheckBox (Value 0, 1, 2 = grey), OptionButton (one group per container) and
// CommandButton (Default, Cancel). Setting Value from code raises Click only on a change; an
// option set to True clears the others of its group without raising their Click.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/control.h"

namespace vbf {

class CheckBox : public Control {
public:
    using Control::Control;

    [[nodiscard]] int value() const { return value_; }
    void setValue(int value);  // Error 380 outside 0..2
    [[nodiscard]] const std::string& caption() const { return caption_; }
    void setCaption(std::string_view c);

    bool canFocus() const override { return true; }
    // A user's click checks an unchecked or grey box and clears a checked one.
    void userClick() override { setValue(value_ == 1 ? 0 : 1); }

private:
    int value_ = 0;
    std::string caption_;
};

class OptionButton : public Control {
public:
    using Control::Control;

    [[nodiscard]] bool value() const { return value_; }
    void setValue(bool on);
    [[nodiscard]] const std::string& caption() const { return caption_; }
    void setCaption(std::string_view c);

    bool canFocus() const override { return true; }
    void userClick() override { setValue(true); }

private:
    bool value_ = false;
    std::string caption_;
};

class CommandButton : public Control {
public:
    using Control::Control;

    [[nodiscard]] const std::string& caption() const { return caption_; }
    void setCaption(std::string_view c);
    // Enter clicks the form's default button, Esc its cancel button; one of each per form.
    [[nodiscard]] bool isDefault() const { return default_; }
    void setDefault(bool on);
    [[nodiscard]] bool isCancel() const { return cancel_; }
    void setCancel(bool on);
    [[nodiscard]] const std::string& picture() const { return picture_; }
    void setPicture(std::string_view path) { picture_ = std::string(path); changed("Picture"); }

    // The system's Value = True: raises Click.
    void press() { Click(); }

    bool canFocus() const override { return true; }

private:
    std::string caption_;
    std::string picture_;
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace vbf
