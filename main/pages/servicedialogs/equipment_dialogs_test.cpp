// The equipment dialogs: the performance curves' limits, the completeness test on OK and what goes
// back to the page; the monthly fan powers with their bounds, the fill of all months, the mean and
// their keys.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "main/pages/servicedialogs/frm_krivka_tc.h"
#include "main/pages/servicedialogs/frm_mes_prikon.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace servicedialogs {
namespace {

class EquipmentDialogsTest : public testsupport::HeadlessTest {};

TEST_F(EquipmentDialogsTest, CurvesAreBoundedAndCheckedForTheSourcesUse) {
  frmKrivkaTC d(rt, ',', 0);  // heating only
  PerformanceCurves curves;
  curves.use = true;
  for (std::size_t i = 0; i < 6; ++i) curves.cop[i] = "3", curves.output[i] = "5";
  curves.cop[1] = "0,3";
  d.Present(curves);
  d.show();
  d.txtCOP[0].setText("0,2");
  d.txtCOP[0].LostFocus();
  EXPECT_EQ(d.txtCOP[0].text(), "0,5");
  d.txtCOP[2].setText("12");
  d.txtCOP[2].LostFocus();
  EXPECT_EQ(d.txtCOP[2].text(), "10,0");
  d.txtVykon[3].setText("1500");
  d.txtVykon[3].LostFocus();
  EXPECT_EQ(d.txtVykon[3].text(), "1000,0");
  d.cmdOK.Click();  // the hot-water points are not needed
  const auto result = d.result();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->cop[1], "0,5");   // raised while the switch is on
  EXPECT_EQ(result->cop[7], "0,5");
  EXPECT_EQ(result->output[7], "0");
}

TEST_F(EquipmentDialogsTest, CurvePointsTakeOneSeparatorAndNothingPasted) {
  frmKrivkaTC d(rt, ',', 0);
  d.Present(PerformanceCurves{});
  d.show();
  d.txtCOP[0].setText("");
  vbf::ui::type(d.txtCOP[0], "3,2,5");
  EXPECT_EQ(d.txtCOP[0].text(), "3,25");
  const int beeps = host.beeps();
  vbf::ui::keyToActiveControl(d, vbf::key::Insert, vbf::key::ShiftMask);
  vbf::ui::sendKeys(d, "^v");
  EXPECT_EQ(host.beeps(), beeps + 2);
  EXPECT_EQ(d.txtCOP[0].text(), "3,25");
}

TEST_F(EquipmentDialogsTest, IncompleteCurvesKeepTheDialogOpenAndTheFrameCancels) {
  frmKrivkaTC d(rt, ',', 2);
  PerformanceCurves curves;
  curves.use = true;
  for (std::size_t i = 0; i < 6; ++i) curves.cop[i] = "3", curves.output[i] = "5";
  d.Present(curves);
  d.show();
  host.expectMsgBox(vbf::Contains("nejsou zadány všechny potřebné údaje"), vbf::MsgResult::OK);
  d.cmdOK.Click();
  EXPECT_TRUE(d.visible());
  ASSERT_TRUE(d.unload());
  EXPECT_FALSE(d.result());
}

// The curve's segments (drawn 2 px wide) as their end points' y; the bottom line of the chart is the
// frame's x axis.
std::vector<double> CurveHeights(const vbf::PictureBox& chart) {
  std::vector<double> ys;
  for (const auto& op : chart.canvas().displayList().ops)
    if (const auto* line = std::get_if<platform::draw::LineOp>(&op); line && line->width == 2)
      ys.push_back(line->from.y), ys.push_back(line->to.y);
  return ys;
}

TEST_F(EquipmentDialogsTest, CurveChartsScaleFromZeroAndDrawEqualValuesOnTheBottomLine) {
  frmKrivkaTC d(rt, ',', 2);
  d.Present(PerformanceCurves{});
  for (int chart = 0; chart < 4; ++chart) EXPECT_TRUE(CurveHeights(d.Picture1[chart]).empty()) << chart;
  const auto bottom = [&](int chart) {
    return d.Picture1[chart].canvas().pixelSize().height * 550.0 / 600.0;
  };
  for (int i = 6; i < 12; ++i) d.txtVykon[i].setText("4");  // six equal outputs: a flat curve at the bottom
  const auto flat = CurveHeights(d.Picture1[3]);
  EXPECT_EQ(flat.size(), 10u);  // five segments
  for (double y : flat) EXPECT_NEAR(y, bottom(3), 1e-6);
  // All negative: the top of the chart stays 0, so the highest point (-1) lies below the top line.
  const char* negative[] = {"-1", "-2", "-3", "-4", "-5", "-6"};
  for (int i = 0; i < 6; ++i) d.txtCOP[i].setText(negative[i]);
  const auto ys = CurveHeights(d.Picture1[0]);
  ASSERT_FALSE(ys.empty());
  const double height = d.Picture1[0].canvas().pixelSize().height;
  EXPECT_NEAR(ys.front(), height * (550 - 5 * 500.0 / 6) / 600, 1e-6);  // -1 of a 0..-6 range
  EXPECT_NEAR(ys.back(), bottom(0), 1e-6);
}

TEST_F(EquipmentDialogsTest, MonthlyFanPowers) {
  frmMesPrikon d(rt, ',', true, "950");
  MonthlyFanPowers powers;
  for (std::size_t m = 0; m < 12; ++m) powers.months[m] = std::to_string(m + 1);
  d.Present(powers);
  d.show();
  d.txtTe[4].setText("10000,1");
  d.txtTe[4].LostFocus();
  EXPECT_TRUE(d.cmdTe[4].visible());
  d.txtTe[5].setText("-3");
  d.txtTe[5].LostFocus();
  EXPECT_EQ(d.txtTe[5].text(), "0");
  EXPECT_FALSE(d.cmdTe[5].visible());
  host.expectMsgBox(vbf::Title("Dotaz"), vbf::Contains("Chcete vložit měrný příkon 2 Ws/m3"), vbf::MsgResult::Yes);
  d.FillAllFrom(1);
  EXPECT_EQ(d.txtTe[11].text(), "2");
  d.cmdPrenest.Click();
  EXPECT_EQ(d.txtTe[0].text(), "950");
  d.chkPouzit.setValue(1);
  d.cmdZrusit.Click();
  const auto result = d.result();
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->use);
  EXPECT_FLOAT_EQ(MonthlyMean(*result, ','), 950.0f);
}

TEST_F(EquipmentDialogsTest, MonthlyFanPowersGoBackAlsoByTheCloseBox) {
  frmMesPrikon d(rt, ',', true, "");
  MonthlyFanPowers powers;
  powers.months[3] = "12,5";
  d.Present(powers);
  d.show();
  d.cmdPrenest.Click();  // the page's empty annual text is copied as it is
  EXPECT_EQ(d.txtTe[3].text(), "");
  d.txtTe[3].setText("7");
  vbf::ui::closeBox(d);
  const auto result = d.result();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->months[3], "7");
}

TEST_F(EquipmentDialogsTest, MonthlyFanPowerKeysWalkTheMonthsAndPasteNothing) {
  frmMesPrikon d(rt, ',', false, "950");
  d.Present(MonthlyFanPowers{});
  d.show();
  for (int m : {0, 5, 10}) {
    ASSERT_TRUE(d.txtTe[m].setFocus());
    vbf::ui::keyToActiveControl(d, vbf::key::Return);
    EXPECT_EQ(d.activeControl(), &d.txtTe[m + 1]) << m;
  }
  ASSERT_TRUE(d.txtTe[2].setFocus());
  d.txtTe[2].setText("12");
  vbf::ui::keyToActiveControl(d, vbf::key::Insert, vbf::key::ShiftMask);
  vbf::ui::sendKeys(d, "^v");
  EXPECT_EQ(d.txtTe[2].text(), "12");
  EXPECT_EQ(host.beeps(), 2);  // Shift+Insert and Ctrl+V
}

}  // namespace
}  // namespace servicedialogs
