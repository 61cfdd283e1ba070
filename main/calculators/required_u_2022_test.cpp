// The 2022 required U by the worked cases of the window: the kinds, the temperature correction with its
// limits, the curtain wall by its glazed share and the surface-condensation limit above 60 %.
#include <gtest/gtest.h>

#include "main/calculators/frm_urq_urc.h"
#include "main/calculators/required_u_2022.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace calculators {
namespace {

TEST(RequiredU2022, WorkedCases) {
  struct Case {
    const char* what;
    int row;
    float fw, phi, thetaI, deltaTai, thetaE, thetaIm;
    float un20, un, urec;
  };
  const Case cases[] = {
      {"wall at 20 °C", 0, 0, 50, 20, 0, -15, 20, 0.30f, 0.30f, 0.21f},
      {"wall at 15 °C: e1 = 16/11", 0, 0, 50, 20, 0, -15, 15, 0.30f, 0.44f, 0.31f},
      {"e1 at exactly 4 °C", 0, 0, 50, 20, 0, -15, 4, 0.30f, 0.52f, 0.37f},
      {"e1 at 10 °C lowered to 1.75", 0, 0, 50, 20, 0, -15, 10, 0.30f, 0.52f, 0.37f},  // 0.525: a tie
      {"e1 at 40 °C raised to 0.75", 0, 0, 50, 20, 0, -15, 40, 0.30f, 0.22f, 0.16f},  // 0.225: a tie, to the even digit
      {"no temperature: taken as 5", 0, 0, 50, 20, 0, -15, 0, 0.30f, 0.52f, 0.37f},
      {"exactly 18 °C: no correction", 0, 0, 50, 20, 0, -15, 18, 0.30f, 0.30f, 0.21f},
      {"exactly 22 °C: no correction", 0, 0, 50, 20, 0, -15, 22, 0.30f, 0.30f, 0.21f},
      {"curtain wall 40 %", 9, 40, 50, 20, 0, -15, 20, 0.73f, 0.73f, 0.51f},
      {"curtain wall 80 %", 9, 80, 50, 20, 0, -15, 20, 1.18f, 1.18f, 0.83f},
      {"curtain wall 150 % taken as 100", 9, 150, 50, 20, 0, -15, 20, 1.30f, 1.30f, 0.91f},
      {"humidity exactly 60: no limit", 0, 0, 60, 20, 0, -15, 20, 0.30f, 0.30f, 0.21f},
      {"humidity 80: the limit lowers U,rq", 0, 0, 80, 20, 0, -15, 20, 0.30f, 0.24f, 0.21f},
      {"outside as warm as inside: no limit", 0, 0, 80, 20, 0, 20, 20, 0.30f, 0.30f, 0.21f},
      {"no kind", -1, 0, 50, 20, 0, -15, 20, 5.8f, 5.8f, 5.8f},
      {"door", 8, 0, 50, 20, 0, -15, 20, 1.7f, 1.7f, 1.19f},
      {"floor on the ground: 0.315 to the even digit", 4, 0, 50, 20, 0, -15, 20, 0.45f, 0.45f, 0.32f},
  };
  for (const Case& c : cases) {
    RequiredUInput in;
    in.row = c.row;
    in.fwPercent = c.fw;
    in.phiI = c.phi;
    in.thetaI = c.thetaI;
    in.deltaTai = c.deltaTai;
    in.thetaE = c.thetaE;
    in.thetaIm = c.thetaIm;
    const RequiredUResult r = CalculateRequiredU2022(in);
    EXPECT_NEAR(r.un20, c.un20, 5e-4) << c.what;
    EXPECT_NEAR(r.un, c.un, 5e-4) << c.what;
    EXPECT_NEAR(r.urec, c.urec, 5e-4) << c.what;
  }
}

TEST(RequiredU2022, InteriorWithoutVapourPressure) {
  RequiredUInput in;
  in.phiI = 80;
  in.thetaI = -200;
  const RequiredUResult r = CalculateRequiredU2022(in);
  EXPECT_TRUE(r.badInterior);
  EXPECT_NEAR(r.un, 0.30f, 5e-4);  // the limit 5.8 lowers nothing
}

class RequiredU2022DialogTest : public testsupport::HeadlessTest {};

TEST_F(RequiredU2022DialogTest, TheCallersExchange) {
  // The caller presets the kind and the temperatures, shows the dialog and reads the labels.
  frmUrq_Urc_22 d(rt, ',');
  d.load();
  EXPECT_FALSE(d.cmbTyp.enabled());  // locked unless the caller leaves the kind to the user
  // The building's prevailing temperature stands in its own frame, its note inside it.
  EXPECT_TRUE(d.Frame1.visible());
  EXPECT_EQ(d.Frame1.caption(), "Typ budovy:");
  EXPECT_GE(d.lblTiM.top(), d.Frame1.top());
  EXPECT_LE(d.lblTiMNote.top() + d.lblTiMNote.height(), d.Frame1.top() + d.Frame1.height());
  EXPECT_GE(d.Frame4.top(), d.Frame1.top() + d.Frame1.height());
  EXPECT_EQ(d.cmbTyp.listCount(), 21);
  EXPECT_EQ(d.cmdDeltaTai.caption(), "C");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(d.lblResultUnit[i].caption(), "W/(m2K)");  // beside each result
  d.cmbTyp.setListIndex(11);
  EXPECT_TRUE(d.optE3[1].enabled());  // the wall to an unheated attic offers heavy and light
  d.cmbTyp.setListIndex(9);
  EXPECT_TRUE(d.Frame2.visible());  // the curtain wall asks for its glazed share
  d.txtFw.setText("40");
  d.txtTiM.setText("20,0");
  d.txtTi.setText("20,0");
  host.onModal("frmUrq_Urc_22", [](vbf::Form& f) {
    auto& dialog = dynamic_cast<frmUrq_Urc_22&>(f);
    vbf::ui::click(dialog.cmdVypocitat);
    vbf::ui::click(dialog.cmdOK);
  });
  d.show(true);
  EXPECT_EQ(d.lblUN20.caption(), "0,73");
  EXPECT_EQ(d.lblUpoz.caption(), "0,73");
  EXPECT_EQ(d.lblUdop.caption(), "0,51");

  // Above 60 % the addition and the outer temperature open, and the dew point limits U,rq.
  d.cmbTyp.setListIndex(0);
  d.txtFii.setText("80");
  EXPECT_TRUE(d.txtDeltaTai.enabled());
  host.onModal("frmUrq_Urc_22", [](vbf::Form& f) {
    auto& dialog = dynamic_cast<frmUrq_Urc_22&>(f);
    vbf::ui::click(dialog.cmdVypocitat);
    vbf::ui::click(dialog.cmdZrusit);
  });
  d.show(true);
  EXPECT_EQ(d.lblUpoz.caption(), "0,24");
  EXPECT_EQ(d.lblUdop.caption(), "-100");  // Storno, whatever was computed
}

}  // namespace
}  // namespace calculators
