// menus.cpp: building and updating QMenus from the form's Menu controls.
#include "platform/qt/menus.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/menu.h"
#include "platform/forms/runtime.h"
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

namespace {

// A top-level caption without an access key gets its first letter not taken by another, so every
// menu opens with Alt and a letter.
QString withAccessKey(const QString& caption, QString& taken) {
    if (caption.contains('&')) return caption;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i].toLower();
        if (!c.isLetter() || taken.contains(c)) continue;
        taken += c;
        return caption.left(i) + '&' + caption.mid(i);
    }
    return caption;
}

// The objects a window-list menu added after its own items when it last opened.
constexpr const char* kListedWindow = "listedWindow";

}  // namespace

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
        QMenu* shown = qmenu.get();
        QObject::connect(qmenu.get(), &QMenu::aboutToShow, [this, dropped, shown] {
            window_.userAction([dropped] { vbf::ui::dropMenu(*dropped); });
            if (dropped->windowList) listWindows(*shown);
        });
        topMenus_.push_back(std::move(qmenu));
    }
    QString taken;
    for (const auto& m : topMenus_) m->menuAction()->setText(withAccessKey(m->menuAction()->text(), taken));
}

// The frame's shown children, the active one checked; choosing one activates it.
void MenuBar::listWindows(QMenu& qmenu) const {
    for (QAction* a : qmenu.actions())
        if (a->property(kListedWindow).toBool()) {
            qmenu.removeAction(a);
            a->deleteLater();
        }
    vbf::MdiForm* frame = window_.form().mdiParent();
    if (!frame) return;
    std::vector<vbf::Form*> shown;  // in the order they were opened
    for (vbf::Form* form : window_.form().runtime().forms())
        if (form->mdiParent() == frame && form->shown()) shown.push_back(form);
    if (shown.empty()) return;
    QAction* separator = qmenu.addSeparator();
    separator->setProperty(kListedWindow, true);
    int number = 0;
    for (vbf::Form* child : shown) {
        QAction* a = qmenu.addAction(QStringLiteral("&%1 %2").arg(++number).arg(qs(child->caption())));
        a->setProperty(kListedWindow, true);
        a->setCheckable(true);
        a->setChecked(frame->activeForm() == child);
        QObject::connect(a, &QAction::triggered, [this, child] {
            window_.userAction([child] { vbf::ui::activateChild(*child); });
        });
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

bool MenuBar::changed(const vbf::Menu& menu, std::string_view) {
    const auto it = actions_.find(&menu);
    if (outdated() || (it != actions_.end() && it->second && it->second->isSeparator() != menu.isSeparator())) {
        rebuild();
        return true;
    }
    if (it != actions_.end() && it->second) apply(menu, *it->second);
    return false;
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
