#include "main/app_wiring.h"

#include "common/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "main/shell/shell_test_fixture.h"
#include "main/dialogs/frm_jmeno_ulohy.h"
#include "main/shell/startup.h"
#include "platform/forms/ui.h"
#include "common/records/zone_record.h"
#include "testsupport/task_builder.h"

namespace kalorin {
namespace {

namespace fs = std::filesystem;

class AppWiringTest : public shell::ShellTest {
 protected:
  AppWiringTest() {
    // A second start with the catalogues in place and the start dialog switched off.
    EXPECT_TRUE(state.store.save(shell::kAppKey, "Settings", "FirstStart", "1"));
    EXPECT_TRUE(state.store.save(shell::kAppKey, "Settings", "FirstDialog", "1"));
    // The catalogue windows open their databases when the start-up loads them: the shipped ones.
    for (const char* file : {"vivur32bp.mdb", "vivur32.mdb", "KatKci32bp.mdb", "KatKci32.mdb"})
      fs::copy_file(common::program_folder() / file, program / file, fs::copy_options::overwrite_existing);
    fs::copy(common::program_folder() / "CTB", program / "CTB");  // the thermal-bridge catalogue, not empty
  }

  fs::path WriteTask(const std::string& name) {
    testsupport::TaskBuilder builder(tasks, name);
    builder.comment("Rodinný dům " + name);
    builder.add<common::records::ZoneRecordLayout>();
    return builder.write();
  }

  fs::path tasks = dir.path() / "ulohy";
  AppWiring wiring{rt, state, mainWindow()};
};

TEST_F(AppWiringTest, TheFileMenuOpensATaskIntoItsWindowAndClosingItRemovesTheLock) {
  const fs::path task = WriteTask("Dum");
  shell::StartProgram(rt, state, mainWindow());
  ASSERT_TRUE(mainWindow().shown());

  host.expectFileDialog(task.string());
  vbf::ui::menu(mainWindow().mnuSouborItem[1]);
  host.idle();

  taskwindow::MDIchildHestu* window = wiring.windows().window(1);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->shown());
  EXPECT_EQ(window->caption(), task.string());
  EXPECT_EQ(window->txtKomentar.text(), "Rodinný dům Dum");
  EXPECT_TRUE(fs::exists(tasks / "Dum.opn"));
  EXPECT_EQ(state.tasks.activeTaskBase(), window->taskBase());
  EXPECT_EQ(mainWindow().mnuRecentFile[1].caption(), task.string());

  ASSERT_TRUE(window->unload());
  host.idle();
  EXPECT_FALSE(fs::exists(tasks / "Dum.opn"));
  EXPECT_EQ(state.tasks.activeTaskBase(), "");

  // The recent-files entry opens it again, into the freed slot.
  vbf::ui::menu(mainWindow().mnuRecentFile[1]);
  host.idle();
  ASSERT_NE(wiring.windows().window(1), nullptr);
  EXPECT_TRUE(wiring.windows().window(1)->shown());
  EXPECT_TRUE(fs::exists(tasks / "Dum.opn"));
}

TEST_F(AppWiringTest, ACancelledFileDialogOpensNothing) {
  shell::StartProgram(rt, state, mainWindow());
  host.expectFileDialog(std::nullopt);
  vbf::ui::menu(mainWindow().mnuSouborItem[1]);
  host.idle();
  EXPECT_EQ(wiring.windows().window(1), nullptr);
  EXPECT_EQ(wiring.slots().upper_bound(), 0);
}

TEST_F(AppWiringTest, TheNewTaskCommandCreatesTheTaskNamedInItsDialog) {
  fs::create_directories(tasks);
  ASSERT_TRUE(state.store.save(shell::kAppKey, "Data Directory", "Directory", tasks.string()));
  shell::StartProgram(rt, state, mainWindow());
  host.onModal("frmJmenoUlohy", [](vbf::Form& form) {
    auto& dialog = static_cast<dialogs::frmJmenoUlohy&>(form);
    dialog.chkZalozitAdresar.setValue(0);
    vbf::ui::type(dialog.txtJmeno, "Novy");
    vbf::ui::click(dialog.cmdOK);
  });
  vbf::ui::menu(mainWindow().mnuSouborItem[0]);
  host.idle();

  EXPECT_TRUE(fs::exists(tasks / "Novy.kux"));
  ASSERT_NE(wiring.windows().window(1), nullptr);
  EXPECT_TRUE(wiring.windows().window(1)->shown());
  EXPECT_TRUE(fs::exists(tasks / "Novy.opn"));
}

TEST_F(AppWiringTest, TheZorodorButtonOfTheNewTaskDialogSaysTheImportIsNotAvailable) {
  fs::create_directories(tasks);
  ASSERT_TRUE(state.store.save(shell::kAppKey, "Data Directory", "Directory", tasks.string()));
  shell::StartProgram(rt, state, mainWindow());
  host.onModal("frmJmenoUlohy", [](vbf::Form& form) {
    vbf::ui::click(static_cast<dialogs::frmJmenoUlohy&>(form).cmdZorodor);
  });
  host.expectMsgBox(vbf::Contains("Zorodor TV není"), vbf::Icon{vbf::MsgIcon::Information});
  vbf::ui::menu(mainWindow().mnuSouborItem[0]);
  host.idle();
  EXPECT_TRUE(fs::is_empty(tasks));
  EXPECT_EQ(wiring.windows().window(1), nullptr);
}

}  // namespace
}  // namespace kalorin
