// renderer_window_test.cpp: what the window system does to a form's window and what the form
// hears of it. The window manager sizes a top-level window (a spontaneous resize of the outer
// window, nothing spontaneous reaches the client): the form takes the size once, and the sizes
// the renderer asked for itself do not come back as the user's. Maximising and restoring reach
// the form too. A window that becomes active gives the focus to its form's active control, and an
// MDI child left behind does not take it back; a press into a control of an MDI child behind the
// active one makes it the active one at once. A control's handle does not lead to a control made
// later in its place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/menu.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"
#include "platform/forms/ui.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_test_app.h"
#include "platform/qt/renderer.h"

namespace platform::qt {
namespace {

// A viewer-like window: a menu, a field that follows the window's width in Resize.
class frmProhlizec : public vbf::Form {
public:
    explicit frmProhlizec(vbf::Runtime& rt) : Form(rt, "frmProhlizec") {
        setCaption("Prohlížeč");
        move(0, 0, 6000, 4500);
        mnuSoubor.setCaption("&Soubor");
        mnuKonec.setCaption("Konec");
        txtObsah.move(0, 0, 5000, 3000);
        Resize += [this] {
            ++resizes;
            txtObsah.setWidth(std::max<vbf::Twips>(0, scaleWidth()));
        };
    }
    int resizes = 0;
    vbf::Menu mnuSoubor{*this, "mnuSoubor"};
    vbf::Menu mnuKonec{*this, "mnuKonec", &mnuSoubor};
    vbf::TextBox txtObsah{*this, "txtObsah"};
};

class frmRamec : public vbf::MdiForm {
public:
    explicit frmRamec(vbf::Runtime& rt) : MdiForm(rt, "frmRamec") {
        move(0, 0, 12000, 9000);
        mnuSoubor.setCaption("&Soubor");
        Resize += [this] { ++resizes; };
    }
    int resizes = 0;
    vbf::Menu mnuSoubor{*this, "mnuSoubor"};
};

class RendererWindowTest : public ::testing::Test {
protected:
    void SetUp() override { test::app(); }

    // The window manager gave the window this outer size: Qt has the geometry, then the event.
    static void windowManagerResizes(QWidget* window, QSize outer) {
        const QSize old = window->size();
        window->resize(outer);
        QResizeEvent e(outer, old);
        QSpontaneKeyEvent::setSpontaneous(&e);
        (void)QCoreApplication::instance()->notify(window, &e);
    }
    // The form's Width and Height for a top-level window of this outer size.
    [[nodiscard]] std::pair<vbf::Twips, vbf::Twips> formSizeFor(QMainWindow* main, QSize outer) {
        const PixelScale& px = renderer.scale();
        const int menu = main->menuBar()->isVisible() ? main->menuBar()->sizeHint().height() : 0;
        return {px.twips(outer.width()) + 120,
                px.twips(outer.height() - menu) + 120 + host.screen().captionHeight};
    }

    QtHost host;
    vbf::Runtime rt{host};
    FormRenderer renderer{rt, host};
};

TEST_F(RendererWindowTest, TheWindowManagersResizeReachesTheFormOnceAndTheRenderersOwnDoesNot) {
    frmProhlizec f(rt);
    f.show();
    auto* main = qobject_cast<QMainWindow*>(renderer.windowOf(f));
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->menuBar()->isVisible());
    const int before = f.resizes;

    const QSize dragged = main->size() + QSize(150, 90);
    windowManagerResizes(main, dragged);
    const auto [width, height] = formSizeFor(main, dragged);
    EXPECT_EQ(f.width(), width);
    EXPECT_EQ(f.height(), height);
    EXPECT_EQ(f.resizes, before + 1);
    EXPECT_EQ(main->size(), dragged);  // the form's size shows as the same window: no shrinking
    EXPECT_EQ(renderer.widgetOf(f.txtObsah)->width(), main->centralWidget()->width());

    // Code sizes the window twice; the window system confirms both sizes afterwards.
    f.setWidth(7000);
    const QSize first = main->size();
    f.setHeight(5000);
    const QSize second = main->size();
    const int afterCode = f.resizes;
    windowManagerResizes(main, first);
    windowManagerResizes(main, second);
    EXPECT_EQ(f.width(), 7000);
    EXPECT_EQ(f.height(), 5000);
    EXPECT_EQ(f.resizes, afterCode);
}

// A window is kept on the screen: a stored place off it is brought back before the window shows, a
// form larger than the screen gets a window that fits and scrolls it whole, and a window made smaller
// than the form's design scrolls instead of handing the form (and its Resize) a smaller size.
TEST_F(RendererWindowTest, AWindowFitsTheScreenAndScrollsAFormItCannotHoldWhole) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const PixelScale& px = renderer.scale();
    frmProhlizec stray(rt);
    stray.setDesignSize(6000, 4500);
    stray.move(px.twips(screen.right() + 400), px.twips(screen.bottom() + 300), 6000, 4500);  // a larger screen's
    stray.show();
    auto* window = qobject_cast<QMainWindow*>(renderer.windowOf(stray));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->frameGeometry().x() << "," << window->frameGeometry().y();

    frmProhlizec large(rt);
    const vbf::Twips width = px.twips(screen.width() + 300), height = px.twips(screen.height() + 200);
    large.setDesignSize(width, height);
    large.move(0, 0, width, height);
    large.show();
    auto* main = qobject_cast<QMainWindow*>(renderer.windowOf(large));
    ASSERT_NE(main, nullptr);
    auto* scroller = qobject_cast<QScrollArea*>(main->centralWidget());
    ASSERT_NE(scroller, nullptr);
    EXPECT_TRUE(screen.contains(main->frameGeometry()));
    EXPECT_EQ(scroller->widget()->size(), QSize(px.px(large.scaleWidth()), px.px(large.scaleHeight())));
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(scroller->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(large.width(), width) << "the form keeps its designed size";

    // At its design size the window holds the form whole: no scroll bar; dragged smaller, both.
    auto* strayScroller = qobject_cast<QScrollArea*>(window->centralWidget());
    ASSERT_NE(strayScroller, nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(strayScroller->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(strayScroller->verticalScrollBar()->isVisible());
    const int resizes = stray.resizes;
    windowManagerResizes(window, window->size() - QSize(120, 80));  // the user drags it smaller
    EXPECT_EQ(stray.width(), 6000);
    EXPECT_EQ(stray.height(), 4500);
    EXPECT_EQ(stray.resizes, resizes);
    QCoreApplication::processEvents();
    EXPECT_TRUE(strayScroller->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(strayScroller->verticalScrollBar()->isVisible());
    windowManagerResizes(window, window->size() + QSize(300, 0));  // and larger: the form follows
    EXPECT_GT(stray.width(), 6000);
}

// A fixed dialog border: the window has the form's size as its minimum and maximum (the window
// manager offers no resizing), follows a size set by code, and has no minimise or maximise button; a
// sizable window keeps both.
TEST_F(RendererWindowTest, AFixedDialogBorderKeepsTheWindowAtTheFormsSize) {
    frmProhlizec fixed(rt);
    fixed.setBorder(vbf::FormBorder::FixedDialog);
    fixed.show();
    QWidget* w = renderer.windowOf(fixed);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->minimumSize(), w->size());
    EXPECT_EQ(w->maximumSize(), w->size());
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    fixed.setWidth(7000);
    EXPECT_EQ(w->maximumSize(), w->size());
    EXPECT_EQ(w->width(), renderer.scale().px(fixed.scaleWidth()));

    // Without a control box the title bar offers no button at all.
    vbf::Form boxless(rt, "frmBoxless");
    boxless.setControlBox(false);
    boxless.show();
    QWidget* b = renderer.windowOf(boxless);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->windowFlags() &
                 (Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));

    vbf::Form sizable(rt, "frmSizable");
    sizable.move(0, 0, 5000, 4000);
    sizable.show();
    QWidget* s = renderer.windowOf(sizable);
    EXPECT_NE(s->minimumSize(), s->maximumSize());
    EXPECT_TRUE(s->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// A form that keeps a minimum size in its Resize names it: the window manager then stops a drag of
// its window there, so that the buttons at its bottom never scroll out of sight.
TEST_F(RendererWindowTest, AWindowIsNotDraggedBelowTheFormsMinimumSize) {
    frmProhlizec f(rt);
    f.setMinimumSize(6000, 4500);
    f.show();
    auto* main = qobject_cast<QMainWindow*>(renderer.windowOf(f));
    ASSERT_NE(main, nullptr);
    const QSize least = main->minimumSize();
    const auto [width, height] = formSizeFor(main, least);
    EXPECT_EQ(width, 6000);
    EXPECT_EQ(height, 4500);

    windowManagerResizes(main, QSize(200, 150));  // Qt keeps the window at its minimum, as a drag would
    EXPECT_EQ(main->size(), least);
    EXPECT_EQ(f.width(), 6000);

    f.setMinimumSize(0, 0);  // no minimum: the window may be made smaller again (and scrolls)
    EXPECT_EQ(main->minimumSize(), QSize(0, 0));
}

// A modal window without a control box is a dialog over the window it was opened from, so that the
// window manager minimises and restores the two together and lists no task-bar entry for it.
TEST_F(RendererWindowTest, AModalWindowWithoutAControlBoxStandsOverItsOwner) {
    frmProhlizec owner(rt);
    owner.show();
    QWidget* o = renderer.windowOf(owner);
    ASSERT_NE(o, nullptr);
    o->activateWindow();
    ASSERT_TRUE(test::waitUntil([o] { return QApplication::activeWindow() == o; }));
    vbf::Form boxless(rt, "frmNastaveni");
    boxless.setBorder(vbf::FormBorder::FixedDialog);
    boxless.setControlBox(false);
    bool dialog = false;
    const QWindow* transientParent = nullptr;
    host.post([&] {
        if (QWidget* b = renderer.windowOf(boxless)) {
            dialog = b->windowType() == Qt::Dialog;
            if (b->windowHandle()) transientParent = b->windowHandle()->transientParent();
        }
        boxless.hide();
    });
    boxless.show(true);
    EXPECT_TRUE(dialog);
    EXPECT_EQ(transientParent, o->windowHandle());
}

// A top-most window is kept above the others: set before the showing it is part of the window's flags,
// switched while shown it reaches the native window without hiding the window.
TEST_F(RendererWindowTest, ATopMostWindowStaysAboveWhileShownAndCanBeSwitchedOff) {
    const auto on_top = [](QWidget* w) {
        return w->windowHandle() ? w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint)
                                 : w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    };
    vbf::Form splash(rt, "frmUvod");
    splash.setTopMost(true);
    splash.show();
    QWidget* w = renderer.windowOf(splash);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(on_top(w));
    splash.setTopMost(false);
    EXPECT_FALSE(on_top(w));
    EXPECT_TRUE(w->isVisible());
    splash.setTopMost(true);
    EXPECT_TRUE(on_top(w));
    EXPECT_TRUE(w->isVisible());

    frmProhlizec plain(rt);
    plain.show();
    EXPECT_FALSE(on_top(renderer.windowOf(plain)));
}

// The frame's code-side size and the user's count its menu bar alike: a user's size comes back
// from the form as the same window.
TEST_F(RendererWindowTest, AnMdiFramesSizeCountsItsMenuBarBothWays) {
    frmRamec frame(rt);
    frame.show();
    auto* main = qobject_cast<QMainWindow*>(renderer.windowOf(frame));
    ASSERT_NE(main, nullptr);
    const PixelScale& px = renderer.scale();
    EXPECT_EQ(main->size().height() - main->menuBar()->sizeHint().height(), px.px(frame.scaleHeight()));
    const int before = frame.resizes;
    const QSize dragged = main->size() + QSize(-100, 80);
    windowManagerResizes(main, dragged);
    EXPECT_EQ(frame.resizes, before + 1);
    EXPECT_EQ(main->size(), dragged);
    EXPECT_EQ(px.px(frame.scaleHeight()), dragged.height() - main->menuBar()->sizeHint().height());
}

TEST_F(RendererWindowTest, MaximisingAndRestoringByTheWindowManagerReachTheForm) {
    frmProhlizec f(rt);
    f.show();
    auto* main = qobject_cast<QMainWindow*>(renderer.windowOf(f));
    ASSERT_NE(main, nullptr);
    const vbf::Twips normalWidth = f.width();
    main->showMaximized();
    ASSERT_TRUE(test::waitUntil([&] { return f.windowState() == 2 && f.width() > normalWidth; }));
    EXPECT_EQ(f.width(), formSizeFor(main, main->size()).first);
    EXPECT_EQ(renderer.widgetOf(f.txtObsah)->width(), main->centralWidget()->width());
    main->showNormal();
    EXPECT_TRUE(test::waitUntil([&] { return f.windowState() == 0 && f.width() == normalWidth; }));
}

// When the window system activates a window, typing goes to its form's active control: the one
// the dialog's Activate chose after the window was shown, or the first in tab order when nobody
// chose (the button is made first, so Qt's own choice would be the button).
class frmNovaUloha : public vbf::Form {
public:
    frmNovaUloha(vbf::Runtime& rt, bool focusInActivate) : Form(rt, "frmNovaUloha") {
        setCaption("Nová úloha");
        move(0, 0, 5000, 3000);
        cmdOK.move(120, 120, 1200, 375);
        cmdOK.setTabIndex(1);
        txtNazev.move(120, 720, 3000, 315);
        txtNazev.setTabIndex(0);
        if (focusInActivate) Activate += [this] { (void)txtNazev.setFocus(); };
    }
    vbf::CommandButton cmdOK{*this, "cmdOK"};
    vbf::TextBox txtNazev{*this, "txtNazev"};
};

TEST_F(RendererWindowTest, AnActivatedWindowFocusesItsFormsActiveControl) {
    for (const bool focusInActivate : {true, false}) {
        SCOPED_TRACE(focusInActivate ? "set in Activate" : "first in tab order");
        frmNovaUloha dialog(rt, focusInActivate);
        dialog.show();
        QWidget* field = renderer.widgetOf(dialog.txtNazev);
        EXPECT_TRUE(test::waitUntil([&] { return QApplication::focusWidget() == field; }));
        EXPECT_EQ(dialog.activeControl(), &dialog.txtNazev);
        (void)dialog.unload();
    }
}

// Choosing another task window (the window list, a click into it) brings it to the front, also when
// the window left behind keeps a focusable active control: a deactivated window does not take the
// focus back, and with it the front, when the screen is brought up to date.
class frmUlohaOkno : public vbf::Form {
public:
    frmUlohaOkno(vbf::Runtime& rt, vbf::MdiForm& frame, const char* caption) : Form(rt, "frmUlohaOkno") {
        setMdiParent(frame);
        setCaption(caption);
        move(0, 0, 6000, 4500);
        cmdVysledky.move(120, 120, 1200, 375);
    }
    vbf::CommandButton cmdVysledky{*this, "cmdVysledky"};
};

// A second wide task window opened without a place of its own stands inside the frame's area, not
// beside the first one, where it would hang out of the area.
TEST_F(RendererWindowTest, ASecondWideMdiChildOpensInsideTheFramesArea) {
    frmRamec frame(rt);
    frame.show();
    frmUlohaOkno first(rt, frame, "DumZaklad");
    first.setWidth(9000);
    first.show();
    frmUlohaOkno second(rt, frame, "DumIzolace");
    second.setWidth(9000);
    second.show();
    host.doEvents();
    renderer.syncAll();
    auto* sub = qobject_cast<QMdiSubWindow*>(renderer.windowOf(second));
    ASSERT_NE(sub, nullptr);
    const QSize area = sub->mdiArea()->viewport()->size();
    ASSERT_LE(sub->width(), area.width());
    EXPECT_GE(sub->x(), 0);
    EXPECT_LE(sub->x() + sub->width(), area.width());
    EXPECT_LE(sub->y() + sub->height(), std::max(area.height(), sub->height()));
    (void)second.unload();
    (void)first.unload();
}

TEST_F(RendererWindowTest, AChosenMdiChildComesToTheFrontOverOneWithAFocusedButton) {
    frmRamec frame(rt);
    frame.show();
    frmUlohaOkno first(rt, frame, "RodinnyDum");
    first.show();
    frmUlohaOkno last(rt, frame, "BytovyDum");
    last.show();
    host.doEvents();
    renderer.syncAll();
    auto* firstSub = qobject_cast<QMdiSubWindow*>(renderer.windowOf(first));
    auto* lastSub = qobject_cast<QMdiSubWindow*>(renderer.windowOf(last));
    ASSERT_NE(firstSub, nullptr);
    ASSERT_NE(lastSub, nullptr);
    QMdiArea* area = firstSub->mdiArea();
    ASSERT_NE(area, nullptr);
    // The user presses a button of the last window: it becomes that window's active control.
    renderer.userAction(renderer.handleOf(last.cmdVysledky), [](vbf::Control& c) { (void)c.setFocus(); });
    ASSERT_EQ(last.activeControl(), &last.cmdVysledky);
    ASSERT_TRUE(test::waitUntil([&] { return area->activeSubWindow() == lastSub; }));
    // Then chooses the first window.
    renderer.userAction(renderer.handleOf(first), [](vbf::Form& f) { vbf::ui::activateChild(f); });
    EXPECT_EQ(frame.activeForm(), &first);
    EXPECT_TRUE(test::waitUntil([&] { return area->activeSubWindow() == firstSub; }));
    EXPECT_EQ(area->activeSubWindow(), firstSub) << "the window left behind took the front back";
    EXPECT_NE(area->subWindowList(QMdiArea::StackingOrder).back(), lastSub);
    (void)last.unload();
    (void)first.unload();
}

// A press on a row of the tree of a task window behind the active one makes that window the active
// one at once, as a press on its frame does, and selects the row; as a task window does, each window
// greys its buttons when it is left and gives them back when it is chosen.
class frmUlohaStrom : public vbf::Form {
public:
    frmUlohaStrom(vbf::Runtime& rt, vbf::MdiForm& frame, const char* caption) : Form(rt, "frmUlohaStrom") {
        setMdiParent(frame);
        setCaption(caption);
        move(0, 0, 9000, 4500);
        cmdVysledky.move(120, 120, 1200, 375);
        TreeView1.move(1500, 120, 6000, 3000);
        Activate += [this] { cmdVysledky.setEnabled(true); };
        Deactivate += [this] { cmdVysledky.setEnabled(false); };
    }
    vbf::CommandButton cmdVysledky{*this, "cmdVysledky"};
    vbf::TreeView TreeView1{*this, "TreeView1"};
};

TEST_F(RendererWindowTest, APressOnATreeRowOfAnInactiveMdiChildActivatesIt) {
    frmRamec frame(rt);
    frame.show();
    frmUlohaStrom first(rt, frame, "RodinnyDum");
    first.TreeView1.add("", "Z1", "Zóna: Obytná zóna", "");
    first.TreeView1.add("Z1", "Objem1", "Objem: 480,0 m3", "");
    first.show();
    // The button of the first window was its last focus; the tree is not its active control.
    renderer.userAction(renderer.handleOf(first.cmdVysledky), [](vbf::Control& c) { (void)c.setFocus(); });
    frmUlohaStrom last(rt, frame, "BytovyDum");
    last.show();
    host.doEvents();
    renderer.syncAll();
    auto* firstSub = qobject_cast<QMdiSubWindow*>(renderer.windowOf(first));
    ASSERT_NE(firstSub, nullptr);
    QMdiArea* area = firstSub->mdiArea();
    ASSERT_TRUE(test::waitUntil([&] { return frame.activeForm() == &last; }));
    auto* tree = qobject_cast<QTreeWidget*>(renderer.widgetOf(first.TreeView1));
    ASSERT_NE(tree, nullptr);
    tree->expandAll();
    QCoreApplication::processEvents();
    QWidget* viewport = tree->viewport();
    const QPointF at = tree->visualItemRect(tree->topLevelItem(0)->child(0)).center();
    // The desktop gives the tree the focus as the button goes down, then delivers the press.
    tree->setFocus(Qt::MouseFocusReason);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, viewport->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &e);
    }
    host.doEvents();
    EXPECT_TRUE(test::waitUntil([&] { return frame.activeForm() == &first; })) << "the first press was not heard";
    EXPECT_TRUE(first.cmdVysledky.enabled());
    EXPECT_TRUE(test::waitUntil([&] { return area->activeSubWindow() == firstSub; }));
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).back(), firstSub);
    ASSERT_NE(first.TreeView1.selectedItem(), nullptr);
    EXPECT_EQ(first.TreeView1.selectedItem()->key, "Objem1");
    (void)last.unload();
    (void)first.unload();
}

// A control array element unloaded and loaded again (at the same address, when the allocator
// gives it back) is a new control: an action queued for the old one does not reach it.
class frmZony : public vbf::Form {
public:
    explicit frmZony(vbf::Runtime& rt) : Form(rt, "frmZony") { move(0, 0, 5000, 3000); }
    vbf::ControlArray<vbf::CommandButton> cmdZona{*this, "cmdZona", {0}};
};

TEST_F(RendererWindowTest, AStaleControlHandleLeadsNowhere) {
    frmZony f(rt);
    f.show();
    const ControlHandle stale = renderer.handleOf(f.cmdZona.load(1));
    int reached = 0;
    QTimer::singleShot(0, [&] { renderer.userAction(stale, [&](vbf::Control&) { ++reached; }); });
    f.cmdZona.unload(1);
    vbf::CommandButton& again = f.cmdZona.load(1);
    EXPECT_EQ(renderer.find(stale), nullptr);
    EXPECT_EQ(renderer.find(renderer.handleOf(again)), &again);
    QCoreApplication::processEvents();
    EXPECT_EQ(reached, 0);

    // The same for a control made again in the very same place.
    std::optional<vbf::CommandButton> button;
    button.emplace(f, "cmdDalsi");
    const ControlHandle first = renderer.handleOf(*button);
    button.reset();
    button.emplace(f, "cmdDalsi");
    EXPECT_EQ(renderer.find(first), nullptr);
    EXPECT_EQ(renderer.find(ControlHandle{renderer.handleOf(f), 0}), &f);  // the form as its own control
}

}  // namespace
}  // namespace platform::qt

