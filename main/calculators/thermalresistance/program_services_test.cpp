// The conductivity window as the resistance calculator's row opens it: pre-filled tabs, the result
// back into the row, Storno leaving it.
#include "main/calculators/thermalresistance/program_services.h"

#include <gtest/gtest.h>

#include "main/calculators/layerconductivity/frm_vzduch.h"
#include "main/calculators/thermalresistance/frm_odpor.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace calculators {
namespace {

class ProgramServicesTest : public testsupport::HeadlessTest {
 protected:
  ProgramServicesTest() { state.DecimalPointIsDot = false; }
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
};

TEST_F(ProgramServicesTest, TheConductivityWindowStartsFromTheRowAndTheOneBefore) {
  frmOdpor window(rt, ',', ProgramResistanceServices(rt, state));
  window.show();
  window.SetRow(0, true, "Zdivo", "0,3", "0,6");
  window.SetRow(1, false, "Vzduch", "0,05", "0");
  host.onModal("frmVzduch", [](vbf::Form& f) {
    auto& v = dynamic_cast<layerconductivity::frmVzduch&>(f);
    EXPECT_EQ(v.txtNumber[0].text(), "0,05");
    EXPECT_EQ(v.txtNazev[6].text(), "Zdivo");
    EXPECT_EQ(v.txtLa[10].text(), "0,6");
    EXPECT_EQ(v.txtLa[16].text(), "1,49");  // 1/(0.3/0.6 + 0.17): the row without λ is left out
    EXPECT_EQ(v.txtD[4].text(), "0,4000");
    vbf::ui::click(v.cmdZrusit);
  });
  vbf::ui::click(window.cmdLambda[1]);
  EXPECT_EQ(window.txtLa[1].text(), "0");
}

}  // namespace
}  // namespace calculators
