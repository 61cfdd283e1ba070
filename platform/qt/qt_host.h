// qt_host.h: QtHost, the Host of the desktop: real Qt dialogs with Czech captions, the clipboard
// and printer of the desktop, nested event loops for modal forms, the message loop for posted work
// and the worker thread's blocking calls onto the UI thread. The renderer (renderer.h) tells it
// which window belongs to a form, so that dialogs sit over the right window and a modal form's
// window blocks the others. Needs a QApplication.
#pragma once

#include <memory>
#include <string>

#include "platform/host/host.h"

class QWidget;

namespace platform::qt {

class QtClipboard;
class QtPrinter;

// What the host asks of the renderer; implemented by FormRenderer.
class WindowProvider {
public:
    virtual ~WindowProvider() = default;
    // The form's window, nullptr when it is not rendered.
    [[nodiscard]] virtual QWidget* windowOf(vbf::Form& form) = 0;
    // A modal run starts or ends for the form (its window blocks the others meanwhile).
    virtual void setModal(vbf::Form& form, bool modal) = 0;
    // Shows the form's pop-up menu at the mouse and returns after the user chose or dismissed it.
    virtual void popupMenu(vbf::Form& form, vbf::Menu& menu) = 0;
    // The window of the runtime's active form, nullptr when it has none.
    [[nodiscard]] virtual QWidget* activeFormWindow() = 0;
};

class QtHost final : public vbf::Host {
public:
    QtHost();
    ~QtHost() override;

    void setWindowProvider(WindowProvider* provider) { windows_ = provider; }

    vbf::MsgResult msgBox(std::string_view text, vbf::MsgButtons buttons, vbf::MsgIcon icon,
                          std::string_view title) override;
    std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                        std::string_view defaultText) override;
    void beep() override;

    std::optional<std::string> fileDialog(const vbf::FileDialogSpec& spec) override;
    std::optional<std::string> folderDialog(std::string_view title, std::string_view initialFolder) override;
    std::optional<vbf::FontSpec> fontDialog(const vbf::FontSpec& current, const std::string& title = {},
                                            bool effects = false) override;
    std::optional<vbf::Color> colorDialog(vbf::Color current, const std::string& title = {}) override;
    std::optional<vbf::PrintSpec> printDialog(const vbf::PrintSpec& current, bool setupOnly) override;

    void runModal(vbf::Form& form) override;
    void popupMenu(vbf::Form& form, vbf::Menu& menu) override;
    void doEvents() override;
    void doEventsWithoutInput() override;
    void post(std::function<void()> work) override;

    vbf::ScreenInfo screen() override;

    void runAndWait(const std::vector<std::string>& argv) override;
    [[nodiscard]] bool startProcess(const std::vector<std::string>& argv) override;
    [[nodiscard]] bool shellOpen(std::string_view target) override;

    void help(vbf::HelpCommand command, int contextId) override;
    vbf::Clipboard& clipboard() override;
    vbf::Printer& printer() override;

    [[noreturn]] void exitProcess(int code) override;
    void invokeOnUi(std::function<void()> work) override;

private:
    // The window dialogs belong to: the active window of the application, or else (between two
    // boxes in a row, when the window manager has not yet given the activation back) the modal window
    // the program waits in or the active form's.
    [[nodiscard]] QWidget* dialogParent() const;
    // Runs a dialog over its parent; afterwards the parent is the active window again, so that a
    // click into one of its fields takes the focus there.
    template <class Run>
    auto overParent(Run run);

    WindowProvider* windows_ = nullptr;
    std::unique_ptr<QtClipboard> clipboard_;
    std::unique_ptr<QtPrinter> printer_;
    std::string lastOutputFile_;  // the PDF file the user last printed into
};

}  // namespace platform::qt
