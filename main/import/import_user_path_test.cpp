// The import as a new user starts it: the new-task dialog's import button, the import dialog with the
// old task file picked in the file dialog, the closing notice, and the new task in a task window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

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

// The dialog's own-folder option (ticked by default) with a damaged old task (a sub-zone file cut
// inside a record): an existing task of the name is kept whole though the user agreed to overwrite it,
// and a new name leaves no empty folder behind.
TEST_F(ImportUserPath, AFailedImportKeepsTheExistingTaskAndLeavesNoFolder) {
  const auto fixture = testsupport::WriteOldTaskFixture(tmp.path() / "stara");
  const fs::path sub_zones = testsupport::OldTaskFile(fixture, "D01");
  fs::resize_file(sub_zones, fs::file_size(sub_zones) - 100);
  const fs::path existing = fs::path(data) / "Nova";
  fs::create_directories(existing);
  std::ofstream(existing / "Nova.kux", std::ios::binary) << "KalorinCentralDataFile\r\n2023.0\r\nstara\r\n1\r\n0\r\n\r\n\r\n";
  std::ofstream(existing / "Nova.DT1", std::ios::binary) << "puvodni";
  const auto snapshot = [&existing] {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(existing)) {
      std::ostringstream text;
      text << std::ifstream(e.path(), std::ios::binary).rdbuf();
      files[e.path().filename().string()] = text.str();
    }
    return files;
  };
  const auto before = snapshot();
  const auto import_as = [&](const std::string& name) {
    host.expectFileDialog(fixture.wvx.string());
    host.onModal("frmImportKalorin", [name](vbf::Form& form) {
      auto& d = dynamic_cast<dialogs::frmImportKalorin&>(form);
      ASSERT_EQ(d.chkZalozitAdresar.value(), 1);
      ui::type(d.txtJmeno, name);
      ui::click(d.cmdProchazet);
      ui::click(d.cmdOK);
    });
  };

  import_as("Nova");
  host.expectMsgBox(vbf::Text("Úloha NOVA již ve zvolené složce existuje!\r\nChcete tuto úlohu přepsat?"),
                    vbf::MsgResult::Yes);
  host.expectMsgBox(vbf::Contains("nemá formát dat z Kalorin 2020/21"), vbf::MsgResult::OK);
  ImportPreviousVersionTask(ctx, state);
  host.verifyDone();
  EXPECT_EQ(snapshot(), before);

  import_as("Jina");
  host.expectMsgBox(vbf::Contains("nemá formát dat z Kalorin 2020/21"), vbf::MsgResult::OK);
  ImportPreviousVersionTask(ctx, state);
  host.verifyDone();
  EXPECT_FALSE(fs::exists(fs::path(data) / "Jina"));
  EXPECT_TRUE(windows.windows.empty());
}

}  // namespace
}  // namespace import_previous
