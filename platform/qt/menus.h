// menus.h: MenuBar, a form's menus as QMenus: top-level menus with their items (separators,
// checked, enabled, visible, control-array elements in index order, submenus). Dropping a menu
// raises its Click (the handlers prepare the items then), choosing an item raises the item's
// Click. The QMenus belong to the form; whichever window shows them (the form's own menu bar, or
// the MDI frame's while the form is its active child) only refers to them.
#pragma once

#include <QPointer>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace vbf {
class Form;
class Menu;
}  // namespace vbf

namespace platform::qt {

class FormWindow;

class MenuBar {
public:
    explicit MenuBar(FormWindow& window);
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    // Whether the form has a visible top-level menu (an MDI child's then replace the frame's).
    [[nodiscard]] bool hasVisibleMenus() const;
    // Puts this form's top-level menus on the bar (removing what it showed).
    void showOn(QMenuBar& bar);
    // True when menu items were added or removed since the last build (control arrays).
    [[nodiscard]] bool outdated() const;
    void rebuild();
    // Follows a changed item; true when the menus had to be rebuilt (an item became or stopped
    // being a separator), so whoever shows them must show the new ones.
    bool changed(const vbf::Menu& menu, std::string_view property);
    // Shows a pop-up menu at the mouse until the user chose or dismissed it.
    void popup(vbf::Menu& menu);

private:
    [[nodiscard]] std::vector<vbf::Menu*> menusOf() const;
    [[nodiscard]] std::vector<vbf::Menu*> childrenOf(const vbf::Menu* parent) const;
    void fill(QMenu& qmenu, const vbf::Menu& parent, bool popup);
    QAction* makeItem(QMenu& into, vbf::Menu& item, bool popup);
    void apply(const vbf::Menu& menu, QAction& action) const;
    void listWindows(QMenu& qmenu) const;
    void dropMenus();

    FormWindow& window_;
    std::vector<std::unique_ptr<QMenu>> topMenus_;
    std::vector<QAction*> topCommands_;  // per top menu: its bar command (owned by the QMenu), or null
    std::map<const vbf::Menu*, QPointer<QAction>> actions_;
    std::vector<vbf::Menu*> built_;
};

// "^S" -> "Ctrl+S", "{F5}" -> "F5", "+{F2}" -> "Shift+F2", "^{DEL}" -> "Ctrl+Del".
[[nodiscard]] std::string shortcutText(std::string_view shortcut);

}  // namespace platform::qt
