// The page of energy use in unheated spaces headless: blank and show-then-store parity, the device
// chosen among the task's ventilation types with its copy, the number bounds, and the closing's
// checks and corrections.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <functional>
#include <utility>

#include "common/carrier_factors.h"
#include "common/records/equipment_record.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/task_run_lock.h"
#include "main/calculators/frm_pn.h"
#include "main/ui/page_skeleton.h"
#include "main/pages/unheateduse/frm_filebox13.h"
#include "platform/forms/ui.h"
#include "main/shell/shell_state.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"
#include "testsupport/typed_back.h"

namespace pages {
namespace {

namespace rec = common::records;
using rec::UnheatedSpaceUseRecord;

rec::EquipmentRecord Fan(const char* name, int16_t kind = 0, float power = 500) {
  auto r = rec::new_equipment_record(common::NewRecordCarrierFactorsOn(std::time(nullptr)));
  r.set_text("Name", name);
  r.set_i16("DeviceKind", 3);
  r.set_i16("AirDeviceType", kind);
  r.set_f32("SpecificFanPower", power);
  r.set_i16("FanCarrier", 5);
  return r;
}

UnheatedSpaceUseRecord Garage() {
  auto r = rec::new_unheated_space_use_record();
  r.set_text("SpaceName", "Garáž");
  r.set_f32("LightingPower", 120);
  r.set_f32("FloorSurface", 36);
  r.set_f32("DaylightHours", 250);
  r.set_f32("RequiredIlluminance", 100);
  std::span<char> reserved = r.mutable_bytes().subspan(500, 4);  // carried as read
  std::fill(reserved.begin(), reserved.end(), 'x');
  return r;
}

class UnheatedUsePageTest : public testsupport::HeadlessTest {
 protected:
  UnheatedUsePageTest() {
    state.options.CheckFormsOnClose = true;
    state.DecimalPointIsDot = false;
  }
  frmFilebox13& Open() {
    builder.write();
    UnheatedUseContext c;
    c.taskBase = builder.base();
    c.openEquipmentPage = [this](const std::string& name) {
      opened.push_back(name);
      if (!equipmentPageOpens) return false;
      if (onEquipmentPage) onEquipmentPage();
      return true;
    };
    page = std::make_unique<frmFilebox13>(rt, services, c);
    page->show();
    host.idle();
    return *page;
  }
  std::vector<UnheatedSpaceUseRecord> Uses() const {
    return *rec::read_records<rec::UnheatedSpaceUseRecordLayout>(rec::task_file_path(builder.base(), "DT4"));
  }

  testsupport::TempDir tmp;
  testsupport::TaskBuilder builder{tmp.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), tmp.path().string()};
  PageGlobals globals;
  PageServices services{state, globals, tmp.path() / "HELP32.MDB"};
  std::unique_ptr<frmFilebox13> page;
  std::vector<std::string> opened;
  std::function<void()> onEquipmentPage;  // what the type page does while it is open
  bool equipmentPageOpens = true;          // false: the type file could not be opened or created
};

TEST_F(UnheatedUsePageTest, AnEmptyFileGetsTheBlankFormAndTheEmptyFormQuestion) {
  auto& p = Open();
  EXPECT_EQ(p.caption(), "Popis spotřeb energie v nevytápěných prostorech");
  EXPECT_EQ(p.Label23.caption(), "Prostor:");  // the caption of the overview list
  // Each mark a line can carry has its picture in the list's images, so the desktop shows it.
  ASSERT_NE(p.skeleton().list.smallIcons, nullptr);
  for (const char* mark : {"4", "6", "8"}) EXPECT_NE(p.skeleton().list.smallIcons->find(mark), nullptr) << mark;
  EXPECT_EQ(p.cmbDistrOsv.listIndex(), 2);
  EXPECT_TRUE(p.SSPanel1.visible());
  EXPECT_FALSE(p.Shape5[0].visible());  // the device list is closed, so is its outline
  // The outline fits a list box at the screen's resolution, round the list; the notice and the hidden
  // panel have the colour of button faces.
  EXPECT_EQ(p.Shape5[0].height(), 339);
  EXPECT_EQ(p.Shape5[0].top() + p.Shape5[0].height() / 2, p.cmbTypVZT.top() + p.cmbTypVZT.height() / 2);
  for (const vbf::Panel3D* panel : {&p.SSPanel1, &p.SSPanel4}) EXPECT_EQ(panel->backColor(), vbf::Color{0x8000000Fu});
  EXPECT_EQ(p.lblJednotka[9].caption(), "MJ/rok");
  host.expectMsgBox(vbf::Contains("Formulář č. 1 je prázdný."), vbf::MsgResult::No);
  EXPECT_FALSE(p.unload());
  host.expectMsgBox(vbf::Contains("Formulář č. 1 je prázdný."), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
  auto expected = rec::new_unheated_space_use_record();
  expected.set_f32("IncludeInCalculation", 0.0f);
  ASSERT_EQ(Uses().size(), 1u);
  EXPECT_EQ(Uses()[0], expected);
}

// After a store that leaves the form shown, a field typed back to its shown value writes that value
// again instead of keeping what the store wrote.
TEST_F(UnheatedUsePageTest, AFieldTypedBackAfterAStoreWritesItsValueAgain) {
  builder.add<rec::UnheatedSpaceUseRecordLayout>(Garage());
  auto& p = Open();
  testsupport::ExpectTypedBackValueStored(p, p.txtNumber[0], "80", 80, 120,
                                          [this] { return Uses()[0].f32("LightingPower"); });
}

TEST_F(UnheatedUsePageTest, ShowingAndStoringKeepsTheBytes) {
  builder.add<rec::EquipmentRecordLayout>(Fan("Odtah"));
  auto ventilated = Garage();
  ventilated.set_f32("VentilationTimeShare", 10);
  ventilated.set_text("DeviceTypeName", "Odtah");
  ventilated.set_f32("NominalExhaustFlow", 300);
  ventilated.set_f32("AverageExhaustFlow", 200);
  ventilated.set_f32("SpecificFanPower", 450);  // the stored copy is shown, not the type's present value
  ventilated.set_f32("ControlWeightingFactor", 1);
  builder.add<rec::UnheatedSpaceUseRecordLayout>(ventilated);
  builder.add<rec::UnheatedSpaceUseRecordLayout>(Garage());
  builder.write();
  const auto before = Uses();
  auto& p = Open();
  EXPECT_EQ(p.cmbTypVZT.text(), "Odtah");
  EXPECT_EQ(p.lblTypVZT.caption(), "1 ventilátor pro podtlakové větrání");
  EXPECT_FALSE(p.SSPanel1.visible());
  EXPECT_TRUE(p.Shape5[0].visible());
  p.GoToNextForm();
  p.GoToFirstForm();
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Uses(), before);
}

// Without forced ventilation the notice covers the flows, the device list and its toolbar; what was
// entered there stays in the form for when the time share comes back.
TEST_F(UnheatedUsePageTest, ATimeShareOfZeroCoversTheVentilationInputsAndKeepsThem) {
  builder.add<rec::EquipmentRecordLayout>(Fan("Odtah"));
  auto ventilated = Garage();
  ventilated.set_f32("VentilationTimeShare", 10);
  ventilated.set_text("DeviceTypeName", "Odtah");
  ventilated.set_f32("NominalExhaustFlow", 300);
  builder.add<rec::UnheatedSpaceUseRecordLayout>(ventilated);
  auto& p = Open();
  const auto ventilationInputs = [&p] {
    std::vector<const vbf::Control*> c{&p.cmbTypVZT, &p.tlbTypVZT};
    for (int i : {14, 16, 17, 18}) c.push_back(&p.txtNumber[i]);
    return c;
  };
  for (const char* share : {"0", "12,5", "-3"}) {
    p.txtNumber[7].setText(share);
    const bool on = std::string(share) == "12,5";
    EXPECT_EQ(p.SSPanel1.visible(), !on) << share;
    EXPECT_EQ(p.Shape5[0].visible(), on) << share;
    for (const vbf::Control* c : ventilationInputs()) EXPECT_EQ(c->enabled(), on) << share << " " << c->name();
  }
  EXPECT_EQ(p.cmbTypVZT.text(), "Odtah");
  EXPECT_EQ(p.txtNumber[16].text(), "300,0");
}
TEST_F(UnheatedUsePageTest, TheDeviceListOffersVentilationTypesAndCopiesTheChosenOne) {
  builder.add<rec::EquipmentRecordLayout>(Fan("Odtah", 0, 500));
  builder.add<rec::EquipmentRecordLayout>(Fan("Teplovzdušný", 4, 900));  // warm-air fans are not offered
  builder.add<rec::EquipmentRecordLayout>(Fan("Bez příkonu", 1, 0));
  builder.add<rec::EquipmentRecordLayout>(Fan("", 3, 700));
  builder.add<rec::UnheatedSpaceUseRecordLayout>(Garage());
  auto& p = Open();
  ASSERT_EQ(p.cmbTypVZT.listCount(), 2);
  EXPECT_EQ(p.cmbTypVZT.dropDownRows(), 20);
  EXPECT_EQ(p.cmbTypVZT.list(1), "Zařízení č. 4");
  p.txtNumber[7].setText("20");
  p.txtNumber[16].setText("300");
  p.txtNumber[18].setText("250");
  const vbf::ListItem& entry = p.skeleton().list.item(1);
  EXPECT_EQ(entry.smallIcon, "6");  // ventilated without a device
  host.expectMsgBox(vbf::Contains("Vybrané ventilační zařízení nelze načíst"), vbf::MsgResult::OK);
  p.cmbTypVZT.setListIndex(1);  // a type without a name cannot be found by it
  EXPECT_EQ(entry.smallIcon, "4") << "the choice stays in the list, and so in the entry";
  p.cmbTypVZT.setListIndex(0);
  p.tlbTypVZT.clickMenu(p.tlbTypVZT.button("ADD").menu("DT5"));
  EXPECT_EQ(opened, std::vector<std::string>{"Odtah"});
  ASSERT_TRUE(p.unload());
  const auto r = Uses()[0];
  EXPECT_EQ(r.text("DeviceTypeName"), "Odtah");
  EXPECT_EQ(r.f32("SpecificFanPower"), 500.0f);
  EXPECT_EQ(r.u8("EnergyCarrier"), 5);
  EXPECT_EQ(r.f32("AverageExhaustFlow"), 250.0f);
}

// A type file cut off inside its last record (a copy broken off) still offers its whole types, and the
// chosen one is found and copied.
TEST_F(UnheatedUsePageTest, ACutOffTypeFileStillOffersItsWholeTypes) {
  builder.add<rec::EquipmentRecordLayout>(Fan("Odtah", 0, 500));
  builder.add<rec::EquipmentRecordLayout>(Fan("Přívod", 1, 800));
  builder.add<rec::UnheatedSpaceUseRecordLayout>(Garage());
  auto& p = Open();
  std::ofstream(rec::task_file_path(builder.base(), "DT5"), std::ios::binary | std::ios::app) << std::string(100, 'x');
  p.LoadDeviceTypeChoices();
  ASSERT_EQ(p.cmbTypVZT.listCount(), 2);
  p.txtNumber[7].setText("20");
  p.cmbTypVZT.setListIndex(1);  // no message: the type is read
  EXPECT_EQ(p.lblTypVZT.caption(), "přívodní vzduchotechnická jednotka s 1 ventilátorem pro přetlakové větrání");
  p.StoreCurrentForm();
  EXPECT_EQ(Uses()[0].f32("SpecificFanPower"), 800.0f);
}

// The equipment-type page may rename the chosen type (and the record naming it): the list shows the new
// name chosen again with the type's values. "Clear" then leaves the space without a device.
TEST_F(UnheatedUsePageTest, ARenamedTypeIsChosenAgainAndClearLeavesNoDevice) {
  builder.add<rec::EquipmentRecordLayout>(Fan("Odtah", 0, 500));
  auto ventilated = Garage();
  ventilated.set_f32("VentilationTimeShare", 10);
  ventilated.set_text("DeviceTypeName", "Odtah");
  builder.add<rec::UnheatedSpaceUseRecordLayout>(ventilated);
  const auto types = rec::task_file_path(builder.base(), "DT5"), uses = rec::task_file_path(builder.base(), "DT4");
  int pointerMeanwhile = 0;
  // The type page renames the type and the record naming it.
  onEquipmentPage = [this, types, uses, &pointerMeanwhile] {
    pointerMeanwhile = page->mousePointer();
    auto t = *rec::read_records<rec::EquipmentRecordLayout>(types);
    t[0].set_text("Name", "Odtah garáže");
    t[0].set_f32("SpecificFanPower", 650);
    ASSERT_TRUE(rec::write_records<rec::EquipmentRecordLayout>(types, t));
    // The records naming the type are rewritten in place, in the file the page holds open.
    auto file = rec::RecordFile::open(uses, rec::UnheatedSpaceUseRecordLayout::kLength, rec::RecordFile::Mode::ReadWrite);
    ASSERT_TRUE(file);
    auto u = *file->read_record<rec::UnheatedSpaceUseRecordLayout>(1);
    u.set_text("DeviceTypeName", "Odtah garáže");
    ASSERT_TRUE(file->write(1, u.bytes()));
  };
  auto& p = Open();
  ASSERT_EQ(p.cmbTypVZT.text(), "Odtah");
  p.tlbTypVZT.clickMenu(p.tlbTypVZT.button("ADD").menu("DT5"));
  EXPECT_EQ(pointerMeanwhile, vbf::kHourglassPointer);
  EXPECT_EQ(p.mousePointer(), 0);
  EXPECT_EQ(opened, std::vector<std::string>{"Odtah"});
  ASSERT_EQ(p.cmbTypVZT.listCount(), 1);
  EXPECT_EQ(p.cmbTypVZT.listIndex(), 0);
  EXPECT_EQ(p.cmbTypVZT.text(), "Odtah garáže");
  EXPECT_EQ(p.lblTypVZT.caption(), "1 ventilátor pro podtlakové větrání");
  p.StoreCurrentForm();
  EXPECT_EQ(Uses()[0].f32("SpecificFanPower"), 650.0f);  // the copy holds the type as it is now
  p.tlbTypVZT.clickMenu(p.tlbTypVZT.button("ADD").menu("Clear"));
  EXPECT_EQ(p.cmbTypVZT.listIndex(), -1);
  EXPECT_EQ(p.lblTypVZT.caption(), "");
  state.options.CheckFormsOnClose = false;
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Uses()[0].text("DeviceTypeName"), "");
  EXPECT_EQ(Uses()[0].f32("SpecificFanPower"), 0.0f);
}

// The type page that cannot open (its file could not be opened or created, which the user was told)
// leaves the form as it was: the stored copy of the device is not replaced by the type's present values.
TEST_F(UnheatedUsePageTest, AnEquipmentPageThatDoesNotOpenLeavesTheDeviceCopy) {
  builder.add<rec::EquipmentRecordLayout>(Fan("Odtah", 0, 500));
  auto ventilated = Garage();
  ventilated.set_f32("VentilationTimeShare", 10);
  ventilated.set_text("DeviceTypeName", "Odtah");
  ventilated.set_f32("SpecificFanPower", 450);
  builder.add<rec::UnheatedSpaceUseRecordLayout>(ventilated);
  equipmentPageOpens = false;
  auto& p = Open();
  vbf::ui::toolMenu(p.tlbTypVZT, "ADD", "DT5");
  EXPECT_EQ(opened, std::vector<std::string>{"Odtah"});
  EXPECT_EQ(p.mousePointer(), 0);
  EXPECT_EQ(p.cmbTypVZT.text(), "Odtah");
  p.StoreCurrentForm();
  EXPECT_EQ(Uses()[0].f32("SpecificFanPower"), 450.0f);
  state.options.CheckFormsOnClose = false;
  ASSERT_TRUE(p.unload());
}

TEST_F(UnheatedUsePageTest, LeavingANumberAppliesItsBounds) {
  state.options.CheckLimits = true;
  builder.add<rec::UnheatedSpaceUseRecordLayout>(Garage());
  auto& p = Open();
  struct Case {
    int i;
    const char* typed;
    const char* shown;
    bool marked;
  };
  for (const Case& c : {Case{7, "150", "100", false}, Case{3, "0,3", "0,3", true}, Case{3, "1,2", "1", false},
                        Case{9, "-5", "0", false}, Case{13, "300,6", "301", false}, Case{6, "0", "0,0", true}}) {
    p.txtNumber[c.i].setText(c.typed);
    p.NumberLeft(c.i);
    EXPECT_EQ(p.txtNumber[c.i].text(), c.shown) << c.i << " " << c.typed;
    EXPECT_EQ(p.cmdNumber[c.i].visible(), c.marked) << c.i << " " << c.typed;
  }
  host.expectMsgBox(vbf::Contains("podlahové plochy prostoru"), vbf::MsgResult::OK);
  p.MarkerClicked(6);
  EXPECT_FALSE(p.cmdNumber[6].visible());
  // No marker while the help window is loaded: the field was left for it.
  vbf::Form help(rt, "frmHELP");
  help.load();
  p.txtNumber[6].setText("0");
  p.NumberLeft(6);
  EXPECT_FALSE(p.cmdNumber[6].visible());
  (void)help.unload();
  // Enter moves on from the numbers but stays in the other electricity use.
  for (const auto& [i, movesOn] : {std::pair{9, false}, std::pair{6, true}}) {
    ASSERT_TRUE(p.txtNumber[i].setFocus()) << i;
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_EQ(p.activeControl() != &p.txtNumber[i], movesOn) << i;
  }
  // ... down the page as it reads, past a disabled field and into the ventilation while there is one.
  p.txtNumber[7].setText("10");
  const struct {
    vbf::Control& from;
    vbf::Control& to;
  } moves[] = {{p.txtNumber[4], p.txtNumber[15]}, {p.txtNumber[15], p.txtNumber[13]}, {p.txtNumber[13], p.txtNumber[6]},
               {p.txtNumber[6], p.cmbDistrOsv},   {p.chkCountWp, p.txtNumber[7]},    {p.txtNumber[7], p.cmbTypVZT},
               {p.cmbTypVZT, p.txtNumber[14]},    {p.txtNumber[18], p.txtNumber[9]}};
  for (const auto& m : moves) {
    ASSERT_TRUE(m.from.setFocus()) << m.from.name() << m.from.index();
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_EQ(p.activeControl(), &m.to) << m.from.name() << m.from.index();
  }
  p.txtNumber[6].setText("36");
  p.txtNumber[7].setText("0");
  ASSERT_TRUE(p.unload());
}

TEST_F(UnheatedUsePageTest, ClosingCorrectsTheVentilationOfIncludedSpaces) {
  state.options.CheckFormsOnClose = false;  // every correction without a question
  auto noDevice = Garage();
  noDevice.set_f32("VentilationTimeShare", 10);
  auto flows = Garage();
  flows.set_f32("VentilationTimeShare", 10);
  flows.set_text("DeviceTypeName", "Jednotka");
  flows.set_u8("DeviceKind", 3);
  flows.set_f32("NominalSupplyFlow", 100);
  flows.set_f32("AverageSupplyFlow", 150);
  auto kind = Garage();
  kind.set_f32("VentilationTimeShare", 10);
  kind.set_text("DeviceTypeName", "Odtah");
  kind.set_u8("DeviceKind", 0);
  kind.set_f32("NominalSupplyFlow", 100);
  kind.set_f32("AverageSupplyFlow", 100);
  auto excluded = noDevice;
  excluded.set_f32("IncludeInCalculation", 0);
  for (const auto& r : {noDevice, flows, kind, excluded}) builder.add<rec::UnheatedSpaceUseRecordLayout>(r);
  auto& p = Open();
  ASSERT_TRUE(p.unload());
  const auto uses = Uses();
  EXPECT_EQ(uses[0].f32("VentilationTimeShare"), 0.0f);
  EXPECT_EQ(uses[1].f32("NominalSupplyFlow"), 150.0f);
  EXPECT_EQ(uses[1].f32("VentilationTimeShare"), 10.0f);
  EXPECT_EQ(uses[2].f32("VentilationTimeShare"), 0.0f);
  EXPECT_EQ(uses[3].f32("VentilationTimeShare"), 10.0f);  // not included: not examined
}

TEST_F(UnheatedUsePageTest, NoToALaterQuestionKeepsTheCorrectionAlreadyAccepted) {
  // An extract fan with supply air and a nominal exhaust flow below its average: first the flows are
  // asked about, then the device kind.
  auto r = Garage();
  r.set_f32("VentilationTimeShare", 10);
  r.set_text("DeviceTypeName", "Odtah");
  r.set_u8("DeviceKind", 0);
  r.set_f32("NominalSupplyFlow", 50);
  r.set_f32("AverageSupplyFlow", 50);
  r.set_f32("NominalExhaustFlow", 80);
  r.set_f32("AverageExhaustFlow", 120);
  // Behind a form that passes: the shown form is stored first, without the device the task lacks.
  for (const auto& use : {Garage(), r}) builder.add<rec::UnheatedSpaceUseRecordLayout>(use);
  auto& p = Open();
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("č. 2 není zadaný jmenovitý průtok"), vbf::MsgResult::Yes);
  host.expectMsgBox(vbf::Title("Chyba v zadání zařízení pro dopravu vzduchu"),
                    vbf::Contains("č. 2 je zadán odtahový ventilátor"), vbf::MsgResult::No);
  EXPECT_FALSE(p.unload()) << "No keeps the page open";
  const auto stored = Uses()[1];
  EXPECT_EQ(stored.f32("NominalExhaustFlow"), 120.0f) << "the accepted correction stays in the file";
  EXPECT_EQ(stored.f32("NominalSupplyFlow"), 50.0f);
  EXPECT_EQ(stored.f32("VentilationTimeShare"), 10.0f) << "the refused one is not made";
  state.options.CheckFormsOnClose = false;
  ASSERT_TRUE(p.unload());
}

TEST_F(UnheatedUsePageTest, AnOlderRecordIsShownIncluded) {
  auto old = Garage();
  old.set_text("VersionTag", "2020");
  old.set_f32("IncludeInCalculation", 0);
  builder.add<rec::UnheatedSpaceUseRecordLayout>(old);
  auto& p = Open();
  EXPECT_EQ(p.chkZahrnout.value(), 1);
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Uses()[0].text("VersionTag"), "v2022");
  EXPECT_EQ(Uses()[0].f32("IncludeInCalculation"), 1.0f);
}

TEST_F(UnheatedUsePageTest, TheLightingPowerEstimateOnThePowerField) {
  builder.add<rec::UnheatedSpaceUseRecordLayout>(Garage());
  auto& p = Open();
  vbf::Menu& auxiliary = p.skeleton().mnuPomuckyItem[1];
  const auto tip = [&p] { return dynamic_cast<vbf::Label*>(p.findControl("pnlTip"))->caption(); };
  (void)p.txtNumber[6].setFocus();
  EXPECT_FALSE(auxiliary.enabled());
  EXPECT_EQ(tip(), "");
  (void)p.txtNumber[0].setFocus();
  EXPECT_TRUE(auxiliary.enabled());
  EXPECT_EQ(tip(), "K dispozici je pomocný výpočet.");
  // The space's area and illuminance go in (its own space type); power, area and illuminance come back.
  host.onModal("frmPn", [](vbf::Form& f) {
    auto& d = dynamic_cast<calculators::frmPn&>(f);
    EXPECT_EQ(d.txtNumber[0].text(), "36,0");
    EXPECT_EQ(d.Combo1.listIndex(), 26);
    EXPECT_EQ(d.txtNumber[5].text(), "1");
    d.txtNumber[0].setText("40");
    d.txtNumber[4].setText("150");
    d.cmdVypocitat.Click();
    d.cmdOK.Click();
  });
  vbf::ui::menu(auxiliary);
  EXPECT_EQ(p.txtNumber[0].text(), "922,0");  // 0.030 x 40 x 150 x 1 x 6.40 x 0.8 = 921.6
  EXPECT_EQ(p.txtNumber[6].text(), "40");
  EXPECT_EQ(p.txtNumber[13].text(), "150");
  // Cancelled: nothing changes.
  host.onModal("frmPn", [](vbf::Form& f) { dynamic_cast<calculators::frmPn&>(f).cmdZrusit.Click(); });
  (void)p.txtNumber[0].setFocus();
  vbf::ui::menu(auxiliary);
  EXPECT_EQ(p.txtNumber[0].text(), "922,0");
  (void)p.txtNumber[6].setFocus();
  EXPECT_EQ(tip(), "");
  // The options come with the task-related ones locked.
  vbf::Menu& options = p.skeleton().mnuPomuckyItem[3];
  EXPECT_EQ(options.caption(), "Možnosti");
  bool shown = false;
  host.onModal("frmVolby", [&shown](vbf::Form& f) {
    shown = true;
    EXPECT_FALSE(f.findControl("chkZmenaDat")->enabled());
    f.hide();
  });
  vbf::ui::menu(options);
  EXPECT_TRUE(shown);
  ASSERT_TRUE(p.unload());
}

// A form that cannot be stored (here while the calculation runs on the task and the user gives up
// waiting) keeps the equipment page from opening and the typed value shown; closing asks whether to
// end anyway, and ending says it once.
TEST_F(UnheatedUsePageTest, AFormNotStoredKeepsTheEquipmentPageClosedAndTheTypedValueShown) {
  auto ventilated = Garage();
  ventilated.set_f32("VentilationTimeShare", 10);  // the equipment's toolbar serves a ventilated space
  builder.add<rec::UnheatedSpaceUseRecordLayout>(ventilated);
  state.options.CheckFormsOnClose = false;  // the closing's questions on the values are not looked at here
  auto& p = Open();
  const auto before = Uses();
  auto lock = common::TaskRunLock::Take(builder.base());
  ASSERT_TRUE(lock.has_value());
  const auto refused = [this] {
    host.expectMsgBox(vbf::Contains("Pro tuto úlohu právě probíhá výpočet"), vbf::MsgResult::Cancel);
  };
  struct Case {
    const char* command;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"the equipment page", [&p] { vbf::ui::toolMenu(p.tlbTypVZT, "ADD", "DT5"); }},
      {"close the page, not ending", [&] {
         host.expectMsgBox(vbf::Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::No);
         EXPECT_FALSE(p.unload());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    p.txtNumber[0].setText("321");
    refused();
    c.run();
    host.verifyDone();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(p.loaded());
    EXPECT_EQ(p.txtNumber[0].text(), "321");
    EXPECT_EQ(Uses(), before);
  }
  refused();
  host.expectMsgBox(vbf::Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::Yes);
  EXPECT_TRUE(p.unload());
}

}  // namespace
}  // namespace pages
