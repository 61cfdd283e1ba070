// form_window.cpp: a form's window, its client area and bindings, and window events.
#include "platform/qt/form_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "platform/forms/focus.h"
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
constexpr std::size_t kRequestsKept = 8;  // sizes asked of the window system not yet confirmed
// A window manager's frame before the window has one to measure: the borders and the title bar.
constexpr QSize kFrameGuess{10, 32};

// The form's client in a scroll area of the window's content: at the form's size, scrolled when
// the window gives it less room.
QScrollArea* makeScroller(QWidget* client) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->setWidget(client);
    return area;
}

// Window events of the frame (close box, activation) and of the client (size). The filter knows
// its window only by the form's id: once the window is detached the renderer has no window of that
// id and the event passes.
class WindowEvents : public QObject {
public:
    WindowEvents(FormRenderer& renderer, std::uint64_t formId) : renderer_(renderer), formId_(formId) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        FormWindow* w = renderer_.windowFor(formId_);
        if (w && w->syncing() && e->type() == QEvent::Resize && w->subWindow() && watched == w->viewArea()) {
            // A child that its MDI area sizes while the renderer shows the frame's own change (a
            // maximised child when the frame is resized): the form follows once that is done.
            QTimer::singleShot(0, watched, [renderer = &renderer_, id = formId_] {
                if (FormWindow* window = renderer->windowFor(id)) window->followMaximisedSize();
            });
            return false;
        }
        if (!w || w->syncing()) return false;
        switch (e->type()) {
            case QEvent::Close:
                if (watched != w->window()) return false;
                e->ignore();
                w->userClosed();
                return true;
            case QEvent::WindowActivate:
                if (watched != w->window()) return false;
                w->focusOnActivation();  // may run a user action: the window is looked up again
                if (FormWindow* still = renderer_.windowFor(formId_)) still->userActivated();
                return false;
            case QEvent::Resize:
                // A top-level window is sized by the window manager: the outer window's event is
                // spontaneous, its client follows in the layout (some window systems send only
                // that). A child is sized by its MDI area, which tells nobody: its client is seen.
                if (w->mainWindow() && (watched == w->viewArea() || (watched == w->window() && e->spontaneous())))
                    w->windowSystemResized(w->mainWindow()->size());
                else if (watched == w->viewArea() && w->subWindow())
                    w->childResized();
                return false;
            case QEvent::Move:
                if (watched == w->window() && !w->subWindow() && e->spontaneous()) {
                    if (w->window()->windowState() == Qt::WindowNoState) w->noteNormalPlace(w->window()->geometry().topLeft());
                    w->userMoved(w->window()->pos());
                }
                return false;
            case QEvent::WindowStateChange:
                if (watched != w->window()) return false;
                w->userChangedState();
                return false;
            case QEvent::KeyPress: return menuKey(*w, *static_cast<QKeyEvent*>(e));
            default: return false;
        }
    }

private:
    // A key with Ctrl or Alt, or a function key, that no control took (the window has no focused
    // control, or the focus is on the window's frame): the runtime looks for the menu shortcut, in
    // the active MDI child first.
    static bool menuKey(FormWindow& w, const QKeyEvent& k) {
        const int code = keyCodeOf(k), shift = shiftOf(k);
        const bool function = code >= vbf::key::F1 && code <= vbf::key::F12;
        if (code == 0 || (!(shift & (vbf::key::CtrlMask | vbf::key::AltMask)) && !function)) return false;
        const vbf::Form& form = w.form();
        if (!form.shown() || !menuShortcut(form, code, shift)) return false;  // Qt's own keys stay (Ctrl+Tab)
        w.userAction([code, shift](vbf::Form& f) { vbf::ui::key(f, code, shift); });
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

    FormRenderer& renderer_;
    std::uint64_t formId_;
};

}  // namespace

FormWindow::FormWindow(FormRenderer& renderer, vbf::Form& form) : renderer_(renderer), handle_(renderer.handleOf(form)) {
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

// The window may be the one whose event is being delivered (its close box): nothing of it is
// deleted now, but from here on nothing of it reaches the model.
FormWindow::~FormWindow() {
    if (events_) {
        if (QWidget* w = window()) w->removeEventFilter(events_);
        if (client_) client_->removeEventFilter(events_);
        if (scroller_) scroller_->removeEventFilter(events_);
    }
    QObject::disconnect(childActivation_);
    bindings_.clear();
    menus_.reset();
    if (QWidget* w = window()) {
        w->hide();
        w->deleteLater();
    }
}

vbf::Form& FormWindow::form() const {
    vbf::Form* f = renderer_.find(handle_);
    if (!f) throw std::logic_error("a form window outlived its form");
    return *f;
}

QWidget* FormWindow::window() const {
    if (sub_) return sub_;
    return main_;
}

QWidget* FormWindow::viewArea() const {
    if (scroller_) return scroller_;
    return client_;
}

const PixelScale& FormWindow::scale() const { return renderer_.scale(); }

bool FormWindow::syncing() const { return renderer_.syncing(); }

Binding* FormWindow::bindingOf(const vbf::Control& control) const {
    const auto it = bindings_.find(&control);
    return it == bindings_.end() ? nullptr : it->second.get();
}

void FormWindow::buildWindow() {
    vbf::Form& form = this->form();
    auto* events = new WindowEvents(renderer_, handle_.id);
    events_ = events;
    if (dynamic_cast<vbf::MdiForm*>(&form)) {
        main_ = new QMainWindow;
        mdiArea_ = new MdiArea(main_);
        main_->setCentralWidget(mdiArea_);
        client_ = mdiArea_;
        childActivation_ = QObject::connect(
            mdiArea_, &QMdiArea::subWindowActivated, mdiArea_,
            [renderer = &renderer_, id = handle_.id](QMdiSubWindow* s) {
                if (FormWindow* frame = renderer->windowFor(id)) frame->userActivatedChild(s);
            });
    } else if (vbf::MdiForm* parent = form.mdiParent(); parent && renderer_.windowFor(*parent)) {
        client_ = new QWidget;
        scroller_ = makeScroller(client_);
        sub_ = renderer_.windowFor(*parent)->mdiArea()->addSubWindow(scroller_);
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
        client_ = new QWidget;
        scroller_ = makeScroller(client_);
        main_->setCentralWidget(scroller_);
        // A window without a control box has no buttons in its title bar: it closes through its own
        // buttons only. It is a dialog to the window manager: shown over its owner (applyModality),
        // it is minimised and restored together with that window (alone, a minimised modal dialog
        // would leave its program blocked with nothing to click) and has no entry in the task bar.
        if (fixedBorder() || !form.controlBox())
            main_->setWindowFlags((form.controlBox() ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint |
                                  Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  (form.controlBox() ? Qt::WindowCloseButtonHint : Qt::WindowFlags{}));
    }
    events->setParent(window());
    window()->installEventFilter(events);
    client_->installEventFilter(events);
    if (scroller_) scroller_->installEventFilter(events);
    window()->setObjectName(qs(form.name()));
}

void FormWindow::userActivatedChild(QMdiSubWindow* sub) {
    if (syncing() || !sub) return;
    auto& frame = static_cast<vbf::MdiForm&>(form());
    for (vbf::Form* child : frame.children())
        if (FormWindow* w = renderer_.windowFor(*child);
            w && w->subWindow() == sub && child->shown() && frame.activeForm() != child) {
            renderer_.userAction(renderer_.handleOf(*child), [](vbf::Form& f) { vbf::ui::activateChild(f); });
            return;
        }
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
    const std::vector<vbf::Control*>& now = form().controls();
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
    if (vbf::Control* container = control.container(); container && container != &form()) adopt(*container);
    auto binding = makeBinding(control, *this, parentFor(control));
    if (!binding) return;
    Binding* b = binding.get();
    bindings_[&control] = std::move(binding);
    b->pull("");
}

void FormWindow::propertyChanged(vbf::Control& control, std::string_view property) {
    if (&control == &form()) {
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
    return {scale().px(form().scaleWidth()), scale().px(form().scaleHeight())};
}

QSize FormWindow::atLeastDesigned(QSize client) const {
    const vbf::Form& f = form();
    // An MDI frame lays its children out in whatever room it has: it has no scroll area.
    if (!scroller_ || f.designWidth() <= 0 || f.designHeight() <= 0) return client;
    const vbf::Twips caption = f.runtime().host().screen().captionHeight;
    const QSize designed(scale().px(f.designWidth() - kBorders), scale().px(f.designHeight() - kBorders - caption));
    return client.expandedTo(designed);
}

void FormWindow::fitClient() {
    if (scroller_ && client_ && client_->size() != clientSize()) client_->resize(clientSize());
}

QSize FormWindow::decoration() const {
    if (sub_) {
        if (sub_->isVisible() && scroller_) return sub_->size() - scroller_->size();
        const int frame = sub_->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub_);
        return {2 * frame, 2 * frame + sub_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub_)};
    }
    if (!main_ || !shownOnce_) return kFrameGuess;
    return main_->frameGeometry().size() - main_->size();
}

QSize FormWindow::roomForContent() const {
    QSize room;
    if (sub_) {
        if (!sub_->mdiArea()) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
        room = sub_->mdiArea()->viewport()->size();
    } else {
        const QScreen* screen = main_ && main_->screen() ? main_->screen() : QGuiApplication::primaryScreen();
        if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
        room = screen->availableGeometry().size() - QSize(0, menuBarHeight());
    }
    return (room - decoration()).expandedTo(QSize(1, 1));
}

QPoint FormWindow::onScreen(QPoint topLeft, QSize outer) const {
    if (!renderer_.fitsWindowsToScreen()) return topLeft;
    QRect area;
    if (sub_) {
        if (!sub_->mdiArea()) return topLeft;
        area = QRect(QPoint(0, 0), sub_->mdiArea()->viewport()->size());
    } else {
        const QScreen* screen = QGuiApplication::screenAt(topLeft);
        if (!screen) screen = QGuiApplication::primaryScreen();
        if (!screen) return topLeft;
        area = screen->availableGeometry();
    }
    const int x = std::max(area.left(), std::min(topLeft.x(), area.left() + area.width() - outer.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.top() + area.height() - outer.height()));
    return {x, y};
}

void FormWindow::pullWindow(std::string_view p) {
    const bool all = p.empty();
    QWidget* w = window();
    if (!w) return;
    if (all || p == "Caption") w->setWindowTitle(withoutAccessKey(form().caption()));
    const bool geometry = p == "Geometry" && !followingUser_;
    const bool place = (p == "Left" || p == "Top") && !followingUser_;
    if (all || p == "Width" || p == "Height" || geometry) renderer_.quietly([this] { pullSize(); });
    if (p == "Geometry") fitClient();  // the user's own size too: the form's controls follow it
    // A stored place from a larger screen, or one the window manager no longer has, is brought
    // back onto the screen (a child into its frame's area) before the window is shown there.
    if ((all || place || geometry) && (form().left() != 0 || form().top() != 0) &&
        !w->isMaximized() && !w->isMinimized()) {
        const QSize outer = sub_ ? sub_->size() : w->size() + decoration();
        w->move(onScreen(QPoint(scale().px(form().left()), scale().px(form().top())), outer));
    }
    if (all || p == "Menus" || p == "Visible") {
        if (main_ && mdiArea_) {
            auto& mdi = static_cast<vbf::MdiForm&>(form());
            FormWindow* child = mdi.activeForm() ? renderer_.windowFor(*mdi.activeForm()) : nullptr;
            MenuBar& shown = child && child->menus().hasVisibleMenus() ? child->menus() : *menus_;
            shown.showOn(*main_->menuBar());
        } else if (main_) {
            menus_->showOn(*main_->menuBar());
            main_->menuBar()->setVisible(menus_->hasVisibleMenus());
        } else if (vbf::MdiForm* parent = form().mdiParent()) {
            if (FormWindow* frame = renderer_.windowFor(*parent)) frame->pullWindow("Menus");
        }
    }
    if (p == "WindowState" && w->isVisible()) {
        if (form().windowState() == 1) w->showMinimized();
        else if (form().windowState() == 2) w->showMaximized();
        else w->showNormal();
    }
    if (p == "Arrange" && mdiArea_)  // the children's new places, the area's own corner among them
        for (vbf::Form* child : static_cast<vbf::MdiForm&>(form()).children())
            if (FormWindow* c = renderer_.windowFor(*child); c && c->sub_ && !c->sub_->isMinimized())
                c->sub_->move(scale().px(child->left()), scale().px(child->top()));
    if ((all || p == "TopMost") && main_ && !mdiArea_) {
        // A shown window takes the change through its native window: changing the widget's flags
        // would hide it and have it mapped anew.
        const bool on = form().topMost();
        if (w->isVisible() && w->windowHandle()) {
            if (w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint) != on)
                w->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, on);
        } else if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != on) {
            w->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        }
    }
    if ((all || p == "MinimumSize") && main_ && !mdiArea_ && !fixedBorder()) {
        // The window manager keeps a dragged window at the form's minimum (never beyond the screen).
        const vbf::Form& f = form();
        QSize least(0, 0);
        if (f.minimumWidth() > 0 && f.minimumHeight() > 0) {
            const vbf::Twips caption = f.runtime().host().screen().captionHeight;
            const QSize client(scale().px(f.minimumWidth() - kBorders),
                               scale().px(f.minimumHeight() - kBorders - caption));
            least = outerSize(client.boundedTo(roomForContent()));
        }
        if (main_->minimumSize() != least) main_->setMinimumSize(least);
    }
    if (p == "MousePointer") {
        if (form().mousePointer() == 11) w->setCursor(Qt::WaitCursor);
        else w->unsetCursor();
    }
}

// The window manager or the MDI area sizes a maximised or minimised window; its size comes back to
// the form as the user's.
void FormWindow::pullSize() {
    const QSize client = clientSize();
    fitClient();
    // A form larger than the room the screen (or the frame's area) has gets a window that fits,
    // and scrolls.
    const QSize view = renderer_.fitsWindowsToScreen() ? client.boundedTo(roomForContent()) : client;
    if (sub_) {
        if (sub_->isMaximized() || sub_->isMinimized()) return;
        // The sub-window takes its size from its content's hint, which a scroll area bounds: the
        // room for the form is its content's size just for the adjustment.
        scroller_->setMinimumSize(view);
        scroller_->setMaximumSize(view);
        sub_->adjustSize();
        scroller_->setMinimumSize(0, 0);
        scroller_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    if (!main_ || main_->isMaximized() || main_->isMinimized() || main_->isFullScreen()) return;
    const QSize outer = outerSize(view);
    if (outer == main_->size() && (!fixedBorder() || main_->maximumSize() == outer)) return;
    // The window system confirms the size later with an event of its own, which must not come
    // back as the user's change (the form may meanwhile have been given another size).
    if (main_->isVisible()) {
        requestedSizes_.push_back(outer);
        if (requestedSizes_.size() > kRequestsKept) requestedSizes_.erase(requestedSizes_.begin());
    }
    // A fixed border keeps the window at the form's size: the window manager offers no dragging
    // of it, so no button at the bottom can be cut off.
    if (fixedBorder()) main_->setFixedSize(outer);
    else main_->resize(outer);
}

bool FormWindow::fixedBorder() const { return !mdiArea_ && form().border() == vbf::FormBorder::FixedDialog; }

// Both ways alike: the client has the form's scale size, the menu bar sits above it; an MDI
// frame's toolbar and status bar take their room from the children's area.
QSize FormWindow::outerSize(QSize client) const { return {client.width(), client.height() + menuBarHeight()}; }

int FormWindow::menuBarHeight() const {
    if (!main_) return 0;
    const bool shown = mdiArea_ || (menus_ && menus_->hasVisibleMenus());  // a frame always shows its bar
    return shown ? main_->menuBar()->sizeHint().height() : 0;
}

void FormWindow::windowSystemResized(QSize outer) {
    if (!main_ || !main_->isVisible() || outer == seenSize_) return;  // the same change heard twice
    seenSize_ = outer;
    const auto own = std::find(requestedSizes_.begin(), requestedSizes_.end(), outer);
    if (own != requestedSizes_.end()) {
        requestedSizes_.erase(requestedSizes_.begin(), own + 1);  // the renderer's own size, confirmed
        return;
    }
    if (main_->isMinimized() || outer == outerSize(clientSize())) return;
    const QPointer<QMainWindow> window = main_;
    userResized(QSize(outer.width(), std::max(0, outer.height() - menuBarHeight())));
    // The form may have set another size (a window that keeps its height, say) while the window
    // system's resize event is still on its way: the window's layout then takes the event's size
    // for its content, and the content would stay cut off at the dragged size. It is laid out
    // again for the window's own size once the event is done.
    QTimer::singleShot(0, window, [window] {
        if (QLayout* layout = window ? window->layout() : nullptr) {
            layout->invalidate();
            layout->activate();
        }
    });
}

void FormWindow::childResized() {
    if (!sub_ || sub_->isMinimized() || viewArea()->size() == clientSize()) return;
    userResized(viewArea()->size());
}

void FormWindow::focusOnActivation() {
    // Qt may already have given the focus to a widget of its own choosing (the first in the tab
    // chain): the model's active control is the one that has it. A user's click moved the model's
    // focus too, so this keeps it where the user left it. A form whose focus nobody set yet gives it
    // to its first control in tab order, as a shown form does.
    FormWindow* target = this;
    if (mdiArea_) {
        const auto& frame = static_cast<const vbf::MdiForm&>(form());
        if (FormWindow* child = frame.activeForm() ? renderer_.windowFor(*frame.activeForm()) : nullptr) target = child;
    }
    if (target->mdiArea_) return;
    if (!target->form().activeControl()) {
        target->userAction([](vbf::Form& f) {
            if (!f.activeControl()) (void)vbf::tabToNext(f);
        });
        return;
    }
    renderer_.quietly([target] { target->syncFocus(); });
}

void FormWindow::pullAll() {
    adoptNewControls();
    for (auto& [control, binding] : bindings_) binding->pull("");
    if (mdiArea_) {
        auto& mdi = static_cast<vbf::MdiForm&>(form());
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
    vbf::Control* active = form().activeControl();
    if (!active) return;
    // A child that is not its frame's active one keeps its active control for its next activation:
    // focusing it now would make the area activate and raise that child again, over the chosen one.
    if (const vbf::MdiForm* frame = form().mdiParent(); frame && frame->activeForm() != &form()) return;
    Binding* b = bindingOf(*active);
    if (b && b->widget() && !b->widget()->hasFocus() && b->widget()->isVisible())
        b->widget()->setFocus(Qt::OtherFocusReason);
}

void FormWindow::showWindow() {
    QWidget* w = window();
    if (!w) return;
    pullWindow("");
    if (!shownOnce_ && !sub_ && form().left() == 0 && form().top() == 0)
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect area = s->availableGeometry();
            const QSize outer = w->size() + decoration();
            w->move(onScreen(area.center() - QPoint(outer.width() / 2, outer.height() / 2), outer));
        }
    const bool firstShow = !shownOnce_;
    shownOnce_ = true;
    applyModality(form().isModal());
    if (form().windowState() == 2) w->showMaximized();
    else if (form().windowState() == 1) w->showMinimized();
    else w->show();
    // A child without a place of its own gets the area's least-overlap place, which beside a wide
    // child lies mostly outside the area: it is brought into the area like a stored place.
    if (firstShow && sub_ && form().left() == 0 && form().top() == 0 && !sub_->isMaximized() &&
        !sub_->isMinimized())
        sub_->move(onScreen(sub_->pos(), sub_->size()));
    // A maximised child takes the area's size while the screen follows the runtime: the form hears
    // of it once that is done, as of the user's own change.
    if (sub_ && sub_->isMaximized())
        QTimer::singleShot(0, client_, [renderer = &renderer_, id = handle_.id] {
            if (FormWindow* window = renderer->windowFor(id)) window->followMaximisedSize();
        });
    w->raise();
    w->activateWindow();
    syncFocus();
}

void FormWindow::followMaximisedSize() {
    if (sub_ && sub_->isMaximized()) childResized();
}

void FormWindow::hideWindow() {
    if (QWidget* w = window()) w->hide();
}

// A modal form's window was made modal before it was shown (showWindow), and it is hidden again
// before its run ends: nothing here hides or shows a window. Taking back a window the window
// manager is still mapping and showing it again left it created but never mapped, behind which the
// program sat blocked.
void FormWindow::setModal(bool modal) { applyModality(modal); }

// Qt takes a modality change only at the next showing, so a window on the screen keeps its own
// until it is hidden.
void FormWindow::applyModality(bool modal) {
    QWidget* w = window();
    if (!w || sub_) return;
    const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (w->windowModality() != wanted && !w->isVisible()) w->setWindowModality(wanted);
    // A modal dialog belongs to the window it was opened from: the window manager keeps it over
    // that window and minimises and restores the two together.
    if (modal && !w->isVisible() && w->windowType() == Qt::Dialog) {
        QWidget* owner = QApplication::activeWindow();
        if (owner && owner != w && owner->windowHandle()) {
            w->winId();
            if (QWindow* own = w->windowHandle()) own->setTransientParent(owner->windowHandle());
        }
    }
}

void FormWindow::userAction(const std::function<void(vbf::Form&)>& action) {
    renderer_.userAction(handle_, action);
}

// Each of these hands the renderer what to do on the form and touches nothing of the window
// afterwards: the action may have destroyed it.
void FormWindow::userResized(QSize room) {
    const QSize client = atLeastDesigned(room);
    const PixelScale& s = scale();
    const vbf::Twips caption = form().runtime().host().screen().captionHeight;
    const vbf::Twips width = s.twips(client.width()) + kBorders;
    const vbf::Twips height = s.twips(client.height()) + kBorders + caption;
    followUser([width, height](vbf::Form& f) {
        if (width != f.width() || height != f.height()) f.move(f.left(), f.top(), width, height);  // one Resize
    });
}

// The window is where the user (or the window manager) put it: the form's new place and size are
// not shown back, or a stale place would pull the window back, a maximised one be restored and a
// size the window manager is still applying be overwritten. What Resize sets afterwards (a
// minimum size) is shown.
void FormWindow::followUser(const std::function<void(vbf::Form&)>& action) {
    followingUser_ = true;
    const std::uint64_t id = handle_.id;
    userAction(action);
    if (FormWindow* still = renderer_.windowFor(id)) still->followingUser_ = false;
}

void FormWindow::userMoved(QPoint topLeft) {
    const PixelScale& s = scale();
    const vbf::Twips left = s.twips(topLeft.x());
    const vbf::Twips top = s.twips(topLeft.y());
    followUser([left, top](vbf::Form& f) {
        f.setLeft(left);
        f.setTop(top);
    });
}

void FormWindow::noteNormalPlace(QPoint topLeft) { normalPlace_ = topLeft; }

void FormWindow::userChangedState() {
    QWidget* w = window();
    if (!w || !form().shown()) return;
    const int state = w->isMinimized() ? 1 : w->isMaximized() ? 2 : 0;
    // Restored from maximised, the window manager may leave a top-level window in the screen's
    // corner: it goes back to where it stood.
    const bool restored = state == 0 && lastState_ != 0 && !sub_ && normalPlace_;
    lastState_ = state;
    if (restored)
        QTimer::singleShot(0, w, [renderer = &renderer_, id = handle_.id, place = *normalPlace_] {
            FormWindow* window = renderer->windowFor(id);
            QWidget* shown = window ? window->window() : nullptr;
            if (shown && shown->windowState() == Qt::WindowNoState && shown->geometry().topLeft() != place)
                shown->setGeometry(QRect(place, shown->size()));
        });
    if (state != form().windowState()) userAction([state](vbf::Form& f) { f.setWindowState(state); });
    // The area sizes a maximised child again when the frame's size changes, and tells its state
    // only once that is done: the form follows the new size.
    if (sub_ && state == 2) userResized(viewArea()->size());
}

void FormWindow::userClosed() {
    if (!form().controlBox() || !form().shown()) return;
    userAction([](vbf::Form& f) { vbf::ui::closeBox(f); });
}

void FormWindow::userActivated() {
    vbf::Form& form = this->form();
    if (renderer_.modalDepth() > 0 || form.mdiParent() || !form.shown()) return;
    vbf::Form* active = form.runtime().activeForm();
    if (active == &form || (active && !active->shown())) return;
    userAction([](vbf::Form& f) { f.runtime().activate(&f); });
}

}  // namespace platform::qt
