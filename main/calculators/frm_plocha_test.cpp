// frmPlocha: the net area by its formula, the reset on input, "Storno" and the close box giving
// nothing, and values out of range refused with a message.
#include "main/calculators/frm_plocha.h"

#include <gtest/gtest.h>

#include "main/calculators/net_area.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace calculators {
namespace {

TEST(NetArea, ByTheFormulaAndItsRange) {
  EXPECT_FLOAT_EQ(*NetArea(2.5, 4, 1, 1.25, 2), 7.5f);
  EXPECT_FLOAT_EQ(*NetArea(2, 3, 0, 0, 0), 6.0f);
  EXPECT_FLOAT_EQ(*NetArea(1, 1, 2, 2, 1), -3.0f);  // openings larger than the surface
  EXPECT_FLOAT_EQ(*NetArea(2, 3, 1, 1, 1.6), 4.0f);  // the count is rounded
  EXPECT_FALSE(NetArea(1e30, 1e30, 0, 0, 0));
  EXPECT_FALSE(NetArea(1, 1, 1, 1, 40000));
}

class PlochaTest : public testsupport::HeadlessTest {};

TEST_F(PlochaTest, OkHandsBackTheComputedAreaAndStornoNothing) {
  frmPlocha d(rt, ',');
  EXPECT_EQ(d.border(), vbf::FormBorder::FixedDialog);  // a fixed tool window without a close box
  EXPECT_FALSE(d.controlBox());
  d.show();
  EXPECT_EQ(*d.result(), "0");
  const char* inputs[] = {"2,5", "4", "1", "1,25", "2"};
  for (int i = 0; i < 5; ++i) d.txtNumber[i].setText(inputs[i]);
  d.cmdVypocitat.Click();
  EXPECT_EQ(d.lblPlocha.caption(), "7,50");
  EXPECT_EQ(*d.result(), "7,50");
  d.txtNumber[4].setText("1");
  EXPECT_EQ(*d.result(), "0");
  d.cmdZrusit.Click();
  EXPECT_FALSE(d.result());
}

TEST_F(PlochaTest, TypedFieldsAreRewrittenOnLeavingAndEnterWalksRound) {
  frmPlocha d(rt, ',');
  d.show();
  vbf::ui::type(d.txtNumber[0], "2,5");
  vbf::ui::type(d.txtNumber[1], "4");
  vbf::ui::type(d.txtNumber[4], "1,6");  // a count with decimals is rounded to a whole number
  vbf::ui::click(d.cmdVypocitat);
  EXPECT_EQ(d.txtNumber[0].text(), "2,50");
  EXPECT_EQ(d.txtNumber[1].text(), "4,00");
  EXPECT_EQ(d.txtNumber[4].text(), "2");
  EXPECT_EQ(d.lblPlocha.caption(), "10,00");  // empty opening dimensions count 0
  // Enter goes on to the next field, from the count back to the first; pasting is refused with a beep.
  vbf::ui::type(d.txtNumber[4], "\n");
  EXPECT_EQ(d.activeControl(), &d.txtNumber[0]);
  EXPECT_EQ(d.lblPlocha.caption(), "10,00");
  const int beeps = host.beeps();
  vbf::ui::sendKeys(d, "^v");
  vbf::ui::sendKeys(d, "+{INSERT}");
  EXPECT_EQ(host.beeps(), beeps + 2);
  EXPECT_EQ(d.txtNumber[0].text(), "2,50");
  vbf::ui::type(d.txtNumber[2], "3");
  vbf::ui::type(d.txtNumber[3], "2");
  vbf::ui::click(d.cmdVypocitat);
  EXPECT_EQ(*d.result(), "-2,00");  // openings larger than the surface: handed back as computed
}

TEST_F(PlochaTest, ValuesOutOfRangeAreRefused) {
  frmPlocha d(rt, ',');
  d.show();
  d.txtNumber[0].setText("1");
  d.txtNumber[1].setText("1");
  d.txtNumber[4].setText("70000");
  host.expectMsgBox(vbf::Contains("mimo rozsah"), vbf::MsgResult::OK);
  d.cmdVypocitat.Click();
  EXPECT_EQ(d.lblPlocha.caption(), "0");
  ASSERT_TRUE(d.unload());
  EXPECT_FALSE(d.result());
}

}  // namespace
}  // namespace calculators
