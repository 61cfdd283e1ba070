// binding.h: Binding, one control of the runtime shown as one Qt widget. The control is the
// model: pull() copies its properties into the widget with the widget's signals blocked, so a set
// from code never comes back as a user edit; what the user does goes to the runtime through the
// same ui:: calls that tests use (act()), after which the form's widgets are pulled again.
// Keys typed into a text field never edit the widget directly: they pass through ui::type /
// ui::key so KeyDown, KeyPress (which may cancel or replace the key), Change and KeyUp run as
// they do headless, and the field then shows the runtime's text.
// A binding keeps a handle of its control, not the control: its window destroys it at once when
// the control or the form goes, and a user action reaches the control only while it lives.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>

#include <QPalette>
#include <string_view>

#include "platform/qt/form_registry.h"

namespace vbf {
class Control;
struct Color;
}

class QAbstractItemView;
class QKeyEvent;
class QMouseEvent;

namespace platform::qt {

class FormWindow;

class Binding : public QObject {
public:
    Binding(vbf::Control& control, FormWindow& window);
    ~Binding() override;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    // The control (model -> widget paths, while the model is on the stack).
    [[nodiscard]] vbf::Control& control() const;
    [[nodiscard]] QWidget* widget() const { return widget_; }
    // Where the control's children go (frames, picture boxes, tab controls).
    [[nodiscard]] virtual QWidget* childArea() const { return widget_; }

    // Model -> widget; property "" means everything.
    void pull(std::string_view property);
    // Controls whose properties are plain fields (toolbar buttons, status panels, shapes) are
    // compared now and then, because setting such a field tells nobody.
    virtual void poll() {}
    virtual void repaint();
    // The pixel rectangle inside the parent widget; nullopt when a layout places the widget
    // (bars docked in an MDI frame).
    [[nodiscard]] virtual std::optional<QRect> placement() const;

protected:
    void attach(QWidget* widget);
    // Watches another widget that belongs to the control (a combo box's edit field).
    void watch(QWidget* widget);
    virtual void pullOwn(std::string_view property) = 0;
    // The edit field for typed keys, nullptr when the control has none.
    [[nodiscard]] virtual QWidget* editField() const { return nullptr; }
    template <class T>
    [[nodiscard]] T& model() const {
        return static_cast<T&>(control());
    }
    // Runs a user action through the window (errors shown, widgets pulled afterwards), dropped
    // when the control is gone.
    void act(std::function<void()> action);
    [[nodiscard]] bool pulling() const { return pulling_; }
    [[nodiscard]] FormWindow& window() const { return window_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QKeyEvent& event);
    void forwardMouse(QObject* watched, const QMouseEvent& event);
    void keepEntrySelection(const QMouseEvent& press);
    bool typeIntoField(QKeyEvent& event, int code, int shift);
    void pushSelection();
    void pullSelection();

    ControlHandle control_;
    FormWindow& window_;
    QPointer<QWidget> widget_;
    bool pulling_ = false;
    // Between the press that clicked the focus into a line edit and its release (eventFilter).
    bool holdingSelection_ = false;
    // The user has clicked or typed in the focused box since the focus came into it (eventFilter).
    bool touchedSinceEntry_ = false;
    // The widget's own palette, before any colour of the model: what a system colour gives back.
    std::optional<QPalette> ownPalette_;
    bool ownAutoFill_ = false;
};

// A click into a list does not scroll it: a row only partly in sight stays where it is under the
// pointer instead of being pulled into view (the keys still scroll to the row they move to).
void keepScrollOnClick(QAbstractItemView& view);

// A runtime colour as Qt's, system colours (0x80000000 + index) resolved to their values.
[[nodiscard]] QColor qcolor(vbf::Color c);

// The runtime's key code and Shift mask of a Qt key event (0 = a key the runtime has no code for).
[[nodiscard]] int keyCodeOf(const QKeyEvent& event);
[[nodiscard]] int shiftOf(const QKeyEvent& event);

}  // namespace platform::qt
