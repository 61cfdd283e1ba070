// frmIndex: the room index by its formula, the starting result, the reset on input, "Storno" and the
// close box giving nothing.
#include "main/calculators/frm_index.h"

#include <gtest/gtest.h>

#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace calculators {
namespace {

TEST(RoomIndex, ByTheFormulaAndZeroWithoutAPositiveDenominator) {
  const struct { float length, width, height, index; } cases[] = {
      {4, 4, 2, 1.0f}, {5, 4, 2.15f, 20.0f / 19.35f}, {10, 5, 2, 50.0f / 30.0f},
      {0, 0, 2, 0},    {4, 4, 0, 0},                   {4, 4, -1, 0},
      {-2, 6, 1, -3},  // a negative side still gives an index while the denominator is positive
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(RoomIndex(c.length, c.width, c.height), c.index) << c.length;
}

class RoomIndexDialogTest : public testsupport::HeadlessTest {};

TEST_F(RoomIndexDialogTest, HandsBackTheShownIndexAndNothingAfterStornoOrTheCloseBox) {
  {
    frmIndex d(rt, ',');
    d.show();
    EXPECT_EQ(d.border(), vbf::FormBorder::FixedDialog);  // neither resized nor minimised
    EXPECT_EQ(*d.result(), "1");  // the starting room 4 x 4 x 2
    const char* inputs[] = {"5", "4", "2,15"};
    for (int i = 0; i < 3; ++i) d.txtNumber[i + 1].setText(inputs[i]);
    EXPECT_EQ(*d.result(), "0");  // changed since the last computation
    d.cmdVypocitat.Click();
    EXPECT_EQ(d.lblMa.caption(), "1,03");
    d.txtNumber[1].setText("10");
    d.txtNumber[2].setText("5");
    d.txtNumber[3].setText("2");
    d.cmdVypocitat.Click();
    EXPECT_EQ(*d.result(), "1,67");
    d.txtNumber[3].setText("0");
    d.cmdVypocitat.Click();
    EXPECT_EQ(*d.result(), "0,00");
    d.cmdZrusit.Click();
    EXPECT_FALSE(d.result());
  }
  frmIndex d(rt, ',');
  d.show();
  ASSERT_TRUE(d.unload());
  EXPECT_FALSE(d.result());
}

TEST_F(RoomIndexDialogTest, KeysAreFilteredAndLeavingRewritesTheNumber) {
  frmIndex d(rt, ',');
  d.show();
  vbf::ui::type(d.txtNumber[3], "2,50");
  vbf::ui::click(d.cmdVypocitat);  // leaving the field writes the plain number
  EXPECT_EQ(d.txtNumber[3].text(), "2,5");
  EXPECT_EQ(d.lblMa.caption(), "0,80");
  // Enter neither moves the focus nor presses a button; refused characters and pasting beep.
  (void)d.txtNumber[1].setFocus();
  const int beeps = host.beeps();
  vbf::ui::sendKeys(d, "{ENTER}");
  EXPECT_EQ(d.activeControl(), &d.txtNumber[1]);
  EXPECT_EQ(d.lblMa.caption(), "0,80");
  EXPECT_EQ(host.beeps(), beeps);
  vbf::ui::sendKeys(d, "x");
  vbf::ui::sendKeys(d, "^v");
  vbf::ui::sendKeys(d, "+{INSERT}");
  EXPECT_EQ(host.beeps(), beeps + 3);  // Enter was silent
  EXPECT_EQ(d.txtNumber[1].text(), "4");
  EXPECT_EQ(d.lblMa.caption(), "0,80");  // a cancelled key changes nothing
  // An emptied field reads 0 on leaving, and the rewrite clears the computed result.
  (void)d.txtNumber[2].setFocus();
  d.txtNumber[2].setText("");
  (void)d.txtNumber[1].setFocus();
  EXPECT_EQ(d.txtNumber[2].text(), "0");
  EXPECT_EQ(*d.result(), "0");
}

}  // namespace
}  // namespace calculators
