// menus.cpp: building and updating QMenus from the form's Menu controls.
#include "platform/qt/menus.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <cstdint>
#include <functional>

#include "platform/forms/form.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/menu.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"
#include "platform/qt/form_window.h"
#include "platform/qt/geometry.h"
#include "platform/qt/renderer.h"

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

MenuBar::~MenuBar() { dropMenus(); }

// A menu may be the one whose signal is being delivered (an item's Click unloads the form): the
// QMenus go once that is done.
void MenuBar::dropMenus() {
    actions_.clear();
    for (auto& menu : topMenus_) menu.release()->deleteLater();
    topMenus_.clear();
    topCommands_.clear();
}

namespace {

// Every menu callback reaches its item through the renderer and the item's handle: it does
// nothing once the item or its form is gone, and it keeps nothing of the MenuBar.
void onItem(FormRenderer& renderer, const ControlHandle& item, const std::function<void(vbf::Menu&)>& action) {
    renderer.userAction(item, [&action](vbf::Control& c) { action(static_cast<vbf::Menu&>(c)); });
}

// F1 on the highlighted item of an open menu: the menus close and the item's HelpRequest runs once
// the key has been handled, through the item's handle (the item may be gone by then).
constexpr const char* kHelpForm = "helpItemForm";
constexpr const char* kHelpControl = "helpItemControl";

class MenuHelpKey : public QObject {
public:
    MenuHelpKey(FormRenderer& renderer, QMenu& menu) : QObject(&menu), renderer_(renderer) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        auto* menu = qobject_cast<QMenu*>(watched);
        QAction* item = menu ? menu->activeAction() : nullptr;
        if (!item || !item->property(kHelpControl).isValid()) return false;
        const ControlHandle chosen{{item->property(kHelpForm).toULongLong()}, item->property(kHelpControl).toULongLong()};
        const auto* found = dynamic_cast<const vbf::Menu*>(renderer_.find(chosen));
        if (!found || found->helpContextId == 0) return false;  // an item without context help: the key is Qt's
        while (QWidget* open = QApplication::activePopupWidget()) {
            if (!open->close()) break;
        }
        QMetaObject::invokeMethod(
            qApp,
            [renderer = &renderer_, chosen] {
                onItem(*renderer, chosen, [](vbf::Menu& m) {
                    if (m.form().shown()) m.HelpRequest();
                });
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    FormRenderer& renderer_;
};

void watchHelpKey(FormRenderer& renderer, QMenu& menu) { menu.installEventFilter(new MenuHelpKey(renderer, menu)); }

}  // namespace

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

// The objects a window-list menu added after its own items when it last opened.
constexpr const char* kListedWindow = "listedWindow";

}  // namespace

void MenuBar::rebuild() {
    dropMenus();
    built_ = menusOf();
    for (vbf::Menu* top : childrenOf(nullptr)) {
        auto qmenu = std::make_unique<QMenu>(qs(top->caption()));
        if (childrenOf(top).empty() && !top->windowList) {
            // A top-level menu without items is a command of the bar ("Zavřít"): its Click runs on the
            // click's release. As an empty drop-down it opened only after its Click had returned, and
            // the window's boxes no longer took the focus from a click (a close answered No left the
            // page's boxes out of the mouse's reach).
            auto* command = new QAction(qs(top->caption()), qmenu.get());
            apply(*top, *command);
            QObject::connect(command, &QAction::triggered, command,
                             [renderer = &window_.renderer(), chosen = window_.renderer().handleOf(*top)] {
                                 onItem(*renderer, chosen, [](vbf::Menu& m) { vbf::ui::dropMenu(m); });
                             });
            actions_[top] = command;
            topCommands_.push_back(command);
            topMenus_.push_back(std::move(qmenu));
            continue;
        }
        topCommands_.push_back(nullptr);
        watchHelpKey(window_.renderer(), *qmenu);
        fill(*qmenu, *top, false);
        actions_[top] = qmenu->menuAction();
        apply(*top, *qmenu->menuAction());
        QObject::connect(qmenu.get(), &QMenu::aboutToShow, qmenu.get(),
                         [renderer = &window_.renderer(), id = window_.handle().id, dropped = window_.renderer().handleOf(*top),
                          shown = QPointer<QMenu>(qmenu.get())] {
                             onItem(*renderer, dropped, [](vbf::Menu& m) { vbf::ui::dropMenu(m); });
                             const auto* menu = static_cast<const vbf::Menu*>(renderer->find(dropped));
                             FormWindow* window = renderer->windowFor(id);
                             if (menu && menu->windowList && window && shown) window->menus().listWindows(*shown);
                         });
        topMenus_.push_back(std::move(qmenu));
    }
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
        QObject::connect(a, &QAction::triggered, a, [renderer = &window_.renderer(), child = window_.renderer().handleOf(*child)] {
            renderer->userAction(child, [](vbf::Form& f) { vbf::ui::activateChild(f); });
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
        watchHelpKey(window_.renderer(), *sub);
        fill(*sub, item, popup);
        QObject::connect(sub, &QMenu::aboutToShow, sub,
                         [renderer = &window_.renderer(), dropped = window_.renderer().handleOf(item)] {
                             onItem(*renderer, dropped, [](vbf::Menu& m) { vbf::ui::dropMenu(m); });
                         });
        apply(item, *sub->menuAction());
        return sub->menuAction();
    }
    QAction* action = into.addAction(qs(item.caption()));
    const ControlHandle handle = window_.renderer().handleOf(item);
    action->setProperty(kHelpForm, QVariant::fromValue<qulonglong>(handle.form.id));
    action->setProperty(kHelpControl, QVariant::fromValue<qulonglong>(handle.control));
    apply(item, *action);
    QObject::connect(action, &QAction::triggered, action,
                     [renderer = &window_.renderer(), chosen = window_.renderer().handleOf(item), popup] {
                         onItem(*renderer, chosen, [popup](vbf::Menu& m) {
                             if (popup) vbf::ui::menu(m);  // the pop-up's own Click ran before it opened
                             else if (m.enabled() && m.form().shown()) m.Click();  // its menus' Clicks ran as they dropped
                         });
                     });
    return action;
}

void MenuBar::apply(const vbf::Menu& m, QAction& a) const {
    if (a.isSeparator()) {  // a separator given a text would show it beside its line
        a.setVisible(m.visible());
        return;
    }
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
    for (std::size_t i = 0; i < topMenus_.size(); ++i) {
        if (topCommands_[i]) bar.addAction(topCommands_[i]);
        else bar.addMenu(topMenus_[i].get());
    }
}

void MenuBar::popup(vbf::Menu& menu) {
    QMenu qmenu;
    watchHelpKey(window_.renderer(), qmenu);
    fill(qmenu, menu, true);
    const std::vector<vbf::Menu*> items = childrenOf(&menu);
    FormRenderer& renderer = window_.renderer();
    const std::uint64_t id = window_.handle().id;
    qmenu.exec(QCursor::pos());
    // The chosen item may have unloaded the form: then this MenuBar went with its window.
    if (renderer.windowFor(id) != &window_) return;
    for (vbf::Menu* item : items) actions_.erase(item);
}

}  // namespace platform::qt
