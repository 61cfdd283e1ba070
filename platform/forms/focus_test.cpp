// Focus and user actions: click order, the Enter rule skipping hidden-tab controls, Enter/Esc on
// default and cancel buttons, menus leaving the focus alone, containers making children unusable,
// tabs refused by their handler, a text box entered by a click or Tab taking what is typed in place
// of its value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/focus.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/menu.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace vbf {
namespace {

using Log = std::vector<std::string>;

struct frmPage : Form {
    explicit frmPage(Runtime& rt) : Form(rt, "frmPage") {
        int tabIndex = 0;
        for (Control* c : std::initializer_list<Control*>{&txt1, &cmb2, &txtOnTab1, &chk3, &txtOff, &txtLast, &cmdOK, &cmdZrus}) {
            c->setTabIndex(tabIndex++);
            c->setLeft(120);
            c->GotFocus += [this, c] { log.push_back(c->name() + ".GotFocus"); };
            c->LostFocus += [this, c] { log.push_back(c->name() + ".LostFocus"); };
            c->Click += [this, c] { log.push_back(c->name() + ".Click"); };
        }
        SSTab1.setTabs(2);
        SSTab1.addToTab(0, txt1);
        SSTab1.addToTab(0, cmb2);
        SSTab1.addToTab(1, txtOnTab1);
        SSTab1.addToTab(0, chk3);
        txtOff.setLeft(0);  // parked at the edge: never chosen
        cmdOK.setDefault(true);
        cmdZrus.setCancel(true);
        cmdZrus.setLeft(-10000);  // an off-screen cancel button still gives Esc
        mnuUpravy.Click += [this] { log.push_back("mnuUpravy.Click"); };
        mnuKopirovat.Click += [this] { log.push_back("mnuKopirovat.Click"); };
        mnuKopirovat.setShortcut("^K");
    }
    Log log;
    TabControl SSTab1{*this, "SSTab1"};
    TextBox txt1{*this, "txt1"};
    ComboBox cmb2{*this, "cmb2"};
    TextBox txtOnTab1{*this, "txtOnTab1"};
    CheckBox chk3{*this, "chk3"};
    TextBox txtOff{*this, "txtOff"};
    TextBox txtLast{*this, "txtLast"};
    CommandButton cmdOK{*this, "cmdOK"};
    CommandButton cmdZrus{*this, "cmdZrus"};
    Menu mnuUpravy{*this, "mnuUpravy"};
    Menu mnuKopirovat{*this, "mnuKopirovat", &mnuUpravy};
};

class FocusTest : public testsupport::HeadlessTest {
protected:
    void SetUp() override { page.show(); }
    frmPage page{rt};
};

TEST_F(FocusTest, ClickRunsLostFocusThenGotFocusThenClick) {
    ui::click(page.txt1);
    page.log.clear();
    ui::click(page.cmdOK);
    EXPECT_EQ(page.log, (Log{"txt1.LostFocus", "cmdOK.GotFocus", "cmdOK.Click"}));
    EXPECT_EQ(page.activeControl(), &page.cmdOK);
}

TEST_F(FocusTest, EnterRuleSkipsHiddenTabsParkedAndDisabledFieldsWithoutWrapping) {
    EXPECT_LT(page.txtOnTab1.left(), 0);  // on the hidden tab
    page.cmb2.setEnabled(false);
    ui::click(page.txt1);
    focusNextControl(page);
    EXPECT_EQ(page.activeControl(), &page.chk3);  // not cmb2 (disabled), not txtOnTab1 (tab 1)
    focusNextControl(page);
    EXPECT_EQ(page.activeControl(), &page.txtLast);  // not txtOff (Left 0)
    focusNextControl(page);
    EXPECT_EQ(page.activeControl(), &page.txtLast);  // the last field keeps the focus

    // A field in a hidden frame is passed over for the next one.
    Frame fra{page, "fra"};
    TextBox inFrame{page, "inFrame", &fra};
    inFrame.setLeft(100);
    inFrame.setTabIndex(page.chk3.tabIndex());  // between chk3 and txtOff, in the order of making
    fra.setVisible(false);
    ui::click(page.chk3);
    focusNextControl(page);
    EXPECT_EQ(page.activeControl(), &page.txtLast);

    // So is a field in a frame on the tab not shown, although the tab parks only the frame.
    fra.setVisible(true);
    page.SSTab1.addToTab(1, fra);
    ASSERT_GT(inFrame.left(), 0);
    ui::click(page.chk3);
    focusNextControl(page);
    EXPECT_EQ(page.activeControl(), &page.txtLast);

    // Showing tab 1 brings its controls back, and moves tab 0's away.
    ui::chooseTab(page.SSTab1, 1);
    EXPECT_EQ(page.txtOnTab1.left(), 120);
    EXPECT_LT(page.txt1.left(), 0);
    (void)page.txt1.setFocus();  // code may still focus a control on a hidden tab
    focusNextControl(page);
    EXPECT_EQ(page.activeControl(), &page.txtOnTab1);
}

// A form that numbers none of its controls: Enter goes on in the order the controls were made.
TEST_F(FocusTest, EnterRuleWithoutTabIndexesFollowsTheOrderOfTheControls) {
    struct frmPlain : Form {
        explicit frmPlain(Runtime& rt) : Form(rt, "frmPlain") {
            for (Control* c : std::initializer_list<Control*>{&txtA, &cmdB, &txtC, &chkD}) c->setLeft(120);
        }
        TextBox txtA{*this, "txtA"};
        CommandButton cmdB{*this, "cmdB"};
        TextBox txtC{*this, "txtC"};
        CheckBox chkD{*this, "chkD"};
    } plain(rt);
    plain.show();
    ui::click(plain.txtA);
    focusNextControl(plain);
    EXPECT_EQ(plain.activeControl(), &plain.txtC);  // the button is no field
    focusNextControl(plain);
    EXPECT_EQ(plain.activeControl(), &plain.chkD);
    focusNextControl(plain);
    EXPECT_EQ(plain.activeControl(), &plain.chkD);  // no wrapping
}

TEST_F(FocusTest, EnterAndEscClickDefaultAndCancelButtonsAndTheFocusStays) {
    ui::click(page.txt1);
    page.log.clear();
    ui::key(page, key::Return);
    ui::key(page, key::Escape);
    EXPECT_EQ(page.log, (Log{"cmdOK.Click", "cmdZrus.Click"}));
    EXPECT_EQ(page.activeControl(), &page.txt1);
}

TEST_F(FocusTest, EnterInAMultiLineBoxMakesANewLineUnlessTheBoxIsReadOnly) {
    page.txt1.setMultiLine(true);
    page.txt1.setText("a");
    ui::click(page.txt1);
    page.txt1.setSelStart(1);
    page.log.clear();
    ui::key(page, key::Return);
    EXPECT_EQ(page.txt1.text(), "a\r\n");
    EXPECT_EQ(page.log, Log{});

    page.txt1.setLocked(true);
    ui::key(page, key::Return);
    EXPECT_EQ(page.txt1.text(), "a\r\n");
    EXPECT_EQ(page.log, Log{"cmdOK.Click"});
}

TEST_F(FocusTest, MenusRunTheTopLevelClickFirstAndLeaveTheFocus) {
    ui::click(page.txt1);
    page.log.clear();
    ui::menu(page.mnuKopirovat);
    ui::key(page, 'K', key::CtrlMask);  // the shortcut chooses the item without dropping the menu
    EXPECT_EQ(page.log, (Log{"mnuUpravy.Click", "mnuKopirovat.Click", "mnuKopirovat.Click"}));
    EXPECT_EQ(page.activeControl(), &page.txt1);
    page.mnuKopirovat.setEnabled(false);
    EXPECT_THROW(ui::menu(page.mnuKopirovat), UserActionError);
}

TEST_F(FocusTest, HiddenOrDisabledContainerMakesChildrenUnusableWithoutChangingThem) {
    Frame fra{page, "fra"};
    TextBox inner{page, "inner", &fra};
    inner.setLeft(100);
    fra.setEnabled(false);
    EXPECT_TRUE(inner.enabled());
    EXPECT_FALSE(inner.usable());
    EXPECT_FALSE(inner.setFocus());  // fails softly
    EXPECT_THROW(ui::click(inner), UserActionError);
    fra.setEnabled(true);
    EXPECT_TRUE(inner.setFocus());
    EXPECT_THROW(ui::click(page.txtOnTab1), UserActionError);  // on the hidden tab
}

TEST_F(FocusTest, TabClickRaisesClickWithThePreviousTabAndMayBeRefused) {
    std::vector<int> previous;
    page.SSTab1.Click += [&](int prev) {
        previous.push_back(prev);
        if (page.SSTab1.tab() == 1 && prev == 0) page.SSTab1.setTab(0);  // refuse tab 1
    };
    ui::chooseTab(page.SSTab1, 1);
    EXPECT_EQ(page.SSTab1.tab(), 0);
    EXPECT_EQ(previous, (std::vector<int>{0, 1}));
    EXPECT_GT(page.txt1.left(), 0);
    EXPECT_LT(page.txtOnTab1.left(), 0);
    EXPECT_THROW(page.SSTab1.setTab(2), Error);
}

TEST_F(FocusTest, LostFocusMovingTheFocusBackWins) {
    ui::click(page.txt1);
    page.txt1.LostFocus += [&] { (void)page.txt1.setFocus(); };  // a validation keeping the user
    ui::click(page.txtLast);
    EXPECT_EQ(page.activeControl(), &page.txt1);
}

TEST_F(FocusTest, TabKeyFollowsTabIndexSkippingHiddenTabs) {
    ui::click(page.chk3);
    ui::key(page, key::Tab);
    EXPECT_EQ(page.activeControl(), &page.txtOff);  // Tab moves to any usable tab stop
    ui::key(page, key::Tab, key::ShiftMask);
    EXPECT_EQ(page.activeControl(), &page.chk3);
    ui::key(page, key::Tab, key::ShiftMask);
    EXPECT_EQ(page.activeControl(), &page.cmb2);  // txtOnTab1 (hidden tab) skipped
}

// Entering a box selects its value, so a typed number replaces it; a GotFocus that puts the caret
// elsewhere keeps its choice; Ctrl+A selects all after a click moved the caret; a multi-line box keeps
// its caret.
TEST_F(FocusTest, AComboWithATextPartEnteredTakesTheTypedEntryInPlaceOfTheShownOne) {
    page.cmb2.addItem("Mono");
    page.cmb2.setListIndex(0);
    ASSERT_TRUE(enterControl(page.cmb2));
    ui::type(page.cmb2, "Poly");
    EXPECT_EQ(page.cmb2.text(), "Poly");
}

TEST_F(FocusTest, ABoxEnteredByClickOrTabTakesTheTypedValueInPlaceOfItsOwn) {
    page.txt1.setText("0,0");
    ASSERT_TRUE(enterControl(page.txt1));  // the desktop's click into the box
    ui::type(page.txt1, "20");
    EXPECT_EQ(page.txt1.text(), "20");

    page.txtLast.setText("15");
    ui::click(page.chk3);
    ui::key(page, key::Tab);  // to txtOff
    ui::key(page, key::Tab);
    ASSERT_EQ(page.activeControl(), &page.txtLast);
    ui::type(page.txtLast, "7");
    EXPECT_EQ(page.txtLast.text(), "7");

    page.txt1.GotFocus += [this] { page.txt1.setSelStart(page.txt1.editText().length()); };
    ui::click(page.cmdOK);
    ASSERT_TRUE(enterControl(page.txt1));
    ui::type(page.txt1, "5");
    EXPECT_EQ(page.txt1.text(), "205");
    page.txt1.setSelStart(1);
    ui::key(page, 'A', key::CtrlMask);
    ui::type(page.txt1, "9");
    EXPECT_EQ(page.txt1.text(), "9");

    page.txtOff.setMultiLine(true);
    page.txtOff.setText("řádek");
    page.txtOff.setLeft(120);
    ASSERT_TRUE(enterControl(page.txtOff));
    ui::type(page.txtOff, "x");
    EXPECT_EQ(page.txtOff.text(), "xřádek");
}

}  // namespace
}  // namespace vbf
