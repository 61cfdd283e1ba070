// renderer.cpp: window management, the user-action guard and the periodic sync of plain fields.
#include "platform/qt/renderer.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>

#include "platform/forms/control.h"
#include "platform/forms/error.h"
#include "platform/forms/form.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/ui.h"
#include "platform/qt/binding.h"
#include "platform/qt/form_window.h"
#include "platform/qt/menus.h"

namespace platform::qt {
namespace {
// Milliseconds between polls: about the longest a change that sends no notification stays unseen
// while the event loop runs.
constexpr int kPollMs = 150;
}  // namespace

// Registers itself with the runtime and the host, and the destructor calls both again, so both
// must outlive the renderer.
FormRenderer::FormRenderer(vbf::Runtime& runtime, QtHost& host) : runtime_(runtime), host_(host) {
    // An inch is 1440 twips: 96 dpi gives 15 twips per pixel, 120 dpi gives 12. Without a usable
    // screen the default scale stays.
    if (const QScreen* s = QGuiApplication::primaryScreen(); s && s->logicalDotsPerInch() > 0)
        scale_.twipsPerPixel = 1440.0 / s->logicalDotsPerInch();
    runtime_.setObserver(this);
    runtime_.setRasterizer(&rasterizer_);
    host_.setWindowProvider(this);
    poller_.setInterval(kPollMs);
    QObject::connect(&poller_, &QTimer::timeout, [this] {
        for (auto& [id, window] : windows_) window->poll();
        syncCursor();
    });
    poller_.start();
}

FormRenderer::~FormRenderer() {
    poller_.stop();
    // Cleared here rather than with the members, so that events sent by closing windows are not
    // taken as user actions.
    quietly([this] { windows_.clear(); });
    // The detached windows' widgets were left to deleteLater: they go now, while Qt still runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    host_.setWindowProvider(nullptr);
    // Another observer may have taken over since; that one is left in place.
    if (runtime_.observer() == this) runtime_.setObserver(nullptr);
    runtime_.setRasterizer(nullptr);
}

FormWindow* FormRenderer::windowFor(const vbf::Form& form) const {
    const std::uint64_t id = forms_.idOf(form);
    return id ? windowFor(id) : nullptr;
}

FormWindow* FormRenderer::windowFor(std::uint64_t formId) const {
    const auto it = windows_.find(formId);
    return it == windows_.end() ? nullptr : it->second.get();
}

QWidget* FormRenderer::widgetOf(const vbf::Control& control) const {
    FormWindow* w = windowFor(control.form());
    if (!w) return nullptr;
    // A form is a control whose form() is itself; it has no binding and is shown as the window.
    if (&control == &control.form()) return w->window();
    Binding* b = w->bindingOf(control);
    return b ? b->widget() : nullptr;
}

void FormRenderer::propertyChanged(vbf::Control& control, std::string_view property) {
    syncCursor();
    vbf::Form& form = control.form();
    if (&control == &form) {
        formChanged(form, property);
        return;
    }
    if (FormWindow* w = windowFor(form)) w->propertyChanged(control, property);
}

// "Visible" drives a window's life: shown creates it if needed, hidden but still loaded keeps it
// for the next show, and unloaded drops it. Other properties go to an existing window only.
void FormRenderer::formChanged(vbf::Form& form, std::string_view property) {
    FormWindow* w = windowFor(form);
    if (property == "Visible") {
        if (form.shown()) {
            if (!w) {
                if (vbf::MdiForm* parent = form.mdiParent(); parent && !windowFor(*parent)) {
                    formChanged(*parent, "Visible");  // the frame first: the child lives in its area
                }
                // The window enters the map once its constructor is done and before showWindow, so
                // windowFor finds it during the show but not during construction.
                w = windows_.emplace(handleOf(form).id, std::make_unique<FormWindow>(*this, form)).first->second.get();
            }
            quietly([w] { w->showWindow(); });
        } else if (w) {
            if (form.loaded()) {
                quietly([w] { w->hideWindow(); });
            } else {
                detach(forms_.idOf(form));
                endIfNoFormIsLoaded();
            }
        }
        return;
    }
    if (w) w->propertyChanged(form, property);
}

void FormRenderer::detach(std::uint64_t formId) {
    const auto it = windows_.find(formId);
    if (it == windows_.end()) return;
    // Taken out of the map before it is destroyed, so calls arriving during the destruction no
    // longer find it.
    std::unique_ptr<FormWindow> window = std::move(it->second);
    windows_.erase(it);
    quietly([&window] { window.reset(); });
}

void FormRenderer::detachGoneForms() {
    // Forms destroyed, or unloaded without the renderer hearing of it, keep no window.
    std::vector<std::uint64_t> gone;
    // Ids are collected first because detach erases from the map this loop walks.
    for (const auto& [id, window] : windows_) {
        const vbf::Form* form = find(window->handle());
        if (!form || !runtime_.isLoaded(*form)) gone.push_back(id);
    }
    for (const std::uint64_t id : gone) detach(id);
}

// The delayed check has poller_ as its context object, so it is dropped if the renderer is
// destroyed first.
void FormRenderer::endIfNoFormIsLoaded() {
    if (!endsWithLastForm_ || !runtime_.forms().empty()) return;
    // Looked at once the current event is done: a program may unload its window and load the next.
    QTimer::singleShot(0, &poller_, [this] {
        // Asked again because the state may have changed since the check was queued. If a modal
        // run blocks the exit, the next user action or unload queues a new check.
        if (runtime_.forms().empty() && modalDepth_ == 0 && !QApplication::activeModalWidget())
            QCoreApplication::exit(0);
    });
}

void FormRenderer::repaint(vbf::Control& control) {
    syncCursor();  // a refresh in a long step shows its pointer too
    FormWindow* w = windowFor(control.form());
    if (!w) return;
    if (Binding* b = w->bindingOf(control)) b->repaint();
}

void FormRenderer::formDestroyed(vbf::Form& form) {
    // The id must be read before forget() drops the form from the registry.
    detach(forms_.idOf(form));
    forms_.forget(form);
    endIfNoFormIsLoaded();
}

void FormRenderer::controlDestroyed(vbf::Control& control) {
    // Only the base of the control is left: its form pointer still leads to the (living) form.
    if (FormWindow* w = windowFor(control.form())) quietly([w, &control] { w->forgetControl(control); });
    forms_.forget(control);
}

QWidget* FormRenderer::windowOf(vbf::Form& form) {
    FormWindow* w = windowFor(form);
    return w ? w->window() : nullptr;
}

void FormRenderer::setModal(vbf::Form& form, bool modal) {
    // Counts nested modal runs: two dialogs, one over the other, make 2, and the loop may end only
    // at 0. Each true needs its matching false, even for a form without a window.
    modalDepth_ += modal ? 1 : -1;
    if (FormWindow* w = windowFor(form)) quietly([w, modal] { w->setModal(modal); });
}

QWidget* FormRenderer::activeFormWindow() {
    vbf::Form* active = runtime_.activeForm();
    QWidget* w = active ? windowOf(*active) : nullptr;
    // window() climbs to the top-level widget, so an MDI child yields its frame.
    return w ? w->window() : nullptr;
}

void FormRenderer::popupMenu(vbf::Form& form, vbf::Menu& menu) {
    if (FormWindow* w = windowFor(form)) w->menus().popup(menu);
}

// A counter, not a flag, so quiet work may nest: an inner call goes from 1 to 2 and back, and the
// outer one stays quiet.
void FormRenderer::quietly(const std::function<void()>& work) {
    ++syncing_;
    try {
        work();
    } catch (...) {
        // Without this an exception would leave the count raised, and every later user action
        // would be dropped.
        --syncing_;
        throw;
    }
    --syncing_;
}

void FormRenderer::userAction(FormHandle form, const std::function<void(vbf::Form&)>& action) {
    if (syncing()) return;
    // The handle is resolved only now and the pointer used at once, so it is not kept across a
    // turn of the event loop.
    if (vbf::Form* f = find(form)) userAction([f, &action] { action(*f); });
}

void FormRenderer::userAction(const ControlHandle& control, const std::function<void(vbf::Control&)>& action) {
    if (syncing()) return;
    if (vbf::Control* c = find(control)) userAction([c, &action] { action(*c); });
}

void FormRenderer::userAction(const std::function<void()>& action) {
    if (syncing()) return;
    try {
        action();
    } catch (const vbf::UserActionError&) {
        // The screen was behind the runtime (a control just disabled): nothing happens.
    } catch (const std::exception& e) {
        (void)host_.msgBox(e.what(), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, "Chyba");
    }
    // Reached after a caught error too, so a control showing input that the runtime refused goes
    // back to the runtime's value.
    syncAll();
    endIfNoFormIsLoaded();
}

void FormRenderer::syncAll() {
    // Goes first, so that the passes below do not pull from forms that are gone.
    detachGoneForms();
    quietly([this] {
        // All windows take their values before any focus is set, so focus is decided on controls
        // that are already up to date.
        for (auto& [id, window] : windows_) window->pullAll();
        for (auto& [id, window] : windows_) window->syncFocus();
    });
    syncCursor();
}

void FormRenderer::syncCursor() {
    const bool wait = runtime_.mousePointer() == vbf::kHourglassPointer;
    // Qt stacks override cursors, so each set needs exactly one restore. Acting only on a change
    // keeps them paired, however often this is called.
    if (wait == waitCursor_) return;
    waitCursor_ = wait;
    if (wait) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

}  // namespace platform::qt
