// The photovoltaic page headless: blank and show-then-store parity, the orientation and number rules,
// the closing's checks and the monthly production handed to the zone page, and the absent catalogue.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "common/program_folder.h"
#include "common/records/record_file.h"
#include "main/catalogues/common/owned_window.h"
#include "main/catalogues/pvpanels/frm_kat_fv.h"
#include "main/ui/zone_solar_pages.h"
#include "main/pages/pv/pv_page_fixture.h"
#include "main/registration/pv_page_registration.h"
#include "platform/forms/runtime.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace pages::pv {
namespace {

namespace rec = common::records;
using rec::PvSystemRecord;
using vbf::Contains;

class PvPageTest : public testsupport::HeadlessTest, protected PvTaskFixture {
 protected:
  PvPageTest() {
    state.options.CheckFormsOnClose = false;
    state.options.CheckLimits = true;
  }
  frmFilebox17& Open(const std::string& file) {
    zone.setTxtFN(file);
    PvPageContext c;
    c.taskBase = base();
    c.zonePage = &zone;
    c.task = ReadSolarPageTaskValues(base());
    page = std::make_unique<frmFilebox17>(rt, pageServices, std::move(c));
    page->show();
    host.idle();
    return *page;
  }
  std::vector<PvSystemRecord> Records(const std::string& file) const {
    return *rec::read_records<rec::PvSystemRecordLayout>(file);
  }
  void Leave(int i, const std::string& text) {
    page->txtNumber[i].setText(text);
    page->txtNumber[i].LostFocus();
  }
  std::unique_ptr<frmFilebox17> page;
};

TEST_F(PvPageTest, BlankAndShownFormsStoreTheirRecordsUnchanged) {
  Open(base() + "F02");  // no file yet: one blank form
  EXPECT_TRUE(page->IsFormEmpty());
  EXPECT_EQ(page->txtNumber[8].text(), "0,0");
  EXPECT_FALSE(page->txtNumber[8].enabled());
  EXPECT_TRUE(page->txtNumber[9].enabled());
  EXPECT_FALSE(page->cmbUsporVrstev.enabled());
  EXPECT_FALSE(page->cmbTechnologie.enabled());
  EXPECT_FALSE(page->txtNumber[10].enabled());
  EXPECT_FALSE(page->txtNumber[11].enabled());
  // Every choice list has its rectangle; the layer arrangement's and the technology's stand only
  // while their list is enabled.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(page->Shape5[k].visible(), k != 1 && k != 3) << k;
  page->cmbTypVypTepl.setListIndex(1);
  page->cmbTypVypZareni.setListIndex(1);
  EXPECT_TRUE(page->Shape5[1].visible());
  EXPECT_TRUE(page->Shape5[3].visible());
  page->cmbTypVypTepl.setListIndex(0);
  page->cmbTypVypZareni.setListIndex(0);
  EXPECT_FALSE(page->Shape5[1].visible());
  EXPECT_FALSE(page->Shape5[3].visible());
  EXPECT_EQ(page->skeleton().list.item(1).smallIcon, "6");
  // Each mark a line can carry has its picture in the list's images, so the desktop shows it.
  ASSERT_NE(page->skeleton().list.smallIcons, nullptr);
  for (const char* mark : {"4", "6"}) EXPECT_NE(page->skeleton().list.smallIcons->find(mark), nullptr) << mark;
  page->unload();
  const auto blank = Records(base() + "F02");
  ASSERT_EQ(blank.size(), 1u);
  const auto expected = rec::new_pv_system_record("Praha", 50.1f, 0.2f);
  EXPECT_TRUE(std::ranges::equal(blank[0].bytes(), expected.bytes()));

  auto before = Records(pvFile());
  std::fill_n(before[0].mutable_bytes().begin() + 1700, 8, 'x');  // reserved bytes are carried as read
  ASSERT_TRUE(rec::write_records<rec::PvSystemRecordLayout>(pvFile(), before));
  Open(pvFile());
  page->GoToNextForm();
  page->unload();
  const auto after = Records(pvFile());
  ASSERT_EQ(after.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(std::ranges::equal(after[i].bytes(), before[i].bytes())) << i;
}

// A store that leaves the form shown (the panel catalogue stores first, so does a closing that its checks
// keep open) must not make a field typed back to its shown value keep the bytes that store wrote.
TEST_F(PvPageTest, AFieldTypedBackAfterAStoreWritesItsValueAgain) {
  const auto before = Records(pvFile());
  Open(pvFile());
  const std::string shown = page->txtNumber[13].text();
  Leave(13, "5");
  ASSERT_TRUE(page->StoreCurrentForm());
  ASSERT_FALSE(std::ranges::equal(Records(pvFile())[0].bytes(), before[0].bytes()));
  Leave(13, shown);
  page->unload();
  EXPECT_TRUE(std::ranges::equal(Records(pvFile())[0].bytes(), before[0].bytes()));
}

// The overview lines from the file, the current line following the fields as they are typed, and the
// rebuild judging the stored record again.
TEST_F(PvPageTest, OverviewLinesFollowTheFileAndTheTypedForm) {
  Open(pvFile());
  vbf::ListView& list = page->skeleton().list;
  ASSERT_EQ(list.itemCount(), 2);
  struct Line {
    const char *text, *orientation, *area, *count, *efficiency, *mark;
  };
  const Line lines[] = {{"Monokrystalický panel 400 Wp ", "Jih", "1,95 m2", "20", "20,5 %", "4"},
                        {"Fasádní panel ", "Západ", "1,70 m2", "1", "15,0 %", "6"}};
  for (int n = 1; n <= 2; ++n) {
    const vbf::ListItem& item = list.item(n);
    const Line& l = lines[n - 1];
    EXPECT_EQ(item.text, l.text) << n;
    EXPECT_EQ(item.subItem(1), l.orientation) << n;
    EXPECT_EQ(item.subItem(2), l.area) << n;
    EXPECT_EQ(item.subItem(3), l.count) << n;
    EXPECT_EQ(item.subItem(4), l.efficiency) << n;
    EXPECT_EQ(item.smallIcon, l.mark) << n;
  }
  page->GoToNextForm();
  ASSERT_EQ(list.selectedItem(), &list.item(2));
  page->txtNumber[5].setText("0,1");
  page->txtNumber[4].setText("-0,3");
  page->txtNumber[6].setText("45");
  EXPECT_EQ(list.item(2).smallIcon, "4");
  page->cmbOrientace.setListIndex(9);
  page->txtNumber[12].setText("0");
  EXPECT_EQ(list.item(2).subItem(1), "Neznámá");
  EXPECT_EQ(list.item(2).subItem(3), "---");
  page->RefreshFormList();  // the stored record still lacks its panel values
  EXPECT_EQ(list.item(2).smallIcon, "6");
  EXPECT_EQ(list.item(2).subItem(1), "Západ");
  ASSERT_TRUE(page->StoreCurrentForm());
  page->RefreshFormList();
  EXPECT_EQ(list.item(2).smallIcon, "4");
  EXPECT_EQ(list.item(2).subItem(1), "Neznámá");
  EXPECT_TRUE(rec::is_form_empty(Records(pvFile())[1]));  // no panels: empty for the closing checks
  page->unload();
}

// The lists start on their defaults with their rules applied: a first form whose codes name no item
// shows the fields of the defaults (azimuth from "Jih", the layer arrangement and the technology off)
// and keeps its codes.
TEST_F(PvPageTest, CodesOutsideTheListsShowTheDefaultStates) {
  auto records = Records(pvFile());
  records[0].set_i16("Orientation", 12);
  records[0].set_i16("TemperatureMethod", 7);
  records[0].set_i16("LowIrradianceMethod", 7);
  ASSERT_TRUE(rec::write_records<rec::PvSystemRecordLayout>(pvFile(), records));
  Open(pvFile());
  EXPECT_EQ(page->cmbOrientace.listIndex(), -1);
  EXPECT_FALSE(page->txtNumber[8].enabled());
  EXPECT_TRUE(page->txtNumber[9].enabled());
  EXPECT_TRUE(page->txtNumber[6].enabled());
  EXPECT_FALSE(page->cmbUsporVrstev.enabled());
  EXPECT_FALSE(page->Shape5[1].visible());
  EXPECT_FALSE(page->cmbTechnologie.enabled());
  page->GatherFormControls();
  EXPECT_EQ(page->bufferAs<PvSystemRecord>().i16("Orientation"), 12);
  EXPECT_EQ(page->bufferAs<PvSystemRecord>().i16("TemperatureMethod"), 7);
  state.options.DataChangeCheck = false;
  page->unload();
}

TEST_F(PvPageTest, ChoicesAndNumberFieldsFollowTheirRules) {
  Open(pvFile());
  page->cmbOrientace.setListIndex(8);  // horizontal
  EXPECT_EQ(page->txtNumber[9].text(), "0");
  EXPECT_FALSE(page->txtNumber[9].enabled());
  page->cmbOrientace.setListIndex(4);  // west
  EXPECT_TRUE(page->txtNumber[9].enabled());
  EXPECT_EQ(page->txtNumber[8].text(), "90,0");
  page->cmbOrientace.setListIndex(9);  // direct entry keeps the azimuth
  EXPECT_TRUE(page->txtNumber[8].enabled());
  EXPECT_EQ(page->txtNumber[8].text(), "90,0");
  page->cmbOznaceniStridace.setText("abb trio-27.6-tl-outd");
  EXPECT_EQ(page->txtNumber[13].text(), "98,2");
  EXPECT_EQ(page->txtNumber[14].text(), "98,0");
  page->cmbOznaceniStridace.setText("Měnič\t 5\x01");  // a pasted control character goes at the key release
  int key = 'V';
  page->cmbOznaceniStridace.KeyUp(key, 2);
  EXPECT_EQ(page->cmbOznaceniStridace.text(), "Měnič 5");
  page->cmbOznaceniStridace.setText("ABB");  // the first word names no inverter: the efficiencies stay
  EXPECT_EQ(page->txtNumber[13].text(), "98,2");
  page->cmbOznaceniStridace.setText(" Měnič Sever & syn, typ 10 ");  // pasted: cut before the comma when left
  host.expectMsgBox(vbf::Title("Informace"), Contains("nepřípustné znaky"));
  page->cmbOznaceniStridace.LostFocus();
  EXPECT_EQ(page->cmbOznaceniStridace.text(), "Měnič Sever & syn");
  Leave(9, "120");
  EXPECT_EQ(page->txtNumber[9].text(), "90,0");
  Leave(2, "-5");
  EXPECT_EQ(page->txtNumber[2].text(), "0,00");
  EXPECT_FALSE(page->cmdNumber[2].visible());
  Leave(5, "0,5");  // above the usual 0.3: the warning button
  EXPECT_TRUE(page->cmdNumber[5].visible());
  EXPECT_EQ(page->txtNumber[5].width(), 648);
  page->GatherFormControls();
  EXPECT_EQ(page->bufferAs<PvSystemRecord>().i16("Orientation"), 9);
  host.expectMsgBox(Contains("Katalog FV panelů"), Contains("Katalog nelze zobrazit."));
  page->cmdKatFV.Click();
  state.options.DataChangeCheck = false;
  page->unload();
}

// The panel's name refuses "{", ",", "}" and "\" as they are typed; "&" gets in and is taken out, with the
// notice, when the name is left.
TEST_F(PvPageTest, ThePanelNameRefusesFourCharactersAndCleansTheRestOnLeaving) {
  Open(pvFile());
  page->cmbTypPanelu.setText("");
  vbf::ui::type(page->cmbTypPanelu, "A{,}\\&B");
  EXPECT_EQ(page->cmbTypPanelu.text(), "A&B");
  host.expectMsgBox(vbf::Title("Informace"), Contains("nepřípustné znaky"));
  page->cmbTypPanelu.LostFocus();
  EXPECT_EQ(page->cmbTypPanelu.text(), "AB");
  state.options.DataChangeCheck = false;
  page->unload();
}

// The catalogue window in use mode: the panel taken there fills the panel's fields and puts both
// calculation methods back to their first choice; its return button takes nothing.
TEST_F(PvPageTest, ThePanelCatalogueFillsThePanelFields) {
  const std::filesystem::path folder = std::filesystem::path(state.dirs.DataDirectory) / "katalog";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(common::program_folder() / "fvpanels.mdb", folder / "FVPANELS.MDB");
  {
    const auto store = pvpanels::PvPanelStore::Open(folder, true);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->Insert({0, "Krystalické", "Panel 410", "", {1.8, -0.34, 21.2, 44, 0.05, 3.5}}));
  }
  state.dirs.PvCatalogueDir = folder.string();
  catalogues::OwnedWindow<pvpanels::frmKatFV> catalogue(
      [this] { return std::make_unique<pvpanels::frmKatFV>(rt, state); });
  state.catalogues.frmKatFV = catalogue.hook();
  const auto leaveBy = [this](vbf::CommandButton pvpanels::frmKatFV::*button) {
    host.onModal("frmKatFV", [button](vbf::Form& f) {
      auto& w = dynamic_cast<pvpanels::frmKatFV&>(f);
      EXPECT_TRUE(w.cmdPouzit.visible());
      vbf::ui::click(w.*button);
    });
  };
  Open(pvFile());
  page->cmbTypVypTepl.setListIndex(1);  // Sandia
  page->cmbTypVypZareni.setListIndex(1);  // Huld
  host.onModal("frmKatFV", [](vbf::Form& f) { (void)f.unload(); });  // closed by its frame
  page->cmdKatFV.Click();
  EXPECT_EQ(page->cmbTypVypTepl.listIndex(), 1);
  leaveBy(&pvpanels::frmKatFV::cmdNavrat);  // the window comes again after its frame closed it
  page->cmdKatFV.Click();
  EXPECT_EQ(page->cmbTypPanelu.text(), "Monokrystalický panel 400 Wp");
  EXPECT_EQ(page->cmbTypVypTepl.listIndex(), 1);
  EXPECT_FALSE(catalogue.loaded());
  leaveBy(&pvpanels::frmKatFV::cmdPouzit);
  page->cmdKatFV.Click();
  EXPECT_FALSE(catalogue.loaded());
  EXPECT_EQ(page->cmbTypPanelu.text(), "Panel 410");
  const std::pair<int, const char*> expected[] = {{2, "1,8"}, {4, "-0,34"}, {3, "21,2"}, {6, "44"}, {5, "0,05"},
                                                  {7, "3,5"}};
  for (const auto& [i, text] : expected) EXPECT_EQ(page->txtNumber[i].text(), text) << i;
  EXPECT_EQ(page->cmbTypVypTepl.listIndex(), 0);
  EXPECT_TRUE(page->txtNumber[6].enabled());
  EXPECT_EQ(page->cmbTypVypZareni.listIndex(), 0);
  EXPECT_FALSE(page->cmbTechnologie.enabled());
  page->GatherFormControls();
  EXPECT_FLOAT_EQ(page->bufferAs<PvSystemRecord>().f32("PanelEfficiency"), 21.2f);
  state.options.DataChangeCheck = false;
  page->unload();
  state.catalogues.frmKatFV = {};
}

TEST_F(PvPageTest, ClosingChecksTheFormsAndHandsTheMonthsOver) {
  state.options.CheckFormsOnClose = true;
  {
    std::ofstream climate(std::filesystem::path(state.programFolder) / "GenClimData_Czechia.csv", std::ios::binary);
    climate << "den;mesic;hodina;teplota;a;b;c;d;e;difuzni_zareni;prime_zareni;rychlost_vetru\r\n";
    for (int day = 1; day <= 31; ++day)
      for (int h = 1; h <= 24; ++h)
        climate << day << ";1;" << h << ";0;0;0;0;0;0;" << (h == 12 ? "100" : "0") << ";" << (h == 12 ? "300" : "0")
                << ";2\r\n";
  }
  Open(pvFile());
  // Form 2 lacks its panel values: No keeps the page open and writes nothing.
  host.expectMsgBox(Contains("Na formuláři č. 2 "), Contains("parametry FV panelu"), vbf::MsgResult::No);
  EXPECT_FALSE(page->ClosePage());
  EXPECT_EQ(zone.txtProdFV[0], "");
  host.expectMsgBox(Contains("Na formuláři č. 2 "), vbf::MsgResult::Yes);
  host.expectMsgBox(Contains("jmenovitá provozní teplota"), vbf::MsgResult::Yes);
  EXPECT_TRUE(page->ClosePage());
  EXPECT_EQ(host.doEventsCount(), 0);  // the run repaints without letting the user's input reach the page
  EXPECT_GT(page->MonthlyPvProduction()[0], 0.0f);
  EXPECT_EQ(page->MonthlyPvProduction()[1], 0.0f);  // the file ends with January
  EXPECT_NE(zone.txtProdFV[0], "0,00");
  EXPECT_EQ(zone.txtProdFV[1], "0,00");
  EXPECT_TRUE(page->SSPanel4.visible());
  page.reset();
}

// A form the store refuses (a tilt of 200°) ends the panel catalogue and the closing (asked whether
// to end anyway): the refusal is said once, the file and the typed form stay as they were, and no
// production is computed or handed to the zone page from them.
TEST_F(PvPageTest, ARefusedStoreEndsThePanelCatalogueAndTheClosing) {
  Open(pvFile());
  const auto before = Records(pvFile());
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"the panel catalogue", [&] { page->cmdKatFV.Click(); }},
      {"close the page", [&] {
         host.expectMsgBox(Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::No);
         EXPECT_FALSE(page->unload());
       }},
  };
  for (const auto& [command, run] : commands) {
    SCOPED_TRACE(command);
    page->txtNumber[9].setText("200");
    host.expectMsgBox(vbf::Title("Kontrola hodnot"));
    run();
    host.verifyDone();
    EXPECT_TRUE(page->loaded());
    EXPECT_EQ(page->txtNumber[9].text(), "200");
    EXPECT_EQ(Records(pvFile()), before);
    EXPECT_EQ(zone.txtProdFV[0], "");
  }
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  host.expectMsgBox(Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::Yes);
  EXPECT_TRUE(page->unload());
  host.verifyDone();  // the refused store is not tried again as the page goes
  EXPECT_EQ(Records(pvFile()), before);
}

TEST_F(PvPageTest, TheZonePageOpensThePageForItsZone) {
  PageOpeners openers;
  RegisterPvPage(rt, pageServices, openers);
  state.options.DataChangeCheck = true;
  host.onModal("frmFilebox17", [this](vbf::Form& form) {  // the user changes the tilt and closes
    auto& pv = dynamic_cast<frmFilebox17&>(form);
    pv.txtNumber[9].setText("20");
    pv.txtNumber[9].LostFocus();
    state.options.CheckFormsOnClose = false;
    (void)pv.unload();
  });
  const DataPageOpening opening = OpenZoneSolarPage(host, pageServices, openers, kPvPageRow, base(), 1, zone);
  EXPECT_TRUE(opening.opened);
  EXPECT_TRUE(opening.changed);
  EXPECT_TRUE(globals.InputDataChanged);
  EXPECT_EQ(zone.txtFN(), pvFile());
  EXPECT_FLOAT_EQ(Records(pvFile())[0].f32("PanelTilt"), 20);
  EXPECT_EQ(zone.txtProdFV[0], "0,00");  // no climate file: every month 0
  EXPECT_FALSE(std::filesystem::exists(base().substr(0, base().size() - 1) + "_F01.tst"));
  // A file the opening creates counts as a change, though the user only looked at its blank form.
  globals.InputDataChanged = false;
  host.onModal("frmFilebox17", [](vbf::Form& form) { (void)form.unload(); });
  EXPECT_TRUE(OpenZoneSolarPage(host, pageServices, openers, kPvPageRow, base(), 2, zone).changed);
  EXPECT_TRUE(globals.InputDataChanged);
  EXPECT_EQ(Records(base() + "F02").size(), 1u);
}


// Enter in a list moves down its frame to the next box that can take it, the left frames before the
// right ones, whatever the order the controls were made in.
TEST_F(PvPageTest, EnterInAListMovesToTheBoxBelowIt) {
  Open(base() + "F02");
  frmFilebox17& p = *page;
  struct Case {
    int tab;
    vbf::Control* from;
    vbf::Control* next;
  };
  const Case cases[] = {
      {0, &p.cmbTypVypTepl, &p.txtNumber[6]}, {0, &p.cmbTypVypZareni, &p.txtNumber[7]},
      {0, &p.cmbOrientace, &p.txtNumber[9]},   // the tilt is locked for a horizontal panel
      {0, &p.cmbInstalace, &p.cmbStineni},     // and so is its own factor
      {0, &p.cmbStineni, &p.txtNumber[12]},   {1, &p.cmbOznaceniStridace, &p.txtNumber[13]},
  };
  for (const Case& c : cases) {
    p.SSTab1.setTab(c.tab);
    ASSERT_TRUE(c.from->setFocus()) << c.from->name();
    vbf::ui::key(p, vbf::key::Return);
    EXPECT_EQ(p.activeControl(), c.next) << c.from->name() << " -> " << (p.activeControl() ? p.activeControl()->name() : "-");
  }
}


// The frames round the one-line lists take a list's height at the screen's resolution and stay round
// their lists; the third keeps its designed height.
TEST_F(PvPageTest, ListFramesFollowTheScreenResolution) {
  for (const auto& [dpi, height] : {std::pair{96, 339}, {110, 325}, {144, 315}}) {
    host.screenInfo().dpi = dpi;
    Open(pvFile());
    frmFilebox17& p = *page;
    const std::pair<int, const vbf::Control*> frames[] = {{0, &p.cmbTypVypTepl}, {1, &p.cmbUsporVrstev},
                                                          {3, &p.cmbTechnologie}, {4, &p.cmbOrientace},
                                                          {5, &p.cmbInstalace},   {6, &p.cmbStineni}};
    for (const auto& [i, list] : frames) {
      const vbf::Shape& frame = p.Shape5[i];
      EXPECT_EQ(frame.height(), height) << i << " dpi " << dpi;
      EXPECT_LE(frame.top(), list->top()) << i << " dpi " << dpi;
      EXPECT_GE(frame.top() + frame.height(), list->top() + list->height()) << i << " dpi " << dpi;
    }
    EXPECT_EQ(p.Shape5[2].height(), 345) << dpi;
    (void)p.unload();
  }
}


}  // namespace
}  // namespace pages::pv
