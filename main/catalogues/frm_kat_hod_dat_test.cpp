// The hourly climate catalogue in use mode: the set tree, the name box rules, Use and Return, the
// empty catalogue and the catalogue lock; adding, storing and deleting sets and the year charts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "main/catalogues/frm_kat_hod_dat.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace catalogues {
namespace {

using vbf::Contains;
using vbf::Title;

// Gives each test its own catalogue folder and settings store. The member order matters: store is
// initialised from dir.path(), so dir has to be declared first.
class HourlyClimateCatalogue : public testsupport::HeadlessTest {
 protected:
  // Writes a header line with no hourly rows. That is enough for the window to list and chart the
  // set; the last test counts more than 8759 drawing operations for such a file.
  void AddSet(const std::string& file) { std::ofstream(dir.path() / file) << "den;mesic;hodina;teplota;\n"; }
  testsupport::TempDir dir;
  shell::SettingsStore store{dir.path() / "config"};
};

// Walks one window through two rounds, first Use and then Return, to show that the answer in
// txtLambda is replaced each time.
TEST_F(HourlyClimateCatalogue, ListsTheSetsShowsTheFirstAndHandsTheChosenOneOver) {
  AddSet("Ostrava.csv");
  // Added second and with an upper-case extension, yet expected first in the tree: the list is
  // ordered by name and the extension's case does not matter.
  AddSet("Brno.CSV");
  // A file of another type must not be counted, hence two nodes from three files.
  AddSet("poznamky.txt");
  frmKatHodDat w(rt, store, dir.path().string());
  w.load();
  // Stands in for the caller, which enables Use after loading to put the window in use mode.
  w.cmdPouzit.setEnabled(true);
  w.show();
  EXPECT_EQ(w.TreeView1.nodeCount(), 2);
  EXPECT_EQ(w.SSPanel3.caption(), "2 položek");
  EXPECT_EQ(w.txtNazev.text(), "Brno");
  // The lookup ignores letter case and surrounding blanks, so a name differing only in these
  // counts as taken.
  EXPECT_TRUE(w.SetNameExists(" ostrava "));
  vbf::ui::clickNode(w.TreeView1, w.TreeView1.node(2));
  EXPECT_EQ(w.txtNazev.text(), "Ostrava");
  vbf::ui::click(w.cmdPouzit);
  EXPECT_EQ(w.txtLambda.text(), "ANO");
  // Use also stores the window position; a value under this key is proof enough, whatever the
  // number.
  EXPECT_FALSE(store.get(shell::kAppKey, shell::kSettingsSection, "frmKatHodDat_Left").empty());
  // The window was only hidden by Use, so it can be shown again without another load.
  w.show();
  w.txtNazev.setText("../Ostrava");  // a name that cannot be a set's file is not handed over
  host.expectMsgBox(Contains("Název souboru je neplatný."));
  vbf::ui::click(w.cmdPouzit);
  EXPECT_TRUE(w.visible());
  vbf::ui::click(w.cmdNavrat);
  EXPECT_EQ(w.txtLambda.text(), "NE");
  EXPECT_FALSE(w.visible());
}

// The format tab's last sentence points to the provider's page: the button shows and opens the
// address of the setting, the meteorological service's site when none is stored, and hides when the
// setting is emptied.
TEST_F(HourlyClimateCatalogue, ProviderButtonShowsTheSettingOrTheServicesSite) {
  AddSet("Ostrava.csv");
  {
    // The inner scope ends this window before the setting changes; the page is read while loading,
    // so a second window is needed to see the new value.
    frmKatHodDat w(rt, store, dir.path().string());
    w.load();
    EXPECT_EQ(w.cmdWWW.caption(), "https://www.chmi.cz");
    EXPECT_TRUE(w.cmdWWW.visible());
  }
  // A single blank is stored rather than nothing: it must be trimmed to empty and hide the button,
  // not bring the default page back.
  ASSERT_TRUE(store.save(shell::kAppKey, "Hourly Data Directory", "ProviderPage", " "));
  frmKatHodDat w(rt, store, dir.path().string());
  w.load();
  EXPECT_FALSE(w.cmdWWW.visible());
}

TEST_F(HourlyClimateCatalogue, SelectsTheOfferedSetWhenTheCatalogueHoldsIt) {
  AddSet("Brno.csv");
  AddSet("Ostrava.csv");
  // Ostrava is second in the tree, so seeing it selected cannot be the default at work; Zlín is
  // not in the catalogue and falls back to the first set, Brno.
  for (const auto& [offered, shown] : {std::pair{"Ostrava", "Ostrava"}, std::pair{"Zlín", "Brno"}}) {
    frmKatHodDat w(rt, store, dir.path().string());
    // Has to be set before load, where the selection is made.
    w.offeredSet = offered;
    w.load();
    w.show();
    EXPECT_EQ(w.TreeView1.selectedItem()->text, shown);
    EXPECT_EQ(w.txtNazev.text(), shown);
    (void)w.unload();
  }
}

// Covers both guards of the name box: the one for typed keys and the one that runs when the focus
// leaves.
TEST_F(HourlyClimateCatalogue, NameBoxRefusesCommasAndFillsAnEmptyName) {
  AddSet("Praha.csv");
  frmKatHodDat w(rt, store, dir.path().string());
  w.load();
  w.show();
  vbf::ui::click(w.txtNazev);
  vbf::ui::type(w.txtNazev, ",");
  EXPECT_EQ(host.beeps(), 1);
  // Text set from code does not pass the key filter, so the comma is met only when the click on
  // the tree takes the focus away.
  w.txtNazev.setText("Praha, Karlov");
  host.expectMsgBox(Title("Informace"), Contains("čárku"));
  vbf::ui::click(w.TreeView1);
  EXPECT_EQ(w.txtNazev.text(), "Praha");
  vbf::ui::click(w.txtNazev);
  // An emptied name gets the placeholder text, not the name of the set selected in the tree.
  w.txtNazev.setText("");
  vbf::ui::click(w.TreeView1);
  EXPECT_EQ(w.txtNazev.text(), "JMÉNO LOKALITY");
  (void)w.unload();
}

// In browse mode a double-click or Enter on a set only shows it; a set deleted meanwhile by another
// program is reported when it is clicked, and the name and the charts are cleared.
TEST_F(HourlyClimateCatalogue, BrowseModeOnlyShowsAndAVanishedSetIsReported) {
  AddSet("Brno.csv");
  AddSet("Praha.csv");
  frmKatHodDat w(rt, store, dir.path().string());
  w.load();
  w.show();
  // Nobody enabled Use after loading, which is what makes this browse mode.
  ASSERT_FALSE(w.cmdPouzit.enabled());
  vbf::ui::dblClick(w.TreeView1);
  ASSERT_TRUE(w.TreeView1.setFocus());
  // 13 is the Enter key; it goes to the active control, so the tree must have taken the focus
  // first.
  vbf::ui::keyToActiveControl(w, 13);
  EXPECT_TRUE(w.visible());
  // Still empty, neither ANO nor NE: showing a set gives the caller no answer.
  EXPECT_EQ(w.txtLambda.text(), "");
  EXPECT_EQ(w.txtNazev.text(), "Brno");

  // Removed behind the window's back, after the tree was filled, so the click below meets a node
  // without a file.
  std::filesystem::remove(dir.path() / "Praha.csv");
  host.expectMsgBox(Title("Upozornění"),
                    Contains("Praha.csv není v podadresáři RKR s katalogem hodinových klimatických dat.\r\n"
                             "Klimatická data nelze zobrazit."));
  vbf::ui::clickNode(w.TreeView1, w.TreeView1.node(2));
  EXPECT_EQ(w.txtNazev.text(), "");
  EXPECT_EQ(w.TreeView1.nodeCount(), 2);  // the tree stays as it was filled
}

TEST_F(HourlyClimateCatalogue, EmptyCatalogueIsReportedAndTheWindowClosesItself) {
  frmKatHodDat w(rt, store, dir.path().string());
  host.expectMsgBox(Title("Upozornění"), Contains("je prázdný"));
  w.load();
  w.show(true);
  EXPECT_FALSE(w.loaded());
  // The caller tests for ANO, so any other text means that no set was chosen.
  EXPECT_NE(w.txtLambda.text(), "ANO");
}

// Saves the switch before the window is built, because the lock is applied while loading. Return
// has to stay enabled so that the window can be left.
TEST_F(HourlyClimateCatalogue, LockedCatalogueDisablesAddAndDeleteOnly) {
  AddSet("Praha.csv");
  ASSERT_TRUE(store.save(shell::kAppKey, "Hourly Data Directory", "Enabled", "False"));
  frmKatHodDat w(rt, store, dir.path().string());
  w.load();
  EXPECT_FALSE(w.cmdPridat.enabled());
  EXPECT_FALSE(w.cmdVymazat.enabled());
  EXPECT_TRUE(w.cmdNavrat.enabled());
}

// Adds two catalogue sets and a file outside the catalogue whose name matches one of them, so
// storing it runs into a taken name.
class HourlyClimateCommands : public HourlyClimateCatalogue {
 protected:
  HourlyClimateCommands() {
    AddSet("Brno.csv");
    AddSet("Praha.csv");
    std::filesystem::create_directory(outside.path());
    std::ofstream(outside.path() / "Praha.csv") << "den;mesic;hodina;teplota;\n1;1;1;-5;\n";
  }
  // Counts the lower-case .csv entries of the catalogue folder; the comparison adds 0 or 1 per
  // entry, which leaves the settings entry out.
  std::size_t files() const {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) count += entry.path().extension() == ".csv";
    return count;
  }
  testsupport::TempDir outside;
};

// In the first round only Praha is taken, which gives Praha_var1; in the second that one is taken
// too, which gives Praha_var2.
TEST_F(HourlyClimateCommands, StoringATakenNameAddsTheFirstFreeVariant) {
  frmKatHodDat w(rt, store, dir.path().string());
  w.load();
  w.show();
  for (const char* expected : {"Praha_var1", "Praha_var2"}) {
    host.expectFileDialog((outside.path() / "Praha.csv").string());
    vbf::ui::click(w.cmdPridat);
    EXPECT_EQ(w.txtNazev.text(), "Praha");
    EXPECT_TRUE(w.cmdUlozit.visible());
    EXPECT_FALSE(w.cmdPouzit.visible());
    EXPECT_FALSE(w.TreeView1.enabled());
    // Moves away from the first tab on purpose, so the later check for tab 0 shows that storing
    // brings the temperature chart back.
    vbf::ui::chooseTab(w.SSTab1, 6);
    host.expectMsgBox(Title("Upozornění"), Contains("již v katalogu"), vbf::MsgResult::Yes);
    vbf::ui::click(w.cmdUlozit);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / (std::string(expected) + ".csv"))) << expected;
    EXPECT_TRUE(w.cmdPridat.visible());
    EXPECT_TRUE(w.TreeView1.enabled());
    EXPECT_EQ(w.txtNazev.text(), "Brno");  // the catalogue's first set, on the temperature tab
    EXPECT_EQ(w.SSTab1.tab(), 0);
  }
  // Two sets at the start and one stored in each of two rounds make four.
  EXPECT_EQ(w.SSPanel3.caption(), "4 položek");
  host.verifyDone();
}

TEST_F(HourlyClimateCommands, RefusedNamesCancelAndDontStoreWriteNothing) {
  frmKatHodDat w(rt, store, dir.path().string());
  w.load();
  w.show();
  // No path stands for a cancelled dialog.
  host.expectFileDialog(std::nullopt);
  vbf::ui::click(w.cmdPridat);
  EXPECT_FALSE(w.cmdUlozit.visible());
  host.expectFileDialog((outside.path() / "Praha.csv").string());
  vbf::ui::click(w.cmdPridat);
  // Both names contain a path separator and are tried in the same add state, since a refusal
  // leaves Store visible for the next attempt.
  for (const char* name : {"../x", "a/b"}) {
    w.txtNazev.setText(name);
    host.expectMsgBox(Contains("Název souboru je neplatný."));
    vbf::ui::click(w.cmdUlozit);
    EXPECT_TRUE(w.cmdUlozit.visible()) << name;
  }
  vbf::ui::click(w.cmdNeulozit);
  EXPECT_EQ(w.txtNazev.text(), "Brno");
  EXPECT_EQ(files(), 2U);
  // Where "../x" would have ended up had it been joined to the catalogue folder.
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "x.csv"));
  host.expectFileDialog((outside.path() / "chybi.csv").string());
  host.expectMsgBox(Contains("nelze otevřít"));
  vbf::ui::click(w.cmdPridat);
  EXPECT_FALSE(w.cmdUlozit.visible());
  host.verifyDone();
}

// The first deletion leaves one set; the second is refused without a question, so only the refusal
// message is expected.
TEST_F(HourlyClimateCommands, DeletesTheSelectedSetButNeverTheLast) {
  frmKatHodDat w(rt, store, dir.path().string());
  w.load();
  w.show();
  host.expectMsgBox(Title("Potvrzení:"), Contains("vymazat datovou sadu BRNO.CSV ?"), vbf::MsgResult::Yes);
  vbf::ui::click(w.cmdVymazat);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Brno.csv"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "Praha.csv"));
  EXPECT_EQ(w.txtNazev.text(), "Praha");
  host.expectMsgBox(Contains("jen jednu datovou sadu"));
  vbf::ui::click(w.cmdVymazat);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "Praha.csv"));
  host.verifyDone();
}

TEST_F(HourlyClimateCommands, UnreadableFileWarnsOncePerChartAndKeepsThePictures) {
  frmKatHodDat w(rt, store, dir.path().string());
  w.load();
  w.show();
  // A year draws at least one operation per hour, 8760 or more, so this count tells a drawn chart
  // from an empty box.
  const std::size_t drawn = w.pctTeplota.canvas().displayList().ops.size();
  ASSERT_GT(drawn, 8759U);
  // A directory bearing a .csv name exists but cannot be read as a file, so it reaches the reader
  // and fails there.
  std::filesystem::create_directory(outside.path() / "adresar.csv");
  for (int i = 0; i < 6; ++i) host.expectMsgBox(Contains("nemá předepsaný formát"));
  w.PlotYearCharts((outside.path() / "adresar.csv").string());
  // The same number of operations as before shows that the failed pass neither cleared the chart
  // nor drew on it.
  EXPECT_EQ(w.pctTeplota.canvas().displayList().ops.size(), drawn);
  host.verifyDone();
}

}  // namespace
}  // namespace catalogues
