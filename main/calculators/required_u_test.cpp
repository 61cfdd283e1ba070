// The required-U calculation against the cases worked out by hand.
#include "main/calculators/required_u.h"
#include "main/calculators/frm_urq_urc.h"

#include <gtest/gtest.h>

namespace calculators {
namespace {

TEST(RequiredU, TableCorrectionAndRounding) {
  struct Case { int row; bool heavy; float fw, thetaIm; float un20, un, urec; };
  for (const Case& c : {Case{3, true, 0, 20, 0.30f, 0.30f, 0.25f}, {3, false, 0, 20, 0.30f, 0.30f, 0.20f},
                        {3, true, 0, 15, 0.30f, 0.45f, 0.36f},     {3, true, 0, 18, 0.30f, 0.30f, 0.25f},
                        {3, true, 0, 22.1f, 0.30f, 0.27f, 0.22f},  {3, true, 0, 0, 0.30f, 0.30f, 0.25f},
                        {3, true, 0, 10, 0.30f, 0.80f, 0.65f},     {20, true, 0, 20, 0.30f, 0.30f, 0.20f},
                        {20, true, 40, 20, 0.86f, 0.85f, 0.60f},   {20, true, 50, 20, 1.00f, 1.00f, 0.70f},
                        {20, true, 60, 20, 1.06f, 1.05f, 0.80f},   {20, true, 150, 20, 1.30f, 1.30f, 1.20f},
                        {-1, true, 0, 20, 5.8f, 5.8f, 5.8f}}) {
    RequiredUInput in;
    in.row = c.row;
    in.heavy = c.heavy;
    in.fwPercent = c.fw;
    in.thetaIm = c.thetaIm;
    const auto r = CalculateRequiredU(in);
    EXPECT_NEAR(r.un20, c.un20, 1e-5) << c.row << " " << c.fw << " " << c.thetaIm;
    EXPECT_NEAR(r.un, c.un, 1e-5) << c.row << " " << c.fw << " " << c.thetaIm;
    EXPECT_NEAR(r.urec, c.urec, 1e-5) << c.row << " " << c.fw << " " << c.thetaIm;
  }
}

TEST(RequiredU, HumidityCriterionLimitsBothValues) {
  struct Case { int row; float phi; float un, urec; };
  for (const Case& c : {Case{3, 80, 0.24f, 0.24f}, {3, 70, 0.30f, 0.25f}, {15, 80, 0.45f, 0.45f}, {3, 60, 0.30f, 0.25f}}) {
    RequiredUInput in;
    in.row = c.row;
    in.phiI = c.phi;
    const auto r = CalculateRequiredU(in);
    EXPECT_NEAR(r.un, c.un, 1e-5) << c.row << " " << c.phi;
    EXPECT_NEAR(r.urec, c.urec, 1e-5) << c.row << " " << c.phi;
  }
  bool noVapour = false;
  EXPECT_NEAR(RequiredUForHumidity(20, -15, 80, 0.25f, noVapour), 0.243f, 0.002f);
  EXPECT_EQ(RequiredUForHumidity(20, 20, 80, 0.25f, noVapour), kNoLimit);
  EXPECT_EQ(RequiredUForHumidity(-200, -250, 80, 0.25f, noVapour), kNoLimit);
  EXPECT_TRUE(noVapour);
}

TEST(RequiredU, KindsOfTheConstructionCodes) {
  EXPECT_EQ(RequiredUKindOf2011("WallExtL11")->position, 3);
  EXPECT_EQ(RequiredUKindOf2011("WallExtL11")->option, 1);
  EXPECT_EQ(RequiredUKindOf2011("Wall_5C_11")->position, 14);
  EXPECT_EQ(RequiredUKindOf2011("WinExtSl11")->position, 18);
  EXPECT_FALSE(RequiredUKindOf2011("IndivInput"));
  EXPECT_FALSE(RequiredUKindOf2011("WallExtH22"));
}

}  // namespace
}  // namespace calculators

#include "main/calculators/frm_urq_urc.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace calculators {
namespace {

class RequiredUWindowTest : public testsupport::HeadlessTest {};

TEST_F(RequiredUWindowTest, CalculatesAndHandsBackOrCancels) {
  frmUrq_Urc d(rt, ',');
  d.show();
  EXPECT_EQ(d.cmbTyp.dropDownRows(), 30);  // the 21 kinds in one drop-down
  d.cmbTyp.setListIndex(3);
  d.optE3[1].setValue(true);
  EXPECT_FALSE(d.txtT_ext.enabled());
  d.txtFii.setText("80");
  EXPECT_TRUE(d.txtT_ext.enabled());
  d.cmdVypocitat.Click();
  EXPECT_EQ(d.lblUN20.caption(), "0,30");
  EXPECT_EQ(d.lblUpoz.caption(), "0,24");
  EXPECT_EQ(d.lblUdop.caption(), "0,20");
  d.txtTiM.setText("15");  // any change empties the results
  EXPECT_EQ(d.lblUdop.caption(), "");
  // A number field takes nothing pasted and is left as a plain number.
  const int beeps = host.beeps();
  ASSERT_TRUE(d.txtTi.setFocus());
  vbf::ui::keyToActiveControl(d, vbf::key::Insert, vbf::key::ShiftMask);
  EXPECT_EQ(host.beeps(), beeps + 1);
  d.txtTi.setText("");
  ASSERT_TRUE(d.txtTiM.setFocus());
  EXPECT_EQ(d.txtTi.text(), "0");
  d.cmdZrusit.Click();
  EXPECT_EQ(d.lblUdop.caption(), "-100");
  frmUrq_Urc closed(rt, ',');
  closed.show();
  EXPECT_TRUE(closed.unload());
  EXPECT_EQ(closed.lblUdop.caption(), "-100");
}

}  // namespace
}  // namespace calculators
