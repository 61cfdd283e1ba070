// frmCalcB: b of an envelope construction from the three temperatures, 1 by default, the error box,
// the b > 0 question on OK and Storno.
#include "main/calculators/reductionfactor/frm_calc_b.h"

#include <gtest/gtest.h>

#include "main/shell/shell_state.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace calculators {
namespace {

using vbf::Contains;

class CalcBTest : public testsupport::HeadlessTest {
 protected:
  std::optional<std::string> ask(const std::function<void(frmCalcB&)>& user) {
    frmCalcB dialog(rt, ',', -15);
    dialog.txtNumber[0].setText("20");
    dialog.txtNumber[1].setText("20");
    host.onModal("frmCalcB", [&](vbf::Form& f) { user(dynamic_cast<frmCalcB&>(f)); });
    dialog.show(true);
    auto result = dialog.result();
    if (dialog.loaded()) dialog.unload();
    return result;
  }
};

TEST_F(CalcBTest, ComputesBAndHandsItBack) {
  EXPECT_EQ(ask([](frmCalcB& d) {
              vbf::ui::click(d.cmdVypocitat);
              vbf::ui::click(d.cmdOK);
            }),
            std::optional<std::string>("1,00"));
  EXPECT_EQ(ask([](frmCalcB& d) {
              d.txtNumber[0].setText("2,5");
              vbf::ui::click(d.cmdVypocitat);
              vbf::ui::click(d.cmdOK);
            }),
            std::optional<std::string>("0,50"));
  host.expectMsgBox(Contains("b>0"), vbf::MsgResult::No);
  EXPECT_EQ(ask([](frmCalcB& d) {
              d.txtNumber[0].setText("-15");
              vbf::ui::click(d.cmdVypocitat);
              EXPECT_EQ(d.lblObjem.caption(), "0,00");
              vbf::ui::click(d.cmdOK);
            }),
            std::optional<std::string>("1,00"));
  host.expectMsgBox(Contains("Chyba v zadání!"));
  EXPECT_FALSE(ask([](frmCalcB& d) {
                 d.txtNumber[1].setText("-15");
                 vbf::ui::click(d.cmdVypocitat);
                 vbf::ui::click(d.cmdZrusit);
               }).has_value());
}

// Opened for a construction, the window takes the zone's temperature in both rows and remembers where
// it was moved to.
TEST_F(CalcBTest, ForAConstructionTheWindowRemembersItsPosition) {
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  host.onModal("frmCalcB", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmCalcB&>(f);
    EXPECT_EQ(d.txtNumber[1].text(), "21,0");
    f.move(1500, 900, f.width(), f.height());
    vbf::ui::click(d.cmdVypocitat);
    vbf::ui::click(d.cmdOK);
  });
  EXPECT_EQ(AskConstructionReductionFactor(rt, ',', -15, "21,0", state), std::optional<std::string>("1,00"));
  EXPECT_EQ(state.store.get("Kalorin2023OXA", "Settings", "frmCalcB_Left", ""), "1500");
  EXPECT_EQ(state.store.get("Kalorin2023OXA", "Settings", "frmCalcB_Top", ""), "900");
}

}  // namespace
}  // namespace calculators
