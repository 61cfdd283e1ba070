// runtime.h: Runtime, the program-wide part of the form runtime: the host, the loaded forms, the
// active top-level form, the screen's mouse pointer and the renderer's observer. A program owns one
// Runtime and hands it to every form it creates; nothing of it lives at namespace scope.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::draw {
class Rasterizer;
}

namespace vbf {

class Control;
class Form;
class Host;

// The renderer's view of the runtime: told about property changes and explicit repaints.
class RuntimeObserver {
public:
    virtual ~RuntimeObserver() = default;
    virtual void propertyChanged(Control& control, std::string_view property) = 0;
    virtual void repaint(Control& control) = 0;
    // A form or control object is being destroyed (whether or not it was unloaded first); only
    // its address may be used, to drop what was kept for it. controlDestroyed comes from the
    // control base's destructor, when the derived parts are already gone.
    virtual void formDestroyed(Form& /*form*/) {}
    virtual void controlDestroyed(Control& /*control*/) {}
};

class Runtime {
public:
    explicit Runtime(Host& host);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    [[nodiscard]] Host& host() const { return host_; }
    // The loaded forms, in load order (the system's Forms collection).
    [[nodiscard]] const std::vector<Form*>& forms() const { return forms_; }
    [[nodiscard]] bool isLoaded(const Form& form) const;
    // The active top-level form (an MDI parent, not its child; see MdiForm::activeForm).
    [[nodiscard]] Form* activeForm() const { return active_; }

    // Screen.MousePointer: 0 default, 11 hourglass for the whole program.
    [[nodiscard]] int mousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer) { mousePointer_ = pointer; }
    // The hourglass for the whole program on or off, as a switch for work that says when it is busy
    // (a comparison of a task file, an import, the protocols).
    [[nodiscard]] std::function<void(bool)> hourglassSwitch();

    void setObserver(RuntimeObserver* observer) { observer_ = observer; }
    [[nodiscard]] RuntimeObserver* observer() const { return observer_; }

    // What turns drawings (charts copied to the clipboard) into pixels: the desktop's rasteriser
    // when the renderer set one, else the software rasteriser (no glyphs).
    [[nodiscard]] const platform::draw::Rasterizer& rasterizer() const;
    void setRasterizer(const platform::draw::Rasterizer* rasterizer) { rasterizer_ = rasterizer; }

    // SendKeys with wait = false: keys for the next window that becomes active (its Activate has
    // run), sent to its active control then. Headless and on the desktop alike.
    void queueKeysForNextWindow(std::string keys) { queuedKeys_ = std::move(keys); }
    [[nodiscard]] const std::string& queuedKeys() const { return queuedKeys_; }
    // Sends the queued keys to the form's active control (after its Activate), once.
    void deliverQueuedKeys(Form& form);

    // The system's End: ends the process through the host.
    [[noreturn]] void end(int code = 0);

    // Makes a top-level form the active one: Deactivate of the old one, then Activate.
    void activate(Form* form);

private:
    friend class Form;
    void formLoaded(Form& form);
    void formUnloaded(Form& form);

    Host& host_;
    std::vector<Form*> forms_;
    Form* active_ = nullptr;
    int mousePointer_ = 0;
    RuntimeObserver* observer_ = nullptr;
    std::unique_ptr<const platform::draw::Rasterizer> software_;
    const platform::draw::Rasterizer* rasterizer_ = nullptr;
    std::string queuedKeys_;
};

}  // namespace vbf
