// What the window-type page takes over: a favourite defined on another page (Uw and, for a type not in
// use, the name; the menu follows a definition made here), and a type of another task's DT7 or of an
// .ok4 file through the picker.
#include <gtest/gtest.h>

#include <fstream>

#include "common/records/record_file.h"
#include "main/pages/favourites/favourites_store.h"
#include "main/pages/favourites/frm_def_fav.h"
#include "main/pages/windowtypes/frm_filebox23.h"
#include "main/pages/windowtypes/frm_vyber_okno2.h"
#include "platform/forms/ui.h"
#include "platform/text/cp1250.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages {
namespace {

namespace rec = common::records;

class WindowTypeFavouritesTest : public testsupport::HeadlessTest {
 protected:
  WindowTypeFavouritesTest() { state.DecimalPointIsDot = false; }
  frmFilebox23& Open() {
    auto r = rec::new_window_type_record();
    r.set_text("TypeName", "Okno jih");
    r.set_f32("Ug", 0.7f);
    builder.add<rec::WindowTypeRecordLayout>(r);
    builder.write();
    WindowTypeContext c;
    c.taskBase = builder.base();
    c.suffixes = &suffixes;
    c.pickWindow = [this](const CatalogueValues& shown) {
      shownToCatalogue = shown;
      return catalogueWindow;
    };
    page = std::make_unique<frmFilebox23>(rt, services, c);
    page->show();
    host.idle();
    return *page;
  }
  testsupport::TempDir tmp;
  testsupport::TaskBuilder builder{tmp.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), tmp.path().string()};
  PageGlobals globals;
  PageServices services{state, globals, tmp.path() / "HELP32.MDB"};
  NameSuffixSource suffixes{3};
  std::optional<CatalogueValues> catalogueWindow;  // what the construction catalogue hands over
  CatalogueValues shownToCatalogue;                // what the page handed the catalogue
  std::unique_ptr<frmFilebox23> page;
};

TEST_F(WindowTypeFavouritesTest, AFavouriteFromAnotherPageGivesUwAndTheName) {
  favourites::FavouritesStore store(state.store, ',');
  ASSERT_TRUE(store.add(favourites::kConstructions, "Stěna z konstrukční stránky", {1.2f, 0}));
  auto& p = Open();
  p.cmbZadaniU.setListIndex(2);  // U entered directly: the button is enabled
  EXPECT_TRUE(p.cmbFav.enabled());
  EXPECT_EQ(p.SSTab1.tab(), 1);  // and the calculation inputs' tab is out of reach
  EXPECT_FALSE(p.SSTab1.tabEnabled(0));
  vbf::ToolButton& fav = p.cmbFav.button("FAV");
  ASSERT_EQ(fav.menuCount(), 5);  // one favourite, the separator, define, remove, catalogue
  EXPECT_EQ(fav.menu(1).text, "Stěna z konstrukční stránky... (U=1,20 W/m2K)");
  vbf::ui::toolMenu(p.cmbFav, "FAV", "FavComp1");
  EXPECT_EQ(p.txtNumber[20].text(), "1,20");
  EXPECT_EQ(p.txtString.text(), "Stěna z konstrukční stránky");
  // A definition here lands in slot 1 and the menu is rebuilt.
  p.txtString.setText("Okno sever");
  host.onModal("frmDefFav", [](vbf::Form& f) {
    auto& d = dynamic_cast<favourites::frmDefFav&>(f);
    vbf::ui::click(d.cmdAkt);
    vbf::ui::click(d.cmdOK);
  });
  vbf::ui::toolMenu(p.cmbFav, "FAV", "DEFINE");
  EXPECT_EQ(fav.menuCount(), 6);
  EXPECT_EQ(fav.menu(1).text, "Okno sever... (U=1,20 W/m2K)");
  p.cmbZadaniU.setListIndex(0);
  EXPECT_FALSE(p.cmbFav.enabled());
  EXPECT_EQ(p.SSTab1.tab(), 0);
  EXPECT_TRUE(p.SSTab1.tabEnabled(0));
}

TEST_F(WindowTypeFavouritesTest, AWindowOfTheConstructionCatalogue) {
  auto& p = Open();
  const std::string detailed = p.cmbZadaniU.list(0), withoutSize = p.cmbZadaniU.list(2);
  CatalogueValues window{{"Nazev", "Okno z katalogu"}, {"TypZadaniUw", detailed}, {"Uw", "1.250"}, {"gW", "0,6"},
                         {"SklonW", "90"}, {"EmisivitaW", "0,9"}, {"SirkaW", "1,5"}, {"VyskaW", "1,2"},
                         {"fgW", "0,7"}, {"PocetKridel", "3"}, {"StandTypW", "1"}, {"SirkaRamuW", "0,1"},
                         {"AgW", "1,2"}, {"UgW", "0,5"}, {"AfW", "0,6"}, {"UfW", "1,1"}, {"DelkaW", "5"},
                         {"PsiW", "0,04"}, {"UhelW", "1"}, {"PocetSkelW", "3"}};
  // From the favourites menu under a U entered without dimensions: only the results.
  p.cmbZadaniU.setListIndex(2);
  p.txtNumber[0].setText("2");
  catalogueWindow = window;
  vbf::ui::toolMenu(p.cmbFav, "FAV", "CATAL");
  EXPECT_EQ(p.txtNumber[20].text(), "1,25");  // its shortest text
  EXPECT_EQ(p.txtNumber[21].text(), "0,6");
  EXPECT_EQ(p.txtNumber[0].text(), "2");
  EXPECT_EQ(p.cmbZadaniU.listIndex(), 2);
  EXPECT_EQ(p.chkVlivDopadu.value(), 1);
  EXPECT_EQ(p.cmbPocetSkel.text(), "3");
  EXPECT_EQ(p.txtString.text(), "Okno jih");  // names come over only when the options say so
  // Under a U for given dimensions a window without them leaves the page's size.
  p.cmbZadaniU.setListIndex(1);
  catalogueWindow->at("TypZadaniUw") = withoutSize;
  vbf::ui::toolMenu(p.cmbFav, "FAV", "CATAL");
  EXPECT_EQ(p.txtNumber[0].text(), "2");
  // From the tools menu: the window's method with its inputs, the calculation by EN ISO 10077.
  catalogueWindow = window;
  p.cmbTypVypoctu.setListIndex(1);
  state.store.save(shell::kAppKey, shell::kSettingsSection, "InsertCatName", "1");
  EXPECT_EQ(p.ToolKatKci.toolTipText(), "Katalog konstrukcí");
  vbf::ui::click(p.ToolKatKci);  // the toolbar button does what tools item 4 does
  EXPECT_EQ(p.cmbZadaniU.listIndex(), 0);
  EXPECT_EQ(p.cmbTypVypoctu.listIndex(), 0);
  EXPECT_EQ(p.txtString.text(), "Okno z katalogu");
  EXPECT_EQ(p.txtNumber[0].text(), "1,5");
  EXPECT_TRUE(p.optWIn[2].value());
  EXPECT_EQ(p.txtNumber[4].text(), "0,5");
  EXPECT_NE(p.txtNumber[20].text(), "1,25");  // Uw follows the window's parts
  // Nothing taken: nothing changes.
  catalogueWindow.reset();
  p.txtNumber[4].setText("0,6");
  vbf::ui::menu(p.skeleton().mnuPomuckyItem[4]);
  EXPECT_EQ(p.txtNumber[4].text(), "0,6");
  // The catalogue was handed the window as the page showed it, for its own row.
  EXPECT_EQ(shownToCatalogue.at("UgW"), "0,6");
  EXPECT_EQ(shownToCatalogue.at("TypZadaniUw"), detailed);
  EXPECT_EQ(shownToCatalogue.at("PocetKridel"), "3");
  EXPECT_EQ(shownToCatalogue.at("UhelW"), "1");
  EXPECT_EQ(shownToCatalogue.count("Nazev"), 0u);
}

// An .ok4 record: the older layout (27 lines) or the newer one after the marker (28 lines).
// `kind` is the element kind (line 23): 0 window, 1 roof window, 2 door.
std::string TextType(const char* name, const char* slope, const char* calc, bool newer, const char* kind = "0") {
  std::string s = newer ? "!@#$2014.5!@#$\r\n" : "";
  const std::vector<std::string> lines = {name, "1,5", "1,2", "1", "0", "0", "0,1", calc, "1,2", "0,6", "0,6", "1,3",
                                          "4,8", "0,04", "0", "0", slope, "0", "0", "0", "0", "0", kind, "0", "0",
                                          "0,91", "0,95"};
  for (const auto& l : lines) s += l + "\r\n";
  if (newer) s += "1\r\n";
  return s;
}

TEST_F(WindowTypeFavouritesTest, ATypeFromATextFileOrAnotherTasksRecords) {
  auto& p = Open();
  // The text file: an older and a newer record; the second chosen.
  // Texts in code page 1250, as the file keeps them.
  std::ofstream(tmp.path() / "okna.ok4", std::ios::binary) << platform::text::cp1250_from_utf8(
      TextType("Starší", "90", "1", false) + TextType("Střešní okno", "30", "0", true, "1") +
      TextType("Jiný zápis", "90", "00", false));
  host.expectFileDialog((tmp.path() / "okna.ok4").string());
  host.onModal("frmVyberOkno2", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmVyberOkno2&>(f);
    EXPECT_EQ(d.Combo3.list(0), "není k dispozici");  // a type from a declared value
    EXPECT_EQ(d.Combo3.list(2), "Ug = 0,6 W/(m2K)");  // the standard calculation, however the 0 is written
    EXPECT_EQ(d.Combo6.list(1), "Uw = 0,91 W/(m2K)");
    d.Combo1.setListIndex(1);
    vbf::ui::click(d.cmdOK);
  });
  vbf::ui::click(p.cmdImportKalorin);
  EXPECT_EQ(p.txtString.text(), "Střešní okno");
  EXPECT_EQ(p.txtNumber[11].text(), "30,0");
  EXPECT_EQ(p.Combo1_KOD.text(), "WinExtSl11");
  EXPECT_EQ(p.txtUN.text(), "1,40");  // the required U of the sloped code, not of the form's former one
  EXPECT_EQ(p.chkStand.value(), 1);
  EXPECT_TRUE(p.optWIn[1].value());
  // The file's Uw and standard-size U stand in the form, not a recalculation of them.
  EXPECT_EQ(p.txtNumber[20].text(), "0,91");
  EXPECT_EQ(p.lblUstand.caption(), "0,95");
  // Another task's records: the incomplete one is not offered; the type in use keeps its name.
  auto incomplete = rec::new_window_type_record();
  auto door = rec::new_window_type_record();
  door.set_text("TypeName", "Dveře");
  door.set_f32("Uw", 1.4f), door.set_f32("Width", 1.1f), door.set_f32("Height", 2.2f);
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(tmp.path() / "jina.dt7",
                                                               std::vector{incomplete, door}).has_value());
  p.chkUsed.setValue(1);
  host.expectFileDialog((tmp.path() / "jina.dt7").string());
  host.onModal("frmVyberOkno2", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmVyberOkno2&>(f);
    EXPECT_EQ(d.Combo1.listCount(), 1);
    EXPECT_EQ(d.Combo2.list(0), "1,1 x 2,2 m");
    vbf::ui::click(d.cmdOK);
  });
  vbf::ui::click(p.cmdImportKalorin);
  EXPECT_EQ(p.txtString.text(), "Střešní okno");
  EXPECT_EQ(p.txtNumber[0].text(), "1,10");
  EXPECT_EQ(p.chkUsed.value(), 1);
  // A type of an older version: its code follows its slope, with that code's required U, whatever
  // the record and the form held.
  auto older = door;
  older.set_text("VersionTag", "");
  older.set_text("TypeCode", "WinExtSl11");
  older.set_f32("Slope", 45.0f), older.set_f32("UN20", 0.8f);
  // Values an older version does not hold take the page's defaults; an emissivity of 1 is none.
  older.set_f32("PaneCount", 3), older.set_f32("CoatingKind", 2), older.set_f32("IncidenceAngleEffect", 1);
  older.set_f32("Emissivity", 1.0f);
  older.set_text("TypeName", "");  // listed by its record number, behind two incomplete records
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(tmp.path() / "starsi.dt7",
                                                               std::vector{incomplete, incomplete, older}).has_value());
  host.expectFileDialog((tmp.path() / "starsi.dt7").string());
  host.onModal("frmVyberOkno2", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmVyberOkno2&>(f);
    EXPECT_EQ(d.Combo1.listCount(), 1);
    EXPECT_EQ(d.Combo1.list(0), "Konstrukce č. 3");
    vbf::ui::click(d.cmdOK);
  });
  vbf::ui::click(p.cmdImportKalorin);
  EXPECT_EQ(p.Combo1_KOD.text(), "WinExtVe11");
  EXPECT_EQ(p.txtUN.text(), "1,50");
  EXPECT_EQ(p.cmbPocetSkel.text(), "2");
  EXPECT_EQ(p.cmbTypPokoveni.listIndex(), 0);
  EXPECT_EQ(p.chkVlivDopadu.value(), 0);
  EXPECT_EQ(p.txtNumber[22].text(), "0,90");
  EXPECT_EQ(p.txtString.text(), "Střešní okno");  // the type in use keeps its name
}

// A text-file type whose slope or element kind disagrees with the code its slope gives takes what
// that code implies, as choosing the code on the page does; the disagreeing kind brings its own
// standard size, so the U-values follow the form's parts.
TEST_F(WindowTypeFavouritesTest, ATextTypeTakesTheSlopeAndKindOfItsCode) {
  auto& p = Open();
  std::ofstream(tmp.path() / "nesoulad.ok4", std::ios::binary)
      << TextType("Okno 45", "45", "0", true, "2") + TextType("Okno 30", "30", "0", true, "0");
  const struct {
    int chosen;
    const char* code;
    const char* slope;
    int kind;
  } cases[] = {{0, "WinExtVe11", "90,0", 0}, {1, "WinExtSl11", "30,0", 1}};
  for (const auto& c : cases) {
    host.expectFileDialog((tmp.path() / "nesoulad.ok4").string());
    host.onModal("frmVyberOkno2", [&c](vbf::Form& f) {
      auto& d = dynamic_cast<frmVyberOkno2&>(f);
      d.Combo1.setListIndex(c.chosen);
      vbf::ui::click(d.cmdOK);
    });
    vbf::ui::click(p.cmdImportKalorin);
    EXPECT_EQ(p.Combo1_KOD.text(), c.code) << c.chosen;
    EXPECT_EQ(p.txtNumber[11].text(), c.slope) << c.chosen;
    EXPECT_TRUE(p.optTyp[c.kind].value()) << c.chosen;
    const auto stored = p.bufferAs<rec::WindowTypeRecord>();
    EXPECT_EQ(stored.i16("StandardSizeKind"), c.kind) << c.chosen;
    EXPECT_FLOAT_EQ(stored.f32("Slope"), std::stof(std::string(c.slope).replace(2, 1, "."))) << c.chosen;
    EXPECT_GT(stored.f32("Uw"), 0.0f) << c.chosen;  // recalculated from the parts, never left empty
  }
}

// The mean frame width the page derives is the imported type's, from its own frame area and division,
// not the one the form held before (nor the source's stored one): the standard-size U of a frame share
// goes by it.
TEST_F(WindowTypeFavouritesTest, AnImportedTypeDerivesItsOwnFrameWidth) {
  auto& p = Open();
  p.txtSirkaRamu.setText("150");  // what the form's former type derived
  p.GatherFormControls();
  auto source = rec::new_window_type_record();
  source.set_text("TypeName", "Okno sever");
  source.set_f32("Uw", 1.2f), source.set_f32("Width", 1.23f), source.set_f32("Height", 1.48f);
  source.set_f32("Af", 0.4f), source.set_f32("FrameWidth", 999.0f);
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(tmp.path() / "sever.dt7", std::vector{source}).has_value());
  host.expectFileDialog((tmp.path() / "sever.dt7").string());
  host.onModal("frmVyberOkno2", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<frmVyberOkno2&>(f).cmdOK); });
  vbf::ui::click(p.cmdImportKalorin);
  ASSERT_EQ(p.txtString.text(), "Okno sever");
  // One sash, no bars: a frame of width b around 1,23 x 1,48 m covers 5,42 b - 4 b2 = 0,4 m2, b = 78 mm.
  EXPECT_EQ(p.txtSirkaRamu.text(), "78");
  EXPECT_NEAR(p.bufferAs<rec::WindowTypeRecord>().f32("FrameWidth"), 78.0f, 0.5f);
}

// Another task's window-type file cut off inside its last record (a crash, a full disk): its whole
// types are offered and taken, the cut tail is not listed.
TEST_F(WindowTypeFavouritesTest, AFileCutInsideItsLastRecordOffersItsWholeTypes) {
  auto& p = Open();
  auto first = rec::new_window_type_record(), second = rec::new_window_type_record();
  first.set_text("TypeName", "Okno západ"), first.set_f32("Uw", 0.9f);
  second.set_text("TypeName", "Okno východ"), second.set_f32("Uw", 1.0f);
  const auto file = tmp.path() / "useknuty.dt7";
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(file, std::vector{first, second}).has_value());
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 7);
  host.expectFileDialog(file.string());
  host.onModal("frmVyberOkno2", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmVyberOkno2&>(f);
    EXPECT_EQ(d.Combo1.listCount(), 1);
    vbf::ui::click(d.cmdOK);
  });
  vbf::ui::click(p.cmdImportKalorin);
  host.verifyDone();
  EXPECT_EQ(p.txtString.text(), "Okno západ");
}

// A record with a faulty flag is still offered; only choosing it is refused, and the other records of
// the file stay available.
TEST_F(WindowTypeFavouritesTest, AFaultyRecordDoesNotHideTheOthersOfItsFile) {
  auto& p = Open();
  std::string faulty = TextType("Vadné", "90", "0", false);
  faulty.replace(faulty.find("\r\n1\r\n0\r\n"), 8, "\r\n7\r\n0\r\n");  // five sashes
  std::ofstream(tmp.path() / "smisene.ok4", std::ios::binary)
      << platform::text::cp1250_from_utf8(faulty + TextType("Dobré", "90", "0", true));
  for (int chosen : {0, 1}) {
    host.expectFileDialog((tmp.path() / "smisene.ok4").string());
    host.onModal("frmVyberOkno2", [chosen](vbf::Form& f) {
      auto& d = dynamic_cast<frmVyberOkno2&>(f);
      EXPECT_EQ(d.Combo1.listCount(), 2);
      d.Combo1.setListIndex(chosen);
      vbf::ui::click(d.cmdOK);
    });
    if (chosen == 0) host.expectMsgBox(vbf::Contains("neexistuje nebo je prázdný"), vbf::MsgResult::OK);
    vbf::ui::click(p.cmdImportKalorin);
    EXPECT_EQ(p.txtString.text(), chosen == 0 ? "Okno jih" : "Dobré");
    EXPECT_EQ(p.txtNumber[4].text(), chosen == 0 ? "0,70" : "0,60");
  }
}

TEST_F(WindowTypeFavouritesTest, RefusedSourcesChangeNothing) {
  auto& p = Open();
  std::ofstream(tmp.path() / "prazdny.ok4", std::ios::binary) << "";
  std::ofstream(tmp.path() / "useknuty.ok4", std::ios::binary) << TextType("Okno", "90", "0", false).substr(0, 40);
  std::ofstream(tmp.path() / "spatny.ok4", std::ios::binary) << TextType("Okno", "90", "x", false);
  std::ofstream(tmp.path() / "znacka.ok4", std::ios::binary) << TextType("Okno", "90", "0", false) + "!@#$2014.5!@#$\r\n";
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(tmp.path() / "nic.dt7",
                                                               std::vector{rec::new_window_type_record()}).has_value());
  std::filesystem::create_directories(tmp.path() / "slozka.ok4");
  struct Case {
    const char* file;
    const char* message;  // nullptr: none
  } cases[] = {
      {"chybi.dt7", "K vybrané úloze neexistují"}, {"nic.dt7", "neexistuje nebo je prázdný"},
      {"chybi.ok4", "neexistuje nebo je prázdný"}, {"slozka.ok4", "neexistuje nebo je prázdný"},
      {"prazdny.ok4", nullptr},                    {"useknuty.ok4", "neexistuje nebo je prázdný"},
      {"spatny.ok4", "neexistuje nebo je prázdný"},  {"znacka.ok4", "neexistuje nebo je prázdný"},
  };
  for (const Case& c : cases) {
    host.expectFileDialog((tmp.path() / c.file).string());
    if (c.message) host.expectMsgBox(vbf::Contains(c.message), vbf::MsgResult::OK);
    vbf::ui::click(p.cmdImportKalorin);
    EXPECT_EQ(p.txtString.text(), "Okno jih") << c.file;
    EXPECT_EQ(p.txtNumber[4].text(), "0,70") << c.file;
  }
}

}  // namespace
}  // namespace pages
