/*
 * Drives the start dialog and the command around it without a screen: a handler registered for the
 * modal form clicks and types like a user, and the hand-over fields are checked once the dialog
 * has closed. The fixture supplies a temporary data folder, a settings store and fake task
 * windows, which the dialog reaches through one context, so files and settings written before it
 * is shown decide what its lists hold. Message and input boxes are announced ahead of the click
 * that raises them, together with the answer to give. The last tests check how the hand-over texts
 * are read and run the whole command through to the created or opened task.
 */
#include "main/shell/start_dialog.h"

#include "main/shell/form_layouts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>

#include "common/program_folder.h"
#include "main/shell/start_dialog_open.h"
#include "main/taskstore/fake_task_windows_test_support.h"
#include "main/taskstore/frm_delete_opn.h"
#include "main/taskstore/recent_files.h"
#include "main/taskstore/task_file.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using vbf::MsgResult;
namespace ui = vbf::ui;

// The stream is a temporary, so the file is closed and complete on disk when the function returns.
// Existing content is replaced. One byte is enough for lock files and other files whose mere
// presence matters.
void touch(const fs::path& p, const std::string& content = "x") { std::ofstream(p, std::ios::binary) << content; }

// The member order is a rule here: ctx is built from the members declared above it, and dialog
// from ctx. Moving either up would hand over objects that are not constructed yet.
class StartDialogTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    fs::create_directories(data);
    // The dialog object already exists at this point, but it reads the data folder through the
    // context when it is shown, so setting the folder here is early enough.
    directories.DataDirectory = data.string();
  }
  // Writes a two-zone task with the store's own writer, so the list can read the comment back from
  // a real file. The check is an EXPECT because the ASSERT macros cannot be used in a function
  // that returns a value; after a failure the path is returned all the same.
  std::string make_task(const std::string& name, const std::string& comment) {
    taskstore::TaskFileContents c;
    c.comment = comment;
    c.zone_count = 2;
    const std::string path = (data / (name + ".kux")).string();
    EXPECT_TRUE(taskstore::WriteTaskFile(host, path, c));
    return path;
  }
  // The number is the entry's place in the stored list, starting at 1 for the task used last.
  void recent(int n, const std::string& path) {
    ASSERT_TRUE(settings.save(taskstore::kApplicationKey, "Recent Files", "RecentFiles" + std::to_string(n), path));
  }
  // The default "-" marks a key that was never stored, so a missing setting cannot pass for an
  // empty one.
  std::string setting(const char* key) const { return settings.get(taskstore::kApplicationKey, "Settings", key, "-"); }
  // Runs the dialog modally with the handler and returns it (still loaded unless it unloaded itself).
  void run(std::function<void(frmFirst&)> handler) {
    // The cast is to a reference, so a form of another class under this name throws instead of
    // giving a null pointer.
    host.onModal("frmFirst", [handler](vbf::Form& f) { handler(dynamic_cast<frmFirst&>(f)); });
    dialog.show(true);
  }

  testsupport::TempDir dir;
  fs::path data = dir.path() / "data";
  platform::settings::SettingsStore settings{dir.path() / "cfg"};
  taskstore::testing::FakeTaskWindows windows;
  taskstore::TaskWindowSlots slots;
  taskstore::TaskSession session;
  taskstore::TaskDirectories directories;
  taskstore::TaskStoreContext ctx{rt, settings, windows, slots, session, directories};
  frmFirst dialog{rt, ctx, ','};
};

// Three files lie in the folder but two rows are expected, because Jine.txt lacks the task
// extension. Of the two recent entries, Chybi.kux was never written: it stays out of the list
// until chkShow is ticked, and even then it cannot be opened.
TEST_F(StartDialogTest, ListsTasksOfTheDirectoryAndTheRecentOnes) {
  const std::string alfa = make_task("Alfa", "Rodinný dům");
  touch(data / "Stara.kux", "KalorinCentralDataFile\r\n2020.0\r\nstará\r\n1\r\n0\r\nINPUT\r\n\r\n");
  touch(data / "Jine.txt");
  recent(1, alfa);
  recent(2, (data / "Chybi.kux").string());
  run([&](frmFirst& d) {
    EXPECT_EQ(d.caption(), "Nová úloha");
    EXPECT_EQ(d.SSTab1.tabCaption(1), "Existující úlohy");
    ASSERT_EQ(d.lstView2.itemCount(), 2);
    // Items and columns count from 1, and subItem(n) is the text in column n + 1. In this list 1
    // is the comment, 2 the date and 3 the full path; in the recent list 1 is the folder and 3 the
    // date.
    EXPECT_EQ(d.lstView2.item(1).text, "Alfa.kux");
    EXPECT_EQ(d.lstView2.item(1).subItem(1), "Rodinný dům");
    EXPECT_EQ(d.lstView2.item(1).subItem(3), alfa);
    EXPECT_FALSE(d.lstView2.item(1).subItem(2).empty());
    EXPECT_EQ(d.lstView2.item(2).text, "Stara.kux");
    EXPECT_EQ(d.lstView2.item(2).subItem(1), "");  // an older version: listed without its comment
    EXPECT_FALSE(d.cmdOpen.enabled());
    EXPECT_FALSE(d.cmdDelete.enabled());

    ASSERT_EQ(d.lstView.itemCount(), 1);
    EXPECT_EQ(d.lstView.item(1).subItem(1), data.string());
    ui::chooseTab(d.SSTab1, 2);
    EXPECT_TRUE(d.chkShow.visible());
    ui::click(d.chkShow);
    ASSERT_EQ(d.lstView.itemCount(), 2);
    // The row is found by its text, so this test does not depend on where the missing task is
    // sorted in.
    vbf::ListItem& missing = d.lstView.item(1).text == "Chybi.kux" ? d.lstView.item(1) : d.lstView.item(2);
    EXPECT_TRUE(missing.ghosted);
    EXPECT_EQ(missing.subItem(2), "Úloha neexistuje.");
    ui::clickItem(d.lstView, missing);
    EXPECT_FALSE(d.cmdOpen.enabled());
    ui::click(d.cmdZrusit);
  });
  // With no name and no import code, ReadStartDialogChoice yields Nothing, so Storno leaves the
  // caller with nothing to do.
  EXPECT_EQ(dialog.txtFN.text(), "");
}

// The recent tasks stand in the order of the Soubor menu (the task used last first), not by name;
// their dates read "d.m.yyyy" and sort as dates.
TEST_F(StartDialogTest, RecentTasksInTheMenusOrderWithDatesThatSortAsDates) {
  // std::tm counts years from 1900 and months from 0, so 2026, 12, 30 is stored as 126, 11, 30.
  // The -1 lets mktime find out about summer time itself, and noon keeps the day from changing if
  // the hour shifts by one.
  auto dated = [](const std::string& path, int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&t));
    fs::last_write_time(path, std::chrono::file_clock::from_sys(when));
  };
  const std::string alfa = make_task("Alfa", "");
  const std::string beta = make_task("Beta", "");
  // The dates are picked so that text order and date order disagree: "30.12.2026" comes before
  // "5.1.2026" as text, while the keys "20260105" and "20261230" put January first.
  dated(alfa, 2026, 12, 30);
  dated(beta, 2026, 1, 5);
  // Beta is the first recent entry although Alfa comes first by name, so the rows show which of
  // the two orders the list follows.
  recent(1, beta);
  recent(2, alfa);
  run([&](frmFirst& d) {
    ui::chooseTab(d.SSTab1, 2);
    ASSERT_EQ(d.lstView.itemCount(), 2);
    EXPECT_EQ(d.lstView.item(1).text, "Beta.kux");
    EXPECT_EQ(d.lstView.item(1).subItem(3), "5.1.2026");
    EXPECT_EQ(d.lstView.item(2).subItem(3), "30.12.2026");
    ui::clickColumn(d.lstView, d.lstView.column(4));  // "Změněno"
    ui::clickColumn(d.lstView, d.lstView.column(4));  // ascending again
    EXPECT_EQ(d.lstView.sortOrder, 0);
    EXPECT_EQ(d.lstView.item(1).text, "Beta.kux") << "5 January comes before 30 December";
    ui::click(d.cmdZrusit);
  });
}

// The existing tasks are those of the folder the folder list shows: the data folder at first, then
// the folder the user opens.
TEST_F(StartDialogTest, FolderListStartsInTheDataFolderAndItsChangeRebuildsTheTasks) {
  make_task("Alfa", "");
  make_task("Beta", "");
  fs::create_directories(data / "Byt");
  // make_task writes into the data folder only, so the task in the subfolder is written directly,
  // with default contents.
  taskstore::TaskFileContents c;
  ASSERT_TRUE(taskstore::WriteTaskFile(host, (data / "Byt" / "Byt.kux").string(), c));
  run([&](frmFirst& d) {
    EXPECT_EQ(d.Label1.caption(), "Kde hledat:");
    EXPECT_EQ(fs::path(d.Dir1.path()), data);
    EXPECT_EQ(fs::path(d.Drive1.drive()), fs::path("/"));
    ASSERT_EQ(d.lstView2.itemCount(), 2);
    ui::chooseTab(d.SSTab1, 1);
    // A row is chosen before the folder changes. Otherwise the closed Open button at the end would
    // not prove that the rebuild dropped the selection.
    ui::clickItem(d.lstView2, d.lstView2.item(1));
    ASSERT_EQ(d.Dir1.listCount(), 1);
    // Folders are indexed from 0 here, unlike the items of the task list.
    ui::openFolder(d.Dir1, 0);
    ASSERT_EQ(d.lstView2.itemCount(), 1);
    EXPECT_EQ(d.lstView2.item(1).text, "Byt.kux");
    EXPECT_EQ(d.lstView2.item(1).subItem(3), (data / "Byt" / "Byt.kux").string());
    EXPECT_FALSE(d.cmdOpen.enabled());  // the rebuilt list has nothing selected
    ui::click(d.cmdZrusit);
  });
}

// A column click flips the order whichever column it hits; a new column does not restart at
// ascending. From ascending, column 3 gives descending (1), column 1 ascending (0), and column 1
// again descending, which brings B to the top.
TEST_F(StartDialogTest, ColumnClicksFlipTheOrderAndStornoStoresIt) {
  make_task("A", "");
  make_task("B", "");
  run([&](frmFirst& d) {
    ui::chooseTab(d.SSTab1, 1);
    EXPECT_EQ(d.lstView2.item(1).text, "A.kux");
    ui::clickColumn(d.lstView2, d.lstView2.column(3));  // "Změněno": descending now
    // sortKey counts from 0, so the third column is key 2.
    EXPECT_EQ(d.lstView2.sortKey, 2);
    EXPECT_EQ(d.lstView2.sortOrder, 1);
    ui::clickColumn(d.lstView2, d.lstView2.column(1));
    EXPECT_EQ(d.lstView2.sortOrder, 0);
    ui::clickColumn(d.lstView2, d.lstView2.column(1));
    EXPECT_EQ(d.lstView2.item(1).text, "B.kux");
    ui::click(d.chkPristeNe);
    ui::click(d.cmdZrusit);
  });
  // Storno hands over no task but still stores the dialog's settings: the first column as key 0,
  // descending as 1, and the ticked chkPristeNe as "1".
  EXPECT_EQ(setting("FirstDialog_lstView2_SortKey"), "0");
  EXPECT_EQ(setting("FirstDialog_lstView2_SortOrder"), "1");
  EXPECT_EQ(setting("FirstDialog"), "1");
}

// A column click moves the items under the one clicked: the commands still act on the task clicked.
TEST_F(StartDialogTest, CommandsActOnTheTaskClickedAlsoAfterTheListIsSorted) {
  make_task("A", "");
  const std::string b = make_task("B", "");
  run([&](frmFirst& d) {
    ui::chooseTab(d.SSTab1, 1);
    ASSERT_EQ(d.lstView2.item(2).text, "B.kux");
    ui::clickItem(d.lstView2, d.lstView2.item(2));
    ui::clickColumn(d.lstView2, d.lstView2.column(1));  // descending: B first
    ASSERT_EQ(d.lstView2.item(1).text, "B.kux");
    // B was clicked at position 2, where A stands after the sort, so the path in the question
    // shows which task the command took. The answer No keeps the file, and Open can then be tried
    // on the same choice.
    host.expectMsgBox(vbf::Title("Kompletní odstranění úlohy"), vbf::Contains(b + "?"), MsgResult::No);
    ui::click(d.cmdDelete);
    ui::click(d.cmdOpen);
  });
  EXPECT_EQ(dialog.txtFN.text(), b);
}

TEST_F(StartDialogTest, OpenOfAListedTaskChecksWindowAndLock) {
  const std::string path = make_task("Dum", "");
  // A window that already shows this path is what the first Open runs into. Clearing the windows
  // later removes that obstacle and leaves the lock file as the next one.
  windows.ShowTaskWindow({1, path, "", "", "", "", "", ""});
  host.expectMsgBox(vbf::Text("Úloha je již otevřená, nelze ji otevřít podruhé."), vbf::Title("Nepřípustné jméno"),
                    MsgResult::OK);
  run([&](frmFirst& d) {
    ui::chooseTab(d.SSTab1, 1);
    ui::clickItem(d.lstView2, d.lstView2.item(1));
    ui::click(d.cmdOpen);
    EXPECT_TRUE(d.shown());  // refused: the dialog stays
    windows.windows.clear();
    touch(data / "Dum.opn");
    // The lock question is a second modal form raised from within the first, so its handler has to
    // be in place before the double click. Confirming choice 1 removes Dum.opn and lets the
    // opening go on.
    host.onModal("frmDeleteOPN", [](vbf::Form& f) {
      auto& lock = dynamic_cast<taskstore::frmDeleteOPN&>(f);
      ui::choose(lock.cmbVolba, 1);
      ui::click(lock.cmdOK);
    });
    ui::dblClick(d.lstView2);
  });
  EXPECT_EQ(dialog.txtFN.text(), path);
  // An empty directory is what tells the caller to open an existing task; with any text here it
  // would create one.
  EXPECT_EQ(dialog.txtDir.text(), "");
  EXPECT_EQ(dialog.txtPZ.text(), "");
  EXPECT_FALSE(fs::exists(data / "Dum.opn"));
}

TEST_F(StartDialogTest, NewTaskInItsOwnFolderIsHandedOver) {
  run([&](frmFirst& d) {
    EXPECT_EQ(d.chkZalozitAdresar.value(), 1);
    ui::type(d.txtJmeno, "B.y/t");  // "." and "/" refused
    EXPECT_EQ(d.txtJmeno.text(), "Byt");
    // The field starts with "1". After the click, typing replaces that text, so the count handed
    // over is 3 and not 13.
    ui::click(d.txtZony);
    ui::type(d.txtZony, "3x");
    ui::click(d.cmdOpen);
  });
  // One beep for each refused character: the dot and the slash in the name, and the x in the zone
  // count.
  EXPECT_EQ(host.beeps(), 3);
  EXPECT_EQ(dialog.txtFN.text(), "Byt");
  // With chkZalozitAdresar ticked, the handed-over directory is the data folder extended by the
  // task's name, and the dialog has already created it.
  EXPECT_EQ(dialog.txtDir.text(), (data / "Byt").string());
  EXPECT_EQ(dialog.txtPZ.text(), "3");
  EXPECT_TRUE(fs::is_directory(data / "Byt"));
  EXPECT_EQ(setting("CreateFolder"), "1");
}

// A pasted name passes the key filter: one that is no entry of the data folder is refused before the
// own-folder step could offer the data folder itself (or one outside it) for overwriting.
TEST_F(StartDialogTest, ANewTaskNameThatIsNoFileNameIsRefusedAndTouchesNothing) {
  // Two witnesses, one for each way out of the intended folder: a blank name or ".." could turn
  // the data folder or its parent into the task's own folder, and "../Chata" would reach the task
  // lying beside the data folder.
  touch(data / ".nastaveni");
  touch(dir.path() / "Chata.kux");
  run([&](frmFirst& d) {
    for (const char* name : {"   ", "../Chata", "a/b", ".."}) {
      host.expectMsgBox(vbf::Text("Název souboru je neplatný."), vbf::Title("Upozornění"), MsgResult::OK);
      // setText skips the key filter just as pasting does, so the check made by Open is the one
      // under test. Each name gets its own announced box, and the dialog has to stay open after
      // each refusal.
      d.txtJmeno.setText(name);
      ui::click(d.cmdOpen);
      EXPECT_TRUE(d.shown()) << name;
    }
    ui::click(d.cmdZrusit);
  });
  EXPECT_TRUE(fs::exists(data / ".nastaveni"));
  EXPECT_TRUE(fs::exists(dir.path() / "Chata.kux"));
  EXPECT_FALSE(fs::exists(data / "a"));
  EXPECT_EQ(dialog.txtFN.text(), "");
}

TEST_F(StartDialogTest, AnOwnFolderHoldingAnotherProgramsTaskOfTheNameIsRefusedAndKept) {
  fs::create_directories(data / "Byt");
  // The folder and the file both bear the new task's name, but the extension belongs to another
  // program. The folder must then be neither emptied nor reused.
  touch(data / "Byt" / "Byt.zlm");
  host.expectMsgBox(vbf::Contains("jiném programu"), vbf::Title("Upozornění"), MsgResult::OK);
  run([&](frmFirst& d) {
    ui::type(d.txtJmeno, "Byt");
    ui::click(d.cmdOpen);
    EXPECT_TRUE(d.shown());
    ui::click(d.cmdZrusit);
  });
  EXPECT_TRUE(fs::exists(data / "Byt" / "Byt.zlm"));
  EXPECT_EQ(dialog.txtFN.text(), "");
}

// The name's bytes, not its letters, must leave room for the longest file of the task in a folder entry
// of 255 bytes: 222 bytes of "ž" (two bytes each) fit, one more letter does not. A refused name leaves
// no folder behind, and the rename of a listed task is held to the same rule.
TEST_F(StartDialogTest, ANameWhoseTaskFilesWouldNotFitIsRefusedAndCreatesNothing) {
  // 111 letters of two bytes make 222 bytes, which leaves 33 of the 255 for what the task's files
  // add to the name. The extra "a" makes it 223 and leaves one byte too few, although the name has
  // just 112 letters.
  std::string fits;
  for (int i = 0; i < 111; ++i) fits += "ž";
  const std::string too_long = fits + "a";
  const char* refusal = "Jméno úlohy je příliš dlouhé: soubory úlohy by na disku nebylo možné založit.\r\n"
                        "Zkraťte prosím jméno úlohy.";
  make_task("Byt", "");
  host.expectInputBox("Zadejte prosím nové jméno", too_long);
  // The same refusal is announced twice: once for the rename on tab 1 and once for the new task on
  // tab 0.
  host.expectMsgBox(vbf::Text(refusal), vbf::Title("Upozornění"), MsgResult::OK);
  host.expectMsgBox(vbf::Text(refusal), vbf::Title("Upozornění"), MsgResult::OK);
  run([&](frmFirst& d) {
    ui::chooseTab(d.SSTab1, 1);
    ui::clickItem(d.lstView2, d.lstView2.item(1));
    ui::click(d.cmdRename);
    EXPECT_TRUE(fs::exists(data / "Byt.kux"));
    ui::chooseTab(d.SSTab1, 0);
    d.txtJmeno.setText(too_long);
    ui::click(d.cmdOpen);
    EXPECT_TRUE(d.shown());
    // A folder name of 223 bytes would itself fit on the disk, so its absence shows that the name
    // was refused before the own-folder step, not that creating the folder failed.
    EXPECT_FALSE(fs::exists(data / too_long));
    d.txtJmeno.setText(fits);
    ui::click(d.cmdOpen);
  });
  EXPECT_EQ(dialog.txtFN.text(), fits);
  EXPECT_TRUE(fs::is_directory(data / fits));
}

TEST_F(StartDialogTest, TheNewTasksNameCanBeTypedAsSoonAsTheDialogOpens) {
  run([&](frmFirst& d) {
    ASSERT_TRUE(vbf::tabToNext(d));
    EXPECT_EQ(d.activeControl(), &d.txtJmeno);
    // In the key notation "~" is Enter, which triggers the dialog's Open button. The zone field is
    // left alone, so its initial "1" is handed over.
    ui::sendKeys(d, "Byt~");
  });
  EXPECT_EQ(dialog.txtFN.text(), "Byt");
  EXPECT_EQ(dialog.txtPZ.text(), "1");
}

TEST_F(StartDialogTest, ZoneCountIsKeptBetween1And99) {
  run([&](frmFirst& d) {
    // The count is checked when the field loses the focus, so the helper moves on to the name
    // field before it reads the text back.
    const auto leave_with = [&](const char* text) {
      ui::click(d.txtZony);
      d.txtZony.setText(text);
      ui::click(d.txtJmeno);
      return d.txtZony.text();
    };
    // Zero and an empty field become 1 without a question.
    EXPECT_EQ(leave_with("0"), "1");
    EXPECT_EQ(leave_with(""), "1");
    // 11 is within the range but large enough to be questioned; No puts the field back to 1. For
    // 150 the answer is Yes, and the count is still cut to 99, because the confirmation does not
    // lift the upper limit.
    host.expectMsgBox(vbf::Text("Chcete skutečně rozdělit hodnocenou budovu na tak vysoký počet zón?"),
                      vbf::Title("Možná chyba"), MsgResult::No);
    EXPECT_EQ(leave_with("11"), "1");
    host.expectMsgBox(vbf::Title("Možná chyba"), MsgResult::Yes);
    EXPECT_EQ(leave_with("150"), "99");
    ui::click(d.cmdZrusit);
  });
  // Enter takes the dialog's Open with the focus still in the field: the count is checked all the same.
  host.expectMsgBox(vbf::Title("Možná chyba"), MsgResult::Yes);
  run([&](frmFirst& d) {
    ui::type(d.txtJmeno, "Byt");
    ui::click(d.txtZony);
    d.txtZony.setText("150");
    ui::key(d, vbf::key::Return);
  });
  EXPECT_EQ(dialog.txtPZ.text(), "99");
}

// A name with a separator would make a path of the task's name; a zone count takes digits only.
TEST_F(StartDialogTest, NameAndZoneCountRefuseOtherCharactersWithABeep) {
  run([&](frmFirst& d) {
    ui::type(d.txtJmeno, "Byt");
    for (const char* refused : {",", ".", "\\", "/", ":"}) {
      // The host counts beeps over the whole run, so each step compares with the count taken just
      // before it.
      const int beeps = host.beeps();
      ui::type(d.txtJmeno, refused);
      EXPECT_EQ(d.txtJmeno.text(), "Byt") << refused;
      EXPECT_EQ(host.beeps(), beeps + 1) << refused;
    }
    ui::click(d.txtZony);
    const int beeps = host.beeps();
    ui::type(d.txtZony, "1a-");
    EXPECT_EQ(d.txtZony.text(), "1");
    // The "a" and the "-" beep; the digit goes in silently.
    EXPECT_EQ(host.beeps(), beeps + 2);
    ui::click(d.cmdZrusit);
  });
}

// A row reached by the arrow keys is chosen as a clicked one: Open follows it and Enter opens the task.
TEST_F(StartDialogTest, ARowReachedByTheKeysIsOpenedByEnter) {
  const std::string alfa = make_task("Alfa", "");
  recent(1, alfa);
  recent(2, (data / "Chybi.kux").string());
  // Both lists go through the same steps. They differ in the missing task, which can be shown only
  // among the recent ones, and in Delete, which opens only for the list on tab 1.
  for (const int tab : {1, 2}) {
    run([&](frmFirst& d) {
      ui::chooseTab(d.SSTab1, tab);
      if (tab == 2) ui::click(d.chkShow);
      vbf::ListView& list = tab == 1 ? d.lstView2 : d.lstView;
      ASSERT_TRUE(list.setFocus());
      if (tab == 2) {  // the missing task's row leaves Open closed
        vbf::ListItem& missing = list.item(1).ghosted ? list.item(1) : list.item(2);
        // The selection is placed from code, and the key that follows gives the dialog the
        // occasion to act on it. The expected button state is that of the row set here.
        list.setSelectedItem(&missing);
        ui::keyToActiveControl(d, vbf::key::Down);
        EXPECT_FALSE(d.cmdOpen.enabled());
      }
      // The row is looked up by name because the missing task shares the recent list once chkShow
      // is ticked.
      for (int i = 1; i <= list.itemCount(); ++i)
        if (list.item(i).text == "Alfa.kux") list.setSelectedItem(&list.item(i));
      ui::keyToActiveControl(d, vbf::key::Down);
      EXPECT_TRUE(d.cmdOpen.enabled()) << tab;
      EXPECT_EQ(d.cmdDelete.enabled(), tab == 1);
      ui::key(d, vbf::key::Return);
      // Enter with a valid row has to hide the dialog, as a click on Open does; the path is then
      // read from the fields outside the handler.
      EXPECT_FALSE(d.shown()) << tab;
    });
    EXPECT_EQ(dialog.txtFN.text(), alfa) << tab;
  }
}

// Another tab forgets the choice made on the one left: Open is closed and nothing stays selected.
TEST_F(StartDialogTest, ATabChangeClosesTheCommandsAndEmptiesTheName) {
  const std::string alfa = make_task("Alfa", "");
  recent(1, alfa);
  run([&](frmFirst& d) {
    ui::type(d.txtJmeno, "Byt");
    EXPECT_TRUE(d.cmdOpen.enabled());
    EXPECT_FALSE(d.chkShow.visible());
    // Leaving the new-task tab empties the typed name, so Open cannot create "Byt" while a list is
    // in front.
    ui::chooseTab(d.SSTab1, 1);
    EXPECT_EQ(d.txtJmeno.text(), "");
    EXPECT_FALSE(d.cmdOpen.enabled());
    ui::clickItem(d.lstView2, d.lstView2.item(1));
    EXPECT_TRUE(d.cmdOpen.enabled());
    EXPECT_TRUE(d.cmdDelete.enabled());
    EXPECT_TRUE(d.cmdRename.enabled());
    // Delete and Rename depend on the selection of tab 1. They have to close together with it, or
    // they would act on a task no longer in view.
    ui::chooseTab(d.SSTab1, 2);
    EXPECT_TRUE(d.chkShow.visible());
    EXPECT_FALSE(d.cmdOpen.enabled());
    EXPECT_FALSE(d.cmdDelete.enabled());
    EXPECT_FALSE(d.cmdRename.enabled());
    EXPECT_EQ(d.lstView2.selectedItem(), nullptr);
    ui::clickItem(d.lstView, d.lstView.item(1));
    EXPECT_TRUE(d.cmdOpen.enabled());
    ui::chooseTab(d.SSTab1, 0);
    // The same holds in the other direction: returning to tab 0 clears the recent list's
    // selection, and Open waits for a new name.
    EXPECT_EQ(d.lstView.selectedItem(), nullptr);
    EXPECT_FALSE(d.cmdOpen.enabled());
    EXPECT_FALSE(d.chkShow.visible());
    ui::click(d.cmdZrusit);
  });
}

TEST_F(StartDialogTest, RecentEntryWithoutTheTaskExtensionIsRefused) {
  // The extension is compared with regard to case: the file exists and can be clicked, yet ".KUX"
  // is not ".kux", so Open refuses it.
  const std::string other = (data / "Dum.KUX").string();
  touch(other);
  recent(1, other);
  host.expectMsgBox(vbf::Text("Vybranou úlohu nelze otevřít - nejde o úlohu z Kalorin 2023 a novější."),
                    vbf::Title("Úloha ze starší verze programu"), MsgResult::OK);
  run([&](frmFirst& d) {
    ui::chooseTab(d.SSTab1, 2);
    ui::clickItem(d.lstView, d.lstView.item(1));
    ui::click(d.cmdOpen);
    ui::click(d.cmdZrusit);
  });
}

TEST_F(StartDialogTest, DeleteAndRenameRefuseALockedTaskAndWorkOtherwise) {
  make_task("Dum", "");
  // Only Dum has a lock file beside it. Byt in the same folder stays free, because a lock covers
  // one task and not the folder.
  touch(data / "Dum.opn");
  make_task("Byt", "");
  // A companion file that carries the task's name; renaming has to take it along, or the renamed
  // task would lose it.
  touch(data / "Byt_reference.out");
  run([&](frmFirst& d) {
    ui::chooseTab(d.SSTab1, 1);
    ui::clickItem(d.lstView2, d.lstView2.item(2));  // Dum, locked
    host.expectMsgBox(vbf::Contains("nelze ho provést"), vbf::Title("Upozornění"), MsgResult::OK);
    ui::click(d.cmdDelete);
    EXPECT_TRUE(fs::exists(data / "Dum.kux"));

    ui::clickItem(d.lstView2, d.lstView2.item(1));  // Byt
    // Dum already exists, so the rename to it is refused and Byt keeps its name for the attempts
    // that follow.
    host.expectInputBox("Zadejte prosím nové jméno vybrané úlohy:", "Dum");
    host.expectMsgBox(vbf::Contains("Použít pro původní úlohu zvolené jméno není možné."), MsgResult::OK);
    ui::click(d.cmdRename);
    // A new name with a path in it would move the task out of its folder, so these are refused
    // before any file is touched.
    for (const char* elsewhere : {"../Chata", "sub/Chata", ".."}) {
      host.expectInputBox("Zadejte prosím nové jméno", elsewhere);
      host.expectMsgBox(vbf::Text("Název souboru je neplatný."), vbf::Title("Upozornění"), MsgResult::OK);
      ui::click(d.cmdRename);
      EXPECT_TRUE(fs::exists(data / "Byt.kux")) << elsewhere;
    }
    host.expectInputBox("Zadejte prosím nové jméno", "Chata");
    ui::click(d.cmdRename);
    EXPECT_TRUE(fs::exists(data / "Chata.kux"));
    EXPECT_TRUE(fs::exists(data / "Chata_reference.out"));
    // The rename rebuilds the list without a selection, so the task has to be clicked again under
    // its new name before it can be deleted.
    EXPECT_FALSE(d.cmdOpen.enabled());

    ASSERT_EQ(d.lstView2.item(2).text, "Chata.kux");  // after Dum: "ch" follows "h" in Czech
    ui::clickItem(d.lstView2, d.lstView2.item(2));
    host.expectMsgBox(vbf::Title("Kompletní odstranění úlohy"),
                      vbf::Text("Chcete skutečně zcela odstranit z disku všechny soubory tvořící úlohu\r\n" +
                                (data / "Chata.kux").string() + "?"),
                      MsgResult::Yes);
    ui::click(d.cmdDelete);
    EXPECT_FALSE(fs::exists(data / "Chata.kux"));
    // Dum, still locked, is the row that remains.
    EXPECT_EQ(d.lstView2.itemCount(), 1);
    ui::click(d.cmdZrusit);
  });
}

// A task renamed or deleted in the dialog is no longer offered among the recent ones as if it existed.
TEST_F(StartDialogTest, RenameAndDeleteRefreshTheRecentTasks) {
  const std::string alfa = make_task("Alfa", "Rodinný dům");
  const std::string beta = make_task("Beta", "Bytový dům");
  recent(1, alfa);
  recent(2, beta);
  run([&](frmFirst& d) {
    ASSERT_EQ(d.lstView.itemCount(), 2);
    ui::chooseTab(d.SSTab1, 1);
    ui::clickItem(d.lstView2, d.lstView2.item(1));  // Alfa
    host.expectInputBox("Zadejte prosím nové jméno", "Gama");
    ui::click(d.cmdRename);
    ASSERT_TRUE(fs::exists(data / "Gama.kux"));
    // The recent entry is not rewritten to Gama: it still holds Alfa's old path, where no file
    // exists any more, and so drops out of the list.
    ASSERT_EQ(d.lstView.itemCount(), 1);
    EXPECT_EQ(d.lstView.item(1).text, "Beta.kux");

    // Beta has moved up to the first row, since Gama sorts after it.
    ui::clickItem(d.lstView2, d.lstView2.item(1));  // Beta
    host.expectMsgBox(vbf::Title("Kompletní odstranění úlohy"), MsgResult::Yes);
    ui::click(d.cmdDelete);
    ASSERT_FALSE(fs::exists(beta));
    EXPECT_EQ(d.lstView.itemCount(), 0);

    ui::chooseTab(d.SSTab1, 2);
    ui::click(d.chkShow);
    // Both entries are still in the settings. Ticking chkShow brings them back as missing tasks,
    // which shows that renaming and deleting refresh the view and do not erase the history.
    ASSERT_EQ(d.lstView.itemCount(), 2);
    for (int i = 1; i <= 2; ++i) {
      EXPECT_TRUE(d.lstView.item(i).ghosted) << d.lstView.item(i).text;
      EXPECT_EQ(d.lstView.item(i).subItem(2), "Úloha neexistuje.");
    }
    ui::click(d.cmdZrusit);
  });
}

TEST_F(StartDialogTest, ResizingKeepsTheDesignedMinimumAndTheButtonsAtTheRightEdge) {
  run([&](frmFirst& d) {
    const auto designed_width = d.width();
    // The designed size is the minimum, since the controls are placed for it; a smaller width set
    // from code is put back by the resize.
    d.setWidth(designed_width - 1000);  // smaller than designed: snaps back
    EXPECT_EQ(d.width(), designed_width);
    // and the window is never dragged below that size in the first place
    EXPECT_EQ(d.minimumWidth(), designed_width);
    EXPECT_EQ(d.minimumHeight(), d.height());
    d.setWidth(12000);
    // 2182 is the distance in the layout table: 9600 - 7418. At a width of 12000 the button's left
    // edge is at 9818, and Open follows at 9818 - 1935 - 180 = 7703.
    EXPECT_EQ(d.cmdZrusit.left(), 12000 - 2182);  // the button keeps some air to the right edge
    EXPECT_EQ(d.cmdOpen.left(), d.cmdZrusit.left() - d.cmdOpen.width() - 180);
    EXPECT_EQ(d.Shape1.width(), d.scaleWidth());
    EXPECT_EQ(d.Label5[1].left(), 12000 - 4044 - 120);  // as far off the edge as the buttons
    EXPECT_EQ(d.Image1[0].width(), d.SSTab1.width());  // the banner under the title spans the tabs
    EXPECT_EQ(d.Image1[0].picture(), common::StandardPanelPicturePath());
    // The tab of a new task keeps the zone count, the notes and the buttons at the name field's right end.
    const vbf::Twips right = d.txtJmeno.left() + d.txtJmeno.width();
    // The offsets below come from the layout table too. The name field ends at 120 + 7832 = 7952,
    // and so do the zone field (7052 + 900) and the buttons (3652 + 4300). Changing a position in
    // the table means changing the matching offset here.
    EXPECT_EQ(d.txtZony.left() + d.txtZony.width(), right);
    EXPECT_EQ(d.Label5[0].left(), d.txtZony.left() - 5565);
    EXPECT_EQ(d.cmdChange.left() + d.cmdChange.width(), right);
    EXPECT_EQ(d.lblDirDat.width(), d.txtJmeno.width());
    // The name's hint stays under the name field, not off at its right end.
    EXPECT_EQ(d.Label3.left(), d.txtJmeno.left());
    EXPECT_EQ(d.Label3.width(), d.txtJmeno.width());
    EXPECT_EQ(d.Image2[0].left(), d.cmdZorodor.left() - 720);  // the import icon goes with its buttons
    EXPECT_EQ(d.Image2[1].left(), d.Label5[2].left() - 480);   // the note's sign with the note
    // 648 is the designed gap: 7574 - (1200 + 5726).
    EXPECT_EQ(d.Toolbar1.left(), d.Dir1.left() + d.Dir1.width() + 648);
    for (const vbf::Control* b : {&d.cmdChange, &d.cmdDirDat, &d.cmdDelete, &d.cmdRename, &d.cmdZorodor, &d.cmdKalorin})
      EXPECT_TRUE(b->flatBorder());
    ui::chooseTab(d.SSTab1, 1);
    ui::toolButton(d.Toolbar1, "ICON");
    // The list view's own codes: 0 is the icon view, 3 the report view with columns.
    EXPECT_EQ(d.lstView2.view, 0);
    ui::toolButton(d.Toolbar1, "REPORT");
    EXPECT_EQ(d.lstView2.view, 3);
    ui::click(d.cmdZrusit);
  });
  EXPECT_EQ(setting("FirstDialogWidth"), "12000");
  EXPECT_EQ(setting("FirstDialogOrigWidth"), std::to_string(static_cast<int>(kStartDialogLayout.width)));
  // A fresh dialog on the same settings can get its 12000 only from what the first one stored. It
  // is just loaded, not shown, so no modal handler is needed.
  frmFirst again(rt, ctx, ',');
  again.load();
  EXPECT_EQ(again.width(), 12000);
  again.unload();
}

TEST_F(StartDialogTest, PositionFollowsTheFormPositionSetting) {
  ASSERT_TRUE(settings.save(taskstore::kApplicationKey, "Settings", "FirstDialogLeft", "300"));
  vbf::Form mainWindow(rt, "MDIKalorin");
  mainWindow.setLeft(700);
  mainWindow.setTop(900);
  struct Case {
    std::int16_t mode;
    bool stored;
    vbf::Twips left, top;  // negative: centred on the screen
  };
  // Mode -1 takes the stored position, 0 centres even if one is stored, and 1 takes the main
  // window's corner, here 700 and 900.
  for (const Case c : {Case{-1, true, 300, 400}, Case{-1, false, -1, -1}, Case{0, true, -1, -1},
                       Case{1, true, 700, 900}}) {
    // FirstDialogLeft stays 300 throughout; a top of -1 alone is enough to make the second case
    // centre in both directions.
    ASSERT_TRUE(settings.save(taskstore::kApplicationKey, "Settings", "FirstDialogTop", c.stored ? "400" : "-1"));
    // The placement is set before the dialog is loaded, because loading is what positions the
    // window.
    ctx.placement = [&] { return placement::Placement{settings, c.mode, &mainWindow}; };
    frmFirst d(rt, ctx, ',');
    d.load();
    const vbf::ScreenInfo screen = host.screen();
    EXPECT_EQ(d.left(), c.left >= 0 ? c.left : (screen.width - d.width()) / 2) << c.mode;
    EXPECT_EQ(d.top(), c.top >= 0 ? c.top : std::nearbyint((screen.height - d.height()) / 2)) << c.mode;
    d.unload();
  }
}

TEST(StartDialogChoice, CodesAreComparedExactly) {
  using K = StartDialogChoice::Kind;
  // Blanks around a code are dropped, but its case counts: "zorodor" is no code, and with an empty
  // name nothing is chosen.
  EXPECT_EQ(ReadStartDialogChoice("", "", " Zorodor ", ',').kind, K::ImportZorodor);
  EXPECT_EQ(ReadStartDialogChoice("", "", "Kalorin", ',').kind, K::ImportPrevious);
  EXPECT_EQ(ReadStartDialogChoice("", "", "zorodor", ',').kind, K::Nothing);
  // The directory makes this a new task, and the blanks around the name are cut off. The path
  // further down has no directory and is therefore opened.
  const auto created = ReadStartDialogChoice(" Byt ", "/d/Byt", "3", ',');
  EXPECT_EQ(created.kind, K::NewTask);
  EXPECT_EQ(created.name_or_path, "Byt");
  EXPECT_EQ(created.zone_count, 3);
  EXPECT_EQ(ReadStartDialogChoice("/d/Dum.kux", "", "", ',').kind, K::OpenTask);
}

// Adds nothing to the fixture; it gives the tests of the whole command a suite name of their own.
class OpenFromStartDialogTest : public StartDialogTest {};

TEST_F(OpenFromStartDialogTest, CreatesOrOpensTheChosenTask) {
  host.onModal("frmFirst", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmFirst&>(f);
    // The box starts ticked, so this click switches the own folder off and the task file lands
    // directly in the data folder.
    ui::click(d.chkZalozitAdresar);  // no own folder
    ui::type(d.txtJmeno, "Byt");
    ui::click(d.txtZony);
    ui::type(d.txtZony, "3");
    ui::click(d.cmdOpen);
  });
  OpenTaskFromStartDialog(ctx, {}, {}, ',', "kux");
  const std::string byt = (data / "Byt.kux").string();
  ASSERT_TRUE(fs::exists(byt));
  // Window numbers start at 1. The "3" typed in the dialog has passed through the hand-over text
  // and the session into the window of the new task.
  EXPECT_EQ(windows.windows.at(1).fields.zone_count, "3");
  EXPECT_EQ(taskstore::RecentTaskPaths(settings).at(0), byt);
  // An open task has a lock file beside it, which the dialog would find if the task were chosen
  // again.
  EXPECT_TRUE(fs::exists(data / "Byt.opn"));

  const std::string dum = make_task("Dum", "k");
  host.onModal("frmFirst", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmFirst&>(f);
    ui::chooseTab(d.SSTab1, 1);
    // Byt from the first part is in the folder as well, so Dum is the second row.
    ui::clickItem(d.lstView2, d.lstView2.item(2));
    ui::click(d.cmdOpen);
  });
  OpenTaskFromStartDialog(ctx, {}, {}, ',', "kux");
  EXPECT_EQ(windows.windows.at(2).fields.caption, dum);
  EXPECT_EQ(taskstore::RecentTaskPaths(settings).at(0), dum);

  // The window's close box unloads the dialog. The command then finds it no longer loaded, does
  // not read its fields, and no third window appears.
  host.onModal("frmFirst", [](vbf::Form& f) { ui::closeBox(f); });
  OpenTaskFromStartDialog(ctx, {}, {}, ',', "kux");
  EXPECT_EQ(windows.windows.size(), 2u);

  int imports = 0;
  taskstore::NewTaskServices services;
  // Only this callback is set, so the count of 1 also shows that the Kalorin button leads to the
  // previous-version import and runs it once.
  services.import_previous_version_task = [&] { ++imports; };
  host.onModal("frmFirst", [](vbf::Form& f) { ui::click(dynamic_cast<frmFirst&>(f).cmdKalorin); });
  OpenTaskFromStartDialog(ctx, services, {}, ',', "kux");
  EXPECT_EQ(imports, 1);
}

}  // namespace
}  // namespace shell
