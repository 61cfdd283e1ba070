// The ventilation unit of a zone on a small equipment file: the units offered, the flows of the
// shares, the check of both airs' shares, a duplicate, and the edited unit chosen only on the first
// showing so that the user's choice outlives a return from another window.
#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
}  // namespace servicedialogs
