// binding.cpp: the common part of every binding: geometry, visibility, enabling, tool tip, font
// and colours, focus, and the keyboard path into the runtime.
#include "platform/qt/binding.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include "platform/draw/color.h"
#include "platform/forms/focus.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"
#include "platform/qt/form_window.h"
#include "platform/qt/geometry.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/renderer.h"

namespace platform::qt {
namespace {

// Marks a widget whose events a binding watches (a control's widget or one of its parts).
constexpr const char* kWatchedProperty = "vbfWatched";

// A tip's text broken at blanks into lines no wider than `width` pixels in the tip's font; a word
// wider than that has a line of its own, and the text's own line breaks stay.
QString WrappedTipText(QString text, int width) {
    if (width <= 0 || text.isEmpty()) return text;
    text.remove(QLatin1Char('\r'));
    const QFontMetrics metrics(QToolTip::font());
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
                line = longer;
            } else {
                lines << line;
                line = word;
            }
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// Disabling the focused widget hands the focus on to the next one, and a scroll area scrolls to
// show that: a page would jump to wherever the next box is. The view stays where the user had it.
void enableKeepingTheView(QWidget& widget, bool enabled) {
    QWidget* focused = QApplication::focusWidget();
    const bool handsFocusOn = !enabled && widget.isEnabled() && focused &&
                              (focused == &widget || widget.isAncestorOf(focused));
    std::vector<std::pair<QPointer<QScrollBar>, int>> kept;
    if (handsFocusOn)
        for (QWidget* w = widget.parentWidget(); w; w = w->parentWidget())
            if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
                for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
                    kept.emplace_back(bar, bar->value());
    widget.setEnabled(enabled);
    for (auto& [bar, value] : kept)
        if (bar) bar->setValue(value);
}


// A rich-text box counts a paragraph break as two positions (CR LF) and a picture as none; Qt's
// document counts a break and a picture as one each.
int positionWeight(QChar c) {
    if (c == QChar::ParagraphSeparator) return 2;
    return c == QChar::ObjectReplacementCharacter ? 0 : 1;
}

int runtimePosition(const QTextDocument& doc, int qt) {
    const QString text = doc.toRawText();
    int runtime = 0;
    for (int i = 0; i < qt && i < text.size(); ++i) runtime += positionWeight(text[i]);
    return runtime;
}

int qtPosition(const QTextDocument& doc, int runtime) {
    const QString text = doc.toRawText();
    int reached = 0;
    for (int i = 0; i < text.size(); ++i) {
        const int next = reached + positionWeight(text[i]);
        // A position inside the CR LF of a break, or at its start, lies before the break.
        if (runtime < next || (runtime == reached && positionWeight(text[i]) > 0)) return i;
        reached = next;
    }
    return std::max(0, doc.characterCount() - 1);
}

// A thin plain edge of the palette's mid colour in place of the sunken one: framed widgets (lists,
// multi-line fields) change their frame, the others take it from a style sheet of their class.
// `face`: a colour of the control's own, which the style sheet of the flat frame would otherwise
// paint over with the style's plain face.
void makeFlat(QWidget& widget, const std::optional<QColor>& face) {
    if (auto* frame = qobject_cast<QFrame*>(&widget)) {
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Plain);
        frame->setLineWidth(1);
        return;
    }
    const QString fill = face ? QStringLiteral(" background-color: %1;").arg(face->name()) : QString();
    const QString sheet = QStringLiteral("%1 { border: 1px solid palette(mid);%2 }")
                              .arg(QString::fromLatin1(widget.metaObject()->className()), fill);
    // Every change of the colour comes here; an unchanged sheet is not set again (a sheet re-styles the widget).
    if (widget.styleSheet() != sheet) widget.setStyleSheet(sheet);
}

}  // namespace

namespace {

namespace key = vbf::key;

// The active title bar's system colour is the face of no widget: a window uses it as a mark (the colour of
// a layer that has none of its own), so it is painted, in the desktop's own colour of an active selection.
constexpr uint32_t kActiveTitleBar = 0x80000002u;

// A system colour the widget's own look already gives it.
bool isDefaultColor(vbf::Color c) { return (c.v & 0xFF000000u) == 0x80000000u && c.v != kActiveTitleBar; }

// Keys that move the caret while Shift extends the selection: Qt does that itself.
bool selectsWithShift(int code, int shift) {
    return (shift & key::ShiftMask) &&
           (code == key::Left || code == key::Right || code == key::Home || code == key::End ||
            code == key::Up || code == key::Down);
}

// Keys that move the caret by the lines and pages of a multi-line field's layout, which only the
// widget knows: the widget moves the caret after the runtime has heard the key.
bool movesByLayout(const QWidget* field, int code, int shift) {
    const bool multiLine = qobject_cast<const QTextEdit*>(field) || qobject_cast<const QPlainTextEdit*>(field);
    return multiLine && !(shift & (key::CtrlMask | key::AltMask)) &&
           (code == key::Up || code == key::Down || code == key::PageUp || code == key::PageDown);
}

// Turns a view's scrolling to the current row off from a press to its release.
class ClickWithoutScroll : public QObject {
public:
    explicit ClickWithoutScroll(QAbstractItemView& view) : QObject(&view), view_(view) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            view_.setAutoScroll(false);
        else if (event->type() == QEvent::MouseButtonRelease)
            view_.setAutoScroll(true);
        return false;
    }

private:
    QAbstractItemView& view_;
};

}  // namespace

void keepScrollOnClick(QAbstractItemView& view) { view.viewport()->installEventFilter(new ClickWithoutScroll(view)); }

QColor qcolor(vbf::Color c) {
    if (c.v == kActiveTitleBar) return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const auto r = platform::draw::resolveColor(platform::draw::Color{c.v});
    return QColor(platform::draw::red(r), platform::draw::green(r), platform::draw::blue(r));
}

int keyCodeOf(const QKeyEvent& e) {
    const int k = e.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return key::F1 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return key::Return;
        case Qt::Key_Escape: return key::Escape;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return key::Tab;
        case Qt::Key_Backspace: return key::Back;
        case Qt::Key_Delete: return key::Delete;
        case Qt::Key_Insert: return key::Insert;
        case Qt::Key_Home: return key::Home;
        case Qt::Key_End: return key::End;
        case Qt::Key_Left: return key::Left;
        case Qt::Key_Right: return key::Right;
        case Qt::Key_Up: return key::Up;
        case Qt::Key_Down: return key::Down;
        case Qt::Key_PageUp: return key::PageUp;
        case Qt::Key_PageDown: return key::PageDown;
        case Qt::Key_Space: return key::Space;
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta: return 0;
        default: return e.text().isEmpty() ? 0 : key::Processed;
    }
}

int shiftOf(const QKeyEvent& e) {
    int s = 0;
    if (e.modifiers() & Qt::ShiftModifier || e.key() == Qt::Key_Backtab) s |= key::ShiftMask;
    if (e.modifiers() & Qt::ControlModifier) s |= key::CtrlMask;
    if (e.modifiers() & Qt::AltModifier) s |= key::AltMask;
    return s;
}

Binding::Binding(vbf::Control& control, FormWindow& window)
    : control_(window.renderer().handleOf(control)), window_(window) {}

Binding::~Binding() {
    // The widget may be the one whose signal is being delivered: it goes once that is done.
    if (!widget_) return;
    widget_->hide();
    widget_->deleteLater();
}

vbf::Control& Binding::control() const {
    vbf::Control* c = window_.renderer().find(control_);
    if (!c) throw std::logic_error("a binding outlived its control");
    return *c;
}

void Binding::attach(QWidget* widget) {
    widget_ = widget;
    widget->setObjectName(qs(control().name()));  // findable by the control's name (desktop checks)
    watch(widget);
    // What the mouse selects in a multi-line field, and where the field's own keys put the caret, is
    // the runtime's selection at once: a command from a menu or a toolbar acts on it.
    const auto follow = [this] {
        if (!pulling_ && !window_.syncing()) pushSelection();
    };
    if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        connect(rich, &QTextEdit::selectionChanged, this, follow);
        connect(rich, &QTextEdit::cursorPositionChanged, this, follow);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        connect(plain, &QPlainTextEdit::selectionChanged, this, follow);
        connect(plain, &QPlainTextEdit::cursorPositionChanged, this, follow);
    }
}

void Binding::watch(QWidget* widget) {
    widget->installEventFilter(this);
    widget->setProperty(kWatchedProperty, true);
    widget->setContextMenuPolicy(Qt::NoContextMenu);  // no edits that bypass the runtime
    widget->setAcceptDrops(false);
    // Qt reports a move without a held button only to a tracking widget: a control that follows the
    // pointer (a tool tip that names what lies under it) has to see those moves too.
    if (control().MouseMove.wired()) widget->setMouseTracking(true);
}

std::optional<QRect> Binding::placement() const {
    const PixelScale& s = window_.scale();
    return QRect(s.px(control().left()), s.px(control().top()), std::max(0, s.px(control().width())),
                 std::max(0, s.px(control().height())));
}

void Binding::pull(std::string_view p) {
    if (!widget_) return;
    pulling_ = true;
    const QSignalBlocker block(widget_);
    const bool all = p.empty();
    if (all || p == "Left" || p == "Top" || p == "Width" || p == "Height" || p == "Geometry" || p == "Container")
        if (const auto rect = placement()) widget_->setGeometry(*rect);
    if (all || p == "Visible" || p == "Left")  // controls on a tab not shown sit far to the left
        widget_->setVisible(control().visible() && control().left() > -vbf::TabControl::kHiddenOffset / 2);
    if (all || p == "Enabled") enableKeepingTheView(*widget_, control().enabled());
    if (all || p == "ToolTipText") {
        const vbf::Control::ToolTipStyle& style = control().toolTipStyle();
        widget_->setToolTip(WrappedTipText(qs(control().toolTipText()), style.maxWidth));
        widget_->setToolTipDuration(style.shownFor > 0 ? style.shownFor : -1);
    }
    if (all || p == "Font") widget_->setFont(controlFont(control().font()));
    if (all || p == "ForeColor" || p == "BackColor") {
        if (!ownPalette_) {
            ownPalette_ = widget_->palette();
            ownAutoFill_ = widget_->autoFillBackground();
        }
        // A system colour is the widget's own look, except on a text field or a list view, whose own
        // background is the window colour: there the button face or the 3D light greys it (an excluded
        // form greys its list of openings with its inputs). A combo box is a text field with its list;
        // the style draws a list that cannot be typed into as a button, so the colour goes to its button
        // as well. A colour set once and then back to a system one returns the widget to its own look.
        QPalette pal = widget_->palette();
        const auto apply = [&pal, this](QPalette::ColorRole role, bool own, vbf::Color c) {
            if (!own) {
                pal.setColor(role, qcolor(c));
                return;
            }
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                pal.setColor(group, role, ownPalette_->color(group, role));
        };
        const vbf::Color fore = control().foreColor(), back = control().backColor();
        const bool combo = qobject_cast<QComboBox*>(widget_) != nullptr;
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) apply(role, isDefaultColor(fore), fore);
        if (combo) apply(QPalette::ButtonText, isDefaultColor(fore), fore);
        const bool textField = qobject_cast<QLineEdit*>(widget_) || qobject_cast<QPlainTextEdit*>(widget_) ||
                               qobject_cast<QTextEdit*>(widget_) || qobject_cast<QTreeWidget*>(widget_) || combo;
        const bool shown = !isDefaultColor(back) || (textField && back.v != 0x80000005u);
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base}) apply(role, !shown, back);
        if (combo) apply(QPalette::Button, !shown, back);
        // A locked text field greyed by the button face shows its text in the system's grey text, as
        // the desktop draws it (a list, its button's text); the style's own disabled text is barely
        // lighter than that face.
        if (textField && shown && isDefaultColor(fore)) {
            pal.setColor(QPalette::Disabled, QPalette::Text, qcolor(vbf::Color{0x80000011u}));
            if (combo) pal.setColor(QPalette::Disabled, QPalette::ButtonText, qcolor(vbf::Color{0x80000011u}));
        }
        widget_->setAutoFillBackground(shown || ownAutoFill_);
        widget_->setPalette(pal);
    }
    if ((all || p == "FlatBorder" || p == "BackColor") && control().flatBorder()) {
        const vbf::Color back = control().backColor();
        const bool ownFace = qobject_cast<QPushButton*>(widget_) != nullptr && !isDefaultColor(back);
        makeFlat(*widget_, ownFace ? std::optional<QColor>(qcolor(back)) : std::nullopt);
    }
    pullOwn(p);
    // A new rich text leaves Qt's caret at its end: the caret is the model's again.
    if (all || p == "Text" || p == "ListIndex" || p == "TextRTF") pullSelection();
    pulling_ = false;
}

void Binding::repaint() {
    if (widget_) widget_->repaint();
}

void Binding::act(std::function<void()> action) {
    window_.renderer().userAction(control_, [&action](vbf::Control&) { action(); });
}

bool Binding::eventFilter(QObject* watched, QEvent* event) {
    // The focus the program moved shows the selection its entry made (a box entered selects its text).
    if (event->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(editField())) pullSelection();
    // Whether the user has clicked or typed in the box since the focus came into it. The focus leaving
    // for another box ends it, also when the program moves it (while the window is brought up to date);
    // the window losing and regaining the activation, or a popup, does not.
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) touchedSinceEntry_ = false;
    } else if (event->type() == QEvent::FocusIn &&
               static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
        touchedSinceEntry_ = true;  // the click that entered it
    }
    if (pulling_ || window_.syncing()) return false;
    switch (event->type()) {
        case QEvent::FocusIn: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::OtherFocusReason) return false;
            // A press into a control of a task window that is not the active one makes that window
            // the active one first, as a click on its frame does. Qt's own activation of the window
            // arrives while the entry is being handled and is not heard then: without this, the
            // window stayed behind until a second click into a control it already had focused.
            const vbf::MdiForm* frame = control().form().mdiParent();
            const bool inactiveChild = frame && frame->activeForm() != &control().form();
            if (control().canFocus() && (inactiveChild || control().form().activeControl() != &control())) {
                // The click that brought the focus would put Qt's caret under the pointer and drop the
                // selection the entry made: a text box keeps the runtime's selection until the button
                // is released.
                const bool hold = reason == Qt::MouseFocusReason && dynamic_cast<vbf::TextBox*>(&control()) &&
                                  qobject_cast<QLineEdit*>(editField());
                const QPointer<Binding> alive(this);
                act([this] {
                    vbf::Form& form = control().form();
                    if (const vbf::MdiForm* parent = form.mdiParent(); parent && parent->activeForm() != &form)
                        vbf::ui::activateChild(form);
                    (void)vbf::enterControl(control());
                });
                if (!alive) return false;
                holdingSelection_ = hold;
                // The entry's selection (a box entered by the keys selects its text) is the box's.
                if (qobject_cast<QLineEdit*>(editField())) pullSelection();
            }
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            if (event->type() == QEvent::MouseButtonPress && watched == editField())
                keepEntrySelection(*static_cast<QMouseEvent*>(event));
            const QPointer<Binding> alive(this);
            forwardMouse(watched, *static_cast<QMouseEvent*>(event));
            if (!alive) return false;  // a handler closed the form
            if (!holdingSelection_ || watched != editField()) return false;
            if (event->type() == QEvent::MouseButtonRelease) holdingSelection_ = false;
            return true;
        }
        case QEvent::FocusOut: holdingSelection_ = false; return false;
        case QEvent::KeyPress:
            touchedSinceEntry_ = true;
            return handleKey(*static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod: {
            touchedSinceEntry_ = true;
            auto* im = static_cast<QInputMethodEvent*>(event);
            if (!editField() || im->commitString().isEmpty()) return false;
            pushSelection();
            const std::string text = im->commitString().toStdString();
            act([this, text] { vbf::ui::type(control(), text); });
            return true;
        }
        default: return false;
    }
}

// The user's first click into a text box that took the focus without a click (by Tab, by Enter, or
// because the program put it there) enters it as a click into an unfocused box does: the value its
// entry selected stays selected, so what is typed replaces it. A later click places the caret under
// the pointer, so that one digit can be corrected; so does any click once the user has typed or moved
// the caret, or when the whole value is not selected.
void Binding::keepEntrySelection(const QMouseEvent& press) {
    auto* line = qobject_cast<QLineEdit*>(editField());
    if (!line || !line->hasFocus() || holdingSelection_) return;
    const bool first = !touchedSinceEntry_;
    touchedSinceEntry_ = true;
    if (!first || press.button() != Qt::LeftButton || (press.modifiers() & Qt::ShiftModifier)) return;
    if (!dynamic_cast<vbf::TextBox*>(&control())) return;
    holdingSelection_ = !line->text().isEmpty() && line->selectedText() == line->text();
}

namespace {

int mouseButtonsOf(Qt::MouseButtons buttons) {
    int b = 0;
    if (buttons & Qt::LeftButton) b |= 1;
    if (buttons & Qt::RightButton) b |= 2;
    if (buttons & Qt::MiddleButton) b |= 4;
    return b;
}

int mouseShiftOf(const QMouseEvent& e) {
    int s = 0;
    if (e.modifiers() & Qt::ShiftModifier) s |= key::ShiftMask;
    if (e.modifiers() & Qt::ControlModifier) s |= key::CtrlMask;
    if (e.modifiers() & Qt::AltModifier) s |= key::AltMask;
    return s;
}

}  // namespace

// The mouse events of the control's widget (or of a part of it) reach the runtime only where the
// program listens to them: a widget that nobody asked about keeps Qt's own handling alone. The second
// press of a double click raises no MouseDown, as the system's double click gives none.
void Binding::forwardMouse(QObject* watched, const QMouseEvent& e) {
    auto* from = qobject_cast<QWidget*>(watched);
    if (!from || !widget_ || (from != widget_ && !widget_->isAncestorOf(from))) return;
    if (e.type() == QEvent::MouseButtonDblClick) return;
    // A move that a watched part under the pointer left unhandled comes up to its parent as well: the
    // control under the pointer has had it already.
    if (e.type() == QEvent::MouseMove)
        for (QWidget* under = from->childAt(e.position().toPoint()); under && under != from; under = under->parentWidget())
            if (under->property(kWatchedProperty).toBool()) return;
    vbf::Control& c = control();
    const bool press = e.type() == QEvent::MouseButtonPress;
    const bool move = e.type() == QEvent::MouseMove;
    if (!(press ? c.MouseDown.wired() : move ? c.MouseMove.wired() : c.MouseUp.wired())) return;
    const QPoint at = from->mapTo(widget_, e.position().toPoint());
    const PixelScale& scale = window_.scale();
    const double x = scale.twips(at.x()), y = scale.twips(at.y());
    const int shift = mouseShiftOf(e);
    const int buttons = mouseButtonsOf(move ? e.buttons() : Qt::MouseButtons(e.button()));
    if (!move && buttons == 0) return;
    // The handlers and the window brought up to date after them see what the mouse has selected so far.
    pushSelection();
    act([this, press, move, buttons, shift, x, y] {
        vbf::Control& target = control();
        if (!target.usable() || !target.form().shown() || target.onHiddenTab()) return;
        if (press) {
            vbf::ui::mouseDown(target, buttons, shift, x, y);
        } else if (move) {
            vbf::ui::mouseMove(target, buttons, shift, x, y);
        } else {
            vbf::ui::mouseUp(target, buttons, shift, x, y);
        }
    });
}

bool Binding::handleKey(QKeyEvent& e) {
    const int code = keyCodeOf(e), shift = shiftOf(e);
    if (code == 0) return false;
    if (editField()) return typeIntoField(e, code, shift);
    // Other controls: the keys the runtime acts on go to it; the rest (Space on a button, arrows
    // in a list) the widget handles and reports as a click or a choice.
    const bool runtimeKey = code == key::Return || code == key::Escape || code == key::Tab ||
                            (code >= key::F1 && code <= key::F12) || (shift & (key::CtrlMask | key::AltMask));
    if (!runtimeKey) return false;
    act([this, code, shift] { vbf::ui::key(control().form(), code, shift); });
    return true;
}

bool Binding::typeIntoField(QKeyEvent& e, int code, int shift) {
    if (selectsWithShift(code, shift)) {
        // Qt extends the selection itself; once it has, the selection is the runtime's too, so that a
        // menu or toolbar command that comes next (cut, copy) acts on what the user sees selected.
        QTimer::singleShot(0, this, [this] {
            if (!pulling_ && !window_.syncing()) pushSelection();
        });
        return false;
    }
    pushSelection();
    const QString text = e.text();
    const bool character = !text.isEmpty() && text[0].isPrint() && !(shift & (key::CtrlMask | key::AltMask));
    if (character) {
        const std::string utf8 = text.toStdString();
        act([this, utf8] { vbf::ui::type(control(), utf8); });
    } else if (code == key::Back) {
        act([this] { vbf::ui::type(control(), "\b"); });
    } else {
        const bool byLayout = movesByLayout(editField(), code, shift);
        const QPointer<Binding> alive(this);
        act([this, code, shift] { vbf::ui::key(control().form(), code, shift); });
        if (byLayout && alive) return false;
    }
    return true;
}

void Binding::pushSelection() {
    auto* editable = dynamic_cast<vbf::Editable*>(&control());
    if (!editable) return;
    int start = 0, length = 0;
    if (auto* line = qobject_cast<QLineEdit*>(editField())) {
        start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        length = line->hasSelectedText() ? static_cast<int>(line->selectedText().size()) : 0;
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(editField())) {
        const QTextCursor c = plain->textCursor();
        start = c.selectionStart();
        length = c.selectionEnd() - c.selectionStart();
    } else if (auto* rich = qobject_cast<QTextEdit*>(editField())) {
        const QTextCursor c = rich->textCursor();
        start = runtimePosition(*rich->document(), c.selectionStart());
        length = runtimePosition(*rich->document(), c.selectionEnd()) - start;
    } else {
        return;
    }
    const bool moved = start != editable->editText().selStart() || length != editable->editText().selLength();
    editable->editText().setSelStart(start);
    editable->editText().setSelLength(length);
    // The program follows a selection the user made as one it made itself (a rich box's SelChange).
    if (moved) act([editable] { editable->selectionMoved(); });
}

void Binding::pullSelection() {
    auto* editable = dynamic_cast<vbf::Editable*>(&control());
    if (!editable) return;
    const int start = editable->editText().selStart(), length = editable->editText().selLength();
    if (auto* line = qobject_cast<QLineEdit*>(editField())) {
        const QSignalBlocker block(line);
        // A line edit draws its selection also without the focus: a box the user has left keeps the
        // runtime's selection but shows none; the focus coming back shows it again (FocusIn).
        const bool focused = line->hasFocus() || (widget_ && widget_->hasFocus());
        if (length > 0 && focused) line->setSelection(start, length);
        else line->setCursorPosition(start);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(editField())) {
        const QSignalBlocker block(plain);
        QTextCursor c = plain->textCursor();
        c.setPosition(std::min(start, static_cast<int>(plain->toPlainText().size())));
        if (length > 0) c.setPosition(std::min(start + length, static_cast<int>(plain->toPlainText().size())),
                                      QTextCursor::KeepAnchor);
        plain->setTextCursor(c);
    } else if (auto* rich = qobject_cast<QTextEdit*>(editField())) {
        const QSignalBlocker block(rich);
        QTextCursor c = rich->textCursor();
        c.setPosition(qtPosition(*rich->document(), start));
        if (length > 0) c.setPosition(qtPosition(*rich->document(), start + length), QTextCursor::KeepAnchor);
        rich->setTextCursor(c);
    }
}

}  // namespace platform::qt
