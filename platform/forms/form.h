// form.h: Form, a window of the system. A window is a class derived from Form that owns its
// controls as members and wires its handlers in its constructor. Life cycle: load() raises Load;
// show() loads when needed, raises Resize on the first showing and then Activate; a modal show
// runs the host's modal loop until the form is hidden or unloaded, and on return the form that
// was active before gets Activate again. unload() raises QueryUnload (Cancel stops it) and Unload.
// Default instances that load when touched are FormRef (form_ref.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/error.h"

namespace vbf {

// The mouse pointer of a form or of the whole program while it works (0 is the default one).
inline constexpr int kHourglassPointer = 11;

class Runtime;
class MdiForm;
class Menu;

enum class FormBorder { Sizable, FixedDialog };

class Form : public Control {
public:
    Form(Runtime& runtime, std::string name);
    ~Form() override;

    [[nodiscard]] Runtime& runtime() const { return runtime_; }

    [[nodiscard]] const std::string& caption() const { return caption_; }
    void setCaption(std::string_view caption);
    // 0 normal, 1 minimised, 2 maximised; a change raises Resize.
    [[nodiscard]] int windowState() const { return windowState_; }
    void setWindowState(int state);
    [[nodiscard]] int mousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);
    [[nodiscard]] bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    [[nodiscard]] bool controlBox() const { return controlBox_; }
    void setControlBox(bool on) { controlBox_ = on; }
    // A top-level window kept above the program's other windows (and those of other programs)
    // while on; it can be switched while the window is shown.
    [[nodiscard]] bool topMost() const { return topMost_; }
    void setTopMost(bool on);
    // A design property: a sizable border (the default), or a fixed dialog border that the user
    // cannot drag, without minimise and maximise buttons.
    [[nodiscard]] FormBorder border() const { return border_; }
    void setBorder(FormBorder border) { border_ = border; }
    // The inner area: the size less the borders and, for height, the caption.
    [[nodiscard]] Twips scaleWidth() const;
    [[nodiscard]] Twips scaleHeight() const;
    // The size the form was designed at (its layout's; 0 when it has none): the smallest its window
    // lets it become. A window made smaller, or a screen too small for it, scrolls the form instead
    // of cutting it.
    [[nodiscard]] Twips designWidth() const { return designWidth_; }
    [[nodiscard]] Twips designHeight() const { return designHeight_; }
    void setDesignSize(Twips width, Twips height) {
        designWidth_ = width;
        designHeight_ = height;
    }
    // The smallest outer size the user may drag the window to (0 by 0: no bound beyond the design
    // size, below which the form scrolls). A form whose Resize keeps a minimum size names it here,
    // so that the window stops there instead of scrolling the form.
    [[nodiscard]] Twips minimumWidth() const { return minimumWidth_; }
    [[nodiscard]] Twips minimumHeight() const { return minimumHeight_; }
    void setMinimumSize(Twips width, Twips height);

    [[nodiscard]] Control* activeControl() const { return activeControl_; }
    [[nodiscard]] const std::vector<Control*>& controls() const { return controls_; }
    // The control of that name (and array index) and kind; throws Error 340 when there is none.
    template <class T>
    T& ctl(std::string_view name, int index = -1) const {
        if (auto* c = dynamic_cast<T*>(findControl(name, index))) return *c;
        throw ErrorAbout(err::ArrayElementMissing, std::string(name) + " požadovaného druhu");
    }
    [[nodiscard]] Control* findControl(std::string_view name, int index = -1) const;

    [[nodiscard]] bool loaded() const { return loaded_; }
    // Loaded and visible: what ends a modal run when it becomes false.
    [[nodiscard]] bool shown() const { return loaded_ && visible(); }
    [[nodiscard]] bool isModal() const { return modal_ && shown(); }
    // True once the form has been loaded and unloaded again (FormRef then builds a fresh one).
    [[nodiscard]] bool wasUnloaded() const { return unloadCount_ > 0 && !loaded_; }

    void load();
    void show(bool modal = false);
    void hide();
    // false = a QueryUnload handler cancelled.
    bool unload();
    void popupMenu(Menu& menu);

    // MDI: makes this form a child of the parent (design property, set in the constructor).
    void setMdiParent(MdiForm& parent) { mdiParent_ = &parent; }
    [[nodiscard]] MdiForm* mdiParent() const { return mdiParent_; }

    // The open pop-up menu while popupMenu runs (its hidden items may be chosen then).
    [[nodiscard]] Menu* openPopup() const { return openPopup_; }

    Event<> Load, Activate, Deactivate, Resize, Unload;
    Event<bool&> QueryUnload;  // Cancel
    // The user's close box (title bar or window manager), before QueryUnload: Cancel keeps the form.
    Event<bool&> CloseBoxQuery;

protected:
    void sizeChanged() override;
    // QueryUnload of this form (an MDI parent adds its children); false = cancelled.
    virtual bool queryUnload();
    // Unload and the bookkeeping after it (an MDI parent unloads its children first).
    virtual void completeUnload();

private:
    friend class Control;
    friend class MdiForm;
    void registerControl(Control* c) { controls_.push_back(c); }
    void unregisterControl(Control* c);
    void moveFocus(Control* to);
    void showMdiChild();

    Runtime& runtime_;
    std::vector<Control*> controls_;
    Control* activeControl_ = nullptr;
    std::string caption_;
    int windowState_ = 0;
    Twips designWidth_ = 0, designHeight_ = 0;
    Twips minimumWidth_ = 0, minimumHeight_ = 0;
    int mousePointer_ = 0;
    bool keyPreview_ = false;
    bool controlBox_ = true;
    bool topMost_ = false;
    FormBorder border_ = FormBorder::Sizable;
    bool loaded_ = false;
    bool modal_ = false;
    bool resizedSinceLoad_ = false;
    bool unloading_ = false;
    int unloadCount_ = 0;
    MdiForm* mdiParent_ = nullptr;
    bool firstActivationPending_ = true;  // MDI child
    bool activationDelivered_ = false;    // MDI child
    Menu* openPopup_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vbf
