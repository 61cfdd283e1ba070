// menus.cpp: building and updating QMenus from the form's Menu controls.
#include "platform/qt/menus.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/ui.h"
#include "platform/qt/form_window.h"
#include "platform/qt/geometry.h"

namespace platform::qt {

std::string shortcutText(std::string_view s) {
    std::string out;
    while (!s.empty() && (s.front() == '^' || s.front() == '+' || s.front() == '%')) {
        out += s.front() == '^' ? "Ctrl+" : s.front() == '+' ? "Shift+" : "Alt+";
        s.remove_prefix(1);
    }
    if (s.size() >= 2 && s.front() == '{' && s.back() == '}') s = s.substr(1, s.size() - 2);
    std::string key(s);
    if (key == "DEL" || key == "DELETE") key = "Del";
    else if (key == "INSERT" || key == "INS") key = "Ins";
    return out + key;
}

MenuBar::MenuBar(FormWindow& window) : window_(window) { rebuild(); }

MenuBar::~MenuBar() = default;

std::vector<vbf::Menu*> MenuBar::menusOf() const {
    std::vector<vbf::Menu*> out;
    for (vbf::Control* c : window_.form().controls())
        if (auto* m = dynamic_cast<vbf::Menu*>(c)) out.push_back(m);
    return out;
}

std::vector<vbf::Menu*> MenuBar::childrenOf(const vbf::Menu* parent) const {
    std::vector<vbf::Menu*> out;
    for (vbf::Menu* m : menusOf())
        if (m->parentMenu() == parent) out.push_back(m);
    // Elements of a menu array stand together, in index order, where the first one was designed.
    std::vector<vbf::Menu*> ordered;
    for (vbf::Menu* m : out) {
        if (std::find(ordered.begin(), ordered.end(), m) != ordered.end()) continue;
        if (m->index() < 0) {
            ordered.push_back(m);
            continue;
        }
        std::vector<vbf::Menu*> array;
        for (vbf::Menu* e : out)
            if (e->name() == m->name() && e->index() >= 0) array.push_back(e);
        std::sort(array.begin(), array.end(), [](auto* a, auto* b) { return a->index() < b->index(); });
        ordered.insert(ordered.end(), array.begin(), array.end());
    }
    return ordered;
}

bool MenuBar::hasVisibleMenus() const {
    for (vbf::Menu* m : childrenOf(nullptr))
        if (m->visible()) return true;
    return false;
}

bool MenuBar::outdated() const { return menusOf() != built_; }

void MenuBar::rebuild() {
    actions_.clear();
    topMenus_.clear();
    built_ = menusOf();
    for (vbf::Menu* top : childrenOf(nullptr)) {
        auto qmenu = std::make_unique<QMenu>(qs(top->caption()));
        fill(*qmenu, *top, false);
        actions_[top] = qmenu->menuAction();
        apply(*top, *qmenu->menuAction());
        vbf::Menu* dropped = top;
        QObject::connect(qmenu.get(), &QMenu::aboutToShow, [this, dropped] {
            window_.userAction([dropped] { vbf::ui::dropMenu(*dropped); });
        });
        topMenus_.push_back(std::move(qmenu));
    }
}

void MenuBar::fill(QMenu& qmenu, const vbf::Menu& parent, bool popup) {
    for (vbf::Menu* item : childrenOf(&parent)) actions_[item] = makeItem(qmenu, *item, popup);
}

QAction* MenuBar::makeItem(QMenu& into, vbf::Menu& item, bool popup) {
    if (item.isSeparator()) {
        QAction* sep = into.addSeparator();
        sep->setVisible(item.visible());
        return sep;
    }
    const auto children = childrenOf(&item);
    if (!children.empty()) {
        QMenu* sub = into.addMenu(qs(item.caption()));
        fill(*sub, item, popup);
        QObject::connect(sub, &QMenu::aboutToShow, [this, &item] {
            window_.userAction([&item] { vbf::ui::dropMenu(item); });
        });
        apply(item, *sub->menuAction());
        return sub->menuAction();
    }
    QAction* action = into.addAction(qs(item.caption()));
    apply(item, *action);
    QObject::connect(action, &QAction::triggered, [this, &item, popup] {
        window_.userAction([&item, popup] {
            if (popup) vbf::ui::menu(item);  // the pop-up's own Click ran before it opened
            else if (item.enabled() && item.form().shown()) item.Click();  // its menus' Clicks ran as they dropped
        });
    });
    return action;
}

void MenuBar::apply(const vbf::Menu& m, QAction& a) const {
    QString text = qs(m.caption());
    if (!m.shortcut().empty()) text += "\t" + qs(shortcutText(m.shortcut()));
    a.setText(text);
    a.setCheckable(m.checked());
    a.setChecked(m.checked());
    a.setEnabled(m.enabled());
    a.setVisible(m.visible());
}

void MenuBar::changed(const vbf::Menu& menu, std::string_view) {
    if (outdated()) {
        rebuild();
        return;
    }
    const auto it = actions_.find(&menu);
    if (it != actions_.end() && it->second) apply(menu, *it->second);
}

void MenuBar::showOn(QMenuBar& bar) {
    bar.clear();
    for (const auto& m : topMenus_) bar.addMenu(m.get());
}

void MenuBar::popup(vbf::Menu& menu) {
    QMenu qmenu;
    fill(qmenu, menu, true);
    qmenu.exec(QCursor::pos());
    for (vbf::Menu* item : childrenOf(&menu)) actions_.erase(item);
}

}  // namespace platform::qt
