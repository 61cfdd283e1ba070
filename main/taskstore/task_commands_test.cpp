/*
 * These tests run the task commands on real files in a temporary folder, with fake windows and a
 * headless host in place of the screen. A test lays out files, queues the answers for the message
 * boxes and file dialogs, calls a command through the shared context, then checks files, window
 * fields, slots and settings. Answers must be queued before the command that uses them. The last
 * test calls CopyTaskFiles directly, without the fixture.
 */
#include "main/taskstore/task_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "main/taskstore/fake_task_windows_test_support.h"
#include "main/taskstore/frm_delete_opn.h"
#include "main/taskstore/recent_files.h"
#include "main/taskstore/task_open.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace taskstore {
namespace {

namespace fs = std::filesystem;
using vbf::MsgResult;

// Binary mode keeps the CR LF pairs, so a comparison covers line ends too. A file that cannot be
// opened reads as an empty string; where absence matters the tests ask fs::exists.
std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
// Creates the file or replaces its content. The temporary stream closes at the end of the
// statement, so the bytes are on disk before the next command runs.
void touch(const fs::path& p, const std::string& content = "x") { std::ofstream(p, std::ios::binary) << content; }

// GoogleTest builds a new fixture for each test, so folders, settings, windows and slots start
// empty. Within one test they carry over from command to command, which the tests of reopening,
// recent files and starting folders rely on.
class TaskCommandsTest : public testsupport::HeadlessTest {
 protected:
  // Runs after ctx is built, and some tests flip switches in directories later still. The commands
  // must therefore see the current values through ctx, not a copy made at construction.
  void SetUp() override {
    fs::create_directories(data);
    fs::create_directories(other);
    directories.DataDirectory = data.string();
    directories.WorkDirectory = (dir.path() / "work").string();
    fs::create_directories(directories.WorkDirectory);
  }
  // Writes a central task file through the real writer, without opening it or making a lock. The
  // comment "k" gives the save-as test a value to find again in the window. The full path is
  // returned as a string because captions and recent-files entries are compared with it.
  std::string make_task(const fs::path& folder, const std::string& name, int16_t zones = 2) {
    TaskFileContents c;
    c.comment = "k";
    c.zone_count = zones;
    const std::string path = (folder / (name + ".kux")).string();
    EXPECT_TRUE(WriteTaskFile(host, path, c));
    return path;
  }
  // The new-task dialog hands over this choice.
  NewTaskServices dialog_choosing(std::string name, fs::path folder, int16_t zones) {
    NewTaskServices s;
    // The choice is captured by value because the function runs after dialog_choosing has returned
    // and its parameters are gone. ZoneCount also carries the outcome: a positive count creates a
    // task, 0 stands for a cancelled dialog, -2000 and -2500 select the imports.
    s.show_new_task_dialog = [=, this](TaskSession& session, const std::string& data_dir) {
      EXPECT_EQ(data_dir, data.string());
      session.TaskName = name;
      session.TaskDirectory = folder.string();
      session.ZoneCount = zones;
    };
    s.import_hook = [this] { ++imports_zorodor; };
    s.import_previous_version_task = [this] { ++imports_previous; };
    return s;
  }

  // Must stay the first member: data, other and settings take their paths from it, and members are
  // initialised in order of declaration. For the same reason ctx comes after everything it is
  // built from.
  testsupport::TempDir dir;
  fs::path data = dir.path() / "data";
  fs::path other = dir.path() / "jinde";
  platform::settings::SettingsStore settings{dir.path() / "cfg"};
  testing::FakeTaskWindows windows;
  TaskWindowSlots slots;
  TaskSession session;
  TaskDirectories directories;
  TaskStoreContext ctx{rt, settings, windows, slots, session, directories};
  int imports_zorodor = 0;
  int imports_previous = 0;
};

TEST_F(TaskCommandsTest, NewTaskIsWrittenOpenedListedAndLocked) {
  CreateNewTask(ctx, dialog_choosing("  Novy  ", data, 3), "kux");
  const std::string path = (data / "Novy.kux").string();
  // The blanks around the typed name are gone from the path. The seven lines are header, version,
  // empty comment, 3 zones, opening id 0, the INPUT mark and an empty last line; with no
  // certificate choices the writer adds no further lines.
  EXPECT_EQ(read(path), "KalorinCentralDataFile\r\n2023.0\r\n\r\n3\r\n0\r\nINPUT\r\n\r\n");
  // The lock file has the same bytes as the central task file.
  EXPECT_EQ(read(data / "Novy.opn"), read(path));
  const auto& w = windows.windows.at(1);
  EXPECT_EQ(w.fields.zone_count, "3");
  EXPECT_EQ(w.fields.opening_id, "0");
  EXPECT_EQ(w.picture, "");
  EXPECT_EQ(RecentTaskPaths(settings).at(0), path);

  // Each import code must reach its own hook once, and neither the imports nor the cancelled
  // dialog may add a window to the one opened above.
  CreateNewTask(ctx, dialog_choosing("", data, -2000), "kux");
  CreateNewTask(ctx, dialog_choosing("", data, -2500), "kux");
  CreateNewTask(ctx, dialog_choosing("", data, 0), "kux");  // cancelled
  EXPECT_EQ(imports_zorodor, 1);
  EXPECT_EQ(imports_previous, 1);
  EXPECT_EQ(session.ZoneCount, 0);
  EXPECT_EQ(windows.windows.size(), 1u);
}

TEST_F(TaskCommandsTest, NameOfAnotherProgramIsRefused) {
  // A single file with the task's name and a foreign extension is enough for the refusal; no
  // central task file of that name exists here.
  touch(data / "Dum.hst");
  host.expectMsgBox(vbf::Text("Ve zvoleném adresáři již existuje stejnojmenná úloha zpracovaná v jiném programu.\r\n"
                              "Nazvěte prosím úlohu jinak."),
                    vbf::Icon(vbf::MsgIcon::Critical), vbf::Title("Upozornění"), MsgResult::OK);
  CreateNewTask(ctx, dialog_choosing("Dum", data, 2), "kux");
  EXPECT_FALSE(fs::exists(data / "Dum.kux"));
}

TEST_F(TaskCommandsTest, OverwritingAskedAndYesDeletesTheWholeFamily) {
  // Five zones in the old task against two in the new one, so the zone count at the end shows
  // which file the window was filled from.
  make_task(data, "Dum", 5);
  touch(data / "Dum.opn");
  touch(data / "Dum.DT1");
  touch(data / "Dum_HodinovaData_Zona07.csv");
  // The whole-building file is not part of the family that gets deleted, so it must survive even
  // the answer Yes.
  touch(data / "Dum_HodinovaData_CelaBudova.csv");
  const std::string question = "Úloha DUM již ve zvolené složce existuje!\r\nChcete tuto úlohu přepsat?";
  // After No the old files stay and no window opens. The same command is then repeated with Yes,
  // which needs its own queued answer.
  host.expectMsgBox(vbf::Text(question), vbf::Buttons(vbf::MsgButtons::YesNo), MsgResult::No);
  CreateNewTask(ctx, dialog_choosing("Dum", data, 2), "kux");
  EXPECT_TRUE(fs::exists(data / "Dum.DT1"));
  EXPECT_TRUE(windows.windows.empty());

  host.expectMsgBox(vbf::Text(question), MsgResult::Yes);
  CreateNewTask(ctx, dialog_choosing("Dum", data, 2), "kux");
  EXPECT_FALSE(fs::exists(data / "Dum.DT1"));
  EXPECT_FALSE(fs::exists(data / "Dum_HodinovaData_Zona07.csv"));
  EXPECT_TRUE(fs::exists(data / "Dum_HodinovaData_CelaBudova.csv"));
  EXPECT_EQ(windows.windows.at(1).fields.zone_count, "2");
}

TEST_F(TaskCommandsTest, LongNamesAreCutTo250Characters) {
  const std::string name(300, 'a');
  // With its extension the cut name takes 254 bytes, still within the usual limit of 255 for one
  // file name.
  CreateNewTask(ctx, dialog_choosing(name, data, 1), "kux");
  EXPECT_EQ(session.TaskName, std::string(250, 'a'));
}

TEST_F(TaskCommandsTest, MissingFolderGivesTheCannotCreateMessage) {
  // The boxes are expected in this order: the file error, the warning WriteTaskFile gives when it
  // gets no output file, then the command's own message once the writer has returned false. No
  // window may open after that.
  host.expectMsgBox(vbf::Text("Cesta k souboru neexistuje."), MsgResult::OK);
  host.expectMsgBox(MsgResult::OK);  // the writer's own warning
  host.expectMsgBox(vbf::Text("Soubor nelze založit!\r\n\r\nMožná příčina: adresář úloh může být chybný."),
                    MsgResult::OK);
  CreateNewTask(ctx, dialog_choosing("Dum", dir.path() / "nic", 2), "kux");
  EXPECT_TRUE(windows.windows.empty());
}

TEST_F(TaskCommandsTest, OpenWithTheDialog) {
  // An empty answer means the user cancelled the dialog; the session must stay untouched.
  host.expectFileDialog(std::nullopt);
  OpenTaskWithDialog(ctx, "kux");
  EXPECT_TRUE(session.TaskName.empty());

  // A data file of the task chosen through the all-files entry opens its central task file.
  const std::string path = make_task(data, "abc");
  touch(data / "abc.DT1");
  host.expectFileDialog((data / "abc.DT1").string());
  OpenTaskWithDialog(ctx, "kux");
  EXPECT_EQ(windows.windows.at(1).fields.caption, path);
  EXPECT_EQ(RecentTaskPaths(settings).at(0), path);
  // The same entry read directly from the settings, which pins the key name under which the newest
  // path is stored.
  EXPECT_EQ(settings.get(kApplicationKey, kRecentFilesSection, "RecentFile1"), path);

  // The same file again: the window is open.
  host.expectFileDialog(path);
  host.expectMsgBox(vbf::Text("Úloha je již otevřená, nelze ji otevřít podruhé."), MsgResult::OK);
  OpenTaskWithDialog(ctx, "kux");

  // Neither this name nor a task of that name exists. The message shows the name in capitals and
  // without its folder.
  host.expectFileDialog((data / "xyz").string());
  host.expectMsgBox(vbf::Text("Úlohu XYZ nelze otevřít - buď neexistuje, nebo nemá správný formát!"),
                    vbf::Icon(vbf::MsgIcon::Critical), MsgResult::OK);
  OpenTaskWithDialog(ctx, "kux");
}

TEST_F(TaskCommandsTest, DialogsStartInTheDataDirectoryThenWhereTheLastFileWasChosen) {
  host.expectFileDialog((other / "jina.kux").string());  // no such task: only the folder counts
  host.expectMsgBox(vbf::Contains("JINA"), MsgResult::OK);
  OpenTaskWithDialog(ctx, "kux");
  // A cancelled dialog is enough here, since the host records the starting folder of every dialog
  // shown.
  host.expectFileDialog(std::nullopt);
  OpenTaskWithDialog(ctx, "kux");
  directories.UseImplicitDirectory = true;  // the user wants the data directory offered every time
  host.expectFileDialog(std::nullopt);
  OpenTaskWithDialog(ctx, "kux");
  const auto& dialogs = host.fileDialogs();
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_EQ(dialogs[0].initDir, data.string());
  // The folder of the chosen file is remembered although opening it failed. The switch set before
  // the third dialog outranks that memory.
  EXPECT_EQ(dialogs[1].initDir, other.string());
  EXPECT_EQ(dialogs[2].initDir, data.string());
}

TEST_F(TaskCommandsTest, SaveAsCopiesTheFamilyUnderTheNewName) {
  const std::string path = make_task(data, "abc");
  // Only the last three characters serve as the new extension: "abc.bak1" becomes "novy.ak1", not
  // "novy.bak1".
  touch(data / "abc.bak1");
  touch(data / "abc_REFERENCE.out");
  touch(data / "abc_HodinovaData_Zona07.csv");
  touch(data / "abc_HodinovaData_CelaBudova.csv");
  // Stale files of the new name in other letters, with no task of that name: the copy replaces them.
  touch(other / "NOVY.AK1", "stale");
  touch(other / "novy_reference.out", "stale");
  touch(other / "novy_hodinovadata_zona07.csv", "stale");
  OpenTaskByPath(ctx, path);

  host.expectFileDialog(path);  // the active task's own file
  host.expectMsgBox(vbf::Text("Úloha s vybraným jménem je právě otevřená, nelze ji přepsat.\r\nZvolte prosím jiné jméno."),
                    vbf::Title("Nepřípustné jméno"), MsgResult::OK);
  SaveTaskAs(ctx, "kux");

  // The name is given without an extension; the command adds "kux" itself, as the target path
  // below shows.
  host.expectFileDialog((other / "novy").string());
  SaveTaskAs(ctx, "kux");
  const std::string target = (other / "novy.kux").string();
  EXPECT_EQ(read(target), read(path));
  EXPECT_TRUE(fs::exists(other / "novy.ak1"));
  // In the module's spelling, which its next run replaces (a copy named "novy_reference.out" would stay
  // beside the new "novy_REFERENCE.out" and pass for it later).
  EXPECT_TRUE(fs::exists(other / "novy_REFERENCE.out"));
  EXPECT_FALSE(fs::exists(other / "novy_reference.out"));
  EXPECT_TRUE(fs::exists(other / "novy_HodinovaData_Zona07.csv"));
  EXPECT_FALSE(fs::exists(other / "novy_hodinovadata_zona07.csv"));
  EXPECT_FALSE(fs::exists(other / "NOVY.AK1"));
  // The copied file holds "x", so this proves the content was replaced and not just the spelling
  // of the name.
  EXPECT_NE(read(other / "novy.ak1"), "stale");
  EXPECT_FALSE(fs::exists(other / "novy_HodinovaData_CelaBudova.csv"));
  EXPECT_TRUE(fs::exists(other / "novy.opn"));
  EXPECT_FALSE(fs::exists(data / "abc.opn"));  // the old task is closed
  EXPECT_TRUE(fs::exists(path));
  const auto& w = windows.windows.at(1);
  EXPECT_EQ(w.fields.caption, target);
  EXPECT_EQ(w.fields.name_label, "NOVY");
  EXPECT_EQ(w.fields.comment, "k");
  // With no working directory in use, the working path is the task's own path.
  EXPECT_EQ(w.wrk_task_name, target);
  EXPECT_EQ(slots.slot(1).task_name, "novy");
  EXPECT_EQ(RecentTaskPaths(settings).at(0), target);
}

TEST_F(TaskCommandsTest, SaveAsOverAnExistingTaskAsksFirst) {
  const std::string path = make_task(data, "abc");
  make_task(other, "cil");
  // The source task has no DT5 file, so copying alone would not replace this one. Its absence
  // after Yes shows that the old family is deleted first; otherwise its data would pass for the
  // new task's.
  touch(other / "cil.DT5");
  OpenTaskByPath(ctx, path);
  host.expectFileDialog((other / "cil.kux").string());
  host.expectMsgBox(vbf::Contains("Úloha CIL již ve zvolené složce existuje!"), vbf::Icon(vbf::MsgIcon::Exclamation),
                    MsgResult::No);
  SaveTaskAs(ctx, "kux");
  EXPECT_EQ(windows.windows.at(1).fields.caption, path);

  host.expectFileDialog((other / "cil.kux").string());
  host.expectMsgBox(vbf::Contains("CIL"), MsgResult::Yes);
  SaveTaskAs(ctx, "kux");
  EXPECT_FALSE(fs::exists(other / "cil.DT5"));
  EXPECT_EQ(read(other / "cil.kux"), read(path));
}

// A folder that is not there, or a copy that fails half way: the user hears of it at once, the window
// keeps the old task (caption, lock, recent files) and no part of a task stays under the new name.
TEST_F(TaskCommandsTest, SaveAsThatCannotWriteSaysSoAndKeepsTheOldTask) {
  const std::string path = make_task(data, "abc");
  touch(data / "abc.zzz");
  OpenTaskByPath(ctx, path);
  // Taken after opening, so the comparison at the end shows that neither failed attempt touched
  // the list.
  const auto recent = RecentTaskPaths(settings);

  host.expectFileDialog((other / "chybi" / "novy.kux").string());
  host.expectMsgBox(vbf::Text("Úlohu NOVY nelze zapsat!\r\nCesta k souboru neexistuje."),
                    vbf::Icon(vbf::MsgIcon::Critical), MsgResult::OK);
  SaveTaskAs(ctx, "kux");
  EXPECT_FALSE(fs::exists(other / "chybi"));

  // A directory standing where the copy of "abc.zzz" should go makes that one copy fail after
  // other files may already have been written.
  fs::create_directories(other / "novy.zzz");  // the last file of the task cannot be written
  host.expectFileDialog((other / "novy.kux").string());
  host.expectMsgBox(vbf::Text("Úlohu NOVY nelze zapsat!"), vbf::Icon(vbf::MsgIcon::Critical), MsgResult::OK);
  SaveTaskAs(ctx, "kux");
  // The central task file and the lock would make a half-copied task look real, so both must be
  // gone.
  for (const char* left : {"novy.kux", "novy.opn"}) EXPECT_FALSE(fs::exists(other / left)) << left;

  EXPECT_EQ(windows.windows.at(1).fields.caption, path);
  EXPECT_EQ(slots.slot(1).task_name, "abc");
  EXPECT_TRUE(fs::exists(data / "abc.opn"));
  EXPECT_EQ(RecentTaskPaths(settings), recent);
}

TEST_F(TaskCommandsTest, SaveAsWithAWorkingCopyWritesTheEditedStateBack) {
  directories.UseWorkDirectory = true;
  const std::string path = make_task(data, "abc");
  OpenTaskByPath(ctx, path);
  const fs::path old_folder = fs::path(directories.WorkDirectory) / "abc~~temp~~1";
  // The file exists in the working folder alone. Finding it later in the data folder proves the
  // write-back, and finding it under the new name proves that the write-back came before the copy.
  touch(old_folder / "abc.DT1", "upraveno");  // edited in the working folder
  host.expectFileDialog((other / "novy.kux").string());
  SaveTaskAs(ctx, "kux");
  EXPECT_EQ(read(data / "abc.DT1"), "upraveno");
  EXPECT_EQ(read(other / "novy.DT1"), "upraveno");
  EXPECT_FALSE(fs::exists(old_folder));
  const fs::path new_folder = fs::path(directories.WorkDirectory) / "novy~~temp~~1";
  EXPECT_EQ(read(new_folder / "novy.DT1"), "upraveno");
  EXPECT_EQ(windows.windows.at(1).wrk_task_name, (new_folder / "novy.kux").string());
  // The lock belongs beside the task in its real folder, not in the working folder.
  EXPECT_TRUE(fs::exists(other / "novy.opn"));
  EXPECT_FALSE(fs::exists(new_folder / "novy.opn"));
}

TEST_F(TaskCommandsTest, SaveAsAfterTheWorkDirectoryWasSwitchedOffStillWritesTheWorkingCopyBack) {
  directories.UseWorkDirectory = true;
  OpenTaskByPath(ctx, make_task(data, "abc"));
  const fs::path old_folder = fs::path(directories.WorkDirectory) / "abc~~temp~~1";
  touch(old_folder / "abc.DT1", "upraveno");
  // The write-back must depend on how the open task was opened, not on the present option;
  // otherwise the edits would be lost with the old working folder. The option does govern the new
  // task, which then works directly in its own folder.
  directories.UseWorkDirectory = false;  // the option changed while the task was open
  host.expectFileDialog((other / "novy.kux").string());
  SaveTaskAs(ctx, "kux");
  EXPECT_EQ(read(data / "abc.DT1"), "upraveno");
  EXPECT_EQ(read(other / "novy.DT1"), "upraveno");
  EXPECT_FALSE(fs::exists(old_folder));
  EXPECT_EQ(windows.windows.at(1).wrk_task_name, (other / "novy.kux").string());
}

TEST(CopyTaskFiles, MissingDirectoryCopiesNothingAndSucceeds) {
  testsupport::TempDir dir;
  testing::FakeTaskWindows windows;
  // The result reports failure, so false here means success with nothing to copy. The busy state
  // must also be off after this early way out.
  EXPECT_FALSE(CopyTaskFiles(windows, "a", (dir.path() / "nic").string(), "b", dir.path().string()));
  EXPECT_FALSE(windows.busy);
}

}  // namespace
}  // namespace taskstore
