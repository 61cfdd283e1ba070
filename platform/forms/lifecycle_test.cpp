// Form life cycle: Load/Resize/Activate order, modal show returning on hide or unload, reading an
// unloaded default instance, QueryUnload cancel, Activate after a modal child, MDI activation
// order and closing the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace vbf {
namespace {

using Log = std::vector<std::string>;

// Logs its life-cycle events into a shared log.
struct LoggingForm : Form {
    LoggingForm(Runtime& rt, std::string name, Log& log) : Form(rt, std::move(name)), log(log) {
        Load += [this] { note("Load"); };
        Resize += [this] { note("Resize"); };
        Activate += [this] { note("Activate"); };
        Deactivate += [this] { note("Deactivate"); };
        QueryUnload += [this](bool& cancel) {
            note("QueryUnload");
            cancel = refuseClose;
        };
        Unload += [this] { note("Unload"); };
    }
    void note(const std::string& what) { log.push_back(name() + "." + what); }
    Log& log;
    bool refuseClose = false;
};

struct frmVolby : LoggingForm {
    frmVolby(Runtime& rt, Log& log) : LoggingForm(rt, "frmVolby", log) {
        txtVysledek.setText("design");
        cmdOK.Click += [this] {
            txtVysledek.setText("ANO");
            hide();  // dialogs hide themselves; the caller reads the fields and unloads
        };
    }
    TextBox txtVysledek{*this, "txtVysledek"};
    CommandButton cmdOK{*this, "cmdOK"};
};

class LifecycleTest : public testsupport::HeadlessTest {
protected:
    Log log;
};

TEST_F(LifecycleTest, ShowRaisesLoadResizeActivateInOrder) {
    LoggingForm main(rt, "frmMain", log);
    main.show();
    EXPECT_EQ(log, (Log{"frmMain.Load", "frmMain.Resize", "frmMain.Activate"}));
    log.clear();
    main.setWidth(9000);
    main.setWidth(9000);  // same size: no Resize
    EXPECT_EQ(log, (Log{"frmMain.Resize"}));
}

TEST_F(LifecycleTest, ResizeClampInsideResizeReentersIt) {
    LoggingForm main(rt, "frmMain", log);
    main.Resize += [&] {
        if (main.width() < 6000) main.setWidth(6000);
    };
    main.show();
    log.clear();
    main.setWidth(3000);
    EXPECT_EQ(main.width(), 6000);
    EXPECT_EQ(log, (Log{"frmMain.Resize", "frmMain.Resize"}));
}

TEST_F(LifecycleTest, ModalShowReturnsWhenTheDialogHidesAndTheCallerIsActivatedAgain) {
    LoggingForm main(rt, "frmMain", log);
    frmVolby dialog(rt, log);
    main.show();
    host.onModal("frmVolby", [&](Form& d) {
        log.push_back("user");
        ui::click(d.ctl<CommandButton>("cmdOK"));
    });
    log.clear();
    dialog.show(true);
    log.push_back("returned");
    EXPECT_EQ(dialog.txtVysledek.text(), "ANO");  // hidden, still loaded: the caller reads it
    EXPECT_TRUE(dialog.loaded());
    EXPECT_EQ(log, (Log{"frmVolby.Load", "frmVolby.Resize", "frmMain.Deactivate", "frmVolby.Activate",
                        "user", "frmVolby.Deactivate", "frmMain.Activate", "returned"}));
    EXPECT_EQ(rt.activeForm(), &main);
}

TEST_F(LifecycleTest, AfterACloseBoxExitTheCallerReadsAFreshlyLoadedForm) {
    struct Fresh : frmVolby {
        explicit Fresh(Runtime& rt) : frmVolby(rt, ownLog) {}
        Log ownLog;
    };
    FormRef<Fresh> ref{rt};
    host.onModal("frmVolby", [](Form& d) {
        d.ctl<TextBox>("txtVysledek").setText("edited");
        ui::closeBox(d);
    });
    ref->show(true);
    EXPECT_FALSE(ref.loaded());
    // Touching the unloaded default instance loads it again with design values.
    EXPECT_EQ(ref->txtVysledek.text(), "design");
    EXPECT_EQ(ref->ownLog, (Log{"frmVolby.Load"}));
    EXPECT_TRUE(ref.loaded());
    EXPECT_TRUE(ref.unload());
    EXPECT_FALSE(ref.loaded());
}

TEST_F(LifecycleTest, QueryUnloadCancelKeepsTheFormAndWorkDoneBeforeIt) {
    LoggingForm page(rt, "frmPage", log);
    int saved = 0;
    page.QueryUnload += [&](bool&) { ++saved; };  // work before the cancel stays done
    page.refuseClose = true;
    page.show();
    log.clear();
    EXPECT_FALSE(page.unload());
    ui::closeBox(page);
    EXPECT_TRUE(page.shown());
    EXPECT_EQ(saved, 2);
    EXPECT_EQ(log, (Log{"frmPage.QueryUnload", "frmPage.QueryUnload"}));
    page.refuseClose = false;
    EXPECT_TRUE(page.unload());
    EXPECT_FALSE(page.loaded());
    EXPECT_EQ(log.back(), "frmPage.Unload");
}

TEST_F(LifecycleTest, ModalFormMayCloseItselfInActivateAfterOpeningAnotherModalForm) {
    LoggingForm main(rt, "frmMain", log);
    LoggingForm second(rt, "frmSecond", log);
    LoggingForm first(rt, "frmFirst", log);
    first.Activate += [&] {
        first.hide();
        second.show(true);
        first.unload();
    };
    host.onModal("frmSecond", [](Form& d) { d.hide(); });
    main.show();
    log.clear();
    first.show(true);  // returns although no handler for frmFirst exists: it closed itself
    EXPECT_FALSE(first.loaded());
    EXPECT_EQ(host.modalForms(), (std::vector<std::string>{"frmSecond"}));
    EXPECT_EQ(rt.activeForm(), &main);
    EXPECT_EQ(log.back(), "frmMain.Activate");
}

TEST_F(LifecycleTest, MessageBoxDoesNotActivateAgain) {
    LoggingForm main(rt, "frmMain", log);
    main.show();
    log.clear();
    host.expectMsgBox(MsgResult::OK);
    (void)host.msgBox("Hotovo.", MsgButtons::OK, MsgIcon::None, "Kalorin");
    EXPECT_TRUE(log.empty());
}

TEST_F(LifecycleTest, LoadMayEndTheProgram) {
    LoggingForm main(rt, "frmMain", log);
    main.Load += [&] { rt.end(); };
    EXPECT_THROW(main.show(), ProgramEnded);
    EXPECT_EQ(host.exitCode(), 0);
}

struct MdiTest : LifecycleTest {
    MdiForm frame{rt, "MDIKalorin"};
    LoggingForm a{rt, "childA", log};
    LoggingForm b{rt, "childB", log};
    void SetUp() override {
        a.setMdiParent(frame);
        b.setMdiParent(frame);
    }
};

TEST_F(MdiTest, FirstActivationOfAChildIsDeferredToTheMessageLoop) {
    a.show();
    log.push_back("opened");
    EXPECT_EQ(frame.activeForm(), &a);
    host.idle();
    EXPECT_EQ(log, (Log{"childA.Load", "childA.Resize", "opened", "childA.Activate"}));
}

TEST_F(MdiTest, ActivationOrderAmongChildren) {
    a.show();
    host.idle();
    b.show();
    host.idle();
    ui::activateChild(a);
    log.clear();
    ui::activateChild(b);
    EXPECT_EQ(log, (Log{"childA.Deactivate", "childB.Activate"}));
    log.clear();
    b.unload();  // the next child in activation order becomes active
    EXPECT_EQ(log, (Log{"childB.QueryUnload", "childB.Unload", "childA.Activate"}));
    EXPECT_EQ(frame.activeForm(), &a);
}

TEST_F(MdiTest, ModalPageLeavesTheActiveChildAlone) {
    LoggingForm page(rt, "frmPage", log);
    a.show();
    host.idle();
    host.onModal("frmPage", [](Form& d) { d.unload(); });
    log.clear();
    page.show(true);
    EXPECT_EQ(log, (Log{"frmPage.Load", "frmPage.Resize", "frmPage.Activate", "frmPage.QueryUnload",
                        "frmPage.Unload"}));
    EXPECT_EQ(frame.activeForm(), &a);
}

TEST_F(MdiTest, ClosingTheFrameAsksEveryChildAndAnyCancelStopsIt) {
    a.show();
    b.show();
    host.idle();
    a.refuseClose = true;  // asked second: childB's QueryUnload work stays done
    log.clear();
    EXPECT_FALSE(frame.unload());
    EXPECT_TRUE(a.loaded());
    EXPECT_TRUE(b.loaded());
    EXPECT_EQ(log, (Log{"childB.QueryUnload", "childA.QueryUnload"}));
    a.refuseClose = false;
    log.clear();
    EXPECT_TRUE(frame.unload());
    EXPECT_EQ(log, (Log{"childB.QueryUnload", "childA.QueryUnload", "childB.Unload", "childA.Unload"}));
    EXPECT_FALSE(a.loaded());
    EXPECT_FALSE(frame.loaded());
}

// The frame 12120 x 9465 twips: a client of 12000 x 9000, less a strip of 420 at the top and a status
// bar of 300 at the bottom, leaves the children 12000 x 8280. A caption (345) and the borders (120)
// make one cascade step.
TEST_F(MdiTest, CascadeAndTileFillTheChildrenAreaAndSkipMinimisedChildren) {
    PictureBox strip(frame, "Picture1");
    strip.align = 1;
    strip.move(0, 0, 12000, 420);
    StatusBar status(frame, "Status");
    status.move(0, 8580, 12000, 300);
    frame.move(0, 0, 12120, 9465);
    LoggingForm c{rt, "childC", log};
    c.setMdiParent(frame);
    for (Form* child : {static_cast<Form*>(&a), static_cast<Form*>(&b), static_cast<Form*>(&c)}) child->show();
    host.idle();
    ui::activateChild(a);
    c.setWindowState(1);  // an icon: neither cascaded nor tiled
    b.setWindowState(2);  // maximised: restored to take its place
    EXPECT_EQ(frame.childArea(), (std::pair<Twips, Twips>{12000, 8280}));

    frame.arrange(0);
    EXPECT_EQ(frame.lastArrangement(), 0);
    EXPECT_EQ(b.windowState(), 0);
    const auto geometry = [](const Form& f) { return std::vector<Twips>{f.left(), f.top(), f.width(), f.height()}; };
    EXPECT_EQ(geometry(b), (std::vector<Twips>{0, 0, 11535, 7815}));  // the least recently active at the back
    EXPECT_EQ(geometry(a), (std::vector<Twips>{465, 465, 11535, 7815}));
    EXPECT_EQ(c.windowState(), 1);
    EXPECT_EQ(frame.activeForm(), &a);

    frame.arrange(1);
    EXPECT_EQ(geometry(a), (std::vector<Twips>{0, 0, 12000, 4140}));  // the active one on top
    EXPECT_EQ(geometry(b), (std::vector<Twips>{0, 4140, 12000, 4140}));

    // Children that keep a least height larger than their third: the tops spread so that the ones
    // below the first show equal strips and the last ends at the area's bottom; none lies hidden.
    c.setWindowState(0);
    for (Form* child : {static_cast<Form*>(&a), static_cast<Form*>(&b), static_cast<Form*>(&c)})
        child->Resize += [child] {
            if (child->height() < 5000) child->setHeight(5000);
        };
    frame.arrange(1);
    EXPECT_EQ(geometry(a), (std::vector<Twips>{0, 0, 12000, 5000}));
    EXPECT_EQ(geometry(c), (std::vector<Twips>{0, 1640, 12000, 5000}));  // shown after b: next in line
    EXPECT_EQ(geometry(b), (std::vector<Twips>{0, 3280, 12000, 5000}));
}

}  // namespace
}  // namespace vbf
