// Tests of the task window frame: opening, captions and settings, activation among several windows,
// the layout and the closing sequence with the working folder and the lock.
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/file_paths.h"
#include "main/taskwindow/task_window_test_fixture.h"
#include "platform/forms/ui.h"

namespace taskwindow {
namespace {

using vbf::Contains;
using vbf::MsgResult;
using vbf::Title;

// OpenTask writes only the task file and the DT1 record and stores no settings first, so the
// checks below describe a new task under default settings with no output files yet.
TEST_F(TaskWindowTest, OpenedTaskShowsCaptionsStateAndOutputStatus) {
  MDIchildHestu& w = OpenTask("Dum");
  EXPECT_EQ(main.activeForm(), &w);
  EXPECT_EQ(w.Label1.caption(), "Komentář:");
  EXPECT_EQ(w.imgEC.caption(), "Energ. štítek");
  EXPECT_EQ(w.Text1.caption(), "Přehled zadaných a vypočtených hodnot: ");
  EXPECT_EQ(w.mnuVypocetItem[0].caption(), "Výpočet úlohy");
  EXPECT_EQ(w.Label4.alignment(), 2);      // centred without settings
  EXPECT_EQ(w.windowState(), 2);           // maximised without settings
  EXPECT_EQ(w.txtKomentar.text(), "Komentář Dum");
  // The base keeps the dot and the stem drops it: "Dum.kux" less three characters is "Dum.", less
  // four it is "Dum". File names such as "Dum.OUT" are then the base plus a bare extension.
  EXPECT_EQ(w.taskBase(), (tasks / "Dum.").string());
  EXPECT_EQ(GetActiveTaskBase(main), (tasks / "Dum.").string());
  EXPECT_EQ(GetActiveTaskStem(main), (tasks / "Dum").string());
  // A search from the end limited to position 0 succeeds only when the text starts with the
  // prefix, so the part after it, which varies, stays unchecked.
  EXPECT_EQ(main.Status.panel("PNLDATA").text.rfind("Vstup.data: ", 0), 0u);
  EXPECT_EQ(main.Status.panel("PNLVYPOCET").text, "Protokol neexistuje.");
  EXPECT_EQ(main.Status.panel("PNLGRAF").text, "Výst.data neexistují.");
  EXPECT_EQ(main.Status.panel("PNLGRAF").toolTipText, "Poslední změna dat pro graf. výstup");
  EXPECT_TRUE(main.Toolbar1.button("COMP").enabled);
  EXPECT_EQ(w.TaskToolTip.ToolCount(), 4);
  EXPECT_EQ(w.TaskToolTip.MaxTipWidth(), 240);
}

// The settings are stored before OpenTask because the checks follow straight after the opening,
// with nothing in between that would make the window read them again.
TEST_F(TaskWindowTest, SettingsGiveRightAlignedNameBackgroundAndSlovakEnvelopeButton) {
  state.NationalVariant = "SK";
  ASSERT_TRUE(state.store.save(shell::kAppKey, "Settings", "CenterName", "0"));
  ASSERT_TRUE(state.store.save(shell::kAppKey, "Settings", "Background", "0"));
  ASSERT_TRUE(state.store.save(shell::kAppKey, "Settings", "Maximize", "False"));
  MDIchildHestu& w = OpenTask("Dum");
  EXPECT_EQ(w.Label4.alignment(), 1);
  EXPECT_EQ(w.Image1.picture(), w.Image2.picture());
  EXPECT_EQ(w.windowState(), 0);
  // A window that is not maximised opens at 12000 by 8500, the same size that the layout test
  // shows as the lower limit.
  EXPECT_EQ(w.width(), 12000);
  EXPECT_EQ(w.height(), 8500);
  EXPECT_EQ(w.imgEC.caption(), "Energ. certifikát");
  EXPECT_EQ(w.imgEC.toolTipText(), "Vytvořit certifikát podle vyhl. 364/2012 Z.z.");

  ASSERT_TRUE(state.store.save(shell::kAppKey, "Settings", "Background", "1"));
  // No file "none.bmp" is ever written, so this covers a chosen background that cannot be found:
  // the picture stays empty. A second task is opened so that the changed settings meet a new
  // window.
  ASSERT_TRUE(state.store.save(shell::kAppKey, "Settings", "BackgroundName", (dir.path() / "none.bmp").string()));
  EXPECT_EQ(OpenTask("Druhy").Image1.picture(), "");
}

TEST_F(TaskWindowTest, SecondWindowFollowsTheOpenWindowsNotTheSetting) {
  ASSERT_TRUE(state.store.save(shell::kAppKey, "Settings", "Maximize", "False"));
  MDIchildHestu& first = OpenTask("Dum");
  // The state is set by hand after opening, so the stored "False" and the open window disagree.
  // The next window takes 2 from the open one, which shows which of them wins.
  first.setWindowState(2);
  EXPECT_EQ(OpenTask("Chata").windowState(), 2);
}

TEST_F(TaskWindowTest, RequirementsComparisonFollowsCsnSetting) {
  state.binFolder = (dir.path() / "bin").string();
  Write(dir.path() / "bin" / "Kalorin2023CP", "x");  // the menu offers the item only with its module
  MDIchildHestu& w = OpenTask("Dum");
  // The blanks and the lower case here, and the capitals further down, show that the setting is
  // accepted regardless of surrounding blanks and letter case.
  ASSERT_TRUE(state.store.save(shell::kAppKey, "Settings", "CSN", " true "));
  // The setting changes while the window stays open, so the item has to be judged after each
  // opening of the menu, not after the opening of the task.
  vbf::ui::dropMenu(w.mnuVypocet);
  EXPECT_TRUE(w.mnuVypocetItem[7].enabled());
  ASSERT_TRUE(state.store.save(shell::kAppKey, "Settings", "CSN", "0"));
  vbf::ui::dropMenu(w.mnuVypocet);
  EXPECT_FALSE(w.mnuVypocetItem[7].enabled());
  ASSERT_TRUE(state.store.save(shell::kAppKey, "Settings", "CSN", "TRUE"));
  vbf::ui::dropMenu(w.mnuVypocet);
  EXPECT_TRUE(w.mnuVypocetItem[7].enabled());  // each opening enables it first
}

TEST_F(TaskWindowTest, LayoutKeepsMinimumSizeAndSpansTheTreeButtons) {
  // Without this the window would open maximised, and the sizes set below are meant for a window
  // in the normal state.
  ASSERT_TRUE(state.store.save(shell::kAppKey, "Settings", "Maximize", "False"));
  MDIchildHestu& w = OpenTask("Dum");
  w.setWidth(9000);
  w.setHeight(5000);
  EXPECT_EQ(w.width(), 12000);
  EXPECT_EQ(w.height(), 8500);
  w.setWidth(18000);
  EXPECT_DOUBLE_EQ(w.Text1.width(), 11070);
  EXPECT_DOUBLE_EQ(w.TreeView1.width(), 11070);
  // The two widths stand in the ratio 4 to 3: 2346.43 * 4 / 3 is about 3128.57. They are rounded
  // to two decimals here, hence the tolerance of 0.01.
  EXPECT_NEAR(w.cmdExpand.width(), 3128.57, 0.01);
  EXPECT_NEAR(w.cmdInputData.width(), 2346.43, 0.01);
  // The right edge of the last button has to meet the right edge of the text above. Both edges are
  // sums of fractional widths, so they are compared with a small tolerance instead of exactly.
  EXPECT_NEAR(w.cmdCollaps.left() + w.cmdCollaps.width(), w.Text1.left() + w.Text1.width(), 1e-6);
  for (const vbf::Control* b : {&w.cmdExpand, &w.cmdInputData, &w.cmdResults, &w.cmdCollaps}) EXPECT_TRUE(b->flatBorder());

  // State 1 is minimised, where the lower limit must not apply: 5000 stays 5000, while 9000 was
  // raised to 12000 above.
  w.setWindowState(1);
  w.setWidth(5000);
  EXPECT_EQ(w.width(), 5000);
}

TEST_F(TaskWindowTest, OnlyTheActiveWindowShowsItsState) {
  MDIchildHestu& first = OpenTask("Dum");
  MDIchildHestu& second = OpenTask("Chata");
  EXPECT_EQ(main.activeForm(), &second);
  EXPECT_FALSE(first.imgVypocet.enabled());
  EXPECT_FALSE(first.Picture1.visible());
  EXPECT_TRUE(second.imgVypocet.enabled());
  // Both output files appear after the windows were opened, so the status text checked below can
  // only come from a new look at the files when a window is activated.
  Write(tasks / "Chata.OUT", "");
  Write(tasks / "Dum.OUT", "protokol");
  vbf::ui::activateChild(first);
  EXPECT_TRUE(first.imgVypocet.enabled());
  EXPECT_FALSE(second.Text1.enabled());
  EXPECT_EQ(main.Status.panel("PNLVYPOCET").text.rfind("Protokol: ", 0), 0u);
  vbf::ui::activateChild(second);
  EXPECT_EQ(main.Status.panel("PNLVYPOCET").text, "Protokol neexistuje.");  // empty counts as missing
  // The active window goes first and the other one after it. Only when no task window is left are
  // the data panel expected blank and the calculation button disabled.
  EXPECT_TRUE(second.unload());
  EXPECT_TRUE(first.unload());
  EXPECT_EQ(main.Status.panel("PNLDATA").text, "");
  EXPECT_FALSE(main.Toolbar1.button("COMP").enabled);
}

TEST_F(TaskWindowTest, ClosingSavesCommentDeletesLockFreesSlotAndStoresMaximize) {
  MDIchildHestu& w = OpenTask("Dum");
  // The test puts the lock file there itself, so its absence after the closing proves a deletion.
  Write(tasks / "Dum.opn", "lock");
  // The new comment exists only in the text box at this point; finding it in the task file
  // afterwards shows that unloading wrote it.
  w.txtKomentar.setText("Novy komentar");
  EXPECT_TRUE(w.unload());
  EXPECT_FALSE(common::FileExists(tasks / "Dum.opn"));
  EXPECT_NE(Read(tasks / "Dum.kux").find("Novy komentar"), std::string::npos);
  EXPECT_TRUE(slots.slot(1).free);
  EXPECT_EQ(Stored("Maximize"), "True");
  // The first window of a fresh fixture has slot 1, and getting 1 again shows that the closed
  // window's slot is reused.
  EXPECT_EQ(slots.AllocTaskWindowSlot(), 1);
}

TEST_F(TaskWindowTest, FailedCopyBackAsksAndNoKeepsTheWindowOpen) {
  state.dirs.UseWorkDirectory = true;
  MDIchildHestu& w = OpenTask("Dum");
  const auto work = dir.path() / "work" / "Dum~~temp~~1";
  Write(work / "Dum.kux", "x");
  slots.slot(1).edit_directory = work.string() + "/";
  // The copy back goes from edit_directory to task_directory, so pointing the latter at "gone"
  // makes only the copying fail, while the task file and the lock stay in the ordinary task
  // folder.
  slots.slot(1).task_directory = (dir.path() / "gone").string() + "/";
  Write(tasks / "Dum.opn", "lock");
  w.wrkTaskName.setCaption((work / "Dum.kux").string());

  host.expectMsgBox(Title("Upozornění"), Contains("Chcete skutečně uzavřít úlohu?"), MsgResult::No);
  std::filesystem::create_directories(dir.path() / "gone");
  std::filesystem::permissions(dir.path() / "gone", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // The real access right is asked for because a privileged user can write to a folder despite its
  // permission bits, and then the copy would succeed and no question would come.
  const bool blocked = ::access((dir.path() / "gone").c_str(), W_OK) != 0;
  if (!blocked) {  // running with rights that ignore permissions: make the target a file instead
    std::filesystem::permissions(dir.path() / "gone", std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir.path() / "gone");
    Write(dir.path() / "gone", "not a folder");
  }
  // Answering No cancels the unload as a whole: the window stays loaded and the lock stays on
  // disk, so the task still counts as open.
  EXPECT_FALSE(w.unload());
  EXPECT_TRUE(w.loaded());
  EXPECT_TRUE(common::FileExists(tasks / "Dum.opn"));
  EXPECT_EQ(host.beeps(), 1);

  // The second attempt answers Yes. The window closes without the copy, and the working folder is
  // kept because it holds the edits that never reached the task folder.
  host.expectMsgBox(Title("Upozornění"), MsgResult::Yes);
  EXPECT_TRUE(w.unload());
  EXPECT_FALSE(common::FileExists(tasks / "Dum.opn"));
  EXPECT_TRUE(common::FileExists(work / "Dum.kux"));
  // The owner's rights are given back so that the temporary folder can be cleaned up after the
  // test.
  std::filesystem::permissions(dir.path() / "gone", std::filesystem::perms::owner_all);
}

TEST_F(TaskWindowTest, SuccessfulCopyBackRemovesTheWorkingFolder) {
  state.dirs.UseWorkDirectory = true;
  MDIchildHestu& w = OpenTask("Dum");
  state.dirs.UseWorkDirectory = false;  // switched off while the task is open: its edits still go back
  const auto work = dir.path() / "work" / "Dum~~temp~~1";
  Write(work / "Dum.kux", "x");
  // OpenTask left a blank record in the task folder's DT1, so reading "data" there after the
  // closing proves that the working copy replaced it.
  Write(work / "Dum.DT1", "data");
  slots.slot(1).edit_directory = work.string() + "/";
  w.wrkTaskName.setCaption((work / "Dum.kux").string());
  w.txtKomentar.setText("z pracovní složky");
  EXPECT_TRUE(w.unload());
  // The working folder goes only once its files are back; after a failed copy, as in the test
  // before, it remains.
  EXPECT_FALSE(common::DirectoryExists(work));
  EXPECT_EQ(Read(tasks / "Dum.DT1"), "data");
}

}  // namespace
}  // namespace taskwindow
