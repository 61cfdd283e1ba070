// The heat-source dialog on a small equipment file: the list of heat sources, a type shown read only,
// the OK checks (shares, nominal output, no choice, duplicates), a type that does not load, the
// Storno notice, and the share block's pie and complement rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "main/pages/zonedialogs/equipment_fixture.h"
#include "main/pages/zonedialogs/frm_nadrze.h"
#include "main/pages/zonedialogs/frm_zdroj_chlaz.h"
#include "main/pages/zonedialogs/frm_zdroj_vytap.h"
#include "main/pages/zonedialogs/equipment_types.h"
#include "main/pages/zonedialogs/share_block.h"
#include "main/pages/zonedialogs/source_display.h"
#include "main/shell/shell_state.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace zonedialogs {
namespace {

using platform::draw::rgb;

using testing::HeatSource;
using testing::WriteEquipmentFile;

class HeatSourceDialogTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("zonedialogs_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    base_ = (dir_ / "Uloha.").string();
    std::vector<EquipmentRecord> types{HeatSource("Kotel", 0, 0, 90), HeatSource("TC", 1, 2, 96, 0),
                                       HeatSource("Jen voda", 0, 1, 90), HeatSource("", 0, 0, 90),
                                       HeatSource("Chladic", 0, 0, 90)};
    types[4].set_i16("DeviceKind", 1);
    WriteEquipmentFile(base_ + "DT5", types);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::unique_ptr<frmZdrojVytap> Dialog(const SourceRequest& request) {
    auto d = std::make_unique<frmZdrojVytap>(rt, DialogEnvironment{base_, ',', nullptr, {}});
    d->Present(request);
    return d;
  }

  std::filesystem::path dir_;
  std::string base_;
};

TEST_F(HeatSourceDialogTest, ListsHeatingSourcesAndConfirmsASecondSourceAtSeventyThirty) {
  SourceRequest request;
  request.count = 1;
  request.slot = 2;
  request.systemNames = {"Kotel", "", ""};
  auto d = Dialog(request);
  ASSERT_EQ(d->cmbZdroj.listCount(), 3);
  EXPECT_EQ(d->cmbZdroj.list(1), "TC");
  EXPECT_EQ(d->cmbZdroj.list(2), "Zařízení č. 4");
  EXPECT_EQ(d->Label10[0].caption(), "1. zdroj:");
  EXPECT_EQ(d->Label10[1].caption(), "Přidávaný zdroj:");
  EXPECT_FALSE(d->cmbPodil.enabled());
  for (const vbf::Panel3D* panel : {&d->pnlKotel, &d->pnlTC, &d->pnlKVET}) EXPECT_EQ(panel->backColor().v, 0x80000016u);
  EXPECT_EQ(d->border(), vbf::FormBorder::FixedDialog);
  d->show();
  // The fixed shares are shown; the main/supplementary roles lying at the same place are not.
  EXPECT_TRUE(d->Frame2.visible());
  EXPECT_FALSE(d->Frame3.visible());
  EXPECT_FALSE(d->cmdOK.enabled());
  d->cmbZdroj.setListIndex(1);
  EXPECT_TRUE(d->pnlTC.visible());
  EXPECT_FALSE(d->pnlKotel.visible());
  EXPECT_EQ(d->txtNumberTC[2].text(), "3,2");
  EXPECT_EQ(d->txtCO2.text(), "0,200");
  d->txtNumb[1].setText("30");
  EXPECT_EQ(d->txtNumb[0].text(), "70,0");
  d->cmdOK.Click();
  ASSERT_TRUE(d->result());
  EXPECT_EQ(d->result()->name, "TC");
  EXPECT_FLOAT_EQ(d->result()->shares[0], 70);
  EXPECT_FLOAT_EQ(d->result()->shares[1], 30);
  EXPECT_EQ(d->chkPouzit.value(), 1);
}

// The shares as a user types and leaves them: the first follows each keystroke, leaving clamps a share
// to 0..100, and with three rows a first share pushed to 0 or below is taken back from the smaller of
// the other two.
TEST_F(HeatSourceDialogTest, LeavingASharePutsItInRangeAndKeepsTheFirstFromGoingNegative) {
  SourceRequest request;
  request.count = 1;
  request.slot = 2;
  request.systemNames = {"Kotel", "", ""};
  auto d = Dialog(request);
  d->show();
  d->txtNumb[1].setText("");
  vbf::ui::type(d->txtNumb[1], "15a0");
  EXPECT_EQ(d->txtNumb[1].text(), "150");
  EXPECT_EQ(host.beeps(), 1);  // the letter
  EXPECT_EQ(d->txtNumb[0].text(), "-50,0");
  d->cmbZdroj.setFocus();
  EXPECT_EQ(d->txtNumb[1].text(), "100,0");
  EXPECT_EQ(d->txtNumb[0].text(), "0,0");

  request.count = 2;
  request.slot = 3;
  request.shares = {50, 50, 0};
  request.systemNames = {"Kotel", "TC", ""};
  d = Dialog(request);
  d->show();
  d->txtNumb[1].setText("70");
  d->txtNumb[2].setFocus();
  vbf::ui::type(d->txtNumb[2], "50");
  EXPECT_EQ(d->txtNumb[0].text(), "-20,0");
  d->cmbZdroj.setFocus();
  EXPECT_EQ(d->txtNumb[0].text(), "0,0");
  EXPECT_EQ(d->txtNumb[1].text(), "70,0");
  EXPECT_EQ(d->txtNumb[2].text(), "30,0");
}

// In the program the dialogs remember their position, which loads them: the share mode's frames
// follow the mode there as in a bare dialog (the roles frame lies over the fixed shares).
TEST_F(HeatSourceDialogTest, WithRememberedPositionsTheShareModeShowsOnlyItsFrame) {
  shell::ShellState state{shell::SettingsStore(dir_ / "settings"), dir_.string()};
  const DialogEnvironment env{base_, ',', &state, {}};
  std::vector<std::unique_ptr<SourceDialogForm>> dialogs;
  dialogs.push_back(std::make_unique<frmZdrojVytap>(rt, env));
  dialogs.push_back(std::make_unique<frmZdrojChlaz>(rt, env));
  for (int mode : {0, 1})
    for (auto& d : dialogs) {
      SCOPED_TRACE(d->name() + " mode " + std::to_string(mode));
      SourceRequest request;
      request.count = 1;
      request.slot = 2;
      request.shareMode = mode;
      request.systemNames = {"Kotel", "", ""};
      d->Present(request);
      d->show();
      EXPECT_EQ(d->Frame2.visible(), mode == 0);
      EXPECT_EQ(d->Frame3.visible(), mode != 0);
      d->hide();
    }
}

TEST_F(HeatSourceDialogTest, OkChecksSharesOutputChoiceAndDuplicates) {
  SourceRequest request;
  request.count = 1;
  request.slot = 2;
  request.systemNames = {"Kotel", "", ""};
  auto d = Dialog(request);
  d->show();
  d->cmbZdroj.setListIndex(0);  // the system's own boiler
  d->txtNumb[1].setText("40");
  d->txtNumb[0].setText("59,9");
  host.expectMsgBox(vbf::Contains("Součet podílů zdrojů tepla"), vbf::MsgResult::OK);
  d->cmdOK.Click();
  d->txtNumb[0].setText("60");
  host.expectMsgBox(vbf::Contains("je již v dané otopné soustavě použit"), vbf::MsgResult::OK);
  d->cmdOK.Click();
  EXPECT_FALSE(d->result());
  d->cmbPodil.setListIndex(1);
  d->cmbZdroj.setListIndex(1);  // no nominal output
  host.expectMsgBox(vbf::Contains("jmenovitý tepelný výkon"), vbf::MsgResult::OK);
  d->cmdOK.Click();
  EXPECT_TRUE(d->visible());
  EXPECT_FALSE(d->result());
}

TEST_F(HeatSourceDialogTest, ATypeThatDoesNotLoadKeepsOkDisabledAndStornoKeepsNothing) {
  SourceRequest request;
  auto d = std::make_unique<frmZdrojVytap>(rt, DialogEnvironment{base_, ',', nullptr, [](int32_t) { return true; }});
  d->Present(request);
  d->show();
  host.expectMsgBox(vbf::Contains("nelze načíst"), vbf::MsgResult::OK);
  d->cmbZdroj.setListIndex(2);  // "Zařízení č. 4": a blank name
  EXPECT_FALSE(d->cmdOK.enabled());
  // Back from the equipment types the same entry is chosen again: its message once, not twice.
  host.expectMsgBox(vbf::Contains("nelze načíst"), vbf::MsgResult::OK);
  d->Toolbar1.clickMenu(d->Toolbar1.button("ADD").menu("DT5"));
  EXPECT_EQ(d->cmbZdroj.listIndex(), 2);
  EXPECT_FALSE(d->cmdOK.enabled());
  host.expectMsgBox(vbf::Contains("Stisk tlačítka Storno"), vbf::MsgResult::OK);
  d->cmdStorno.Click();
  EXPECT_FALSE(d->result());
  EXPECT_FALSE(d->visible());
}

// An equipment file that is there but will not open is told through the file-error prompt; given up,
// the dialog works on with an empty list, as for a missing file.
TEST_F(HeatSourceDialogTest, AnEquipmentFileThatWillNotOpenIsToldAndLeavesTheListEmpty) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores permissions";
  namespace fs = std::filesystem;
  fs::permissions(base_ + "DT5", fs::perms::owner_write);
  host.expectMsgBox(vbf::Icon{vbf::MsgIcon::Exclamation}, vbf::MsgResult::OK);
  SourceRequest request;
  auto d = Dialog(request);
  fs::permissions(base_ + "DT5", fs::perms::owner_read | fs::perms::owner_write);
  host.verifyDone();
  EXPECT_EQ(d->cmbZdroj.listCount(), 0);
  d->show();
  EXPECT_FALSE(d->cmdOK.enabled());
  d->cmdStorno.Click();
  EXPECT_FALSE(d->result());
}

TEST_F(HeatSourceDialogTest, EditingPreselectsTheSourceOnceAndTheEquipmentPageMakesStornoExplain) {
  SourceRequest request;
  request.adding = false;
  request.count = 1;
  request.editedName = "Kotel";
  request.systemNames = {"Kotel", "", ""};
  request.location = 1;
  request.outsideEfficiency = 80;
  auto d = std::make_unique<frmZdrojVytap>(rt, DialogEnvironment{base_, ',', nullptr, [](int32_t n) {
                                                                   EXPECT_EQ(n, 2);
                                                                   return true;
                                                                 }});
  d->Present(request);
  d->show();
  EXPECT_EQ(d->cmbZdroj.text(), "Kotel");
  EXPECT_EQ(d->txtNumb5[5].text(), "80,0");
  EXPECT_EQ(d->caption(), "Úprava zdroje tepla na vytápění v otopné soustavě č. 1");
  d->cmbZdroj.setListIndex(1);
  d->Toolbar1.clickMenu(d->Toolbar1.button("ADD").menu("DT5"));
  d->Activate();
  EXPECT_EQ(d->cmbZdroj.text(), "TC");  // the user's choice stays
  host.expectMsgBox(vbf::Contains("Stisk tlačítka Storno"), vbf::MsgResult::OK);
  d->cmdStorno.Click();
  EXPECT_FALSE(d->result());
}

TEST_F(HeatSourceDialogTest, ThePlusItselfOpensTheEquipmentTypesAsItsFirstMenuItem) {
  std::vector<int32_t> opened;
  auto d = std::make_unique<frmZdrojVytap>(rt, DialogEnvironment{base_, ',', nullptr, [&](int32_t n) {
                                                                   opened.push_back(n);
                                                                   return true;
                                                                 }});
  d->Present(SourceRequest{});
  d->show();
  d->cmbZdroj.setListIndex(1);
  d->Toolbar1.clickButton(d->Toolbar1.button("ADD"));
  EXPECT_EQ(opened, (std::vector<int32_t>{2}));  // on the chosen type, record 2 of the equipment file
  EXPECT_EQ(d->cmbZdroj.text(), "TC");
  host.expectMsgBox(vbf::Contains("Stisk tlačítka Storno"), vbf::MsgResult::OK);
  d->cmdStorno.Click();
}

// An equipment file that can be neither opened nor created shows no page: the list, the choice and
// Storno stay as before the command, although the file on disk has changed meanwhile.
TEST_F(HeatSourceDialogTest, AnEquipmentPageThatIsNotShownChangesNothing) {
  auto d = std::make_unique<frmZdrojVytap>(rt, DialogEnvironment{base_, ',', nullptr, [](int32_t) { return false; }});
  d->Present(SourceRequest{});
  d->show();
  d->cmbZdroj.setListIndex(1);
  const int listed = d->cmbZdroj.listCount();
  WriteEquipmentFile(base_ + "DT5", {HeatSource("Jiny", 0, 0, 90)});
  int clicks = 0;
  d->cmbZdroj.Click += [&] { ++clicks; };
  d->Toolbar1.clickMenu(d->Toolbar1.button("ADD").menu("DT5"));
  EXPECT_EQ(d->cmbZdroj.listCount(), listed);
  EXPECT_EQ(d->cmbZdroj.text(), "TC");
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(d->typePageOpened());
  d->cmdStorno.Click();  // no notice: the page was never shown
  EXPECT_FALSE(d->visible());
}

// A source made on the equipment-type page through "+" while nothing was chosen is chosen on the way
// back. Adding starts with nothing chosen and OK disabled, even when the task lists one source.
TEST_F(HeatSourceDialogTest, ASourceMadeThroughThePlusIsChosenAndALoneSourceIsNot) {
  WriteEquipmentFile(base_ + "DT5", {HeatSource("Kotel", 0, 0, 90), testing::ColdSource("Kompresor", 3, 3.2f)});
  const DialogEnvironment env{base_, ',', nullptr, [this](int32_t) {
                                WriteEquipmentFile(base_ + "DT5", {HeatSource("Kotel", 0, 0, 90), HeatSource("TC", 1, 2, 96, 0)});
                                return true;
                              }};
  SourceRequest request;
  auto lone = std::make_unique<frmZdrojVytap>(rt, env);
  lone->Present(request);
  lone->show();
  ASSERT_EQ(lone->cmbZdroj.listCount(), 1);
  EXPECT_EQ(lone->cmbZdroj.listIndex(), -1);
  EXPECT_FALSE(lone->cmdOK.enabled());
  lone->cmbZdroj.setListIndex(0);
  EXPECT_TRUE(lone->cmdOK.enabled());
  lone->Toolbar1.clickMenu(lone->Toolbar1.button("ADD").menu("Clear"));
  EXPECT_FALSE(lone->cmdOK.enabled());
  lone->Toolbar1.clickButton(lone->Toolbar1.button("ADD"));
  EXPECT_EQ(lone->cmbZdroj.text(), "TC");  // the one the type page added
  host.expectMsgBox(vbf::Contains("Stisk tlačítka Storno"), vbf::MsgResult::OK);
  lone->cmdStorno.Click();

  // The type page closed without a new type: a lone source stays unchosen and OK disabled.
  WriteEquipmentFile(base_ + "DT5", {HeatSource("Kotel", 0, 0, 90)});
  frmZdrojVytap unchanged(rt, DialogEnvironment{base_, ',', nullptr, [](int32_t) { return true; }});
  unchanged.Present(request);
  unchanged.show();
  unchanged.Toolbar1.clickButton(unchanged.Toolbar1.button("ADD"));
  EXPECT_EQ(unchanged.cmbZdroj.listIndex(), -1);
  EXPECT_FALSE(unchanged.cmdOK.enabled());
  (void)unchanged.unload();

  WriteEquipmentFile(base_ + "DT5", {HeatSource("Kotel", 0, 0, 90), testing::ColdSource("Kompresor", 3, 3.2f)});
  frmZdrojChlaz cooling(rt, DialogEnvironment{base_, ',', nullptr, {}});
  cooling.Present(request);
  cooling.show();
  ASSERT_EQ(cooling.cmbZdroj.listCount(), 1);
  EXPECT_EQ(cooling.cmbZdroj.listIndex(), -1);
  EXPECT_FALSE(cooling.cmdOK.enabled());
  (void)cooling.unload();
}

TEST(SharePie, SectorsAndSwatches) {
  const auto one = ComputeSharePie(100, 0, 0, false, false, 3);
  ASSERT_EQ(one.sectors.size(), 1u);
  EXPECT_EQ(one.sectors[0].colour, rgb(51, 102, 153));
  const auto two = ComputeSharePie(70, 30, 0, true, false, 2);
  ASSERT_EQ(two.sectors.size(), 2u);
  EXPECT_EQ(two.sectors[0].colour, rgb(235, 242, 249));
  EXPECT_EQ(two.sectors[1].colour, rgb(45, 134, 45));
  EXPECT_DOUBLE_EQ(two.sectors[1].start, 70);
  EXPECT_DOUBLE_EQ(two.sectors[1].end, 100);
  // A single-precision sum a little above 100 still shows the second source, ending at 100.
  const auto tight = ComputeSharePie(66.3f, 33.7f, 0, true, false, 1);
  ASSERT_EQ(tight.sectors.size(), 2u);
  EXPECT_LE(tight.sectors[1].end, 100.0);
  EXPECT_EQ(ComputeSharePie(50, 30, 20.0005f, true, true, 1).sectors.size(), 3u);
  EXPECT_TRUE(ComputeSharePie(50, 30, 20.002f, true, true, 1).sectors.empty());
  EXPECT_TRUE(ComputeSharePie(101, -1, 0, true, false, 1).sectors.empty());
  const auto zero = ComputeSharePie(100, 0, 0, true, false, 2);
  EXPECT_EQ(zero.sectors.size(), 1u);
  EXPECT_TRUE(zero.swatches[1]);
}

TEST(ShareRules, ComplementTrimAndOkTest) {
  EXPECT_EQ(ComplementedFirstShare(2, 1, 35, 0, ','), "65,0");
  EXPECT_EQ(ComplementedFirstShare(3, 2, 70, 50, ','), "-20,0");
  EXPECT_FALSE(ComplementedFirstShare(1, 1, 35, 0, ','));
  EXPECT_EQ(TrimmedSecondAndThird(70, 50), (std::pair<float, float>{70, 30}));
  EXPECT_EQ(TrimmedSecondAndThird(60, 60), (std::pair<float, float>{40, 60}));
  EXPECT_TRUE(SharesAreValid({60, 40, 0}, 2));
  EXPECT_FALSE(SharesAreValid({60, 39.9f, 0}, 2));
  EXPECT_TRUE(SharesAreValid({70, 30.0005f, 0}, 2));  // within the tolerance of 0.001
  EXPECT_FALSE(SharesAreValid({70, 30.002f, 0}, 2));
  EXPECT_TRUE(SharesAreValid({0, 100, 0}, 2));
  EXPECT_FALSE(SharesAreValid({-5, 105, 0}, 2));
  EXPECT_TRUE(SharesAreValid({-5, 0, 0}, 1));
}

TEST(CoolingSourceList, OffersSourcesWithTheFactorsTheyNeed) {
  using testing::ColdSource;
  const std::vector<EquipmentRecord> types{HeatSource("Kotel", 0, 0, 90), ColdSource("A", 3, 3.2f), ColdSource("B", 3, 0),
                                           ColdSource("C", 10, 0), ColdSource("D", 9, 0.7f, 0), ColdSource("E", 12, 0.7f, 85)};
  std::vector<std::string> listed;
  for (const auto& t : types)
    if (ListsAsCoolingSource(t)) listed.emplace_back(t.text("Name").substr(0, 1));
  EXPECT_EQ(listed, (std::vector<std::string>{"A", "C", "E"}));
}

// A heat source is offered for heating by its use and by the heating value of its type: a heat pump
// needs its heating factor (a hot-water factor does not count), a cogeneration unit its heat
// efficiency for heating, a boiler or district heat its efficiency; a type not chosen always passes.
// A trailing partial record of the file is not read.
TEST(HeatingSourceList, OffersSourcesByUseAndTheHeatingValueOfTheirType) {
  struct Case {
    const char* name;
    int16_t type, use;
    float efficiency;
    bool listed;
  };
  const Case cases[] = {
      {"boiler", 0, 0, 90, true},          {"boiler for hot water only", 0, 1, 90, false},
      {"boiler for both", 0, 2, 90, true}, {"boiler without efficiency", 0, 0, 0, false},
      {"district heat", 3, 0, 80, true},   {"district heat without efficiency", 3, 2, 0, false},
      {"no type", -1, 0, 0, true},         {"no type for hot water only", -1, 1, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ListsAsHeatingSource(HeatSource(c.name, c.type, c.use, c.efficiency)), c.listed) << c.name;
  auto pump = HeatSource("TC", 1, 0, 0);
  pump.set_f32("HeatPumpCopDhw", 3.5f);
  EXPECT_FALSE(ListsAsHeatingSource(pump)) << "a hot-water factor alone";
  pump.set_f32("HeatPumpScopHeating", 3.2f);
  EXPECT_TRUE(ListsAsHeatingSource(pump));
  auto chp = HeatSource("KVET", 2, 0, 90);
  chp.set_f32("ChpHeatEfficiencyHeating", 0);
  EXPECT_FALSE(ListsAsHeatingSource(chp));
  chp.set_f32("ChpHeatEfficiencyHeating", 45);
  EXPECT_TRUE(ListsAsHeatingSource(chp));
  auto cooler = HeatSource("Chladic", -1, 0, 90);
  cooler.set_i16("DeviceKind", 1);
  EXPECT_FALSE(ListsAsHeatingSource(cooler));

  const auto dir = std::filesystem::temp_directory_path() / ("heating_list_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "Uloha.DT5";
  WriteEquipmentFile(file.string(), {HeatSource("  Kotel  ", 0, 0, 90), HeatSource("Kamna", 0, 0, 85),
                                     HeatSource("Kotel 3", 0, 0, 90)});
  std::filesystem::resize_file(file, 2 * EquipmentRecord::kLength + 100);
  EXPECT_EQ(EquipmentChoices(file, ListsAsHeatingSource, nullptr), (std::vector<std::string>{"Kotel", "Kamna"}));
  std::filesystem::remove_all(dir);
}

// The type's values are locked, with the tool tip of where they come from; a lock goes with its field.
TEST_F(HeatSourceDialogTest, ReadOnlyValuesCarryALockAndTheirToolTip) {
  SourceRequest request;
  request.count = 0;
  request.slot = 1;
  auto d = Dialog(request);
  d->show();
  d->cmbZdroj.setListIndex(1);  // the heat pump: its panel shows, the boiler's does not
  const auto& lock = d->ctl<vbf::ImageBox>("imgLock", 1);  // beside txtNumber(2), the heat pump's factor
  EXPECT_EQ(d->txtNumberTC[2].toolTipText(), "Hodnota se vyplní po výběru zdroje tepla nahoře");
  EXPECT_EQ(lock.container(), d->txtNumberTC[2].container());
  EXPECT_LT(lock.left() + lock.width(), d->txtNumberTC[2].left());
  EXPECT_TRUE(lock.visible());
  EXPECT_EQ(d->ctl<vbf::ImageBox>("imgLock", 0).visible(), d->txtNumberKotel[0].visible());
  EXPECT_EQ(d->ctl<vbf::ImageBox>("imgLock", 7).picture(), ReadOnlyLocks::Picture());
}

TEST_F(HeatSourceDialogTest, TheChillersHeatEfficiencyLockGoesWithItsGroup) {
  WriteEquipmentFile(base_ + "DT5", {testing::ColdSource("Kompresor", 3, 3.2f), testing::ColdSource("Absorpce", 12, 0.7f, 85)});
  frmZdrojChlaz d(rt, DialogEnvironment{base_, ',', nullptr, {}});
  SourceRequest request;
  request.slot = 1;
  d.Present(request);
  d.show();
  auto& lock = d.ctl<vbf::ImageBox>("imgLock", 1);
  d.cmbZdroj.setListIndex(0);
  EXPECT_FALSE(lock.visible());
  d.cmbZdroj.setListIndex(1);
  EXPECT_TRUE(d.txtNumber[8].visible());
  EXPECT_TRUE(lock.visible());
  EXPECT_EQ(d.txtNumber[8].toolTipText(), "Hodnota se vyplní po výběru zdroje chladu nahoře");
  (void)d.unload();
}

class TankDialogTest : public testsupport::HeadlessTest {};

TEST_F(TankDialogTest, EqualSharesTotalAndTheAllSystemsSwitch) {
  EXPECT_EQ(EqualShares(3, '.'), (std::vector<std::string>{"33.3", "33.3", "33.4"}));
  EXPECT_EQ(EqualShares(7, '.').back(), "14.2");
  EXPECT_EQ(EqualShares(9, '.').back(), "11.2");
  EXPECT_EQ(EqualShares(2, '.'), (std::vector<std::string>{"50.0", "50.0"}));
  frmNadrze d(rt, TankKind::HotWater, DialogEnvironment{"", ',', nullptr, {}});
  TankRequest request;
  request.sources = {"Kotel", "TC"};
  request.shares = {50, 40};
  d.Present(request);
  d.show();
  EXPECT_FALSE(d.controlBox());
  EXPECT_EQ(d.txtZdroj3[9].text(), "90,0");
  EXPECT_TRUE(d.cmdRozdelit.enabled());
  host.expectMsgBox(vbf::Contains("Součet podílů jednotlivých zdrojů tepla není 100 %."), vbf::MsgResult::OK);
  d.cmdOK.Click();
  EXPECT_FALSE(d.result());
  d.txtZdroj3[1].setText("150");
  d.txtZdroj3[1].LostFocus();
  EXPECT_EQ(d.txtZdroj3[1].text(), "100,0");
  d.chkSoustavy.setValue(1);
  EXPECT_FALSE(d.Frame1.visible());
  d.cmdOK.Click();
  ASSERT_TRUE(d.result());
  EXPECT_TRUE(d.result()->allSystems);
  EXPECT_FLOAT_EQ(d.result()->shares[1], 100);
}

TEST_F(TankDialogTest, ASingleSourceIsReadOnlyAndNeedsAHundred) {
  frmNadrze d(rt, TankKind::Heating, DialogEnvironment{"", '.', nullptr, {}});
  TankRequest request;
  request.sources = {"Kotel"};
  request.shares = {0};
  d.Present(request);
  d.show();
  EXPECT_FALSE(d.txtZdroj3[0].enabled());
  EXPECT_FALSE(d.cmdRozdelit.enabled());
  host.expectMsgBox(vbf::Contains("není 100 %"), vbf::MsgResult::OK);
  d.cmdOK.Click();
  EXPECT_TRUE(d.visible());
}

}  // namespace
}  // namespace zonedialogs
