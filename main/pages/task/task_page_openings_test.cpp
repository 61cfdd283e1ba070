// The task page's buttons to the task-wide pages (registered pages only, with their working copies)
// and its use as the invisible launcher of the zone page or a type page.
#include <gtest/gtest.h>

#include "main/ui/open_data_page.h"
#include "main/pages/task/task_page_test_fixture.h"

namespace pages::testing {
namespace {

namespace ui = vbf::ui;
using taskwindow::DataPageKind;
using taskwindow::DataPageTarget;

class TaskPageOpeningTest : public TaskPageTest {
 protected:
  // A page that records its hand-over and, when asked, changes its file.
  void RegisterFake(const std::string& page, const std::string& suffix, bool change, int16_t zones = -1) {
    pages.openers.Register(page, [this, suffix, change, zones](const std::string& base, const PageHandOver& h) {
      seen.push_back(h);
      // Appending makes the file differ from its state before the opening, which the page has to
      // report as a change.
      if (change) std::ofstream(base + suffix, std::ios::binary | std::ios::app) << std::string(9114, 'x');
      PageShown shown;
      if (zones >= 0) shown.zoneCount = zones;
      return shown;
    });
  }
  std::vector<PageHandOver> seen;
};

// cmdKce leads to frmFilebox22, for which no opener is registered here; the click may neither
// create the DT6 file nor report a change.
TEST_F(TaskPageOpeningTest, ButtonOfAnUnregisteredPageDoesNothing) {
  auto& p = Open(Base());
  ui::click(p.cmdKce);
  EXPECT_FALSE(fs::exists(Base() + "DT6"));
  EXPECT_FALSE(pages.globals.InputDataChanged);
}

// Clicks the same button twice: first with an opener that leaves DT5 alone, then with one that
// lengthens it. Only the second may set InputDataChanged, and the working copy must be gone
// afterwards.
TEST_F(TaskPageOpeningTest, RegisteredPageOpensWithItsWorkingCopyAndReportsAChange) {
  state.options.DataChangeCheck = true;
  RegisterFake("frmFilebox31", "DT5", false);
  auto& p = Open(Base());
  ui::click(p.cmdZdroje);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(fs::exists(Base() + "DT5")) << "the open test creates the file";
  EXPECT_FALSE(pages.globals.InputDataChanged);
  EXPECT_EQ(p.chkPouzitCisloTypu.value(), 0);
  // Registering the same name again puts the changing opener in place of the first one.
  RegisterFake("frmFilebox31", "DT5", true);
  ui::click(p.cmdZdroje);
  EXPECT_TRUE(pages.globals.InputDataChanged);
  EXPECT_FALSE(fs::exists(PageWorkingCopy(Base(), '5')));
}

TEST_F(TaskPageOpeningTest, TaskPageIsBusyWhileTheOpenedPageIsShown) {
  // Starts at -1, so the test also fails if the opener is never run.
  int pointer_while_shown = -1;
  frmFilebox1* task_page = nullptr;
  // Captures by reference because task_page gets its value only after Open, while the opener is
  // registered before it.
  pages.openers.Register("frmFilebox22", [&](const std::string&, const PageHandOver&) {
    pointer_while_shown = task_page->mousePointer();
    return PageShown{};
  });
  auto& p = Open(Base());
  task_page = &p;
  ui::click(p.cmdKce);
  EXPECT_EQ(pointer_while_shown, vbf::kHourglassPointer);
  EXPECT_EQ(p.mousePointer(), 0);
}

TEST_F(TaskPageOpeningTest, ZonesPageEnablesTheInterfacesByTheZoneCountItLeaves) {
  // Two is the smallest count that enables cmdSpoje, the same limit as in onLoad.
  RegisterFake("frmFilebox2", "DT2", false, 2);
  auto& p = Open(Base());
  EXPECT_FALSE(p.cmdSpoje.enabled());
  ui::click(p.cmdZony);
  EXPECT_TRUE(p.cmdSpoje.enabled());
  // The interface page learns the zone count, which a new task's zone file may not hold yet.
  RegisterFake("frmFilebox11", "DT3", false);
  ui::click(p.cmdSpoje);
  // seen[0] is the hand-over to the zones page, seen[1] the one to the interface page.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].zoneCount, 2);
}

TEST_F(TaskPageOpeningTest, OpenedPageFindsTheLevelAndCalculationTypeAsThePageShowsThem) {
  // The windows page computes U,ref with the task's reference level, the envelope pages check U,N
  // by the calculation type: both read the task file, which must hold what the task page shows.
  std::vector<std::pair<int, int>> read;
  // Reads the record inside the opener, at the moment a real page would start; reading it after
  // the click could not show that the store came first.
  pages.openers.Register("frmFilebox2", [&read](const std::string& base, const PageHandOver&) {
    const TaskRecord r = ReadRecord(base);
    read.emplace_back(r.i16("Uroven"), r.i16("TypVypoctu"));
    return PageShown{};
  });
  auto& p = Open(Base());
  ui::choose(p.cmbUroven, 0);
  ui::click(p.cmdZony);
  ui::choose(p.cmbUroven, 2);
  ui::choose(p.cmbTypVypoctu, 1);
  ui::click(p.cmdZony);
  // The second pair keeps level 2 although calculation type 1 disables the level list: a disabled
  // list is still stored.
  EXPECT_EQ(read, (std::vector<std::pair<int, int>>{{0, 0}, {2, 1}}));
}

TEST_F(TaskPageOpeningTest, UsageProfilesLockTheFirstDayOfTheYear) {
  // With the change check off, no working copy of DT9 may be left behind.
  state.options.DataChangeCheck = false;
  RegisterFake("frmFilebox32", "DT9", false);
  auto& p = Open(Base());
  EXPECT_TRUE(p.cmbPrvniDen.enabled());
  ui::click(p.cmdProvozy);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].updateAllZones);
  EXPECT_FALSE(p.cmbPrvniDen.enabled());
  EXPECT_FALSE(p.Shape5[7].visible());
  EXPECT_FALSE(fs::exists(PageWorkingCopy(Base(), '9')));
}

TEST_F(TaskPageOpeningTest, JumpToAZoneOpensTheZonePageAndClosesTheInvisibleTaskPage) {
  RegisterFake("frmFilebox2", "DT2", false);
  // With this option on, onQueryUnload would read the record back and could ask about zero
  // temperatures.
  state.options.CheckFormsOnClose = true;  // skipped: the jump sets chkQueryNot
  const struct {
    DataPageTarget target;
    std::string letter;
    bool checkZones;
  } cases[] = {{{DataPageKind::Zone, 3, ""}, "", true}, {{DataPageKind::ZoneElement, 2, "O"}, "O", false}};
  // A jump to zone 3 hands over an empty letter and asks for the zone check; a jump to element "O"
  // of zone 2 hands over the letter without that check. Clearing seen makes the count of one hold
  // for each case.
  for (const auto& c : cases) {
    seen.clear();
    (void)ShowTaskPage(rt, pages, Context(Base()), c.target);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].zone, c.target.number);
    EXPECT_EQ(seen[0].envelopeLetter, c.letter);
    EXPECT_EQ(seen[0].checkZones, c.checkZones);
    EXPECT_TRUE(seen[0].skipChecks);
  }
}

// Closing a modal page activates the task page again. The count of one shows that the launcher
// flag was cleared before the opening; otherwise the same page would open a second time.
TEST_F(TaskPageOpeningTest, JumpOpensAModalTypePageOnceAndNeverShowsTheTaskPage) {
  int openings = 0;
  bool task_page_seen = false;
  pages.openers.Register("frmFilebox22", [&](const std::string&, const PageHandOver&) {
    ++openings;
    vbf::Form type_page(rt, "frmFilebox22");
    type_page.show(true);
    return PageShown{};
  });
  host.onModal("frmFilebox22", [&](vbf::Form& f) {
    // Looks through the open forms while the type page is modal, when a visible task page would
    // show behind it.
    for (const vbf::Form* form : rt.forms())
      if (form->name() == "frmFilebox1" && form->visible()) task_page_seen = true;
    (void)f.unload();
  });
  (void)ShowTaskPage(rt, pages, Context(Base()), {DataPageKind::Type, 6, ""});
  EXPECT_EQ(openings, 1);
  EXPECT_FALSE(task_page_seen);
}

// No opener is registered, so nothing is shown and no change is reported, yet the task page has
// loaded and its DT1 file exists.
TEST_F(TaskPageOpeningTest, JumpToAnUnbuiltTypePageClosesTheTaskPageAtOnce) {
  const bool changed = ShowTaskPage(rt, pages, Context(Base()), {DataPageKind::Type, 6, ""});
  EXPECT_FALSE(changed);
  EXPECT_TRUE(fs::exists(Base() + "DT1"));
}

}  // namespace
}  // namespace pages::testing
