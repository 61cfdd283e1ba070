// host.h: the Host interface, every user-facing service the windows need outside their own forms:
// message and input boxes, beep, common dialogs, modal runs, the message loop, screen metrics,
// starting programs, help, clipboard, printer, ending the process and the worker's UI calls.
// The desktop implements it with Qt; tests use ScriptedHost (scripted_host.h).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/clipboard.h"
#include "platform/host/host_types.h"
#include "platform/host/printer.h"

namespace vbf {

class Form;
class Menu;

class Host {
public:
    virtual ~Host() = default;

    // A message box; the result is the button the user pressed.
    virtual MsgResult msgBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                             std::string_view title) = 0;
    // nullopt = Cancel (the system reads that as an empty text).
    virtual std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                                std::string_view defaultText) = 0;
    virtual void beep() = 0;

    // Common dialogs; nullopt = the user cancelled.
    virtual std::optional<std::string> fileDialog(const FileDialogSpec& spec) = 0;
    // The font dialog, preset to `current`, under `title` (the platform's own title when empty).
    // With `effects` it also offers strike-through, underline and the colour of the text.
    virtual std::optional<FontSpec> fontDialog(const FontSpec& current, const std::string& title = {},
                                               bool effects = false) = 0;
    virtual std::optional<Color> colorDialog(Color current, const std::string& title = {}) = 0;
    virtual std::optional<PrintSpec> printDialog(const PrintSpec& current, bool setupOnly) = 0;
    // Chooses a folder (the desktop's folder dialog, starting in initialFolder); nullopt = Cancel.
    virtual std::optional<std::string> folderDialog(std::string_view title, std::string_view initialFolder) = 0;

    // Runs a modal form until it is hidden or unloaded. The form is already loaded, shown and
    // activated when this is called.
    virtual void runModal(Form& form) = 0;
    // Shows a pop-up menu at the mouse and returns after the user chose an item or dismissed it.
    virtual void popupMenu(Form& form, Menu& menu) = 0;
    // Lets waiting work run (posted calls, repaints).
    virtual void doEvents() = 0;
    // The same without the user's input (keys, mouse), which stays queued until the next doEvents: the
    // windows repaint while the program waits for another, and nothing the user does reaches them.
    virtual void doEventsWithoutInput() {}
    // Queues work for the message loop: it runs after the current handler has returned.
    virtual void post(std::function<void()> work) = 0;

    virtual ScreenInfo screen() = 0;

    // Runs a program (argument vector, no shell) and waits without limit; no exit code is read.
    virtual void runAndWait(const std::vector<std::string>& argv) = 0;
    // Starts a program without waiting; false when it could not be started.
    [[nodiscard]] virtual bool startProcess(const std::vector<std::string>& argv) = 0;
    // Opens a document or URL with the desktop's opener; false when that failed.
    [[nodiscard]] virtual bool shellOpen(std::string_view target) = 0;

    virtual void help(HelpCommand command, int contextId) = 0;
    virtual Clipboard& clipboard() = 0;
    virtual Printer& printer() = 0;

    // Ends the program (the system's End). Does not return.
    [[noreturn]] virtual void exitProcess(int code) = 0;
    // Runs work on the UI thread and waits for it; called from a worker thread.
    virtual void invokeOnUi(std::function<void()> work) = 0;
};

}  // namespace vbf
