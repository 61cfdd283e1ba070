// The equipment-type page headless: blank and show-then-store parity, older records, the lists'
// proposals, the in-use marks, the closing's renames, curve and completeness checks, and the types'
// values in the zones and unheated spaces.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "common/carrier_factors.h"
#include "common/task_run_lock.h"
#include "common/records/record_file.h"
#include "common/records/unheated_space_use_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "common/string_table.h"
#include "main/pages/equipmenttypes/equipment_codes.h"
#include "main/pages/equipmenttypes/equipment_form_rows.h"
#include "main/pages/equipmenttypes/frm_filebox31.h"
#include "platform/text/fixed_text.h"
#include "main/pages/servicedialogs/frm_krivka_tc.h"
#include "main/pages/servicedialogs/frm_mes_prikon.h"
#include "main/pages/servicedialogs/frm_vyber_tzb.h"
#include "main/shell/shell_state.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"
#include "testsupport/typed_back.h"

namespace pages {
namespace {

namespace rec = common::records;
using rec::EquipmentRecord;
using rec::ZoneRecord;

EquipmentRecord Boiler(const char* name, float efficiency = 92) {
  auto r = equipment::BlankEquipmentForm();
  r.set_text("Name", name);
  r.set_i16("HeatSourceUse", 2);
  r.set_f32("HeatingEfficiency", efficiency);
  r.set_f32("DhwEfficiency", 88);
  r.set_f32("RatedHeatingOutput", 12.5f);
  std::span<char> reserved = r.mutable_bytes().subspan(800, 4);  // carried as read
  std::fill(reserved.begin(), reserved.end(), 'x');
  return r;
}

EquipmentRecord HeatPump(const char* name) {
  auto r = equipment::BlankEquipmentForm();
  r.set_text("Name", name);
  r.set_i16("HeatSourceType", 1);
  r.set_i16("HeatPumpSource", 1);
  r.set_i16("AmbientEnergySource", 1);
  r.set_i16("HeatCarrier", 5);
  r.set_f32("HeatCarrierPrimaryFactor", 2.6f);
  r.set_f32("HeatCarrierCo2Factor", 0.86f);
  r.set_f32("HeatPumpScopHeating", 3.2f);
  r.set_f32("HeatPumpCopDhw", 2.9f);
  r.set_f32("RatedHeatingCop", 3.1f);
  return r;
}

EquipmentRecord Unit(const char* name) {
  auto r = equipment::BlankEquipmentForm();
  r.set_text("Name", name);
  r.set_i16("DeviceKind", 3);
  r.set_i16("AirDeviceType", 3);
  r.set_f32("HeatRecoveryEfficiency", 80);
  r.set_i16("FanSystemClass", 6);
  r.set_f32("SpecificFanPower", 1000);
  for (std::size_t m = 0; m < 12; ++m) r.set_f32("MonthlySpecificFanPower", 1000, m);
  return r;
}

class EquipmentPageTest : public testsupport::HeadlessTest {
 protected:
  EquipmentPageTest() {
    state.options.CheckFormsOnClose = true;
    state.DecimalPointIsDot = false;
  }
  frmFilebox31& Open(int32_t form = 1) {
    builder.write();
    EquipmentTypeContext c;
    c.taskBase = builder.base();
    c.startForm = form;
    c.suffixes = &suffixes;
    page = std::make_unique<frmFilebox31>(rt, services, c);
    page->show();
    host.idle();
    return *page;
  }
  template <class L>
  std::vector<rec::Record<L>> Read() const {
    return *rec::read_records<L>(rec::task_file_path(builder.base(), std::string(L::kFileSuffix)));
  }
  std::vector<EquipmentRecord> Types() const { return Read<rec::EquipmentRecordLayout>(); }
  ZoneRecord& Zone() { return builder.add<rec::ZoneRecordLayout>(rec::new_zone_record()); }

  testsupport::TempDir tmp;
  testsupport::TaskBuilder builder{tmp.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), tmp.path().string()};
  PageGlobals globals;
  PageServices services{state, globals, tmp.path() / "HELP32.MDB"};
  NameSuffixSource suffixes{3};
  std::unique_ptr<frmFilebox31> page;
};

TEST_F(EquipmentPageTest, AnEmptyFileGetsTheBlankForm) {
  auto& p = Open();
  EXPECT_EQ(p.txtString.text(), "1. typ zařízení");
  EXPECT_EQ(p.txtNumber[0].text(), "90,0");
  EXPECT_EQ(p.cmbEnergonositel[0].text(), "zemní plyn");
  EXPECT_EQ(p.txtCO2[4].text(), "0,249");
  EXPECT_TRUE(p.Frame1.visible());
  // The Tools menu: the help, the auxiliary calculation the page does not offer, a line and the options.
  auto& tools = p.skeleton().mnuPomuckyItem;
  EXPECT_EQ(tools[1].caption(), "Pomocný výpočet");
  EXPECT_FALSE(tools[1].enabled());
  (void)p.txtNumber[0].setFocus();
  EXPECT_FALSE(tools[1].enabled());
  EXPECT_EQ(tools[2].caption(), "-");
  EXPECT_EQ(tools[5].caption(), "Možnosti");
  // The long lists drop down far enough for their items.
  EXPECT_EQ(p.cmbEnergonositel[3].dropDownRows(), 30);
  EXPECT_EQ(p.cmbTypZdrojeTeplaEnex.dropDownRows(), 35);
  EXPECT_EQ(p.cmbIdentifKVET.dropDownRows(), 20);
  ASSERT_TRUE(p.unload());
  // Looked at only, the blank type is kept under the name it shows.
  ASSERT_EQ(Types().size(), 1u);
  EXPECT_EQ(platform::text::trim_blanks(Types()[0].text("Name")), "1. typ zařízení");
  std::filesystem::remove(rec::task_file_path(builder.base(), "DT5"));
  auto& edited = Open();
  edited.txtString.setText("Kotel");
  ASSERT_TRUE(edited.unload());
  const auto types = Types();
  ASSERT_EQ(types.size(), 1u);
  auto expected = equipment::BlankEquipmentForm();
  expected.set_text("Name", "Kotel");
  EXPECT_EQ(types[0], expected);
  // The blank form is the new record with what the first items of the lists propose.
  const auto blank = rec::new_equipment_record(common::NewRecordCarrierFactorsOn(std::time(nullptr)));
  EXPECT_EQ(expected.f32("HeatingEfficiency"), blank.f32("HeatingEfficiency"));
  EXPECT_FLOAT_EQ(expected.f32("HeatPumpScopHeating"), 4.6f);
  EXPECT_FLOAT_EQ(expected.f32("ControlFactorCurve", 0), 0.68f);
}

// Opening the page leaves the focused row of the page or dialog that opened it as it was.
// After a store that leaves the form shown, a field typed back to its shown value writes that value
// again instead of keeping what the store wrote.
TEST_F(EquipmentPageTest, AFieldTypedBackAfterAStoreWritesItsValueAgain) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  auto& p = Open();
  testsupport::ExpectTypedBackValueStored(p, p.txtNumber[0], "80", 80, 92,
                                          [this] { return Types()[0].f32("HeatingEfficiency"); });
}

TEST_F(EquipmentPageTest, OpeningKeepsTheCallersFocusedRow) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  globals.CurrentRowNumber = 7;
  (void)Open();
  EXPECT_EQ(globals.CurrentRowNumber, 7);
}

// The notes of the kinds' frames and the captions of every carrier group are the page's texts.
TEST_F(EquipmentPageTest, AWiderWindowWidensTheTipLineUpToTheAddToolbar) {
  auto& p = Open();
  const vbf::Control& tip = p.ctl<vbf::Control>("pnlTip");
  const vbf::Control& add = p.skeleton().tlbAdd;
  const vbf::Twips gap = add.left() - (tip.left() + tip.width());
  const vbf::Twips width = tip.width();
  p.setWidth(p.width() + 3000);
  EXPECT_EQ(tip.width(), width + 3000);
  EXPECT_EQ(add.left() - (tip.left() + tip.width()), gap);
}

TEST_F(EquipmentPageTest, FramesCarryTheirNotesAndCarrierCaptions) {
  auto& p = Open();
  EXPECT_EQ(p.caption(), common::str(17709));
  const std::pair<int, int> notes[] = {{0, 9179}, {1, 17708}, {2, 15814}, {3, 17760}, {4, 17761}};
  for (const auto& [index, text] : notes) EXPECT_EQ(p.lblPoznamka[index].caption(), common::str(text)) << index;
  for (int g = 0; g < 5; ++g) {
    const auto caption = [&](const char* control) {
      return p.ctl<vbf::Label>("lblPopis", equipment::EquipmentFormRowOf(control, g)).caption();
    };
    EXPECT_EQ(caption("txtFNPE"), common::str(17704)) << g;
    EXPECT_EQ(caption("txtCO2"), common::str(8387)) << g;
    EXPECT_EQ(caption("txtNazevEN"), common::str(17705)) << g;
    EXPECT_EQ(caption("cmbEnergonositel"), common::str(8377)) << g;
  }
  const std::pair<int, int> numbers[] = {{0, 17702}, {2, 17696}, {7, 8263}, {12, 8272}, {15, 17757}, {22, 18267}, {33, 19442}};
  for (const auto& [index, text] : numbers)
    EXPECT_EQ(p.ctl<vbf::Label>("lblPopis", equipment::EquipmentFormRowOf("txtNumber", index)).caption(),
              common::str(text)) << index;
  EXPECT_EQ(p.chkKVET.caption(), common::str(8264));
  EXPECT_EQ(p.chkBypass.caption(), common::str(19782));
  EXPECT_EQ(p.cmdKrivka.caption(), common::str(19548));
  EXPECT_EQ(p.cmdImportKalorin.caption(), common::str(18000));
  EXPECT_EQ(p.cmdInfoName.toolTipText(), common::str(17728));
  EXPECT_EQ(p.cmdChangeName.toolTipText(), common::str(19056));
}

TEST_F(EquipmentPageTest, ShowingAndStoringKeepsTheBytes) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  builder.add<rec::EquipmentRecordLayout>(HeatPump("TČ vzduch"));
  builder.add<rec::EquipmentRecordLayout>(Unit("VZT"));
  auto cold = equipment::BlankEquipmentForm();
  cold.set_text("Name", "Chladič");
  cold.set_i16("DeviceKind", 1);
  cold.set_i16("ColdSourceType", 1);
  cold.set_i16("CondenserCoolingType", 10);
  cold.set_f32("SeasonalCoolingFactor", 3.0f);
  cold.set_f32("CondenserCoolingPowerFactor", 0.045f);
  cold.set_f32("RecoolingOperationFactor", 0.9f);
  builder.add<rec::EquipmentRecordLayout>(cold);
  builder.write();
  const auto before = Types();
  auto& p = Open();
  EXPECT_EQ(p.txtNumber[0].text(), "92,0");
  for (int n = 2; n <= 4; ++n) p.GoToNextForm();
  EXPECT_TRUE(p.Frame2.visible());
  EXPECT_EQ(p.txtNumber[7].text(), "3,0");
  p.GoToFirstForm();
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Types(), before);
}

TEST_F(EquipmentPageTest, AnOlderRecordIsStoredInTheCurrentLayout) {
  auto old = Unit("VZT stará");
  old.set_text("VersionTag", " 2020");
  old.set_f32("HasBypass", 0);
  old.set_f32("UsePerformanceCurves", 1);
  old.set_f32("RatedHeatingCop", 7);
  builder.add<rec::EquipmentRecordLayout>(old);
  auto& p = Open();
  EXPECT_EQ(p.chkBypass.value(), 1);
  EXPECT_EQ(p.txtMesPrikon[5].text(), "1000,0");
  ASSERT_TRUE(p.unload());
  const auto stored = Types()[0];
  EXPECT_EQ(stored.text("VersionTag"), "v2022");
  EXPECT_EQ(stored.f32("HasBypass"), 1.0f);
  EXPECT_EQ(stored.f32("UsePerformanceCurves"), 0.0f);
  EXPECT_EQ(stored.f32("RatedHeatingCop"), 0.0f);
  EXPECT_EQ(stored.f32("MonthlySpecificFanPower", 11), 1000.0f);
}

// A change status outside its list (a file not written by the page) shows and stores as "not relevant";
// a typed number is read with the locale's decimal comma, and letters store 0.
TEST_F(EquipmentPageTest, OutOfListStatusAndTypedNumbersAreStoredAsShown) {
  auto boiler = Boiler("Kotel");
  boiler.set_f32("ChangeStatus", 2.6f);
  builder.add<rec::EquipmentRecordLayout>(boiler);
  auto& p = Open();
  EXPECT_EQ(p.Combo9.listIndex(), 0);
  p.txtNumber[9].setText("12,5");
  p.txtNumber[10].setText("abc");
  ASSERT_TRUE(p.unload());
  const auto stored = Types()[0];
  EXPECT_EQ(stored.f32("ChangeStatus"), 0.0f);
  EXPECT_EQ(stored.f32("RatedHeatingOutput"), 12.5f);
  EXPECT_EQ(stored.f32("RatedDhwOutput"), 0.0f);
}

// Every list holds its fixed items, the same on each opening of the page (the lists are emptied before
// they are filled), and the five carrier lists are chosen independently.
TEST_F(EquipmentPageTest, ListsHoldTheirItemsOnEveryOpening) {
  for (int opening = 0; opening < 2; ++opening) {
    auto& p = Open();
    struct Case {
      vbf::ComboBox& list;
      int count;
      int at;  // position of the item checked below
      const char* text;
    };
    const Case cases[] = {
        {p.cmbTypZarizeni, 5, 4, "generátor elektřiny"},
        {p.cmbTypZdrojeTepla, 4, 0, "kotel a obdoba (ohřívač, přímotop, předávací stanice v budově apod.)"},
        {p.cmbVyuzitiZdrojeTepla, 3, 0, "vytápění"},
        {p.cmbZdrojProCerpadlo, 4, 3, "obecný typ"},
        {p.cmbVystTeplota, 3, 2, "55 C"},
        {p.cmbTypKVET, 16, 5, "jednotka s plynovým spalovacím motorem a minimální účinností podle ČSN 730331-1"},
        {p.cmbTypEnergieOkoli, 4, 3, "energie odpadního tepla"},
        {p.cmbTypZdrojeTeplaEnex, 42, 40, "CZT"},
        {p.cmbTeplotaTV, 3, 2, "60 C"},
        {p.cmbTypZdrojeChladu, 13, 12, "obecný typ absorpčního zdroje chladu"},
        {p.cmbIdentifKVET, 1, 0, ""},
        {p.cmbTypZpChlazeni, 12, 10, "přímé chlazení kondenzátoru vzduchem"},
        {p.cmbTypZdrojeChladuEnex, 7, 6, "Jiný zdroj chladu"},
        {p.cmbUcelZdrojeVlhkosti, 2, 1, "odvlhčování vzduchu"},
        {p.cmbTypNucVetr, 6, 5, "2 ventilátory v systému dodávky tepla či chladu vzduchem (např. u teplovzdušného vytápění)"},
        {p.cmbVentSyst, 9, 8, "VZT jednotka s přívodním a odvodním ventilátorem (typ. průměr dle ČSN 730331)"},
        {p.cmbZadaniVahCinitele, 2, 1, "přímé zadání"},
        {p.cmbTypSystemuVent, 6, 1, "systém s regulací otáček s běžnou účinností"},
        {p.Combo9, 3, 2, "neměněné zařízení (v celé budově)"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.list.name());
      EXPECT_EQ(c.list.listCount(), c.count);
      EXPECT_EQ(c.list.list(c.at), c.text);
    }
    EXPECT_EQ(p.cmbTypZdrojeTeplaEnex.list(0), "nespecifikován");
    EXPECT_EQ(p.cmbTypZdrojeTeplaEnex.list(41), "Jiný zdroj tepla");
    for (int g = 0; g < 5; ++g) {
      EXPECT_EQ(p.cmbEnergonositel[g].listCount(), 14);
      EXPECT_EQ(p.cmbEnergonositel[g].list(0), "zemní plyn");
    }
    if (opening == 0) {
      ASSERT_TRUE(p.unload());
      page.reset();
      continue;
    }
    // The carrier lists are independent of one another.
    p.cmbEnergonositel[0].setListIndex(0);
    p.cmbEnergonositel[1].setListIndex(5);
    EXPECT_EQ(p.cmbEnergonositel[1].text(), "elektřina ze sítě");
    EXPECT_EQ(p.cmbEnergonositel[0].text(), "zemní plyn");
    ASSERT_TRUE(p.unload());
    page.reset();
  }
}

TEST_F(EquipmentPageTest, ListsProposeTheirStandardValues) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  auto& p = Open();
  p.cmbEnergonositel[0].setListIndex(9);
  EXPECT_EQ(p.txtFNPE[0].text(), "0,7");  // the factor in force since 1 September 2024 (0,9 before)
  EXPECT_EQ(p.txtCO2[0].text(), "0,000");
  EXPECT_TRUE(p.lblCZT[0].visible());
  EXPECT_FALSE(p.txtFNPE[0].enabled());
  p.cmbEnergonositel[0].setListIndex(13);
  EXPECT_TRUE(p.txtFNPE[0].enabled());
  EXPECT_TRUE(p.txtNazevEN[0].visible());
  p.cmbTypZdrojeTepla.setListIndex(1);
  EXPECT_EQ(p.cmbEnergonositel[0].listIndex(), 5);
  EXPECT_TRUE(p.pnlTC.visible());
  p.cmbVystTeplota.setListIndex(1);
  p.cmbTeplotaTV.setListIndex(2);
  p.cmbZdrojProCerpadlo.setListIndex(1);
  EXPECT_EQ(p.txtNumber[2].text(), "2,9");
  EXPECT_EQ(p.txtNumber[3].text(), "1,9");
  EXPECT_EQ(p.txtNumber[31].text(), "3,1");
  EXPECT_EQ(p.cmbTypEnergieOkoli.listIndex(), 1);
  p.cmbTypZdrojeTepla.setListIndex(3);
  EXPECT_EQ(p.txtNumber[0].text(), "100");
  EXPECT_FALSE(p.txtNumber[0].enabled());
  p.cmbTypZarizeni.setListIndex(1);
  EXPECT_TRUE(p.Frame2.visible());
  EXPECT_FALSE(p.Frame1.visible());
  p.cmbTypZdrojeChladu.setListIndex(10);
  EXPECT_EQ(p.txtNumber[7].text(), "1000000,0");
  EXPECT_EQ(p.cmbTypZpChlazeni.listIndex(), 11);
  p.cmbTypZarizeni.setListIndex(3);
  p.cmbTypNucVetr.setListIndex(3);
  EXPECT_EQ(p.cmbVentSyst.listIndex(), 6);
  EXPECT_EQ(p.txtNumber[21].text(), "1000");
  p.cmbTypSystemuVent.setListIndex(2);
  EXPECT_EQ(p.txtNumber[23].text(), "0,38");
  EXPECT_EQ(p.txtNumber[30].text(), "0,84");
  p.cmbZadaniVahCinitele.setListIndex(1);
  p.txtNumber[22].setText("0,8");
  EXPECT_EQ(p.txtNumber[27].text(), "0,8");
  EXPECT_EQ(p.cmbTypSystemuVent.listIndex(), 4);
  EXPECT_EQ(p.skeleton().list.item(1).subItem(4), "0 %");  // the boiler's recovery field held 0
}

// The weighting-factor chart as drawn: the curve's eight segments (2 px wide) as the factors they
// reach, read back from the plot rectangle (y = 50 for 1, 550 for 0 on a 1000 x 600 scale).
std::vector<double> ChartFactors(const vbf::PictureBox& chart) {
  const double unit = chart.canvas().pixelSize().height / 600.0;
  std::vector<double> y;
  for (const auto& op : chart.canvas().displayList().ops)
    if (const auto* line = std::get_if<platform::draw::LineOp>(&op); line && line->width == 2) {
      if (y.empty()) y.push_back((550 - line->from.y / unit) / 500);
      y.push_back((550 - line->to.y / unit) / 500);
    }
  return y;
}

// The chart follows the control system and, for the own system or direct entry, the flow table as typed.
TEST_F(EquipmentPageTest, TheFanChartFollowsTheControlSystemAndTheTypedFactors) {
  builder.add<rec::EquipmentRecordLayout>(Unit("VZT"));
  auto& p = Open();
  const auto expectFactors = [&p](std::vector<double> want, const std::string& at) {
    const auto got = ChartFactors(p.Picture1);
    ASSERT_EQ(got.size(), 9u) << at;
    for (std::size_t k = 0; k < 9; ++k) EXPECT_NEAR(got[k], want[k], 0.01) << at << " point " << k;
  };
  p.cmbZadaniVahCinitele.setListIndex(0);
  for (int mode : {0, 5}) {
    p.cmbTypSystemuVent.setListIndex(mode);
    expectFactors(std::vector<double>(9, 1.0), "mode " + std::to_string(mode));
  }
  p.cmbTypSystemuVent.setListIndex(1);
  expectFactors({0.68, 0.58, 0.54, 0.54, 0.58, 0.66, 0.75, 0.87, 1.0}, "curve 1");
  // The own system with the table typed: beyond 0..1 clipped, an unreadable text 0, at 100 % the
  // calculated factor reaches 1.
  p.cmbTypSystemuVent.setListIndex(equipment::kOwnControlSystem);
  const char* typed[] = {"1,5", "-0,2", "x", "0,5", "0,5", "0,5", "0,5", "0,5"};
  for (int k = 0; k < 8; ++k) p.txtNumber[23 + k].setText(typed[k]);
  expectFactors({1, 0, 0, 0.5, 0.5, 0.5, 0.5, 0.5, 1}, "own system");
  // Direct entry: a flat table gives a flat line to the last point.
  p.cmbZadaniVahCinitele.setListIndex(1);
  for (int k = 0; k < 8; ++k) p.txtNumber[23 + k].setText("0,5");
  expectFactors(std::vector<double>(9, 0.5), "direct entry");
}

// A stored unit shows what it stored, not what the lists propose: a known fan power and direct-entry
// factors that differ from their average stay on display, and only clearing the box brings the preset.
TEST_F(EquipmentPageTest, AStoredUnitKeepsItsFanPowerAndItsDirectFactors) {
  auto unit = Unit("VZT");
  unit.set_i16("FanPowerKnown", 1);
  unit.set_f32("SpecificFanPower", 1234);
  unit.set_i16("ControlFactorMethod", 1);
  unit.set_i16("FanControlSystem", 4);
  unit.set_f32("ConstantControlFactor", 0.8f);
  for (std::size_t k = 0; k < 8; ++k) unit.set_f32("ControlFactorCurve", 0.5f, k);
  builder.add<rec::EquipmentRecordLayout>(unit);
  auto& p = Open();
  EXPECT_EQ(p.txtNumber[21].text(), "1234,0");
  EXPECT_EQ(p.txtNumber[22].text(), "0,8");
  for (int i = 23; i <= 30; ++i) {
    EXPECT_EQ(p.txtNumber[i].text(), "0,5") << i;
    EXPECT_FALSE(p.txtNumber[i].enabled()) << i;
  }
  EXPECT_TRUE(p.txtNumber[22].enabled());
  EXPECT_FALSE(p.cmbTypSystemuVent.enabled());
  // A known power is never overwritten by the presets, whichever list changes.
  p.cmbTypNucVetr.setListIndex(0);
  EXPECT_EQ(p.cmbVentSyst.listIndex(), 0);
  p.cmbTypNucVetr.setListIndex(5);
  p.cmbVentSyst.setListIndex(7);
  EXPECT_EQ(p.txtNumber[21].text(), "1234,0");
  vbf::ui::click(p.chkPrikonVent);  // cleared: the preset of the current item at once
  EXPECT_EQ(p.txtNumber[21].text(), "4000");
  // Back to the calculation: the control type is free again and keeps its own factors editable.
  p.cmbZadaniVahCinitele.setListIndex(0);
  EXPECT_TRUE(p.cmbTypSystemuVent.enabled());
  EXPECT_FALSE(p.txtNumber[22].enabled());
  EXPECT_TRUE(p.txtNumber[23].enabled());
  p.cmbTypSystemuVent.setListIndex(5);
  EXPECT_EQ(p.txtNumber[26].text(), "1");
  EXPECT_EQ(p.txtNumber[22].text(), "1");
}

// The ventilation device type: the heat recovery only for the units with one or two fans (a type
// without it writes 0, which a unit chosen afterwards shows), and the fan-power wording by the
// number of fans and whether it is a unit.
TEST_F(EquipmentPageTest, AirDeviceTypeDecidesHeatRecoveryAndFanPowerWording) {
  builder.add<rec::EquipmentRecordLayout>(Unit("VZT"));
  auto& p = Open();
  auto& label = p.ctl<vbf::Label>("lblPopis", equipment::EquipmentFormRowOf("txtNumber", 21));
  struct Case {
    int type;
    bool recovery;
    const char* check;
    const char* caption;
  };
  const Case cases[] = {
      {0, false, "je známý jmenovitý měrný příkon ventilátoru", "Jmenovitý měrný příkon ventilátoru:"},
      {1, true, "je známý jmenovitý měrný příkon ventilátoru VZT jednotky", "Jmenovitý měrný příkon ventilátoru VZT jednotky:"},
      {2, true, "je známý jmenovitý měrný příkon ventilátoru VZT jednotky", "Jmenovitý měrný příkon ventilátoru VZT jednotky:"},
      {3, true, "je známý jmenovitý měrný příkon ventilátorů VZT jednotky", "Jmenovitý měrný příkon ventilátorů VZT jednotky:"},
      {4, false, "je známý jmenovitý měrný příkon ventilátoru", "Jmenovitý měrný příkon ventilátoru:"},
      {5, false, "je známý jmenovitý měrný příkon ventilátorů", "Jmenovitý měrný příkon ventilátorů:"},
  };
  for (const Case& c : cases) {
    p.txtNumber[20].setText("80");
    p.cmbTypNucVetr.setListIndex(c.type);
    EXPECT_EQ(p.txtNumber[20].visible(), c.recovery) << c.type;
    EXPECT_EQ(p.chkBypass.visible(), c.recovery) << c.type;
    EXPECT_EQ(p.txtNumber[20].text(), c.recovery ? "80" : "0") << c.type;
    EXPECT_EQ(p.chkPrikonVent.caption(), c.check) << c.type;
    EXPECT_EQ(label.caption(), c.caption) << c.type;
  }
  p.cmbTypNucVetr.setListIndex(3);
  EXPECT_TRUE(p.txtNumber[20].visible());
  EXPECT_EQ(p.txtNumber[20].text(), "0");
  // The own control type opens the factors the curve wrote, unchanged.
  p.cmbTypSystemuVent.setListIndex(3);
  EXPECT_EQ(p.txtNumber[23].text(), "0,19");
  EXPECT_FALSE(p.txtNumber[23].enabled());
  p.cmbTypSystemuVent.setListIndex(4);
  EXPECT_EQ(p.txtNumber[23].text(), "0,19");
  EXPECT_EQ(p.txtNumber[30].text(), "0,82");
  EXPECT_TRUE(p.txtNumber[23].enabled());
}

// The heat-pump type decides which factors are typed: a standard type takes all three from its table
// (and the ambient energy of its kind) and leaves the temperature lists that the use needs; the
// general type takes the factors the use needs and its own ambient energy. Every choice takes the
// factors' limit markers away.
TEST_F(EquipmentPageTest, HeatPumpTypeLocksOrOpensTheFactorsByTypeAndUse) {
  builder.add<rec::EquipmentRecordLayout>(HeatPump("TČ"));
  auto& p = Open();
  p.cmbVystTeplota.setListIndex(2);
  p.cmbTeplotaTV.setListIndex(0);
  struct Case {
    int type, use;
    bool outlet, dhw_temperature, ambient, heating, dhw, nominal;
  };
  const Case cases[] = {
      {0, 0, true, false, false, false, false, false}, {2, 1, false, true, false, false, false, false},
      {1, 2, true, true, false, false, false, false},  {3, 0, false, false, true, true, false, true},
      {3, 1, false, false, true, false, true, true},   {3, 2, false, false, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", use " << c.use);
    for (int i : {2, 3, 31}) {
      p.cmdNumber[i].setVisible(true);
      p.txtNumber[i].setWidth(741);
    }
    p.cmbVyuzitiZdrojeTepla.setListIndex(c.use);
    p.cmbZdrojProCerpadlo.setListIndex(-1);  // no type clears the ambient energy
    EXPECT_EQ(p.cmbTypEnergieOkoli.listIndex(), -1);
    p.cmbTypEnergieOkoli.setListIndex(3);  // waste heat, which no standard type has
    p.cmbZdrojProCerpadlo.setListIndex(c.type);
    EXPECT_EQ(p.cmbVystTeplota.enabled(), c.outlet);
    EXPECT_EQ(p.cmbTeplotaTV.enabled(), c.dhw_temperature);
    EXPECT_EQ(p.cmbTypEnergieOkoli.enabled(), c.ambient);
    EXPECT_EQ(p.cmbTypEnergieOkoli.listIndex(), c.type < 3 ? c.type : 3);
    EXPECT_EQ(p.txtNumber[2].enabled(), c.heating);
    EXPECT_EQ(p.txtNumber[3].enabled(), c.dhw);
    EXPECT_EQ(p.txtNumber[31].enabled(), c.nominal);
    for (int i : {2, 3, 31}) {
      EXPECT_FALSE(p.cmdNumber[i].visible()) << i;
      EXPECT_EQ(p.txtNumber[i].width(), 876) << i;
    }
  }
  // The general type keeps the figures typed; a standard type writes its table's over them, the
  // hot-water factor of the chosen temperature included while the use is heating alone.
  p.txtNumber[2].setText("5,5");
  EXPECT_EQ(p.txtNumber[2].text(), "5,5");
  p.cmbVyuzitiZdrojeTepla.setListIndex(0);
  p.cmbZdrojProCerpadlo.setListIndex(2);
  EXPECT_EQ(p.txtNumber[2].text(), "3,9");
  EXPECT_EQ(p.txtNumber[3].text(), "4,0");
  EXPECT_EQ(p.txtNumber[31].text(), "5,1");
  EXPECT_FALSE(p.cmbTeplotaTV.enabled());
}

// A framed list shows its frame exactly while it can be chosen from, whichever choice opened or
// locked it and also after a stored type is shown.
TEST_F(EquipmentPageTest, AListIsFramedExactlyWhileItCanBeChosenFrom) {
  builder.add<rec::EquipmentRecordLayout>(HeatPump("TČ"));
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  auto& p = Open();
  const auto frame = [&p](int k) { return p.ctl<vbf::Shape>("Shape5", k).visible(); };
  const auto framesFollowTheLists = [&p](const char* step) {
    for (const equipment::EquipmentListFrame& f : equipment::EquipmentListFrames()) {
      const auto& list = p.ctl<vbf::ComboBox>(f.list);
      EXPECT_EQ(p.ctl<vbf::Shape>("Shape5", f.frame).visible(), list.enabled() && list.visible())
          << step << ": " << f.list;
    }
  };
  framesFollowTheLists("shown heat pump");
  for (const equipment::EquipmentListFrame& f : equipment::EquipmentListFrames()) {  // at 96 dpi
    const auto& list = p.ctl<vbf::ComboBox>(f.list);
    const auto& shape = p.ctl<vbf::Shape>("Shape5", f.frame);
    EXPECT_EQ(shape.height(), 339) << f.list;
    EXPECT_EQ(shape.top() * 2 + shape.height(), list.top() * 2 + list.height()) << f.list;
  }
  EXPECT_TRUE(frame(1) && frame(0) && frame(2));
  p.cmbVyuzitiZdrojeTepla.setListIndex(0);  // heating only: no hot-water temperature
  EXPECT_TRUE(frame(6));
  EXPECT_FALSE(frame(7));
  p.cmbZdrojProCerpadlo.setListIndex(equipment::kGeneralHeatPumpType);
  EXPECT_FALSE(frame(6));
  EXPECT_TRUE(frame(20));
  framesFollowTheLists("general heat pump");
  // A type in use keeps its kind: the kind lists lose their frames.
  p.chkUsed.setValue(1);
  EXPECT_FALSE(frame(1) || frame(0) || frame(2));
  p.chkUsed.setValue(0);
  EXPECT_TRUE(frame(1) && frame(0));
  // An absorption cold source takes its heat from a heat source of the page only when ticked.
  p.cmbTypZarizeni.setListIndex(1);
  p.cmbTypZdrojeChladu.setListIndex(9);
  EXPECT_TRUE(frame(21));
  EXPECT_FALSE(frame(17));
  p.chkKVET.setValue(1);
  EXPECT_TRUE(frame(17));
  framesFollowTheLists("external heat");
  p.cmbTypZdrojeChladu.setListIndex(0);
  EXPECT_FALSE(frame(17));
  // The humidity kind has no change status; a known fan power locks the typical powers.
  p.cmbTypZarizeni.setListIndex(2);
  EXPECT_FALSE(frame(22));
  framesFollowTheLists("humidity source");
  p.cmbTypZarizeni.setListIndex(3);
  EXPECT_TRUE(frame(22) && frame(11) && frame(12) && frame(14));
  p.chkPrikonVent.setValue(1);
  p.cmbZadaniVahCinitele.setListIndex(1);
  EXPECT_FALSE(frame(12) || frame(14));
  framesFollowTheLists("fan");
  p.GoToNextForm();
  framesFollowTheLists("shown boiler");
  ASSERT_TRUE(p.unload());
}

TEST_F(EquipmentPageTest, LeavingANumberReformatsMarksAndClamps) {
  state.options.CheckLimits = true;
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  auto& p = Open();
  p.txtNumber[0].setText("150");
  p.NumberLeft(0);
  EXPECT_EQ(p.txtNumber[0].text(), "150,0");
  EXPECT_TRUE(p.cmdNumber[0].visible());
  host.expectMsgBox(vbf::Title("Kontrola hodnot"), vbf::Contains("účinnosti kotle"), vbf::MsgResult::OK);
  p.MarkerClicked(0);
  EXPECT_FALSE(p.cmdNumber[0].visible());
  // The carrier factor's marker: the warning names the quantity, and the field takes its full width back.
  p.txtFNPE[0].setText("7");
  p.FactorLeft(0, false);
  ASSERT_TRUE(p.cmdFNPE[0].visible());
  EXPECT_EQ(p.txtFNPE[0].width(), 876 - 135);
  host.expectMsgBox(vbf::Title("Kontrola hodnot"), vbf::Contains("faktoru neobnovitelné primární energie"),
                    vbf::MsgResult::OK);
  p.cmdFNPE[0].Click();
  EXPECT_FALSE(p.cmdFNPE[0].visible());
  EXPECT_EQ(p.txtFNPE[0].width(), 876);
  p.txtNumber[9].setText("-5");
  p.NumberLeft(9);
  EXPECT_EQ(p.txtNumber[9].text(), "0");
  EXPECT_FALSE(p.cmdNumber[9].visible());
  p.txtNumber[33].setText("120");
  p.NumberLeft(33);
  EXPECT_EQ(p.txtNumber[33].text(), "100");
  // The limits are those of the value as reformatted: 120,004 shows as 120,0 and 1,0004 as 1,0.
  p.txtNumber[0].setText("120,004");
  p.NumberLeft(0);
  EXPECT_EQ(p.txtNumber[0].text(), "120,0");
  EXPECT_FALSE(p.cmdNumber[0].visible());
  p.txtNumber[25].setText("1,0004");
  p.NumberLeft(25);
  EXPECT_EQ(p.txtNumber[25].text(), "1,0");
  p.txtCO2[0].setText("2,0004");
  p.FactorLeft(0, true);
  EXPECT_EQ(p.txtCO2[0].text(), "2,000");
  EXPECT_FALSE(p.cmdCO2[0].visible());
  // Leaving a number or a factor box empties the tip line.
  auto& tip = p.ctl<vbf::Label>("pnlTip");
  tip.setCaption("tip");
  p.NumberLeft(1);
  EXPECT_EQ(tip.caption(), "");
  tip.setCaption("tip");
  p.FactorLeft(2, true);
  EXPECT_EQ(tip.caption(), "");
}

// The heat source's use opens the groups of its side only, for every kind of heat source: a locked
// field loses its limits marker and takes its full width back, and no text or choice changes.
TEST_F(EquipmentPageTest, TheUseOpensTheParametersOfItsSideOnly) {
  state.options.CheckLimits = true;
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  auto& p = Open();
  const auto caption = [&p](vbf::Control& c) {
    return p.ctl<vbf::Label>("lblPopis", equipment::EquipmentFormRowOf(c.name(), c.index()));
  };
  struct Case {
    int type, sub;  // heat-source type; heat-pump source or CHP type (-1: not set)
    std::vector<vbf::Control*> heating, dhw;
    bool chpStandard;
  };
  const std::vector<Case> cases{
      {0, -1, {&p.txtNumber[0]}, {&p.txtNumber[1]}, false},
      {1, equipment::kGeneralHeatPumpType, {&p.txtNumber[2]}, {&p.txtNumber[3]}, false},
      {1, 1, {&p.cmbVystTeplota}, {&p.cmbTeplotaTV}, false},
      {2, equipment::kGeneralChpType, {&p.txtNumber[4]}, {&p.txtNumber[5]}, false},
      {2, 0, {&p.txtNumber[4]}, {&p.txtNumber[5]}, true},
  };
  for (const Case& c : cases) {
    p.cmbTypZdrojeTepla.setListIndex(c.type);
    if (c.type == 1) p.cmbZdrojProCerpadlo.setListIndex(c.sub);
    if (c.type == 2) p.cmbTypKVET.setListIndex(c.sub);
    for (int u : {0, 1, 2, -1}) {
      // The value check had marked the nominal outputs.
      for (int i : {9, 10}) {
        p.cmdNumber[i].setVisible(true);
        p.txtNumber[i].setWidth(741);
      }
      const std::string texts = p.txtNumber[9].text() + p.txtNumber[0].text() + p.txtNumber[2].text();
      p.cmbVyuzitiZdrojeTepla.setListIndex(u);
      const bool heating = u != 1, dhw = u != 0;
      const std::string at = "type " + std::to_string(c.type) + "/" + std::to_string(c.sub) + ", use " + std::to_string(u);
      EXPECT_EQ(p.txtNumber[9].enabled(), heating) << at;
      EXPECT_EQ(p.txtNumber[10].enabled(), dhw) << at;
      EXPECT_EQ(p.ctl<vbf::Label>("lblJednotka", equipment::EquipmentFormRowOf("txtNumber", 9)).enabled(), heating) << at;
      // Locked: no marker, full width; opened: the marker stays as the check left it.
      EXPECT_EQ(p.cmdNumber[9].visible(), heating) << at;
      EXPECT_EQ(p.txtNumber[9].width(), heating ? 741 : 876) << at;
      EXPECT_EQ(p.txtNumber[10].width(), dhw ? 741 : 876) << at;
      for (vbf::Control* g : c.heating) {
        EXPECT_EQ(g->enabled(), heating && !c.chpStandard) << at << " " << g->name();
        EXPECT_EQ(caption(*g).enabled(), heating && !c.chpStandard) << at << " " << g->name();
      }
      for (vbf::Control* g : c.dhw) EXPECT_EQ(g->enabled(), dhw && !c.chpStandard) << at << " " << g->name();
      if (c.type == 1 && c.sub == 1) {
        EXPECT_EQ(p.ctl<vbf::Shape>("Shape5", 6).visible(), heating) << at;
        EXPECT_EQ(p.ctl<vbf::Shape>("Shape5", 7).visible(), dhw) << at;
      }
      EXPECT_EQ(p.txtNumber[9].text() + p.txtNumber[0].text() + p.txtNumber[2].text(), texts) << at;
      EXPECT_EQ(p.cmbTypZdrojeTepla.listIndex(), c.type) << at;
    }
  }
  // District heat: only the nominal outputs follow the use; the efficiencies stay locked at 100.
  p.cmbTypZdrojeTepla.setListIndex(3);
  p.cmbVyuzitiZdrojeTepla.setListIndex(2);
  EXPECT_TRUE(p.txtNumber[9].enabled() && p.txtNumber[10].enabled());
  EXPECT_FALSE(p.txtNumber[0].enabled() || p.txtNumber[1].enabled());
  EXPECT_TRUE(p.pnlKotel.visible());
}

// The heat-source type shows its panel, proposes its carrier (with the carrier's factors), opens the
// total electric power only for a cogeneration unit and fixes district heat at 100 %.
TEST_F(EquipmentPageTest, TheHeatSourceTypeShowsItsPanelAndProposesItsCarrier) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  auto& p = Open();
  const auto label = [&p](const char* kind, int i) {
    return p.ctl<vbf::Label>(kind, equipment::EquipmentFormRowOf("txtNumber", i)).enabled();
  };
  struct Case {
    int type;
    bool boiler, pump, chp;
    int carrier;
    const char* carrierText;
  };
  const Case cases[] = {
      {2, false, false, true, 0, "zemní plyn"},
      {1, false, true, false, 5, "elektřina ze sítě"},
      {3, true, false, false, 10, "ostatní soustavy zásobování tepelnou energií"},
      {0, true, false, false, 0, "zemní plyn"},
  };
  for (const Case& c : cases) {
    // The value check had marked the total electric power.
    p.cmdNumber[11].setVisible(true);
    p.txtNumber[11].setWidth(741);
    p.cmbEnergonositel[0].setListIndex(13);
    p.cmbTypZdrojeTepla.setListIndex(c.type);
    const std::string at = "type " + std::to_string(c.type);
    EXPECT_EQ(p.pnlKotel.visible(), c.boiler) << at;
    EXPECT_EQ(p.pnlTC.visible(), c.pump) << at;
    EXPECT_EQ(p.pnlKVET.visible(), c.chp) << at;
    EXPECT_EQ(p.cmbEnergonositel[0].listIndex(), c.carrier) << at;
    EXPECT_EQ(p.cmbEnergonositel[0].text(), c.carrierText) << at;
    EXPECT_FALSE(p.txtFNPE[0].enabled()) << at;  // a listed carrier's factor, not the own one
    EXPECT_EQ(p.txtNumber[11].enabled(), c.type == 2) << at;
    EXPECT_EQ(label("lblPopis", 11), c.type == 2) << at;
    EXPECT_EQ(label("lblJednotka", 11), c.type == 2) << at;
    EXPECT_FALSE(p.cmdNumber[11].visible()) << at;
    EXPECT_EQ(p.txtNumber[11].width(), 876) << at;
    if (c.type == 3) {
      for (int i : {0, 1}) {
        EXPECT_EQ(p.txtNumber[i].text(), "100") << i;
        EXPECT_FALSE(p.txtNumber[i].enabled() || label("lblPopis", i) || label("lblJednotka", i)) << i;
      }
    }
  }
  // Back to a boiler the efficiencies open again and keep the district heat's 100 until changed.
  EXPECT_TRUE(p.txtNumber[0].enabled() && label("lblPopis", 0) && label("lblJednotka", 0));
  EXPECT_EQ(p.txtNumber[0].text(), "100");
  // With no carriers listed the type still switches the panels and sets no carrier.
  p.cmbEnergonositel[0].clear();
  p.cmbTypZdrojeTepla.setListIndex(1);
  EXPECT_TRUE(p.pnlTC.visible());
  EXPECT_FALSE(p.pnlKotel.visible());
  EXPECT_EQ(p.cmbEnergonositel[0].listIndex(), -1);
}

// The heat pump's output temperature writes the table's heating factor, in the locale's form.
TEST_F(EquipmentPageTest, TheOutputTemperatureWritesTheHeatingFactor) {
  builder.add<rec::EquipmentRecordLayout>(HeatPump("TČ"));
  auto& p = Open();
  p.cmbZdrojProCerpadlo.setListIndex(0);
  p.cmbVystTeplota.setListIndex(1);
  EXPECT_EQ(p.txtNumber[2].text(), "4,0");
  p.cmbVystTeplota.setListIndex(2);
  EXPECT_EQ(p.txtNumber[2].text(), "3,5");
  p.cmbZdrojProCerpadlo.setListIndex(equipment::kGeneralHeatPumpType);
  for (int t : {0, 1, 2}) {
    p.cmbVystTeplota.setListIndex(t);
    EXPECT_EQ(p.txtNumber[2].text(), "2,0") << t;
  }
  // The hot-water temperature writes the hot-water factor alone.
  p.cmbZdrojProCerpadlo.setListIndex(1);  // air/water
  p.txtNumber[2].setText("3,3");
  p.cmbTeplotaTV.setListIndex(1);  // 50 C
  EXPECT_EQ(p.txtNumber[3].text(), "2,4");
  EXPECT_EQ(p.txtNumber[2].text(), "3,3");
  p.cmbZdrojProCerpadlo.setListIndex(equipment::kGeneralHeatPumpType);
  for (int t : {0, 1, 2}) {
    p.cmbTeplotaTV.setListIndex(t);
    EXPECT_EQ(p.txtNumber[3].text(), "2,0") << t;
  }
}

// A prescribed cogeneration unit writes its three efficiencies and locks them; the general type keeps
// what is shown and opens the efficiencies the source's use needs, electricity always.
TEST_F(EquipmentPageTest, TheCogenerationUnitTypeWritesOrOpensTheEfficiencies) {
  auto chp = Boiler("KVET");
  chp.set_i16("HeatSourceType", 2);
  builder.add<rec::EquipmentRecordLayout>(chp);
  auto& p = Open();
  struct Prescribed {
    int type;
    const char *heating, *dhw, *electric;
  };
  for (const Prescribed& c : {Prescribed{3, "85,0", "85,0", "9,0"}, Prescribed{9, "53,0", "53,0", "4,0"},
                              Prescribed{6, "50,0", "50,0", "30,0"}}) {
    p.cmbTypKVET.setListIndex(c.type);
    EXPECT_EQ(p.txtNumber[4].text(), c.heating) << c.type;
    EXPECT_EQ(p.txtNumber[5].text(), c.dhw) << c.type;
    EXPECT_EQ(p.txtNumber[6].text(), c.electric) << c.type;
    for (int k : {4, 5, 6}) EXPECT_FALSE(p.txtNumber[k].enabled()) << c.type << " " << k;
  }
  struct General {
    int use;
    bool heating, dhw;
  };
  for (const General& c : {General{0, true, false}, General{1, false, true}, General{2, true, true}}) {
    p.cmbTypKVET.setListIndex(0);
    p.cmbVyuzitiZdrojeTepla.setListIndex(c.use);
    for (int k : {4, 5, 6}) p.txtNumber[k].setText("61,5");
    p.cmbTypKVET.setListIndex(equipment::kGeneralChpType);
    EXPECT_EQ(p.txtNumber[4].enabled(), c.heating) << c.use;
    EXPECT_EQ(p.txtNumber[5].enabled(), c.dhw) << c.use;
    EXPECT_TRUE(p.txtNumber[6].enabled()) << c.use;
    for (int k : {4, 5, 6}) EXPECT_EQ(p.txtNumber[k].text(), "61,5") << c.use << " " << k;
  }
}

// Showing another type starts with every number field at its full width and no limits marker.
TEST_F(EquipmentPageTest, ShowingATypeClearsTheLimitsMarkers) {
  state.options.CheckLimits = true;
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel A"));
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel B"));
  auto& p = Open();
  for (int i : {0, 21}) {
    p.txtNumber[i].setText("20000");
    p.NumberLeft(i);
    ASSERT_TRUE(p.cmdNumber[i].visible()) << i;
  }
  p.GoToNextForm();
  for (int i = 0; i <= 33; ++i) {
    EXPECT_FALSE(p.cmdNumber[i].visible()) << i;
    EXPECT_EQ(p.txtNumber[i].width(), i >= 23 && i <= 30 ? 570 : 876) << i;
  }
}

// The closing warns about each type that lacks its key parameter, when the check of forms is on.
TEST_F(EquipmentPageTest, ClosingWarnsAboutEachIncompleteType) {
  auto lacking = Boiler("Kotel B", 0);
  lacking.set_i16("HeatSourceUse", 0);  // heating only, with no efficiency for it
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel A"));
  builder.add<rec::EquipmentRecordLayout>(lacking);
  auto& p = Open();
  const auto warning = vbf::Contains("Na formuláři č. 2 (Kotel B) nejsou zadány potřebné parametry");
  host.expectMsgBox(warning, vbf::MsgResult::No);
  EXPECT_FALSE(p.unload());
  state.options.CheckFormsOnClose = false;
  ASSERT_TRUE(p.unload());
}

TEST_F(EquipmentPageTest, LeavingAFieldWithTheHelpOpenOnlyReformats) {
  state.options.CheckLimits = true;
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  auto& p = Open();
  vbf::Form help(rt, "frmHELP");
  help.load();
  p.txtNumber[0].setText("150");
  p.NumberLeft(0);
  EXPECT_EQ(p.txtNumber[0].text(), "150,0");
  EXPECT_FALSE(p.cmdNumber[0].visible());
  p.txtCO2[0].setText("-1");
  p.FactorLeft(0, true);
  EXPECT_EQ(p.txtCO2[0].text(), "-1,000");
  EXPECT_FALSE(p.cmdCO2[0].visible());
  (void)help.unload();
}

// A row is marked for a figure it shows that is missing (a boiler for heating and hot water with
// one of its two efficiencies 0), or for a name another unused type bears up to case and blanks.
TEST_F(EquipmentPageTest, TheListMarksMissingFiguresAndSharedNames) {
  auto half = Boiler("Kotel");
  half.set_f32("DhwEfficiency", 0);
  builder.add<rec::EquipmentRecordLayout>(half);
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel B"));
  builder.add<rec::EquipmentRecordLayout>(Boiler(" kotel b "));
  builder.add<rec::EquipmentRecordLayout>(Unit("VZT"));
  auto& p = Open();
  auto& list = p.skeleton().list;
  // The name and kind stand at the left, the figures centred in their kinds' columns.
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(list.column(c).alignment, c <= 2 ? 0 : 2) << c;
  EXPECT_EQ(list.item(1).subItem(2), "92 + ---");
  EXPECT_EQ(list.item(1).smallIcon, "7");
  EXPECT_EQ(list.item(2).smallIcon, "7");
  EXPECT_EQ(list.item(3).smallIcon, "7");
  EXPECT_EQ(list.item(4).smallIcon, "4");
  // Each mark a row can carry has its picture in the list's images, so the desktop shows it.
  ASSERT_NE(list.smallIcons, nullptr);
  for (const char* mark : {"4", "7", "9"}) EXPECT_NE(list.smallIcons->find(mark), nullptr) << mark;
  // Typing the missing figure clears the shown row's mark at once.
  p.txtNumber[1].setText("88");
  EXPECT_EQ(list.item(1).subItem(2), "92 + 88 %");
  EXPECT_EQ(list.item(1).smallIcon, "4");
  // Typing a name rewrites the row's name and mark only: its figure columns stay as they stand.
  list.item(1).setSubItem(2, "beze změny");
  p.txtString.setText(" KOTEL b");
  EXPECT_EQ(list.item(1).text, " KOTEL b");
  EXPECT_EQ(list.item(1).smallIcon, "7");
  EXPECT_EQ(list.item(1).subItem(2), "beze změny");
  // A name of reserved characters only is cleaned on leaving and stays empty.
  host.expectMsgBox(vbf::Title("Informace"), vbf::Contains("nepřípustné znaky"), vbf::MsgResult::OK);
  p.txtString.setText("&&");
  p.txtString.LostFocus();
  EXPECT_EQ(p.txtString.text(), "");
  p.txtString.setText("  ");
  p.txtString.LostFocus();
  EXPECT_EQ(p.txtString.text(), "1. typ zařízení");
}

// The shared-name mark falls only on the type that no zone uses: the used type of that name keeps its
// in-use mark after the list is rebuilt.
TEST_F(EquipmentPageTest, AnUnusedTypeNamedLikeAUsedOneIsMarkedAndTheUsedOneIsNot) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  builder.add<rec::EquipmentRecordLayout>(Boiler("Jiný"));
  Zone().set_text("vyt_Zdroj.Nazev", "Kotel", 0);
  auto& p = Open();
  auto& list = p.skeleton().list;
  ASSERT_EQ(list.item(1).smallIcon, "9");
  EXPECT_EQ(list.item(2).smallIcon, "4");
  p.GoToNextForm();
  p.txtString.setText(" kotel ");
  p.GoToPreviousForm();  // stores the form and rebuilds the list from the file
  EXPECT_EQ(list.item(1).smallIcon, "9");
  EXPECT_EQ(list.item(2).smallIcon, "7");
  state.options.CheckFormsOnClose = false;
}

// The shown type's row reads its figure from the boxes as they stand, while the record keeps the stored
// value the user has not retyped.
TEST_F(EquipmentPageTest, TheRowFigureReadsTheBoxAsShown) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel", 91.496f));
  auto& p = Open();
  auto& row = p.skeleton().list.item(1);
  EXPECT_EQ(p.txtNumber[0].text(), "91,5");
  p.cmbVyuzitiZdrojeTepla.setListIndex(0);
  EXPECT_EQ(row.subItem(2), "92 %");
  EXPECT_FLOAT_EQ(p.ShownRecord().f32("HeatingEfficiency"), 91.496f);
  ASSERT_TRUE(p.unload());
}

// The shown type's row follows its kind: the figure moves to the new kind's column, and a sub-kind
// that is not chosen leaves the row without the texts of the choice before.
TEST_F(EquipmentPageTest, TheRowFollowsTheKindSwitch) {
  auto cooler = Boiler("Chlazení");
  cooler.set_i16("DeviceKind", 1);
  cooler.set_f32("SeasonalCoolingFactor", 3.2f);
  cooler.set_f32("HeatRecoveryEfficiency", 75);
  builder.add<rec::EquipmentRecordLayout>(cooler);
  auto odd = Boiler("Kotel");
  odd.set_i16("ColdSourceType", 13);  // outside the cold-source list
  builder.add<rec::EquipmentRecordLayout>(odd);
  auto& p = Open();
  auto& row = p.skeleton().list.item(1);
  EXPECT_EQ(row.subItem(1), "zdroj chladu - kompresorové chlazení");
  EXPECT_EQ(row.subItem(3), "3,2");
  p.Combo9.setListIndex(2);
  p.cmbTypZarizeni.setListIndex(3);
  EXPECT_EQ(row.subItem(1), "VZT jednotka/ventilátor");
  EXPECT_EQ(row.subItem(3), "");
  EXPECT_EQ(row.subItem(4), "75 %");
  p.cmbTypZarizeni.setListIndex(2);
  EXPECT_TRUE(p.Frame4.visible());
  EXPECT_FALSE(p.Frame3.visible() || p.Combo9.visible() || p.lblZmena.visible());
  EXPECT_FALSE(p.ctl<vbf::Shape>("Shape5", 22).visible());
  p.cmbTypZarizeni.setListIndex(1);
  EXPECT_TRUE(p.Combo9.visible() && p.ctl<vbf::Shape>("Shape5", 22).visible());
  EXPECT_EQ(p.Combo9.listIndex(), 2);
  EXPECT_EQ(row.subItem(3), "3,2");
  p.GoToNextForm();
  auto& second = p.skeleton().list.item(2);
  EXPECT_EQ(second.subItem(2), "92 + 88 %");
  p.cmbTypZarizeni.setListIndex(1);
  EXPECT_EQ(p.cmbTypZdrojeChladu.listIndex(), -1);
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(second.subItem(c), "") << c;
  ASSERT_TRUE(p.unload());
}

TEST_F(EquipmentPageTest, InUseMarksComeFromZonesUnheatedSpacesAndCoolers) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel 1"));
  builder.add<rec::EquipmentRecordLayout>(Unit("VZT garáž"));
  builder.add<rec::EquipmentRecordLayout>(Boiler("KVJ"));
  auto absorption = equipment::BlankEquipmentForm();
  absorption.set_text("Name", "Absorpce");
  absorption.set_i16("DeviceKind", 1);
  absorption.set_i16("ColdSourceType", 9);
  absorption.set_i16("ExternalHeatForAbsorption", 1);
  absorption.set_text("ExternalHeatSourceName", " kvj ");
  builder.add<rec::EquipmentRecordLayout>(absorption);
  builder.add<rec::EquipmentRecordLayout>(Unit("Generátor"));
  auto& zone = Zone();
  zone.set_text("vyt_Zdroj.Nazev", "  kotel 1 ", 4);
  zone.set_text("gen_Nazev", "Generátor");
  zone.set_i16("ZdrojElektriny", 0);  // the generator is not the zone's source
  auto use = rec::new_unheated_space_use_record();
  use.set_text("DeviceTypeName", "VZT garáž");
  builder.add<rec::UnheatedSpaceUseRecordLayout>(use);
  auto& p = Open();
  const auto types = Types();
  EXPECT_EQ(types[0].i16("InUse"), 1);
  EXPECT_EQ(types[1].i16("InUse"), 1);
  EXPECT_EQ(types[2].i16("InUse"), 0);
  EXPECT_EQ(types[2].i16("UsedAsExternalHeatSource"), 1);
  EXPECT_EQ(types[4].i16("InUse"), 0);
  EXPECT_TRUE(p.txtString.locked());
  EXPECT_TRUE(p.cmdChangeName.visible());
  EXPECT_EQ(p.skeleton().list.item(1).smallIcon, "9");
  // A used type is neither deleted nor cleared.
  host.expectMsgBox(vbf::Contains("Technické zařízení na formuláři č. 1 nelze vymazat"), vbf::MsgResult::OK);
  p.DeleteCurrentFormAsk();
  EXPECT_EQ(Types().size(), 5u);
  host.expectMsgBox(vbf::Contains("nelze vymazat"), vbf::MsgResult::OK);
  p.ClearFormAsk();
  // The heat source that only the absorption cold source names is refused by the toolbar's delete too.
  p.GoToNextForm();
  p.GoToNextForm();
  ASSERT_EQ(p.txtString.text(), "KVJ");
  host.expectMsgBox(vbf::Contains("Technické zařízení na formuláři č. 3 nelze vymazat"), vbf::MsgResult::OK);
  p.skeleton().ToolDelete.Click();
  EXPECT_EQ(Types().size(), 5u);
  // So is a block in which only that heat source is used.
  p.MarkBlockStart();
  p.GoToLastForm();
  p.MarkBlockEnd();
  host.expectMsgBox(vbf::Contains("Vybraný blok nelze vymazat - některé z technických zařízení"), vbf::MsgResult::OK);
  p.DeleteBlockAsk();
  EXPECT_EQ(Types().size(), 5u);
  ASSERT_TRUE(p.unload());
}

// Only an absorption cold source (types 9 and 12) that takes its heat from outside marks the heat
// source it names; a stale mark of a source that no such cold source names any more is cleared in
// the file as soon as a form is shown.
TEST_F(EquipmentPageTest, OnlyAnAbsorptionChillerTakingOutsideHeatMarksItsHeatSource) {
  struct Case {
    const char* source;
    int16_t coldSourceType, externalHeat;
    const char* named;
    int16_t marked;
  };
  const Case cases[] = {
      {"KVJ A", 10, 1, "KVJ A", 0},   // adiabatic or free cooling: its leftover name does not count
      {"KVJ B", 12, 0, "KVJ B", 0},   // an absorption chiller on its own heat
      {"KVJ C", 12, 1, " kvj c ", 1}, // names compared trimmed and in any case
  };
  for (const Case& c : cases) {
    auto source = Boiler(c.source);
    source.set_i16("UsedAsExternalHeatSource", 1);  // stale, from an earlier state of the file
    builder.add<rec::EquipmentRecordLayout>(source);
    auto cold = equipment::BlankEquipmentForm();
    cold.set_text("Name", std::string("Chladič ") + c.source);
    cold.set_i16("DeviceKind", 1);
    cold.set_i16("ColdSourceType", c.coldSourceType);
    cold.set_i16("ExternalHeatForAbsorption", c.externalHeat);
    cold.set_text("ExternalHeatSourceName", c.named);
    builder.add<rec::EquipmentRecordLayout>(cold);
  }
  (void)Open();
  const auto types = Types();
  for (std::size_t k = 0; k < std::size(cases); ++k)
    EXPECT_EQ(types[2 * k].i16("UsedAsExternalHeatSource"), cases[k].marked) << cases[k].source;
}

// A store refused while a run holds the task ends the rename of a used type before its dialog, and the
// closing asks whether to end anyway; ended, the refusal is not repeated and nothing typed is stored.
TEST_F(EquipmentPageTest, ARefusedStoreEndsTheRenameAndTheClosingAsksWhetherToEndAnyway) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel 1"));
  Zone().set_text("vyt_Zdroj.Nazev", "Kotel 1", 4);
  auto& p = Open();
  ASSERT_TRUE(p.cmdChangeName.visible());
  const auto before = Types();
  p.txtNumber[0].setText("91");  // the boiler's efficiency
  auto lock = common::TaskRunLock::Take(builder.base());
  ASSERT_TRUE(lock.has_value());
  const auto refused = [this] {
    host.expectMsgBox(vbf::Contains("Pro tuto úlohu právě probíhá výpočet"), vbf::MsgResult::Cancel);
  };
  refused();
  vbf::ui::click(p.cmdChangeName);  // no name asked for
  host.verifyDone();
  EXPECT_EQ(p.txtString.text(), "Kotel 1");
  EXPECT_EQ(p.txtNumber[0].text(), "91");
  refused();
  host.expectMsgBox(vbf::Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::Yes);
  EXPECT_TRUE(p.unload());
  host.verifyDone();
  lock.reset();
  EXPECT_EQ(Types(), before);
}

// A zone file that is not a whole number of records names nothing: a stale mark goes, the unheated
// spaces still count.
TEST_F(EquipmentPageTest, AZoneFileOfTheWrongLengthNamesNoType) {
  auto stale = Boiler("Kotel 1");
  stale.set_i16("InUse", 1);
  builder.add<rec::EquipmentRecordLayout>(stale);
  builder.add<rec::EquipmentRecordLayout>(Unit("VZT garáž"));
  auto use = rec::new_unheated_space_use_record();
  use.set_text("DeviceTypeName", "VZT garáž");
  builder.add<rec::UnheatedSpaceUseRecordLayout>(use);
  auto zone = rec::new_zone_record();
  zone.set_text("vyt_Zdroj.Nazev", "Kotel 1", 0);
  std::vector<char> bytes(zone.bytes().begin(), zone.bytes().end());
  bytes.push_back('\0');
  std::ofstream(rec::task_file_path(builder.base(), "DT2"), std::ios::binary).write(bytes.data(), std::ssize(bytes));
  Open();
  const auto types = Types();
  EXPECT_EQ(types[0].i16("InUse"), 0);
  EXPECT_EQ(types[1].i16("InUse"), 1);
  ASSERT_TRUE(page->unload());
}

TEST_F(EquipmentPageTest, ChoosingTheExternalHeatSourceMarksItAtOnce) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel 1"));
  builder.add<rec::EquipmentRecordLayout>(Boiler("KVJ"));
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel 3"));
  auto absorption = equipment::BlankEquipmentForm();
  absorption.set_text("Name", "Absorpce");
  absorption.set_i16("DeviceKind", 1);
  absorption.set_i16("ColdSourceType", 9);
  absorption.set_i16("ExternalHeatForAbsorption", 1);
  absorption.set_text("ExternalHeatSourceName", " kotel 1 ");
  builder.add<rec::EquipmentRecordLayout>(absorption);
  auto& p = Open(4);
  const auto marks = [this] {
    std::vector<int> m;
    for (const auto& r : Types()) m.push_back(r.i16("UsedAsExternalHeatSource"));
    return m;
  };
  EXPECT_EQ(marks(), (std::vector<int>{1, 0, 0, 0}));
  p.chkKVET.setValue(0);
  p.chkKVET.setValue(1);
  ASSERT_EQ(p.cmbIdentifKVET.listCount(), 3);
  // The chosen source is marked before the cold source is stored; the one it named before keeps its
  // mark while the stored record still names it.
  p.cmbIdentifKVET.setListIndex(1);
  EXPECT_EQ(marks(), (std::vector<int>{1, 1, 0, 0}));
  p.cmbIdentifKVET.setListIndex(2);
  EXPECT_EQ(marks(), (std::vector<int>{1, 0, 1, 0}));
}

// The kind of cold source sets its EER over what was typed, and an absorption chiller takes its heat
// from a heat source of the page only when the page has one; otherwise it makes its own heat.
TEST_F(EquipmentPageTest, ColdSourceTypeSetsTheEerAndTheHeatOfAnAbsorptionChiller) {
  auto cooler = equipment::BlankEquipmentForm();
  cooler.set_text("Name", "Chladič");
  cooler.set_i16("DeviceKind", 1);
  builder.add<rec::EquipmentRecordLayout>(cooler);
  auto& p = Open();
  p.cmbTypZdrojeChladu.setListIndex(9);  // no heat source on the page
  EXPECT_FALSE(p.chkKVET.enabled());
  EXPECT_EQ(p.chkKVET.value(), 0);
  EXPECT_TRUE(p.txtNumber[8].visible());
  EXPECT_EQ(p.txtNumber[8].text(), "90");
  EXPECT_EQ(p.txtNumber[7].text(), "0,7");
  EXPECT_FALSE(p.txtNumber[7].enabled());
  p.cmbTypZdrojeChladu.setListIndex(12);
  EXPECT_TRUE(p.txtNumber[7].enabled());
  EXPECT_TRUE(p.txtNumber[8].visible());
  p.txtNumber[7].setText("0,9");
  p.cmbTypZdrojeChladu.setListIndex(11);
  EXPECT_EQ(p.txtNumber[7].text(), "3,0");
  EXPECT_TRUE(p.txtNumber[7].enabled());
  EXPECT_FALSE(p.txtNumber[8].visible());
  p.cmbTypZdrojeChladu.setListIndex(10);
  EXPECT_EQ(p.txtNumber[7].text(), "1000000,0");
  EXPECT_FALSE(p.txtNumber[7].enabled());
  EXPECT_EQ(p.txtNumber[12].text() + "|" + p.txtNumber[13].text(), "0|0");
}

// The condenser cooling method follows the cold source's condenser: an air-cooled source takes direct air
// cooling, a water-cooled one never keeps it; a preset locks the two coefficients, the general method
// opens them with what they held. A stored type shows its own coefficients, not the method's preset.
TEST_F(EquipmentPageTest, TheCondenserMethodFitsTheColdSourceAndPresetsItsCoefficients) {
  auto cooler = equipment::BlankEquipmentForm();
  cooler.set_text("Name", "Chladič");
  cooler.set_i16("DeviceKind", 1);
  cooler.set_i16("ColdSourceType", 0);
  cooler.set_i16("CondenserCoolingType", 5);
  cooler.set_f32("CondenserCoolingPowerFactor", 0.05f);
  cooler.set_f32("RecoolingOperationFactor", 0.4f);
  builder.add<rec::EquipmentRecordLayout>(cooler);
  auto& p = Open();
  const auto shown = [&p] { return p.txtNumber[12].text() + "|" + p.txtNumber[13].text(); };
  const auto locked = [&p] {
    const int row = equipment::EquipmentFormRowOf("txtNumber", 12);
    const bool labels = p.ctl<vbf::Label>("lblPopis", row).enabled() || p.ctl<vbf::Label>("lblJednotka", row).enabled() ||
                        p.ctl<vbf::Label>("lblPopis", equipment::EquipmentFormRowOf("txtNumber", 13)).enabled();
    return !p.txtNumber[12].enabled() && !p.txtNumber[13].enabled() && !labels;
  };
  EXPECT_EQ(p.cmbTypZpChlazeni.listIndex(), 5);
  EXPECT_EQ(shown(), "0,05|0,4");
  EXPECT_TRUE(locked());

  p.cmbTypZdrojeChladu.setListIndex(1);  // air-cooled: method 5 gives way to direct air cooling
  EXPECT_EQ(p.cmbTypZpChlazeni.listIndex(), 10);
  EXPECT_EQ(shown(), "0,045|0,90");
  p.cmbTypZpChlazeni.setListIndex(0);
  EXPECT_EQ(p.cmbTypZpChlazeni.listIndex(), 10);
  p.cmbTypZpChlazeni.setListIndex(11);
  EXPECT_EQ(p.cmbTypZpChlazeni.listIndex(), 11);
  EXPECT_FALSE(locked());
  EXPECT_TRUE(p.txtNumber[12].enabled() && p.txtNumber[13].enabled());
  EXPECT_EQ(shown(), "0,045|0,90");

  p.cmbTypZpChlazeni.setListIndex(10);
  p.cmbTypZdrojeChladu.setListIndex(2);  // water-cooled: no direct air cooling, the values stay
  EXPECT_EQ(p.cmbTypZpChlazeni.listIndex(), 11);
  EXPECT_TRUE(p.txtNumber[12].enabled());
  EXPECT_EQ(shown(), "0,045|0,90");

  const std::pair<int, const char*> presets[] = {{4, "0,045|0,08"}, {9, "0,045|0,65"}, {3, "0,018|0,12"}};
  for (const auto& [method, values] : presets) {
    p.cmbTypZpChlazeni.setListIndex(method);
    EXPECT_EQ(shown(), values) << method;
    EXPECT_TRUE(locked()) << method;
  }
  for (int type : {11, 12}) {
    p.cmbTypZdrojeChladu.setListIndex(type);
    EXPECT_EQ(p.cmbTypZpChlazeni.listIndex(), 3) << type;  // a free condenser keeps any method
  }
  ASSERT_TRUE(p.unload());
}

// The purpose of a humidity source shows the panel of its side only and rewrites the type's row: the kind
// and purpose, the purpose's own efficiency in the "Eta,RH" column, and the row's mark.
TEST_F(EquipmentPageTest, TheHumidityPurposeSwitchesItsPanelAndRewritesTheRow) {
  auto dryer = equipment::BlankEquipmentForm();
  dryer.set_text("Name", "Odvlhčovač");
  dryer.set_i16("DeviceKind", 2);
  dryer.set_i16("HumidityPurpose", 1);
  dryer.set_f32("HumidifierEfficiency", 70);
  dryer.set_f32("DehumidifierEfficiency", 0);
  builder.add<rec::EquipmentRecordLayout>(dryer);
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  auto& p = Open();
  auto& row = p.skeleton().list.item(1);
  EXPECT_TRUE(p.pnlOdvlhc.visible());
  EXPECT_FALSE(p.pnlZvlhc.visible());
  EXPECT_EQ(row.subItem(1), "zdroj úpravy vlhkosti vzduchu - odvlhčování vzduchu");
  EXPECT_EQ(row.subItem(5), "---");
  EXPECT_EQ(row.smallIcon, "7");
  p.txtNumber[17].setText("85");
  EXPECT_EQ(row.subItem(5), "85 %");
  EXPECT_EQ(row.smallIcon, "4");
  p.chkUsed.setValue(1);
  p.txtNumber[17].setText("85,2");
  EXPECT_EQ(row.smallIcon, "9");
  p.chkUsed.setValue(0);

  p.cmbUcelZdrojeVlhkosti.setListIndex(0);
  EXPECT_TRUE(p.pnlZvlhc.visible());
  EXPECT_FALSE(p.pnlOdvlhc.visible());
  EXPECT_EQ(row.subItem(1), "zdroj úpravy vlhkosti vzduchu - zvlhčování vzduchu");
  EXPECT_EQ(row.subItem(5), "70 %");
  for (int c : {2, 3, 4, 6}) EXPECT_EQ(row.subItem(c), "") << c;
  EXPECT_EQ(p.txtNumber[17].text(), "85,2");  // the hidden panel keeps its value

  p.txtString.setText("kotel");  // a free type that repeats another row's name needs attention
  p.cmbUcelZdrojeVlhkosti.setListIndex(1);
  EXPECT_EQ(row.smallIcon, "7");
  p.cmbUcelZdrojeVlhkosti.setListIndex(-1);  // no purpose counts as dehumidification
  EXPECT_TRUE(p.pnlOdvlhc.visible());
  EXPECT_FALSE(p.pnlZvlhc.visible());
  p.cmbUcelZdrojeVlhkosti.setListIndex(1);
  p.txtString.setText("Odvlhčovač");
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Types()[0].i16("HumidityPurpose"), 1);
  EXPECT_FLOAT_EQ(Types()[0].f32("DehumidifierEfficiency"), 85.2f);
  EXPECT_FLOAT_EQ(Types()[0].f32("HumidifierEfficiency"), 70);
}

// Enter in a parameter list moves down the page to the next field that can take it, whatever the order
// the controls were made in; while the list has the focus, cut, copy and paste are off.
TEST_F(EquipmentPageTest, EnterInAParameterListMovesToTheFieldBelowIt) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  auto& p = Open();
  auto& edit = p.skeleton().mnuUpravyItem;
  struct Case {
    std::function<void()> setUp;
    vbf::ComboBox* list;
    vbf::Control* next;
  };
  const Case cases[] = {
      {[&] { p.cmbVyuzitiZdrojeTepla.setListIndex(0); }, &p.cmbVyuzitiZdrojeTepla, &p.txtNumber[0]},
      {[&] { p.cmbTypZdrojeTepla.setListIndex(1); }, &p.cmbZdrojProCerpadlo, &p.cmbVystTeplota},
      {[] {}, &p.cmbVystTeplota, &p.txtNumber[9]},  // the hot-water side is off for heating only
      {[&] {
         p.cmbTypZarizeni.setListIndex(1);
         p.cmbTypZdrojeChladu.setListIndex(0);
         p.cmbTypZpChlazeni.setListIndex(11);
       },
       &p.cmbTypZpChlazeni, &p.txtNumber[12]},
      {[&] { p.cmbTypZpChlazeni.setListIndex(0); }, &p.cmbTypZpChlazeni, &p.txtNumber[14]},  // presets locked
      {[&] {
         p.cmbTypZarizeni.setListIndex(2);
         p.cmbUcelZdrojeVlhkosti.setListIndex(0);
       },
       &p.cmbUcelZdrojeVlhkosti, &p.txtNumber[15]},
      {[&] { p.cmbUcelZdrojeVlhkosti.setListIndex(1); }, &p.cmbUcelZdrojeVlhkosti, &p.txtNumber[17]},
      {[&] {
         p.cmbTypZarizeni.setListIndex(3);
         p.cmbZadaniVahCinitele.setListIndex(1);
       },
       &p.cmbZadaniVahCinitele, &p.txtNumber[22]},
      {[] {}, &p.cmbVentSyst, &p.cmbZadaniVahCinitele},  // the typical power is locked
  };
  for (const Case& c : cases) {
    c.setUp();
    ASSERT_TRUE(c.list->setFocus()) << c.list->name();
    for (int item : {3, 4, 5}) EXPECT_FALSE(edit[item].enabled()) << c.list->name() << item;
    const int chosen = c.list->listIndex();
    vbf::ui::key(p, vbf::key::Return);
    EXPECT_EQ(p.activeControl(), c.next) << c.list->name() << " -> " << (p.activeControl() ? p.activeControl()->name() : "-");
    EXPECT_EQ(c.list->listIndex(), chosen);
    // Leaving for a box gives them back (a list below takes them off again).
    EXPECT_EQ(edit[3].enabled(), dynamic_cast<vbf::ComboBox*>(c.next) == nullptr) << c.list->name();
  }
  ASSERT_TRUE(p.unload());
}

TEST_F(EquipmentPageTest, AnAbsorptionChillerKeepsItsExternalHeatWhenThePageHasAHeatSource) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  auto cooler = equipment::BlankEquipmentForm();
  cooler.set_text("Name", "Absorpce");
  cooler.set_i16("DeviceKind", 1);
  builder.add<rec::EquipmentRecordLayout>(cooler);
  auto& p = Open(2);
  p.cmbTypZdrojeChladu.setListIndex(9);
  ASSERT_TRUE(p.chkKVET.enabled());
  p.chkKVET.setValue(1);
  p.cmbTypZdrojeChladu.setListIndex(12);
  EXPECT_TRUE(p.chkKVET.enabled());
  EXPECT_EQ(p.chkKVET.value(), 1);
  EXPECT_FALSE(p.txtNumber[8].visible());
  // No kind chosen: the heat link is switched off but keeps its tick, and the own heat is hidden.
  p.cmbTypZdrojeChladu.setListIndex(-1);
  EXPECT_FALSE(p.chkKVET.enabled());
  EXPECT_FALSE(p.cmbIdentifKVET.enabled());
  EXPECT_EQ(p.chkKVET.value(), 1);
  EXPECT_FALSE(p.txtNumber[8].visible());
  EXPECT_EQ(p.txtNumber[8].text(), "90");
}

TEST_F(EquipmentPageTest, RenamingFollowsOnlyTheColdSourcesThatTakeTheTypesHeat) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel 1"));
  struct Cooler {
    int16_t type, outsideHeat;
    bool follows;
  };
  const Cooler coolers[] = {{9, 1, true}, {12, 1, true}, {9, 0, false}, {0, 1, false}};
  for (const Cooler& c : coolers) {
    auto r = equipment::BlankEquipmentForm();
    r.set_text("Name", "Chlad " + std::to_string(c.type) + std::to_string(c.outsideHeat));
    r.set_i16("DeviceKind", 1);
    r.set_i16("ColdSourceType", c.type);
    r.set_i16("ExternalHeatForAbsorption", c.outsideHeat);
    r.set_text("ExternalHeatSourceName", " kotel 1 ");
    builder.add<rec::EquipmentRecordLayout>(r);
  }
  auto& p = Open();
  p.RenameType("Kotel A");
  const auto types = Types();
  for (std::size_t k = 0; k < std::size(coolers); ++k)
    EXPECT_EQ(platform::text::trim_blanks(types[k + 1].text("ExternalHeatSourceName")),
              coolers[k].follows ? "Kotel A" : "kotel 1")
        << types[k + 1].text("Name");
}

// Every reference follows, the storage tanks' sources and an unused generator included, cut to the
// 75 characters of the field.
TEST_F(EquipmentPageTest, RenamingRewritesEveryReferenceOfTheTask) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel 1"));
  auto& zone = Zone();
  zone.set_text("vyt_Zdroj.Nazev", "kotel 1 ", 4);
  zone.set_text("vyt_nadrz_Zdroj", "KOTEL 1", 2 + 5 * 1);
  zone.set_text("tv_nadrz_Zdroj", " kotel 1", 44);
  zone.set_text("chl_nadrz_Zdroj", "Kotel 1", 0);
  zone.set_text("gen_Nazev", "Kotel 1");
  zone.set_i16("ZdrojElektriny", 0);
  zone.set_text("tv_Zdroj.Nazev", "Kotel 2", 0);
  auto use = rec::new_unheated_space_use_record();
  use.set_text("DeviceTypeName", "KOTEL 1");
  builder.add<rec::UnheatedSpaceUseRecordLayout>(use);
  auto& p = Open();
  const std::string longName = "Kotel " + std::string(80, 'A');
  p.RenameType(longName);
  const std::string stored = longName.substr(0, 75);
  const auto z = Read<rec::ZoneRecordLayout>()[0];
  const auto name = [&](ZoneRecord::Txt field, std::size_t i) {
    return std::string(platform::text::trim_blanks(z.text(field, i)));
  };
  EXPECT_EQ(name("vyt_Zdroj.Nazev", 4), stored);
  EXPECT_EQ(name("vyt_nadrz_Zdroj", 7), stored);
  EXPECT_EQ(name("tv_nadrz_Zdroj", 44), stored);
  EXPECT_EQ(name("chl_nadrz_Zdroj", 0), stored);
  EXPECT_EQ(name("gen_Nazev", 0), stored);
  EXPECT_EQ(name("tv_Zdroj.Nazev", 0), "Kotel 2");
  EXPECT_EQ(platform::text::trim_blanks(Read<rec::UnheatedSpaceUseRecordLayout>()[0].text("DeviceTypeName")), stored);
}

TEST_F(EquipmentPageTest, ClosingCopiesTheTypesIntoZonesAndUnheatedSpaces) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  builder.add<rec::EquipmentRecordLayout>(Unit("VZT"));
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel", 70));  // a later type of the same name is not taken
  auto& zone = Zone();
  zone.set_text("vyt_Zdroj.Nazev", "KOTEL ", 3);
  zone.set_text("tv_Zdroj.Nazev", "kotel", 0);
  zone.set_text("vent_Zarizeni.Nazev", "VZT", 1);
  auto& other = Zone();
  other.set_f32("vyt_Zdroj.Ucinnost", 55, 0);  // names no type: stays
  auto use = rec::new_unheated_space_use_record();
  use.set_text("DeviceTypeName", "vzt");
  builder.add<rec::UnheatedSpaceUseRecordLayout>(use);
  auto& p = Open();
  p.txtNumber[0].setText("84");
  ASSERT_TRUE(p.unload());
  // Used types may share a name: neither is renamed.
  EXPECT_EQ(Types()[2].text("Name"), "Kotel");
  const auto zones = Read<rec::ZoneRecordLayout>();
  EXPECT_EQ(zones[0].f32("vyt_Zdroj.Ucinnost", 3), 84.0f);
  EXPECT_EQ(zones[0].f32("vyt_UcinnostSZTE", 3), 84.0f);
  EXPECT_EQ(zones[0].f32("tv_Zdroj.Ucinnost", 0), 88.0f);
  EXPECT_EQ(zones[0].f32("vyt_Zdroj.TepVykon", 3), 12.5f);
  EXPECT_EQ(zones[0].f32("vent_Zarizeni.ZZT", 1), 80.0f);
  EXPECT_EQ(zones[0].f32("vent_Zarizeni.PodilSPF", 1 + 3 * 5), 0.66f);
  EXPECT_EQ(zones[1].f32("vyt_Zdroj.Ucinnost", 0), 55.0f);
  EXPECT_EQ(Read<rec::UnheatedSpaceUseRecordLayout>()[0].f32("SpecificFanPower"), 1000.0f);
  EXPECT_TRUE(globals.InputDataChanged);
}

TEST_F(EquipmentPageTest, ClosingRefusesInvalidNamedTypesAndIncompleteCurves) {
  auto pump = HeatPump("TČ");
  pump.set_f32("HeatPumpCopDhw", 0);
  pump.set_f32("UsePerformanceCurves", 1);
  builder.add<rec::EquipmentRecordLayout>(pump);
  Zone().set_text("tv_Zdroj.Nazev", "TČ", 2);
  auto& p = Open();
  // The curves are incomplete: No keeps the page open, Yes switches them off.
  host.expectMsgBox(vbf::Contains("nejsou zadány všechny potřebné výkony"), vbf::MsgResult::No);
  EXPECT_FALSE(p.unload());
  host.expectMsgBox(vbf::Contains("nejsou zadány všechny potřebné výkony"), vbf::MsgResult::Yes);
  host.expectMsgBox(vbf::Contains("Pro zařízení s označením 'TČ' jsou zadány nepřípustné parametry (např. účinnost"),
                    vbf::MsgResult::OK);
  EXPECT_FALSE(p.unload());
  EXPECT_EQ(Types()[0].f32("UsePerformanceCurves"), 0.0f);
  p.txtNumber[3].setText("2,5");
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Read<rec::ZoneRecordLayout>()[0].f32("tv_Zdroj.COP", 2), 2.5f);
}

TEST_F(EquipmentPageTest, ClosingMakesTheNamesOfUnusedTypesUnique) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel A"));
  builder.add<rec::EquipmentRecordLayout>(Boiler("kotel a "));
  builder.add<rec::EquipmentRecordLayout>(Boiler(std::string(60, 'K').c_str()));
  builder.add<rec::EquipmentRecordLayout>(Boiler(std::string(60, 'k').c_str()));
  auto& p = Open();
  host.expectMsgBox(vbf::Contains("Název jednoho či více zařízení není jedinečný."), vbf::MsgResult::No);
  EXPECT_FALSE(p.unload());
  host.expectMsgBox(vbf::Contains("Název jednoho či více zařízení není jedinečný."), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
  const auto types = Types();
  EXPECT_TRUE(types[0].text("Name").starts_with("Kotel A_"));
  EXPECT_EQ(types[1].text("Name"), "kotel a");
  // Long names keep 50 characters before the suffix.
  EXPECT_TRUE(types[2].text("Name").starts_with(std::string(50, 'K') + "_"));
  EXPECT_EQ(types[3].text("Name"), std::string(60, 'k'));
}

// Copied types: a named copy takes " (kopie)" within the 75 characters of the name, an unnamed one
// its new form number; no copy counts as used.
TEST_F(EquipmentPageTest, CopiedTypesAreRenamedAndNotInUse) {
  std::string longName;
  for (int i = 0; i < 70; ++i) longName += "ž";
  for (const std::string& name : {std::string("Kotel A"), std::string(), longName})
    builder.add<rec::EquipmentRecordLayout>(Boiler(name.c_str()));
  Zone().set_text("vyt_Zdroj.Nazev", "Kotel A", 0);
  auto& p = Open();
  p.GoToLastForm();
  p.SetBlock(1, 3);
  ASSERT_TRUE(p.InsertBlockAfter(true));
  const auto types = Types();
  ASSERT_EQ(types.size(), 6u);
  EXPECT_EQ(types[0].i16("InUse"), 1);
  EXPECT_EQ(types[3].text("Name"), "Kotel A (kopie)");
  EXPECT_EQ(types[4].text("Name"), "5. typ zařízení");
  EXPECT_EQ(types[5].text("Name"), longName + " (kop");
  for (std::size_t i : {3u, 4u, 5u}) EXPECT_EQ(types[i].i16("InUse"), 0) << i;
}

TEST_F(EquipmentPageTest, ImportTakesAChosenTypeOfAnotherTask) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  Zone().set_text("vyt_Zdroj.Nazev", "Kotel", 0);  // the current type is used: it keeps its name
  testsupport::TaskBuilder other{tmp.path(), "Jina"};
  auto pump = HeatPump("");
  pump.set_text("VersionTag", "2020.4");
  pump.set_f32("UsePerformanceCurves", 1);
  pump.set_f32("HeatingCopCurve", 3, 0);
  pump.set_f32("HasBypass", 0);
  other.add<rec::EquipmentRecordLayout>(Unit("VZT"));
  other.add<rec::EquipmentRecordLayout>(pump);
  other.write();
  {  // a trailing part shorter than a record is ignored
    std::ofstream tail(rec::task_file_path(other.base(), "DT5"), std::ios::binary | std::ios::app);
    tail << std::string(100, 'x');
  }
  auto& p = Open();
  // Storno, or a file that does not exist, changes nothing.
  host.expectFileDialog(rec::task_file_path(other.base(), "DT5").string());
  host.onModal("frmVyberTZB", [](vbf::Form& d) {
    auto& choice = dynamic_cast<servicedialogs::frmVyberTZB&>(d);
    EXPECT_EQ(choice.Combo1.listCount(), 2);
    EXPECT_EQ(choice.Combo1.list(1), "Zařízení č. 2");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(choice.Shape5[i].height(), 339) << i;  // the frames at 96 dpi
    vbf::ui::click(choice.cmdNavrat);
  });
  vbf::ui::click(p.cmdImportKalorin);
  EXPECT_EQ(p.txtNumber[0].text(), "92,0");
  // A cancelled file dialog changes nothing and says nothing; it opened on the file chosen last.
  host.expectFileDialog(std::nullopt);
  vbf::ui::click(p.cmdImportKalorin);
  EXPECT_EQ(p.txtNumber[0].text(), "92,0");
  ASSERT_EQ(host.fileDialogs().size(), 2u);
  const auto& dialog = host.fileDialogs()[0];
  EXPECT_EQ(dialog.title, "Otevření typů TZB z úlohy programu Kalorin");
  EXPECT_EQ(dialog.filter, "seznam TZB (*.dt5)|*.dt5");
  EXPECT_EQ(dialog.flags, 12);
  EXPECT_EQ(host.fileDialogs()[1].fileName, rec::task_file_path(other.base(), "DT5").string());
  host.expectMsgBox(vbf::Contains("data nelze importovat"), vbf::MsgResult::OK);
  p.ImportEquipmentType(tmp.path() / "chybi.DT5");
  host.expectMsgBox(vbf::Contains("data nelze importovat"), vbf::MsgResult::OK);  // a folder is no file
  p.ImportEquipmentType(tmp.path());
  host.onModal("frmVyberTZB", [](vbf::Form& d) {
    auto& choice = dynamic_cast<servicedialogs::frmVyberTZB&>(d);
    choice.Combo3.setListIndex(1);  // the lists are linked
    vbf::ui::click(choice.cmdOK);
  });
  p.ImportEquipmentType(rec::task_file_path(other.base(), "DT5"));
  EXPECT_EQ(p.txtString.text(), "Kotel");
  EXPECT_EQ(p.cmbTypZdrojeTepla.listIndex(), 1);
  EXPECT_EQ(p.txtNumber[2].text(), "3,2");
  // A file that cannot be opened: the file-error prompt, then the page's own message; the form stays.
  if (::geteuid() != 0) {  // root opens every file
    const auto source = rec::task_file_path(other.base(), "DT5");
    std::filesystem::permissions(source, std::filesystem::perms::none);
    host.expectMsgBox(vbf::MsgResult::OK);
    host.expectMsgBox(vbf::Text("Soubor s daty nelze otevřít nebo založit."), vbf::MsgResult::OK);
    p.ImportEquipmentType(source);
    std::filesystem::permissions(source, std::filesystem::perms::owner_all);
    EXPECT_EQ(p.txtNumber[2].text(), "3,2");
  }
  ASSERT_TRUE(p.unload());
  const auto stored = Types()[0];
  EXPECT_EQ(stored.text("Name"), "Kotel");
  EXPECT_EQ(stored.f32("HeatPumpScopHeating"), 3.2f);
  EXPECT_EQ(stored.f32("UsePerformanceCurves"), 0.0f);  // an older record brings no curves
  EXPECT_EQ(stored.f32("HeatingCopCurve", 0), 0.0f);
  EXPECT_EQ(stored.f32("HasBypass"), 1.0f);
}

// A type that a zone uses keeps its kind: an air-handling unit picked for the used boiler's form is
// refused and the form, the file and the zone's copy of its values stay the boiler's; the unused form next to it
// takes the unit.
TEST_F(EquipmentPageTest, ImportKeepsTheKindOfATypeAZoneUses) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  builder.add<rec::EquipmentRecordLayout>(Boiler("Volný"));
  Zone().set_text("vyt_Zdroj.Nazev", "Kotel", 0);
  testsupport::TaskBuilder other{tmp.path(), "Jina"};
  other.add<rec::EquipmentRecordLayout>(Unit("VZT"));
  other.write();
  auto& p = Open();
  ASSERT_EQ(p.chkUsed.value(), 1);
  const auto import = [&] {
    host.onModal("frmVyberTZB", [](vbf::Form& d) {
      auto& choice = dynamic_cast<servicedialogs::frmVyberTZB&>(d);
      choice.Combo1.setListIndex(0);
      vbf::ui::click(choice.cmdOK);
    });
    p.ImportEquipmentType(rec::task_file_path(other.base(), "DT5"));
  };
  host.expectMsgBox(vbf::Contains("Typ použitého zařízení dodatečně změnit nelze"), vbf::MsgResult::OK);
  import();
  EXPECT_EQ(p.cmbTypZarizeni.listIndex(), 0);
  EXPECT_EQ(p.txtString.text(), "Kotel");
  EXPECT_EQ(p.txtNumber[0].text(), "92,0");
  p.GoToNextForm();
  ASSERT_EQ(p.chkUsed.value(), 0);
  import();
  EXPECT_EQ(p.cmbTypZarizeni.listIndex(), 3);
  EXPECT_EQ(p.txtString.text(), "VZT");
  ASSERT_TRUE(p.unload());
  const auto types = Types();
  EXPECT_EQ(types[0].i16("DeviceKind"), 0);
  EXPECT_EQ(types[0].f32("HeatingEfficiency"), 92.0f);
  EXPECT_EQ(types[1].i16("DeviceKind"), 3);
  const auto zone = Read<rec::ZoneRecordLayout>()[0];
  EXPECT_EQ(zone.f32("vyt_Zdroj.Ucinnost", 0), 92.0f);
  EXPECT_EQ(zone.f32("vyt_Zdroj.TepVykon", 0), 12.5f);
}

// The mark of an absorption chiller's heat source follows the imported type: a cold source taken
// into the heat source's form is not marked (its kind and name open, the form deletable), a heat
// source of the same name is.
TEST_F(EquipmentPageTest, AnImportedTypeIsMarkedAsHeatSourceOnlyWhenAChillerNamesIt) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  auto absorption = equipment::BlankEquipmentForm();
  absorption.set_text("Name", "Absorpce");
  absorption.set_i16("DeviceKind", 1);
  absorption.set_i16("ColdSourceType", 9);
  absorption.set_i16("ExternalHeatForAbsorption", 1);
  absorption.set_text("ExternalHeatSourceName", "Kotel");
  builder.add<rec::EquipmentRecordLayout>(absorption);
  testsupport::TaskBuilder other{tmp.path(), "Jina"};
  auto chiller = equipment::BlankEquipmentForm();
  chiller.set_text("Name", "Chladič");
  chiller.set_i16("DeviceKind", 1);
  other.add<rec::EquipmentRecordLayout>(chiller);
  other.add<rec::EquipmentRecordLayout>(Boiler(" KOTEL "));
  other.write();
  auto& p = Open();
  ASSERT_EQ(p.chkKVETused.value(), 1);
  EXPECT_FALSE(p.cmbTypZarizeni.enabled());
  const auto import = [&](int entry) {
    host.onModal("frmVyberTZB", [entry](vbf::Form& d) {
      auto& choice = dynamic_cast<servicedialogs::frmVyberTZB&>(d);
      choice.Combo1.setListIndex(entry);
      vbf::ui::click(choice.cmdOK);
    });
    p.ImportEquipmentType(rec::task_file_path(other.base(), "DT5"));
  };
  import(1);
  EXPECT_EQ(p.txtString.text(), "KOTEL");
  EXPECT_EQ(p.chkKVETused.value(), 1);
  import(0);
  EXPECT_EQ(p.txtString.text(), "Chladič");
  EXPECT_EQ(p.chkKVETused.value(), 0);
  EXPECT_TRUE(p.cmbTypZarizeni.enabled());
  EXPECT_FALSE(p.txtString.locked());
  vbf::ui::click(p.skeleton().ToolNext);
  vbf::ui::click(p.skeleton().ToolBack);
  EXPECT_EQ(p.txtString.text(), "Chladič");
  EXPECT_EQ(p.chkKVETused.value(), 0);
  EXPECT_EQ(Types()[0].i16("UsedAsExternalHeatSource"), 0);
  state.options.CheckFormsOnClose = false;
}

TEST_F(EquipmentPageTest, PerformanceCurvesComeBackRaisedAndTheDialogKeepsItsPlace) {
  builder.add<rec::EquipmentRecordLayout>(HeatPump("TČ"));
  auto& p = Open();
  for (int i = 0; i < 12; ++i) {
    p.txtCOP[i].setText("3");
    p.txtVykon[i].setText("6");
  }
  host.onModal("frmKrivkaTC", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<servicedialogs::frmKrivkaTC&>(d);
    EXPECT_EQ(dialog.txtCOP[4].text(), "3");
    dialog.txtCOP[4].setText("0,3");  // left while the switch is off, then the switch is turned on
    dialog.txtVykon[7].setText("-2");
    dialog.chkPouzitkrivku.setValue(1);
    d.setLeft(1400);
    vbf::ui::click(dialog.cmdOK);
  });
  vbf::ui::click(p.cmdKrivka);
  EXPECT_EQ(p.chkPouzitkrivku.value(), 1);
  EXPECT_EQ(p.txtCOP[4].text(), "0,5");
  EXPECT_EQ(p.txtVykon[7].text(), "0");
  EXPECT_EQ(p.txtCOP[0].text(), "3");
  EXPECT_EQ(state.store.get("Kalorin2023OXA", "Settings", "frmKrivkaTC_Left", ""), "1400");
}

TEST_F(EquipmentPageTest, MonthlyFanPowersComeBackWithTheirMeanAndTheDialogKeepsItsPlace) {
  auto unit = Unit("VZT");
  unit.set_i16("FanPowerKnown", 1);
  builder.add<rec::EquipmentRecordLayout>(unit);
  auto& p = Open();
  host.onModal("frmMesPrikon", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<servicedialogs::frmMesPrikon&>(d);
    EXPECT_EQ(dialog.txtTe[0].text(), "1000,0");
    dialog.txtTe[0].setText("2200");  // (2200 + 11 x 1000) / 12 = 1100
    dialog.chkPouzit.setValue(1);
    d.setLeft(1500);
    vbf::ui::click(dialog.cmdZrusit);
  });
  vbf::ui::click(p.cmdMesPrikon);
  EXPECT_EQ(p.txtMesPrikon[0].text(), "2200");
  EXPECT_EQ(p.chkMesPrikony.value(), 1);
  EXPECT_EQ(p.txtNumber[21].text(), "1100,0");
  EXPECT_FALSE(p.txtNumber[21].enabled());
  EXPECT_EQ(state.store.get("Kalorin2023OXA", "Settings", "frmMesPrikon_Left", ""), "1500");
  // Closed by its frame, the dialog hands its months back as well: it has no cancel.
  host.onModal("frmMesPrikon", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<servicedialogs::frmMesPrikon&>(d);
    dialog.txtTe[0].setText("3400");  // (3400 + 11 x 1000) / 12 = 1200
    vbf::ui::closeBox(d);
  });
  vbf::ui::click(p.cmdMesPrikon);
  EXPECT_EQ(p.txtMesPrikon[0].text(), "3400");
  EXPECT_EQ(p.txtNumber[21].text(), "1200,0");
  ASSERT_TRUE(p.unload());
}

// A form that no zone uses takes the imported name, trimmed, also when another type of the task has it:
// the list row shows the name at once, and the clash is shown as for a typed name.
TEST_F(EquipmentPageTest, AnImportedNameShowsInTheListAndItsClash) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  builder.add<rec::EquipmentRecordLayout>(HeatPump("TČ"));
  testsupport::TaskBuilder other{tmp.path(), "Jina"};
  other.add<rec::EquipmentRecordLayout>(HeatPump(" TČ "));
  other.write();
  auto& p = Open();
  host.expectFileDialog(rec::task_file_path(other.base(), "DT5").string());
  host.onModal("frmVyberTZB", [](vbf::Form& d) {
    auto& choice = dynamic_cast<servicedialogs::frmVyberTZB&>(d);
    choice.Combo1.setListIndex(0);
    vbf::ui::click(choice.cmdOK);
  });
  vbf::ui::click(p.cmdImportKalorin);
  EXPECT_EQ(p.txtString.text(), "TČ");
  EXPECT_TRUE(p.lblWarn.visible());
  const vbf::ListItem& row = p.skeleton().list.item(1);
  EXPECT_EQ(row.text, " TČ");
  EXPECT_EQ(row.smallIcon, "7");  // a name that is not unique
  state.options.CheckFormsOnClose = false;
}

// The import fills the blank form: a fan power that the form shown before knew does not turn, on
// changing to unknown, the source's own fan power into the typical one of its fan class.
TEST_F(EquipmentPageTest, AnImportedFanPowerWinsOverTheTypicalOne) {
  auto known = Unit("VZT");
  known.set_i16("FanPowerKnown", 1);
  known.set_f32("SpecificFanPower", 1234);
  builder.add<rec::EquipmentRecordLayout>(known);
  testsupport::TaskBuilder other{tmp.path(), "Jina"};
  auto src = Unit("Zdroj");
  src.set_i16("FanPowerKnown", 0);
  src.set_f32("SpecificFanPower", 777);
  other.add<rec::EquipmentRecordLayout>(src);
  other.write();
  auto& p = Open();
  EXPECT_EQ(p.chkPrikonVent.value(), 1);
  EXPECT_EQ(p.txtNumber[21].text(), "1234,0");
  host.expectFileDialog(rec::task_file_path(other.base(), "DT5").string());
  host.onModal("frmVyberTZB", [](vbf::Form& d) {
    auto& choice = dynamic_cast<servicedialogs::frmVyberTZB&>(d);
    choice.Combo1.setListIndex(0);
    vbf::ui::click(choice.cmdOK);
  });
  vbf::ui::click(p.cmdImportKalorin);
  EXPECT_EQ(p.chkPrikonVent.value(), 0);
  EXPECT_EQ(p.txtNumber[21].text(), "777,0");
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Types()[0].f32("SpecificFanPower"), 777.0f);
  EXPECT_EQ(Types()[0].text("Name"), "Zdroj");
}

// The use flags lock the name and the kind choices by kind, the external heat source switches the
// cold source's own heat efficiency, and a fan power that stops being known goes back to the typical one.
TEST_F(EquipmentPageTest, UseFlagsLockByKindAndTheSwitchesOpenTheirInputs) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  auto humidifier = equipment::BlankEquipmentForm();
  humidifier.set_text("Name", "Zvlhčovač");
  humidifier.set_i16("DeviceKind", 2);
  builder.add<rec::EquipmentRecordLayout>(humidifier);
  auto cooler = equipment::BlankEquipmentForm();
  cooler.set_text("Name", "Chladič");
  cooler.set_i16("DeviceKind", 1);
  builder.add<rec::EquipmentRecordLayout>(cooler);
  builder.add<rec::EquipmentRecordLayout>(Boiler("KVJ"));
  auto absorption = equipment::BlankEquipmentForm();
  absorption.set_text("Name", "Absorpce");
  absorption.set_i16("DeviceKind", 1);
  absorption.set_i16("ColdSourceType", 9);
  absorption.set_i16("ExternalHeatForAbsorption", 1);
  absorption.set_text("ExternalHeatSourceName", "KVJ");
  builder.add<rec::EquipmentRecordLayout>(absorption);
  builder.add<rec::EquipmentRecordLayout>(Unit("VZT"));
  auto& zone = Zone();
  zone.set_text("vyt_Zdroj.Nazev", "Kotel", 0);
  zone.set_text("hum_Zarizeni.Nazev", "Zvlhčovač");
  zone.set_text("chl_Zdroj.Nazev", "Chladič");
  auto& p = Open();
  const auto locked = [&p] {
    return p.txtString.locked() && p.lblPouzito.visible() && p.cmdChangeName.visible() && !p.cmdInfoName.visible() &&
           !p.cmbTypZarizeni.enabled() && !p.lblTypZarizeni.enabled();
  };
  EXPECT_TRUE(locked());
  EXPECT_FALSE(p.cmbTypZdrojeTepla.enabled());
  EXPECT_FALSE(p.cmbVyuzitiZdrojeTepla.enabled());
  EXPECT_FALSE(p.lblChlazeni.visible());
  p.GoToNextForm();
  EXPECT_TRUE(locked());
  EXPECT_FALSE(p.cmbUcelZdrojeVlhkosti.enabled());
  p.GoToNextForm();
  EXPECT_TRUE(locked());
  EXPECT_TRUE(p.cmbTypZdrojeChladu.enabled());  // the kind of cold source stays open
  p.GoToNextForm();  // named only by the absorption cold source
  EXPECT_TRUE(locked());
  EXPECT_TRUE(p.lblChlazeni.visible());
  EXPECT_FALSE(p.cmbTypZdrojeTepla.enabled());
  p.GoToNextForm();
  EXPECT_FALSE(p.txtString.locked());
  EXPECT_FALSE(p.lblPouzito.visible());
  EXPECT_FALSE(p.lblChlazeni.visible());
  EXPECT_TRUE(p.cmdInfoName.visible());
  EXPECT_FALSE(p.cmdChangeName.visible());
  EXPECT_TRUE(p.cmbTypZarizeni.enabled());
  EXPECT_EQ(p.cmbIdentifKVET.text(), "KVJ");
  EXPECT_FALSE(p.txtNumber[8].visible());
  p.chkKVET.setValue(0);
  EXPECT_TRUE(p.txtNumber[8].visible());
  EXPECT_EQ(p.cmbIdentifKVET.listCount(), 0);
  EXPECT_FALSE(p.cmbIdentifKVET.enabled());
  p.txtNumber[8].setText("70");
  p.chkKVET.setValue(1);
  EXPECT_EQ(p.cmbIdentifKVET.listCount(), 2);
  EXPECT_EQ(p.cmbIdentifKVET.listIndex(), 0);
  EXPECT_TRUE(p.cmbIdentifKVET.enabled());
  EXPECT_FALSE(p.txtNumber[8].visible());
  EXPECT_EQ(p.txtNumber[8].text(), "90");
  p.GoToNextForm();
  p.chkPrikonVent.setValue(1);
  EXPECT_TRUE(p.txtNumber[21].enabled());
  EXPECT_TRUE(p.cmdMesPrikon.enabled());
  EXPECT_FALSE(p.cmbVentSyst.enabled());
  p.chkMesPrikony.setValue(1);
  p.txtNumber[21].setText("4321");
  p.chkPrikonVent.setValue(0);
  EXPECT_EQ(p.chkMesPrikony.value(), 0);
  EXPECT_FALSE(p.txtNumber[21].enabled());
  EXPECT_FALSE(p.cmdMesPrikon.enabled());
  EXPECT_TRUE(p.cmbVentSyst.enabled());
  EXPECT_EQ(p.txtNumber[21].text(), equipment::TypicalFanPowerText(p.cmbVentSyst.listIndex()));
  state.options.CheckFormsOnClose = false;
}

// A stored absorption chiller that names an external heat source in a file without any: the tick
// clears itself and the chiller's own heat production stays open with its stored value.
TEST_F(EquipmentPageTest, AnExternalHeatSourceMissingFromTheFileLeavesTheOwnHeatOpen) {
  auto a = equipment::BlankEquipmentForm();
  a.set_text("Name", "Absorpce");
  a.set_i16("DeviceKind", 1);
  a.set_i16("ColdSourceType", 9);
  a.set_i16("ExternalHeatForAbsorption", 1);
  a.set_text("ExternalHeatSourceName", "Kotel");
  a.set_f32("IntegratedHeatEfficiency", 70);
  builder.add<rec::EquipmentRecordLayout>(a);
  auto& p = Open();
  EXPECT_EQ(p.chkKVET.value(), 0);
  EXPECT_FALSE(p.chkKVET.enabled());
  EXPECT_FALSE(p.cmbIdentifKVET.enabled());
  EXPECT_TRUE(p.txtNumber[8].visible());
  EXPECT_EQ(p.txtNumber[8].text(), "70,0");
  state.options.CheckFormsOnClose = false;
}

// A form shows the same whichever form was shown before it: an absorption chiller heated by a heat
// source of the file always shows its own heat production at 90, and a unit whose fan power is not
// known keeps its stored power, locked, after a unit that knew its own and when the page opens on it.
TEST_F(EquipmentPageTest, AFormShowsTheSameAfterAnyOtherForm) {
  builder.add<rec::EquipmentRecordLayout>(Boiler("Kotel"));
  for (const char* name : {"Absorpce A", "Absorpce B"}) {
    auto a = equipment::BlankEquipmentForm();
    a.set_text("Name", name);
    a.set_i16("DeviceKind", 1);
    a.set_i16("ColdSourceType", 9);
    a.set_i16("ExternalHeatForAbsorption", 1);
    a.set_text("ExternalHeatSourceName", "kotel ");
    a.set_f32("IntegratedHeatEfficiency", 70);
    builder.add<rec::EquipmentRecordLayout>(a);
  }
  auto known = Unit("VZT 1");
  known.set_i16("FanPowerKnown", 1);
  known.set_f32("SpecificFanPower", 1234);
  known.set_f32("MonthlyFanPowerGiven", 1);  // the mean of the monthly powers: locked to their dialog
  builder.add<rec::EquipmentRecordLayout>(known);
  auto unknown = Unit("VZT 2");
  unknown.set_f32("SpecificFanPower", 777);  // as an import of another task keeps it
  builder.add<rec::EquipmentRecordLayout>(unknown);
  auto& p = Open();
  for (int form : {2, 3}) {
    p.GoToNextForm();
    EXPECT_EQ(p.txtNumber[8].text(), "90") << form;
    EXPECT_FALSE(p.txtNumber[8].visible()) << form;
    EXPECT_EQ(p.cmbIdentifKVET.text(), "Kotel") << form;
    EXPECT_TRUE(p.cmbIdentifKVET.enabled()) << form;
  }
  p.GoToNextForm();
  EXPECT_EQ(p.txtNumber[21].text(), "1234,0");
  EXPECT_FALSE(p.txtNumber[21].enabled());
  EXPECT_TRUE(p.cmdMesPrikon.enabled());
  EXPECT_FALSE(p.cmbVentSyst.enabled());
  const auto unknownShown = [](frmFilebox31& q) {
    EXPECT_EQ(q.txtNumber[21].text(), "777,0");
    EXPECT_FALSE(q.txtNumber[21].enabled());
    EXPECT_FALSE(q.cmdMesPrikon.enabled());
    EXPECT_TRUE(q.cmbVentSyst.enabled());
  };
  p.GoToNextForm();
  unknownShown(p);
  p.GoToPreviousForm();
  EXPECT_FLOAT_EQ(Types()[4].f32("SpecificFanPower"), 777.0f);
  state.options.CheckFormsOnClose = false;
  ASSERT_TRUE(p.unload());
  page.reset();
  unknownShown(Open(5));
}

}  // namespace
}  // namespace pages
