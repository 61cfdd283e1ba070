// The thermal-bridge page headless: blank and show-then-store parity, the overview list, the number
// cells' formats and markers, the set name, the closing's checks, the b calculator, the catalogue row
// and the page opened through the table of pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "common/program_folder.h"
#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "main/calculators/reductionfactor/frm_calc_b.h"
#include "main/catalogues/bridges/bridge_choice.h"
#include "main/ui/frm_cislo_radky.h"
#include "main/ui/zone_solar_pages.h"
#include "main/pages/thermalbridges/thermal_bridge_page_fixture.h"
#include "main/registration/thermal_bridge_registration.h"
#include "main/shell/path_to_tbc.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/typed_back.h"

namespace pages::thermalbridges {
namespace {

namespace fs = std::filesystem;
namespace rec = common::records;
using rec::ThermalBridgeRecord;
using vbf::Contains;
using vbf::MsgResult;

class ThermalBridgePageTest : public testsupport::HeadlessTest, protected ThermalBridgeTaskFixture {
 protected:
  ThermalBridgePageTest() {
    state.options.CheckFormsOnClose = false;
    state.options.CheckLimits = true;
    fs::create_directories(dir.path() / "CTB");
    state.dirs.ThermalBridgeCatalogueDir = (dir.path() / "CTB").string();
  }
  frmFilebox30& Open(const std::string& file, FactorBCalculator factor_b = {}) {
    auto c = Context(file);
    c.factorB = std::move(factor_b);
    page = std::make_unique<frmFilebox30>(rt, pageServices, std::move(c));
    page->show();
    host.idle();
    return *page;
  }
  std::vector<ThermalBridgeRecord> Records(const std::string& file) const {
    return *rec::read_records<rec::ThermalBridgeRecordLayout>(file);
  }
  static std::vector<char> Bytes(const ThermalBridgeRecord& r) { return {r.bytes().begin(), r.bytes().end()}; }
  void Leave(vbf::TextBox& box, const std::string& text) {
    box.setText(text);
    box.LostFocus();
  }
  void Write(std::vector<ThermalBridgeRecord> records) {
    (void)rec::write_records<rec::ThermalBridgeRecordLayout>(bridgeFile(), records);
  }
  std::unique_ptr<frmFilebox30> page;
};

TEST_F(ThermalBridgePageTest, BlankAndShownFormsStoreTheirRecordsUnchanged) {
  Open(base() + "J02");  // no file yet: one blank form
  EXPECT_EQ(page->txtSada.text(), "sada tep. vazeb");
  EXPECT_EQ(page->skeleton().list.item(1).text, "sada tep. vazeb ");
  // Each mark a line can carry has its picture in the list's images, so the desktop shows it.
  ASSERT_NE(page->skeleton().list.smallIcons, nullptr);
  for (const char* mark : {"4"}) EXPECT_NE(page->skeleton().list.smallIcons->find(mark), nullptr) << mark;
  EXPECT_EQ(page->skeleton().list.item(1).subItem(1), "0");
  ASSERT_TRUE(page->unload());
  EXPECT_EQ(Bytes(Records(base() + "J02").at(0)), Bytes(rec::new_thermal_bridge_record()));

  auto odd = BalconySet();
  odd.set_f32("LinearPsi", 0.123456f, 0);  // more decimals than the cell shows
  odd.set_f32("ReservedValues", 7.5f, 3);
  Write({odd});
  Open(bridgeFile());
  EXPECT_EQ(page->txtL[0].text(), "20,000");
  EXPECT_EQ(page->txtU[0].text(), "0,1235");
  EXPECT_EQ(page->txtB2[1].text(), "0,50");
  EXPECT_EQ(page->txtU[10].text(), "0,200");
  EXPECT_EQ(page->skeleton().list.item(1).subItem(1), "2");
  EXPECT_EQ(page->skeleton().list.item(1).subItem(2), "1");
  ASSERT_TRUE(page->unload());
  EXPECT_EQ(Bytes(Records(bridgeFile()).at(0)), Bytes(odd));
}

TEST_F(ThermalBridgePageTest, NumberCellsFormatAndMarkOutsideTheirLimits) {
  Open(bridgeFile());
  struct Case {
    vbf::TextBox* box;
    vbf::CommandButton* marker;
    std::string typed, shown;
    bool marked;
    vbf::Twips width;
  };
  const Case cases[] = {
      {&page->txtL[0], &page->cmdL[0], "-5", "0,00", true, 1416},   // floored to 0, below 0.0001
      {&page->txtL[0], &page->cmdL[0], "12,5", "12,50", false, 1548},
      {&page->txtU[0], &page->cmdU[0], "150", "150,000", true, 1416},
      {&page->txtU[5], &page->cmdU[5], "150", "150,000", false, 1548},  // row not used
      {&page->txtB2[0], &page->cmdB2[0], "0", "0,00", true, 570},
      {&page->txtU[10], &page->cmdU[10], "-0,05", "-0,050", false, 1548},
      {&page->txtB3[0], &page->cmdB3[0], "6", "6,00", true, 570},
  };
  for (const Case& c : cases) {
    Leave(*c.box, c.typed);
    EXPECT_EQ(c.box->text(), c.shown) << c.box->name() << c.box->index();
    EXPECT_EQ(c.marker->visible(), c.marked) << c.box->name() << c.box->index();
    EXPECT_EQ(c.box->width(), c.width) << c.box->name() << c.box->index();
  }
  page->txtU[0].setText("15");  // typing takes the marker away
  EXPECT_FALSE(page->cmdU[0].visible());
  EXPECT_EQ(page->txtU[0].width(), 1548);
  host.expectMsgBox(Contains("činitele teplotní redukce"), Contains("0,1"));
  vbf::ui::chooseTab(page->SSTab1, 1);
  vbf::ui::click(page->cmdB3[0]);
  EXPECT_FALSE(page->cmdB3[0].visible());

  state.options.CheckLimits = false;
  Leave(page->txtU[0], "150");
  EXPECT_FALSE(page->cmdU[0].visible());
  state.options.CheckLimits = true;
  fs::remove(dir.path() / "CTB");  // no catalogue folder: no check either
  Leave(page->txtU[0], "150");
  EXPECT_FALSE(page->cmdU[0].visible());
}

// What follows the focus as a user moves through the rows: Enter stays in a number cell, paste is off
// there (and cut, copy and paste on a check box), the tools items of the cell's kind are on only while
// it has the focus, a name refuses a typed comma and loses a pasted one on leaving.
TEST_F(ThermalBridgePageTest, KeysAndMenusFollowTheFocusedCell) {
  Open(bridgeFile());
  PageSkeleton& s = page->skeleton();
  vbf::Menu &paste = s.mnuUpravyItem[5], &cut = s.mnuUpravyItem[3];
  vbf::Menu &catalogue = s.mnuPomuckyItem[2], &factorB = s.mnuPomuckyItem[3], &outside = s.mnuPomuckyItem[10];
  vbf::ui::type(page->txtL[1], "3\n");
  EXPECT_EQ(page->activeControl(), &page->txtL[1]);
  EXPECT_FALSE(paste.enabled());
  EXPECT_TRUE(catalogue.enabled());
  EXPECT_TRUE(outside.enabled());
  EXPECT_FALSE(factorB.enabled());
  EXPECT_EQ(page->pnlTip.caption(), "K dispozici je katalog tepelných vazeb.");
  const int beeps = host.beeps();
  vbf::ui::keyToActiveControl(*page, vbf::key::Insert, vbf::key::ShiftMask);
  EXPECT_EQ(host.beeps(), beeps + 1);

  vbf::ui::click(page->txtB2[1]);
  EXPECT_EQ(page->txtL[1].text(), "3,00");
  EXPECT_FALSE(catalogue.enabled());
  EXPECT_FALSE(outside.enabled());
  EXPECT_TRUE(factorB.enabled());
  EXPECT_EQ(globals.CurrentRowNumber, 2);
  EXPECT_EQ(page->pnlTip.caption(), "K dispozici je pomocný výpočet.");

  vbf::ui::click(page->chkVrstva[2]);
  EXPECT_FALSE(cut.enabled());
  EXPECT_FALSE(paste.enabled());
  EXPECT_FALSE(factorB.enabled());
  EXPECT_EQ(page->pnlTip.caption(), "");

  vbf::ui::type(page->txtJmeno[1], "Roh,1");
  EXPECT_TRUE(cut.enabled());
  EXPECT_TRUE(paste.enabled());
  EXPECT_EQ(page->txtJmeno[1].text(), "Roh1");
  page->txtJmeno[1].setText("Roh, ostění");  // pasted
  host.expectMsgBox(Contains("Z textu byly odstraněny nepřípustné znaky"));
  vbf::ui::chooseTab(page->SSTab1, 1);
  vbf::ui::click(page->txtU[12]);
  EXPECT_EQ(page->txtJmeno[1].text(), "Roh ostění");
  EXPECT_TRUE(catalogue.enabled());
  EXPECT_FALSE(outside.enabled());  // the outside catalogue has linear bridges only
  EXPECT_EQ(globals.CurrentRowNumber, 13);
}

TEST_F(ThermalBridgePageTest, OverviewLineFollowsTheRowsAndAnEmptiedSetNameComesBack) {
  Open(bridgeFile());
  vbf::ui::chooseTab(page->SSTab1, 1);
  vbf::ui::click(page->chkVrstva[10]);  // the point bridge no longer used
  EXPECT_EQ(page->skeleton().list.item(1).subItem(2), "0");
  Leave(page->txtL[1], "-2");  // L floored to 0 still counts
  EXPECT_EQ(page->skeleton().list.item(1).subItem(1), "2");
  page->txtU[1].setText("0");
  EXPECT_EQ(page->skeleton().list.item(1).subItem(1), "1");
  Leave(page->txtSada, "  ");
  EXPECT_EQ(page->txtSada.text(), "sada tep. vazeb");
  EXPECT_EQ(Records(bridgeFile())[0].text("SetName"), "sada tep. vazeb");
  // Only the 150 characters kept are cleaned: a comma beyond them goes without a notice.
  const std::string name(150, 'S');
  Leave(page->txtSada, "  " + name + ", dalsi");
  EXPECT_EQ(page->txtSada.text(), name);
  EXPECT_EQ(Records(bridgeFile())[0].text("SetName"), name);
}

TEST_F(ThermalBridgePageTest, ACellTypedBackAfterAStoreWritesItsValueAgain) {
  const float psi = Records(bridgeFile())[0].f32("LinearPsi", 0);
  Open(bridgeFile());
  testsupport::ExpectTypedBackValueStored(*page, page->txtU[0], "0,5", 0.5f, psi,
                                          [this] { return Records(bridgeFile())[0].f32("LinearPsi", 0); });
}

TEST_F(ThermalBridgePageTest, ClosingClearsUsedLinearRowsOfZeroLength) {
  auto r = BalconySet();
  r.set_f32("LinearLength", 0, 1);  // row 2: psi 0.35 over 0 m
  auto empty = rec::new_thermal_bridge_record();
  empty.set_i16("LinearInUse", 1, 0);  // used, but L 0 and psi 0: the form is empty
  Write({r, empty});
  state.options.CheckFormsOnClose = true;
  Open(bridgeFile());
  host.expectMsgBox(Contains("Na formuláři č. 1"), Contains("řádku č. 2."), MsgResult::No);
  EXPECT_FALSE(page->unload());
  EXPECT_EQ(Records(bridgeFile())[0].i16("LinearInUse", 1), 1);
  host.expectMsgBox(Contains("Na formuláři č. 1"), MsgResult::Yes);
  host.expectMsgBox(Contains("Formulář č. 2"), Contains("je prázdný"), MsgResult::Yes);
  EXPECT_TRUE(page->unload());
  EXPECT_EQ(Records(bridgeFile())[0].i16("LinearInUse", 1), 0);
  EXPECT_EQ(Records(bridgeFile())[1].i16("LinearInUse", 0), 1);  // never subject to the length check

  state.options.CheckFormsOnClose = false;  // without asking, the row is cleared all the same
  Write({r});
  Open(bridgeFile());
  EXPECT_TRUE(page->unload());
  EXPECT_EQ(Records(bridgeFile())[0].i16("LinearInUse", 1), 0);
}

TEST_F(ThermalBridgePageTest, FactorBCalculatorAndCatalogueRow) {
  std::string interior;
  std::optional<std::string> answer = "0.5";
  Open(bridgeFile(), [&](const std::string& t) {
    interior = t;
    return answer;
  });
  page->OpenFactorBCalculator(2, 2);
  EXPECT_EQ(interior, "20,0");
  EXPECT_EQ(page->txtB2[2].text(), "0,50");
  answer = std::nullopt;  // cancelled
  page->OpenFactorBCalculator(2, 3);
  EXPECT_EQ(page->txtB3[2].text(), "1,00");

  // Row 3 chosen on the point tab: the catalogue is asked for row 13 and told off for a linear bridge.
  page->SSTab1.setTab(1);
  host.onModal("frmCisloRadky", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmCisloRadky&>(f);
    vbf::ui::click(d.optRadka[2]);
    vbf::ui::click(d.cmdOK);
  });
  host.expectMsgBox(Contains("Adresář katalogu tepelných vazeb CTB neexistuje!"));  // no catalogue window here
  page->PickCatalogueRow();
  EXPECT_EQ(globals.CurrentRowNumber, 13);
}

TEST_F(ThermalBridgePageTest, TheOutsideCatalogueFillsTheFocusedRow) {
  const fs::path program = dir.path() / "DizoverOD.exe";
  std::ofstream(program) << "#!/bin/sh\nprintf '0.25\\r\\n0\\r\\n\\r\\nRoh,ETICS\\r\\n' > '"
                         << (dir.path() / "dizoverOD.tmp").string() << "'\n";
  fs::permissions(program, fs::perms::owner_all);
  (void)shell::WriteText(state.store, shell::kPathToTBCKey, program.string());
  Open(bridgeFile());
  vbf::Menu& outside = page->skeleton().mnuPomuckyItem[10];
  EXPECT_FALSE(outside.enabled());
  page->txtJmeno[12].GotFocus();  // a point row: the outside catalogue has linear bridges only
  EXPECT_FALSE(outside.enabled());
  page->txtJmeno[12].LostFocus();
  page->txtL[2].GotFocus();
  EXPECT_TRUE(outside.enabled());
  EXPECT_EQ(globals.CurrentRowNumber, 3);
  host.onModal("frmPathToTBC", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<shell::frmPathToTBC&>(f).cmdOK); });
  vbf::ui::menu(outside);
  EXPECT_EQ(page->txtJmeno[2].text(), "Roh -ETICS");
  EXPECT_EQ(page->txtU[2].text(), "0,250");
}

// The system's catalogue window itself in use mode: the detail chosen there lands in the focused row
// with its name; a point bridge is refused for a linear row; the return button takes nothing.
TEST_F(ThermalBridgePageTest, TheCatalogueWindowFillsTheFocusedRow) {
  const fs::path folder = dir.path() / "katalog";
  fs::copy(common::program_folder() / "CTB", folder);
  state.dirs.ThermalBridgeCatalogueDir = folder.string();
  bridges::BridgeCatalogue catalogue(rt, state);
  state.catalogues.frmKatMosty = catalogue.hook();
  const auto window = [&]() -> bridges::frmKatMosty& { return dynamic_cast<bridges::frmKatMosty&>(catalogue.hook().get()); };
  const auto choose = [&](int tree, std::string_view name, vbf::CommandButton bridges::frmKatMosty::*button) {
    host.onModal("frmKatMosty", [&, tree, name, button](vbf::Form&) {
      bridges::frmKatMosty& w = window();
      w.SSTab2.setTab(tree);
      for (int i = 1; i <= w.TreeView1[tree].nodeCount(); ++i)
        if (w.TreeView1[tree].node(i).text == name) vbf::ui::clickNode(w.TreeView1[tree], w.TreeView1[tree].node(i));
      vbf::ui::click(w.*button);
    });
  };
  Open(bridgeFile());
  page->txtU[3].GotFocus();  // linear row 4
  choose(1, "Vnější roh – zdivo 300 mm + ETICS 100 mm", &bridges::frmKatMosty::cmdPouzit);
  page->handOver().TakeBridgeFromCatalogue();
  EXPECT_EQ(page->txtU[3].text(), "-0,112");
  EXPECT_EQ(page->txtJmeno[3].text(), "Vnější roh – zdivo 300 mm + ETICS 100 mm");
  // A shipped name holds no reserved character: leaving the name keeps it whole, with no notice.
  vbf::ui::click(page->txtU[3]);
  EXPECT_EQ(page->txtJmeno[3].text(), "Vnější roh – zdivo 300 mm + ETICS 100 mm");
  choose(1, "Vnější roh – zdivo 300 mm + ETICS 100 mm", &bridges::frmKatMosty::cmdNavrat);
  page->txtU[3].setText("0,05");
  page->handOver().TakeBridgeFromCatalogue();
  EXPECT_EQ(page->txtU[3].text(), "0,050");  // only formatted by the focus moving through it
  page->txtU[12].GotFocus();  // point row 3: a linear detail is refused
  const std::string chi = page->txtU[12].text();
  choose(1, "Vnější roh – zdivo 300 mm + ETICS 100 mm", &bridges::frmKatMosty::cmdPouzit);
  host.expectMsgBox(Contains("3D"));
  page->handOver().TakeBridgeFromCatalogue();
  EXPECT_EQ(page->txtU[12].text(), chi);
  state.catalogues.frmKatMosty = {};
}

// A form the store refuses (a negative bridge length) ends the bridge catalogue, the set name's
// leaving (which shows the form again from its record) and the closing (asked whether to end anyway):
// the refusal is said once, the file and the typed form stay as they were.
TEST_F(ThermalBridgePageTest, ARefusedStoreEndsTheCatalogueTheSetNameAndTheClosing) {
  Open(bridgeFile());
  const auto before = Records(bridgeFile());
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"the bridge catalogue", [&] {
         page->txtU[3].GotFocus();  // linear row 4
         page->handOver().TakeBridgeFromCatalogue();
       }},
      {"the set name left", [&] { Leave(page->txtSada, "Balkony"); }},
      {"close the page", [&] {
         host.expectMsgBox(Contains("Chcete přesto ukončit zadávání?"), MsgResult::No);
         EXPECT_FALSE(page->unload());
       }},
  };
  for (const auto& [command, run] : commands) {
    SCOPED_TRACE(command);
    page->txtL[0].setText("-5");
    host.expectMsgBox(vbf::Title("Kontrola hodnot"));
    run();
    host.verifyDone();
    EXPECT_TRUE(page->loaded());
    EXPECT_EQ(page->txtL[0].text(), "-5");
    EXPECT_EQ(Records(bridgeFile()), before);
  }
  EXPECT_EQ(page->txtSada.text(), "Balkony");
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  host.expectMsgBox(Contains("Chcete přesto ukončit zadávání?"), MsgResult::Yes);
  EXPECT_TRUE(page->unload());
  host.verifyDone();  // the refused store is not tried again as the page goes
  EXPECT_EQ(Records(bridgeFile()), before);
}

TEST_F(ThermalBridgePageTest, OpenedThroughTheTableOfPagesForTheZone) {
  PageOpeners openers;
  RegisterThermalBridgePage(rt, pageServices, openers);
  StubZonePage zonePage;
  host.onModal("frmFilebox30", [this](vbf::Form& f) {
    auto& p = dynamic_cast<frmFilebox30&>(f);
    EXPECT_EQ(p.caption(), "OBÁLKA ZÓNY č. 1 : Tepelné vazby mezi konstrukcemi");
    EXPECT_EQ(p.txtJmeno[0].text(), "Nadpraží okna");
    p.txtU[0].setText("0,2");
    // The b calculator proposes the task's design outdoor temperature as the task file holds it when
    // the calculator opens, also after the task changed while the page is open.
    for (const auto& [outdoor, shown] : {std::pair{-12.0f, "-12,0"}, std::pair{-17.5f, "-17,5"}}) {
      std::vector<rec::TaskRecord> task(1);
      task[0].set_f32("TeNavrhova", outdoor);
      ASSERT_TRUE(rec::write_records<rec::TaskRecordLayout>(base() + "DT1", task));
      std::string proposed;
      host.onModal("frmCalcB", [&proposed](vbf::Form& calc) {
        auto& b = dynamic_cast<calculators::frmCalcB&>(calc);
        proposed = b.txtNumber[2].text();
        vbf::ui::click(b.cmdZrusit);
      });
      p.OpenFactorBCalculator(0, 2);
      EXPECT_EQ(proposed, shown);
    }
    (void)p.unload();
  });
  const DataPageOpening opening =
      OpenZoneSolarPage(host, pageServices, openers, kThermalBridgePageRow, base(), 1, zonePage);
  EXPECT_TRUE(opening.changed);
  EXPECT_FLOAT_EQ(Records(bridgeFile())[0].f32("LinearPsi", 0), 0.2f);
  EXPECT_EQ(zonePage.txtFN(), bridgeFile());
}

}  // namespace
}  // namespace pages::thermalbridges
