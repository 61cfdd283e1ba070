// frmCalcB: b of an envelope construction from the three temperatures, 1 by default, the error box,
// the b > 0 question on OK and Storno.
#include "main/calculators/reductionfactor/frm_calc_b.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

// Each temperature row is captioned by its meaning (Label1(2) the zone's, Label1(1) the outdoor one);
// an edit after a computation empties the result, so OK then asks and Yes hands over the empty text.
TEST_F(CalcBTest, RowsAreCaptionedByMeaningAndAnEditEmptiesTheResult) {
  host.expectMsgBox(Contains("b>0"), vbf::MsgResult::Yes);
  EXPECT_EQ(ask([](frmCalcB& d) {
              const std::pair<int, const char*> rows[] = {
                  {0, "působící na konstrukci"}, {2, "vnitřní teplota v zóně"}, {1, "venkovní teplota"}};
              for (const auto& [label, words] : rows) {
                EXPECT_NE(d.Label1[label].caption().find(words), std::string::npos) << label;
                const int field = label == 0 ? 0 : label == 2 ? 1 : 2;
                EXPECT_LT(std::abs(d.Label1[label].top() - d.txtNumber[field].top()), 100) << label;
              }
              vbf::ui::click(d.cmdVypocitat);
              EXPECT_EQ(d.lblObjem.caption(), "1,00");
              d.txtNumber[2].setText("-12");
              EXPECT_EQ(d.lblObjem.caption(), "");
              vbf::ui::click(d.cmdOK);
            }),
            std::optional<std::string>(""));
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
