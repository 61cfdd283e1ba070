// Tests of the data and work directory dialog frmDirDat and of the about box.
#include "main/dialogs/frm_dir_dat.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "main/dialogs/dialogs_test_fixture.h"
#include "main/dialogs/frm_novy_adresar.h"
#include "main/dialogs/frm_o_aplikaci.h"

namespace dialogs::testing {
namespace {

using vbf::Form;
using vbf::MsgResult;
namespace ui = vbf::ui;

// Works on real folders under the temporary path, because the dialog accepts only directories that
// exist. The work directory starts switched off, so tests that need its lists must tick the box
// first.
class DataDirectoryDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    state.dirs.DataDirectory = folder("data");
    state.dirs.WorkDirectory = folder("work");
    state.dirs.UseWorkDirectory = false;
  }
  // Returns only when the dialog has ended, so expectations placed after it see the final
  // settings, while those inside the function see the open form.
  void run(const std::function<void(frmDirDat&)>& user) {
    host.onModal("frmDirDat", [&](Form& d) { user(dynamic_cast<frmDirDat&>(d)); });
    ShowDataDirectoryDialog(rt, state);
  }
};

TEST_F(DataDirectoryDialogTest, StartsFromTheSharedDirectoriesWithTheWorkListsOffWhileUnused) {
  run([&](frmDirDat& d) {
    EXPECT_EQ(d.txtAdresar[0].text(), state.dirs.DataDirectory);
    EXPECT_EQ(d.txtAdresar[1].text(), state.dirs.WorkDirectory);
    EXPECT_FALSE(d.DirAdresar[1].enabled());
    EXPECT_FALSE(d.Shape5[1].visible());
    ui::chooseTab(d.SSTab1, 1);
    // A new folder can be made on the work tab while the work folder is not used.
    host.onModal("frmNovyAdresar", [](Form& f) { ui::click(dynamic_cast<frmNovyAdresar&>(f).cmdZrusit); });
    // The button is clicked before the work directory is switched on, and the nested dialog is
    // cancelled at once; it is enough that it opens.
    ui::click(d.cmdNovyAdr[1]);
    ui::click(d.chkPracAdr);
    EXPECT_TRUE(d.DirAdresar[1].enabled());
    EXPECT_TRUE(d.Shape5[1].visible());
    EXPECT_TRUE(d.cmdNovyAdr[1].enabled());
    ui::click(d.cmdZrusit);
  });
}

TEST_F(DataDirectoryDialogTest, OkStoresTheSwitchAndBothDirectories) {
  const std::string data2 = folder("data/second");
  const std::string work2 = folder("work/second");
  run([&](frmDirDat& d) {
    openSubfolder(d.DirAdresar[0], "second");
    ui::chooseTab(d.SSTab1, 1);
    // The box is ticked before the folder is opened, since the work tab's lists are disabled until
    // then.
    ui::click(d.chkPracAdr);
    openSubfolder(d.DirAdresar[1], "second");
    ui::click(d.cmdOK);
  });
  EXPECT_EQ(state.dirs.DataDirectory, data2);
  EXPECT_EQ(state.dirs.WorkDirectory, work2);
  EXPECT_TRUE(state.dirs.UseWorkDirectory);
  EXPECT_EQ(setting("Data Directory", "Directory"), data2);
  EXPECT_EQ(setting("Work Directory", "Directory"), work2);
  EXPECT_EQ(setting("Work Directory", "Operation"), "True");
}

TEST_F(DataDirectoryDialogTest, StornoAndTheCloseBoxChangeNothing) {
  folder("data/second");
  // A copy, as state.dirs is what the dialog would change.
  const auto before = state.dirs;
  // Both rounds change the folder and tick the box before leaving. They share one settings store,
  // so the two checks after the loop cover both endings.
  for (bool close_box : {false, true}) {
    run([&](frmDirDat& d) {
      openSubfolder(d.DirAdresar[0], "second");
      ui::chooseTab(d.SSTab1, 1);
      ui::click(d.chkPracAdr);
      if (close_box) ui::closeBox(d);
      else ui::click(d.cmdZrusit);
    });
    EXPECT_EQ(state.dirs.DataDirectory, before.DataDirectory);
    EXPECT_FALSE(state.dirs.UseWorkDirectory);
  }
  EXPECT_EQ(setting("Work Directory", "Operation"), "<none>");
  EXPECT_EQ(setting("Data Directory", "Directory"), "<none>");
}

// Follows the order in accept: the switch is saved, the unchanged data directory is saved, and
// then the missing work folder stops it. Storno afterwards does not undo the first two.
TEST_F(DataDirectoryDialogTest, AVanishedWorkDirectoryIsRefusedAfterTheSwitchAndDataAreStored) {
  const std::string gone = folder("work/gone");
  run([&](frmDirDat& d) {
    ui::chooseTab(d.SSTab1, 1);
    ui::click(d.chkPracAdr);
    openSubfolder(d.DirAdresar[1], "gone");
    // Removed only after it was chosen, because the list can open only a folder that exists.
    std::filesystem::remove(gone);
    host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("Neplatný adresář."),
                      vbf::Icon{vbf::MsgIcon::Critical}, MsgResult::OK);
    ui::click(d.cmdOK);
    EXPECT_TRUE(d.shown());
    ui::click(d.cmdZrusit);
  });
  EXPECT_EQ(setting("Work Directory", "Operation"), "True");
  EXPECT_EQ(setting("Data Directory", "Directory"), state.dirs.DataDirectory);  // stored though unchanged
  EXPECT_EQ(setting("Work Directory", "Directory"), "<none>");
  // The shared value is still the folder from SetUp, as the existence check comes before the
  // assignment.
  EXPECT_EQ(state.dirs.WorkDirectory, (tmp.path() / "work").string());
}

TEST_F(DataDirectoryDialogTest, ADirectoryThatCannotBeStoredIsRefusedAndTheDialogStaysOpen) {
  // A folder where the settings file belongs: no setting can be written, whoever runs the test.
  std::filesystem::create_directories(state.store.file_for(shell::kAppKey));
  run([&](frmDirDat& d) {
    // Only one message is expected although the switch cannot be saved either: the result of that
    // save is ignored, and the data directory is the first whose failure is reported.
    host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("Neplatný adresář."),
                      vbf::Icon{vbf::MsgIcon::Critical}, MsgResult::OK);
    ui::click(d.cmdOK);
    EXPECT_TRUE(d.shown());
    ui::click(d.cmdZrusit);
  });
  EXPECT_EQ(setting("Data Directory", "Directory"), "<none>");
}

TEST_F(DataDirectoryDialogTest, AMissingDataDirectoryIsReportedAndGivingUpEndsTheLoad) {
  state.dirs.DataDirectory = (tmp.path() / "gone").string();
  // The answer OK gives up on the missing path, so the load handler does not go on to the work
  // picker.
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("Cesta k souboru neexistuje."), MsgResult::OK);
  run([&](frmDirDat& d) {
    // The work tab was not reached: it stays at the current folder although its folder exists.
    EXPECT_EQ(d.txtAdresar[1].text(), d.DirAdresar[1].path());
    EXPECT_NE(d.txtAdresar[1].text(), state.dirs.WorkDirectory);
    ui::click(d.cmdZrusit);
  });
}

TEST_F(DataDirectoryDialogTest, TheStartDialogGetsTheDataDirectoryAfterwards) {
  // Key 13 is Enter, which presses the default button OK.
  host.onModal("frmDirDat", [](Form& d) { ui::key(d, 13); });
  EXPECT_EQ(ChangeDataDirectory(rt, state), state.dirs.DataDirectory);
  // A stored "False" shows that OK really ran: after Storno the key would be missing.
  EXPECT_EQ(setting("Work Directory", "Operation"), "False");
}

class AboutBoxTest : public DialogTest {};

TEST_F(AboutBoxTest, EnterAndEscBothClose) {
  // 13 is Enter and 27 is Esc; a fresh about box is opened for each.
  for (int key : {13, 27}) {
    host.onModal("frmO_aplikaci", [key](Form& d) {
      EXPECT_EQ(d.caption(), "O aplikaci Kalorin 2023 OXA");
      ui::key(d, key);
    });
    ShowAbout(rt, state);
  }
}

}  // namespace
}  // namespace dialogs::testing
