// renderer_test.cpp: the Qt renderer against the runtime under Qt's offscreen platform: code sets
// reach the widgets without raising events twice, user edits on the widgets raise the runtime's
// events in the headless order, twip geometry, modal runs and the MDI frame's menu bar.
#include "platform/qt/renderer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QImage>
#include <QWindow>
#include <utility>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_test_app.h"
#include "platform/forms/focus.h"

namespace platform::qt {
namespace {

using Log = std::vector<std::string>;

class frmZadani : public vbf::Form {
public:
    frmZadani(vbf::Runtime& rt, Log& log) : Form(rt, "frmZadani"), log_(log) {
        setCaption("Zadání");
        move(0, 0, 6000, 4000);
        txtNazev.move(120, 240, 1500, 315);
        cboDruh.move(120, 720, 2000, 315);
        cboDruh.setStyle(vbf::ComboStyle::DropDownList);
        cboDruh.addItem("Rodinný dům");
        cboDruh.addItem("Bytový dům");
        chkVytapeni.move(120, 1200, 2000, 255);
        chkVytapeni.setCaption("Vytápění");
        optA.move(120, 1560, 1500, 255);
        optB.move(1800, 1560, 1500, 255);
        cmdOK.move(120, 2400, 1200, 375);
        cmdOK.setCaption("OK");
        cmdOK.setDefault(true);
        txtNazev.KeyDown += [this](int& k, int) { log_.push_back("KeyDown " + std::to_string(k)); };
        txtNazev.KeyPress += [this](int& a) {
            log_.push_back("KeyPress " + std::to_string(a));
            if (a >= '0' && a <= '9') a = 0;  // no digits in a name
        };
        txtNazev.KeyUp += [this](int& k, int) { log_.push_back("KeyUp " + std::to_string(k)); };
        txtNazev.Change += [this] { log_.push_back("Change " + txtNazev.text()); };
        cboDruh.Click += [this] { log_.push_back("cbo Click " + std::to_string(cboDruh.listIndex())); };
        chkVytapeni.Click += [this] { log_.push_back("chk Click " + std::to_string(chkVytapeni.value())); };
        optA.Click += [this] { log_.push_back("optA Click"); };
        optB.Click += [this] { log_.push_back("optB Click"); };
        cmdOK.Click += [this] {
            log_.push_back("OK Click");
            hide();
        };
    }

    Log& log_;
    vbf::TextBox txtNazev{*this, "txtNazev"};
    vbf::ComboBox cboDruh{*this, "cboDruh"};
    vbf::CheckBox chkVytapeni{*this, "chkVytapeni"};
    vbf::OptionButton optA{*this, "optA"};
    vbf::OptionButton optB{*this, "optB"};
    vbf::CommandButton cmdOK{*this, "cmdOK"};
};

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override { test::app(); }
    template <class W>
    W* widget(const vbf::Control& c) {
        return qobject_cast<W*>(renderer.widgetOf(c));
    }
    void press(QWidget* w, Qt::Key key, const QString& text = {}) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &down);
    }

    QtHost host;
    vbf::Runtime rt{host};
    FormRenderer renderer{rt, host};
    Log log;
};

// A box entered by the keys shows the selection its GotFocus made, so that typing replaces the value:
// reached by Tab (Qt moves the focus) and by Enter (the program moves it).
TEST_F(RendererTest, ABoxEnteredByTheKeysSelectsItsValueSoTypingReplacesIt) {
    vbf::Form f(rt, "frmX");
    f.move(0, 0, 6000, 4000);
    vbf::TextBox a(f, "txtA"), b(f, "txtB"), c(f, "txtC");
    int top = 240;
    for (vbf::TextBox* box : {&a, &b, &c}) {
        box->move(120, top, 1500, 315);
        box->setText("1,0");
        top += 480;
        box->GotFocus += [box] {  // as a number field of a page does
            box->setSelStart(0);
            box->setSelLength(box->editText().length());
        };
    }
    b.KeyDown += [&f](int& k, int) {
        if (k != 13) return;
        vbf::focusNextControl(f);
        k = 0;
    };
    f.show();
    ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == renderer.windowOf(f); }));
    (void)a.setFocus();
    widget<QLineEdit>(a)->setFocus();
    press(widget<QLineEdit>(a), Qt::Key_Tab);
    ASSERT_EQ(f.activeControl(), &b);
    EXPECT_EQ(widget<QLineEdit>(b)->selectedText(), "1,0");
    press(widget<QLineEdit>(b), Qt::Key_2, "2");
    EXPECT_EQ(b.text(), "2");
    press(widget<QLineEdit>(b), Qt::Key_Return, "\r");
    ASSERT_EQ(f.activeControl(), &c);
    ASSERT_TRUE(test::waitUntil([&] { return widget<QLineEdit>(c)->hasFocus(); }));
    EXPECT_EQ(widget<QLineEdit>(c)->selectedText(), "1,0");
    press(widget<QLineEdit>(c), Qt::Key_3, "3");
    EXPECT_EQ(c.text(), "3");
}

TEST_F(RendererTest, CodeSetsReachTheWidgetsAndRaiseTheirEventOnce) {
    frmZadani f(rt, log);
    f.show();
    auto* line = widget<QLineEdit>(f.txtNazev);
    auto* combo = widget<QComboBox>(f.cboDruh);
    auto* check = widget<QCheckBox>(f.chkVytapeni);
    ASSERT_TRUE(line && combo && check);
    f.txtNazev.setText("Škola");
    f.cboDruh.setListIndex(1);
    f.chkVytapeni.setValue(2);
    f.optB.setValue(true);
    EXPECT_EQ(line->text(), "Škola");
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(check->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(widget<QRadioButton>(f.optB)->isChecked());
    EXPECT_EQ(log, (Log{"Change Škola", "cbo Click 1", "chk Click 2", "optB Click"}));
    f.cboDruh.addItem("Škola");
    EXPECT_EQ(combo->count(), 3);
    f.txtNazev.setEnabled(false);
    EXPECT_FALSE(line->isEnabled());
    f.txtNazev.setVisible(false);
    EXPECT_FALSE(line->isVisible());
}

TEST_F(RendererTest, ComboListWidthRowsAndFlatBorderReachTheWidgets) {
    frmZadani f(rt, log);
    f.show();
    auto* combo = widget<QComboBox>(f.cboDruh);
    auto* line = widget<QLineEdit>(f.txtNazev);
    ASSERT_TRUE(combo && line);
    f.cboDruh.setHorizontalExtent(150);
    vbf::SetComboBoxListWidth(f.cboDruh, 2.0);
    EXPECT_EQ(combo->view()->minimumWidth(), 300);
    vbf::SetComboDropDownRows(f.cboDruh, 25);
    EXPECT_EQ(combo->maxVisibleItems(), 25);
    EXPECT_TRUE(line->styleSheet().isEmpty());
    vbf::SetFlatBorder(f.txtNazev);
    EXPECT_TRUE(line->styleSheet().contains("border: 1px solid"));
}

// A flat button with a colour of its own (the colour bar of a layer row) is painted in that colour, and
// in the plain face again once its colour is the system's button face.
TEST_F(RendererTest, AFlatButtonShowsItsOwnColourAsItsFace) {
    frmZadani f(rt, log);
    f.cmdOK.setCaption("");
    vbf::SetFlatBorder(f.cmdOK);
    f.show();
    auto* button = widget<QPushButton>(f.cmdOK);
    ASSERT_TRUE(button);
    const auto centre = [button] {
        const QImage image = button->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    };
    f.cmdOK.setBackColor(vbf::Color{0x0000FF});  // red, as the program keeps colours (blue green red)
    EXPECT_EQ(centre(), QColor(255, 0, 0));
    f.cmdOK.setBackColor(vbf::Color{0x8000000F});
    EXPECT_NE(centre(), QColor(255, 0, 0));
    // A layer without a colour of its own shows the active title bar's system colour, which is no
    // widget's own face: the desktop's colour of an active selection.
    const QColor active = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    f.cmdOK.setBackColor(vbf::Color{0x80000002});
    EXPECT_EQ(centre(), active);
    f.optA.setBackColor(vbf::Color{0x80000002});
    EXPECT_EQ(widget<QWidget>(f.optA)->palette().color(QPalette::Active, QPalette::Window), active);
}

TEST_F(RendererTest, ControlsSitAtTheirTwipGeometry) {
    frmZadani f(rt, log);
    f.show();
    const PixelScale& s = renderer.scale();
    EXPECT_EQ(widget<QLineEdit>(f.txtNazev)->geometry(), QRect(s.px(120), s.px(240), s.px(1500), s.px(315)));
    f.cmdOK.move(600, 2400, 1800, 375);
    EXPECT_EQ(widget<QPushButton>(f.cmdOK)->geometry(), QRect(s.px(600), s.px(2400), s.px(1800), s.px(375)));
    EXPECT_EQ(renderer.windowOf(f)->windowTitle(), "Zadání");
}

TEST_F(RendererTest, TypingRunsTheKeyEventsLikeHeadlessAndShowsTheRuntimesText) {
    frmZadani f(rt, log);
    f.show();
    auto* line = widget<QLineEdit>(f.txtNazev);
    press(line, Qt::Key_A, "a");
    press(line, Qt::Key_5, "5");  // cancelled in KeyPress
    press(line, Qt::Key_unknown, "č");
    EXPECT_EQ(f.txtNazev.text(), "ač");
    EXPECT_EQ(line->text(), "ač");
    EXPECT_EQ(line->cursorPosition(), 2);
    EXPECT_EQ(log, (Log{"KeyDown 65", "KeyPress 97", "Change a", "KeyUp 65", "KeyDown 53", "KeyPress 53", "KeyUp 53",
                        "KeyDown 229", "KeyPress 269", "Change ač", "KeyUp 229"}));
    log.clear();
    press(line, Qt::Key_Backspace);
    EXPECT_EQ(line->text(), "a");
    EXPECT_EQ(log, (Log{"KeyDown 8", "KeyPress 8", "Change a", "KeyUp 8"}));
}

// A click into a box holding a value selects it (the press does not move the caret under the pointer),
// so the typed text replaces it; Ctrl+A selects all again after the caret moved.
TEST_F(RendererTest, AClickIntoABoxSelectsItsValueSoTypingReplacesIt) {
    frmZadani f(rt, log);
    f.show();
    ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == renderer.windowOf(f); }));
    f.txtNazev.setText("Dům");
    (void)f.cboDruh.setFocus();
    widget<QComboBox>(f.cboDruh)->setFocus();
    auto* line = widget<QLineEdit>(f.txtNazev);
    const QPointF at(line->width() - 4, line->height() / 2);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, line->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&e);  // the user's click: Qt gives the focus on it
        (void)QCoreApplication::instance()->notify(line, &e);
    }
    EXPECT_EQ(f.activeControl(), &f.txtNazev);
    EXPECT_EQ(line->selectedText(), "Dům");
    press(line, Qt::Key_S, "S");
    EXPECT_EQ(f.txtNazev.text(), "S");
    line->setCursorPosition(1);
    QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    QCoreApplication::sendEvent(line, &ctrlA);
    EXPECT_EQ(line->selectedText(), "S");
    press(line, Qt::Key_unknown, "č");
    EXPECT_EQ(f.txtNazev.text(), "č");
    // Left for another box, it keeps the runtime's selection but shows none, however often the window
    // is brought up to date; back in the box the selection shows again.
    f.txtNazev.setSelStart(0);
    f.txtNazev.setSelLength(1);
    (void)f.cboDruh.setFocus();
    widget<QComboBox>(f.cboDruh)->setFocus();
    renderer.syncAll();
    EXPECT_EQ(f.txtNazev.selLength(), 1);
    EXPECT_FALSE(line->hasSelectedText());
    (void)f.txtNazev.setFocus();
    line->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(line->selectedText(), "č");
}

// The user's first click into a box that already holds the focus (entered by Tab, or put there by the
// program) keeps the value its entry selected, as a click into an unfocused box does, so the typed
// digit replaces it; a click after the user's own click or keys places the caret under the pointer, so
// that one digit can be corrected.
TEST_F(RendererTest, TheFirstClickIntoAFocusedBoxKeepsItsValueSelectedAndALaterOnePlacesTheCaret) {
    vbf::Form f(rt, "frmX");
    f.move(0, 0, 6000, 4000);
    vbf::TextBox a(f, "txtA"), b(f, "txtB");
    a.move(120, 240, 1500, 315);
    b.move(120, 720, 1500, 315);
    b.GotFocus += [&b] {  // as a number field of a page does
        b.setSelStart(0);
        b.setSelLength(b.editText().length());
    };
    f.show();
    ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == renderer.windowOf(f); }));
    auto* line = widget<QLineEdit>(b);
    const auto click = [line] {  // the user's click at the box's right end, past the value
        const QPointF at(line->width() - 4, line->height() / 2);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, line->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QSpontaneKeyEvent::setSpontaneous(&e);
            (void)QCoreApplication::instance()->notify(line, &e);
        }
    };
    const auto typed = [&](const QString& digit) {
        press(line, Qt::Key_5, digit);
        return b.text();
    };
    struct Case {
        const char* entry;
        std::function<void()> enter;
        std::string afterOneClick;  // the box's value after one more click and "5" typed
    };
    const std::vector<Case> cases{
        {"by Tab", [&] { press(widget<QLineEdit>(a), Qt::Key_Tab); }, "5"},
        {"by the program", [&] { (void)b.setFocus(); line->setFocus(Qt::OtherFocusReason); }, "5"},
        {"by a click", [&] { click(); }, "25,05"},
        {"by Tab, then the keys select all",
         [&] {
             press(widget<QLineEdit>(a), Qt::Key_Tab);
             press(line, Qt::Key_End);
             QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
             QCoreApplication::sendEvent(line, &ctrlA);
         },
         "25,05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        b.setText("25,0");
        (void)a.setFocus();
        widget<QLineEdit>(a)->setFocus();
        c.enter();
        ASSERT_EQ(f.activeControl(), &b);
        ASSERT_EQ(line->selectedText(), "25,0");
        click();
        EXPECT_EQ(typed("5"), c.afterOneClick);
        // Once the user has clicked into it, the next click places the caret where the pointer is.
        b.setText("25,0");
        b.setSelStart(0);
        b.setSelLength(4);
        renderer.syncAll();
        click();
        EXPECT_FALSE(line->hasSelectedText());
        EXPECT_EQ(typed("5"), "25,05");
    }
}

// What Shift with the arrows selects in a box (Qt extends the selection itself) becomes the runtime's
// selection, so a menu command that comes next without a key of its own acts on it.
TEST_F(RendererTest, WhatShiftAndTheArrowsSelectIsTheRuntimesSelection) {
    frmZadani f(rt, log);
    f.show();
    ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == renderer.windowOf(f); }));
    f.txtNazev.setText("Dům");
    (void)f.txtNazev.setFocus();
    auto* line = widget<QLineEdit>(f.txtNazev);
    line->setFocus(Qt::OtherFocusReason);
    f.txtNazev.setSelStart(3);
    renderer.syncAll();
    for (int i = 0; i < 2; ++i) {
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
        QCoreApplication::sendEvent(line, &left);
    }
    EXPECT_EQ(line->selectedText(), "ům");
    ASSERT_TRUE(test::waitUntil([&] { return f.txtNazev.selLength() == 2; }));
    EXPECT_EQ(f.txtNazev.selText(), "ům");
}

// The mouse reaches the runtime's MouseDown, MouseMove and MouseUp of a box that listens to them, at
// the point in twips from the box's corner with the buttons held: a box that follows the left button
// moves on the screen by what the pointer moved.
TEST_F(RendererTest, TheMouseOverABoxReachesItsMouseEvents) {
    frmZadani f(rt, log);
    vbf::Twips grabX = 0, grabY = 0;
    f.txtNazev.MouseDown += [&](int button, int shift, vbf::Twips x, vbf::Twips y) {
        log.push_back("MouseDown " + std::to_string(button) + " " + std::to_string(shift));
        grabX = x;
        grabY = y;
    };
    f.txtNazev.MouseMove += [&](int buttons, int, vbf::Twips x, vbf::Twips y) {
        log.push_back("MouseMove " + std::to_string(buttons));
        if (buttons == 1)
            f.txtNazev.move(f.txtNazev.left() + x - grabX, f.txtNazev.top() + y - grabY, f.txtNazev.width(),
                            f.txtNazev.height());
    };
    f.txtNazev.MouseUp += [&](int button, int, vbf::Twips, vbf::Twips) {
        log.push_back("MouseUp " + std::to_string(button));
    };
    vbf::PictureBox scheme(f, "picSchema");
    scheme.move(2000, 2000, 1500, 1000);
    scheme.MouseDown += [&](int button, int, vbf::Twips, vbf::Twips) { log.push_back("pic MouseDown " + std::to_string(button)); };
    scheme.MouseUp += [&](int button, int, vbf::Twips, vbf::Twips) { log.push_back("pic MouseUp " + std::to_string(button)); };
    scheme.Click += [&] { log.push_back("pic Click"); };
    f.show();
    ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == renderer.windowOf(f); }));
    auto* line = widget<QLineEdit>(f.txtNazev);
    ASSERT_NE(line, nullptr);
    const QPoint before = line->pos();
    const auto send = [line](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
                             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMouseEvent e(type, at, line->mapToGlobal(at), button, held, modifiers);
        QCoreApplication::sendEvent(line, &e);
    };
    send(QEvent::MouseButtonPress, QPointF(10, 5), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    send(QEvent::MouseMove, QPointF(50, 25), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPointF(10, 5), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(line->pos(), before + QPoint(40, 20));
    send(QEvent::MouseButtonPress, QPointF(10, 5), Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, QPointF(30, 5), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(line->pos(), before + QPoint(40, 20)) << "only the left button drags";
    EXPECT_EQ(log, (Log{"MouseDown 1 1", "MouseMove 1", "MouseUp 1", "MouseDown 2 0", "MouseMove 2"}));
    log.clear();
    QWidget* picture = renderer.widgetOf(scheme);
    ASSERT_NE(picture, nullptr);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const QPointF at(5, 5);
        QMouseEvent e(type, at, picture->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &e);
    }
    EXPECT_EQ(log, (Log{"pic MouseDown 1", "pic MouseUp 1", "pic Click"})) << "a click's events in their order";
    // What the mouse selected stays selected when the box's handler has run.
    f.txtNazev.setText("Dům a zahrada");
    (void)f.txtNazev.setFocus();
    line->setFocus(Qt::OtherFocusReason);
    line->setSelection(0, 3);
    send(QEvent::MouseButtonRelease, QPointF(30, 5), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(line->selectedText(), "Dům");
    EXPECT_EQ(f.txtNazev.selText(), "Dům");
}

// A tab strip whose tool tip follows the pointer sees the moves over its captions with no button held
// (Qt sends those only to a tracking widget), once although the strip's caption row leaves them to it.
TEST_F(RendererTest, AMoveWithoutAButtonReachesATabStripThatFollowsThePointer) {
    frmZadani f(rt, log);
    vbf::TabControl strip(f, "SSTab4");
    strip.move(0, 3000, 6000, 1500);
    strip.setTabs(3);
    for (int i = 0; i < 3; ++i) strip.setTabCaption(i, std::to_string(i + 1) + ". výplň");
    strip.MouseMove += [&](int buttons, int, vbf::Twips x, vbf::Twips) {
        log.push_back("MouseMove " + std::to_string(buttons) + (x > 0 ? " right" : " corner"));
        strip.setToolTipText("pod ukazatelem");
    };
    f.show();
    ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == renderer.windowOf(f); }));
    auto* bar = renderer.widgetOf(strip)->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->hasMouseTracking());
    const QPointF at(bar->tabRect(1).center());
    QMouseEvent e(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &e);
    EXPECT_EQ(log, (Log{"MouseMove 0 right"}));
    EXPECT_EQ(strip.toolTipText(), "pod ukazatelem");
}

TEST_F(RendererTest, UserClicksAndChoicesGoThroughTheRuntime) {
    frmZadani f(rt, log);
    f.show();
    widget<QCheckBox>(f.chkVytapeni)->click();
    EXPECT_EQ(f.chkVytapeni.value(), 1);
    widget<QRadioButton>(f.optA)->click();
    widget<QRadioButton>(f.optB)->click();
    EXPECT_FALSE(f.optA.value());
    EXPECT_FALSE(widget<QRadioButton>(f.optA)->isChecked());  // the runtime's group, not Qt's
    EXPECT_TRUE(widget<QRadioButton>(f.optB)->isChecked());
    auto* combo = widget<QComboBox>(f.cboDruh);
    press(combo, Qt::Key_Down);
    EXPECT_EQ(f.cboDruh.listIndex(), 0);
    EXPECT_EQ(f.activeControl(), &f.cboDruh);
    EXPECT_EQ(log, (Log{"chk Click 1", "optA Click", "optB Click", "cbo Click 0"}));
}

TEST_F(RendererTest, EnterClicksTheDefaultButtonAndTheModalShowReturns) {
    vbf::Form owner(rt, "frmMain");
    owner.show();
    frmZadani f(rt, log);
    host.post([&] { press(widget<QLineEdit>(f.txtNazev), Qt::Key_Return); });
    f.show(true);
    EXPECT_FALSE(f.shown());
    EXPECT_FALSE(renderer.windowOf(f)->isVisible());
    EXPECT_EQ(log, (Log{"OK Click"}));

    log.clear();
    host.post([&] { widget<QPushButton>(f.cmdOK)->click(); });
    f.show(true);
    EXPECT_EQ(log, (Log{"OK Click"}));
    (void)f.unload();
    test::waitUntil([&] { return renderer.windowOf(f) == nullptr; });
    EXPECT_EQ(renderer.windowOf(f), nullptr);
}

// What the window system hears of a named window: each show and hide, and whether the window was
// modal when it was shown.
class WindowShowings : public QObject {
public:
    explicit WindowShowings(QString name) : name_(std::move(name)) { qApp->installEventFilter(this); }
    ~WindowShowings() override { qApp->removeEventFilter(this); }
    Log events;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->isWindow() && w->objectName() == name_) {
            if (e->type() == QEvent::Show) events.push_back(w->isModal() ? "show modal" : "show");
            if (e->type() == QEvent::Hide) events.push_back("hide");
        }
        return false;
    }

private:
    QString name_;
};

// A modal form's window is modal from its first showing and is shown once per run: a window taken
// back and shown again while the window manager maps it may never appear, the program blocked
// behind it. During the run it is on the screen and the application's modal window.
TEST_F(RendererTest, AModalFormsWindowIsShownModalOnceAndIsOnTheScreen) {
    vbf::Form owner(rt, "frmMain");
    owner.show();
    frmZadani f(rt, log);
    WindowShowings showings("frmZadani");
    for (int run = 0; run < 2; ++run) {
        bool onScreen = false, blocking = false;
        host.post([&] {
            QWidget* w = renderer.windowOf(f);
            onScreen = w && test::waitUntil([w] { return w->windowHandle() && w->windowHandle()->isExposed(); });
            blocking = w && QApplication::activeModalWidget() == w;
            f.hide();
        });
        f.show(true);
        EXPECT_TRUE(onScreen) << run;
        EXPECT_TRUE(blocking) << run;
        EXPECT_FALSE(renderer.windowOf(f)->isModal()) << run;  // shown later without a run, it blocks nobody
    }
    EXPECT_EQ(showings.events, (Log{"show modal", "hide", "show modal", "hide"}));
    f.show();
    EXPECT_FALSE(renderer.windowOf(f)->isModal());
}

// A page's closing question answered "Ne" after a warning about a value: the page is the active
// window again, so a click into another of its fields moves the focus there (Qt moves the focus on a
// click only in the active window).
TEST_F(RendererTest, AfterTheClosingQuestionIsAnsweredNoAClickMovesTheFocus) {
    vbf::Form owner(rt, "frmMain");
    owner.show();
    vbf::Form page(rt, "frmPage");
    page.move(0, 0, 6000, 4000);
    vbf::TextBox teplota(page, "txtTeplota"), vlhkost(page, "txtVlhkost");
    teplota.move(120, 120, 1500, 315);
    vlhkost.move(120, 600, 1500, 315);
    page.QueryUnload += [&](bool& cancel) {
        (void)rt.host().msgBox("Hodnota leží mimo rozsah.", vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation,
                               "Kontrola hodnot");
        cancel = rt.host().msgBox("Chcete přesto ukončit zadávání?", vbf::MsgButtons::YesNo,
                                  vbf::MsgIcon::Question, "Kontrola hodnot") == vbf::MsgResult::No;
    };
    // Each box is answered once it is the modal window: the warning with OK, the question with "Ne".
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return host.post(answer);
        for (QAbstractButton* b : box->buttons())
            if (b->text() == (box->buttons().size() == 1 ? "OK" : "Ne")) return b->click();
    };
    bool stillShown = false;
    vbf::Control* focused = nullptr;
    host.post([&] {
        ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == renderer.windowOf(page); }));
        host.post(answer);
        host.post([&] { host.post(answer); });
        renderer.windowOf(page)->close();  // the close box
        stillShown = page.shown();
        (void)test::waitUntil([&] { return QApplication::activeWindow() == renderer.windowOf(page); });
        QWidget* field = renderer.widgetOf(vlhkost);
        const QPointF at(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, at, field->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&press);  // the user's click: Qt gives the focus on it
        (void)QCoreApplication::instance()->notify(field, &press);  // as delivered: sendEvent drops the mark
        focused = page.activeControl();
        page.hide();
    });
    page.show(true);
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(focused, &vlhkost);
}

// A dialog over a modal window, with two frames at one place, one of them hidden before the showing:
// the modal runs' window changes keep the hidden one off the screen, and it follows the model later.
TEST_F(RendererTest, AFrameHiddenBeforeANestedModalShowStaysHidden) {
    vbf::Form owner(rt, "frmMain");
    owner.show();
    vbf::Form page(rt, "frmPage");
    page.move(0, 0, 6000, 4000);
    vbf::Form dialog(rt, "frmDialog");
    dialog.move(0, 0, 5000, 3000);
    vbf::Frame shares(dialog, "Frame2"), roles(dialog, "Frame3");
    for (vbf::Frame* f : {&shares, &roles}) f->move(120, 120, 3000, 1500);
    roles.setVisible(false);
    bool seen = false, shown_later = false;
    host.post([&] {
        host.post([&] {
            const QWidget* a = renderer.widgetOf(shares);
            const QWidget* b = renderer.widgetOf(roles);
            seen = a && b && a->isVisible() && !b->isVisible();
            roles.setVisible(true);
            shown_later = b && b->isVisible();
            dialog.hide();
        });
        dialog.show(true);
        page.hide();
    });
    page.show(true);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(shown_later);
}

TEST_F(RendererTest, CloseBoxAsksQueryUnloadWhichMayRefuse) {
    frmZadani f(rt, log);
    bool refuse = true;
    f.QueryUnload += [&](bool& cancel) { cancel = refuse; };
    f.show();
    renderer.windowOf(f)->close();
    EXPECT_TRUE(f.shown());
    refuse = false;
    renderer.windowOf(f)->close();
    EXPECT_FALSE(f.loaded());
}

class frmUloha : public vbf::Form {
public:
    frmUloha(vbf::Runtime& rt, vbf::MdiForm& frame) : Form(rt, "frmUloha") {
        setMdiParent(frame);
        setCaption("Úloha");
        mnuZona.setCaption("&Zóna");
        mnuNova.setCaption("Nová");
    }
    vbf::Menu mnuZona{*this, "mnuZona"};
    vbf::Menu mnuNova{*this, "mnuNova", &mnuZona};
};

class MDIKalorin : public vbf::MdiForm {
public:
    explicit MDIKalorin(vbf::Runtime& rt) : MdiForm(rt, "MDIKalorin") {
        mnuSoubor.setCaption("&Soubor");
        mnuKonec.setCaption("Konec");
        mnuZobrazit.setCaption("&Zobrazit");
        mnuListaNastroju.setCaption("Lišta nástrojů");
        mnuListaNastroju.setChecked(true);
    }
    vbf::Menu mnuSoubor{*this, "mnuSoubor"};
    vbf::Menu mnuKonec{*this, "mnuKonec", &mnuSoubor};
    vbf::Menu mnuZobrazit{*this, "mnuZobrazit"};
    vbf::Menu mnuListaNastroju{*this, "mnuListaNastroju", &mnuZobrazit};
};

QStringList menuTitles(QWidget* window) {
    QStringList out;
    for (QAction* a : static_cast<QMainWindow*>(window)->menuBar()->actions())
        if (a->isVisible()) out << a->text();
    return out;
}

TEST_F(RendererTest, ActiveMdiChildsMenusReplaceTheFrames) {
    MDIKalorin frame(rt);
    frame.show();
    QWidget* main = renderer.windowOf(frame);
    EXPECT_EQ(menuTitles(main), (QStringList{"&Soubor", "&Zobrazit"}));
    frame.mnuZobrazit.setVisible(false);
    EXPECT_EQ(menuTitles(main), (QStringList{"&Soubor"}));
    frmUloha child(rt, frame);
    child.show();
    host.doEvents();
    renderer.syncAll();
    EXPECT_EQ(menuTitles(main), (QStringList{"&Zóna"}));
    (void)child.unload();
    renderer.syncAll();
    EXPECT_EQ(menuTitles(main), (QStringList{"&Soubor"}));
}

}  // namespace
}  // namespace platform::qt

namespace platform::qt {
namespace {

// An MDI child opens with its designed client size, maximised or not, below the frame's top strip.
TEST_F(RendererTest, MdiChildOpensWithItsDesignedSize) {
    MDIKalorin frame(rt);
    vbf::PictureBox strip(frame, "Picture1");
    strip.align = 1;
    strip.move(0, 0, 9000, 420);
    frame.move(0, 0, 15000, 12000);
    frame.show();
    frmUloha child(rt, frame);
    child.move(0, 0, 6120, 4665);
    child.show();
    host.doEvents();
    renderer.syncAll();
    auto* sub = qobject_cast<QMdiSubWindow*>(renderer.windowOf(child));
    ASSERT_NE(sub, nullptr);
    const PixelScale& px = renderer.scale();
    EXPECT_EQ(sub->widget()->size(), QSize(px.px(child.scaleWidth()), px.px(child.scaleHeight())));
    EXPECT_EQ(sub->widget()->width(), 400);
    EXPECT_GE(sub->y(), 0);  // in the area, which starts below the strip
    const QWidget* area = sub->parentWidget();
    EXPECT_EQ(area->mapTo(renderer.windowOf(frame), QPoint(0, 0)).y(),
              renderer.widgetOf(strip)->mapTo(renderer.windowOf(frame), QPoint(0, 28)).y());

    sub->showMaximized();
    EXPECT_TRUE(test::waitUntil([&] { return child.width() > 6120; }));  // the form follows the area
    EXPECT_EQ(sub->size(), area->size());
}

// A maximised child follows each new size of its frame, larger or smaller, and not one change late:
// the area sizes it while the frame's own change is being shown.
TEST_F(RendererTest, MaximisedChildFollowsEveryNewSizeOfItsFrame) {
    MDIKalorin frame(rt);
    vbf::PictureBox strip(frame, "Picture1");
    strip.align = 1;
    strip.move(0, 0, 9000, 420);
    frame.move(0, 0, 15000, 12000);
    frame.show();
    frmUloha child(rt, frame);
    child.move(0, 0, 6120, 4665);
    child.show();
    host.doEvents();
    renderer.syncAll();
    auto* sub = qobject_cast<QMdiSubWindow*>(renderer.windowOf(child));
    ASSERT_NE(sub, nullptr);
    sub->showMaximized();
    ASSERT_TRUE(test::waitUntil([&] { return child.width() > 6120; }));
    const PixelScale& px = renderer.scale();
    QWidget* main = renderer.windowOf(frame);
    const auto followsArea = [&] {
        QCoreApplication::processEvents();
        return sub->widget()->size() == QSize(px.px(child.scaleWidth()), px.px(child.scaleHeight()));
    };
    for (const QSize change : {QSize(160, 90), QSize(-240, -120)}) {
        const vbf::Twips before = child.width();
        main->resize(main->size() + change);
        EXPECT_TRUE(test::waitUntil([&] { return child.width() != before && followsArea(); }))
            << change.width() << ": the form is " << px.px(child.scaleWidth()) << " px wide, its window "
            << sub->widget()->width();
    }
}

}  // namespace
}  // namespace platform::qt
