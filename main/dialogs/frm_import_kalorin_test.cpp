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

}  // namespace
}  // namespace dialogs::testing
