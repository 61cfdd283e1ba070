// Menus and keys on the desktop: shortcuts work with no focused control and the active MDI child's
// are the ones that work while it is active (it gives up Qt's own Ctrl+W), an item that becomes "-" turns into a separator,
// the menus show their string-table texts without access keys, a window-list menu lists the open children,
// and a maximised window tells its form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/forms/mdi_form.h"
#include "platform/forms/menu.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_test_app.h"
#include "platform/qt/renderer.h"

namespace platform::qt {
namespace {

class frmOkno : public vbf::Form {
public:
    frmOkno(vbf::Runtime& rt, vbf::MdiForm& frame, const char* caption) : Form(rt, "frmOkno") {
        setMdiParent(frame);
        setCaption(caption);
        mnuVypocet.setCaption("Výpočet");
        mnuSpustit.setCaption("Výpočet úlohy");
        mnuSpustit.setShortcut("^W");
        mnuDelic.setCaption("Položka");
        mnuOkna.setCaption("Okna");
        mnuOkna.windowList = true;
        mnuKaskada.setCaption("Kaskáda");
        mnuSpustit.Click += [this] { ++runs; };
    }
    vbf::Menu mnuVypocet{*this, "mnuVypocet"};
    vbf::Menu mnuSpustit{*this, "mnuSpustit", &mnuVypocet};
    vbf::Menu mnuDelic{*this, "mnuDelic", &mnuVypocet};
    vbf::Menu mnuOkna{*this, "mnuOkna"};
    vbf::Menu mnuKaskada{*this, "mnuKaskada", &mnuOkna};
    int runs = 0;
};

class MDIRam : public vbf::MdiForm {
public:
    explicit MDIRam(vbf::Runtime& rt) : MdiForm(rt, "MDIRam") {
        mnuSoubor.setCaption("Soubor");
        mnuNova.setCaption("Nová úloha");
        mnuNova.setShortcut("^N");
        mnuNova.Click += [this] { ++newTasks; };
        mnuNova.helpContextId = 2;
        mnuNova.HelpRequest += [this] {
            ++helps;
            popupDuringHelp = QApplication::activePopupWidget() != nullptr;
        };
        mnuKonec.setCaption("Zavřít");
        mnuKonec.Click += [this] {
            ++closings;
            popupDuringClick = QApplication::activePopupWidget() != nullptr;
        };
    }
    vbf::Menu mnuSoubor{*this, "mnuSoubor"};
    vbf::Menu mnuNova{*this, "mnuNova", &mnuSoubor};
    vbf::Menu mnuKonec{*this, "mnuKonec"};  // a top-level menu without items
    int newTasks = 0;
    int helps = 0;
    bool popupDuringHelp = false;
    int closings = 0;
    bool popupDuringClick = false;
};

class MenusAndKeys : public ::testing::Test {
protected:
    void SetUp() override { test::app(); }
    static void ctrl(QWidget* target, Qt::Key key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::ControlModifier);
        QCoreApplication::sendEvent(target, &down);
    }
    QAction* topAction(const QString& text) {
        for (QAction* a : static_cast<QMainWindow*>(renderer.windowOf(frame))->menuBar()->actions())
            if (a->text().remove('&') == text) return a;
        return nullptr;
    }
    QMenu* topMenu(const QString& text) {
        QAction* a = topAction(text);
        return a ? a->menu() : nullptr;
    }

    QtHost host;
    vbf::Runtime rt{host};
    FormRenderer renderer{rt, host};
    MDIRam frame{rt};
};

TEST_F(MenusAndKeys, ShortcutsWorkWithoutAFocusedControlAndTheActiveChildsAreTheShownOnes) {
    frame.show();
    ctrl(renderer.windowOf(frame), Qt::Key_N);
    EXPECT_EQ(frame.newTasks, 1);

    frmOkno child(rt, frame, "Úloha A");
    child.show();
    host.doEvents();
    renderer.syncAll();
    auto* sub = qobject_cast<QMdiSubWindow*>(renderer.windowOf(child));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->systemMenu(), nullptr);  // no Qt "close" on Ctrl+W
    ctrl(sub, Qt::Key_W);
    EXPECT_EQ(child.runs, 1);
    ctrl(sub, Qt::Key_N);  // the frame's menus are not shown while the child's are: theirs only
    EXPECT_EQ(frame.newTasks, 1);
}

TEST_F(MenusAndKeys, SeparatorsCaptionsWithoutAccessKeysAndTheWindowList) {
    frame.show();
    frmOkno first(rt, frame, "Úloha A");
    frmOkno second(rt, frame, "Úloha B");
    first.show();
    second.show();
    host.doEvents();
    renderer.syncAll();
    QMenu* calculation = topMenu("Výpočet");
    ASSERT_NE(calculation, nullptr);
    // The texts carry no access-key marks, so no menu shows an underlined letter.
    EXPECT_EQ(calculation->menuAction()->text(), "Výpočet");
    ASSERT_NE(topMenu("Okna"), nullptr);
    EXPECT_EQ(topMenu("Okna")->menuAction()->text(), "Okna");

    second.mnuDelic.setCaption("-");
    renderer.syncAll();
    calculation = topMenu("Výpočet");
    ASSERT_NE(calculation, nullptr);
    ASSERT_EQ(calculation->actions().size(), 2);
    EXPECT_TRUE(calculation->actions()[1]->isSeparator());
    // A separator that changes again keeps showing its line alone, without its "-" beside it.
    second.mnuDelic.setCaption("-");
    second.mnuDelic.setEnabled(false);
    renderer.syncAll();
    calculation = topMenu("Výpočet");
    ASSERT_NE(calculation, nullptr);
    ASSERT_TRUE(calculation->actions()[1]->isSeparator());
    EXPECT_TRUE(calculation->actions()[1]->text().isEmpty()) << calculation->actions()[1]->text().toStdString();

    QMenu* windows = topMenu("Okna");
    emit windows->aboutToShow();
    QStringList listed;
    for (QAction* a : windows->actions())
        if (!a->isSeparator()) listed << a->text() + (a->isChecked() ? "*" : "");
    EXPECT_EQ(listed, (QStringList{"Kaskáda", "&1 Úloha A", "&2 Úloha B*"}));
}

// A top-level menu without items is a command of the bar: a click runs its Click once and leaves no
// drop-down open behind it (one opened after a Click that asked a question kept the window's boxes
// from taking the focus by the mouse).
TEST_F(MenusAndKeys, ATopMenuWithoutItemsRunsOnTheClickAndOpensNoDropDown) {
    frame.show();
    host.doEvents();
    renderer.syncAll();
    QMenuBar* bar = static_cast<QMainWindow*>(renderer.windowOf(frame))->menuBar();
    QAction* close = topAction("Zavřít");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->menu(), nullptr);
    const QPointF at = bar->actionGeometry(close).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, bar->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &e);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.closings, 1);
    EXPECT_FALSE(frame.popupDuringClick);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    frame.mnuKonec.setEnabled(false);
    renderer.syncAll();
    EXPECT_FALSE(topAction("Zavřít")->isEnabled());
}

// F1 on the highlighted item of an open menu closes the menu and asks for the item's help; the item
// itself is not chosen.
TEST_F(MenusAndKeys, F1OnAHighlightedItemAsksForItsHelp) {
    frame.show();
    host.doEvents();
    renderer.syncAll();
    QMenu* file = topMenu("Soubor");
    ASSERT_NE(file, nullptr);
    file->popup(QPoint(0, 0));
    ASSERT_TRUE(test::waitUntil([file] {
        QCoreApplication::processEvents();
        return file->isVisible();
    }));
    ASSERT_FALSE(file->actions().isEmpty());
    file->setActiveAction(file->actions().front());
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(file, &f1);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.helps, 1);
    EXPECT_FALSE(frame.popupDuringHelp);
    EXPECT_FALSE(file->isVisible());
    EXPECT_EQ(frame.newTasks, 0);
}

TEST_F(MenusAndKeys, AMaximisedWindowTellsItsForm) {
    frame.show();
    renderer.windowOf(frame)->showMaximized();
    EXPECT_TRUE(test::waitUntil([this] {
        QCoreApplication::processEvents();
        return frame.windowState() == 2;
    }));
}

}  // namespace
}  // namespace platform::qt
