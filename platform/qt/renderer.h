// renderer.h: FormRenderer, the Qt 6 Widgets view of a Runtime. It observes the runtime (property
// changes and repaints), opens a window when a form shows, hides it when the form hides and
// detaches it when the form unloads or its object is destroyed, and implements what QtHost asks of
// windows (modal runs, pop-up menus). Nothing on the Qt side keeps a form or control across a turn
// of the event loop: windows, widgets and menus keep handles (form_registry.h), and every path
// from Qt into the model is userAction() with a handle, which drops the call when the form or the
// control is gone. After a user action every window shows the runtime's state again.
#pragma once

#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/forms/runtime.h"
#include "platform/qt/form_registry.h"
#include "platform/qt/geometry.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_rasterizer.h"

namespace platform::qt {

class FormWindow;

class FormRenderer final : public vbf::RuntimeObserver, public WindowProvider {
public:
    // Observes the runtime and serves the host's window requests until destroyed.
    FormRenderer(vbf::Runtime& runtime, QtHost& host);
    ~FormRenderer() override;
    FormRenderer(const FormRenderer&) = delete;
    FormRenderer& operator=(const FormRenderer&) = delete;

    [[nodiscard]] vbf::Runtime& runtime() const { return runtime_; }
    [[nodiscard]] const PixelScale& scale() const { return scale_; }
    // The window of a living form (called while the model is on the stack), nullptr when it has none.
    [[nodiscard]] FormWindow* windowFor(const vbf::Form& form) const;
    [[nodiscard]] FormWindow* windowFor(std::uint64_t formId) const;
    // Handles of forms and controls, and the living objects they lead to (nullptr once gone).
    [[nodiscard]] FormHandle handleOf(vbf::Form& form) { return forms_.handleOf(form); }
    [[nodiscard]] ControlHandle handleOf(vbf::Control& control) { return forms_.handleOf(control); }
    [[nodiscard]] vbf::Form* find(FormHandle handle) const { return forms_.find(handle); }
    [[nodiscard]] vbf::Control* find(const ControlHandle& handle) const { return forms_.find(handle); }
    [[nodiscard]] bool syncing() const { return syncing_ > 0; }
    // The widget a control is shown as, nullptr when its form has no window.
    [[nodiscard]] QWidget* widgetOf(const vbf::Control& control) const;

    // RuntimeObserver
    void propertyChanged(vbf::Control& control, std::string_view property) override;
    void repaint(vbf::Control& control) override;
    // A destroyed form's window is detached at once, a destroyed control's widget goes at once.
    void formDestroyed(vbf::Form& form) override;
    void controlDestroyed(vbf::Control& control) override;
    // WindowProvider
    QWidget* windowOf(vbf::Form& form) override;
    void setModal(vbf::Form& form, bool modal) override;
    void popupMenu(vbf::Form& form, vbf::Menu& menu) override;
    QWidget* activeFormWindow() override;

    // Runs a user action on the form or control the handle names, when it still lives (else the
    // call is dropped): runtime errors are shown in a message box, then the screen follows.
    void userAction(FormHandle form, const std::function<void(vbf::Form&)>& action);
    void userAction(const ControlHandle& control, const std::function<void(vbf::Control&)>& action);
    // The same guard for code that holds the model itself while it runs (a program's own driver).
    void userAction(const std::function<void()>& action);
    // Brings every window in line with the runtime (texts, lists, focus, active MDI child, closed forms).
    void syncAll();
    // Runs `work` while window events are not taken as user actions.
    void quietly(const std::function<void()>& work);
    [[nodiscard]] int modalDepth() const { return modalDepth_; }
    // Whether windows are kept on the screen (the default): a window is placed and sized inside the
    // screen's free area, or its MDI frame's area, and scrolls a form larger than that. The layout
    // check turns it off, to see every window at its designed size whatever the screen.
    [[nodiscard]] bool fitsWindowsToScreen() const { return fitToScreen_; }
    void setFitWindowsToScreen(bool on) { fitToScreen_ = on; }
    // From now on the event loop ends (QCoreApplication::exit) once no form is loaded any more
    // after a user action or an unload, outside any modal run: the program's last window closed.
    void endEventLoopWithLastForm() { endsWithLastForm_ = true; }

private:
    void formChanged(vbf::Form& form, std::string_view property);
    // Drops the form's window: filters, signals and bindings go now, the widgets with deleteLater.
    void detach(std::uint64_t formId);
    void detachGoneForms();
    void endIfNoFormIsLoaded();
    void syncCursor();

    vbf::Runtime& runtime_;
    QtHost& host_;
    PixelScale scale_;
    QtRasterizer rasterizer_;  // the runtime's rasteriser while the renderer lives (chart copies)
    FormRegistry forms_;
    std::map<std::uint64_t, std::unique_ptr<FormWindow>> windows_;  // by form id
    QTimer poller_;
    int syncing_ = 0;
    int modalDepth_ = 0;
    bool fitToScreen_ = true;
    bool waitCursor_ = false;
    bool endsWithLastForm_ = false;
};

}  // namespace platform::qt
