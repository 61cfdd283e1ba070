// frmZmenaT: OK answers the typed temperature with the two choices; Storno and the window's close box
// answer nothing; the field takes numbers only.
#include <gtest/gtest.h>

#include "main/pages/zonedialogs/frm_zmena_t.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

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

}  // namespace
}  // namespace zonedialogs
