// The subsidy programme's dialogs through the answers they leave: the new-state task with its results
// check, the comma and the empty path, Storno in all three, and the heat loss rows of frmNZU6.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "main/dialogs/subsidy/subsidy_dialogs.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace subsidy {
namespace {

namespace fs = std::filesystem;
namespace ui = vbf::ui;
using vbf::Contains;
using vbf::MsgResult;

class SubsidyDialogsTest : public testsupport::HeadlessTest {
 protected:
  std::string task(const std::string& name, const std::string& results) {
    const fs::path index = dir.path() / (name + ".kux");
    std::ofstream(index) << "index";
    if (!results.empty() || name == "empty") std::ofstream(dir.path() / (name + ".exm")) << results;
    return index.string();
  }
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
};

TEST_F(SubsidyDialogsTest, NewStateTaskMustHaveResults) {
  const std::string computed = task("Varianta", "<vysledky/>");
  const std::string empty = task("empty", "");
  const std::string never = task("Nepocitana", "");
  frmSelRegXLS f(rt, state);
  f.load();
  f.show();
  EXPECT_EQ(f.Text1.text(), "");

  // OK with blanks only: the dialog stays open.
  f.Text1.setText("   ");
  host.expectMsgBox(Contains("Zadejte prosím cestu k úloze"), MsgResult::OK);
  ui::click(f.cmdOK);
  EXPECT_TRUE(f.visible());

  // A task without results (none, or an empty file) empties the path; cancelling keeps it.
  for (const std::string& chosen : {never, empty}) {
    host.expectFileDialog(chosen);
    host.expectMsgBox(Contains("neobsahuje výsledky výpočtu.\r\nProveďte nejprve"), MsgResult::OK);
    ui::click(f.cmdCesta);
    EXPECT_EQ(f.Text1.text(), "") << chosen;
  }
  host.expectFileDialog(computed);
  ui::click(f.cmdCesta);
  EXPECT_EQ(f.Text1.text(), computed);
  host.expectFileDialog(std::nullopt);
  ui::click(f.cmdCesta);
  EXPECT_EQ(f.Text1.text(), computed);
  ui::click(f.cmdOK);
  EXPECT_FALSE(f.visible());
  EXPECT_EQ(f.Text1.text(), computed);
}

TEST_F(SubsidyDialogsTest, APathIsCutBeforeItsComma) {
  frmSelRegXLS f(rt, state);
  f.load();
  f.show();
  ui::click(f.Text1);
  f.Text1.setText("/data/Dum, novy.kux");  // pasted
  host.expectMsgBox(Contains("Jméno nesmí obsahovat čárku!"), MsgResult::OK);
  ui::click(f.cmdOK);  // leaving the path box cuts it; the cut path is not empty, so OK closes
  EXPECT_EQ(f.Text1.text(), "/data/Dum");
}

TEST_F(SubsidyDialogsTest, StornoAnswers) {
  frmSelRegXLS withTask(rt, state);
  withTask.load();
  withTask.show();
  ui::click(withTask.cmdZrus);
  EXPECT_EQ(withTask.Text1.text(), "cancel");

  frmSelRegXLS2 notice(rt);
  notice.load();
  notice.show();
  const std::string first = notice.Label1[0].caption();
  ui::click(notice.cmdOK);
  EXPECT_EQ(notice.Label1[0].caption(), first);
  notice.show();
  ui::click(notice.cmdZrus);
  EXPECT_EQ(notice.Label1[0].caption(), "cancel");
}

TEST_F(SubsidyDialogsTest, HeatLossOfTheChosenRow) {
  frmNZU6 f(rt);
  f.load();
  f.show();
  EXPECT_EQ(f.chosenHeatLoss(), 44.7);  // row 0 when nothing else is chosen
  ui::click(f.optRadka[7]);
  ui::click(f.cmdOK);
  EXPECT_EQ(f.chosenHeatLoss(), 120.9);
  EXPECT_EQ(f.optRadka[6].caption().substr(0, 5), "144,5");
  f.show();
  ui::click(f.cmdZrusit);
  EXPECT_FALSE(f.chosenHeatLoss().has_value());
  EXPECT_DOUBLE_EQ(HeatLossOfRow(3), 173.3);
}

}  // namespace
}  // namespace subsidy
