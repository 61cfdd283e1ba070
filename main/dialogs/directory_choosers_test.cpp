// Tests of the directory choosers frmDirDat2, frmDirDat4 and frmDirDat5 and of the new-folder dialog
// frmNovyAdresar they open.
#include <gtest/gtest.h>

#include <filesystem>

#include "main/dialogs/dialogs_test_fixture.h"
#include "main/dialogs/frm_dir_dat2.h"
#include "main/dialogs/frm_dir_dat5.h"
#include "main/dialogs/frm_novy_adresar.h"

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

// Fixture for the chooser windows. A test registers a handler for a window before the call that
// opens it, because the call comes back only once the handler has ended the modal window.
class DirectoryChooserTest : public DialogTest {
 protected:
  // Has to be called before the click it belongs to, once for each refusal, as the message box
  // opens inside that click.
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
    // Opening a folder in the list must also rewrite the path box, which the next check reads
    // before OK hands the path back.
    openSubfolder(d.ctl<DirList>("DirAdresar"), "other");
    EXPECT_EQ(d.ctl<TextBox>("txtAdresar").text(), chosen);
    ui::click(d.ctl<CommandButton>("cmdOK"));
  });
  EXPECT_EQ(ChooseTaskDirectoryOnce(rt, state, start), chosen);
}

TEST_F(DirectoryChooserTest, TaskDirectoryChooserRefusesAVanishedFolderAndStornoKeepsTheStart) {
  const std::string start = folder("data");
  const std::string gone = folder("data/gone");
  // Passed by reference: the chooser reports through its bool whether a folder was taken, and the
  // string must still hold the start when it returns false.
  std::string task_directory = start;
  host.onModal("frmDirDat2", [&](Form& d) {
    openSubfolder(d.ctl<DirList>("DirAdresar"), "gone");
    // The folder goes only after the list has entered it, so it is the check behind OK that meets
    // the missing path.
    std::filesystem::remove(gone);
    expectInvalidDirectory();
    ui::click(d.ctl<CommandButton>("cmdOK"));
    EXPECT_TRUE(d.shown());  // stays open after the message
    ui::key(d, 27);          // Esc: Storno
  });
  EXPECT_FALSE(ShowTaskDirectoryChooser(rt, state, task_directory));
  EXPECT_EQ(task_directory, start);
}

TEST_F(DirectoryChooserTest, TaskDirectoryChooserReportsAStartThatIsGoneAndShowsWhereItStands) {
  const std::string gone = folder("data/gone");
  // The folder is made first and then removed, which gives a well-formed path that no longer
  // exists.
  std::filesystem::remove(gone);
  std::string task_directory = gone;
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("Cesta k souboru neexistuje."), MsgResult::OK);
  host.onModal("frmDirDat2", [&](Form& d) {
    // Given up at the folder list: the path box still agrees with the lists.
    EXPECT_EQ(d.ctl<TextBox>("txtAdresar").text(), d.ctl<DirList>("DirAdresar").path());
    ui::click(d.ctl<CommandButton>("cmdZrusit"));
  });
  EXPECT_FALSE(ShowTaskDirectoryChooser(rt, state, task_directory));
  // The caller's string keeps even a vanished start, since the chooser was left without a choice.
  EXPECT_EQ(task_directory, gone);
}

TEST_F(DirectoryChooserTest, PictureChooserAppliesTheStartAtActivationAndHandsTheChoiceBack) {
  const std::string start = folder("pictures");
  const std::string chosen = folder("pictures/house");
  host.onModal("frmDirDat5", [&](Form& d) {
    EXPECT_EQ(d.ctl<TextBox>("txtAdresar").text(), start);
    openSubfolder(d.ctl<DirList>("DirAdresar"), "house");
    ui::click(d.ctl<CommandButton>("cmdOK"));
  });
  // The blanks around the start must not reach the path box, where the handler expects the bare
  // path.
  EXPECT_EQ(ChoosePictureDirectory(rt, state, "  " + start + "  "), chosen);
}

// Unlike the task chooser, which leaves its start in place, this one answers "" when no folder is
// taken, so a caller can tell a cancelled choice from the start folder chosen again.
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

  // The second run ends with the close box instead of the button and must give the same blank
  // answer.
  host.onModal("frmDirDat5", [](Form& d) { ui::closeBox(d); });
  EXPECT_EQ(ChoosePictureDirectory(rt, state, start), "");
}

TEST_F(DirectoryChooserTest, XmlChooserHandsItsFolderOverLikeThePictureChooser) {
  const std::string start = folder("xml");
  const std::string chosen = folder("xml/zorodor");
  host.onModal("frmDirDat4", [&](Form& d) {
    EXPECT_EQ(d.caption(), "Volba adresáře pro XML data");
    openSubfolder(d.ctl<DirList>("DirAdresar"), "zorodor");
    ui::click(d.ctl<CommandButton>("cmdOK"));
  });
  EXPECT_EQ(ChooseXmlDirectory(rt, state, start), chosen);
}

// A plain name is joined to the current folder, while a full path replaces it. For "D:\a\b" the
// drive is dropped and the backslashes turn into slashes, giving "/a/b". "D:\" and "/" are refused
// because no folder name remains, "a/b" because it is neither a single name nor a full path, and
// any ".." because it could lead elsewhere.
TEST_F(DirectoryChooserTest, NewFolderPathTakesOneNameOrAFullPath) {
  struct Case {
    const char* typed;
    const char* expected;  // nullptr: refused
  };
  for (const Case c : {Case{"Nový", "/data/Nový"}, Case{"D:\\Projekty", "/Projekty"}, Case{"D:\\a\\b", "/a/b"},
                       Case{"/srv/ulohy/", "/srv/ulohy"}, Case{"", nullptr}, Case{"..", nullptr},
                       Case{"a/b", nullptr}, Case{"/srv/../etc", nullptr}, Case{"D:\\", nullptr},
                       Case{"/", nullptr}}) {
    SCOPED_TRACE(c.typed);
    const auto path = NewFolderPath("/data", c.typed);
    // This has to be an ASSERT: for a refused case it leaves the test before the null expected
    // text could be compared with a path.
    ASSERT_EQ(path.has_value(), c.expected != nullptr);
    if (path) EXPECT_EQ(path->string(), c.expected);
  }
  // A current folder that already ends in a slash must not get a second one.
  EXPECT_EQ(NewFolderPath("/data/", "Nový")->string(), "/data/Nový");
}

// Two windows are nested here: the click on cmdNovyAdr in the chooser's handler opens
// frmNovyAdresar, whose handler runs to its end before that click returns.
TEST_F(DirectoryChooserTest, NewFolderIsMadeFromTheChooserAndListedWithoutBeingSelected) {
  const std::string start = folder("data");
  folder("data/exists");
  host.onModal("frmNovyAdresar", [&](Form& d) {
    EXPECT_EQ(d.ctl<vbf::Label>("lblAktAdresar").caption(), start);
    // The three names fail for different reasons: the folder exists already, the path climbs out
    // of the current folder, and the name is empty. The dialog must stay open after each, so the
    // loop can go on in the same window.
    for (const char* refused : {"exists", "../ven", ""}) {
      expectInvalidDirectory();
      d.ctl<TextBox>("txtNazev").setText(refused);
      ui::click(d.ctl<CommandButton>("cmdOK"));
      EXPECT_TRUE(d.shown());
    }
    d.ctl<TextBox>("txtNazev").setText("Nový");
    ui::click(d.ctl<CommandButton>("cmdOK"));
  });
  host.onModal("frmDirDat2", [&](Form& d) {
    auto& folders = d.ctl<DirList>("DirAdresar");
    ui::click(d.ctl<CommandButton>("cmdNovyAdr"));
    // The list still stands in the start folder, so the new folder is offered but not entered.
    EXPECT_EQ(folders.path(), start);
    bool listed = false;
    // Only the last part of each entry is compared, which works whether the list gives names or
    // whole paths.
    for (int i = 0; i < folders.listCount(); ++i) listed |= std::filesystem::path(folders.list(i)).filename() == "Nový";
    EXPECT_TRUE(listed);
    ui::click(d.ctl<CommandButton>("cmdZrusit"));
  });
  // The chooser ends with Storno, yet the new folder must remain: it is made when the inner dialog
  // accepts the name, not when the chooser does.
  std::string task_directory = start;
  (void)ShowTaskDirectoryChooser(rt, state, task_directory);
  EXPECT_TRUE(std::filesystem::is_directory(start + "/Nový"));
  // This is where "../ven" would have landed if the refusal had come too late.
  EXPECT_FALSE(std::filesystem::exists(tmp.path() / "ven"));
}

}  // namespace
}  // namespace dialogs::testing
