#include "main/taskstore/task_open.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "main/taskstore/fake_task_windows_test_support.h"
#include "main/taskstore/frm_delete_opn.h"
#include "main/taskstore/recent_files.h"
#include "main/taskstore/task_commands.h"
#include "common/records/transparent_record.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace taskstore {
namespace {

namespace fs = std::filesystem;
using vbf::MsgResult;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
void touch(const fs::path& p, const std::string& content = "x") { std::ofstream(p, std::ios::binary) << content; }

class TaskOpenTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    fs::create_directories(data);
    fs::create_directories(work);
    directories.DataDirectory = data.string();
    directories.WorkDirectory = work.string();
  }
  // A central task file of this version with its comment and zone count.
  std::string make_task(const std::string& name, int16_t zones = 2, const std::string& comment = "Poznámka") {
    TaskFileContents c;
    c.comment = comment;
    c.zone_count = zones;
    const std::string path = (data / (name + ".kux")).string();
    EXPECT_TRUE(WriteTaskFile(host, path, c));
    return path;
  }
  // frmDeleteOPN answers with that choice.
  void answer_lock_dialog(int choice) {
    host.onModal("frmDeleteOPN", [choice](vbf::Form& f) {
      auto& dialog = dynamic_cast<frmDeleteOPN&>(f);
      EXPECT_EQ(dialog.caption(), "Upozornění na nestandardní stav vybrané úlohy");
      EXPECT_EQ(dialog.cmbVolba.listIndex(), 0);
      vbf::ui::choose(dialog.cmbVolba, choice);
      vbf::ui::click(dialog.cmdOK);
    });
  }
  std::string setting(const std::string& key) const {
    return settings.get(kApplicationKey, kRecentFilesSection, key, kNotUsed);
  }

  testsupport::TempDir dir;
  fs::path data = dir.path() / "data";
  fs::path work = dir.path() / "work";
  platform::settings::SettingsStore settings{dir.path() / "cfg"};
  testing::FakeTaskWindows windows;
  TaskWindowSlots slots;
  TaskSession session;
  TaskDirectories directories;
  TaskStoreContext ctx{rt, settings, windows, slots, session, directories};
};

TEST_F(TaskOpenTest, OpenByPathFillsTheWindowAndLocksTheTask) {
  const std::string path = make_task("Rodinny dum 2023 novy", 3);  // 21 characters
  OpenTaskByPath(ctx, path);
  ASSERT_EQ(windows.windows.count(1), 1u);
  const auto& w = windows.windows.at(1);
  EXPECT_EQ(w.fields.caption, path);
  EXPECT_EQ(w.fields.name_label, "RODINNY DUM 2023 NOV...");
  EXPECT_EQ(w.fields.name_tooltip, "RODINNY DUM 2023 NOVY");
  EXPECT_EQ(w.fields.zone_count, "3");
  EXPECT_EQ(w.fields.opening_id, "0");
  EXPECT_EQ(w.fields.comment, "Poznámka");
  EXPECT_EQ(w.wrk_task_name, path);
  EXPECT_EQ(session.TaskName, "Rodinny dum 2023 novy");
  EXPECT_EQ(read(data / "Rodinny dum 2023 novy.opn"), read(path));
  EXPECT_EQ(slots.slot(1).task_directory, data.string());
  EXPECT_EQ(setting("RecentFile1"), kNotUsed);  // opening from the lists does not add to them

  // Open twice: refused before the lock test, although a lock exists now.
  host.expectMsgBox(vbf::Text("Úloha je již otevřená, nelze ji otevřít podruhé."), vbf::Title("Nepřípustné jméno"),
                    vbf::Icon(vbf::MsgIcon::Critical), MsgResult::OK);
  OpenTaskByPath(ctx, " " + path);
  EXPECT_TRUE(host.modalForms().empty());

  OpenTaskByPath(ctx, (data / "Nic.kux").string());  // a missing file: nothing, silently
  EXPECT_EQ(windows.windows.size(), 1u);
}

TEST_F(TaskOpenTest, StaleLockDialogDecides) {
  const std::string path = make_task("Dum");
  touch(data / "Dum.opn", "stary zamek");
  // Placed by the form-position setting: here at the main window's corner.
  vbf::Form mainWindow(rt, "MDIKalorin");
  mainWindow.setLeft(700);
  mainWindow.setTop(900);
  ctx.placement = [this, &mainWindow] { return placement::Placement{settings, 1, &mainWindow}; };
  host.screenInfo().dpi = 110;  // the frame line around the choice follows the resolution
  host.onModal("frmDeleteOPN", [](vbf::Form& f) {
    EXPECT_EQ(f.left(), 700);
    EXPECT_EQ(f.top(), 900);
    EXPECT_EQ(dynamic_cast<frmDeleteOPN&>(f).Shape5.height(), 325);
    vbf::ui::click(dynamic_cast<frmDeleteOPN&>(f).cmdOK);
  });
  OpenTaskByPath(ctx, path);
  EXPECT_TRUE(windows.windows.empty());
  ctx.placement = {};
  answer_lock_dialog(0);
  OpenTaskByPath(ctx, path);
  EXPECT_TRUE(windows.windows.empty());
  EXPECT_EQ(read(data / "Dum.opn"), "stary zamek");

  answer_lock_dialog(1);
  OpenTaskByPath(ctx, path);
  EXPECT_EQ(windows.windows.size(), 1u);
  EXPECT_EQ(read(data / "Dum.opn"), read(path));  // the old lock went, a new one was made
  EXPECT_EQ(host.beeps(), 3);
}

TEST_F(TaskOpenTest, WorkingFolderHoldsTheCopyAndTheTaskDirectoryTheLock) {
  directories.UseWorkDirectory = true;
  const std::string path = make_task("Dum");
  touch(data / "Dum.jpg");
  OpenTaskByPath(ctx, path);
  const auto folder = work / "Dum~~temp~~1";
  const auto& w = windows.windows.at(1);
  EXPECT_EQ(w.fields.caption, path);
  EXPECT_EQ(w.wrk_task_name, (folder / "Dum.kux").string());
  EXPECT_EQ(w.picture, (folder / "Dum.jpg").string());
  EXPECT_TRUE(fs::exists(data / "Dum.opn"));
  EXPECT_FALSE(fs::exists(folder / "Dum.opn"));
  EXPECT_EQ(slots.slot(1).edit_directory, folder.string());
}

// A task brought from a system that ignores letter case: its files carry other letters than the path
// the open was given. The central task file is rewritten where it stands (no second one beside it), the
// opening files count in their own letters, and wrkTaskName names the central file as it was copied.
TEST_F(TaskOpenTest, TaskFilesInOtherLettersAreFoundNotDuplicated) {
  testsupport::TaskBuilder b(data, "DUM");
  b.add_to_zone<common::records::TransparentRecordLayout>(1).set_f32("OpeningId", 4.0f);
  b.write();
  fs::rename(data / "DUM.kux", data / "DUM.KUX");
  fs::rename(data / "DUM.O01", data / "dum.o01");
  auto names = [](const fs::path& folder) {
    std::set<std::string> found;
    for (const auto& e : fs::directory_iterator(folder)) found.insert(e.path().filename().string());
    return found;
  };
  for (const bool use_work : {false, true}) {
    SCOPED_TRACE(use_work);
    directories.UseWorkDirectory = use_work;
    OpenTaskByPath(ctx, (data / "Dum.kux").string());
    ASSERT_EQ(windows.windows.count(1), 1u);
    const auto& w = windows.windows.at(1);
    EXPECT_EQ(session.TaskName, "DUM");
    EXPECT_EQ(w.fields.opening_id, "4");
    const fs::path edited = use_work ? work / "DUM~~temp~~1" : data;
    EXPECT_EQ(w.wrk_task_name, (edited / "DUM.KUX").string());
    EXPECT_EQ(names(data), (std::set<std::string>{"DUM.DT1", "DUM.KUX", "DUM.opn", "dum.o01"}));
    if (use_work) EXPECT_EQ(names(edited), (std::set<std::string>{"DUM.DT1", "DUM.KUX", "dum.o01"}));
    EXPECT_EQ(read(data / "DUM.opn"), read(data / "DUM.KUX"));
    windows.windows.clear();
    slots.release(1);
    fs::remove(data / "DUM.opn");
  }
}

TEST_F(TaskOpenTest, UnavailableWorkingFolderFallsBackToTheTaskDirectory) {
  directories.UseWorkDirectory = true;
  directories.WorkDirectory = (dir.path() / "soubor").string();
  touch(dir.path() / "soubor");  // a file where the work directory should be
  const std::string path = make_task("Dum");
  host.expectMsgBox(vbf::Text("Pracovní adresář pro úlohu není dostupný - úloha bude zpracována v datovém adresáři."),
                    vbf::Title("Upozornění"), MsgResult::OK);
  OpenTaskByPath(ctx, path);
  EXPECT_EQ(windows.windows.at(1).wrk_task_name, (data / "Dum.kux").string());
}

TEST_F(TaskOpenTest, ForeignCentralFileShowsOnlyTheReadersMessage) {
  touch(data / "Cizi.kux", "CiziProgram\r\n1.0\r\n");
  host.expectMsgBox(vbf::Contains("Úlohu nelze otevřít"), MsgResult::OK);
  OpenTaskByPath(ctx, (data / "Cizi.kux").string());
  EXPECT_TRUE(windows.windows.empty());
  EXPECT_EQ(slots.upper_bound(), 0);
  EXPECT_FALSE(fs::exists(data / "Cizi.opn"));
}

// A step that fails unexpectedly after the checks is told as a task that cannot be worked with; what
// was done before stays (the central file rewritten), the steps after it are not made (no lock).
TEST_F(TaskOpenTest, AnUnexpectedFailureTellsTheTaskCannotBeWorkedWith) {
  const std::string path = make_task("Dum");
  fs::remove(data / "Dum.opn");
  windows.fail_to_show = true;
  const int beeps = host.beeps();
  host.expectMsgBox(vbf::Text("S úlohou nelze pracovat!"), vbf::Title("Upozornění"),
                    vbf::Icon(vbf::MsgIcon::Exclamation), MsgResult::OK);
  OpenTaskByPath(ctx, path);
  EXPECT_EQ(host.beeps(), beeps + 1);
  EXPECT_TRUE(windows.windows.empty());
  EXPECT_FALSE(fs::exists(data / "Dum.opn"));
  EXPECT_EQ(session.TaskName, "Dum");
}

TEST_F(TaskOpenTest, SlotsAreReusedLowestFirst) {
  EXPECT_EQ(slots.AllocTaskWindowSlot(), 1);
  EXPECT_EQ(slots.AllocTaskWindowSlot(), 2);
  EXPECT_EQ(slots.AllocTaskWindowSlot(), 3);
  slots.release(2);
  EXPECT_EQ(slots.AllocTaskWindowSlot(), 2);
  EXPECT_EQ(slots.AllocTaskWindowSlot(), 4);
}

TEST_F(TaskOpenTest, TheTaskUsedLastComesFirstInTheMenuAndTheList) {
  for (const char* p : {"/d/A.kux", "/d/B.kux", "/d/C.kux", "/d/D.kux", "/d/E.kux"}) AddRecentFile(ctx, p);
  EXPECT_EQ(RecentTaskPaths(settings), (std::vector<std::string>{"/d/E.kux", "/d/D.kux", "/d/C.kux", "/d/B.kux",
                                                                  "/d/A.kux"}));
  EXPECT_EQ(windows.main_recent, (std::map<int, std::string>{{1, "/d/E.kux"}, {2, "/d/D.kux"}, {3, "/d/C.kux"},
                                                              {4, "/d/B.kux"}}));
  AddRecentFile(ctx, "/d/A.kux");  // listed but out of the menu: first in both
  EXPECT_EQ(RecentTaskPaths(settings), (std::vector<std::string>{"/d/A.kux", "/d/E.kux", "/d/D.kux", "/d/C.kux",
                                                                  "/d/B.kux"}));
  EXPECT_EQ(windows.main_recent, (std::map<int, std::string>{{1, "/d/A.kux"}, {2, "/d/E.kux"}, {3, "/d/D.kux"},
                                                              {4, "/d/C.kux"}}));
  AddRecentFile(ctx, " /D/c.KUX ");  // the same task in other letters: moved, not listed twice
  EXPECT_EQ(RecentTaskPaths(settings), (std::vector<std::string>{" /D/c.KUX ", "/d/A.kux", "/d/E.kux", "/d/D.kux",
                                                                  "/d/B.kux"}));
  EXPECT_EQ(setting("RecentFile1"), " /D/c.KUX ");
  EXPECT_EQ(setting("RecentFile4"), "/d/D.kux");
}

TEST(RecentOrder, KeepsTheCapacityAndDropsRepeats) {
  EXPECT_EQ(RecentOrder({"a", "b", "c"}, "d", 3), (std::vector<std::string>{"d", "a", "b"}));
  EXPECT_EQ(RecentOrder({"a", "b", "A", "c"}, "b", 20), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(RecentOrder({}, "a", 20), (std::vector<std::string>{"a"}));
}

TEST_F(TaskOpenTest, RecentEntryReachesEveryOpenTaskWindow) {
  const std::string path = make_task("Dum");
  OpenTaskByPath(ctx, path);
  EXPECT_TRUE(windows.windows.at(1).recent.empty());
  AddRecentFile(ctx, "/d/X.kux");
  EXPECT_EQ(windows.windows.at(1).recent.at(1), "/d/X.kux");
  EXPECT_EQ(windows.main_recent.at(1), "/d/X.kux");
}

}  // namespace
}  // namespace taskstore
