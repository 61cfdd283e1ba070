// The import as a new user starts it: the new-task dialog's import button, the import dialog with the
// old task file picked in the file dialog, the closing notice, and the new task in a task window.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/program_folder.h"
#include "main/dialogs/dialogs_test_fixture.h"
#include "main/dialogs/frm_import_kalorin.h"
#include "main/dialogs/frm_jmeno_ulohy.h"
#include "main/import/import_entry.h"
#include "main/taskstore/task_commands.h"
#include "testsupport/old_task_fixture.h"

namespace import_previous {
namespace {

namespace fs = std::filesystem;
namespace ui = vbf::ui;

class ImportUserPath : public dialogs::testing::DialogTest {
 protected:
  void SetUp() override {
    data = folder("data");
    directories.DataDirectory = data;
    state.programFolder = common::program_folder().string();
  }
  std::string data;
  platform::settings::SettingsStore settings{tmp.path() / "cfg"};
  taskstore::TaskWindowSlots slots;
  taskstore::TaskSession session;
  taskstore::TaskDirectories directories;
  taskstore::TaskStoreContext ctx{rt, settings, windows, slots, session, directories};
};

TEST_F(ImportUserPath, NewTaskImportButtonToAnOpenTaskWindow) {
  const auto fixture = testsupport::WriteOldTaskFixture(tmp.path() / "stara");
  taskstore::NewTaskServices services;
  services.show_new_task_dialog = [](taskstore::TaskSession& s, const std::string&) {
    s.ZoneCount = dialogs::kImportPreviousVersionZoneCount;  // the dialog's import button
  };
  services.import_previous_version_task = [this] { ImportPreviousVersionTask(ctx, state); };

  host.expectFileDialog(fixture.wvx.string());
  host.onModal("frmImportKalorin", [](vbf::Form& form) {
    auto& d = dynamic_cast<dialogs::frmImportKalorin&>(form);
    ui::type(d.txtJmeno, "Prevzata");
    ui::click(d.cmdProchazet);
    ui::click(d.cmdOK);
  });
  host.expectMsgBox(vbf::Title("Import dat"), vbf::Contains("byl úspěšně dokončen"), vbf::MsgResult::OK);
  taskstore::CreateNewTask(ctx, services, "kux");

  const fs::path folder = fs::path(data) / "Prevzata";
  EXPECT_TRUE(fs::exists(folder / "Prevzata.kux"));
  EXPECT_TRUE(fs::exists(folder / "Prevzata.opn"));
  EXPECT_TRUE(fs::exists(folder / "Prevzata_HodinovaData_Zona01.csv"));
  ASSERT_EQ(windows.windows.size(), 1u);
  EXPECT_EQ(windows.windows.begin()->second.fields.caption, (folder / "Prevzata.kux").string());
  EXPECT_EQ(windows.windows.begin()->second.fields.zone_count, "1");
}

}  // namespace
}  // namespace import_previous
