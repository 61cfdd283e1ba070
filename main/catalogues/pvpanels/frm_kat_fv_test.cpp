// The photovoltaic panel catalogue as a user works it: a catalogue that does not open, panels added
// into categories (empty names, duplicates by case and blanks, an apostrophe), the store question when
// another panel is chosen, the usual limits of the values, deleting a panel or a whole category, and
// the use mode's hand-over.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/program_folder.h"
#include "main/catalogues/pvpanels/frm_kat_fv.h"
#include "main/dialogs/category_dialogs.h"
#include "main/dialogs/frm_delete.h"
#include "platform/forms/error.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace pvpanels {
namespace {

namespace fs = std::filesystem;
namespace ui = vbf::ui;
using vbf::Contains;
using vbf::MsgResult;

class KatFvTest : public testsupport::HeadlessTest {
 protected:
  KatFvTest() {
    // The shipped empty catalogue, spelled in capitals: found whatever its letter case.
    fs::copy_file(common::program_folder() / "fvpanels.mdb", dir.path() / "FVPANELS.MDB");
    state.dirs.PvCatalogueDir = dir.path().string();
    state.DecimalPointIsDot = false;
  }
  frmKatFV& Open() {
    window = std::make_unique<frmKatFV>(rt, state);
    window->load();
    window->show();
    return *window;
  }
  // "Přidat" into `category`, the name typed, "Uložit".
  void Add(const std::string& category, const std::string& name, const char* area = "1,6") {
    host.onModal("frmVyberFV", [category](vbf::Form& f) {
      auto& d = static_cast<dialogs::frmVyberFV&>(f);
      d.Combo1.setText(category);
      ui::click(d.cmdOK);
    });
    ui::click(window->cmdPridat);
    ASSERT_TRUE(window->adding());
    window->txtNazev[0].setText(name);
    window->txtNumberFV[0].setText(area);
    ui::click(window->cmdUlozit);
  }

  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "settings"), dir.path().string()};
  std::unique_ptr<frmKatFV> window;
};

TEST(PvPanelCatalogue, ShipsEmptyAsItsSchemaBuildsIt) {
  for (const fs::path folder : {common::program_folder(), fs::path(KALORIN_SEED_CATALOGUES)}) {
    const auto store = PvPanelStore::Open(folder, false);
    ASSERT_TRUE(store) << folder;
    const auto panels = store->Load(true);
    ASSERT_TRUE(panels);
    EXPECT_TRUE(panels->empty());
  }
}

TEST_F(KatFvTest, ACatalogueThatDoesNotOpenIsReported) {
  {
    std::ofstream broken(dir.path() / "FVPANELS.MDB", std::ios::binary | std::ios::trunc);
    broken << "no database";
  }
  host.expectMsgBox(vbf::Text("Databázi není možné otevřít!"), MsgResult::OK);
  frmKatFV w(rt, state);
  w.load();
  EXPECT_EQ(w.chkShow.value(), 0);
}

TEST_F(KatFvTest, PanelsAreAddedOncePerNameAndCategory) {
  Open();
  EXPECT_EQ(window->SSPanel3.caption(), "0 položek");
  // The units right of the values, as the catalogues of the program write them.
  const std::pair<int, const char*> units[] = {{0, "m2"}, {1, "%/K"}, {2, "%"}, {3, "C"}, {5, "%"}};
  for (const auto& [field, unit] : units) EXPECT_EQ(window->lblUnit[field].caption(), unit) << field;
  Add("Krystalické", "");  // an empty name becomes the default one
  EXPECT_FALSE(window->adding());
  ASSERT_EQ(window->panels().size(), 1u);
  EXPECT_EQ(window->panels()[0].name, "Označení panelu");
  host.expectMsgBox(Contains("je již v dané kategorii obsaženo"), MsgResult::OK);
  Add("Krystalické", "  označení PANELU ");  // the same name by case and blanks
  EXPECT_TRUE(window->adding());
  ui::click(window->cmdNeulozit);
  EXPECT_EQ(window->panels().size(), 1u);
  ASSERT_TRUE(window->shownPanel());  // back on the panel shown before "Přidat"
  EXPECT_EQ(window->shownPanel()->name, "Označení panelu");
  EXPECT_TRUE(window->Outline1.enabled());
  Add("Tenkovrstvé", "Označení panelu");  // the same name in another category
  Add("Krystalické", "Panel d'Or 300");
  ASSERT_EQ(window->panels().size(), 3u);
  EXPECT_EQ(window->caption(), "Katalog fotovoltaických panelů : Krystalické");
  EXPECT_EQ(window->shownPanel()->name, "Panel d'Or 300");
  // Sorted: categories and names alphabetically; the tree finds the apostrophe's panel again.
  EXPECT_EQ(window->panels()[0].name, "Označení panelu");
  EXPECT_EQ(window->panels()[1].name, "Panel d'Or 300");
  EXPECT_EQ(window->panels()[2].category, "Tenkovrstvé");
  ASSERT_NE(window->Outline1.findNode("KrystalickéPanel d'Or 300"), nullptr);
  EXPECT_EQ(window->SSPanel3.caption(), "3 položek");
}

TEST_F(KatFvTest, ChangesAreStoredOrDroppedWhenAnotherPanelIsChosen) {
  Open();
  Add("Krystalické", "A");
  Add("Krystalické", "B");
  auto& a = *window->Outline1.findNode("KrystalickéA");
  auto& b = *window->Outline1.findNode("KrystalickéB");
  ui::clickNode(window->Outline1, a);
  window->txtNumberFV[2].setText("18,5");
  host.expectMsgBox(vbf::Text("Uložit změny?"), MsgResult::No);
  ui::clickNode(window->Outline1, b);
  EXPECT_EQ(window->panels()[0].values[2], 0.0);
  ui::clickNode(window->Outline1, *window->Outline1.findNode("KrystalickéA"));
  window->txtNumberFV[2].setText("18,5");
  host.expectMsgBox(vbf::Text("Uložit změny?"), MsgResult::Yes);
  ui::clickNode(window->Outline1, *window->Outline1.findNode("KrystalickéB"));
  EXPECT_DOUBLE_EQ(window->panels()[0].values[2], 18.5);
  EXPECT_EQ(window->shownPanel()->name, "B");
}

// The name typed on the note's tab is the one stored; the first tab's name is not copied back.
TEST_F(KatFvTest, ANameTypedOnTheNoteTabIsStored) {
  Open();
  Add("Krystalické", "A");
  Add("Krystalické", "B");
  ui::clickNode(window->Outline1, *window->Outline1.findNode("KrystalickéA"));
  window->SSTab1.setTab(1);
  window->txtNazev[1].setText("A2");
  EXPECT_EQ(window->txtNazev[0].text(), "A");
  host.expectMsgBox(vbf::Text("Uložit změny?"), MsgResult::Yes);
  ui::clickNode(window->Outline1, *window->Outline1.findNode("KrystalickéB"));
  EXPECT_EQ(window->panels()[0].name, "A2");
  EXPECT_NE(window->Outline1.findNode("KrystalickéA2"), nullptr);
}

TEST_F(KatFvTest, ValuesOutsideTheirUsualLimitsAreMarked) {
  Open();
  Add("Krystalické", "A");
  const struct {
    int field;
    const char* value;
    bool marked;
  } cases[] = {{0, "10", false}, {0, "0,1", false}, {0, "10,01", true}, {0, "0,09", true},
               {1, "-1", false}, {1, "0", false},   {1, "0,1", true},   {4, "0,3", false}, {4, "0,31", true}};
  for (const auto& c : cases) {
    window->txtNumberFV[c.field].setText(c.value);
    window->txtNumberFV[c.field].LostFocus();
    EXPECT_EQ(window->cmdNumberFV[c.field].visible(), c.marked) << c.field << " " << c.value;
  }
}

TEST_F(KatFvTest, APanelOrAWholeCategoryIsDeleted) {
  Open();
  Add("Krystalické", "A");
  Add("Krystalické", "B");
  Add("Tenkovrstvé", "C");
  ui::clickNode(window->Outline1, *window->Outline1.findNode("KrystalickéA"));
  host.onModal("frmDelete", [](vbf::Form& f) {
    auto& d = static_cast<dialogs::frmDelete&>(f);
    d.optZa.setValue(true);  // the whole category
    ui::click(d.cmdOK);
  });
  host.expectMsgBox(Contains("celou kategorii KRYSTALICKÉ"), MsgResult::Yes);
  ui::click(window->cmdVymazat);
  ASSERT_EQ(window->panels().size(), 1u);
  EXPECT_EQ(window->shownPanel()->name, "C");
  host.onModal("frmDelete", [](vbf::Form& f) {
    auto& d = static_cast<dialogs::frmDelete&>(f);
    d.optPred.setValue(true);
    ui::click(d.cmdOK);
  });
  host.expectMsgBox(Contains("vymazat panel C ?"), MsgResult::Yes);
  ui::click(window->cmdVymazat);
  EXPECT_TRUE(window->panels().empty());
}

TEST_F(KatFvTest, UseModeHandsThePanelOver) {
  Open();
  Add("Krystalické", "A", "1,7");
  Add("Krystalické", "B", "1,9");
  // A panel reached by the arrow keys is shown when the key is released; Enter on it uses it.
  window->Outline1.setSelectedItem(window->Outline1.findNode("KrystalickéA"));
  int down = 40;
  window->Outline1.KeyUp(down, 0);
  EXPECT_EQ(window->txtNumberFV[0].text(), "1,7");
  int enter = 13;
  window->Outline1.KeyDown(enter, 0);
  EXPECT_FALSE(window->visible());
  EXPECT_EQ(window->txtLambda.text(), "ANO");
  EXPECT_EQ(window->txtNazev[0].text(), "A");
  EXPECT_EQ(window->txtNumberFV[0].text(), "1,7");
}

}  // namespace
}  // namespace pvpanels

// The catalogue settings: "Enabled" false locks the catalogue, "Sorting" false keeps the table's order.
namespace pvpanels {
namespace {

TEST_F(KatFvTest, TheSettingsLockTheCatalogueAndChooseTheOrder) {
  {
    auto store = PvPanelStore::Open(dir.path(), true);
    ASSERT_TRUE(store);
    for (const char* category : {"Zeta", "Alfa"}) (void)store->Insert(PvPanel{0, category, "P", "", {}});
  }
  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "PVCat Directory", "Sorting", "False"));
  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "PVCat Directory", "Enabled", "False"));
  Open();
  EXPECT_EQ(window->Outline1.roots().front()->text, "Zeta");  // the order of the first records
  EXPECT_FALSE(window->cmdPridat.enabled());
  EXPECT_FALSE(window->cmdVymazat.enabled());
  window->txtNumberFV[0].setText("2");
  host.expectMsgBox(Contains("není možné otevřít či upravovat"), MsgResult::OK);
  ui::clickNode(window->Outline1, *window->Outline1.findNode("AlfaP"));
  EXPECT_EQ(window->shownPanel()->category, "Alfa");
  EXPECT_DOUBLE_EQ(window->panels()[0].values[0], 0.0);
  // Leaving a panel nobody typed into says so as well: every store of a locked catalogue is refused.
  host.expectMsgBox(Contains("není možné otevřít či upravovat"), MsgResult::OK);
  ui::clickNode(window->Outline1, *window->Outline1.findNode("ZetaP"));
  host.verifyDone();
  EXPECT_EQ(window->shownPanel()->category, "Zeta");
}

}  // namespace
}  // namespace pvpanels

// A locked catalogue writes nothing, yet "Použít" hands over the values as the user typed them; a
// declined deletion gives the focus back to the tree.
namespace pvpanels {
namespace {

TEST_F(KatFvTest, TypedValuesOfALockedCatalogueAreHandedOver) {
  {
    auto store = PvPanelStore::Open(dir.path(), true);
    ASSERT_TRUE(store);
    (void)store->Insert(PvPanel{0, "Alfa", "P", "", {1.5f}});
  }
  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "PVCat Directory", "Enabled", "False"));
  Open();
  window->txtNumberFV[0].setText("2,5");
  host.expectMsgBox(Contains("není možné otevřít či upravovat"), MsgResult::OK);
  ui::click(window->cmdPouzit);
  EXPECT_EQ(window->txtLambda.text(), "ANO");
  EXPECT_EQ(window->txtNumberFV[0].text(), "2,5");
  EXPECT_DOUBLE_EQ(window->panels()[0].values[0], 1.5f);
}

TEST_F(KatFvTest, ADeclinedDeletionReturnsToTheTree) {
  Open();
  Add("Krystalické", "A");
  ui::clickNode(window->Outline1, *window->Outline1.findNode("KrystalickéA"));
  host.onModal("frmDelete", [](vbf::Form& f) {
    auto& d = static_cast<dialogs::frmDelete&>(f);
    d.optPred.setValue(true);
    ui::click(d.cmdOK);
  });
  host.expectMsgBox(Contains("vymazat panel A ?"), MsgResult::No);
  window->txtNazev[0].setFocus();
  ui::click(window->cmdVymazat);
  ASSERT_EQ(window->panels().size(), 1u);
  EXPECT_EQ(window->activeControl(), &window->Outline1);
}

// Closing the window while a typed panel is being added asks whether to keep it; a name already used
// in the category keeps the window open.
TEST_F(KatFvTest, ClosingWhileAddingAsksToKeepThePanel) {
  Open();
  Add("Krystalické", "A");
  const auto start = [this](const char* name) {
    host.onModal("frmVyberFV", [](vbf::Form& f) {
      auto& d = static_cast<dialogs::frmVyberFV&>(f);
      d.Combo1.setText("Krystalické");
      ui::click(d.cmdOK);
    });
    ui::click(window->cmdPridat);
    window->txtNazev[0].setText(name);
  };
  start(" a ");
  host.expectMsgBox(vbf::Text("Uložit změny?"), MsgResult::Yes);
  host.expectMsgBox(Contains("je již v dané kategorii obsaženo"), MsgResult::OK);
  EXPECT_FALSE(window->unload());
  EXPECT_TRUE(window->adding());
  window->txtNazev[0].setText("B");
  host.expectMsgBox(vbf::Text("Uložit změny?"), MsgResult::Yes);
  EXPECT_TRUE(window->unload());
  auto store = PvPanelStore::Open(dir.path(), true);
  ASSERT_TRUE(store);
  const auto panels = store->Load(true);
  ASSERT_TRUE(panels);
  ASSERT_EQ(panels->size(), 2u);
  EXPECT_EQ((*panels)[1].name, "B");
}

// A panel renamed to a name its category already holds is stored; the rebuilt tree says that the
// name is there twice and shows the first of the two.
TEST_F(KatFvTest, ARenameToAUsedNameIsReportedByTheTree) {
  Open();
  Add("Krystalické", "A");
  Add("Krystalické", "B");
  ui::clickNode(window->Outline1, *window->Outline1.findNode("KrystalickéB"));
  window->txtNazev[0].setText("A");
  host.expectMsgBox(vbf::Text("Uložit změny?"), MsgResult::Yes);
  host.expectMsgBox(vbf::Text(vbf::Error(vbf::err::KeyNotUnique).description()), MsgResult::OK);
  ui::clickNode(window->Outline1, *window->Outline1.findNode("KrystalickéA"));
  EXPECT_EQ(window->panels().size(), 2u);
  EXPECT_EQ(window->Outline1.roots().front()->childCount(), 1);
}

// A panel whose name was cleared has no node; its category, childless in the tree, still shows it:
// on opening when it is the first category, and when the category is clicked.
TEST_F(KatFvTest, ACategoryOfNamelessPanelsShowsItsFirstPanel) {
  {
    auto store = PvPanelStore::Open(dir.path(), true);
    ASSERT_TRUE(store);
    (void)store->Insert(PvPanel{0, "Alfa", "", "bez jména", {2, 0, 0, 0, 0, 0}});
    (void)store->Insert(PvPanel{0, "Beta", "P", "", {1, 0, 0, 0, 0, 0}});
  }
  Open();
  ASSERT_TRUE(window->shownPanel());
  EXPECT_EQ(window->shownPanel()->note, "bez jména");
  EXPECT_EQ(window->caption(), "Katalog fotovoltaických panelů : Alfa");
  ui::clickNode(window->Outline1, *window->Outline1.findNode("BetaP"));
  EXPECT_EQ(window->shownPanel()->category, "Beta");
  ui::clickNode(window->Outline1, *window->Outline1.findNode("Alfa"));
  EXPECT_EQ(window->shownPanel()->category, "Alfa");
  EXPECT_EQ(window->Outline1.selectedItem(), window->Outline1.findNode("Alfa"));
  EXPECT_EQ(window->caption(), "Katalog fotovoltaických panelů : Alfa");
}

}  // namespace
}  // namespace pvpanels
