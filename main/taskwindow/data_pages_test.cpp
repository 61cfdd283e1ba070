// Tests of the opening of data pages: the page table, the working copy of the task file and the
// deletion of outputs after a change, the failures of the task file, and the pages of the tree's keys.
#include "main/taskwindow/data_pages.h"

#include <gtest/gtest.h>

#include "main/taskwindow/task_window_test_fixture.h"
#include "platform/forms/ui.h"

namespace taskwindow {
namespace {

namespace fs = std::filesystem;

// Each test starts with the task "Dum" open, a task file of 32420 zero bytes, a results file that
// stands for the calculation outputs, and an empty page table. OpenDataPage therefore runs only
// the functions a test registers, and the tests judge it by its return value and by the files left
// on disk.
class DataPagesTest : public TaskWindowTest {
 protected:
  void SetUp() override {
    window = &OpenTask("Dum");
    // The length matters: a task file of 100 bytes is refused before its page runs, as
    // TaskFileOfWrongLengthOpensNoPage shows.
    Write(tasks / "Dum.DT1", std::string(32420, '\0'));
    Write(tasks / "Dum.exm", "<Building/>");
  }
  bool OutputsKept() const { return fs::exists(tasks / "Dum.exm"); }
  bool WorkingCopyLeft() const { return fs::exists(tasks / "Dum_dt1.tst"); }
  // A task page that writes `dt1` into the task file while open and reports `own_change`.
  void RegisterTaskPage(std::string dt1, bool own_change) {
    // The text and the flag are captured by value because the function runs later, inside
    // OpenDataPage, when the parameters are gone. Registering again replaces the page of the same
    // kind, so a loop can call this once per case.
    pages.Register(DataPageKind::Task, [this, dt1, own_change](MDIchildHestu&, const DataPageTarget&) {
      // Looked up while the page is open, since the working copy no longer exists once
      // OpenDataPage has returned.
      seen_copy = WorkingCopyLeft();
      if (!dt1.empty()) Write(tasks / "Dum.DT1", dt1);
      return own_change;
    });
  }

  MDIchildHestu* window = nullptr;
  DataPages pages;
  bool seen_copy = false;
};

// Either sign of a change is enough to delete the outputs: the second case alters the file while
// the page reports nothing, the third reports a change and leaves the file alone. The fourth has
// both signs, yet the outputs stay because checking is off.
TEST_F(DataPagesTest, ChangedDataDeletesOutputsOnlyWhenChangesAreChecked) {
  struct Case {
    bool check;
    std::string dt1;  // written by the page; empty leaves the file alone
    bool own_change;
    bool kept;
  };
  std::string one_byte_changed(32420, '\0');
  // The length stays 32420, so only a comparison of the contents can notice this change.
  one_byte_changed[1000] = 1;
  for (const Case& c : {Case{true, "", false, true}, Case{true, one_byte_changed, false, false},
                        Case{true, "", true, false}, Case{false, one_byte_changed, true, true}}) {
    SCOPED_TRACE(std::to_string(c.check) + " " + std::to_string(c.own_change));
    // Both files are written anew because the case before may have changed the one and deleted the
    // other.
    Write(tasks / "Dum.DT1", std::string(32420, '\0'));
    Write(tasks / "Dum.exm", "<Building/>");
    state.options.DataChangeCheck = c.check;
    RegisterTaskPage(c.dt1, c.own_change);
    // The empty braces give the default target, the task page with number 0. False is the normal
    // result; true is kept for a task file that can be neither opened nor created.
    EXPECT_FALSE(OpenDataPage(*window, pages, {}));
    EXPECT_EQ(seen_copy, c.check);
    EXPECT_EQ(OutputsKept(), c.kept);
    EXPECT_FALSE(WorkingCopyLeft());
  }
}

// The task file itself opens, but Show finds no function for Zone and returns false, so nothing
// counts as modified.
TEST_F(DataPagesTest, UnregisteredPageOpensNothingAndKeepsOutputs) {
  EXPECT_FALSE(OpenDataPage(*window, pages, {DataPageKind::Zone, 3, ""}));
  EXPECT_TRUE(OutputsKept());
  EXPECT_FALSE(WorkingCopyLeft());
}

TEST_F(DataPagesTest, PageIsOpenUnderTheHourglassOfTheWindowItCameFrom) {
  for (const DataPageTarget& target : {DataPageTarget{}, DataPageTarget{DataPageKind::Zone, 2, ""}}) {
    // No pointer asked for here is -1, so a page that never ran would fail the comparison.
    std::pair<int, int> seen{-1, -1};  // main window, task window
    pages.Register(target.kind, [&](MDIchildHestu& w, const DataPageTarget&) {
      seen = {w.context().main.mousePointer(), w.mousePointer()};
      return false;
    });
    EXPECT_FALSE(OpenDataPage(*window, pages, target));
    // 11 is the hourglass: on the main window for the task page, on the task window for a page
    // behind it.
    EXPECT_EQ(seen, target.kind == DataPageKind::Task ? std::pair(11, 0) : std::pair(0, 11));
    EXPECT_EQ(std::pair(window->context().main.mousePointer(), window->mousePointer()), std::pair(0, 0));
  }
}

TEST_F(DataPagesTest, PageGetsItsTarget) {
  DataPageTarget seen;
  pages.Register(DataPageKind::ZoneElement, [&](MDIchildHestu&, const DataPageTarget& t) {
    seen = t;
    return false;
  });
  EXPECT_FALSE(OpenDataPage(*window, pages, {DataPageKind::ZoneElement, 12, "G"}));
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(seen, (DataPageTarget{DataPageKind::ZoneElement, 12, "G"}));
}

// With no file there beforehand there is nothing to copy, and its creation alone does not count as
// changed data.
TEST_F(DataPagesTest, MissingTaskFileIsCreatedWithoutWorkingCopy) {
  fs::remove(tasks / "Dum.DT1");
  RegisterTaskPage("", false);
  EXPECT_FALSE(OpenDataPage(*window, pages, {}));
  EXPECT_FALSE(seen_copy);
  EXPECT_TRUE(fs::exists(tasks / "Dum.DT1"));
  EXPECT_TRUE(OutputsKept());
}

TEST_F(DataPagesTest, TaskFileOfWrongLengthOpensNoPage) {
  Write(tasks / "Dum.DT1", std::string(100, 'x'));
  bool opened = false;
  // The page would set the flag and also report a change, so a run would show in both.
  pages.Register(DataPageKind::Task, [&](MDIchildHestu&, const DataPageTarget&) { return opened = true; });
  // Messages are announced before the call that shows them; the first is checked by its title
  // only.
  host.expectMsgBox(vbf::Title("Upozornění"));
  host.expectMsgBox(vbf::Text("Data nelze otevřít."), vbf::Title("Upozornění"));
  // A refused page still gives false, and the function returns before it deletes outputs or
  // rebuilds the tree.
  EXPECT_FALSE(OpenDataPage(*window, pages, {}));
  EXPECT_FALSE(opened);
  EXPECT_TRUE(OutputsKept());
}

TEST_F(DataPagesTest, DoubleClickOpensThePageOfALeafOnly) {
  std::vector<DataPageTarget> seen;
  pages.Register(DataPageKind::ZoneElement, [&](MDIchildHestu&, const DataPageTarget& t) {
    seen.push_back(t);
    return false;
  });
  vbf::TreeView& tree = window->TreeView1;
  tree.clear();
  OpenSelectedTreeNodePage(*window, pages);  // nothing selected
  tree.add("", "Z3", "Zóna: A");
  tree.add("Z3", "Garaz3", "Nevyt. prostory: ---");
  // Z3 has the child Garaz3, so it is no leaf and the double click is ignored.
  tree.setSelectedItem(&tree.node("Z3"));
  OpenSelectedTreeNodePage(*window, pages);
  EXPECT_TRUE(seen.empty());
  tree.setSelectedItem(&tree.node("Garaz3"));
  OpenSelectedTreeNodePage(*window, pages);
  // The word "Garaz" is cut from the key "Garaz3", which leaves zone 3, and its table row supplies
  // the letter "G".
  EXPECT_EQ(seen, (std::vector<DataPageTarget>{{DataPageKind::ZoneElement, 3, "G"}}));
  // The test never adds a node "D", so it can only come from the rebuilding.
  EXPECT_NE(tree.findNode("D"), nullptr);  // the tree was rebuilt after the page closed
}

TEST_F(DataPagesTest, DataItemsAreDisabledWhileTheTaskWindowIsMinimised) {
  window->setWindowState(1);
  // The menu is dropped again after each change of the window state, before the items are read.
  vbf::ui::dropMenu(window->mnuData);
  for (int i : {0, 1, 3}) EXPECT_FALSE(window->mnuDataItem[i].enabled()) << i;
  window->setWindowState(0);
  vbf::ui::dropMenu(window->mnuData);
  for (int i : {0, 1, 3}) EXPECT_TRUE(window->mnuDataItem[i].enabled()) << i;
}

TEST(TreeNodePageTest, KeysOpenTheirPages) {
  using K = DataPageKind;
  struct Case {
    std::string key;
    std::optional<DataPageTarget> page;
  };
  // "Typ" must match the whole key, so "Typy" opens nothing. The other words are searched for
  // inside the key with letter case counting, and the rest after the word's length is the zone:
  // "Okna12" loses four characters and gives 12.
  const Case cases[] = {
      {"Typ", DataPageTarget{K::Task, 0, ""}},       {"Skladby", DataPageTarget{K::Type, 6, ""}},
      {"Vyplne", DataPageTarget{K::Type, 7, ""}},    {"HVAC", DataPageTarget{K::Type, 5, ""}},
      {"User", DataPageTarget{K::Type, 9, ""}},      {"Ti7", DataPageTarget{K::Zone, 7, ""}},
      {"Objem7", DataPageTarget{K::Zone, 7, ""}},    {"Plocha7", DataPageTarget{K::Zone, 7, ""}},
      {"Vetr7", DataPageTarget{K::Zone, 7, ""}},     {"Chlaz7", DataPageTarget{K::Zone, 7, ""}},
      {"Okna12", DataPageTarget{K::ZoneElement, 12, "O"}}, {"Steny1", DataPageTarget{K::ZoneElement, 1, "S"}},
      {"Podl2", DataPageTarget{K::ZoneElement, 2, "P"}},   {"Garaz3", DataPageTarget{K::ZoneElement, 3, "G"}},
      {"Vazby4", DataPageTarget{K::ZoneElement, 4, "J"}},  {"DeltaU1", std::nullopt},
      {"IncInCalc1", std::nullopt}, {"I1", std::nullopt}, {"CurtW", std::nullopt}, {"LOP1", std::nullopt},
      {"D", std::nullopt}, {"Typy", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TreeNodePage(c.key), c.page) << c.key;
}

}  // namespace
}  // namespace taskwindow
