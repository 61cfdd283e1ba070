// form_window.h: FormWindow, one loaded form on the screen: its window (a QMainWindow for a
// top-level form or an MDI frame, a QMdiSubWindow for an MDI child), the client area where the
// controls sit at their twip geometry, the bindings of its controls and its menu bar. Window
// events become runtime calls: the close box is ui::closeBox (QueryUnload may refuse), a size
// change by the user or the window manager sets Width and Height (one Resize follows), activation of another window or MDI
// child activates that form. The window keeps the form's handle: its event filter, signals and
// timers find the window through the renderer by the form's id and reach the form only through
// FormRenderer::userAction, so an event that comes after the form died finds nothing. Destroying
// the FormWindow detaches it at once (filters removed, signals disconnected, bindings and menus
// gone) and leaves its widgets to deleteLater, hidden.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/qt/form_registry.h"
#include "platform/qt/geometry.h"

namespace vbf {
class Control;
class Form;
class Menu;
}  // namespace vbf

namespace platform::qt {

class Binding;
class FormRenderer;
class MenuBar;

class FormWindow {
public:
    FormWindow(FormRenderer& renderer, vbf::Form& form);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // The form (model -> screen paths, while the model is on the stack).
    [[nodiscard]] vbf::Form& form() const;
    [[nodiscard]] FormHandle handle() const { return handle_; }
    [[nodiscard]] FormRenderer& renderer() const { return renderer_; }
    // The top-level window (for an MDI child: its sub-window).
    [[nodiscard]] QWidget* window() const;
    [[nodiscard]] QWidget* client() const { return client_; }
    // What shows the client: the scroll area around it (top-level forms and MDI children), or the
    // client itself (an MDI frame's area). Its size is the room the window gives the form.
    [[nodiscard]] QWidget* viewArea() const;
    [[nodiscard]] QMainWindow* mainWindow() const { return main_; }
    [[nodiscard]] QMdiArea* mdiArea() const { return mdiArea_; }
    // An MDI frame's strip aligned at the top (a picture box) keeps this many pixels above the
    // children's area, so no child window lies under it.
    void reserveMdiTop(int pixels);
    [[nodiscard]] QMdiSubWindow* subWindow() const { return sub_; }
    [[nodiscard]] const PixelScale& scale() const;
    [[nodiscard]] bool syncing() const;

    [[nodiscard]] Binding* bindingOf(const vbf::Control& control) const;
    // Creates bindings for controls added since (control-array elements) and rebuilds the menus
    // when the set of menu items changed.
    void adoptNewControls();
    // The control is being destroyed: its widget goes, and the menus follow the form's controls.
    void forgetControl(const vbf::Control& control);

    // Model -> screen.
    void propertyChanged(vbf::Control& control, std::string_view property);
    void pullAll();
    void poll();
    void syncFocus();
    void showWindow();
    void hideWindow();
    void setModal(bool modal);
    [[nodiscard]] MenuBar& menus() const { return *menus_; }

    // A user action on this window's form, dropped when the form is gone.
    void userAction(const std::function<void(vbf::Form&)>& action);
    // The user resized the window's client area to this many pixels: the form takes them, never less
    // than its design (the window scrolls it then).
    void userResized(QSize room);
    // The top-level window has this outer size now (the window system's event, or its client's
    // that follows): the user's change unless it is one the renderer asked for, the form's own or
    // the one heard last.
    void windowSystemResized(QSize outer);
    // An MDI child's client changed size (the user dragged its border, or the area maximised it).
    void childResized();
    // The window became active: its form's active control takes the focus (the window manager
    // activates a new window after it was shown, when Qt chose a widget of its own).
    void focusOnActivation();
    // The user moved a top-level window, or maximised, minimised or restored it: the form follows.
    void userMoved(QPoint topLeft);
    void noteNormalPlace(QPoint topLeft);
    void userChangedState();
    void userClosed();
    void userActivated();
    // An MDI frame's area activated this sub-window: its child form becomes the active one.
    void userActivatedChild(QMdiSubWindow* sub);
    // A maximised child's client has the area's size now: the form hears of it.
    void followMaximisedSize();

private:
    void buildWindow();
    void buildControls();
    void adopt(vbf::Control& control);
    void pullWindow(std::string_view property);
    void pullSize();
    void applyModality(bool modal);
    [[nodiscard]] bool fixedBorder() const;
    void followUser(const std::function<void(vbf::Form&)>& action);
    [[nodiscard]] QSize outerSize(QSize client) const;
    [[nodiscard]] int menuBarHeight() const;
    [[nodiscard]] QWidget* parentFor(const vbf::Control& control);
    [[nodiscard]] QSize clientSize() const;
    // The client never smaller than the form's design: below it the form scrolls.
    [[nodiscard]] QSize atLeastDesigned(QSize client) const;
    // The client's widget at the form's size, inside its scroll area.
    void fitClient();
    // Inside the screen's free area (a top-level window) or the MDI frame's area (a child); the
    // room there for a window's content.
    [[nodiscard]] QPoint onScreen(QPoint topLeft, QSize outer) const;
    [[nodiscard]] QSize roomForContent() const;
    [[nodiscard]] QSize decoration() const;  // the window frame around the content

    FormRenderer& renderer_;
    FormHandle handle_;
    QPointer<QObject> events_;  // the window's event filter
    QMetaObject::Connection childActivation_;
    QPointer<QMainWindow> main_;
    QPointer<QMdiSubWindow> sub_;
    QPointer<QMdiArea> mdiArea_;
    QPointer<QWidget> client_;
    QPointer<QScrollArea> scroller_;
    std::map<const vbf::Control*, std::unique_ptr<Binding>> bindings_;
    std::unique_ptr<MenuBar> menus_;
    std::vector<QSize> requestedSizes_;  // outer sizes asked of the window system, oldest first
    QSize seenSize_;                     // the outer size the window system last reported
    bool followingUser_ = false;         // the form takes the user's place or size: not shown back
    bool shownOnce_ = false;
    // Where a top-level window last stood in its normal state: a restored window goes back there,
    // whatever the form heard while it was maximised or minimised.
    std::optional<QPoint> normalPlace_;
    int lastState_ = 0;
};

}  // namespace platform::qt
