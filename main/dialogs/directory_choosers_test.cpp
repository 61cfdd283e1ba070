// Tests of the directory choosers frmDirDat2 and frmDirDat5.
#include <gtest/gtest.h>

#include <filesystem>

#include "main/dialogs/dialogs_test_fixture.h"
#include "main/dialogs/frm_dir_dat2.h"
#include "main/dialogs/frm_dir_dat5.h"

namespace dialogs::testing {
namespace {

using vbf::CommandButton;
using vbf::DirList;
using vbf::Form;
using vbf::MsgIcon;
using vbf::MsgResult;
using vbf::ScriptedHost;
using vbf::TextBox;
namespace ui = vbf::ui;

class DirectoryChooserTest : public DialogTest {
 protected:
  void expectInvalidDirectory() {
    host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("Neplatný adresář."), vbf::Icon{MsgIcon::Critical},
                      MsgResult::OK);
  }
};

TEST_F(DirectoryChooserTest, TaskDirectoryChooserStartsThereAndTakesTheFolderOpened) {
  const std::string start = folder("data");
  const std::string chosen = folder("data/other");
  host.onModal("frmDirDat2", [&](Form& d) {
    EXPECT_EQ(d.ctl<TextBox>("txtAdresar").text(), start);
    openSubfolder(d.ctl<DirList>("DirAdresar"), "other");
    EXPECT_EQ(d.ctl<TextBox>("txtAdresar").text(), chosen);
    ui::click(d.ctl<CommandButton>("cmdOK"));
  });
  EXPECT_EQ(ChooseTaskDirectoryOnce(rt, state, start), chosen);
}

TEST_F(DirectoryChooserTest, TaskDirectoryChooserRefusesAVanishedFolderAndStornoKeepsTheStart) {
  const std::string start = folder("data");
  const std::string gone = folder("data/gone");
  std::string task_directory = start;
  host.onModal("frmDirDat2", [&](Form& d) {
    openSubfolder(d.ctl<DirList>("DirAdresar"), "gone");
    std::filesystem::remove(gone);
    expectInvalidDirectory();
    ui::click(d.ctl<CommandButton>("cmdOK"));
    EXPECT_TRUE(d.shown());  // stays open after the message
    ui::key(d, 27);          // Esc: Storno
  });
  EXPECT_FALSE(ShowTaskDirectoryChooser(rt, state, task_directory));
  EXPECT_EQ(task_directory, start);
}

TEST_F(DirectoryChooserTest, PictureChooserAppliesTheStartAtActivationAndHandsTheChoiceBack) {
  const std::string start = folder("pictures");
  const std::string chosen = folder("pictures/house");
  host.onModal("frmDirDat5", [&](Form& d) {
    EXPECT_EQ(d.ctl<TextBox>("txtAdresar").text(), start);
    openSubfolder(d.ctl<DirList>("DirAdresar"), "house");
    ui::click(d.ctl<CommandButton>("cmdOK"));
  });
  EXPECT_EQ(ChoosePictureDirectory(rt, state, "  " + start + "  "), chosen);
}

TEST_F(DirectoryChooserTest, PictureChooserGivesBlankAfterStornoOrCloseBoxAndRefusesAVanishedFolder) {
  const std::string start = folder("pictures");
  const std::string gone = folder("pictures/gone");
  host.onModal("frmDirDat5", [&](Form& d) {
    openSubfolder(d.ctl<DirList>("DirAdresar"), "gone");
    std::filesystem::remove(gone);
    expectInvalidDirectory();
    ui::click(d.ctl<CommandButton>("cmdOK"));
    EXPECT_TRUE(d.shown());
    ui::click(d.ctl<CommandButton>("cmdZrusit"));
  });
  EXPECT_EQ(ChoosePictureDirectory(rt, state, start), "");

  host.onModal("frmDirDat5", [](Form& d) { ui::closeBox(d); });
  EXPECT_EQ(ChoosePictureDirectory(rt, state, start), "");
}

}  // namespace
}  // namespace dialogs::testing
