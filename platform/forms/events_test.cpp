// Event semantics of controls: code sets raise Click/Change only on a change and run nested,
// option groups, the key order and KeyAscii/KeyCode cancelling, typed errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/menu.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace vbf {
namespace {

// Checks how controls raise their events, using one small form that a fixture builds anew for each
// test. A test wires lambdas that count calls or append to a log, drives the controls from code or
// through the ui helpers, and compares the exact counts or sequence. The key tests build on a
// second fixture, whose logging handlers are wired before those a test adds, so the log holds each
// code as it was before the test's own filter changed it. Because handlers run in wiring order and
// before the call that raised them returns, no test has to wait for anything.
struct frmTest : Form {
    explicit frmTest(Runtime& rt) : Form(rt, "frmTest") {
        cmbTyp.setStyle(ComboStyle::DropDownList);
        for (const char* item : {"A", "B", "C"}) cmbTyp.addItem(item);
        for (auto* o : {&optA, &optB}) o->setTabStop(false);
        txtNazev.setTabIndex(1);
        chkGrey.setTabIndex(2);
    }
    std::vector<std::string> log;
    TextBox txtNazev{*this, "txtNazev"};
    ComboBox cmbTyp{*this, "cmbTyp"};
    CheckBox chkGrey{*this, "chkGrey"};
    Label lblState{*this, "lblState"};
    Frame fraA{*this, "fraA"};
    OptionButton optA{*this, "optA", &fraA};
    OptionButton optB{*this, "optB", &fraA};
    OptionButton optOther{*this, "optOther"};
    CommandButton cmdOK{*this, "cmdOK"};
};

class EventsTest : public testsupport::HeadlessTest {
protected:
    frmTest f{rt};
};

// Each control gets the same value twice in a row, and only the first set may count. The handlers
// are wired before that first set, so a missing event and a doubled one both show.
TEST_F(EventsTest, CodeSetsRaiseTheirEventOnlyOnAChange) {
    int clicks = 0, changes = 0, labelChanges = 0, checkClicks = 0;
    f.cmbTyp.Click += [&] { ++clicks; };
    f.txtNazev.Change += [&] { ++changes; };
    f.lblState.Change += [&] { ++labelChanges; };
    f.chkGrey.Click += [&] { ++checkClicks; };

    f.cmbTyp.setListIndex(1);
    f.cmbTyp.setListIndex(1);
    f.txtNazev.setText("x");
    f.txtNazev.setText("x");
    f.lblState.setCaption("1");
    f.lblState.setCaption("1");
    f.chkGrey.setValue(2);
    f.chkGrey.setValue(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(labelChanges, 1);
    EXPECT_EQ(checkClicks, 1);

    // Writing another value first forces the handler, as the system does with -1, 2 and "".
    f.cmbTyp.setListIndex(-1);
    // Going 1, -1, 1 is two real changes, so the Click count rises from 1 to 3. Losing the
    // selection raises Click just as gaining one does.
    f.cmbTyp.setListIndex(1);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(f.cmbTyp.text(), "B");
    // Clearing a list raises nothing.
    f.cmbTyp.clear();
    EXPECT_EQ(clicks, 3);
    // The selection is gone although no Click told of it, so code that clears a list must update
    // whatever depends on the choice itself.
    EXPECT_EQ(f.cmbTyp.listIndex(), -1);
}

TEST_F(EventsTest, HandlersRunNestedAndSynchronously) {
    // Click of the combo sets the text box, whose Change sets the label, whose Change is logged:
    // all before setListIndex returns.
    f.cmbTyp.Click += [&] {
        // The two marks enclose the nested events: "change C" and "label C" must land between
        // them, which shows that setText returns only after the whole chain has run.
        f.log.push_back("click in");
        f.txtNazev.setText(f.cmbTyp.text());
        f.log.push_back("click out");
    };
    f.txtNazev.Change += [&] {
        f.log.push_back("change " + f.txtNazev.text());
        f.lblState.setCaption(f.txtNazev.text());
    };
    f.lblState.Change += [&] { f.log.push_back("label " + f.lblState.caption()); };
    f.cmbTyp.setListIndex(2);
    f.log.push_back("returned");
    EXPECT_EQ(f.log, (std::vector<std::string>{"click in", "change C", "label C", "click out", "returned"}));
}

TEST_F(EventsTest, ReentrantCascadeSettlesWhenValuesStopChanging) {
    // A handler that writes its own control again: the nested set raises Click once more only
    // while the value changes.
    int depth = 0, maxDepth = 0, clicks = 0;
    f.cmbTyp.Click += [&] {
        ++clicks;
        maxDepth = std::max(maxDepth, ++depth);
        // Each nested Click steps the index down, 2 to 1 to 0, and the test for > 0 ends the
        // recursion there. Without it the chain would go on to -1 and then throw on -2.
        if (f.cmbTyp.listIndex() > 0) f.cmbTyp.setListIndex(f.cmbTyp.listIndex() - 1);
        --depth;
    };
    f.cmbTyp.setListIndex(2);
    EXPECT_EQ(f.cmbTyp.listIndex(), 0);
    EXPECT_EQ(clicks, 3);
    // The three Clicks are open at the same time: the outermost handler is still inside its
    // setListIndex call when the innermost one runs.
    EXPECT_EQ(maxDepth, 3);
}

TEST_F(EventsTest, OutOfRangeListIndexThrowsInvalidPropertyValue) {
    // With the three items A, B and C the valid indexes are -1 to 2, so -2 and 3 are the nearest
    // values outside on either side.
    for (int bad : {-2, 3, 100}) {
        try {
            f.cmbTyp.setListIndex(bad);
            ADD_FAILURE() << "no error for " << bad;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), 380);
            EXPECT_EQ(e.description(), "Neplatná hodnota vlastnosti");
        }
    }
    // A refused index leaves the selection as it was, here still none.
    EXPECT_EQ(f.cmbTyp.listIndex(), -1);
    EXPECT_THROW(f.chkGrey.setValue(3), Error);
    // A list combo takes only its own items as text.
    f.cmbTyp.setText("B");
    // Setting the text of an existing item also selects it: "B" is index 1.
    EXPECT_EQ(f.cmbTyp.listIndex(), 1);
    try {
        f.cmbTyp.setText("Z");
        ADD_FAILURE();
    } catch (const Error& e) {
        // An unknown text has its own number, apart from the 380 of a bad index, so a handler can
        // tell the two apart.
        EXPECT_EQ(e.number(), 383);
    }
}

TEST_F(EventsTest, OptionGroupsArePerContainer) {
    std::vector<std::string> clicks;
    // o is captured by value because the loop variable is gone when the handler runs; by reference
    // it would dangle.
    for (auto* o : {&f.optA, &f.optB, &f.optOther}) o->Click += [&, o] { clicks.push_back(o->name()); };
    f.optOther.setValue(true);
    f.optA.setValue(true);
    f.optB.setValue(true);  // clears optA (same frame), not optOther (on the form)
    f.optB.setValue(true);  // no change, no Click
    EXPECT_FALSE(f.optA.value());
    EXPECT_TRUE(f.optB.value());
    EXPECT_TRUE(f.optOther.value());
    // optA appears once, for being chosen. Being cleared by optB raised no Click on it.
    EXPECT_EQ(clicks, (std::vector<std::string>{"optOther", "optA", "optB"}));
}

TEST_F(EventsTest, CheckBoxUserClickCyclesGreyToChecked) {
    f.show();
    f.chkGrey.setValue(2);
    ui::click(f.chkGrey);
    // The grey state 2 goes to 1 and the next click goes to 0, so neither click leads back to
    // grey.
    EXPECT_EQ(f.chkGrey.value(), 1);
    ui::click(f.chkGrey);
    EXPECT_EQ(f.chkGrey.value(), 0);
}

class KeysTest : public EventsTest {
protected:
    void SetUp() override {
        f.show();
        // Down and up log the key code, press logs the character code, and all of them share the
        // form's log with Change, so their relative order can be compared.
        f.txtNazev.KeyDown += [&](int& code, int) { f.log.push_back("down " + std::to_string(code)); };
        f.txtNazev.KeyPress += [&](int& ascii) { f.log.push_back("press " + std::to_string(ascii)); };
        f.txtNazev.Change += [&] { f.log.push_back("change " + f.txtNazev.text()); };
        f.txtNazev.KeyUp += [&](int& code, int) { f.log.push_back("up " + std::to_string(code)); };
    }
};

TEST_F(KeysTest, TypingRunsKeyDownPressEditChangeKeyUp) {
    ui::type(f.txtNazev, "a");
    // The key code is 65 for the A key whatever the letter case, while KeyPress gets 97, the code
    // of the small letter. Change comes after KeyPress, since a filter must be able to stop the
    // edit first.
    EXPECT_EQ(f.log, (std::vector<std::string>{"down 65", "press 97", "change a", "up 65"}));
    EXPECT_EQ(f.activeControl(), &f.txtNazev);
}

TEST_F(KeysTest, KeyAsciiZeroCancelsTheKeyAndAHandlerMayReplaceIt) {
    // ascii is a reference, so what the handler leaves in it decides the edit. For "1-2.5" the
    // minus becomes 0 and is dropped, the dot becomes a comma, and the box ends with "12,5".
    f.txtNazev.KeyPress += [&](int& ascii) {
        if (ascii == '-') {
            ascii = 0;
            rt.host().beep();
        }
        if (ascii == '.') ascii = ',';
    };
    ui::type(f.txtNazev, "1-2.5");
    EXPECT_EQ(f.txtNazev.text(), "12,5");
    EXPECT_EQ(host.beeps(), 1);
    // The cancelled key still had its KeyDown and KeyUp, but no Change.
    const std::vector<std::string> minus{"down 189", "press 45", "up 189"};
    // The search wants the three entries next to each other, so a Change between the press and the
    // up would make it fail.
    EXPECT_NE(std::search(f.log.begin(), f.log.end(), minus.begin(), minus.end()), f.log.end());
}

TEST_F(KeysTest, KeyCodeZeroSwallowsTheKeyAndKeyPreviewSeesItFirst) {
    f.setKeyPreview(true);
    f.KeyDown += [&](int& code, int) {
        f.log.push_back("form down " + std::to_string(code));
        if (code == key::F1) code = 127;  // the field help's way to keep F1 from the control
    };
    f.txtNazev.KeyDown += [&](int& code, int) {
        // This runs after the fixture's logger, which is why "down 46" is still logged before the
        // code becomes 0.
        if (code == key::Delete) code = 0;
    };
    ui::type(f.txtNazev, "ab");
    // The caret goes before the "a", where a Delete that got through would leave "b".
    f.txtNazev.setSelStart(0);
    f.log.clear();
    ui::key(f, key::Delete);
    EXPECT_EQ(f.txtNazev.text(), "ab");
    EXPECT_EQ(f.log, (std::vector<std::string>{"form down 46", "down 46"}));
    f.log.clear();
    ui::key(f, key::F1);
    // The control sees the replaced code 127 in KeyDown, but KeyUp again carries the key's real
    // code 112. The swallowed Delete above had no KeyUp at all.
    EXPECT_EQ(f.log, (std::vector<std::string>{"form down 112", "down 127", "up 112"}));
}

TEST_F(KeysTest, TypingRespectsSelectionAndEditsCzechText) {
    f.txtNazev.setText("Příklad");
    f.txtNazev.setSelStart(1);
    // Positions count characters, not bytes: start 1 and length 2 cover "ří", which takes four
    // bytes in UTF-8. Counting bytes would cut the text in the wrong place.
    f.txtNazev.setSelLength(2);
    EXPECT_EQ(f.txtNazev.selText(), "ří");
    ui::type(f.txtNazev, "ě");
    EXPECT_EQ(f.txtNazev.text(), "Pěklad");
    EXPECT_EQ(f.txtNazev.selStart(), 2);
    ui::key(f, key::Back);
    // Back removes the whole "ě", not just its last byte.
    EXPECT_EQ(f.txtNazev.text(), "Pklad");
}

TEST_F(KeysTest, ClipboardKeysPassThroughTheKeyFilters) {
    ui::click(f.txtNazev);
    f.txtNazev.setText("abc");
    f.txtNazev.setSelStart(0);
    f.txtNazev.setSelLength(3);
    ui::sendKeys(f, "^C");
    EXPECT_EQ(host.clipboard().text(), "abc");
    f.txtNazev.setSelStart(3);
    ui::sendKeys(f, "+{INSERT}");
    EXPECT_EQ(f.txtNazev.text(), "abcabc");
    // A filter cancelling Ctrl+V (KeyAscii 22) stops the paste.
    f.txtNazev.KeyPress += [](int& ascii) {
        // This filter is wired only now, so the copy and the first paste above ran without it.
        if (ascii == 22) ascii = 0;
    };
    ui::sendKeys(f, "^V");
    EXPECT_EQ(f.txtNazev.text(), "abcabc");
}

TEST_F(KeysTest, CtrlZUndoesTheLastEditAndASecondUndoRestoresIt) {
    ui::click(f.txtNazev);
    f.txtNazev.setText("Stěna");  // a text set from code is no edit to undo
    ui::sendKeys(f, "^Z");
    EXPECT_EQ(f.txtNazev.text(), "Stěna");
    // Position 5 is the end of "Stěna", counted in characters, so the "x" is appended.
    f.txtNazev.setSelStart(5);
    ui::type(f.txtNazev, "x");
    ui::key(f, key::Back);
    ui::sendKeys(f, "^Z");
    // The last edit is the Back, so the first undo brings the "x" back and the second takes it
    // away again.
    EXPECT_EQ(f.txtNazev.text(), "Stěnax");
    ui::sendKeys(f, "^Z");
    EXPECT_EQ(f.txtNazev.text(), "Stěna");
}

TEST_F(EventsTest, ControlArrayElementsShareWiringAndLoadedOnesCopyTheModel) {
    ControlArray<TextBox> txtNumber{f, "txtNumber", {0, 1, 2}};
    std::vector<int> changed;
    // Wiring goes through the array and not through single elements, so element 5, loaded later,
    // gets the same handler. Each handler keeps a reference to its own element and reports that
    // element's index.
    txtNumber.wire([&](TextBox& t) { t.Change += [&changed, &t] { changed.push_back(t.index()); }; });
    txtNumber[0].setWidth(876);
    txtNumber[2].setText("5");
    TextBox& added = txtNumber.load(5);
    added.setText("7");
    EXPECT_EQ(changed, (std::vector<int>{2, 5}));
    // The width was set on element 0 only, so that element served as the model. A loaded text box
    // starts hidden and has to be shown by the caller.
    EXPECT_EQ(added.width(), 876);
    EXPECT_FALSE(added.visible());
    EXPECT_EQ(&f.ctl<TextBox>("txtNumber", 5), &added);
    // The upper bound is the highest index, not a count: 3 and 4 do not exist, which is why asking
    // for element 4 below throws.
    EXPECT_EQ(txtNumber.ubound(), 5);
    try {
        (void)txtNumber[4];
        ADD_FAILURE() << "a missing element was returned";
    } catch (const Error& e) {  // the text may reach the user's message box
        EXPECT_EQ(e.number(), err::ArrayElementMissing);
        EXPECT_EQ(e.description(), "Prvek pole ovládacích prvků neexistuje: txtNumber(4)");
    }
    // Index 5 is already taken, and loading it again is an error, not a replacement.
    EXPECT_THROW(txtNumber.load(5), Error);
}

// A key belongs to one item: the F1 of the model item must not come along into a loaded item.
TEST_F(EventsTest, LoadedMenuItemKeepsTheModelsLooksButNotItsShortcut) {
    Menu tools{f, "mnuPomucky"};
    ControlArray<Menu> items{f, "mnuPomuckyItem", {0}, &tools};
    items[0].setCaption("Kontextová nápověda");
    items[0].setShortcut("{F1}");
    std::vector<int> chosen;
    items.wire([&](Menu& m) { m.Click += [&chosen, &m] { chosen.push_back(m.index()); }; });
    Menu& added = items.load(3);
    EXPECT_EQ(added.shortcut(), "");
    EXPECT_EQ(added.caption(), "Kontextová nápověda");
    // Unlike the loaded text box in the test before, the loaded menu item is visible at once.
    EXPECT_TRUE(added.visible());
    EXPECT_EQ(added.parentMenu(), &tools);
    f.show();
    ui::key(f, key::F1);
    // Only item 0 answers F1. Item 3 has the same handler, so a copied shortcut could have put a 3
    // in the list.
    EXPECT_EQ(chosen, (std::vector<int>{0}));
}

}  // namespace
}  // namespace vbf
