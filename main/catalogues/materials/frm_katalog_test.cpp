// The material catalogue window as a user works it: the trees in Czech order, the own catalogue's
// add, copy, edit, save question and delete, editing switched off, and the hand-over in use mode.
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/program_folder.h"
#include "main/catalogues/materials/frm_katalog.h"
#include "main/catalogues/materials/material_catalogue.h"
#include "main/catalogues/materials/material_dialogs.h"
#include "main/catalogues/materials/material_trees.h"
#include "main/dialogs/frm_delete.h"
#include "platform/db/database.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace materials {
namespace {

namespace fs = std::filesystem;
namespace ui = vbf::ui;
using vbf::Contains;
using vbf::MsgResult;
using vbf::Title;

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class KatalogTest : public testsupport::HeadlessTest {
 protected:
  KatalogTest() {
    for (const char* f : {"vivur32.mdb", "vivur32bp.mdb"}) fs::copy_file(common::program_folder() / f, dir.path() / f);
    state.dirs.MaterialCatalogueDir = state.dirs.UserMaterialCatalogueDir = dir.path().string();
    state.DecimalPointIsDot = false;
  }
  void addOwn(const std::string& category, const std::string& name, double density) {
    auto db = platform::db::Database::open(dir.path() / "vivur32.mdb", platform::db::Access::Writable);
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db->execute("INSERT INTO katalog (Kategorie, nazev, LambdaP, c, Ro, Mi, Poznamka) "
                            "VALUES (?, ?, 0.5, 900, ?, 10, 'd=50;100 mm')",
                            {platform::db::Value(category), platform::db::Value(name), platform::db::Value(density)})
                    .ok());
  }
  frmKatalog& open() {
    form = std::make_unique<frmKatalog>(rt, state);
    form->load();
    form->show();
    return *form;
  }
  std::vector<std::string> roots(vbf::TreeView& tree) {
    std::vector<std::string> out;
    for (vbf::Node* n : tree.roots()) out.push_back(n->text);
    return out;
  }
  void clickOwn(frmKatalog& f, const std::string& name) { ui::clickNode(f.TreeView1, f.TreeView1.node(name)); }
  std::string stored(const std::string& name, const std::string& column) {
    auto db = platform::db::Database::open(dir.path() / "vivur32.mdb", platform::db::Access::ReadOnly);
    auto rows = db->open_recordset("SELECT " + column + " FROM katalog WHERE nazev = ?", {platform::db::Value(name)});
    if (!rows || rows->eof()) return "<none>";
    return platform::db::to_text(rows->field(column).value());
  }

  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  std::unique_ptr<frmKatalog> form;
};

TEST_F(KatalogTest, CategoriesInCzechOrderOrTheTablesOwn) {
  const std::vector<std::string> table{"Žula", "Zdivo", "Chladivo", "Hliník", "Čedič",
                                       "Cihly", "Šamot", "Sklo", "Řezivo", "Rákos"};
  for (const std::string& c : table) addOwn(c, "materiál " + c, 1000);
  frmKatalog& sorted = open();
  EXPECT_EQ(roots(sorted.TreeView1), (std::vector<std::string>{"Cihly", "Čedič", "Hliník", "Chladivo", "Rákos",
                                                               "Řezivo", "Sklo", "Šamot", "Zdivo", "Žula"}));
  EXPECT_EQ(sorted.SSPanel3.caption(), "10 položek");
  EXPECT_EQ(sorted.SSPanel1.caption(), "242 položek");
  // Each tree opens on its first group with that group's first material selected, the rest closed,
  // and the data tabs on the design values.
  for (vbf::TreeView* tree : {&sorted.TreeView1, &sorted.TreeView2}) {
    const std::vector<vbf::Node*> groups = tree->roots();
    ASSERT_GE(groups.size(), 2u) << tree->name();
    EXPECT_EQ(tree->selectedItem(), groups.front()->children.front()) << tree->name();
    for (const vbf::Node* g : groups) EXPECT_EQ(g->expanded, g == groups.front()) << tree->name() << " " << g->text;
  }
  EXPECT_EQ(sorted.SSTab1.tab(), 0);
  EXPECT_EQ(sorted.SSTab2.tab(), 1);  // the standard catalogue first, and read only
  for (const vbf::Control* c : std::initializer_list<const vbf::Control*>{&sorted.cmdPridat, &sorted.cmdKopie,
                                                                          &sorted.cmdVymazat, &sorted.txtNazev,
                                                                          &sorted.Frame3D8})
    EXPECT_FALSE(c->enabled()) << c->name();
  EXPECT_TRUE(sorted.tNotes.locked());
  EXPECT_EQ(sorted.Shape5.height(), 339);  // at 96 dpi
  EXPECT_EQ(sorted.txtNazev.text(), "Beton hutný (vysoká objemová hmotnost) 2400 kg/m³");  // its first material, Czech order
  sorted.unload();
  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "Catalogue Directory", "Sorting", "False"));
  EXPECT_EQ(roots(open().TreeView1), table);
}

// The three trees of a catalogue share their shape, so the search reads a material's values by its
// node's position; names a tree already holds as a key get no node, a nameless record still shows its
// category.
TEST_F(KatalogTest, TreesKeepTheirShapeAndTheNameTestIgnoresCaseAndBlanks) {
  vbf::Form owner(rt, "owner");
  vbf::TreeView names(owner, "names"), lambda(owner, "lambda"), mu(owner, "mu");
  const std::vector<MaterialRow> rows{{"Cihly", "A", "0,8", "10"},   {"Dřevo", "B", "0,18", "50"},
                                      {"Cihly", "C", "0,5", "8"},    {"Kámen", "", "0", "0"},
                                      {"Dřevo", "a", "1", "1"},      {"Cihly", "Dřevo", "2", "2"},
                                      {std::nullopt, "D", "3", "3"}, {"Dřevo", "A", "9", "9"}};
  BuildTrees(rows, {names, lambda, mu});
  // Positions count the nodes in the order they were added: the categories, then the materials.
  const std::vector<std::string> shape{"Cihly", "Dřevo", "Kámen", "A", "B", "C", "a"};
  ASSERT_EQ(names.nodeCount(), static_cast<int>(shape.size()));
  for (int i = 1; i <= names.nodeCount(); ++i) {
    EXPECT_EQ(names.node(i).text, shape[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(lambda.node(i).childCount(), names.node(i).childCount()) << i;
    EXPECT_EQ(mu.node(i).childCount(), names.node(i).childCount()) << i;
  }
  EXPECT_EQ(lambda.node(6).text, "0,5");  // C
  EXPECT_EQ(mu.node(5).text, "50");       // B
  EXPECT_EQ(names.node("a").parent->text, "Dřevo");
  EXPECT_TRUE(NameInTree(names, "  c "));
  EXPECT_TRUE(NameInTree(names, "Kámen")) << "a category without materials counts as a childless node";
  EXPECT_FALSE(NameInTree(names, "Cihly"));
  EXPECT_FALSE(NameInTree(names, "D"));
}

TEST_F(KatalogTest, OwnCatalogueAddCopyEditAndDelete) {
  const std::string shipped_before = Bytes(common::program_folder() / "vivur32bp.mdb");
  const std::string standard_before = Bytes(dir.path() / "vivur32bp.mdb");
  addOwn("Izolace", "Vata", 30);
  frmKatalog& f = open();
  ui::chooseTab(f.SSTab2, 0);

  // Add into a new category.
  host.onModal("frmVyberKat", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<frmVyberKat&>(d);
    dialog.Combo1.setText("Zdivo");
    ui::click(dialog.cmdOK);
  });
  ui::click(f.cmdPridat);
  EXPECT_EQ(f.caption(), "Vlastní katalog materiálů:   Zdivo");
  EXPECT_TRUE(f.cmdUlozit.visible());
  ui::type(f.txtNazev, "Cihla plná");
  ui::type(f.txtRop, "1800");
  ui::click(f.cmdUlozit);
  EXPECT_FALSE(f.cmdUlozit.visible());
  EXPECT_EQ(stored("Cihla plná", "Ro"), "1800");
  EXPECT_EQ(stored("Cihla plná", "Kategorie"), "Zdivo");
  EXPECT_EQ(f.TreeView1.selectedItem()->text, "Cihla plná");
  EXPECT_TRUE(f.TreeView1.selectedItem()->parent->expanded) << "the written material is in sight";
  EXPECT_FALSE(f.TreeView1.findNode("Izolace")->expanded) << "the rebuilt tree is collapsed otherwise";

  // Copy: the name is refused in any letter case until renamed.
  clickOwn(f, "Vata");
  host.onModal("frmVyberKat", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<frmVyberKat&>(d);
    EXPECT_EQ(dialog.Combo1.text(), "Izolace");  // the copied material's category
    ui::click(dialog.cmdOK);
  });
  ui::click(f.cmdKopie);
  host.expectMsgBox(Contains("je již v katalogu obsaženo"), MsgResult::OK);
  ui::click(f.cmdUlozit);
  ui::type(f.txtNazev, "VATA");
  host.expectMsgBox(Contains("je již v katalogu obsaženo"), MsgResult::OK);
  ui::click(f.cmdUlozit);
  ui::type(f.txtNazev, "Vata 2");
  ui::click(f.cmdUlozit);
  EXPECT_EQ(stored("Vata 2", "Ro"), "30");
  EXPECT_EQ(stored("Vata 2", "Poznamka"), "d=50;100 mm");

  // Edit, then "Uložit změny?": No restores, Yes writes.
  clickOwn(f, "Vata");
  ui::type(f.txtRop, "45");
  host.expectMsgBox(Title("Potvrzení:"), Contains("Uložit změny?"), MsgResult::No);
  clickOwn(f, "Vata 2");
  EXPECT_EQ(stored("Vata", "Ro"), "30");
  clickOwn(f, "Vata");
  EXPECT_EQ(f.txtRop.text(), "30");
  ui::type(f.txtRop, "45");
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::Yes);
  clickOwn(f, "Vata 2");
  EXPECT_EQ(stored("Vata", "Ro"), "45");
  EXPECT_EQ(f.txtNazev.text(), "Vata 2");

  // Delete one material, then a whole category through frmDelete.
  host.onModal("frmDelete", [](vbf::Form& d) { ui::click(dynamic_cast<dialogs::frmDelete&>(d).cmdOK); });
  host.expectMsgBox(Contains("Chcete opravdu vymazat materiál VATA 2 ?"), MsgResult::Yes);
  ui::click(f.cmdVymazat);
  EXPECT_EQ(stored("Vata 2", "Ro"), "<none>");
  clickOwn(f, "Vata");
  host.onModal("frmDelete", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<dialogs::frmDelete&>(d);
    ui::click(dialog.optZa);
    ui::click(dialog.cmdOK);
  });
  host.expectMsgBox(Contains("celou kategorii IZOLACE z katalogu?"), MsgResult::Yes);
  ui::click(f.cmdVymazat);
  EXPECT_EQ(stored("Vata", "Ro"), "<none>");
  EXPECT_EQ(stored("Cihla plná", "Ro"), "1800");
  EXPECT_EQ(roots(f.TreeView1), std::vector<std::string>{"Zdivo"});

  EXPECT_EQ(Bytes(dir.path() / "vivur32bp.mdb"), standard_before);
  EXPECT_EQ(Bytes(common::program_folder() / "vivur32bp.mdb"), shipped_before);
}

// A rename to a name the own tree holds (another material's, or its own in other letter case) is
// refused on "Yes", and the whole edit goes with it: the density typed with it is not written either.
TEST_F(KatalogTest, RenameToANameInTheTreeDropsTheWholeEdit) {
  addOwn("Izolace", "Vata", 30);
  addOwn("Izolace", "Pěna", 20);
  frmKatalog& f = open();
  ui::chooseTab(f.SSTab2, 0);
  for (const char* taken : {"Pěna", "VATA"}) {
    clickOwn(f, "Vata");
    ui::type(f.txtNazev, taken);
    ui::type(f.txtRop, "45");
    host.expectMsgBox(Contains("Uložit změny?"), MsgResult::Yes);
    host.expectMsgBox(vbf::Text("Zadané jméno materiálu je již v katalogu obsaženo. Zadejte, prosím, jméno odlišné."),
                      MsgResult::OK);
    clickOwn(f, "Pěna");
    EXPECT_EQ(stored("Vata", "Ro"), "30") << taken;
    EXPECT_EQ(stored("Pěna", "Ro"), "20") << taken;
    EXPECT_EQ(f.txtNazev.text(), "Pěna") << taken;
  }
  clickOwn(f, "Vata");
  EXPECT_EQ(f.txtRop.text(), "30");
  // Asked on the way back from the standard tab, when the name field still shows a standard material:
  // the pending own name is the one tested.
  ui::type(f.txtNazev, "Pěna");
  ui::chooseTab(f.SSTab2, 1);
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::Yes);
  host.expectMsgBox(Contains("je již v katalogu obsaženo"), MsgResult::OK);
  ui::chooseTab(f.SSTab2, 0);
  EXPECT_EQ(stored("Vata", "nazev"), "Vata");
  EXPECT_EQ(f.txtNazev.text(), "Vata");
}

// "No" drops the edit of the record shown even when the record has no name to look it up by: the
// dropped density must not reach the file with the next add, which writes what is still pending.
TEST_F(KatalogTest, DroppedEditOfANamelessRecordStaysDropped) {
  addOwn("Izolace", "Vata", 30);
  {
    auto db = platform::db::Database::open(dir.path() / "vivur32.mdb", platform::db::Access::Writable);
    ASSERT_TRUE(db->execute("INSERT INTO katalog (Kategorie, nazev, Ro) VALUES ('Beton', NULL, 2000)").ok());
  }
  frmKatalog& f = open();
  ui::chooseTab(f.SSTab2, 0);
  ASSERT_EQ(f.txtRop.text(), "2000");  // the first record, in the order of its category
  ui::type(f.txtRop, "45");
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::No);
  host.onModal("frmVyberKat", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<frmVyberKat&>(d);
    dialog.Combo1.setText("Zdivo");
    ui::click(dialog.cmdOK);
  });
  ui::click(f.cmdPridat);
  ui::click(f.cmdNeulozit);
  auto db = platform::db::Database::open(dir.path() / "vivur32.mdb", platform::db::Access::ReadOnly);
  auto rows = db->open_recordset("SELECT Ro FROM katalog WHERE nazev IS NULL");
  ASSERT_TRUE(rows && !rows->eof());
  EXPECT_EQ(platform::db::to_text(rows->field("Ro").value()), "2000");
}

TEST_F(KatalogTest, EditingSwitchedOffRefusesEveryCommit) {
  addOwn("Izolace", "Vata", 30);
  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "Catalogue Directory", "Enabled", "False"));
  const std::string before = Bytes(dir.path() / "vivur32.mdb");
  frmKatalog& f = open();
  EXPECT_FALSE(f.cmdPridat.enabled());
  EXPECT_FALSE(f.cmdVymazat.enabled());
  host.expectMsgBox(vbf::Text("Katalog není možné otevřít či upravovat."), MsgResult::OK);
  ui::chooseTab(f.SSTab2, 0);
  EXPECT_FALSE(f.cmdKopie.enabled());
  ui::type(f.txtRop, "45");
  host.expectMsgBox(vbf::Text("Katalog není možné otevřít či upravovat."), MsgResult::OK);
  clickOwn(f, "Vata");
  EXPECT_EQ(Bytes(dir.path() / "vivur32.mdb"), before);
}

// A computed conductivity refused for want of the conditions of use: nothing is written and the choice
// stays, so the next "Použít" asks again; the design value is handed over once the user chooses it.
TEST_F(KatalogTest, RefusingTheComputedValueKeepsTheChoice) {
  addOwn("Izolace", "Vata", 30);  // no characteristic values: the computation lacks its inputs
  MaterialCatalogue catalogue(rt, state);
  host.onModal("frmKatalog", [this](vbf::Form& form) {
    auto& f = dynamic_cast<frmKatalog&>(form);
    ui::chooseTab(f.SSTab2, 0);
    ui::clickNode(f.TreeView1, f.TreeView1.node("Vata"));
    host.expectMsgBox(Title("Informace"), Contains("výpočtem"), MsgResult::OK);
    ui::click(f.optVypoctena);
    const std::string lambda = f.txtLambda.text();
    host.expectMsgBox(Contains("Chcete přesto tepelnou vodivost stanovit výpočtem?"), MsgResult::No);
    ui::click(f.cmdPouzit);
    EXPECT_TRUE(f.shown());
    EXPECT_TRUE(f.optVypoctena.value());
    EXPECT_EQ(f.txtLambda.text(), lambda);
    host.expectMsgBox(Contains("Chcete přesto tepelnou vodivost stanovit výpočtem?"), MsgResult::No);
    ui::click(f.cmdPouzit);
    EXPECT_TRUE(f.shown());
    ui::click(f.optVypoctova);
    ui::click(f.cmdPouzit);
  });
  const auto choice = catalogue.choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->lambda, "0,5");
}

// Use mode through the opening protocol: what each way of leaving hands over.
TEST_F(KatalogTest, HandOverInUseMode) {
  addOwn("Izolace", "Vata", 30);
  {
    auto db = platform::db::Database::open(dir.path() / "vivur32.mdb", platform::db::Access::Writable);
    ASSERT_TRUE(db->execute("UPDATE katalog SET LambdaK = 0.04, Zw = 1, z2 = 0.1, Wmk = 2, Fu = 0.5").ok());
  }
  MaterialCatalogue catalogue(rt, state);
  struct Case {
    const char* name;
    std::function<void(frmKatalog&)> user;
    std::optional<std::string> lambda;
  };
  const Case cases[] = {
      {"Návrat bez výběru", [](frmKatalog& f) { ui::click(f.cmdNavrat); }, std::nullopt},
      {"design, dry interior",
       [](frmKatalog& f) {
         ui::chooseTab(f.SSTab2, 0);
         ui::clickNode(f.TreeView1, f.TreeView1.node("Vata"));
         ui::click(f.cmdPouzit);
       },
       "0,5"},
      {"design, humid interior: asked",
       [this](frmKatalog& f) {
         f.txtFii.setText("60");
         host.expectMsgBox(Contains("Chcete přesto použít návrhovou Lambdu?"), MsgResult::OK);
         ui::click(f.cmdPouzit);
       },
       "0,5"},
      {"characteristic of a condensing material: asked",
       [this](frmKatalog& f) {
         f.txtFii.setText("50");
         ui::click(f.optCharakter);
         ui::chooseTab(f.SSTab1, 1);
         ui::click(f.chkKondenzuje);
         host.expectMsgBox(Contains("nebo dochází v konstrukci ke kondenzaci."), MsgResult::OK);
         ui::click(f.cmdPouzit);
       },
       "0,04"},
      {"computed by EN ISO 10456",
       [this](frmKatalog& f) {
         ui::click(f.chkKondenzuje);
         ui::chooseTab(f.SSTab1, 0);
         host.expectMsgBox(Title("Informace"), Contains("výpočtem"), MsgResult::OK);
         ui::click(f.optVypoctena);
         f.txtWmp.setText("4");
         ui::click(f.cmdPouzit);
       },
       "0,040"},
      {"double click on a material",
       [](frmKatalog& f) {
         ui::click(f.optVypoctova);
         ui::clickNode(f.TreeView1, f.TreeView1.node("Vata"));
         ui::dblClick(f.TreeView1);
       },
       "0,5"},
      {"Enter on a material",
       [](frmKatalog& f) {
         ui::clickNode(f.TreeView1, f.TreeView1.node("Vata"));
         (void)f.TreeView1.setFocus();
         ui::keyToActiveControl(f, vbf::key::Return);
       },
       "0,5"},
      {"Návrat bez výběru after a hand-over", [](frmKatalog& f) { ui::click(f.cmdNavrat); }, std::nullopt},
      {"close box", [](frmKatalog& f) { ui::closeBox(f); }, std::nullopt},
  };
  vbf::Form opener(rt, "frmOpener");
  opener.show();
  for (const Case& c : cases) {
    host.onModal("frmKatalog", [&c, &opener](vbf::Form& f) {
      EXPECT_EQ(opener.mousePointer(), vbf::kHourglassPointer) << c.name;
      c.user(dynamic_cast<frmKatalog&>(f));
    });
    bool refused = true;
    const auto choice = catalogue.choose(&refused);
    EXPECT_FALSE(refused) << c.name;  // shown, whatever the user did there
    EXPECT_EQ(choice ? std::optional<std::string>(choice->lambda) : std::nullopt, c.lambda) << c.name;
    if (choice) {
      EXPECT_EQ(choice->name, "Vata") << c.name;
    }
    EXPECT_EQ(opener.mousePointer(), 0) << c.name;
  }
}

TEST_F(KatalogTest, SearchFindsPartsOfNamesInAnyCase) {
  addOwn("Izolace", "Deska d'Or", 30);
  addOwn("Izolace", "Vata", 30);
  frmKatalog& f = open();
  ui::chooseTab(f.SSTab2, 0);
  clickOwn(f, "Vata");
  EXPECT_EQ(f.txtNazev.text(), "Vata");
  host.expectInputBox("část názvu", std::string("D'OR"));
  ui::click(f.cmdFind);
  EXPECT_EQ(f.txtNazev.text(), "Deska d'Or");  // a quote in a name is just a character
  EXPECT_EQ(f.TreeView1.selectedItem()->text, "Deska d'Or");
  ui::chooseTab(f.SSTab2, 1);
  host.expectInputBox("část názvu", std::string("  ŽELEZO "));
  host.onModal("frmFindList", [](vbf::Form& d) {
    auto& list = dynamic_cast<frmFindList&>(d);
    EXPECT_EQ(list.Label1[0].caption(), "Bylo nalezeno celkem 6 materiálů se zadaným jménem.");
    for (vbf::ComboBox* l : {&list.Combo1, &list.cmbLambda, &list.cmbMi}) EXPECT_EQ(l->dropDownRows(), 30);
    ui::choose(list.cmbMi, 2);
    EXPECT_EQ(list.Combo1.listIndex(), 2);
    ui::click(list.cmdOK);
  });
  ui::click(f.cmdFind2);
  EXPECT_EQ(f.txtNazev.text(), "Železobeton 2500 kg/m³");
  ASSERT_NE(f.TreeView2.selectedItem(), nullptr);
  EXPECT_EQ(f.TreeView2.selectedItem()->text, "Železobeton 2500 kg/m³") << "the found material is selected";
  ASSERT_NE(f.TreeView2.selectedItem()->parent, nullptr);
  EXPECT_TRUE(f.TreeView2.selectedItem()->parent->expanded) << "its group is opened";
  host.expectInputBox("část názvu", std::string("GRAFIT"));
  ui::click(f.cmdFind2);
  EXPECT_EQ(f.txtNazev.text(), "EPS šedý (s grafitem)");
  EXPECT_EQ(f.TreeView2.selectedItem()->text, "EPS šedý (s grafitem)");
  EXPECT_TRUE(f.TreeView2.selectedItem()->parent->expanded);
  EXPECT_FALSE(f.TreeView2.node("Železobeton 2500 kg/m³").parent->expanded) << "the earlier group closed again";
  host.expectInputBox("část názvu", std::string("železo"));
  host.onModal("frmFindList", [](vbf::Form& d) {
    auto& list = dynamic_cast<frmFindList&>(d);
    ui::choose(list.Combo1, 1);
    ui::click(list.cmdNavrat);  // Storno: no material, whatever is selected
  });
  ui::click(f.cmdFind2);
  EXPECT_EQ(f.txtNazev.text(), "EPS šedý (s grafitem)");
  host.expectInputBox("část názvu", std::string("nic takového"));
  host.expectMsgBox(vbf::Text("Nebyl nalezen žádný materiál s daným jménem."), MsgResult::OK);
  ui::click(f.cmdFind2);
}

// The own record's fields: the limit marker, the normalised number, μ and δ from each other, the
// name rules and the temperature from which the air's permeability follows.
TEST_F(KatalogTest, FieldsFlagNormaliseAndDerive) {
  addOwn("Izolace", "Vata", 30);
  frmKatalog& f = open();
  ui::chooseTab(f.SSTab2, 0);
  EXPECT_FALSE(f.recordChanged());  // showing a record marks nothing
  ui::type(f.txtCp, "7000");
  ui::click(f.txtRop);
  EXPECT_TRUE(f.cmdCp.visible());
  EXPECT_EQ(f.txtCp.width(), 1032);
  host.expectMsgBox(Title("Kontrola hodnot"), Contains("leží mimo běžné fyzikální meze"), MsgResult::OK);
  ui::click(f.cmdCp);
  EXPECT_FALSE(f.cmdCp.visible());
  EXPECT_EQ(f.txtCp.width(), 1164);
  EXPECT_TRUE(f.recordChanged());

  ui::type(f.txtDeltaP, "0,18824");  // the air's own permeability: μ = 1, and at its limit, inside
  ui::click(f.txtRop);
  EXPECT_FALSE(f.cmdDeltaP.visible());
  EXPECT_EQ(f.txtMip.text(), "1,0");
  ui::type(f.txtMip, "2");
  ui::click(f.txtRop);
  EXPECT_EQ(f.txtDeltaP.text(), "0,09412");
  (void)f.txtRop.setFocus();
  f.txtRop.setText("");
  ui::click(f.txtCp);
  EXPECT_EQ(f.txtRop.text(), "0");  // an empty number is written as 0

  (void)f.txtNazev.setFocus();
  f.txtNazev.setText("  Vata, měkká");  // pasted: a comma cannot be typed
  host.expectMsgBox(vbf::Text("Název nesmí obsahovat čárku!"), MsgResult::OK);
  ui::click(f.txtRop);
  EXPECT_EQ(f.txtNazev.text(), "Vata");
  ui::type(f.txtNazev, "   ");
  ui::click(f.txtRop);
  EXPECT_EQ(f.txtNazev.text(), "JMÉNO MATERIÁLU");

  EXPECT_TRUE(f.cmdSet.caption().empty());  // a picture button, named by its tool tip
  EXPECT_TRUE(fs::exists(f.cmdSet.picture())) << f.cmdSet.picture();
  EXPECT_EQ(f.cmdSet.toolTipText(), "Nastaví teplotu pro přepočet delta-mi");
  host.expectInputBox("teplotu při měření", std::string("23"));
  ui::click(f.cmdSet);
  EXPECT_NEAR(f.airVapourPermeability(), 0.19132f, 1e-4f);
  EXPECT_EQ(state.store.get("Kalorin2023OXA", "Settings", "TepDifFunc").substr(0, 6), "0.1913");
  host.expectInputBox("teplotu při měření", std::nullopt);  // Cancel keeps the value
  ui::click(f.cmdSet);
  EXPECT_NEAR(f.airVapourPermeability(), 0.19132f, 1e-4f);
}

// Enter and Ctrl+Left run the design-values ring both ways; the paste keys beep and insert nothing.
// An edit on the standard tab reaches no twin and marks nothing, and stays in its field.
TEST_F(KatalogTest, FieldRingsPasteKeysAndEditsOfTheStandardCatalogue) {
  addOwn("Izolace", "Vata", 30);
  frmKatalog& f = open();
  ui::chooseTab(f.SSTab2, 1);
  ui::clickNode(f.TreeView2, f.TreeView2.node("Železobeton 2500 kg/m³"));
  const std::string own = f.txtLambdaKClip[0].text();
  ui::chooseTab(f.SSTab1, 1);
  ui::type(f.txtLambdaK, "1,9");
  ui::click(f.txtZw);
  EXPECT_EQ(f.txtLambdaKClip[0].text(), own);
  EXPECT_FALSE(f.recordChanged());
  EXPECT_EQ(f.txtLambdaK.text(), "1,9");

  ui::chooseTab(f.SSTab2, 0);
  clickOwn(f, "Vata");
  ui::chooseTab(f.SSTab1, 0);
  ASSERT_TRUE(f.txtMip.setFocus());
  ui::keyToActiveControl(f, vbf::key::Return);
  EXPECT_EQ(f.activeControl(), &f.txtDeltaP);
  ui::keyToActiveControl(f, vbf::key::Return);
  EXPECT_EQ(f.activeControl(), &f.txtNazev);
  ui::keyToActiveControl(f, vbf::key::Left, vbf::key::CtrlMask);
  EXPECT_EQ(f.activeControl(), &f.txtDeltaP);
  ui::keyToActiveControl(f, vbf::key::Left, vbf::key::CtrlMask);
  EXPECT_EQ(f.activeControl(), &f.txtMip);
  const std::string mu = f.txtMip.text();
  const int beeps = host.beeps();
  ui::keyToActiveControl(f, vbf::key::Insert, vbf::key::ShiftMask);
  ui::sendKeys(f, "^v");
  EXPECT_EQ(f.txtMip.text(), mu);
  EXPECT_EQ(host.beeps(), beeps + 2);
}

// An edit of the own record waits while the standard tab is shown and is asked about on the way back;
// the keys that move through a tree show the material reached, the arrows across levels and Enter in a
// window opened from the menu do nothing, and a category shows the current record again unasked.
TEST_F(KatalogTest, TabSwitchesAndTreeKeysKeepPendingEditsAndShowTheMaterialReached) {
  addOwn("Izolace", "Vata", 30);
  addOwn("Izolace", "Pěna", 20);
  frmKatalog& f = open();
  ui::chooseTab(f.SSTab2, 0);
  clickOwn(f, "Vata");
  ui::type(f.txtRop, "45");
  ui::chooseTab(f.SSTab2, 1);  // nothing asked
  EXPECT_FALSE(f.cmdPridat.enabled());
  EXPECT_FALSE(f.txtNazev.enabled());
  EXPECT_FALSE(f.Frame3D8.enabled());
  EXPECT_TRUE(f.tNotes.locked());
  EXPECT_EQ(f.activeControl(), &f.TreeView2);
  EXPECT_TRUE(f.recordChanged());

  std::vector<vbf::Node*> materials;
  for (int i = 1; i <= f.TreeView2.nodeCount() && materials.size() < 2; ++i)
    if (f.TreeView2.node(i).childCount() == 0) materials.push_back(&f.TreeView2.node(i));
  ASSERT_EQ(materials.size(), 2u);
  struct Step {
    vbf::Node* reached;
    int key;
    vbf::Node* shown;
  };
  for (const Step& s : {Step{materials[0], vbf::key::Down, materials[0]}, Step{materials[1], vbf::key::Right, materials[0]},
                        Step{materials[1], vbf::key::Up, materials[1]}, Step{materials[0], vbf::key::Home, materials[0]},
                        Step{materials[1], vbf::key::Left, materials[0]}, Step{materials[1], vbf::key::PageDown, materials[1]}}) {
    f.TreeView2.setSelectedItem(s.reached);  // the tree's own move, then the key's release
    ui::keyToActiveControl(f, s.key);
    EXPECT_EQ(f.txtNazev.text(), s.shown->text) << s.key;
  }
  f.cmdPouzit.setEnabled(false);  // opened from the menu, for browsing
  f.optPouzit.setValue(false);
  ui::keyToActiveControl(f, vbf::key::Return);  // nothing to hand over to
  EXPECT_TRUE(f.shown());

  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::Yes);
  ui::chooseTab(f.SSTab2, 0);
  EXPECT_EQ(stored("Vata", "Ro"), "45");
  EXPECT_EQ(f.txtNazev.text(), "Vata");
  EXPECT_TRUE(f.txtNazev.enabled());
  EXPECT_TRUE(f.Frame3D8.enabled());
  EXPECT_FALSE(f.tNotes.locked());
  EXPECT_TRUE(f.cmdPridat.enabled());
  ui::type(f.txtRop, "50");
  ui::clickNode(f.TreeView1, *f.TreeView1.findNode("Izolace"));  // a category: nothing asked, nothing moved
  EXPECT_EQ(f.txtNazev.text(), "Vata");
  EXPECT_EQ(stored("Vata", "Ro"), "45");
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::No);
  clickOwn(f, "Pěna");
  EXPECT_EQ(stored("Vata", "Ro"), "45");
}

// The window keeps its height and grows only in width; the data tabs and the return buttons keep to
// the right edge, the trees take the width.
TEST_F(KatalogTest, ResizingWidensTheTreesOnly) {
  frmKatalog& f = open();
  const vbf::Twips width = f.width(), height = f.height();
  const vbf::Twips tabs = f.SSTab1.left(), tree = f.TreeView1.width(), back = f.cmdNavrat.left();
  const vbf::Twips band = f.Shape1.width();
  f.setWidth(width + 1000);
  EXPECT_EQ(f.SSTab1.left(), tabs + 1000);
  EXPECT_EQ(f.TreeView2.width(), tree + 1000);
  EXPECT_EQ(f.cmdFind2.width(), tree + 1000);
  EXPECT_EQ(f.cmdNavrat.left(), back + 1000);
  EXPECT_EQ(f.cmdPouzit.left(), back + 1000 - 2580);
  // The frame lines follow: the one beside the data tabs moves, the one above the trees and the band widen.
  EXPECT_EQ(f.Shape2[0].left(), f.SSTab1.left() - 15);
  EXPECT_EQ(f.Shape2[2].width(), f.SSTab2.width() + 75);
  EXPECT_EQ(f.Shape1.width(), band + 1000);
  f.setWidth(width - 500);
  EXPECT_EQ(f.width(), width);
  f.setHeight(height + 700);
  EXPECT_EQ(f.height(), height);
}

// A new material the database refuses to write stays pending: the window stays in its new-record mode,
// tabs and own tree closed, until the material is saved under another name or discarded.
TEST_F(KatalogTest, RefusedWriteOfANewMaterialKeepsItPending) {
  addOwn("Izolace", "Vata", 30);
  {
    auto db = platform::db::Database::open(dir.path() / "vivur32.mdb", platform::db::Access::Writable);
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db->execute("CREATE TRIGGER refuse BEFORE INSERT ON katalog WHEN NEW.nazev = 'Sklo' "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END", {})
                    .ok());
  }
  frmKatalog& f = open();
  ui::chooseTab(f.SSTab2, 0);
  host.onModal("frmVyberKat", [](vbf::Form& d) { ui::click(dynamic_cast<frmVyberKat&>(d).cmdOK); });
  ui::click(f.cmdPridat);
  ui::type(f.txtNazev, "Sklo");
  host.expectMsgBox(vbf::Text("Katalog není možné otevřít či upravovat."), MsgResult::OK);
  ui::click(f.cmdUlozit);
  EXPECT_TRUE(f.cmdUlozit.visible());
  EXPECT_FALSE(f.cmdPridat.visible());
  EXPECT_FALSE(f.SSTab2.enabled());
  EXPECT_FALSE(f.TreeView1.enabled());
  EXPECT_EQ(stored("Sklo", "nazev"), "<none>");
  ui::type(f.txtNazev, "Sklo lité");
  ui::click(f.cmdUlozit);
  EXPECT_FALSE(f.cmdUlozit.visible());
  EXPECT_TRUE(f.SSTab2.enabled());
  EXPECT_TRUE(f.TreeView1.enabled());
  EXPECT_EQ(stored("Sklo lité", "Kategorie"), "Izolace");
}

// "Neuložit" after Add or Copy stores nothing and shows again the material shown before.
TEST_F(KatalogTest, DiscardedNewMaterialLeavesNoTrace) {
  addOwn("Izolace", "Vata", 30);
  addOwn("Zdivo", "Cihla", 1800);
  frmKatalog& f = open();
  ui::chooseTab(f.SSTab2, 0);
  for (vbf::CommandButton* start : {&f.cmdPridat, &f.cmdKopie}) {
    SCOPED_TRACE(start->name());
    clickOwn(f, "Cihla");
    host.onModal("frmVyberKat", [](vbf::Form& d) {
      auto& dialog = dynamic_cast<frmVyberKat&>(d);
      dialog.Combo1.setText("Sklo");
      ui::click(dialog.cmdOK);
    });
    ui::click(*start);
    ui::type(f.txtNazev, "Tabule");
    ui::type(f.txtRop, "2500");
    ui::click(f.cmdNeulozit);
    EXPECT_EQ(stored("Tabule", "nazev"), "<none>");
    EXPECT_EQ(f.txtNazev.text(), "Cihla");
    EXPECT_EQ(f.txtRop.text(), "1800");
    EXPECT_EQ(f.cmbD.listCount(), 2);
    EXPECT_EQ(f.caption(), "Vlastní katalog materiálů:   Zdivo");
    EXPECT_EQ(roots(f.TreeView1), (std::vector<std::string>{"Izolace", "Zdivo"}));
    EXPECT_TRUE(f.SSTab2.enabled());
    EXPECT_TRUE(f.TreeView1.enabled());
    EXPECT_TRUE(f.cmdFind.enabled());
    EXPECT_TRUE(f.cmdPridat.visible());
    EXPECT_FALSE(f.cmdNeulozit.visible());
  }
  // Nothing pending is left: moving on asks nothing.
  clickOwn(f, "Vata");
  EXPECT_EQ(f.txtNazev.text(), "Vata");
}

// The close box writes what is pending without a question, but never a second material of a name the
// own catalogue holds: an unrenamed copy, or a rename onto another material, keeps the window open with
// the duplicate-name warning; renamed, it is written on closing.
TEST_F(KatalogTest, ClosingNeverStoresASecondMaterialOfOneName) {
  addOwn("Izolace", "Vata", 30);
  addOwn("Zdivo", "Cihla", 1800);
  auto count = [this](const std::string& name) {
    auto db = platform::db::Database::open(dir.path() / "vivur32.mdb", platform::db::Access::ReadOnly);
    auto rows = db->open_recordset("SELECT nazev FROM katalog WHERE nazev = ?", {platform::db::Value(name)});
    int n = 0;
    for (auto s = rows->move_first(); s && !rows->eof(); s = rows->move_next()) ++n;
    return n;
  };
  frmKatalog& f = open();
  ui::chooseTab(f.SSTab2, 0);
  clickOwn(f, "Vata");
  host.onModal("frmVyberKat", [](vbf::Form& d) { ui::click(dynamic_cast<frmVyberKat&>(d).cmdOK); });
  ui::click(f.cmdKopie);
  host.expectMsgBox(Title("Upozornění"), Contains("je již v katalogu obsaženo"), MsgResult::OK);
  ui::closeBox(f);
  EXPECT_TRUE(f.shown());
  EXPECT_TRUE(f.cmdUlozit.visible()) << "still the new material, to be renamed or discarded";
  EXPECT_EQ(count("Vata"), 1);
  ui::type(f.txtNazev, "Vata 2");
  ui::closeBox(f);
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(count("Vata"), 1);
  EXPECT_EQ(stored("Vata 2", "Ro"), "30");

  // A rename of a stored material onto another one's name, in other letter case.
  frmKatalog& again = open();
  ui::chooseTab(again.SSTab2, 0);
  clickOwn(again, "Vata");
  ui::type(again.txtNazev, "CIHLA");
  host.expectMsgBox(Contains("je již v katalogu obsaženo"), MsgResult::OK);
  ui::closeBox(again);
  EXPECT_TRUE(again.shown());
  ui::type(again.txtNazev, "Vata lisovaná");
  ui::closeBox(again);
  EXPECT_EQ(count("CIHLA"), 0);
  EXPECT_EQ(stored("Vata lisovaná", "Ro"), "30");
  EXPECT_EQ(stored("Cihla", "Ro"), "1800");
}

// The own catalogue ships empty: its first material goes into a category the user types.
TEST_F(KatalogTest, FirstMaterialOfTheEmptyOwnCatalogue) {
  frmKatalog& f = open();
  ui::chooseTab(f.SSTab2, 0);
  EXPECT_EQ(f.SSPanel3.caption(), "0 položek");
  // Nothing to delete: a beep, and no question naming no material.
  host.onModal("frmDelete", [](vbf::Form& d) { ui::click(dynamic_cast<dialogs::frmDelete&>(d).cmdOK); });
  const int beeps = host.beeps();
  ui::click(f.cmdVymazat);
  EXPECT_EQ(host.beeps(), beeps + 1);
  host.onModal("frmVyberKat", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<frmVyberKat&>(d);
    EXPECT_EQ(dialog.Combo1.listCount(), 0);
    EXPECT_EQ(dialog.Combo1.text(), "");
    EXPECT_EQ(dialog.Combo1.dropDownRows(), 35);
    ui::type(dialog.Combo1, "Zdi|vo");
    ui::click(dialog.cmdOK);
  });
  ui::click(f.cmdPridat);
  ASSERT_TRUE(f.cmdUlozit.visible());
  ui::type(f.txtNazev, "Cihla plná");
  ui::click(f.cmdUlozit);
  EXPECT_EQ(stored("Cihla plná", "Kategorie"), "Zdivo");
  EXPECT_EQ(f.SSPanel3.caption(), "1 položek");
  // An empty text is Storno: nothing is started.
  host.onModal("frmVyberKat", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<frmVyberKat&>(d);
    dialog.Combo1.setText("");
    ui::click(dialog.cmdOK);
  });
  ui::click(f.cmdPridat);
  EXPECT_FALSE(f.cmdUlozit.visible());
}

// The category choice offers the own tree's categories in its order, the first chosen; a typed "|"
// beeps and stays out; Storno and the close box choose nothing.
TEST_F(KatalogTest, CategoryChoiceOffersTheOwnCategoriesInTreeOrder) {
  addOwn("Zdivo", "Cihla", 1800);
  addOwn("Izolace", "Vata", 30);
  frmKatalog& f = open();
  const std::vector<std::string> categories = roots(f.TreeView1);
  ASSERT_EQ(categories.size(), 2u);
  host.onModal("frmVyberKat", [&](vbf::Form& d) {
    auto& dialog = dynamic_cast<frmVyberKat&>(d);
    EXPECT_EQ(dialog.caption(), "Výběr kategorie");
    ASSERT_EQ(dialog.Combo1.listCount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(dialog.Combo1.list(i), categories[static_cast<std::size_t>(i)]);
    EXPECT_EQ(dialog.Combo1.text(), categories[0]);
    const int beeps = host.beeps();
    dialog.Combo1.setText("");
    ui::type(dialog.Combo1, "Sk|l|o ");
    EXPECT_EQ(host.beeps(), beeps + 2);
    ui::click(dialog.cmdOK);
  });
  EXPECT_EQ(AskMaterialCategory(rt, state, f.TreeView1, std::nullopt), "Sklo ");  // untrimmed
  host.onModal("frmVyberKat", [](vbf::Form& d) { ui::click(dynamic_cast<frmVyberKat&>(d).cmdNavrat); });
  EXPECT_EQ(AskMaterialCategory(rt, state, f.TreeView1, std::string("Zdivo")), "");
  host.onModal("frmVyberKat", [](vbf::Form& d) { ui::closeBox(d); });
  EXPECT_EQ(AskMaterialCategory(rt, state, f.TreeView1, std::nullopt), "");
}

// With no own material the caption names the own catalogue alone: neither the standard catalogue's
// caption nor a discarded new material's category stays in it.
TEST_F(KatalogTest, CaptionOfTheEmptyOwnCatalogue) {
  frmKatalog& f = open();
  const std::string standard = f.caption();
  ASSERT_NE(standard.find("Standardní katalog materiálů:   "), std::string::npos);
  ui::chooseTab(f.SSTab2, 0);
  EXPECT_EQ(f.caption(), "Vlastní katalog materiálů:");
  host.onModal("frmVyberKat", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<frmVyberKat&>(d);
    dialog.Combo1.setText("Sklo");
    ui::click(dialog.cmdOK);
  });
  ui::click(f.cmdPridat);
  EXPECT_EQ(f.caption(), "Vlastní katalog materiálů:   Sklo");
  ui::type(f.txtNazev, "Tabule");
  ui::click(f.cmdNeulozit);
  EXPECT_EQ(f.caption(), "Vlastní katalog materiálů:");
  EXPECT_EQ(f.txtNazev.text(), "");
  EXPECT_EQ(f.SSPanel3.caption(), "0 položek");
  ui::chooseTab(f.SSTab2, 1);
  EXPECT_EQ(f.caption(), standard);
}

// Back on the own tab with a category selected (nothing moves) the caption names the own material
// shown; after the last own material is deleted nothing names its category any more.
TEST_F(KatalogTest, CaptionNamesTheOwnMaterialShown) {
  addOwn("Zdivo", "Cihla", 1800);
  frmKatalog& f = open();
  const std::string standard = f.caption();
  ui::chooseTab(f.SSTab2, 0);
  EXPECT_EQ(f.caption(), "Vlastní katalog materiálů:   Zdivo");
  ui::clickNode(f.TreeView1, f.TreeView1.node("Zdivo"));
  ui::chooseTab(f.SSTab2, 1);
  EXPECT_EQ(f.caption(), standard);
  ui::chooseTab(f.SSTab2, 0);
  EXPECT_EQ(f.caption(), "Vlastní katalog materiálů:   Zdivo");
  EXPECT_EQ(f.txtNazev.text(), "Cihla");
  clickOwn(f, "Cihla");
  host.onModal("frmDelete", [](vbf::Form& d) { ui::click(dynamic_cast<dialogs::frmDelete&>(d).cmdOK); });
  host.expectMsgBox(Contains("Chcete opravdu vymazat materiál CIHLA ?"), MsgResult::Yes);
  ui::click(f.cmdVymazat);
  EXPECT_EQ(stored("Cihla", "nazev"), "<none>");
  EXPECT_EQ(f.caption(), "Vlastní katalog materiálů:");
}

// The files are found whatever the letter case they are stored in, as the openers test them.
TEST_F(KatalogTest, DatabasesInCapitalsOpen) {
  addOwn("Izolace", "Vata", 30);
  fs::rename(dir.path() / "vivur32.mdb", dir.path() / "VIVUR32.MDB");
  fs::rename(dir.path() / "vivur32bp.mdb", dir.path() / "VIVUR32BP.MDB");
  frmKatalog& f = open();
  EXPECT_EQ(f.chkShow.value(), 1);
  EXPECT_EQ(f.SSPanel3.caption(), "1 položek");
  EXPECT_EQ(f.SSPanel1.caption(), "242 položek");
  for (vbf::CommandButton* b : {&f.cmdFind, &f.cmdFind2, &f.cmdSet, &f.Command1})
    EXPECT_TRUE(b->flatBorder()) << b->name();
}

// An opener is refused before the window shows: a missing file, a database that does not open, or a
// program without the material window; each refusal is reported to an opener that asks.
TEST_F(KatalogTest, OpenersAreRefusedWithoutUsableCatalogues) {
  bool refused = false;
  host.expectMsgBox(Contains("VIVUR32.MDB není ve zvoleném adresáři!\r\nKatalog nelze zobrazit."), MsgResult::OK);
  EXPECT_FALSE(ChooseMaterial(rt, state, {}, &refused));  // no window hook
  EXPECT_TRUE(refused);
  std::ofstream(dir.path() / "vivur32.mdb", std::ios::trunc) << "not a database";
  MaterialCatalogue catalogue(rt, state);
  host.expectMsgBox(Title("Upozornění"), vbf::Text("Databázi VIVUR32.MDB není možné otevřít!"), MsgResult::OK);
  host.expectMsgBox(Title("Upozornění"), vbf::Text("Databázi VIVUR32.MDB není možné otevřít!"), MsgResult::OK);
  refused = false;
  EXPECT_FALSE(catalogue.choose(&refused));  // the load's own message, then the opener's
  EXPECT_TRUE(refused);
  fs::remove(dir.path() / "vivur32.mdb");
  host.expectMsgBox(Contains("není ve zvoleném adresáři!"), MsgResult::OK);
  refused = false;
  EXPECT_FALSE(catalogue.choose(&refused));
  EXPECT_TRUE(refused);
}

}  // namespace
}  // namespace materials
