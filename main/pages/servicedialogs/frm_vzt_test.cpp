// The ventilation unit of a zone on a small equipment file: the units offered, the flows of the
// shares, the check of both airs' shares, a duplicate, and the edited unit chosen only on the first
// showing so that the user's choice outlives a return from another window.
#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include "main/pages/servicedialogs/frm_vzt.h"
#include "main/pages/zonedialogs/equipment_fixture.h"
#include "testsupport/headless_host.h"

namespace servicedialogs {
namespace {

using zonedialogs::testing::VentilationUnit;

class VentilationUnitDialogTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("frm_vzt_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    base_ = (dir_ / "Uloha.").string();
    zonedialogs::testing::WriteEquipmentFile(
        base_ + "DT5", {VentilationUnit("VZT 1", 3, 1200), VentilationUnit("VZT 2", 3, 1500),
                        VentilationUnit("Ventilátor TV", 4, 800)});  // a warm-air fan: not a unit of the zone
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::unique_ptr<frmVZT> Dialog(const zonedialogs::SourceRequest& request) {
    auto d = std::make_unique<frmVZT>(rt, zonedialogs::DialogEnvironment{base_, ',', nullptr, {}});
    d->Present(request);
    d->show();
    return d;
  }
  // Adding a second unit beside "VZT 1" at the zone's mean flows of 400 and 380 m3/h.
  static zonedialogs::SourceRequest SecondUnit() {
    zonedialogs::SourceRequest r;
    r.count = 1;
    r.slot = 2;
    r.systemNames = {"VZT 1", "", ""};
    r.exhaustShares = {100, 0, 0};
    r.supplyFlow = 400;
    r.exhaustFlow = 380;
    return r;
  }

  std::filesystem::path dir_;
  std::string base_;
};

TEST_F(VentilationUnitDialogTest, BothAirsSharesAreCheckedAndTheirFlowsShown) {
  auto d = Dialog(SecondUnit());
  ASSERT_EQ(d->cmbZdroj.listCount(), 2);
  d->cmbZdroj.setListIndex(1);
  d->txtNumb[1].setText("25");
  EXPECT_EQ(d->txtNumb[0].text(), "75,0");
  EXPECT_EQ(d->Label30[0].caption(), "300,0 m3/h");
  d->share(4).setText("120");  // outside 0..100 however the other share reads
  host.expectMsgBox(vbf::Contains("přiváděného či odváděného vzduchu"), vbf::MsgResult::OK);
  d->cmdOK.Click();
  EXPECT_FALSE(d->result());
  d->share(4).setText("20");
  EXPECT_EQ(d->Label30Out[4].caption(), "76,0 m3/h");
  d->cmdOK.Click();
  ASSERT_TRUE(d->result());
  EXPECT_EQ(d->result()->name, "VZT 2");
  EXPECT_FLOAT_EQ(d->result()->exhaustShares[1], 20.0f);
}

TEST_F(VentilationUnitDialogTest, AUnitOfTheZoneIsRefusedASecondTime) {
  auto d = Dialog(SecondUnit());
  d->cmbZdroj.setListIndex(0);
  d->txtNumb[1].setText("50");
  d->share(4).setText("50");
  host.expectMsgBox(vbf::Contains("je již v zóně použito"), vbf::MsgResult::OK);
  d->cmdOK.Click();
  EXPECT_FALSE(d->result());
  EXPECT_TRUE(d->visible());
}

TEST_F(VentilationUnitDialogTest, TheEditedUnitIsChosenOnlyOnTheFirstShowing) {
  zonedialogs::SourceRequest r;
  r.adding = false;
  r.count = 1;
  r.slot = 1;
  r.editedName = "VZT 1";
  r.systemNames = {"VZT 1", "", ""};
  auto d = Dialog(r);
  EXPECT_EQ(d->cmbZdroj.text(), "VZT 1");
  d->cmbZdroj.setListIndex(1);
  d->Activate();  // back from the help window or the equipment page
  EXPECT_EQ(d->cmbZdroj.text(), "VZT 2");
  d->cmdStorno.Click();
  EXPECT_FALSE(d->result());
}

// The chosen unit's weighting factors (system 1) run as a thick line across the whole chart, from
// 20 % at its left axis to 100 % at its right edge.
TEST_F(VentilationUnitDialogTest, TheWeightingFactorCurveSpansTheChart) {
  auto d = Dialog(SecondUnit());
  d->cmbZdroj.setListIndex(1);
  std::vector<platform::draw::LineOp> curve;
  std::optional<platform::draw::BoxOp> frame;
  for (const auto& op : d->Picture1_2.canvas().displayList().ops) {
    if (const auto* l = std::get_if<platform::draw::LineOp>(&op); l && l->width == 2) curve.push_back(*l);
    if (const auto* b = std::get_if<platform::draw::BoxOp>(&op)) frame = *b;
  }
  ASSERT_EQ(curve.size(), 8u);
  ASSERT_TRUE(frame);
  EXPECT_EQ(curve.front().color, platform::draw::rgb(76, 92, 103));
  EXPECT_NEAR(curve.front().from.x, frame->corner1.x, 0.5);
  EXPECT_NEAR(curve.back().to.x, frame->corner2.x, 0.5);
  EXPECT_GT(curve.front().from.y, curve.back().to.y);  // the factor rises from 0.68 at 20 % to 1 at 100 %
}

// The factor curves of the control systems, clamped to 0..1: system 4 takes the unit's own factors and,
// computed, ends at 1 at 100 %, entered, repeats its 90 % value; throttling and no choice give nothing.
TEST(VentilationWeightingFactors, FollowTheControlSystem) {
  const std::array<float, 8> own{1.4f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, -0.2f};
  struct Case {
    int system;
    bool computed;
    std::size_t at;  // 0 = 20 %, 8 = 100 %
    float expected;
  };
  for (const Case c : {Case{0, true, 3, 1.0f}, Case{1, true, 0, 0.679408f}, Case{1, true, 8, 1.0f},
                       Case{2, true, 3, 0.397775f}, Case{3, true, 0, 0.186874f}, Case{4, true, 0, 1.0f},
                       Case{4, true, 1, 0.9f}, Case{4, true, 7, 0.0f}, Case{4, true, 8, 1.0f}, Case{4, false, 8, 0.0f},
                       Case{5, true, 4, 0.0f}, Case{-1, true, 8, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << "system " << c.system << " point " << c.at);
    EXPECT_NEAR(WeightingFactors(c.system, own, c.computed)[c.at], c.expected, 1e-5);
  }
}

// What a chosen unit shows: the heat-recovery row only for units that recover heat, the own carrier
// name only for the individual carrier, and the changed-system box as the unit's state rules it.
TEST_F(VentilationUnitDialogTest, TheChosenUnitRulesTheRecoveryRowTheCarrierNameAndTheChangedBox) {
  auto fan = VentilationUnit("Ventilátor", 0, 300);
  fan.set_i16("FanCarrier", 13);
  fan.set_text("FanCarrierName", " vlastní ");
  fan.set_f32("ChangeStatus", 1);
  auto unit = VentilationUnit("VZT", 3, 1200);
  auto unnamed = VentilationUnit("", 3, 900);
  auto idle = VentilationUnit("Bez regulace", 3, 900);
  idle.set_f32("ConstantControlFactor", 0);  // no factor at 70 %: not offered
  zonedialogs::testing::WriteEquipmentFile(base_ + "DT5", {fan, unit, idle, unnamed});
  auto d = Dialog(SecondUnit());
  ASSERT_EQ(d->cmbZdroj.listCount(), 3);
  EXPECT_EQ(d->cmbZdroj.list(2), "Zařízení č. 4");

  d->cmbZdroj.setListIndex(0);
  EXPECT_FALSE(d->txtNumber[20].visible());
  EXPECT_EQ(d->Label1[4].caption(), "Jmenovitý měrný příkon ventilátoru:");
  EXPECT_TRUE(d->txtNazevEN.visible());
  EXPECT_EQ(d->txtNazevEN.text(), "vlastní");
  EXPECT_EQ(d->chkMeneneZarizeni.value(), 1);
  EXPECT_FALSE(d->chkMeneneZarizeni.enabled());
  EXPECT_TRUE(d->cmdOK.enabled());

  d->cmbZdroj.setListIndex(1);  // state 0: the box opens and keeps what it holds
  EXPECT_TRUE(d->txtNumber[20].visible());
  EXPECT_EQ(d->txtNumber[20].text(), "75,0");
  EXPECT_EQ(d->Label1[4].caption(), "Jmenovitý měrný příkon ventilátorů VZT jednotky:");
  EXPECT_FALSE(d->txtNazevEN.visible());
  EXPECT_EQ(d->chkMeneneZarizeni.value(), 1);
  EXPECT_TRUE(d->chkMeneneZarizeni.enabled());

  // The unnamed unit cannot be read by its name: the loading message, the display as it was.
  host.expectMsgBox(vbf::Contains("nelze načíst"), vbf::MsgResult::OK);
  d->cmbZdroj.setListIndex(2);
  EXPECT_EQ(d->txtNumber[20].text(), "75,0");
}

}  // namespace
}  // namespace servicedialogs
