// menu.h: Menu, one menu item or top-level menu; its container is its parent menu. A caption of
// "-" is a separator. Menu arrays are ControlArray<Menu>. Choosing an item (ui::menu) raises Click
// of its top-level menu first (before the menu drops), then the item's Click; the focus stays.
// Hidden top-level menus serve as pop-up menus (Form::popupMenu). F1 on a highlighted item with a
// help context (ui::menuHelp) closes the menus and raises the item's HelpRequest.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/control.h"

namespace vbf {

class Menu : public Control {
public:
    // parent: the menu this item drops from; nullptr for a top-level menu.
    Menu(Form& form, std::string name, Control* parent = nullptr, int index = -1);

    [[nodiscard]] Menu* parentMenu() const;
    [[nodiscard]] const std::string& caption() const { return caption_; }
    void setCaption(std::string_view c) { caption_ = std::string(c); changed("Caption"); }
    [[nodiscard]] bool checked() const { return checked_; }
    void setChecked(bool c) { checked_ = c; changed("Checked"); }
    [[nodiscard]] const std::string& shortcut() const { return shortcut_; }
    // "^S", "{F5}", "+{F2}", "^{DEL}" ...
    void setShortcut(std::string_view s) { shortcut_ = std::string(s); }
    [[nodiscard]] bool isSeparator() const { return caption_ == "-"; }
    int helpContextId = 0;
    Event<> HelpRequest;
    // The menu lists the open MDI children of the frame below its own items (the renderer adds them).
    bool windowList = false;

    void userClick() override {}  // menus are chosen with ui::menu

private:
    std::string caption_;
    std::string shortcut_;
    bool checked_ = false;
};

}  // namespace vbf
