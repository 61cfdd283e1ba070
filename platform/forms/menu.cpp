// menu.cpp: the menu item.
#include "platform/forms/menu.h"

namespace vbf {

Menu::Menu(Form& form, std::string name, Control* parent, int index)
    : Control(form, std::move(name), parent, index) {
    setTabStop(false);
}

Menu* Menu::parentMenu() const { return dynamic_cast<Menu*>(container()); }

}  // namespace vbf
