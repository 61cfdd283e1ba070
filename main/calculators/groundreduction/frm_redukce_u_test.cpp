// frmRedukceU: the type layout from the opener's U and area, the calculation with its messages, the
// stored inputs computed on the first activation, Storno, and the resistance calculator on F2.
#include "main/calculators/groundreduction/frm_redukce_u.h"

#include <gtest/gtest.h>

#include "common/string_table.h"

#include "main/calculators/thermalresistance/frm_odpor.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace calculators {
namespace {

// Opens the real window on a headless host, with a comma as separator, no services, U0 = 0,45 and
// an area of 100.
class RedukceTest : public testsupport::HeadlessTest {
 protected:
  std::optional<GroundReductionAnswer> ask(const std::optional<GroundReductionInputs>& stored,
                                           const std::function<void(frmRedukceU&)>& user) {
    // The handler is registered first because AskGroundReduction blocks in the modal show; the
    // user callback runs inside that call, and the answer is available only after it.
    host.onModal("frmRedukceU", [&](vbf::Form& f) { user(dynamic_cast<frmRedukceU&>(f)); });
    return AskGroundReduction(rt, ',', {}, "0,45", "100", stored);
  }
};

// B' = 100/(0.5·40) = 5 and dt = 0.3 + 2·(2.05 + 0.17 + 0.04) = 4.82, so U = 4/(15.71 +
// 4.82)·ln(15.71/4.82 + 1) = 0.282 and the reduction is 0.282 - 0.45 = -0.168.
TEST_F(RedukceTest, SlabFromTheOpenersUAndAreaComputesTheReduction) {
  const auto answer = ask(std::nullopt, [](frmRedukceU& w) {
    EXPECT_EQ(w.txtNumber[6].text(), "2,05");
    EXPECT_EQ(w.txtNumber[3].text(), "100");
    EXPECT_FALSE(w.txtNumber[6].enabled());
    EXPECT_FALSE(w.cmdOK.enabled());
    w.txtNumber[1].setText("0,3");
    w.txtNumber[4].setText("40");
    vbf::ui::click(w.cmdVypocet);
    EXPECT_EQ(w.lblUred.caption(), "-0,168");
    EXPECT_TRUE(w.cmdOK.enabled());
    // The edit alone must drop the old result and lock OK. The factor 1.5 then raises U to 0.424,
    // which gives -0.026.
    w.txtNumber[2].setText("1,5");
    EXPECT_EQ(w.lblUred.caption(), "");
    EXPECT_FALSE(w.cmdOK.enabled());
    vbf::ui::click(w.cmdVypocet);
    vbf::ui::click(w.cmdOK);
  });
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->reduction, "-0,026");
  EXPECT_FLOAT_EQ(answer->inputs.fields.at(2), 1.5f);
  EXPECT_EQ(answer->inputs.type, 0);
}

TEST_F(RedukceTest, TheTypeFrameFollowsTheScreensDpi) {
  for (const auto& c : {std::pair{95, 339}, {108, 327}, {144, 315}}) {
    // Set before the window opens, since the height is worked out in the Load handler.
    host.screenInfo().dpi = c.first;
    EXPECT_FALSE(ask(std::nullopt, [height = c.second](frmRedukceU& w) {
      EXPECT_EQ(w.Shape5.height(), height);
      vbf::ui::click(w.cmdZrusit);
    }));
  }
}

TEST_F(RedukceTest, EdgeInsulationShowsOneOfItsTwoFrames) {
  EXPECT_FALSE(ask(std::nullopt, [](frmRedukceU& w) {
    // No edge insulation: the parameters' frame shows, disabled; the known-correction frame is hidden.
    EXPECT_TRUE(w.Frame1.visible());
    EXPECT_FALSE(w.Frame1.enabled());
    EXPECT_FALSE(w.Frame4.visible());
    EXPECT_FALSE(w.chkPsi.enabled());
    EXPECT_EQ(w.Label1[20].caption(), common::str(1272));  // the horizontal width until one is chosen
    vbf::ui::click(w.optOkraj[2]);
    EXPECT_EQ(w.Label1[20].caption(), common::str(1301));
    // Going back to no insulation disables the field but must not reset its caption, so the
    // vertical text is still expected.
    vbf::ui::click(w.optOkraj[0]);
    EXPECT_EQ(w.Label1[20].caption(), common::str(1301));
    vbf::ui::click(w.optOkraj[1]);
    EXPECT_EQ(w.Label1[20].caption(), common::str(1272));
    EXPECT_TRUE(w.Frame1.visible() && w.Frame1.enabled() && w.chkPsi.enabled());
    EXPECT_FALSE(w.Frame4.visible());
    vbf::ui::click(w.chkPsi);
    EXPECT_TRUE(w.Frame4.visible() && w.Frame4.enabled());
    EXPECT_FALSE(w.Frame1.visible());
    // With the correction ticked, choosing no insulation has to disable both frames, the hidden
    // one included, and the tick box itself.
    vbf::ui::click(w.optOkraj[0]);
    EXPECT_FALSE(w.Frame4.enabled() || w.Frame1.enabled() || w.chkPsi.enabled() || w.txtNumber[10].enabled());
    vbf::ui::click(w.cmdZrusit);
  }));
}

// Walks from none to natural to forced and back to none. The step from option 1 to option 3
// matters most: tab 1 was disabled by the natural choice and has to be enabled again before it can
// serve.
TEST_F(RedukceTest, VentilationEnablesTheTabOfItsKind) {
  EXPECT_FALSE(ask(std::nullopt, [](frmRedukceU& w) {
    vbf::ui::choose(w.cmbTypKce, 1);
    EXPECT_TRUE(w.pnlPrulez.visible());
    EXPECT_FALSE(w.SSTab3.enabled() || w.txtNumber[17].enabled() || w.txtNumber[20].enabled());
    vbf::ui::click(w.optVetr[1]);
    EXPECT_TRUE(w.SSTab3.enabled() && w.txtNumber[17].enabled() && w.txtNumber[20].enabled());
    EXPECT_EQ(w.SSTab3.tab(), 0);
    EXPECT_FALSE(w.SSTab3.tabEnabled(1));
    vbf::ui::click(w.optVetr[3]);
    EXPECT_EQ(w.SSTab3.tab(), 1);
    EXPECT_TRUE(w.SSTab3.tabEnabled(1));
    EXPECT_FALSE(w.SSTab3.tabEnabled(0));
    vbf::ui::click(w.optVetr[0]);
    EXPECT_FALSE(w.SSTab3.enabled() || w.txtNumber[18].enabled() || w.Label1[40].enabled());
    vbf::ui::click(w.cmdZrusit);
  }));
}

// Edge 2 is the vertical insulation, so its depth counts twice: the correction is
// -(2/3.1415)·(ln(2/4.82 + 1) - ln(2/9.72 + 1)) = -0.102. U falls from 0.282 by 2·0.102/5 to
// 0.242, and the reduction is -0.208.
TEST_F(RedukceTest, StoredInputsAreComputedOnTheFirstActivationAndTypesSwitch) {
  GroundReductionInputs stored;
  stored.fields = {{0, 2}, {1, 0.3f}, {2, 1}, {3, 100}, {4, 40}, {6, 2.05f}, {7, 0.1f}, {8, 0.04f}, {9, 1}};
  stored.edge = 2;
  EXPECT_FALSE(ask(stored, [](frmRedukceU& w) {
    // Nobody has clicked cmdVypocet yet; the result comes from the first activation.
    EXPECT_EQ(w.lblUred.caption(), "-0,208");
    EXPECT_TRUE(w.cmdOK.enabled());
    // For the basement wall the opener's U now describes the wall: 1/0.45 - 0.13 = 2.09. The
    // stored floor resistance 2.05 is emptied, since the floor's own value has to be typed.
    vbf::ui::choose(w.cmbTypKce, 3);
    EXPECT_TRUE(w.pnlSuteren.visible());
    EXPECT_EQ(w.txtNumber[6].text(), "");
    EXPECT_TRUE(w.txtNumber[6].enabled());
    EXPECT_EQ(w.txtNumber[5].text(), "2,09");
    EXPECT_EQ(w.txtNumber[11].text(), "100");
    vbf::ui::click(w.cmdZrusit);
  }));
}

TEST_F(RedukceTest, StoredChoicesTheWindowDoesNotOfferLeaveItsOwnChoices) {
  GroundReductionInputs stored;
  // Each choice lies outside its range, above it or below it, and must leave the opening default
  // in place while the valid fields are still applied.
  stored.type = 9, stored.edge = 7, stored.ventilation = -1;
  stored.fields = {{0, 2}, {1, 0.3f}, {2, 1}, {3, 100}, {4, 40}, {6, 2.05f}};
  EXPECT_FALSE(ask(stored, [](frmRedukceU& w) {
    EXPECT_EQ(w.cmbTypKce.listIndex(), 0);
    EXPECT_TRUE(w.optOkraj[0].value());
    EXPECT_TRUE(w.optVetr[0].value());
    vbf::ui::click(w.cmdZrusit);
  }));
}

// The thickness and the perimeter start at 0 while conductivity and area are valid, so just two
// checks fail. The perimeter comes first because CheckCommon tests it first.
TEST_F(RedukceTest, FailedChecksShowOneBoxEachAndEscapeCancels) {
  EXPECT_FALSE(ask(std::nullopt, [this](frmRedukceU& w) {
    host.expectMsgBox(vbf::Text{"Chyba v exponovaném obvodu podlahy."}, vbf::Title{"Chyba"});
    host.expectMsgBox(vbf::Text{"Chyba v tloušťce stěny."});
    vbf::ui::click(w.cmdVypocet);
    EXPECT_EQ(w.lblUred.caption(), "");
    vbf::ui::key(w, vbf::key::Escape);
  }));
}

TEST_F(RedukceTest, F2OpensTheResistanceCalculatorForTheCrawlSpaceWalls) {
  GroundReductionInputs stored;
  stored.type = 1;
  // Field 3 is left out on purpose: applying type 1 fills it with the opener's area, so the
  // calculation on activation raises no message box.
  stored.fields = {{0, 2}, {1, 0.3f}, {2, 1}, {4, 40}, {6, 2}, {13, 0.5f}};
  EXPECT_FALSE(ask(stored, [this](frmRedukceU& w) {
    host.onModal("frmOdpor", [](vbf::Form& f) {
      auto& o = dynamic_cast<frmOdpor&>(f);
      EXPECT_EQ(o.txtAlfaI.text(), "0,13");
      EXPECT_EQ(o.txtAlfaE.text(), "0,04");
      // One layer of 0.1 m at 0.04 W/(m.K) gives 0.1/0.04 = 2.5; the surface resistances 0.13 and
      // 0.04 are not part of the value handed back.
      o.SetRow(0, true, "EPS", "0,1", "0,04");
      o.Calculate();
      vbf::ui::click(o.cmdOK);
    });
    w.txtNumber[13].setFocus();
    vbf::ui::key(w, vbf::key::F2);
    EXPECT_EQ(w.txtNumber[13].text(), "2,50");
    // The second handler cancels, and the field must keep the value from the first run.
    host.onModal("frmOdpor", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<frmOdpor&>(f).cmdZrusit); });
    vbf::ui::key(w, vbf::key::F2);
    EXPECT_EQ(w.txtNumber[13].text(), "2,50");
    vbf::ui::closeBox(w);
  }));
}

// F1 asks the field help for the focused control's topic; a control without help still asks (topic 0),
// so that a missing help database is reported from any control, and a picked value is written in.
TEST_F(RedukceTest, F1AsksTheFieldHelpOfTheFocusedControl) {
  std::vector<int> topics;
  GroundReductionServices services;
  services.fieldHelp = [&](int topic, const std::string&) -> std::optional<std::string> {
    topics.push_back(topic);
    if (topic == 0) return std::nullopt;
    // The help answers with a decimal point, so the box must show the window's comma instead.
    return std::string("1.5");
  };
  host.onModal("frmRedukceU", [](vbf::Form& f) {
    auto& w = dynamic_cast<frmRedukceU&>(f);
    w.txtNumber[0].setFocus();
    vbf::ui::key(w, vbf::key::F1);
    EXPECT_EQ(w.txtNumber[0].text(), "1,5");
    w.cmdVypocet.setFocus();
    vbf::ui::key(w, vbf::key::F1);
    vbf::ui::click(w.cmdZrusit);
  });
  EXPECT_FALSE(AskGroundReduction(rt, ',', std::move(services), "0,45", "100", std::nullopt));
  // 48 is the tag of field 0, and the button without a tag asks for topic 0.
  EXPECT_EQ(topics, (std::vector<int>{48, 0}));
}

}  // namespace
}  // namespace calculators
