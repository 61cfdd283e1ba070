// form_window.cpp: a form's window, its client area and bindings, and window events.
#include "platform/qt/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/menu.h"
#include "platform/forms/runtime.h"
#include "platform/forms/shortcut.h"
#include "platform/forms/ui.h"
#include "platform/host/host.h"
#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/menus.h"
#include "platform/qt/renderer.h"

namespace platform::qt {
namespace {

constexpr vbf::Twips kBorders = 120;  // both sizable borders, as the runtime counts them

// Window events of the frame (close box, activation) and of the client (size).
class WindowEvents : public QObject {
public:
    explicit WindowEvents(FormWindow& w) : w_(w) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (w_.syncing()) return false;
        switch (e->type()) {
            case QEvent::Close:
                if (watched != w_.window()) return false;
                e->ignore();
                w_.userClosed();
                return true;
            case QEvent::WindowActivate:
                if (watched == w_.window()) w_.userActivated();
                return false;
            case QEvent::Resize:
                // The user's size change, or the area's when it sizes a maximised child.
                if (watched == w_.client() && (e->spontaneous() || (w_.subWindow() && w_.subWindow()->isMaximized())))
                    w_.userResized(static_cast<QResizeEvent*>(e)->size());
                // An MDI frame sized by the desktop (dragged, maximised, restored): its window is the
                // form's client, so the strip and the children follow.
                else if (watched == w_.window() && w_.mdiArea() && e->spontaneous())
                    w_.userResized(static_cast<QResizeEvent*>(e)->size());
                return false;
            case QEvent::Move:
                if (watched == w_.window() && !w_.subWindow() && e->spontaneous()) w_.userMoved(w_.window()->pos());
                return false;
            case QEvent::WindowStateChange:
                if (watched == w_.window()) w_.userChangedState();
                return false;
            case QEvent::KeyPress: return menuKey(*static_cast<QKeyEvent*>(e));
            default: return false;
        }
    }

private:
    // A key with Ctrl or Alt, or a function key, that no control took (the window has no focused
    // control, or the focus is on the window's frame): the runtime looks for the menu shortcut, in
    // the active MDI child first.
    bool menuKey(const QKeyEvent& k) {
        const int code = keyCodeOf(k), shift = shiftOf(k);
        const bool function = code >= vbf::key::F1 && code <= vbf::key::F12;
        if (code == 0 || (!(shift & (vbf::key::CtrlMask | vbf::key::AltMask)) && !function)) return false;
        vbf::Form& form = w_.form();
        if (!form.shown() || !menuShortcut(form, code, shift)) return false;  // Qt's own keys stay (Ctrl+Tab)
        w_.userAction([&form, code, shift] { vbf::ui::key(form, code, shift); });
        return true;
    }

    // Whether a usable menu item of the menus shown has this shortcut: a frame's active child's
    // replace the frame's own.
    static bool menuShortcut(const vbf::Form& form, int code, int shift) {
        const auto has = [code, shift](const vbf::Form& f) {
            for (const vbf::Control* c : f.controls())
                if (const auto* m = dynamic_cast<const vbf::Menu*>(c);
                    m && !m->shortcut().empty() && m->usable() && vbf::shortcutMatches(m->shortcut(), code, shift))
                    return true;
            return false;
        };
        const auto* frame = dynamic_cast<const vbf::MdiForm*>(&form);
        return frame && frame->activeForm() ? has(*frame->activeForm()) : has(form);
    }

    FormWindow& w_;
};

}  // namespace

FormWindow::FormWindow(FormRenderer& renderer, vbf::Form& form) : renderer_(renderer), form_(form) {
    buildWindow();
    buildControls();
    menus_ = std::make_unique<MenuBar>(*this);
    pullWindow("");
}

namespace {
// The MDI area with its viewport margins open to the frame (Qt keeps the setter protected).
class MdiArea : public QMdiArea {
public:
    using QMdiArea::QMdiArea;
    void setTopMargin(int pixels) { setViewportMargins(0, pixels, 0, 0); }
};
}  // namespace

void FormWindow::reserveMdiTop(int pixels) {
    if (mdiArea_) static_cast<MdiArea*>(mdiArea_.data())->setTopMargin(pixels);
}

FormWindow::~FormWindow() {
    bindings_.clear();
    menus_.reset();
    if (sub_) {
        if (QMdiArea* area = sub_->mdiArea()) area->removeSubWindow(sub_);
        delete sub_.data();
    }
    delete main_.data();
}

QWidget* FormWindow::window() const {
    if (sub_) return sub_;
    return main_;
}

const PixelScale& FormWindow::scale() const { return renderer_.scale(); }

bool FormWindow::syncing() const { return renderer_.syncing(); }

Binding* FormWindow::bindingOf(const vbf::Control& control) const {
    const auto it = bindings_.find(&control);
    return it == bindings_.end() ? nullptr : it->second.get();
}

void FormWindow::buildWindow() {
    auto* events = new WindowEvents(*this);
    if (dynamic_cast<vbf::MdiForm*>(&form_)) {
        main_ = new QMainWindow;
        mdiArea_ = new MdiArea(main_);
        main_->setCentralWidget(mdiArea_);
        client_ = mdiArea_;
        QObject::connect(mdiArea_, &QMdiArea::subWindowActivated, [this](QMdiSubWindow* s) {
            if (syncing() || !s) return;
            for (vbf::Form* child : static_cast<vbf::MdiForm&>(form_).children())
                if (FormWindow* w = renderer_.windowFor(*child); w && w->subWindow() == s && child->shown() &&
                                                                  static_cast<vbf::MdiForm&>(form_).activeForm() != child)
                    userAction([child] { vbf::ui::activateChild(*child); });
        });
    } else if (vbf::MdiForm* parent = form_.mdiParent(); parent && renderer_.windowFor(*parent)) {
        client_ = new QWidget;
        sub_ = renderer_.windowFor(*parent)->mdiArea()->addSubWindow(client_);
        sub_->setAttribute(Qt::WA_DeleteOnClose, false);
        // No system menu: its Ctrl+W (close) would take the key from the form's own menus, and
        // a maximised child would show the toolkit's logo in the menu bar. The form's menus and
        // its close box remain.
        sub_->setSystemMenu(nullptr);
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        sub_->setWindowIcon(QIcon(blank));
    } else {
        main_ = new QMainWindow;
        client_ = new QWidget(main_);
        main_->setCentralWidget(client_);
    }
    events->setParent(window());
    window()->installEventFilter(events);
    client_->installEventFilter(events);
    window()->setObjectName(qs(form_.name()));
}

QWidget* FormWindow::parentFor(const vbf::Control& control) {
    if (control.container())
        if (Binding* b = bindingOf(*control.container()); b && b->childArea()) return b->childArea();
    return client_;
}

void FormWindow::buildControls() {
    adoptNewControls();
}

void FormWindow::forgetControl(const vbf::Control& control) {
    bindings_.erase(&control);
    if (menus_ && menus_->outdated()) menus_->rebuild();
}

void FormWindow::adoptNewControls() {
    const std::vector<vbf::Control*>& now = form_.controls();
    for (auto it = bindings_.begin(); it != bindings_.end();)  // elements unloaded from an array
        it = std::find(now.begin(), now.end(), it->first) == now.end() ? bindings_.erase(it) : std::next(it);
    for (vbf::Control* c : now) adopt(*c);
    if (menus_ && menus_->outdated()) {
        menus_->rebuild();
        pullWindow("Menus");
    }
}

// A control's container is bound before the control, so that its widget sits inside the container's
// even when the control was made first (a field moved into a frame declared after it).
void FormWindow::adopt(vbf::Control& control) {
    if (dynamic_cast<vbf::Menu*>(&control) || bindings_.count(&control)) return;
    if (vbf::Control* container = control.container(); container && container != &form_) adopt(*container);
    auto binding = makeBinding(control, *this, parentFor(control));
    if (!binding) return;
    Binding* b = binding.get();
    bindings_[&control] = std::move(binding);
    b->pull("");
}

void FormWindow::propertyChanged(vbf::Control& control, std::string_view property) {
    if (&control == &form_) {
        pullWindow(property);
        return;
    }
    if (auto* menu = dynamic_cast<vbf::Menu*>(&control)) {
        const bool rebuilt = menus_->changed(*menu, property);
        if (rebuilt || property == "Visible") pullWindow("Menus");
        return;
    }
    Binding* b = bindingOf(control);
    if (!b) {
        adoptNewControls();
        b = bindingOf(control);
    }
    if (b) renderer_.quietly([b, property] { b->pull(property); });
}

QSize FormWindow::clientSize() const {
    return {scale().px(form_.scaleWidth()), scale().px(form_.scaleHeight())};
}

void FormWindow::pullWindow(std::string_view p) {
    const bool all = p.empty();
    QWidget* w = window();
    if (!w) return;
    if (all || p == "Caption") w->setWindowTitle(withoutAccessKey(form_.caption()));
    // The desktop places and sizes a maximised or minimised window; its place and size come back to
    // the form as the user's, and moving it would take it out of its state.
    const bool heldByDesktop = main_ && (main_->isMaximized() || main_->isMinimized());
    if (all || p == "Width" || p == "Height") {
        const QSize client = clientSize();
        if ((sub_ && (sub_->isMaximized() || sub_->isMinimized())) || heldByDesktop) {
            // The area sizes a maximised child; its size comes back to the form as the user's.
        } else if (sub_) {
            // The sub-window takes its size from its content's hint, which a plain client has not:
            // the designed size becomes the client's minimum just for the adjustment.
            client_->setMinimumSize(client);
            sub_->adjustSize();
            client_->setMinimumSize(0, 0);
            client_->resize(client);
        } else if (main_ && !mdiArea_) {
            const int menu = menus_ && menus_->hasVisibleMenus() ? main_->menuBar()->sizeHint().height() : 0;
            main_->resize(client.width(), client.height() + menu);
        } else if (main_) {
            main_->resize(client);
        }
    }
    if ((all || p == "Left" || p == "Top") && (form_.left() != 0 || form_.top() != 0) && !heldByDesktop)
        w->move(scale().px(form_.left()), scale().px(form_.top()));
    if (all || p == "Menus" || p == "Visible") {
        if (main_ && mdiArea_) {
            auto& mdi = static_cast<vbf::MdiForm&>(form_);
            FormWindow* child = mdi.activeForm() ? renderer_.windowFor(*mdi.activeForm()) : nullptr;
            MenuBar& shown = child && child->menus().hasVisibleMenus() ? child->menus() : *menus_;
            shown.showOn(*main_->menuBar());
        } else if (main_) {
            menus_->showOn(*main_->menuBar());
            main_->menuBar()->setVisible(menus_->hasVisibleMenus());
        } else if (vbf::MdiForm* parent = form_.mdiParent()) {
            if (FormWindow* frame = renderer_.windowFor(*parent)) frame->pullWindow("Menus");
        }
    }
    if (p == "WindowState" && w->isVisible()) {
        if (form_.windowState() == 1) w->showMinimized();
        else if (form_.windowState() == 2) w->showMaximized();
        else w->showNormal();
    }
    if (p == "Arrange" && mdiArea_)  // the children's new places, the area's own corner among them
        for (vbf::Form* child : static_cast<vbf::MdiForm&>(form_).children())
            if (FormWindow* c = renderer_.windowFor(*child); c && c->sub_ && !c->sub_->isMinimized())
                c->sub_->move(scale().px(child->left()), scale().px(child->top()));
    if (p == "MousePointer") {
        if (form_.mousePointer() == 11) w->setCursor(Qt::WaitCursor);
        else w->unsetCursor();
    }
}

void FormWindow::pullAll() {
    adoptNewControls();
    for (auto& [control, binding] : bindings_) binding->pull("");
    if (mdiArea_) {
        auto& mdi = static_cast<vbf::MdiForm&>(form_);
        if (mdi.activeForm())
            if (FormWindow* child = renderer_.windowFor(*mdi.activeForm());
                child && child->subWindow() && mdiArea_->activeSubWindow() != child->subWindow())
                mdiArea_->setActiveSubWindow(child->subWindow());
        pullWindow("Menus");
    }
}

void FormWindow::poll() {
    for (auto& [control, binding] : bindings_) renderer_.quietly([&b = binding] { b->poll(); });
}

void FormWindow::syncFocus() {
    vbf::Control* active = form_.activeControl();
    if (!active) return;
    Binding* b = bindingOf(*active);
    if (b && b->widget() && !b->widget()->hasFocus() && b->widget()->isVisible())
        b->widget()->setFocus(Qt::OtherFocusReason);
}

void FormWindow::showWindow() {
    QWidget* w = window();
    if (!w) return;
    pullWindow("");
    if (!shownOnce_ && !sub_ && form_.left() == 0 && form_.top() == 0)
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect area = s->availableGeometry();
            w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
        }
    shownOnce_ = true;
    if (form_.windowState() == 2) w->showMaximized();
    else if (form_.windowState() == 1) w->showMinimized();
    else w->show();
    // A maximised child takes the area's size while the screen follows the runtime: the form hears
    // of it once that is done, as of the user's own change.
    if (sub_ && sub_->isMaximized())
        QTimer::singleShot(0, client_, [this] {
            if (sub_ && sub_->isMaximized()) userResized(client_->size());
        });
    w->raise();
    w->activateWindow();
    syncFocus();
}

void FormWindow::hideWindow() {
    if (QWidget* w = window()) w->hide();
}

void FormWindow::setModal(bool modal) {
    QWidget* w = window();
    if (!w || sub_) return;
    const bool visible = w->isVisible();
    if (visible) w->hide();
    w->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    if (visible && form_.shown()) {
        w->show();
        w->activateWindow();
    }
}

void FormWindow::userAction(std::function<void()> action) { renderer_.userAction(std::move(action)); }

void FormWindow::userResized(QSize client) {
    const PixelScale& s = scale();
    const vbf::Twips caption = form_.runtime().host().screen().captionHeight;
    const vbf::Twips width = s.twips(client.width()) + kBorders;
    const vbf::Twips height = s.twips(client.height()) + kBorders + caption;
    userAction([this, width, height] {
        form_.setWidth(width);
        form_.setHeight(height);
    });
}

void FormWindow::userMoved(QPoint topLeft) {
    const PixelScale& s = scale();
    const vbf::Twips left = s.twips(topLeft.x());
    const vbf::Twips top = s.twips(topLeft.y());
    userAction([this, left, top] {
        form_.setLeft(left);
        form_.setTop(top);
    });
}

void FormWindow::userChangedState() {
    QWidget* w = window();
    if (!w || !form_.shown()) return;
    const int state = w->isMinimized() ? 1 : w->isMaximized() ? 2 : 0;
    if (state != form_.windowState()) userAction([this, state] { form_.setWindowState(state); });
    // The area sizes a maximised child again when the frame's size changes, and tells its state
    // only once that is done: the form follows the new size.
    if (sub_ && state == 2) userResized(client_->size());
}

void FormWindow::userClosed() {
    if (!form_.controlBox() || !form_.shown()) return;
    userAction([this] { vbf::ui::closeBox(form_); });
}

void FormWindow::userActivated() {
    if (renderer_.modalDepth() > 0 || form_.mdiParent() || !form_.shown()) return;
    vbf::Runtime& rt = form_.runtime();
    vbf::Form* active = rt.activeForm();
    if (active == &form_ || (active && !active->shown())) return;
    userAction([&rt, this] { rt.activate(&form_); });
}

}  // namespace platform::qt
