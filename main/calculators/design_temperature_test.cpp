// The design outdoor temperature by district, with and without the altitude, and the dialog's answer.
#include <gtest/gtest.h>

#include <algorithm>

#include "main/calculators/design_temperature.h"
#include "main/calculators/frm_csn_te.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace calculators {
namespace {

// The name must match a list text exactly, because the search result is dereferenced without a
// test for the end.
const District& Named(std::string_view name) {
  return *std::find_if(kDistricts.begin(), kDistricts.end(), [&](const District& d) { return d.name == name; });
}

// The made-up district lies at 200 m, yet 200 m already gives -11: the correction counts from 100
// m, not from the town's own altitude. At 50 m it keeps its -10, and at 2000 m it stops at the
// lower bound of -26.
TEST(DesignTemperature, FollowsTheAltitudeFrom100MetresRoundedDownAndBounded) {
  const District minus10{"X", 200, -10};
  struct Case {
    District district;
    float altitude;
    bool consider;
    float expected;
  } cases[] = {
      {Named("Benešov"), 327, true, -15},   {Named("Benešov"), 327, false, -14},
      {Named("Praha"), 181, true, -13},     {Named("Bratislava"), 142, true, -11},
      {Named("Komárno"), 112, true, -11},   {minus10, 50, true, -10},
      {Named("Horské oblasti ČR"), 820, true, -20}, {minus10, 2000, true, -26},
      {Named("Benešov"), 0, true, -14},     {minus10, 200, true, -11},
  };
  // Exact comparison of floats works here because the expected temperatures are whole degrees.
  for (const Case& c : cases)
    EXPECT_EQ(DesignTemperature(c.district, c.altitude, c.consider), c.expected) << c.district.name << " " << c.altitude;
  EXPECT_EQ(kDistricts.size(), 108u);
}

class DesignTemperatureDialog : public testsupport::HeadlessTest {};

// The dialog is shown again after OK to prove that Storno replaces the earlier answer of -12
// instead of leaving it for the opener. The panel shows one decimal, while txtTe holds the bare
// number.
TEST_F(DesignTemperatureDialog, OpensOnBenesovAndAnswersTheTemperatureOrMinus100) {
  frmCSNTe dialog(rt, ',');
  dialog.load();
  dialog.show();
  EXPECT_EQ(dialog.cmbOkres.text(), "Benešov");
  EXPECT_EQ(dialog.txtVNM.text(), "327");
  EXPECT_EQ(dialog.SSPanel1.caption(), "Te = -15,0 °C");
  vbf::ui::choose(dialog.cmbOkres, 64);  // Praha
  EXPECT_EQ(dialog.SSPanel1.caption(), "Te = -13,0 °C");
  dialog.optVyska[1].setValue(true);
  EXPECT_FALSE(dialog.txtVNM.enabled());
  EXPECT_EQ(dialog.SSPanel1.caption(), "Te = -12,0 °C");
  vbf::ui::click(dialog.cmdOK);
  EXPECT_EQ(dialog.txtTe.text(), "-12");
  dialog.show();
  vbf::ui::click(dialog.cmdZrusit);
  EXPECT_EQ(dialog.txtTe.text(), "-100");
}

// No button is clicked here, so the answer has to come from the closing of the window itself.
TEST_F(DesignTemperatureDialog, ClosedByItsCloseBoxItAnswersNoTemperature) {
  frmCSNTe dialog(rt, ',');
  dialog.load();
  dialog.show();
  vbf::ui::closeBox(dialog);
  EXPECT_EQ(dialog.txtTe.text(), "-100");
}

}  // namespace
}  // namespace calculators
