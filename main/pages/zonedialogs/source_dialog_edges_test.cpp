// The source dialogs as a user meets them: the location's default efficiency, the changed-source flag
// that a type may fix, a heating-only source's empty hot-water values, a type outside the known ones,
// the hot-water temperature chain and the order of the OK checks in the main/supplementary mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "main/pages/zonedialogs/equipment_fixture.h"
#include "main/pages/zonedialogs/frm_zdroj_chlaz.h"
#include "main/pages/zonedialogs/frm_zdroj_tv.h"
#include "main/pages/zonedialogs/frm_zdroj_vlhkost.h"
#include "main/pages/zonedialogs/frm_zdroj_vytap.h"
#include "main/dialogs/frm_help.h"
#include "main/pages/zonedialogs/source_display.h"
#include "main/shell/shell_state.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace zonedialogs {
namespace {

using testing::HeatSource;
using testing::ColdSource;
using testing::WriteEquipmentFile;

class SourceDialogEdges : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("source_edges_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    base_ = (dir_ / "Uloha.").string();
    std::vector<EquipmentRecord> types{HeatSource("Kotel", 0, 0, 90), HeatSource("Fixed", 0, 2, 90),
                                       HeatSource("Free", 0, 2, 80), HeatSource("Odd", 7, 2, 80),
                                       ColdSource("Chiller", 3, 3.2f)};
    types[1].set_f32("ChangeStatus", 1);
    types[1].set_i16("HeatCarrier", 13);
    types[1].set_text("HeatCarrierName", "vlastni");
    types[2].set_f32("ChangeStatus", 0);
    types[3].set_i16("HeatCarrier", 2);
    types[3].set_text("HeatCarrierName", "jmeno");
    WriteEquipmentFile(base_ + "DT5", types);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  DialogEnvironment env() const { return DialogEnvironment{base_, ',', nullptr, {}}; }
  // A second hot-water source added to a system whose first source ("Kotel") covers up to 55 °C.
  static SourceRequest SecondHotWaterSource() {
    SourceRequest r;
    r.count = 1;
    r.slot = 2;
    r.shareMode = 1;
    r.upperTemperatures = {55, 0, 0};
    r.systemNames = {"Kotel", "", ""};
    return r;
  }

  std::filesystem::path dir_;
  std::string base_;
};

TEST_F(SourceDialogEdges, LocationChangedFlagAndDisplay) {
  frmZdrojVytap d(rt, env());
  d.Present(SourceRequest{});
  d.show();
  // Outside with an empty field: 50,0; a number other than 0 stays; inside empties and disables.
  d.cmbUmisteni.setListIndex(1);
  EXPECT_EQ(d.txtNumb5[5].text(), "50,0");
  EXPECT_TRUE(d.txtNumb5[5].enabled());
  d.txtNumb5[5].setText("80");
  d.cmbUmisteni.setListIndex(0);
  EXPECT_EQ(d.txtNumb5[5].text(), "");
  EXPECT_FALSE(d.txtNumb5[5].enabled());
  d.txtNumb5[5].setText("80");
  d.cmbUmisteni.setListIndex(1);
  EXPECT_EQ(d.txtNumb5[5].text(), "80");
  // A heating-only source leaves the hot-water values empty.
  d.cmbZdroj.setListIndex(FindChoice(d.cmbZdroj, "Kotel"));
  EXPECT_EQ(d.txtNumberKotel[1].text(), "");
  EXPECT_EQ(d.cmbTeplotaTV.listIndex(), -1);
  EXPECT_FALSE(d.txtNazevEN.visible());
  // A type that fixes the flag ticks and locks it; a free type afterwards keeps the tick, unlocked.
  d.cmbZdroj.setListIndex(FindChoice(d.cmbZdroj, "Fixed"));
  EXPECT_EQ(d.chkMenenyZdroj.value(), 1);
  EXPECT_FALSE(d.chkMenenyZdroj.enabled());
  EXPECT_TRUE(d.txtNazevEN.visible());
  EXPECT_EQ(d.txtNazevEN.text(), "vlastni");
  EXPECT_NE(d.txtNumberKotel[1].text(), "");
  d.cmbZdroj.setListIndex(FindChoice(d.cmbZdroj, "Free"));
  EXPECT_EQ(d.chkMenenyZdroj.value(), 1);
  EXPECT_TRUE(d.chkMenenyZdroj.enabled());
  // A type outside the known ones keeps the panels; another carrier hides its name.
  d.cmbZdroj.setListIndex(FindChoice(d.cmbZdroj, "Odd"));
  EXPECT_TRUE(d.pnlKotel.visible());
  EXPECT_FALSE(d.pnlTC.visible());
  EXPECT_FALSE(d.txtNazevEN.visible());
  EXPECT_TRUE(d.cmdOK.enabled());
}

TEST_F(SourceDialogEdges, MainAndSupplementaryChecksTheOutputBeforeTheChoice) {
  frmZdrojVytap d(rt, env());
  SourceRequest r;
  r.shareMode = 1;
  d.Present(r);
  d.show();
  host.expectMsgBox(vbf::Contains("jmenovitý tepelný výkon"), vbf::MsgResult::OK);
  d.cmdOK.Click();
  EXPECT_EQ(d.chkPouzit.value(), 0);
}

// The hot-water list: sources whose use includes hot water with the hot-water value of their type
// (none tested for an unknown type), a blank name by its record number among all records, and the
// later of two same-named entries preselected; row 0 and the range ends are shown as not the user's.
TEST_F(SourceDialogEdges, HotWaterSourcesListedAndTheEditedOnePreselected) {
  std::vector<EquipmentRecord> types{HeatSource("Topeni", 0, 0, 90), HeatSource("Kotel TV", 0, 1, 90),
                                     HeatSource("", 0, 2, 90),       HeatSource("TC", 1, 2, 0),
                                     HeatSource("KVET", 2, 1, 90),   HeatSource("KVET TV", 2, 2, 90),
                                     HeatSource("Odd", 7, 1, 0),     ColdSource("Chiller", 3, 3.2f),
                                     HeatSource("Dalkove", 3, 1, 0), HeatSource("Kotel TV", 3, 2, 85)};
  types[5].set_f32("ChpHeatEfficiencyDhw", 80);
  WriteEquipmentFile(base_ + "DT5", types);
  frmZdrojTV d(rt, env());
  SourceRequest r;
  r.adding = false;
  r.count = 1;
  r.slot = 1;
  r.editedName = " Kotel TV ";
  r.systemNames = {"Kotel TV", "", ""};
  d.Present(r);
  d.show();
  std::vector<std::string> listed;
  for (int i = 0; i < d.cmbZdroj.listCount(); ++i) listed.push_back(d.cmbZdroj.list(i));
  EXPECT_EQ(listed, (std::vector<std::string>{"Kotel TV", "Zařízení č. 3", "KVET TV", "Odd", "Kotel TV"}));
  EXPECT_EQ(d.cmbZdroj.listIndex(), 4);
  EXPECT_TRUE(d.cmdOK.enabled());
  for (const vbf::Control* c : std::initializer_list<const vbf::Control*>{&d.Label10[0], &d.Label20[0], &d.Label50[0],
                                                                         &d.Label60[0], &d.Label70[0], &d.Label80[1], &d.Label90[2]})
    EXPECT_FALSE(c->enabled()) << c->name();
  EXPECT_TRUE(d.Label60[1].enabled());
  EXPECT_TRUE(d.field(6).enabled());
}

// Changing a source listed by its number (a type without a name) selects it once on showing: the
// type cannot be read back by that number, and the user is told so once, not once per display run.
TEST_F(SourceDialogEdges, AnEditedSourceThatCannotBeReadIsRefusedOnce) {
  WriteEquipmentFile(base_ + "DT5", {HeatSource("Kotel", 0, 0, 90), HeatSource("", 0, 0, 90)});
  frmZdrojVytap d(rt, env());
  SourceRequest r;
  r.adding = false;
  r.count = 1;
  r.editedName = "Zařízení č. 2";
  d.Present(r);
  host.expectMsgBox(vbf::Contains("nelze načíst"), vbf::MsgResult::OK);
  d.show();
  EXPECT_EQ(d.cmbZdroj.listIndex(), 1);
  EXPECT_FALSE(d.cmdOK.enabled());
  EXPECT_EQ(host.messages().size(), 1u);
  host.verifyDone();
}

// A changed source whose name the list no longer holds opens with nothing chosen, an empty display and
// OK disabled: a name differing only in letter case is another name, and without the equipment file
// the list is empty, without a message.
TEST_F(SourceDialogEdges, AChangedSourceNoLongerListedOpensWithNothingChosen) {
  SourceRequest r;
  r.adding = false;
  r.count = 1;
  r.slot = 1;
  for (const bool fileThere : {true, false}) {
    SCOPED_TRACE(fileThere ? "other case" : "no equipment file");
    if (!fileThere) std::filesystem::remove(base_ + "DT5");
    r.editedName = fileThere ? "kotel" : "Kotel";
    r.systemNames = {r.editedName, "", ""};
    frmZdrojVytap d(rt, env());
    d.Present(r);
    d.show();
    EXPECT_EQ(d.cmbZdroj.listCount(), fileThere ? 4 : 0);
    EXPECT_EQ(d.cmbZdroj.listIndex(), -1);
    EXPECT_EQ(d.cmbTypZdrojeTepla.listIndex(), -1);
    EXPECT_EQ(d.txtNumberKotel[0].text() + d.txtFNPE.text() + d.txtNumber[9].text(), "");
    EXPECT_FALSE(d.cmdOK.enabled());
    EXPECT_TRUE(host.messages().empty());
    (void)d.unload();
  }
}

// The hot-water dialog shows a type's hot-water values whatever its use, and its heating values only
// when it serves heating too; the record shown is the first of its name, whatever its use.
TEST_F(SourceDialogEdges, HotWaterDialogShowsHotWaterValuesOfEveryType) {
  std::vector<EquipmentRecord> types{HeatSource("Kotel", 0, 0, 90), HeatSource("Kotel", 0, 2, 80),
                                     HeatSource("Ohrivac", 0, 1, 95)};
  types[0].set_f32("RatedDhwOutput", 12);
  types[2].set_f32("RatedDhwOutput", 8);
  WriteEquipmentFile(base_ + "DT5", types);
  frmZdrojTV d(rt, env());
  SourceRequest r;
  r.shareMode = 2;  // main and supplementary: OK needs the hot-water nominal output
  d.Present(r);
  d.show();
  d.cmbZdroj.setListIndex(FindChoice(d.cmbZdroj, "Kotel"));
  EXPECT_EQ(d.txtNumberKotel[0].text(), "90,0");  // the first "Kotel", a heating-only type
  EXPECT_EQ(d.txtNumberKotel[1].text(), "90,0");
  EXPECT_EQ(d.txtNumber[10].text(), "12,0");
  d.cmbZdroj.setListIndex(FindChoice(d.cmbZdroj, "Ohrivac"));
  EXPECT_EQ(d.txtNumberKotel[0].text(), "");
  EXPECT_EQ(d.txtNumber[9].text(), "");
  EXPECT_EQ(d.cmbVystTeplota.listIndex(), -1);
  EXPECT_EQ(d.txtNumberKotel[1].text(), "95,0");
  EXPECT_EQ(d.txtNumber[10].text(), "8,0");
  d.cmbZdroj.setListIndex(FindChoice(d.cmbZdroj, "Kotel"));
  d.cmdOK.Click();
  EXPECT_EQ(d.chkPouzit.value(), 1);
}

TEST_F(SourceDialogEdges, HotWaterTemperatureChain) {
  frmZdrojTV d(rt, env());
  d.Present(SecondHotWaterSource());
  d.show();
  EXPECT_EQ(d.field(3).text(), "10,0");
  d.field(6).setText("45");
  EXPECT_EQ(d.field(4).text(), "45");
  d.field(6).setText("70");
  d.field(6).LostFocus();
  EXPECT_EQ(d.field(6).text(), d.field(7).text());
  d.field(6).setText("5");
  d.field(6).LostFocus();
  EXPECT_EQ(d.field(6).text(), "10,0");
}

// OK checks the ranges of the two sources the system will have: a second source starting below the
// first one's start, or above its own end, is refused and nothing is handed over; 10-30 and 30-55 pass.
TEST_F(SourceDialogEdges, HotWaterRangesOutOfOrderAreRefusedOnOk) {
  frmZdrojTV d(rt, env());
  d.Present(SecondHotWaterSource());
  d.show();
  d.cmbZdroj.setListIndex(FindChoice(d.cmbZdroj, "Free"));
  ASSERT_TRUE(d.cmdOK.enabled());
  for (const char* start : {"5", "60"}) {
    d.field(6).setText(start);  // typed, OK clicked before the box is left
    host.expectMsgBox(vbf::Contains("Opravte prosím zadané teploty."), vbf::MsgResult::OK);
    d.cmdOK.Click();
    EXPECT_EQ(d.chkPouzit.value(), 0) << start;
    EXPECT_TRUE(d.visible()) << start;
    EXPECT_EQ(d.field(6).text(), start);
  }
  d.field(6).setText("30");
  EXPECT_EQ(d.field(4).text(), "30");
  d.cmdOK.Click();
  EXPECT_EQ(d.chkPouzit.value(), 1);
  ASSERT_TRUE(d.result());
  EXPECT_FLOAT_EQ(d.result()->upperTemperatures[0], 30);
  EXPECT_FLOAT_EQ(d.result()->upperTemperatures[1], 55);
}

TEST_F(SourceDialogEdges, AChangedHotWaterSourceShowsTheStoredBoundAndEndsAtTheZonesTemperature) {
  frmZdrojTV d(rt, env());
  SourceRequest r;
  r.adding = false;
  r.count = 2;
  r.slot = 1;
  r.editedName = "Kotel";
  r.shareMode = 1;
  r.coldWater = 12;
  r.hotWater = 58;  // the zone's temperature changed since the ranges were stored
  r.upperTemperatures = {40, 55, 0};
  r.systemNames = {"Kotel", "TC", ""};
  d.Present(r);
  d.show();
  EXPECT_EQ(d.field(3).text(), "12,0");
  EXPECT_EQ(d.field(4).text(), "40,0");
  EXPECT_EQ(d.field(6).text(), "40,0");
  EXPECT_EQ(d.field(7).text(), "58,0");
  // The edited source's rows carry the same caption as in the heating dialog; the other row its position.
  EXPECT_EQ(d.Label50[0].caption(), "Upravovaný zdroj:");
  EXPECT_EQ(d.Label10[0].caption(), "Upravovaný zdroj:");
  EXPECT_EQ(d.Label100[0].caption(), "Upravovaný zdroj:");
  EXPECT_EQ(d.Label50[1].caption(), "2. zdroj:");
  frmZdrojVytap heating(rt, env());
  heating.Present(r);
  EXPECT_EQ(heating.Label10[0].caption(), "Upravovaný zdroj:");
  (void)heating.unload();
}

TEST_F(SourceDialogEdges, ASourceJoiningALoneOneStartsFromTheWholeShareAndMarksFollowTheScreen) {
  host.screenInfo().dpi = 120;
  frmZdrojTV d(rt, env());
  SourceRequest r;
  r.count = 1;
  r.slot = 2;
  r.shareMode = 0;
  r.shares = {60, 0, 0};  // an older zone's lone source short of the whole
  r.systemNames = {"Kotel", "", ""};
  d.Present(r);
  d.show();
  EXPECT_EQ(d.txtNumb[0].text(), "100,0");
  EXPECT_EQ(d.txtNumb[1].text(), "0");
  EXPECT_EQ(d.Shape5_0[0].height(), 315);
  EXPECT_EQ(d.Shape5[2].height(), 315);
  // The cooling dialog's marks round the source and the location follow the screen; the one round
  // the share mode keeps its designed height.
  host.screenInfo().dpi = 110;
  frmZdrojChlaz cooling(rt, env());
  cooling.Present(r);
  cooling.show();
  EXPECT_EQ(cooling.Shape5_0[0].height(), 325);
  EXPECT_EQ(cooling.Shape5[1].height(), 325);
  EXPECT_EQ(cooling.Shape5[2].height(), 339);
}

// The share mode can be chosen only for a system's lone source; with further sources the heating and
// cooling dialogs hide it with its caption, while the hot-water dialog keeps it in sight, greyed.
TEST_F(SourceDialogEdges, TheShareModeIsHiddenOrGreyedOnceTheSystemHasFurtherSources) {
  struct Case {
    int kind;  // 0 heating, 1 cooling, 2 hot water
    int count;
    bool adding, enabled, visible;
  } cases[] = {{0, 0, true, true, true},  {0, 1, false, true, true}, {0, 1, true, false, false},
               {0, 3, false, false, false}, {1, 0, true, true, true}, {1, 2, false, false, false},
               {2, 0, true, true, true},  {2, 1, true, false, true}};
  for (const Case& c : cases) {
    std::unique_ptr<SourceDialogForm> d;
    if (c.kind == 0) d = std::make_unique<frmZdrojVytap>(rt, env());
    else if (c.kind == 1) d = std::make_unique<frmZdrojChlaz>(rt, env());
    else d = std::make_unique<frmZdrojTV>(rt, env());
    SourceRequest r;
    r.count = c.count;
    r.adding = c.adding;
    r.slot = c.adding ? c.count + 1 : 1;
    if (!c.adding) r.editedName = "Kotel";
    d->Present(r);
    const std::string where = std::to_string(c.kind) + "/" + std::to_string(c.count) + (c.adding ? " adding" : " editing");
    EXPECT_EQ(d->cmbPodil.enabled(), c.enabled) << where;
    EXPECT_EQ(d->Label3[4].enabled(), c.enabled) << where;
    EXPECT_EQ(d->cmbPodil.visible(), c.visible) << where;
    EXPECT_EQ(d->Label3[4].visible(), c.visible) << where;
    if (c.kind != 2) {
      EXPECT_EQ(d->Shape5[2].visible(), c.enabled) << where;
    }
    (void)d->unload();
  }
}

// Outside the fixed shares the heating and hot-water dialogs leave the first share as it is; the
// cooling dialog complements it in every mode.
TEST_F(SourceDialogEdges, OnlyCoolingComplementsTheFirstShareOutsideFixedShares) {
  struct Case {
    int kind;  // 0 heating, 1 cooling, 2 hot water
    int mode;
    const char* first;
  } cases[] = {{0, 0, "65,0"}, {0, 1, "100,0"}, {1, 0, "65,0"}, {1, 1, "65,0"}, {2, 0, "65,0"}, {2, 1, "100,0"}, {2, 2, "100,0"}};
  for (const Case& c : cases) {
    std::unique_ptr<SourceDialogForm> d;
    if (c.kind == 0) d = std::make_unique<frmZdrojVytap>(rt, env());
    else if (c.kind == 1) d = std::make_unique<frmZdrojChlaz>(rt, env());
    else d = std::make_unique<frmZdrojTV>(rt, env());
    SourceRequest r;
    r.count = 1;
    r.slot = 2;
    r.shareMode = c.mode;
    r.systemNames = {"X", "", ""};
    d->Present(r);
    d->show();
    d->txtNumb[1].setText("35");
    EXPECT_EQ(d->txtNumb[0].text(), c.first) << c.kind << "/" << c.mode;
    (void)d->unload();
  }
}

// The cooling dialog shows the chosen type read only: the absorption chiller's heat efficiency only
// while its heat is its own, the own carrier's name only for carrier 13, the numbers in their patterns
// and the changed-source box as the type fixes it; a name is looked up in the file whatever its kind,
// and the duplicate test ignores the case of Czech letters.
TEST_F(SourceDialogEdges, CoolingDisplayFollowsTheChosenType) {
  std::vector<EquipmentRecord> types{HeatSource("Čerpadlo", 0, 0, 90), ColdSource("Čerpadlo", 5, 4.5f),
                                     ColdSource("Absorpce", 9, 0.7f, 85), ColdSource("Externí", 9, 0.7f, 85),
                                     ColdSource("Split", 5, 3.2f, 0, 7.5f)};
  types[1].set_f32("ChangeStatus", 2);
  types[2].set_i16("ColdCarrier", 13);
  types[2].set_text("ColdCarrierName", " vlastní ");
  types[2].set_f32("ColdCarrierCo2Factor", 0.5f);
  types[2].set_f32("CondenserCoolingPowerFactor", 0.0125f);
  types[2].set_f32("ChangeStatus", 1);
  types[3].set_i16("ExternalHeatForAbsorption", 1);
  types[3].set_text("ExternalHeatSourceName", "Kotel");
  types[4].set_f32("ChangeStatus", 0);
  WriteEquipmentFile(base_ + "DT5", types);
  frmZdrojChlaz d(rt, env());
  SourceRequest r;
  r.systemNames = {"EXTERNÍ", "", ""};
  d.Present(r);
  d.show();
  auto choose = [&d](std::string_view name) { d.cmbZdroj.setListIndex(FindChoice(d.cmbZdroj, name)); };
  choose("Absorpce");
  EXPECT_TRUE(d.txtNumber[8].visible());
  EXPECT_EQ(d.txtNumber[7].text(), "0,7");
  EXPECT_EQ(d.txtNumber[8].text(), "85,0");
  EXPECT_EQ(d.txtNumber[12].text(), "0,013");
  EXPECT_EQ(d.txtCO2.text(), "0,500");
  EXPECT_TRUE(d.txtNazevEN.visible());
  EXPECT_EQ(d.txtNazevEN.text(), "vlastní");
  EXPECT_EQ(d.chkMenenyZdroj.value(), 1);
  EXPECT_FALSE(d.chkMenenyZdroj.enabled());
  choose("Externí");
  EXPECT_FALSE(d.txtNumber[8].visible());
  EXPECT_EQ(d.chkKVET.value(), 1);
  EXPECT_EQ(d.cmbIdentifKVET.text(), "Kotel");
  EXPECT_FALSE(d.txtNazevEN.visible());
  host.expectMsgBox(vbf::Contains("je již v daném chladícím systému použit"), vbf::MsgResult::OK);
  d.cmdOK.Click();
  EXPECT_TRUE(d.visible());
  EXPECT_FALSE(d.result());
  choose("Split");  // a free changed-source box keeps its tick
  EXPECT_EQ(d.txtNumber[14].text(), "7,5");
  EXPECT_EQ(d.chkMenenyZdroj.value(), 1);
  EXPECT_TRUE(d.chkMenenyZdroj.enabled());
  // The heat source of that name stands first in the file: its record is the one shown.
  choose("Čerpadlo");
  EXPECT_EQ(d.txtNumber[7].text(), "0,0");
  EXPECT_TRUE(d.chkMenenyZdroj.enabled());
  d.cmbZdroj.setListIndex(-1);
  EXPECT_EQ(d.chkMenenyZdroj.value(), 0);
  EXPECT_FALSE(d.cmdOK.enabled());
}

// The help index of each field that F1 looks up; every other control has none. The hot-water dialog
// shares the heating dialog's indexes for the location, the efficiency and the changed-source flag.
TEST_F(SourceDialogEdges, FieldsCarryTheirHelpIndexes) {
  struct Expected {
    std::string choice, shares, location, efficiency, changed, mode;
  };
  const auto check = [](const ChoiceDialogForm& d, const Expected& e, const SourceDialogForm* s) {
    EXPECT_EQ(d.cmbZdroj.tag(), e.choice) << d.name();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(d.txtNumb[k].tag(), e.shares) << d.name() << k;
    EXPECT_EQ(d.cmdOK.tag(), "") << d.name();
    EXPECT_EQ(d.cmdStorno.tag(), "") << d.name();
    if (s == nullptr) return;
    EXPECT_EQ(s->cmbUmisteni.tag(), e.location) << d.name();
    EXPECT_EQ(s->txtNumb5[5].tag(), e.efficiency) << d.name();
    EXPECT_EQ(s->chkMenenyZdroj.tag(), e.changed) << d.name();
    EXPECT_EQ(s->cmbPodil.tag(), e.mode) << d.name();
  };
  frmZdrojVytap heating(rt, env());
  heating.Present(SourceRequest{});
  check(heating, {"743", "194", "744", "745", "746", "852"}, &heating);
  frmZdrojTV water(rt, env());
  water.Present(SourceRequest{});
  check(water, {"765", "218", "744", "745", "746", "766"}, &water);
  EXPECT_EQ(water.txtNumbT[6].tag(), "767");
  EXPECT_EQ(water.txtNumbT[8].tag(), "767");
  EXPECT_EQ(water.txtNumbT[7].tag(), "");
  frmZdrojChlaz cooling(rt, env());
  cooling.Present(SourceRequest{});
  check(cooling, {"776", "525", "777", "778", "779", "853"}, &cooling);
  frmZdrojVlhkost dehumidifying(rt, HumidityPurpose::Dehumidification, env());
  dehumidifying.Present(SourceRequest{});
  check(dehumidifying, {"759", "760"}, nullptr);
  frmZdrojVlhkost humidifying(rt, HumidityPurpose::Humidification, env());
  humidifying.Present(SourceRequest{});
  check(humidifying, {"753", "752"}, nullptr);
}

// F1, with or without Shift and Ctrl, opens the help of the focused field and never reaches the
// field; a control without a help index opens nothing.
TEST_F(SourceDialogEdges, F1OpensTheFocusedFieldsHelpAndIsSwallowed) {
  shell::ShellState state{shell::SettingsStore(dir_ / "settings"), dir_.string()};
  frmZdrojVlhkost d(rt, HumidityPurpose::Dehumidification, DialogEnvironment{base_, ',', &state, {}});
  d.Present(SourceRequest{});
  d.show();
  std::vector<int> reached;
  d.cmbZdroj.KeyDown += [&](int& key, int) { reached.push_back(key); };
  d.cmdOK.KeyDown += [&](int& key, int) { reached.push_back(key); };
  std::vector<std::string> titles;
  for (const int shift : {0, vbf::key::ShiftMask, vbf::key::CtrlMask}) {
    host.onModal("frmHELP", [&titles](vbf::Form& f) {
      auto& help = dynamic_cast<dialogs::frmHELP&>(f);
      titles.push_back(help.Label2.caption());
      help.cmdNavrat.Click();
    });
    ASSERT_TRUE(d.cmbZdroj.setFocus());
    vbf::ui::key(d, vbf::key::F1, shift);
  }
  EXPECT_EQ(titles, std::vector<std::string>(3, "Zdroj úpravy vlhkosti vzduchu"));
  d.cmdOK.setEnabled(true);
  ASSERT_TRUE(d.cmdOK.setFocus());
  vbf::ui::key(d, vbf::key::F1);  // no help index: no help window (an unhandled one fails the test)
  EXPECT_EQ(titles.size(), 3u);
  for (const int key : reached) EXPECT_NE(key, vbf::key::F1);
}

}  // namespace
}  // namespace zonedialogs
