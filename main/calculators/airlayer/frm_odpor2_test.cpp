// The air-layer resistance calculator as a user would work it: the three methods with their worked
// cases, the inputs kept equal on the two formula tabs, and the answers for unusable inputs and Storno.
#include <string>

#include <gtest/gtest.h>

#include "main/calculators/airlayer/air_layer_resistance.h"
#include "main/calculators/airlayer/frm_odpor2.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace airlayer {
namespace {

namespace ui = vbf::ui;

TEST(AirLayerResistance, WorkedCases) {
  const CavitySurfaces initial;
  struct Case {
    const char* what;
    std::optional<double> r;
    double expected;  // < 0: unusable
  };
  const Case cases[] = {
      {"table, horizontal, 12 mm", TableResistance({0.012f, HeatFlow::Horizontal}), 0.158},
      {"table, upward, 4 mm raised to 5", TableResistance({0.004f, HeatFlow::Upward}), 0.11},
      {"table, no thickness", TableResistance({0, HeatFlow::Upward}), -1},
      {"table, downward, 0.5 m", TableResistance({0.5f, HeatFlow::Downward}), 0.23},
      {"table, downward, 0.1 m, ventilated", TableResistance({0.1f, HeatFlow::Downward, true}), 0.11},
      {"detailed, upward", DetailedResistance({0.05f, HeatFlow::Upward}, initial), 0.1633},
      {"detailed, horizontal", DetailedResistance({0.05f, HeatFlow::Horizontal}, initial), 0.1844},
      {"detailed, downward", DetailedResistance({0.05f, HeatFlow::Downward}, initial), 0.2140},
      {"detailed, upward, ΔT 10", DetailedResistance({0.05f, HeatFlow::Upward}, {0.9f, 0.9f, 10, 10}), 0.1509},
      {"detailed, no emissivity", DetailedResistance({0.05f, HeatFlow::Upward}, {0, 0.9f, 10, 5}), -1},
      {"detailed, emissivities without a radiative value", DetailedResistance({0.05f, HeatFlow::Upward}, {2, 2, 10, 5}), -1},
      {"small cavity, upward", SmallCavityResistance({0.05f, HeatFlow::Upward}, initial, 0.05f), 0.1974},
      {"small cavity, no width", SmallCavityResistance({0.05f, HeatFlow::Upward}, initial, 0), -1},
      {"small cavity, a negative sum is no resistance", SmallCavityResistance({0.05f, HeatFlow::Upward}, {10, 10, 10, 5}, 0.05f), -1},
  };
  for (const Case& c : cases) {
    if (c.expected < 0) {
      EXPECT_FALSE(c.r.has_value()) << c.what;
      continue;
    }
    ASSERT_TRUE(c.r.has_value()) << c.what;
    EXPECT_NEAR(*c.r, c.expected, 5e-5) << c.what;
  }
  // The rows are interpolated as exact decimals, not as their single-precision limits: 5.5 mm upward
  // falls short of 0.115 by the typed thickness's own shortfall, where the single rows gave 0.115.
  EXPECT_LT(*TableResistance({0.0055f, HeatFlow::Upward}), 0.115);
  EXPECT_DOUBLE_EQ(BlackBodyRadiation(-20), 4.1);
  EXPECT_DOUBLE_EQ(BlackBodyRadiation(25), 6.0);
  EXPECT_DOUBLE_EQ(BlackBodyRadiation(31), 6.3);
}

class Odpor2Test : public testsupport::HeadlessTest {
 protected:
  frmOdpor2& open() {
    form.load();
    form.show();
    return form;
  }
  frmOdpor2 form{rt, ','};
};

TEST_F(Odpor2Test, OkAnswersTheResistanceOfTheShownTab) {
  frmOdpor2& f = open();
  EXPECT_EQ(f.txtLambda.text(), "Text1");
  EXPECT_EQ(f.txtNumber[4].text(), "0,90");  // copied from the detailed tab
  ui::type(f.txtNumber[0], "0,012");
  ui::click(f.optPoloha[1]);
  EXPECT_EQ(f.txtNumber[0].text(), "0,0120");  // a dimension keeps four decimals
  ui::click(f.cmdOK);
  EXPECT_EQ(f.txtLambda.text(), "0,16");
  EXPECT_FALSE(f.visible());

  f.show();
  ui::chooseTab(f.SSTab1, 2);
  ui::type(f.txtNumber[7], "0,012");
  ui::type(f.txtNumber[9], "8");  // ΔT of the small cavity stays its own
  ui::type(f.txtNumber[4], "0,5");  // ε1 follows on the detailed tab
  ui::click(f.cmdOK);
  EXPECT_EQ(f.txtNumber[8].text(), "5,00");
  EXPECT_EQ(f.txtNumber[1].text(), "0,50");
  EXPECT_NE(f.txtLambda.text(), "-100");

  f.show();
  ui::chooseTab(f.SSTab1, 1);
  f.txtNumber[0].setText("");
  ui::click(f.cmdOK);
  EXPECT_EQ(f.txtLambda.text(), "-100");

  f.show();
  ui::type(f.txtNumber[0], "0,05");
  ui::click(f.cmdZrusit);
  EXPECT_EQ(f.txtLambda.text(), "-100");
}

TEST_F(Odpor2Test, HelpExplainsTheTwoLayerTypes) {
  frmOdpor2& f = open();
  host.expectMsgBox(vbf::Title("Informace"), vbf::Contains("Nevětraná vzduchová vrstva\r\n\r\nJedná se"),
                    vbf::MsgResult::OK);
  ui::click(f.cmdHelp);
}

}  // namespace
}  // namespace airlayer
