// frmPn: the room index and the specific power between the table's nodes, the power from the shown
// values, the lists' own items, the reset of the result on every change, and "Storno", Esc's button
// and the close box giving nothing.
#include "main/calculators/frm_pn.h"

#include <gtest/gtest.h>

#include "main/calculators/lighting_power.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace calculators {
namespace {

TEST(LightingPower, RoomIndexAndSpecificPowerFollowTheTable) {
  using lighting::RoomIndexOfTypicalRoom;
  using lighting::SpecificPower;
  EXPECT_FLOAT_EQ(RoomIndexOfTypicalRoom(6, 5, 2), 30.0f / 22.0f);
  EXPECT_FLOAT_EQ(RoomIndexOfTypicalRoom(4, 4, 0), 1.0f);  // no positive denominator
  EXPECT_FLOAT_EQ(RoomIndexOfTypicalRoom(0, 0, 2), 1.0f);
  EXPECT_FLOAT_EQ(RoomIndexOfTypicalRoom(0, 5, 2), 0.0f);
  const struct { int distribution; float k, p; } cases[] = {
      {0, 30.0f / 22.0f, 0.02654545f},  // between 1.25 and 1.5
      {0, 1.0f, 0.030f},  {1, 1.25f, 0.033f},  // on a node
      {0, 0.6f, 0.037f},  {3, 0.0f, 0.087f},   // at or below the first node
      {0, 7.0f, 0.021f},  {1, 7.0f, 0.025f},   {2, 7.0f, 0.025f}, {3, 7.0f, 0.027f},  // above the last
  };
  for (const auto& c : cases) EXPECT_NEAR(SpecificPower(c.distribution, c.k), c.p, 1e-6) << c.distribution << " " << c.k;
  EXPECT_FLOAT_EQ(lighting::InstalledPower(0.03f, 100, 100, 1, 6.4f, 1), 1536.0f);
  EXPECT_FLOAT_EQ(lighting::InstalledPower(0.03f, 100, 100, 1, 6.4f, 0.5f), 15360.0f);  // MF 0.1: factor 8
}

class LightingPowerDialogTest : public testsupport::HeadlessTest {};

TEST_F(LightingPowerDialogTest, EstimatesFromTheShownValues) {
  frmPn d(rt, ',');
  d.show();
  EXPECT_EQ(d.border(), vbf::FormBorder::FixedDialog);  // neither resized nor minimised
  const char* loaded[] = {"", "4", "4", "2", "100", "1,00", "6,40", "0,030", "1,00", "1"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(d.txtNumber[i].text(), loaded[i]) << i;
  EXPECT_FALSE(d.txtNumber[4].enabled());
  EXPECT_FALSE(d.cmdOK.enabled());
  d.txtNumber[0].setText("100");
  d.cmdVypocitat.Click();
  EXPECT_EQ(d.lblMa.caption(), "1536");
  EXPECT_TRUE(d.cmdOK.enabled());
  // A change after the computation takes the result back.
  d.txtNumber[1].setText("6");
  EXPECT_EQ(d.lblMa.caption(), "0");
  EXPECT_FALSE(d.cmdOK.enabled());
  d.txtNumber[2].setText("5");
  EXPECT_EQ(d.txtNumber[9].text(), "1,4");
  EXPECT_EQ(d.txtNumber[7].text(), "0,027");  // 0.02655 shown, and used, with three decimals
  d.txtNumber[0].setText("50");
  d.Combo1.setListIndex(2);   // open-plan offices: 500 lx, 0.92
  d.Combo2.setListIndex(12);  // LED 100 lm/W: 0.90
  d.Combo4.setListIndex(2);   // F,C 0.90: MF 0.8, factor 1
  d.cmdVypocitat.Click();
  EXPECT_EQ(*d.result(), "559");
  // A list's own item frees its field and keeps the value.
  d.Combo1.setListIndex(16);  // restaurant: 200 lx
  d.Combo1.setListIndex(26);
  EXPECT_TRUE(d.txtNumber[4].enabled());
  EXPECT_EQ(d.txtNumber[4].text(), "200");
  d.Combo3.setListIndex(4);
  EXPECT_TRUE(d.txtNumber[7].enabled());
  d.txtNumber[3].setText("0");  // the user's own p stays
  EXPECT_EQ(d.txtNumber[7].text(), "0,027");
  EXPECT_EQ(d.txtNumber[9].text(), "1,0");
  d.cmdZrusit.Click();
  EXPECT_FALSE(d.result());
}

TEST_F(LightingPowerDialogTest, TheCloseBoxTakesNothing) {
  frmPn d(rt, ',');
  d.show();
  d.txtNumber[0].setText("100");
  d.cmdVypocitat.Click();
  vbf::ui::closeBox(d);
  EXPECT_FALSE(d.result());
}

}  // namespace
}  // namespace calculators
