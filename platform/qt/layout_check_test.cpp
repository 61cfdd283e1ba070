// The layout rules on small forms: a sound form passes; each kind of fault (overlap, outside the
// container, a caption too long, a text box too low, unreachable tabs, no size, a control a click
// cannot reach because another lies over it) is reported, and a control on another tab or inside a
// frame does not count as overlapping.
#include "platform/qt/layout_check.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>
#include <memory>

#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/qt/qt_test_app.h"

namespace platform::qt {
namespace {

using vbf::ControlPlacement;

// The form the form tests share. LayoutCheck::entry builds a new one for every check, lays it out
// from kSound and lets a callback change it before runLayoutCheck measures it, so no change
// reaches the next check. It holds siblings on the form itself, one text box on each of two tabs
// and a check box inside a frame, which gives the rules both nested and flat cases.
struct frmZkouska : vbf::Form {
    explicit frmZkouska(vbf::Runtime& rt) : vbf::Form(rt, "frmZkouska") {
        SSTab1.setTabs(2);
        SSTab1.setTabCaption(0, "První");
        SSTab1.setTabCaption(1, "Druhá");
        // The two boxes share one rectangle in kSound, so putting both on one tab would make the
        // sound design overlap.
        SSTab1.addToTab(0, txtA);
        SSTab1.addToTab(1, txtB);
        lblPopis.setCaption("Popis");
        cmdOK.setCaption("OK");
        Frame1.setCaption("Rámeček");
    }
    vbf::TabControl SSTab1{*this, "SSTab1"};
    vbf::TextBox txtA{*this, "txtA"};
    vbf::TextBox txtB{*this, "txtB"};
    vbf::Frame Frame1{*this, "Frame1"};
    // Lies in Frame1, so its placement counts from the frame; Frame1 is declared first because its
    // address is passed here.
    vbf::CheckBox chkVolba{*this, "chkVolba", &Frame1};
    vbf::Label lblPopis{*this, "lblPopis"};
    vbf::CommandButton cmdOK{*this, "cmdOK"};
    std::unique_ptr<vbf::Toolbar> tlbPridat;  // made by a fault only
};

// A sound design: every rule holds.
constexpr std::array kSound{
    ControlPlacement{"SSTab1", -1, 120, 120, 4200, 1200},
    ControlPlacement{"txtA", -1, 120, 480, 2000, 315, 0},
    ControlPlacement{"txtB", -1, 120, 480, 2000, 315, 1},  // the same place, another tab
    ControlPlacement{"Frame1", -1, 120, 1440, 4200, 840},
    ControlPlacement{"chkVolba", -1, 120, 300, 2000, 255},
    ControlPlacement{"lblPopis", -1, 120, 2400, 2000, 255},
    ControlPlacement{"cmdOK", -1, 3120, 2400, 1215, 375},
};

// One row of the fault table: the change made to a sound form and the text its report must then
// contain.
struct Fault {
    const char* what;
    // Runs on a form that already has its kSound placement, so a row changes only what it needs
    // to.
    std::function<void(frmZkouska&)> spoil;
    const char* expected;  // a piece of the report
};

class LayoutCheck : public ::testing::Test {
protected:
    // The factory keeps its own copy of the callback because it runs later, inside runLayoutCheck,
    // when this function has returned.
    static vbf::LayoutCheckEntry entry(std::function<void(frmZkouska&)> spoil) {
        return {"test", "frmZkouska", [spoil](vbf::Runtime& rt) {
                    auto f = std::make_unique<frmZkouska>(rt);
                    vbf::applyLayout(*f, vbf::FormLayout{"frmZkouska", 4700, 3300, kSound});
                    // Must follow applyLayout, which would otherwise put the moved controls back
                    // in their sound places.
                    spoil(*f);
                    // The conversion is spelled out so that the lambda returns a pointer to the
                    // base form.
                    return std::unique_ptr<vbf::Form>(std::move(f));
                }};
    }
    // Qt needs its application object before the first widget is created.
    void SetUp() override { test::app(); }
};

// Makes one text to search and to print on failure; an empty list gives an empty string, in which
// no expected piece is found.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

TEST_F(LayoutCheck, SoundFormPassesAndIsRendered) {
    const LayoutCheckResult result = runLayoutCheck(entry([](frmZkouska&) {}));
    EXPECT_TRUE(result.problems.empty()) << joined(result.problems);
    EXPECT_FALSE(result.picture.isNull());
}

// A row asks only that its piece occurs in the report, since one change may break several rules.
// Example for the first row: the label spans 120 to 2120 across and 2400 to 2655 down, and the
// button moved to 1800, 2350 cuts into both ranges.
TEST_F(LayoutCheck, ReportsEachKindOfFault) {
    const std::vector<Fault> faults = {
        {"overlapping siblings", [](frmZkouska& f) { f.cmdOK.move(1800, 2350, 1215, 375); }, "lblPopis: overlaps cmdOK"},
        {"outside the form", [](frmZkouska& f) { f.cmdOK.setLeft(4000); }, "cmdOK: lies outside its container"},
        {"outside its frame", [](frmZkouska& f) { f.chkVolba.setWidth(5000); }, "chkVolba: lies outside"},
        {"under the tabs", [](frmZkouska& f) { f.txtA.setTop(60); }, "txtA: lies outside"},
        {"caption too long", [](frmZkouska& f) { f.cmdOK.setCaption("Uložit a zavřít všechna okna"); },
         "cmdOK: caption"},
        {"label too narrow", [](frmZkouska& f) { f.lblPopis.setCaption("Měrná potřeba tepla na vytápění budovy"); },
         "lblPopis: caption needs"},
        {"text box too low", [](frmZkouska& f) { f.txtA.setHeight(120); }, "txtA: too low"},
        {"tabs out of reach",
         [](frmZkouska& f) { f.SSTab1.setTabCaption(1, "Druhá záložka s velmi dlouhým názvem, který se nevejde"); },
         "is not reachable"},
        {"no size", [](frmZkouska& f) { f.lblPopis.setHeight(0); }, "lblPopis: has no size"},
        {"a bar docked across the top over the tabs",
         [](frmZkouska& f) {
             // Created after the layout was applied, so kSound has no entry for it and its place
             // is set by hand. That place lies below the tab control, which ends at 120 + 1200 =
             // 1320, so the expected report can only come from the docked position.
             f.tlbPridat = std::make_unique<vbf::Toolbar>(f, "tlbPridat");
             f.tlbPridat->move(3000, 1800, 480, 375);  // its design place, which a docked bar ignores
             f.tlbPridat->addButton("ADD", "...", vbf::ButtonStyle::DropDown);
         },
         "SSTab1: is covered by tlbPridat"},
        {"a frame over a field of another container", [](frmZkouska& f) { f.Frame1.setTop(420); },
         "txtA: is covered by chkVolba"},  // the frame's own control lies over it
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the trace names
    // the row that failed.
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        const LayoutCheckResult result = runLayoutCheck(entry(fault.spoil));
        EXPECT_NE(joined(result.problems).find(fault.expected), std::string::npos) << joined(result.problems);
    }
}

TEST_F(LayoutCheck, HiddenControlsAndDecorationsDoNotCount) {
    const LayoutCheckResult result = runLayoutCheck(entry([](frmZkouska& f) {
        // The same move as in the overlap row above; only the hiding on the next line keeps the
        // report empty.
        f.cmdOK.move(1800, 2350, 1215, 375);
        f.cmdOK.setVisible(false);
    }));
    EXPECT_TRUE(result.problems.empty()) << joined(result.problems);
}

TEST_F(LayoutCheck, WidgetWindowsFollowTheSameRules) {
    // Only the button's rectangle varies. The window is 300 wide and the label covers 10 to 130
    // across, which decides the three cases below.
    auto make = [](QRect second) {
        return WidgetCheckEntry{"test", "okno", [second] {
                                    auto w = std::make_unique<QWidget>();
                                    w->resize(300, 100);
                                    auto* label = new QLabel("Průběh", w.get());
                                    label->setGeometry(10, 10, 120, 20);
                                    auto* button = new QPushButton("Storno", w.get());
                                    // Reports name a plain widget by its object name, which the
                                    // expected texts rely on.
                                    button->setObjectName("btnStorno");
                                    button->setGeometry(second);
                                    return w;
                                }};
    };
    // From 150 to 250: clear of the label and inside the window.
    EXPECT_TRUE(runLayoutCheck(make(QRect(150, 10, 100, 26))).problems.empty());
    // Starting at 100, the button shares 30 pixels with the label.
    EXPECT_NE(joined(runLayoutCheck(make(QRect(100, 10, 100, 26))).problems).find("overlaps btnStorno"),
              std::string::npos);
    // 250 + 100 = 350, which is 50 past the window's right edge.
    EXPECT_NE(joined(runLayoutCheck(make(QRect(250, 10, 100, 26))).problems).find("btnStorno: lies outside"),
              std::string::npos);
}

}  // namespace
}  // namespace platform::qt
