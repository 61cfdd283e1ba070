// Tests of the previous-version import dialog frmImportKalorin: the hand-over of name, folder and file,
// the file chosen only through the file dialog, the name check, and every other ending emptying the
// hand-over while the zone count stays.
#include "main/dialogs/frm_import_kalorin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "main/dialogs/dialogs_test_fixture.h"

namespace dialogs::testing {
namespace {

namespace fs = std::filesystem;
namespace ui = vbf::ui;

class ImportKalorinDialogTest : public DialogTest {
 protected:
  void SetUp() override { data = folder("data"); }
  void run(const std::function<void(frmImportKalorin&)>& user) {
    host.onModal("frmImportKalorin", [&](vbf::Form& d) { user(dynamic_cast<frmImportKalorin&>(d)); });
    ShowImportPreviousVersionDialog(rt, state, windows, session, data);
  }
  std::string data;
  taskstore::TaskSession session;
};

TEST_F(ImportKalorinDialogTest, OkHandsOverNameFolderAndTheFileChosen) {
  const std::string source = (tmp.path() / "stara.wvx").string();
  touch(source);
  host.expectFileDialog(source);
  host.expectFileDialog(std::nullopt);  // cancelled: the path stays
  run([&](frmImportKalorin& d) {
    EXPECT_FALSE(d.txtCesta.enabled());
    ui::type(d.txtJmeno, " Nova ");
    ui::click(d.cmdProchazet);
    ui::click(d.cmdProchazet);
    EXPECT_EQ(d.txtCesta.text(), source);
    EXPECT_EQ(d.CMDialog1.filter, "úloha Kalorin 2020/21(*.wvx)|*.wvx");
    EXPECT_EQ(d.CMDialog1.initDir, "");  // "ImplicDirectory" off: the dialog's own folder
    ui::click(d.cmdOK);
  });
  EXPECT_EQ(session.TaskName, "Nova");
  EXPECT_EQ(session.TaskDirectory, (fs::path(data) / "Nova").string());
  EXPECT_EQ(session.ImportSourcePath, source);
  EXPECT_EQ(session.ZoneCount, 1);
  EXPECT_EQ(setting("Settings", "CreateFolder"), "1");
}

TEST_F(ImportKalorinDialogTest, RefusedNamesTouchNothingAndEveryOtherEndingEmptiesTheHandOver) {
  const std::function<void(frmImportKalorin&)> endings[] = {
      [](frmImportKalorin& d) { ui::click(d.cmdZrusit); },
      [](frmImportKalorin& d) { ui::closeBox(d); },
  };
  for (const char* pasted : {"a/b", "..", ""}) {
    for (const auto& end : endings) {
      SCOPED_TRACE(pasted);
      const auto before = tree();
      host.expectMsgBox(vbf::Text("Název souboru je neplatný."));
      run([&](frmImportKalorin& d) {
        d.txtJmeno.setText(pasted);
        ui::click(d.cmdOK);
        EXPECT_TRUE(d.shown());
        end(d);
      });
      EXPECT_EQ(session.TaskName, "");
      EXPECT_EQ(session.TaskDirectory, "");
      EXPECT_EQ(session.ImportSourcePath, "");
      EXPECT_EQ(session.ZoneCount, 0);
      EXPECT_EQ(tree(), before);
    }
  }
}

// OK without an old task to import (none chosen, or the one chosen is gone) keeps the dialog open with a
// message before the folder step: an existing task of the name would otherwise be emptied on "přepsat"
// and the import then end without a word.
TEST_F(ImportKalorinDialogTest, OkWithoutAnExistingOldTaskKeepsTheDialogAndAnExistingTask) {
  const std::string existing = folder("data/Dum");
  touch(existing + "/Dum.kux");
  touch(existing + "/Dum.DT1");
  const std::string gone = (tmp.path() / "smazana.wvx").string();
  for (const std::string& chosen : {std::string(), gone}) {
    SCOPED_TRACE(chosen);
    const auto before = tree();
    if (!chosen.empty()) touch(gone), host.expectFileDialog(gone);
    host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("Procházet"), vbf::MsgResult::OK);
    run([&](frmImportKalorin& d) {
      ui::type(d.txtJmeno, "Dum");
      if (!chosen.empty()) {
        ui::click(d.cmdProchazet);
        std::filesystem::remove(gone);
      }
      ui::click(d.cmdOK);
      EXPECT_TRUE(d.shown());
      if (!chosen.empty()) EXPECT_NE(host.messages().back().text.find(gone), std::string::npos);
      ui::click(d.cmdZrusit);
    });
    EXPECT_EQ(session.TaskName, "");
    EXPECT_EQ(session.ZoneCount, 0);
    EXPECT_EQ(tree(), before);
  }
}

}  // namespace
}  // namespace dialogs::testing
