// The hourly climate catalogue in use mode: the set tree, the name box rules, Use and Return, the
// empty catalogue and the catalogue lock.
#include <gtest/gtest.h>

#include <fstream>

#include "main/catalogues/frm_kat_hod_dat.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace catalogues {
namespace {

using vbf::Contains;
using vbf::Title;

class HourlyClimateCatalogue : public testsupport::HeadlessTest {
 protected:
  void AddSet(const std::string& file) { std::ofstream(dir.path() / file) << "den;mesic;hodina;teplota;\n"; }
  testsupport::TempDir dir;
  shell::SettingsStore store{dir.path() / "config"};
};

TEST_F(HourlyClimateCatalogue, ListsTheSetsShowsTheFirstAndHandsTheChosenOneOver) {
  AddSet("Ostrava.csv");
  AddSet("Brno.CSV");
  AddSet("poznamky.txt");
  frmKatHodDat w(rt, store, dir.path().string());
  w.load();
  w.cmdPouzit.setEnabled(true);
  w.show();
  EXPECT_EQ(w.TreeView1.nodeCount(), 2);
  EXPECT_EQ(w.SSPanel3.caption(), "2 položek");
  EXPECT_EQ(w.txtNazev.text(), "Brno");
  EXPECT_TRUE(w.SetNameExists(" ostrava "));
  vbf::ui::clickNode(w.TreeView1, w.TreeView1.node(2));
  EXPECT_EQ(w.txtNazev.text(), "Ostrava");
  vbf::ui::click(w.cmdPouzit);
  EXPECT_EQ(w.txtLambda.text(), "ANO");
  EXPECT_FALSE(store.get(shell::kAppKey, shell::kSettingsSection, "frmKatHodDat_Left").empty());
  w.show();
  vbf::ui::click(w.cmdNavrat);
  EXPECT_EQ(w.txtLambda.text(), "NE");
  EXPECT_FALSE(w.visible());
}

TEST_F(HourlyClimateCatalogue, NameBoxRefusesCommasAndFillsAnEmptyName) {
  AddSet("Praha.csv");
  frmKatHodDat w(rt, store, dir.path().string());
  w.load();
  w.show();
  vbf::ui::click(w.txtNazev);
  vbf::ui::type(w.txtNazev, ",");
  EXPECT_EQ(host.beeps(), 1);
  w.txtNazev.setText("Praha, Karlov");
  host.expectMsgBox(Title("Informace"), Contains("čárku"));
  vbf::ui::click(w.TreeView1);
  EXPECT_EQ(w.txtNazev.text(), "Praha");
  vbf::ui::click(w.txtNazev);
  w.txtNazev.setText("");
  vbf::ui::click(w.TreeView1);
  EXPECT_EQ(w.txtNazev.text(), "JMÉNO LOKALITY");
  (void)w.unload();
}

TEST_F(HourlyClimateCatalogue, EmptyCatalogueIsReportedAndTheWindowClosesItself) {
  frmKatHodDat w(rt, store, dir.path().string());
  host.expectMsgBox(Title("Upozornění"), Contains("je prázdný"));
  w.load();
  w.show(true);
  EXPECT_FALSE(w.loaded());
  EXPECT_NE(w.txtLambda.text(), "ANO");
}

TEST_F(HourlyClimateCatalogue, LockedCatalogueDisablesAddAndDeleteOnly) {
  AddSet("Praha.csv");
  ASSERT_TRUE(store.save(shell::kAppKey, "Hourly Data Directory", "Enabled", "False"));
  frmKatHodDat w(rt, store, dir.path().string());
  w.load();
  EXPECT_FALSE(w.cmdPridat.enabled());
  EXPECT_FALSE(w.cmdVymazat.enabled());
  EXPECT_TRUE(w.cmdNavrat.enabled());
}

}  // namespace
}  // namespace catalogues
