// The efficiency calculator on its own: the panel types and ventilation, an entered coefficient, the
// result emptied by a change, and the cancel answer.
#include <gtest/gtest.h>

#include "main/pages/pv/frm_calc_fv.h"
#include "platform/forms/runtime.h"
#include "testsupport/headless_host.h"

namespace pages {
namespace {

class CalcFvTest : public testsupport::HeadlessTest {
 protected:
  CalcFvTest() { calc.load(); }
  std::string Compute(int type, int ventilation, const char* entered = nullptr) {
    calc.cmbTyp.setListIndex(type);
    if (entered != nullptr) calc.txtNumber.setText(entered);
    calc.optVetrani[ventilation].setValue(true);
    calc.cmdVypocitat.Click();
    return calc.lblObjem.caption();
  }
  frmCalcFV calc{rt, ','};
};

TEST_F(CalcFvTest, EfficiencyByPanelTypeAndVentilation) {
  EXPECT_EQ(calc.txtNumber.text(), "120");
  EXPECT_FALSE(calc.txtNumber.enabled());
  EXPECT_EQ(calc.lblObjem.caption(), "");
  struct Case {
    int type, ventilation;
    const char* entered;
    const char* result;
  };
  for (const Case& c : {Case{0, 0, nullptr, "8,4"}, Case{2, 2, nullptr, "14,4"}, Case{11, 1, nullptr, "2,6"},
                        Case{12, 0, "", "2,5"}, Case{12, 0, "-7", "2,5"}, Case{12, 2, "200", "16,0"}})
    EXPECT_EQ(Compute(c.type, c.ventilation, c.entered), c.result) << c.type << " " << c.ventilation;
  EXPECT_TRUE(calc.txtNumber.enabled());
  calc.optVetrani[1].setValue(true);
  calc.optVetrani[1].Click();
  EXPECT_EQ(calc.lblObjem.caption(), "");  // a changed input leaves no result
  calc.cmdZrusit.Click();
  EXPECT_EQ(calc.lblObjem.caption(), "-100");
}

}  // namespace
}  // namespace pages
