// form.cpp: the form's life cycle (load, show, modal run, hide, unload), focus and lookups.
#include "platform/forms/form.h"

#include <algorithm>

#include "platform/forms/mdi_form.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace vbf {
namespace {
// scaleWidth and scaleHeight take it off twice, once per side, so a form 4800 wide has 4680
// inside.
constexpr Twips kBorder = 60;  // one side of a sizable border
}

Form::Form(Runtime& runtime, std::string name) : Control(FormTag{}, std::move(name)), runtime_(runtime) {
    setVisible(false);
    move(0, 0, 4800, 3600);
}

// A form destroyed while still loaded leaves its parent and the runtime here, but neither
// QueryUnload nor Unload is raised. The controls that a derived class owns as members are already
// gone at this point.
Form::~Form() {
    if (loaded_) {
        if (mdiParent_) mdiParent_->childUnloaded(*this);
        runtime_.formUnloaded(*this);
    }
    if (RuntimeObserver* o = runtime_.observer()) o->formDestroyed(*this);
}

void Form::setCaption(std::string_view caption) {
    caption_ = std::string(caption);
    changed("Caption");
}

void Form::setWindowState(int state) {
    if (state == windowState_) return;
    windowState_ = state;
    changed("WindowState");
    if (loaded_) Resize();
}

void Form::setMinimumSize(Twips width, Twips height) {
    if (width == minimumWidth_ && height == minimumHeight_) return;
    minimumWidth_ = width;
    minimumHeight_ = height;
    changed("MinimumSize");
}

void Form::setTopMost(bool on) {
    if (on == topMost_) return;
    topMost_ = on;
    changed("TopMost");
}

void Form::setMousePointer(int pointer) {
    mousePointer_ = pointer;
    changed("MousePointer");
}

Twips Form::scaleWidth() const { return std::max<Twips>(0, width() - 2 * kBorder); }

Twips Form::scaleHeight() const {
    return std::max<Twips>(0, height() - 2 * kBorder - runtime_.host().screen().captionHeight);
}

Control* Form::findControl(std::string_view name, int index) const {
    for (Control* c : controls_)
        if (c->name() == name && c->index() == index) return c;
    return nullptr;
}

// The active control is cleared without LostFocus, so a later moveFocus never raises an event on a
// control that has left the form.
void Form::unregisterControl(Control* c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    if (activeControl_ == c) activeControl_ = nullptr;
}

void Form::moveFocus(Control* to) {
    Control* old = activeControl_;
    if (old == to) return;
    // Set before LostFocus runs, so that a handler calling setFocus starts from the new state. If
    // txt1 loses the focus to txtLast and its handler takes it back, the nested call makes txt1
    // active and raises its GotFocus; the outer call then finds txt1 instead of txtLast and raises
    // nothing more.
    activeControl_ = to;
    if (old) old->LostFocus();
    if (to && activeControl_ == to) to->GotFocus();  // LostFocus may have moved it elsewhere
}

void Form::sizeChanged() {
    if (loaded_) Resize();
}

void Form::load() {
    if (loaded_) return;
    if (mdiParent_) mdiParent_->load();
    // Set before Load is raised: a handler that calls load, show or hide on this form then returns
    // from load at once instead of raising Load again.
    loaded_ = true;
    resizedSinceLoad_ = false;
    firstActivationPending_ = true;
    activationDelivered_ = false;
    runtime_.formLoaded(*this);
    Load();
    if (mdiParent_ && loaded_) showMdiChild();  // MDI children show as they load
}

void Form::showMdiChild() {
    if (!mdiParent_->shown()) mdiParent_->show();
    setVisible(true);
    // For a child not yet loaded, show gets here twice, first through load and then directly; the
    // flag keeps Resize to one per load. It is set before the event so that a handler showing the
    // form again does not repeat it.
    if (!resizedSinceLoad_) {
        resizedSinceLoad_ = true;
        Resize();
    }
    // A Resize handler may have hidden or unloaded the form, and then it must not be activated.
    if (shown()) mdiParent_->activateChild(*this);
}

void Form::show(bool modal) {
    if (modal && shown()) throw Error(err::CannotShowModal);
    load();
    if (!loaded_) return;  // Load unloaded it again
    if (mdiParent_) {
        showMdiChild();
        return;
    }
    // A modal form is modal before it first appears: its window is shown modal once, never shown
    // and then taken back by the window system to change its modality.
    if (modal) modal_ = true;
    try {
        setVisible(true);
        if (!resizedSinceLoad_) {
            resizedSinceLoad_ = true;
            Resize();
        }
    } catch (...) {
        // A handler that throws must not leave the form marked modal, or a later ordinary show
        // would make isModal true.
        if (modal) modal_ = false;
        throw;
    }
    if (!shown()) {
        if (modal) modal_ = false;
        return;
    }
    if (!modal) {
        runtime_.activate(this);
        return;
    }
    // Read before this form is activated, while the runtime still names the previous one. The weak
    // token tells after the modal run whether that form object still exists, since handlers may
    // have destroyed it meanwhile.
    Form* caller = runtime_.activeForm();
    std::weak_ptr<bool> callerAlive = caller ? caller->alive_ : nullptr;
    runtime_.activate(this);
    if (shown()) runtime_.host().runModal(*this);  // Activate may already have closed it
    modal_ = false;
    // Back to the form the modal run started from: it is active again.
    if (caller && caller != this && !callerAlive.expired() && caller->shown())
        runtime_.activate(caller);
}

void Form::hide() {
    load();
    setVisible(false);
}

bool Form::unload() {
    // A form that is not loaded counts as unloaded. The unloading_ test lets an Unload handler
    // call unload again without starting a second round.
    if (!loaded_ || unloading_) return true;
    if (!queryUnload()) return false;
    completeUnload();
    return true;
}

bool Form::queryUnload() {
    bool cancel = false;
    QueryUnload(cancel);
    return !cancel;
}

void Form::completeUnload() {
    unloading_ = true;
    Unload();
    unloading_ = false;
    // Cleared only after the Unload handlers have run, so they still see a loaded form. It
    // precedes setVisible, so sizeChanged can raise no Resize from here on.
    loaded_ = false;
    ++unloadCount_;
    setVisible(false);
    activeControl_ = nullptr;
    if (mdiParent_) mdiParent_->childUnloaded(*this);
    runtime_.formUnloaded(*this);
}

void Form::popupMenu(Menu& menu) {
    // Kept so that a pop-up opened from within another one gives the outer menu back when it
    // closes.
    Menu* outer = openPopup_;
    openPopup_ = &menu;
    runtime_.host().popupMenu(*this, menu);
    openPopup_ = outer;
}

}  // namespace vbf
