// frmZmenaT: OK answers the typed temperature with the two choices; Storno and the window's close box
// answer nothing; the field takes numbers only.
#include <gtest/gtest.h>

#include "main/pages/zonedialogs/frm_zmena_t.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace zonedialogs {
namespace {

class FrmZmenaTTest : public testsupport::HeadlessTest {};

TEST_F(FrmZmenaTTest, OnlyOkAnswers) {
  enum class Close { Ok, Storno, Frame };
  for (const Close close : {Close::Ok, Close::Storno, Close::Frame}) {
    frmZmenaT dialog(rt, 20.0f, ',');
    dialog.load();
    EXPECT_EQ(dialog.txtNumber.text(), "20,0");
    dialog.txtNumber.setText("22,5");
    dialog.chkVyt.setValue(0);
    if (close == Close::Ok) dialog.cmdOK.Click();
    if (close == Close::Storno) dialog.cmdZrusit.Click();
    if (close == Close::Frame) (void)dialog.unload();
    const auto answer = dialog.answer();
    ASSERT_EQ(answer.has_value(), close == Close::Ok);
    if (answer) {
      EXPECT_FLOAT_EQ(answer->temperature, 22.5f);
      EXPECT_FALSE(answer->heatingSetpoints);
      EXPECT_TRUE(answer->requirements);
    }
    if (dialog.loaded()) (void)dialog.unload();
  }
}

TEST_F(FrmZmenaTTest, TheFieldTakesNumbersOnlyAndIsWrittenBackWithOneDecimal) {
  frmZmenaT dialog(rt, 20.0f, ',');
  dialog.show();
  dialog.txtNumber.setText("");
  vbf::ui::type(dialog.txtNumber, "2a1,25");
  EXPECT_EQ(dialog.txtNumber.text(), "21,25");
  vbf::ui::sendKeys(dialog, "^v");
  EXPECT_EQ(dialog.txtNumber.text(), "21,25");
  EXPECT_EQ(host.beeps(), 2);  // the letter and Ctrl+V
  dialog.txtNumber.LostFocus();
  EXPECT_EQ(dialog.txtNumber.text(), "21,3");
  (void)dialog.unload();
}

// The dialog keeps no position of its own: the form-position setting puts it at the main window's
// corner, any other setting centres it.
TEST_F(FrmZmenaTTest, OpensWhereTheFormPositionSettingSays) {
  testsupport::TempDir dir;
  platform::settings::SettingsStore settings{dir.path() / "cfg"};
  vbf::Form mainWindow(rt, "MDIKalorin");
  mainWindow.setLeft(700);
  mainWindow.setTop(900);
  host.onModal("frmZmenaT", [](vbf::Form& f) {
    EXPECT_EQ(f.left(), 700);
    EXPECT_EQ(f.top(), 900);
    vbf::ui::click(dynamic_cast<frmZmenaT&>(f).cmdOK);
  });
  const auto answer = AskTemperatureChange(rt, 21.0f, ',', placement::Placement{settings, 1, &mainWindow});
  ASSERT_TRUE(answer.has_value());
  EXPECT_FLOAT_EQ(answer->temperature, 21.0f);
  int centredLeft = -1;
  host.onModal("frmZmenaT", [&centredLeft](vbf::Form& f) {
    centredLeft = static_cast<int>(f.left());
    vbf::ui::click(dynamic_cast<frmZmenaT&>(f).cmdZrusit);
  });
  EXPECT_FALSE(AskTemperatureChange(rt, 21.0f, ',', placement::Placement{settings, 0, &mainWindow}).has_value());
  EXPECT_NE(centredLeft, 700);
  EXPECT_GT(centredLeft, 0);
}

}  // namespace
}  // namespace zonedialogs
