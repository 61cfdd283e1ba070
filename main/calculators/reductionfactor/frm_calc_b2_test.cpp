// frmCalcB2: b from the four temperatures, the error box, the b > 0 question on OK, the district
// temperature and the help of the variant.
#include "main/calculators/reductionfactor/frm_calc_b2.h"

#include <gtest/gtest.h>

#include "main/calculators/frm_csn_te.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace calculators {
namespace {

// Runs each case through AskReductionFactor, so the hand-over to the opener is checked along with
// the window.
class CalcB2Test : public testsupport::HeadlessTest {
 protected:
  // The handler is registered before the dialog opens, because AskReductionFactor returns only
  // once the modal window is done. `user` then works on the live form, and the returned optional
  // is exactly what an opener would get.
  std::optional<std::string> ask(AdjacentSpace space, const std::function<void(frmCalcB2&)>& user) {
    host.onModal("frmCalcB2", [&](vbf::Form& f) { user(dynamic_cast<frmCalcB2&>(f)); });
    return AskReductionFactor(rt, ',', "20", -15, space);
  }
};

TEST_F(CalcB2Test, ComputesBAndHandsItBack) {
  // The expected 0,43 is the ratio for an adjacent temperature of 5, which no line here enters:
  // (20 - 5) / (20 + 15) = 0.4286.
  EXPECT_EQ(ask(AdjacentSpace::Ground,
                [](frmCalcB2& d) {
                  // The number -15 given to the constructor appears with one decimal and the
                  // chosen separator.
                  EXPECT_EQ(d.txtNumber[2].text(), "-15,0");
                  vbf::ui::click(d.cmdVypocitat);
                  EXPECT_EQ(d.lblObjem.caption(), "0,43");
                  vbf::ui::click(d.cmdOK);
                }),
            std::optional<std::string>("0,43"));
  EXPECT_EQ(ask(AdjacentSpace::Ground,
                [](frmCalcB2& d) {
                  // An adjacent space colder than outdoors gives (20 + 20) / (20 + 15) = 1.1429. A
                  // b above 1 passes OK without a question.
                  d.txtNumber[3].setText("-20");
                  vbf::ui::click(d.cmdVypocitat);
                  vbf::ui::click(d.cmdOK);
                }),
            std::optional<std::string>("1,14"));
}

TEST_F(CalcB2Test, WrongInputAndNonPositiveBAskBeforeOK) {
  EXPECT_EQ(ask(AdjacentSpace::UnheatedSpace,
                [this](frmCalcB2& d) {
                  // With θim equal to θe the divisor is 0, so there is no b: the error box appears
                  // and the result stays empty. OK treats the empty result as not above 0, and No
                  // replaces it with 1,00.
                  d.txtNumber[1].setText("-15");
                  host.expectMsgBox(vbf::Text{"Chyba v zadání!"}, vbf::Icon{vbf::MsgIcon::Critical});
                  vbf::ui::click(d.cmdVypocitat);
                  EXPECT_EQ(d.lblObjem.caption(), "");
                  host.expectMsgBox(vbf::Contains{"b>0"}, vbf::MsgResult::No);
                  vbf::ui::click(d.cmdOK);
                }),
            std::optional<std::string>("1,00"));
  // Yes keeps the empty caption, so the opener gets a present but empty string. That differs from
  // the nullopt of Storno below, and callers must tell the two apart.
  EXPECT_EQ(ask(AdjacentSpace::UnheatedSpace,
                [this](frmCalcB2& d) {
                  vbf::ui::click(d.cmdVypocitat);
                  d.txtNumber[0].setText("21");  // a changed input clears the result
                  host.expectMsgBox(vbf::Contains{"b>0"}, vbf::MsgResult::Yes);
                  vbf::ui::click(d.cmdOK);
                }),
            std::optional<std::string>(""));
  // Storno discards a b that was already computed, and the close box counts as Storno.
  EXPECT_FALSE(ask(AdjacentSpace::UnheatedSpace, [](frmCalcB2& d) {
    vbf::ui::click(d.cmdVypocitat);
    vbf::ui::click(d.cmdZrusit);
  }));
  EXPECT_FALSE(ask(AdjacentSpace::UnheatedSpace, [](frmCalcB2& d) { vbf::ui::closeBox(d); }));
}

TEST_F(CalcB2Test, DistrictTemperatureHelpAndFocusWalk) {
  EXPECT_FALSE(ask(AdjacentSpace::Ground, [this](frmCalcB2& d) {
    // The district window opens from inside the handler of frmCalcB2, so its own handler has to be
    // set before the click on cmdTe.
    host.onModal("frmCSNTe", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<frmCSNTe&>(f).cmdOK); });
    vbf::ui::click(d.cmdTe);
    EXPECT_EQ(d.txtNumber[2].text(), "-15");  // Benešov with its altitude
    host.onModal("frmCSNTe", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<frmCSNTe&>(f).cmdZrusit); });
    d.txtNumber[2].setText("-12");
    vbf::ui::click(d.cmdTe);
    EXPECT_EQ(d.txtNumber[2].text(), "-12,00");  // rewritten as it lost the focus, kept by Storno
    host.expectMsgBox(vbf::Title{"Nápověda pro teplotu v zemině"}, vbf::Contains{"tab.H5"});
    vbf::ui::click(d.cmdTu);
    // Only the ground tooltip itself gives the ground help; any other text the unheated-space one.
    d.cmdTu.setToolTipText("Nápověda pro teplotu v zemině ");
    host.expectMsgBox(vbf::Title{"Nápověda pro teplotu v nevytápěném prostoru"},
                      vbf::Text{"Vnitřní návrhovou teplotu v přilehlém nevytápěném prostoru je nutné buď odhadnout "
                                "nebo lépe stanovit výpočtem z tepelné bilance nevytápěného prostoru (z rovnováhy "
                                "tepelných zisků a ztrát prostupem a větráním).\r\nObvyklé hodnoty se pro zimní období "
                                "pohybují v rozmezí od 0 do 5 °C pro prostory chráněné před mrazem.\r\nV silně "
                                "větraných nevytápěných prostorech mohou být vnitřní teploty i záporné."});
    vbf::ui::click(d.cmdTu);
    // The focus walk is a ring: Return in the last field goes on to the first, and Ctrl+Left in
    // the first goes back to the last.
    d.txtNumber[3].setFocus();
    vbf::ui::key(d, vbf::key::Return);
    EXPECT_EQ(d.activeControl(), &d.txtNumber[0]);
    vbf::ui::key(d, vbf::key::Left, vbf::key::CtrlMask);
    EXPECT_EQ(d.activeControl(), &d.txtNumber[3]);
    vbf::ui::click(d.cmdZrusit);
  }));
}

}  // namespace
}  // namespace calculators
