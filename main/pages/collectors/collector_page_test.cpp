// The collector page headless: blank and show-then-store parity, presets and modifier entry on the
// page, the closing's checks and the monthly heat handed to the zone page, and a run over a clear hour.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "common/records/record_file.h"
#include "main/pages/collectors/collector_page_fixture.h"
#include "main/registration/collector_page_registration.h"
#include "main/pages/collectors/collector_production_run.h"
#include "main/ui/number_pattern.h"
#include "main/ui/zone_solar_pages.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"
#include "common/string_table.h"
#include "platform/forms/keys.h"
#include "testsupport/headless_host.h"
#include "testsupport/typed_back.h"

namespace pages::collectors {
namespace {

namespace rec = common::records;
using rec::CollectorSystemRecord;
using vbf::Contains;

class CollectorPageTest : public testsupport::HeadlessTest, protected CollectorTaskFixture {
 protected:
  CollectorPageTest() { state.options.CheckFormsOnClose = false; }
  frmFilebox24& Open(const std::string& file) {
    zone.setTxtFN(file);
    CollectorPageContext c;
    c.taskBase = base();
    c.zonePage = &zone;
    c.task = ReadSolarPageTaskValues(base());
    page = std::make_unique<frmFilebox24>(rt, pageServices, std::move(c));
    page->show();
    host.idle();
    return *page;
  }
  std::vector<CollectorSystemRecord> Records(const std::string& file) const {
    return *rec::read_records<rec::CollectorSystemRecordLayout>(file);
  }
  void WriteClimate(int sunny_row) {
    std::ofstream climate(std::filesystem::path(state.programFolder) / "GenClimData_Czechia.csv", std::ios::binary);
    climate << "den;mesic;hodina;teplota;a;b;c;d;e;difuzni_zareni;prime_zareni;rychlost_vetru\r\n";
    constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int row = 0;
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= kMonthDays[month - 1]; ++day)
        for (int h = 1; h <= 24; ++h, ++row)
          climate << day << ";" << month << ";" << h << ";20;0;0;0;0;0;" << (row == sunny_row ? "100;700" : "0;0")
                  << ";2\r\n";
  }
  std::unique_ptr<frmFilebox24> page;
};

TEST_F(CollectorPageTest, BlankAndShownFormsStoreTheirRecordsUnchanged) {
  Open(base() + "K02");
  // Each mark a line can carry has its picture in the list's images, so the desktop shows it.
  ASSERT_NE(page->skeleton().list.smallIcons, nullptr);
  for (const char* mark : {"4", "6"}) EXPECT_NE(page->skeleton().list.smallIcons->find(mark), nullptr) << mark;
  EXPECT_TRUE(page->IsFormEmpty());
  EXPECT_FALSE(page->SSTab1.tabVisible(1));  // a flat collector has one curve
  EXPECT_EQ(page->txtNumber[6].text(), "0,0");
  EXPECT_FALSE(page->txtNumber[9].enabled());
  page->unload();
  const auto blank = Records(base() + "K02");
  ASSERT_EQ(blank.size(), 1u);
  EXPECT_TRUE(std::ranges::equal(blank[0].bytes(), rec::new_collector_system_record("Praha", 50.1f, 0.2f).bytes()));

  auto before = Records(collectorFile());
  std::fill_n(before[1].mutable_bytes().begin() + 1200, 8, 'x');  // reserved bytes are carried as read
  ASSERT_TRUE(rec::write_records<rec::CollectorSystemRecordLayout>(collectorFile(), before));
  Open(collectorFile());
  page->GoToNextForm();
  page->unload();
  const auto after = Records(collectorFile());
  for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(std::ranges::equal(after[i].bytes(), before[i].bytes())) << i;
}

// A new page offers its lists at their defaults, the preset names with none chosen, the two ways to
// add a form and menus without access letters.
TEST_F(CollectorPageTest, ANewPageShowsItsListsAtTheirDefaults) {
  Open(base() + "K02");
  auto& p = *page;
  const std::pair<const vbf::ComboBox*, std::string> shown[] = {
      {&p.cmbTypKolektoru, "plochý zasklený"},
      {&p.cmbZadaniKL, "přímé zadání všech hodnot pro rozsah 0 až 90 °"},
      {&p.cmbZadaniKT, "přímé zadání všech hodnot pro rozsah 0 až 90 °"},
      {&p.cmbOrientace, "Jih"},
      {&p.cmbStineni, "nestíněný"}};
  for (const auto& [list, text] : shown) EXPECT_EQ(list->text(), text) << list->name();
  EXPECT_EQ(p.cmbZadaniKT.listCount(), 2);
  EXPECT_EQ(p.cmbZadaniKT.list(1), "orientační odhad podle typu solárního kolektoru");
  ASSERT_EQ(p.cmbTypPanelu.listCount(), 17);
  EXPECT_EQ(p.cmbTypPanelu.list(0), kCollectorPresets[0].name);
  EXPECT_EQ(p.cmbTypPanelu.listIndex(), -1);
  EXPECT_EQ(p.cmbTypPanelu.text(), "");

  vbf::ToolButton& add = p.skeleton().tlbAdd.button("ADD");
  ASSERT_EQ(add.menuCount(), 2);
  EXPECT_EQ(add.menu("Empty").text, "Přidat další prázdný formulář");
  EXPECT_EQ(add.menu("Copy").text, "Přidat kopii aktuálního formuláře");
  const std::vector<std::string> headers{"Název kolektoru", "Orientace", "Plocha", "Počet", "Opt. účinnost"};
  ASSERT_EQ(p.skeleton().list.columnCount(), 5);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(p.skeleton().list.column(i).text, headers[static_cast<std::size_t>(i - 1)]);

  PageSkeleton& s = p.skeleton();
  EXPECT_EQ(s.mnuUpravy.caption(), "Úpravy");
  for (const vbf::Menu* m : {&s.mnuUpravy, &s.mnuFormular, &s.mnuPomucky, &s.mnuPosuny, &s.mnuKonec})
    EXPECT_EQ(m->caption().find('&'), std::string::npos) << m->caption();
  for (int i : s.mnuUpravyItem.indexes()) EXPECT_EQ(s.mnuUpravyItem[i].caption().find('&'), std::string::npos) << i;
  EXPECT_EQ(s.mnuUpravyItem[2].caption(), "-");
}

// A stored form shows what it holds: a preset's name keeps the stored type and area, curves entered
// by an estimate keep their stored values, an entered azimuth is not replaced by its orientation's, and
// storing the shown form changes no byte.
TEST_F(CollectorPageTest, AShownFormKeepsItsStoredCurvesAndAzimuth) {
  auto records = Records(collectorFile());
  CollectorSystemRecord& tube = records[1];
  tube.set_text("CollectorName", kCollectorPresets[0].name);  // a flat collector of 2.10 m2
  tube.set_i16("CollectorType", 2), tube.set_f32("CollectorAperture", 4.2f);
  tube.set_i16("LongitudinalModifierEntry", 2), tube.set_i16("TransverseModifierEntry", 1);
  tube.set_i16("CollectorOrientation", 9), tube.set_f32("CollectorAzimuth", 37.5f);
  for (std::size_t k = 0; k < 10; ++k) {
    tube.set_f32("LongitudinalModifiers", k == 0 ? 1.0f : 0.5f, k);
    tube.set_f32("TransverseModifiers", k == 0 ? 1.0f : 0.25f, k);
  }
  ASSERT_TRUE(rec::write_records<rec::CollectorSystemRecordLayout>(collectorFile(), records));
  Open(collectorFile());
  page->GoToNextForm();
  ASSERT_NE(LongitudinalEstimate(2), nullptr);
  ASSERT_NE((*LongitudinalEstimate(2))[5], 0.5f);  // the estimate would show another curve
  EXPECT_EQ(page->cmbTypKolektoru.listIndex(), 2);
  EXPECT_TRUE(page->SSTab1.tabVisible(1));
  EXPECT_EQ(page->txtNumber[2].text(), "4,20");
  EXPECT_EQ(page->cmbZadaniKL.listIndex(), 2);
  EXPECT_EQ(page->txtKL[5].text(), "0,50");
  EXPECT_EQ(page->txtKT[5].text(), "0,25");
  EXPECT_EQ(page->cmbOrientace.listIndex(), 9);
  EXPECT_EQ(page->txtNumber[6].text(), "37,5");
  page->unload();
  EXPECT_TRUE(std::ranges::equal(Records(collectorFile())[1].bytes(), tube.bytes()));
}

// A value typed and not yet confirmed by leaving its field is stored as typed, the shading factor
// limited to 0..1, the count rounded half to even and never negative, a non-number as 0.
TEST_F(CollectorPageTest, StoringGathersTheFieldsAsTyped) {
  struct Case {
    const char* shading;
    const char* count;
    const char* aperture;
    float storedShading;
    int16_t storedCount;
    float storedAperture;
  };
  const Case cases[] = {{"1,5", "2,5", "abc", 1.0f, 2, 0.0f},
                        {"-0,2", "3,5", "2,125", 0.0f, 4, 2.125f},
                        {"0,35", "-3", "1,5", 0.35f, 0, 1.5f}};
  for (const Case& c : cases) {
    Open(collectorFile());
    page->cmbTypPanelu.setText("  Kolektor A  ");
    page->txtNumber[9].setText(c.shading);
    page->txtNumber[10].setText(c.count);
    page->txtNumber[2].setText(c.aperture);
    ASSERT_TRUE(page->StoreCurrentForm());
    const CollectorSystemRecord r = Records(collectorFile())[0];
    EXPECT_FLOAT_EQ(r.f32("ShadingFactor"), c.storedShading) << c.shading;
    EXPECT_EQ(r.i16("CollectorCount"), c.storedCount) << c.count;
    EXPECT_FLOAT_EQ(r.f32("CollectorAperture"), c.storedAperture) << c.aperture;
    const auto name = r.bytes().subspan(508, 500);  // stored without the blanks typed, padded with blanks
    EXPECT_EQ(std::string(name.begin(), name.end()), "Kolektor A" + std::string(490, ' '));
    page->unload();
  }
}

TEST_F(CollectorPageTest, AFieldTypedBackAfterAStoreWritesItsValueAgain) {
  const float aperture = Records(collectorFile())[0].f32("CollectorAperture");
  Open(collectorFile());
  testsupport::ExpectTypedBackValueStored(*page, page->txtNumber[2], "7,5", 7.5f, aperture,
                                          [this] { return Records(collectorFile())[0].f32("CollectorAperture"); });
}

TEST_F(CollectorPageTest, PresetsEntryModesAndTheValueAt50) {
  Open(collectorFile());
  page->cmbZadaniKT.setListIndex(1);  // the transverse estimate
  page->cmbTypPanelu.setText("trubkový kolektor OWR 12 (AMK-COLLECTRA)");
  EXPECT_EQ(page->cmbTypKolektoru.listIndex(), 2);
  EXPECT_TRUE(page->SSTab1.tabVisible(1));
  EXPECT_EQ(page->txtNumber[2].text(), "1,12");
  EXPECT_EQ(page->txtNumber[5].text(), "0,0115");
  EXPECT_EQ(page->txtKT[5].text(), "1,49");
  EXPECT_FALSE(page->txtKT[3].enabled());
  page->cmbZadaniKL.setListIndex(1);  // from the 50° value
  EXPECT_TRUE(page->txtKL[5].enabled());
  EXPECT_FALSE(page->txtKL[4].enabled());
  host.expectMsgBox(Contains("příliš nízká"));
  page->txtKL[5].setText("0,5");
  page->txtKL[5].LostFocus();
  EXPECT_EQ(page->txtKL[5].text(), "0,84");
  EXPECT_EQ(page->txtKL[6].text(), PatternText((*DeriveLongitudinalFrom50(0.84))[4], 2, 2, ','));
  // The name: control characters go at each key, reserved ones with the notice on leaving.
  page->cmbTypPanelu.setText("Kolektor\x01 <A> & B  ");
  int key = 'B';
  page->cmbTypPanelu.KeyUp(key, 0);
  EXPECT_EQ(page->cmbTypPanelu.text(), "Kolektor <A> & B  ");
  host.expectMsgBox(Contains("nepřípustné znaky"));
  page->cmbTypPanelu.LostFocus();
  EXPECT_EQ(page->cmbTypPanelu.text(), "Kolektor A  B");
  page->cmbZadaniKL.setListIndex(0);
  EXPECT_TRUE(page->txtKL[4].enabled());
  page->GatherFormControls();
  const auto r = page->bufferAs<CollectorSystemRecord>();
  EXPECT_EQ(r.i16("CollectorType"), 2);
  EXPECT_NEAR(r.f32("TransverseModifiers", 5), 1.49f, 1e-6f);
  page.reset();
}

// Leaving a number field: the range, the format, the marker of the usual limits; none while the
// field help is open, where the value at 50 degrees is left as typed as well.
TEST_F(CollectorPageTest, LeavingAFieldLimitsFormatsAndMarksIt) {
  state.options.CheckLimits = true;
  Open(collectorFile());
  struct Case {
    int field;
    const char* typed;
    const char* shown;
    bool marked;
  };
  const Case cases[] = {{2, "12", "12,00", true},  {2, "-3", "0,00", false},   {8, "10", "10,0", true},
                        {8, "150", "150,0", true}, {8, "60", "60,0", false},   {10, "0", "0", true},
                        {10, "2,6", "3", false},   {10, "1500", "1500", true}, {3, "1,2", "1,000", false},
                        {6, "200", "180,0", false}, {7, "95", "90,0", false}};
  for (const Case& c : cases) {
    page->txtNumber[c.field].setText(c.typed);
    page->txtNumber[c.field].LostFocus();
    EXPECT_EQ(page->txtNumber[c.field].text(), c.shown) << c.field << " " << c.typed;
    EXPECT_EQ(page->cmdNumber[c.field].visible(), c.marked) << c.field << " " << c.typed;
  }
  page->txtKL[2].setText("2,5");
  page->txtKL[2].LostFocus();
  EXPECT_EQ(page->txtKL[2].text(), "2,00");
  EXPECT_FALSE(page->cmdKL[2].visible());
  vbf::Form help(rt, "frmHELP");
  help.load();
  page->txtNumber[2].setText("12");
  page->txtNumber[2].LostFocus();
  EXPECT_EQ(page->txtNumber[2].text(), "12,00");
  EXPECT_FALSE(page->cmdNumber[2].visible());
  page->cmbZadaniKL.setListIndex(1);
  page->txtKL[5].setText("0,5");
  page->txtKL[5].LostFocus();  // no message box expected
  EXPECT_EQ(page->txtKL[5].text(), "0,50");
  (void)help.unload();
  page.reset();
}

TEST_F(CollectorPageTest, ClosingChecksTheFormsAndHandsTheMonthsOver) {
  state.options.CheckFormsOnClose = true;
  WriteClimate((172 - 1) * 24 + 12);  // 21 June, hour 13
  Open(collectorFile());
  host.expectMsgBox(Contains("Na formuláři č. 2 "), Contains("solárního kolektoru"), vbf::MsgResult::No);
  EXPECT_FALSE(page->ClosePage());
  EXPECT_EQ(zone.txtKolektProd[5], "");
  host.expectMsgBox(Contains("Na formuláři č. 2 "), vbf::MsgResult::Yes);
  EXPECT_TRUE(page->ClosePage());
  EXPECT_EQ(host.doEventsCount(), 0);  // the run repaints without letting the user's input reach the page
  for (std::size_t m = 0; m < 12; ++m)
    EXPECT_EQ(page->MonthlyCollectorYield()[m] > 0, m == 5) << m;
  EXPECT_EQ(zone.txtKolektProd[0], "0,00");
  EXPECT_NE(zone.txtKolektProd[5], "0,00");
  page.reset();
}

TEST_F(CollectorPageTest, AClearHourOnTheFlatPlateCollector) {
  // 21 June, hour 13, 700 W/m2 beam and 100 W/m2 diffuse at 20 °C: the hour of one collector from the
  // shared model, four collectors in June.
  WriteClimate((172 - 1) * 24 + 12);
  const auto rows = ReadSolarClimateYear(std::filesystem::path(state.programFolder) / "GenClimData_Czechia.csv", ',');
  ASSERT_TRUE(rows);
  const SolarRunHour hour = CollectorHourModel(FlatPlateSystem())((*rows)[(172 - 1) * 24 + 12]);
  ASSERT_TRUE(hour.productive);
  // Gtot ≈ 700 cos θ/cos θz + diffuse on the 45° plane; the collector keeps η0 K G − 3.37 × 25 − 0.01 × 625.
  EXPECT_GT(*hour.bar, 450);
  EXPECT_LT(*hour.bar, 700);
  EXPECT_NEAR(hour.output, *hour.bar * 2.373 * 4, 1e-2);
  EXPECT_FALSE(CollectorHourModel(FlatPlateSystem())((*rows)[0]).productive);  // night
}

TEST(CollectorHour, TheTransverseAngleCountsByItsMagnitude) {
  // A south tube collector in the morning and in the afternoon: the transverse angle has opposite signs.
  // Taken by magnitude, a curve below 1 lowers the heat in both hours; a signed angle would read 1 in one.
  auto tube = FlatPlateSystem();
  tube.set_i16("CollectorType", 1);
  for (std::size_t k = 0; k < 10; ++k) tube.set_f32("TransverseModifiers", k == 0 ? 1.0f : 0.5f, k);
  auto ideal = tube;
  for (std::size_t k = 0; k < 9; ++k) ideal.set_f32("TransverseModifiers", 1.0f, k);
  for (const float hour : {9.0f, 16.0f}) {
    const SolarClimateRow row{21, 6, hour, 20, 100, 700, 2};
    const SolarRunHour reduced = CollectorHourModel(tube)(row), full = CollectorHourModel(ideal)(row);
    ASSERT_TRUE(reduced.productive && full.productive) << hour;
    EXPECT_LT(reduced.output, full.output - 1) << hour;
  }
}

// A form the store refuses (a tilt of 200°) ends the closing unless the user ends anyway; either way
// the refusal is said once and the typed form is not stored.
TEST_F(CollectorPageTest, ARefusedStoreEndsTheClosingUnlessTheUserEndsAnyway) {
  Open(collectorFile());
  const auto before = Records(collectorFile());
  for (const vbf::MsgResult answer : {vbf::MsgResult::No, vbf::MsgResult::Yes}) {
    SCOPED_TRACE(answer == vbf::MsgResult::Yes ? "ended anyway" : "kept open");
    page->txtNumber[7].setText("200");
    host.expectMsgBox(vbf::Title("Kontrola hodnot"));
    host.expectMsgBox(Contains("Chcete přesto ukončit zadávání?"), answer);
    EXPECT_EQ(page->unload(), answer == vbf::MsgResult::Yes);
    host.verifyDone();  // and the unload does not try the refused store again
    EXPECT_EQ(Records(collectorFile()), before);
    if (answer == vbf::MsgResult::No) {  // ended anyway, the closing goes on over the forms as stored
      EXPECT_EQ(page->txtNumber[7].text(), "200");
      EXPECT_EQ(zone.txtKolektProd[0], "");
    }
  }
}

// The overview: one line per form from the file, then the selected line following the typing. The
// number of collectors is shown but is no part of the completeness; the climate data set is tested
// only from the file.
TEST_F(CollectorPageTest, TheOverviewListShowsEachSystemAndFollowsTheTyping) {
  auto azimuth = FlatPlateSystem();
  azimuth.set_text("CollectorName", "  Na azimutu ");
  azimuth.set_i16("CollectorOrientation", 9), azimuth.set_i16("CollectorCount", 0);
  azimuth.set_f32("CollectorAperture", 12.5f), azimuth.set_f32("Eta0", 0.8f);
  auto no_climate = FlatPlateSystem();
  no_climate.set_text("ClimateDataName", "");
  no_climate.set_i16("CollectorOrientation", 8);
  auto tube = FlatPlateSystem();
  tube.set_i16("CollectorType", rec::collector_system::kTubeFlatAbsorber);
  tube.set_f32("CollectorAperture", 0), tube.set_f32("Eta0", 0);
  ASSERT_TRUE(rec::write_records<rec::CollectorSystemRecordLayout>(
      collectorFile(), std::vector<CollectorSystemRecord>{azimuth, no_climate, tube}));
  Open(collectorFile());
  vbf::ListView& list = page->skeleton().list;
  ASSERT_EQ(list.itemCount(), 3);
  struct Line {
    const char *text, *orientation, *area, *count, *eta0, *mark;
  };
  const Line lines[] = {{"Na azimutu ", "Neznámá", "12,50 m2", "---", "0,800", "4"},
                        {"plochý kolektor KPW 1 (Regulus) ", "Horizont", "2,37 m2", "4", "0,854", "6"},
                        {"plochý kolektor KPW 1 (Regulus) ", "Jih", "---", "4", "---", "6"}};
  for (int n = 1; n <= 3; ++n) {
    const vbf::ListItem& item = list.item(n);
    const Line& l = lines[n - 1];
    EXPECT_EQ(item.text, l.text) << n;
    EXPECT_EQ(item.subItem(1), l.orientation) << n;
    EXPECT_EQ(item.subItem(2), l.area) << n;
    EXPECT_EQ(item.subItem(3), l.count) << n;
    EXPECT_EQ(item.subItem(4), l.eta0) << n;
    EXPECT_EQ(item.smallIcon, l.mark) << n;
  }
  EXPECT_EQ(list.selectedItem(), &list.item(1));
  // Typing on the form without a climate data set: its line counts as complete until the next rebuild.
  page->GoToNextForm();
  ASSERT_EQ(list.selectedItem(), &list.item(2));
  page->txtNumber[10].setText("2,6");
  EXPECT_EQ(list.item(2).subItem(3), "3");
  EXPECT_EQ(list.item(2).smallIcon, "4");
  // A flat collector needs no transverse modifiers; a tube collector does.
  page->cmbTypKolektoru.setListIndex(rec::collector_system::kTubeFlatAbsorber);
  EXPECT_EQ(list.item(2).smallIcon, "6");
  page->GoToNextForm();  // the stored form is listed from the file again
  EXPECT_EQ(list.item(2).smallIcon, "6");
  page->txtNumber[2].setText("1,5");
  page->txtNumber[3].setText("0,7");
  EXPECT_EQ(list.item(3).subItem(2), "1,50 m2");
  EXPECT_EQ(list.item(3).smallIcon, "6");
  page->txtKT[4].setText("0,9");
  EXPECT_EQ(list.item(3).smallIcon, "4");
  page.reset();
}

TEST_F(CollectorPageTest, TheZonePageOpensThePageForItsZone) {
  PageOpeners openers;
  RegisterCollectorPage(rt, pageServices, openers);
  host.onModal("frmFilebox24", [](vbf::Form& form) {
    auto& collectors = dynamic_cast<frmFilebox24&>(form);
    collectors.txtNumber[7].setText("30");
    (void)collectors.unload();
  });
  const DataPageOpening opening =
      OpenZoneSolarPage(host, pageServices, openers, kCollectorPageRow, base(), 1, zone);
  EXPECT_TRUE(opening.changed);
  EXPECT_FLOAT_EQ(Records(collectorFile())[0].f32("CollectorTilt"), 30);
  EXPECT_EQ(zone.txtKolektProd[11], "0,00");
}


// The choices and what they set: the preset's curve tabs, the transverse values a direct entry keeps,
// the orientation's azimuth and tilt, the shading factor kept while disabled, the entry mode giving all
// its fields back; a marker explains its limits and goes; Enter moves on except in a frame's last field.
TEST_F(CollectorPageTest, ChoicesSetTheirFieldsAndMarkersExplainTheirLimits) {
  state.options.CheckLimits = true;
  Open(collectorFile());
  auto& p = *page;
  // Preset 4 (a tube): two curves, a2 as "0,000"; preset 1 in capitals with blanks after it: one curve.
  p.SSTab1.setTab(1);
  p.cmbTypPanelu.setText("trubkový kolektor OEM Vario 3000-30 hp (Ako Tec)");
  EXPECT_TRUE(p.SSTab1.tabVisible(1));
  EXPECT_EQ(p.SSTab1.tab(), 1);
  EXPECT_EQ(p.SSTab1.tabCaption(0), common::str(16633));
  EXPECT_EQ(p.SSTab1.tabCaption(1), common::str(16634));
  EXPECT_EQ(p.txtNumber[5].text(), "0,000");
  EXPECT_EQ(p.txtNumber[2].text(), "4,438");
  p.cmbTypPanelu.setText("PLOCHÝ KOLEKTOR LOGASOL SKS 4.0-S (BUDERUS)  ");
  EXPECT_EQ(p.SSTab1.tab(), 0);
  EXPECT_FALSE(p.SSTab1.tabVisible(1));
  EXPECT_EQ(p.SSTab1.tabCaption(0), common::str(16653));
  EXPECT_EQ(p.txtNumber[2].text(), "2,10");
  EXPECT_EQ(p.txtNumber[5].text(), "0,0108");
  // A directly entered transverse curve is not estimated by the type of preset 5.
  p.txtKT[3].setText("0,5");
  p.cmbTypPanelu.setText("trubkový kolektor OWR 12 (AMK-COLLECTRA)");
  EXPECT_EQ(p.txtKT[3].text(), "0,5");
  // Horizontal, then south: the tilt stays 0; east, then the azimuth entered, then west.
  p.cmbOrientace.setListIndex(8);
  EXPECT_EQ(p.txtNumber[6].text(), "0,0");
  EXPECT_EQ(p.txtNumber[7].text(), "0");
  EXPECT_FALSE(p.txtNumber[7].enabled());
  p.cmbOrientace.setListIndex(2);
  EXPECT_TRUE(p.txtNumber[7].enabled());
  EXPECT_EQ(p.txtNumber[7].text(), "0");
  p.cmbOrientace.setListIndex(0);
  p.cmbOrientace.setListIndex(9);
  EXPECT_TRUE(p.txtNumber[6].enabled());
  EXPECT_EQ(p.txtNumber[6].text(), "-90,0");
  p.txtNumber[6].setText("37,5");
  p.cmbOrientace.setListIndex(4);
  EXPECT_EQ(p.txtNumber[6].text(), "90,0");
  EXPECT_FALSE(p.txtNumber[6].enabled());
  p.cmbStineni.setListIndex(2);
  p.txtNumber[9].setText("0,7");
  p.cmbStineni.setListIndex(0);
  EXPECT_FALSE(p.txtNumber[9].enabled());
  EXPECT_EQ(p.txtNumber[9].text(), "0,7");
  p.cmbZadaniKL.setListIndex(1);
  p.cmbZadaniKL.setListIndex(0);
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(p.txtKL[k].enabled()) << k;
  // A count of 0 is outside 1..1000; a modifier of 1,5 inside 0..2 explains nothing.
  p.txtNumber[10].setText("0");
  p.txtNumber[10].LostFocus();
  ASSERT_TRUE(p.cmdNumber[10].visible());
  host.expectMsgBox(Contains("počtu panelů/kolektorů"), Contains("( 1 ; 1000 )"));
  vbf::ui::click(p.cmdNumber[10]);
  EXPECT_FALSE(p.cmdNumber[10].visible());
  EXPECT_EQ(p.txtNumber[10].width(), 780);
  vbf::ui::chooseTab(p.SSTab1, 1);
  p.txtKT[3].setText("1,5");
  p.cmdKT[3].setVisible(true);
  vbf::ui::click(p.cmdKT[3]);
  EXPECT_FALSE(p.cmdKT[3].visible());
  EXPECT_EQ(p.activeControl(), &p.txtKT[3]);
  (void)p.txtNumber[4].setFocus();
  vbf::ui::keyToActiveControl(p, 13);
  EXPECT_NE(p.activeControl(), &p.txtNumber[4]);
  (void)p.txtNumber[5].setFocus();
  vbf::ui::keyToActiveControl(p, 13);
  EXPECT_EQ(p.activeControl(), &p.txtNumber[5]);
  (void)p.cmbOrientace.setFocus();
  const int before = p.cmbOrientace.listIndex();
  vbf::ui::keyToActiveControl(p, 13);
  EXPECT_NE(p.activeControl(), &p.cmbOrientace);
  EXPECT_EQ(p.cmbOrientace.listIndex(), before);
  page.reset();
}


// Enter moves down each frame to the next box that can take it, then along the modifier tabs, whatever
// the order the controls were made in.
TEST_F(CollectorPageTest, EnterInAListMovesToTheBoxBelowIt) {
  Open(base() + "K02");
  frmFilebox24& p = *page;
  struct Case {
    int tab;
    std::function<void()> setUp;
    vbf::Control* from;
    vbf::Control* next;
  };
  const Case cases[] = {
      {0, {}, &p.cmbTypPanelu, &p.cmbTypKolektoru},
      {0, {}, &p.cmbTypKolektoru, &p.txtNumber[2]},
      {0, {}, &p.cmbOrientace, &p.txtNumber[7]},  // no tilt for the default orientation
      {0, {}, &p.cmbStineni, &p.txtNumber[8]},    // nor a shading factor while unshaded
      {0, [&] { p.cmbStineni.setListIndex(common::records::collector_system::kByShadingFactor); }, &p.cmbStineni,
       &p.txtNumber[9]},
      {0, {}, &p.cmbZadaniKL, &p.txtKL[0]},
      {1, {}, &p.cmbZadaniKT, &p.txtKT[0]},
  };
  for (const Case& c : cases) {
    p.SSTab1.setTab(c.tab);
    if (c.setUp) c.setUp();
    ASSERT_TRUE(c.from->setFocus()) << c.from->name();
    vbf::ui::key(p, vbf::key::Return);
    EXPECT_EQ(p.activeControl(), c.next) << c.from->name() << " -> " << (p.activeControl() ? p.activeControl()->name() : "-");
  }
}


// The frames round the six one-line lists take a list's height at the screen's resolution and stay
// round their lists.
TEST_F(CollectorPageTest, ListFramesFollowTheScreenResolution) {
  for (const auto& [dpi, height] : {std::pair{72, 339}, {96, 339}, {110, 325}, {120, 315}, {144, 315}}) {
    host.screenInfo().dpi = dpi;
    frmFilebox24& p = Open(collectorFile());
    const vbf::Control* lists[] = {&p.cmbTypPanelu, &p.cmbTypKolektoru, &p.cmbOrientace,
                                   &p.cmbStineni,   &p.cmbZadaniKL,     &p.cmbZadaniKT};
    for (int i = 0; i < 6; ++i) {
      const vbf::Shape& frame = p.Shape5[i];
      EXPECT_EQ(frame.height(), height) << i << " dpi " << dpi;
      EXPECT_EQ(frame.tabPage(), lists[i]->tabPage()) << i;
      EXPECT_LE(frame.top(), lists[i]->top()) << i << " dpi " << dpi;
      EXPECT_GE(frame.top() + frame.height(), lists[i]->top() + lists[i]->height()) << i << " dpi " << dpi;
      EXPECT_LT(frame.left(), lists[i]->left()) << i;
      EXPECT_GT(frame.left() + frame.width(), lists[i]->left() + lists[i]->width()) << i;
    }
    (void)p.unload();
  }
}

}  // namespace
}  // namespace pages::collectors
