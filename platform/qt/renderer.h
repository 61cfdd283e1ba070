// renderer.h: FormRenderer, the Qt 6 Widgets view of a Runtime. It observes the runtime (property
// changes and repaints), opens a window when a form shows and closes it when the form hides or
// unloads, and implements what QtHost asks of windows (modal runs, pop-up menus). User actions
// run through userAction(): a ui:: call, then every window shows the runtime's state again.
#pragma once

#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/forms/runtime.h"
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
    [[nodiscard]] FormWindow* windowFor(const vbf::Form& form) const;
    [[nodiscard]] bool syncing() const { return syncing_ > 0; }
    // The widget a control is shown as, nullptr when its form has no window.
    [[nodiscard]] QWidget* widgetOf(const vbf::Control& control) const;

    // RuntimeObserver
    void propertyChanged(vbf::Control& control, std::string_view property) override;
    void repaint(vbf::Control& control) override;
    // A destroyed form's window closes at once (later it goes with the retired ones); a destroyed
    // control's widget goes at once.
    void formDestroyed(vbf::Form& form) override;
    void controlDestroyed(vbf::Control& control) override;
    // WindowProvider
    QWidget* windowOf(vbf::Form& form) override;
    void setModal(vbf::Form& form, bool modal) override;
    void popupMenu(vbf::Form& form, vbf::Menu& menu) override;

    // Runs a user action: runtime errors are shown in a message box, then the screen follows.
    void userAction(std::function<void()> action);
    // Brings every window in line with the runtime (texts, lists, focus, active MDI child, closed forms).
    void syncAll();
    // Runs `work` while window events are not taken as user actions.
    void quietly(const std::function<void()>& work);
    [[nodiscard]] int modalDepth() const { return modalDepth_; }

private:
    void formChanged(vbf::Form& form, std::string_view property);
    void retire(const vbf::Form& form);
    void dropRetired();
    void syncCursor();

    vbf::Runtime& runtime_;
    QtHost& host_;
    PixelScale scale_;
    QtRasterizer rasterizer_;  // the runtime's rasteriser while the renderer lives (chart copies)
    std::map<const vbf::Form*, std::unique_ptr<FormWindow>> windows_;
    std::vector<std::unique_ptr<FormWindow>> retired_;
    QTimer poller_;
    int syncing_ = 0;
    int actionDepth_ = 0;
    int modalDepth_ = 0;
    bool waitCursor_ = false;
};

}  // namespace platform::qt
