// The path dialog of the outside thermal-bridge catalogue and its start from the Catalogue menu.
#include <gtest/gtest.h>

#include "main/shell/path_to_tbc.h"
#include "main/shell/shell_test_fixture.h"
#include "platform/forms/ui.h"

namespace shell {
namespace {

using vbf::Contains;

class PathToTbc : public ShellTest {};

TEST_F(PathToTbc, OkStoresTheTrimmedPathStornoKeepsTheSetting) {
  (void)WriteText(state.store, kPathToTBCKey, "/old/DizoverOD.exe");
  frmPathToTBC dialog(rt, state.store);
  dialog.load();
  EXPECT_EQ(dialog.txtJmeno.text(), "/old/DizoverOD.exe");
  dialog.show();
  host.expectFileDialog("/new/DizoverOD.exe");
  vbf::ui::click(dialog.cmdProhledat);
  vbf::ui::click(dialog.cmdZrusit);
  EXPECT_EQ(dialog.txtJmeno.text(), "");
  EXPECT_EQ(Stored("External Applications", "PathToTBC"), "/old/DizoverOD.exe");
  dialog.show();
  dialog.txtJmeno.setText("  /opt/tm/DizoverOD.exe, kopie ");
  host.expectMsgBox(Contains("nesmí obsahovat čárku"));
  vbf::ui::click(dialog.txtJmeno);
  vbf::ui::click(dialog.cmdOK);  // leaving the field cuts the pasted text before its comma
  EXPECT_EQ(Stored("External Applications", "PathToTBC"), "/opt/tm/DizoverOD.exe");
}

TEST_F(PathToTbc, AWindowsProgramThatCannotStartIsReported) {
  const auto program = dir.path() / "DizoverOD.exe";
  Touch(program);
  (void)WriteText(state.store, kPathToTBCKey, program.string());
  host.onModal("frmPathToTBC", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<frmPathToTBC&>(f).cmdOK); });
  host.onProcess("*DizoverOD.exe*", [](const std::vector<std::string>&) { return false; });
  host.expectMsgBox(Contains("Katalog tepelných mostů není v zadaném adresáři."));
  mainWindow().mnuKatalItem_Click(13);
}

// Closed by its box the dialog confirms nothing: the stored path is not started.
TEST_F(PathToTbc, TheCloseBoxStartsNothing) {
  const auto program = dir.path() / "DizoverOD.exe";
  Touch(program);
  (void)WriteText(state.store, kPathToTBCKey, program.string());
  host.onModal("frmPathToTBC", [](vbf::Form& f) { vbf::ui::closeBox(f); });
  bool started = false;
  host.onProcess("*DizoverOD.exe*", [&started](const std::vector<std::string>&) { return started = true; });
  mainWindow().mnuKatalItem_Click(13);
  EXPECT_FALSE(started);
  EXPECT_EQ(Stored("External Applications", "PathToTBC"), program.string());
}

}  // namespace
}  // namespace shell
