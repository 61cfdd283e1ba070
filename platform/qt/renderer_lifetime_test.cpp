// renderer_lifetime_test.cpp: window events that come after their form object died (the dialogs of
// the system live on the stack and die while the window system still talks to their window):
// delivered inside the user action that destroyed the form and inside a modal loop started from
// it, they must not reach the dead form (AddressSanitizer builds prove it), nor a new form made at
// the same address. And a program of one window ends its event loop when that window unloads.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/menu.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_test_app.h"
#include "platform/qt/renderer.h"

namespace platform::qt {
namespace {

class frmRam : public vbf::MdiForm {
public:
    explicit frmRam(vbf::Runtime& rt) : MdiForm(rt, "frmRam") { move(0, 0, 12000, 9000); }
};

// A dialog with a menu shortcut (so a key reaches the runtime) and a close box.
class frmVolby : public vbf::Form {
public:
    explicit frmVolby(vbf::Runtime& rt) : Form(rt, "frmVolby") {
        setCaption("Volby");
        move(0, 0, 5000, 3000);
        mnuSoubor.setCaption("&Soubor");
        mnuZavrit.setCaption("Zavřít");
        mnuZavrit.setShortcut("^W");
        mnuZavrit.Click += [this] { (void)unload(); };
        cmdOK.move(120, 120, 1200, 375);
    }
    vbf::Menu mnuSoubor{*this, "mnuSoubor"};
    vbf::Menu mnuZavrit{*this, "mnuZavrit", &mnuSoubor};
    vbf::CommandButton cmdOK{*this, "cmdOK"};
};

class frmUloha : public vbf::Form {
public:
    frmUloha(vbf::Runtime& rt, vbf::MdiForm& frame) : Form(rt, "frmUloha") {
        setMdiParent(frame);
        move(0, 0, 6000, 4000);
    }
};

enum class WindowEvent { Close, Move, Resize, StateChange, Key, MaximisedChildTimer };

std::string nameOf(WindowEvent e) {
    switch (e) {
        case WindowEvent::Close: return "Close";
        case WindowEvent::Move: return "Move";
        case WindowEvent::Resize: return "Resize";
        case WindowEvent::StateChange: return "StateChange";
        case WindowEvent::Key: return "Key";
        case WindowEvent::MaximisedChildTimer: return "MaximisedChildTimer";
    }
    return {};
}

// Sends the event as the window system would (spontaneous, through the application's filters).
void deliver(WindowEvent kind, QWidget* window) {
    if (!window || kind == WindowEvent::MaximisedChildTimer) return;
    const auto send = [](QObject* to, QEvent& e) {
        QSpontaneKeyEvent::setSpontaneous(&e);
        (void)QCoreApplication::instance()->notify(to, &e);
    };
    switch (kind) {
        case WindowEvent::Close: {
            QCloseEvent e;
            send(window, e);
            break;
        }
        case WindowEvent::Move: {
            QMoveEvent e(QPoint(60, 70), QPoint(0, 0));
            send(window, e);
            break;
        }
        case WindowEvent::Resize: {
            QResizeEvent e(QSize(320, 240), QSize(300, 200));
            send(window, e);
            break;
        }
        case WindowEvent::StateChange: {
            QWindowStateChangeEvent e(Qt::WindowNoState);
            send(window, e);
            break;
        }
        case WindowEvent::Key: {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier, QStringLiteral("w"));
            send(window, e);
            break;
        }
        case WindowEvent::MaximisedChildTimer: break;
    }
}

class DeadFormEvents : public ::testing::TestWithParam<WindowEvent> {
protected:
    void SetUp() override {
        test::app();
        frame.show();
    }

    // Makes the form the event is meant for, shows it and destroys it; returns its former window.
    QPointer<QWidget> showAndDestroy(WindowEvent kind) {
        QPointer<QWidget> former;
        if (kind == WindowEvent::MaximisedChildTimer) {
            auto child = std::make_unique<frmUloha>(rt, frame);
            child->setWindowState(2);
            child->show();  // the maximised child's size follows with a 0 ms timer
            former = renderer.windowOf(*child);
        } else {
            auto dialog = std::make_unique<frmVolby>(rt);
            dialog->show();
            former = renderer.windowOf(*dialog);
        }
        EXPECT_NE(former, nullptr);
        return former;  // the form object is gone here, still loaded and shown
    }

    void expectOnlyTheFrameLoaded() {
        EXPECT_EQ(rt.forms(), (std::vector<vbf::Form*>{&frame}));
        EXPECT_TRUE(frame.shown());
    }

    QtHost host;
    vbf::Runtime rt{host};
    FormRenderer renderer{rt, host};
    frmRam frame{rt};
};

TEST_P(DeadFormEvents, InsideTheUserActionThatDestroyedTheForm) {
    const WindowEvent kind = GetParam();
    renderer.userAction([&] {
        const QPointer<QWidget> former = showAndDestroy(kind);
        deliver(kind, former);
        QCoreApplication::processEvents();  // timers and posted events of the dead form's window
    });
    QCoreApplication::processEvents();
    expectOnlyTheFrameLoaded();
}

TEST_P(DeadFormEvents, InsideAModalLoopStartedFromTheAction) {
    const WindowEvent kind = GetParam();
    renderer.userAction([&] {
        const QPointer<QWidget> former = showAndDestroy(kind);
        QEventLoop modal;  // as a message box's loop would run
        QTimer::singleShot(10, &modal, [&] {
            deliver(kind, former);
            modal.quit();
        });
        modal.exec();
    });
    QCoreApplication::processEvents();
    expectOnlyTheFrameLoaded();
}

INSTANTIATE_TEST_SUITE_P(WindowEvents, DeadFormEvents,
                         ::testing::Values(WindowEvent::Close, WindowEvent::Move, WindowEvent::Resize,
                                           WindowEvent::StateChange, WindowEvent::Key,
                                           WindowEvent::MaximisedChildTimer),
                         [](const auto& info) { return nameOf(info.param); });

// A dialog made again in the same place (the same stack frame) is a new form: the old one's
// window does not lead to it.
TEST_F(DeadFormEvents, TheFormerWindowDoesNotReachAFormMadeAtTheSameAddress) {
    std::optional<frmVolby> dialog;
    dialog.emplace(rt);
    dialog->show();
    const QPointer<QWidget> former = renderer.windowOf(*dialog);
    const vbf::Form* first = &*dialog;
    dialog.reset();
    dialog.emplace(rt);
    ASSERT_EQ(&*dialog, first);
    dialog->show();
    ASSERT_NE(renderer.windowOf(*dialog), former.data());
    deliver(WindowEvent::Close, former);
    deliver(WindowEvent::Key, former);
    EXPECT_TRUE(dialog->shown());
    dialog.reset();
    QCoreApplication::processEvents();
    expectOnlyTheFrameLoaded();
}

}  // namespace
}  // namespace platform::qt

// Only with the new ownership: the loop's end and the program's objects.
#include "platform/qt/program_objects.h"

namespace platform::qt {
namespace {

// As run_window_program runs its one window: the user's close box ends the event loop.
TEST(ProgramEnd, TheEventLoopEndsWhenTheOnlyFormUnloads) {
    test::app();
    QtHost host;
    vbf::Runtime rt{host};
    FormRenderer renderer{rt, host};
    ProgramObjects objects;
    frmVolby& window = objects.make<frmVolby>(rt);
    window.show();
    renderer.endEventLoopWithLastForm();
    bool timedOut = false;
    QTimer::singleShot(0, [&] { renderer.windowOf(window)->close(); });
    QTimer::singleShot(5000, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
    EXPECT_FALSE(window.loaded());
    objects.clear();
    EXPECT_TRUE(rt.forms().empty());
}

TEST(ProgramEnd, ProgramObjectsGoInReverseOrder) {
    std::vector<int> gone;
    struct Noted {
        std::vector<int>& log;
        int n;
        ~Noted() { log.push_back(n); }
    };
    {
        ProgramObjects objects;
        objects.make<Noted>(Noted{gone, 1});
        objects.keep(std::make_unique<Noted>(Noted{gone, 2}));
        gone.clear();  // the temporaries
    }
    EXPECT_EQ(gone, (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace platform::qt
