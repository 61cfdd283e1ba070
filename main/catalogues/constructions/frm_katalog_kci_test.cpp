// The construction catalogue as a user works it: the shipped files and their seed, the trees, the live
// U of each kind, the round trip of the 212 columns, add, copy, save, delete and search in the own
// catalogue, editing switched off, and the hand-over to the pages by their caller tags.
#include <map>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/program_folder.h"
#include "common/records/composition_record.h"
#include "common/records/construction_catalogue_record.h"
#include "common/records/record_file.h"
#include "common/string_table.h"
#include "main/catalogues/compositionimport/frm_sel_hestu.h"
#include "main/catalogues/constructions/composition_columns.h"
#include "main/catalogues/constructions/construction_catalogue.h"
#include "main/catalogues/constructions/construction_dialogs.h"
#include "main/catalogues/constructions/construction_texts.h"
#include "main/catalogues/constructions/construction_u.h"
#include "main/catalogues/constructions/frm_katalog_kci.h"
#include "main/calculators/layerconductivity/frm_vzduch.h"
#include "main/catalogues/materials/frm_katalog.h"
#include "main/catalogues/materials/material_catalogue.h"
#include "main/dialogs/frm_delete.h"
#include "main/dialogs/frm_help.h"
#include "platform/db/database.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace constructions {
namespace {

namespace fs = std::filesystem;
namespace ui = vbf::ui;
namespace db = platform::db;
using common::records::CatalogueConstructionKind;
using vbf::Contains;
using vbf::MsgResult;

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Every row of a catalogue file, all columns as text, in the table's order.
std::vector<std::vector<std::string>> Rows(const fs::path& file) {
  auto d = db::Database::open(file, db::Access::ReadOnly);
  EXPECT_TRUE(d.ok()) << file;
  std::vector<std::vector<std::string>> out;
  if (!d.ok()) return out;
  auto rows = d->open_recordset("SELECT * FROM katalog ORDER BY rowid", {});
  for (auto moved = rows->move_first(); moved.ok() && !rows->eof(); moved = rows->move_next()) {
    std::vector<std::string> row;
    for (std::size_t i = 0; i < rows->field_count(); ++i) row.push_back(db::to_text(rows->field(rows->field_name(i)).value()));
    out.push_back(row);
  }
  return out;
}

// A choice column holds the text of its list entry; the catalogue files and the lists' texts must
// not drift apart, so every stored choice text is the string table's text of that entry.
TEST(ConstructionCatalogueTexts, StoredChoiceTextsAreTheStringTableTexts) {
  struct Case {
    std::vector<std::string_view> stored;
    std::vector<int> ids;
  } cases[] = {
      {{texts::kKinds.begin(), texts::kKinds.end()}, {20237, 20238, 20239}},
      {{std::begin(common::records::kKindTexts), std::end(common::records::kKindTexts)}, {20237, 20238, 20239}},
      {{texts::kOpaqueInput.begin(), texts::kOpaqueInput.end()}, {16940, 16941}},
      {{texts::kCharacter.begin(), texts::kCharacter.end()}, {19520, 19521, 19522, 19523, 19524}},
      {{texts::kArrangement.begin(), texts::kArrangement.end()}, {19526, 19527, 19528, 19529, 20088}},
      {{texts::kWindowInput.begin(), texts::kWindowInput.end()}, {17253, 17254, 17429}},
      {{texts::kWallInput.begin(), texts::kWallInput.end()}, {17316, 17442}},
      {{texts::kSplit.begin(), texts::kSplit.end()}, {17312, 17313}},
      {{texts::kInfill.begin(), texts::kInfill.end()}, {17336, 17337, 17338}},
      {{texts::kCoating.begin(), texts::kCoating.end()},
       {19534, 19535, 19536, 19537, 19538, 19539, 19540, 19541, 19542, 19543, 19544, 19545}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.stored.size(), c.ids.size());
    for (std::size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(c.stored[i], common::str(c.ids[i])) << c.ids[i];
  }
}

TEST(ShippedConstructionCatalogues, MatchTheirSeedAndTheRecordLayout) {
  for (const char* name : {"KatKci32bp.mdb", "KatKci32.mdb"})
    EXPECT_EQ(Rows(common::program_folder() / name), Rows(fs::path(KALORIN_SEED_CATALOGUES) / name)) << name;
  EXPECT_TRUE(Rows(common::program_folder() / "KatKci32.mdb").empty());  // the own catalogue ships empty
  auto d = db::Database::open(common::program_folder() / "KatKci32bp.mdb", db::Access::ReadOnly);
  ASSERT_TRUE(d.ok());
  auto rows = d->open_recordset("SELECT * FROM katalog", {});
  const auto columns = common::records::ConstructionCatalogueColumns();
  ASSERT_EQ(rows->field_count(), columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(rows->field_name(i), columns[i].name);
  // The seed's opaque U-values are what the layer summary gives, to the three decimals shown.
  for (auto moved = rows->move_first(); moved.ok() && !rows->eof(); moved = rows->move_next()) {
    if (db::to_text(rows->field("TypZadaniNK").value()) != "detailní (skladba konstrukce)") continue;
    std::array<OpaqueLayer, 15> layers{};
    for (int i = 0; i < 15; ++i) {
      auto num = [&](const char* stem) {
        return static_cast<float>(db::to_number(rows->field(common::records::LayerColumn(stem, i)).value()).value_or(0));
      };
      layers[static_cast<std::size_t>(i)] = {num("Chk") == 1, num("Zahrnout") != 1, num("D"), num("Lambda")};
    }
    auto value = [&](const char* c) { return static_cast<float>(db::to_number(rows->field(c).value()).value_or(0)); };
    EXPECT_NEAR(OpaqueU(layers, value("Rsi"), value("Rse"), value("DeltaU")), value("U"), 0.0005f)
        << db::to_text(rows->field("Nazev").value());
  }
}

class KatalogKciTest : public testsupport::HeadlessTest {
 protected:
  KatalogKciTest() {
    fs::copy_file(common::program_folder() / "KatKci32.mdb", dir.path() / "KatKci32.mdb");
    fs::copy_file(common::program_folder() / "KatKci32bp.mdb", dir.path() / "KatKci32bp.mdb");
    state.dirs.ConstructionCatalogueDir = state.dirs.UserConstructionCatalogueDir = dir.path().string();
    state.DecimalPointIsDot = false;
  }
  // The standard rows copied into the own catalogue, so that every kind can be edited there.
  void ownCopyOfStandard() { fs::copy_file(dir.path() / "KatKci32bp.mdb", dir.path() / "KatKci32.mdb",
                                           fs::copy_options::overwrite_existing); }
  frmKatalogKci& open() {
    form = std::make_unique<frmKatalogKci>(rt, state);
    form->load();
    form->show();
    return *form;
  }
  static void click(vbf::TreeView& tree, const std::string& name) {
    for (int i = 1; i <= tree.nodeCount(); ++i)
      if (tree.node(i).text == name && tree.node(i).childCount() == 0) return ui::clickNode(tree, tree.node(i));
    ADD_FAILURE() << "no node " << name;
  }
  void addNew(frmKatalogKci& f, const std::string& category, bool copy = false) {
    host.onModal("frmVyberKci", [category](vbf::Form& d) {
      auto& dialog = dynamic_cast<frmVyberKci&>(d);
      dialog.Combo1.setText(category);
      ui::click(dialog.cmdOK);
    });
    ui::click(copy ? f.cmdKopirovat : f.cmdPridat);
  }
  static void layer(frmKatalogKci& f, int i, const char* d, const char* lambda) {
    ui::click(f.chkVrstva[i]);
    ui::type(f.txtD[i], d);
    ui::type(f.txtLambda[i], lambda);
  }

  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  std::unique_ptr<frmKatalogKci> form;
};

TEST_F(KatalogKciTest, TreesInCzechOrderAndTheFirstConstructionShown) {
  frmKatalogKci& f = open();
  std::vector<std::string> roots;
  for (vbf::Node* n : f.TreeView2.roots()) roots.push_back(n->text);
  EXPECT_EQ(roots, (std::vector<std::string>{"Lehké obvodové pláště", "Okna a dveře", "Podlahy", "Stěny",
                                             "Stropy pod nevytápěnou půdou", "Střechy", "Vnitřní konstrukce"}));
  EXPECT_EQ(f.SSPanel1.caption(), "41 položek");
  EXPECT_EQ(f.SSPanel3.caption(), "0 položek");
  EXPECT_EQ(f.SSTab2.tab(), 1);
  EXPECT_EQ(f.SSTab2.tabCaption(0), "  Vlastní katalog");
  EXPECT_EQ(f.SSTab2.tabCaption(1), "  Standardní katalog");
  for (vbf::CommandButton* b : {&f.cmdFind, &f.cmdFind2, &f.cmdHestu, &f.cmdLa[0], &f.cmdLa[14], &f.cmdKatalog[0], &f.cmdKatalog[14]})
    EXPECT_TRUE(b->flatBorder()) << b->name();
  EXPECT_EQ(f.chkStand.caption(), "podíl platí pro standardní rozměr výplně 1,23 x 1,48 m");
  EXPECT_EQ(f.chkU[14].caption(), "ano");
  // Captions from the string table, each unit beside its field.
  EXPECT_EQ(f.lblNK[2].caption(),
            "Přirážka na vliv tep. mostů (např. kotev) a na vliv srážek u obrácených střech DeltaU:");
  EXPECT_EQ(f.lblNKUnit[2].caption(), "W/(m2K)");
  EXPECT_EQ(f.lblNumber[0].caption(), "Šířka:");
  EXPECT_EQ(f.lblNumberUnit[0].caption(), "m");
  EXPECT_EQ(f.lblLOP[11].caption(), "- sloupku:");
  EXPECT_EQ(f.lblLOPUnit[11].caption(), "W/(m2K)");
  // A heading holds the quantity only; its unit is a label of its own under it or beside the field.
  const std::pair<vbf::Label*, const char*> headed[] = {
      {&f.lblLayerHead[2], "Tloušťka vrstvy"},      {&f.lblLayerUnit[2], "[m]"},
      {&f.lblLayerHead[6], "Faktor dif. odporu:"},  {&f.lblLayerUnit[6], "[-]"},
      {&f.lblU, "Součinitel prostupu tepla konstrukce:"}, {&f.lblUUnit, "W/(m2K)"}};
  for (const auto& [label, text] : headed) EXPECT_EQ(label->caption(), text) << label->name();
  EXPECT_GT(f.lblLayerUnit[2].top(), f.lblLayerHead[2].top());
  EXPECT_LE(f.lblLayerUnit[2].top() + f.lblLayerUnit[2].height(), f.txtD[0].top());
  EXPECT_GT(f.lblUUnit.left(), f.txtU.left() + f.txtU.width());
  // The four junctions under their heading, top to bottom: glazing, window frame, glazing to frame, panel.
  EXPECT_EQ(f.lblLOPHead[6].caption(), "Lineární činitel prostupu tepla pro styk:");
  vbf::Twips above = f.lblLOPHead[6].top();
  for (const auto& [k, text] : {std::pair{16, "- zasklení a profilu LOP:"}, {20, "- rámu okna a profilu LOP:"},
                                {19, "- zasklení a rámu okna:"}, {21, "- neprůsvitné výplně a profilu LOP:"}}) {
    EXPECT_EQ(f.lblLOP[k].caption(), text);
    EXPECT_GT(f.lblLOP[k].top(), above) << k;
    above = f.lblLOP[k].top();
  }
  EXPECT_EQ(f.cmdLa[14].toolTipText(), "Výpočet součinitele tepelné vodivosti");
  EXPECT_EQ(f.txtNazev.text(), "Lehký obvodový plášť – zasklené pole 1500 x 3000 mm (Ug 0.7)");
  EXPECT_TRUE(f.pnlLOP.visible());
  EXPECT_EQ(f.txtNumberLOP[0].text(), "0,872");
  click(f.TreeView2, "Pórobeton 375 mm");
  EXPECT_TRUE(f.pnlStena.visible());
  EXPECT_FALSE(f.pnlLOP.visible());
  EXPECT_EQ(f.txtU.text(), "0,276");
  EXPECT_EQ(f.txtD[1].text(), "0,375");
  // The standard catalogue is read-only and shows so: fields and captions greyed, the note readable.
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&f.txtD[1], &f.txtNazev, &f.txtU, &f.txtNumberNK[0],
                                                              &f.lblNK[0], &f.txtNumber[20], &f.Frame11})
    EXPECT_FALSE(c->enabled()) << c->name();
  EXPECT_TRUE(f.tNotes.enabled());
  EXPECT_TRUE(f.tNotes.locked());
  EXPECT_TRUE(f.cmbTypVypoctu.enabled());  // its one method is no input to take away
  EXPECT_FALSE(f.cmdKatalog[1].enabled());
  EXPECT_FALSE(f.cmdHestu.enabled());
  EXPECT_FALSE(f.cmdPouzit.enabled());  // opened without a caller tag
}

TEST_F(KatalogKciTest, LiveUOfANewOpaqueConstruction) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Stěny");
  EXPECT_TRUE(f.txtNazev.enabled());
  EXPECT_TRUE(f.txtD[0].enabled());
  EXPECT_TRUE(f.Frame11.enabled());
  EXPECT_FALSE(f.chkU[0].enabled());  // a row not in use does not count in U
  EXPECT_FALSE(f.tNotes.locked());
  EXPECT_EQ(f.txtNumberNK[0].text(), "0,13");
  // The summary shows the U of the empty composition; the field holds 0 until the composition is edited.
  EXPECT_EQ(f.lblUResult.caption(), "U = 5,882 W/(m2K)");
  EXPECT_EQ(f.txtU.text(), "0");
  ui::type(f.txtNumberNK[2], "0,0");
  EXPECT_EQ(f.txtU.text(), "5,882");  // no layer: 1 / (Rsi + Rse)
  layer(f, 0, "0,3", "0,04");
  EXPECT_EQ(f.txtU.text(), "0,130");
  ui::type(f.txtNumberNK[2], "0,02");
  EXPECT_EQ(f.txtU.text(), "0,150");
  EXPECT_EQ(f.lblUResult.caption(), "U = 0,150 W/(m2K)");
  ui::click(f.chkU[0]);  // not counted
  EXPECT_EQ(f.txtU.text(), "5,902");
  f.cmbTypZadaniNK.setListIndex(1);  // direct U: the layers no longer count
  ui::type(f.txtU, "0,2");
  f.txtD[0].setText("0,5");  // the hidden layer table changes nothing
  EXPECT_EQ(f.txtU.text(), "0,2");
  ui::click(f.cmdNeulozit);
}

TEST_F(KatalogKciTest, LiveUOfANewWindowAndTheCurtainWallSplit) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Okna");
  f.cmbTypKonstrukce.setListIndex(1);
  EXPECT_TRUE(f.pnlOkno.visible());
  // Back from the read-only standard catalogue, the inputs that other inputs rule stay as those rule.
  EXPECT_TRUE(f.txtNumber[4].enabled());
  EXPECT_TRUE(f.Frame9.enabled());
  EXPECT_FALSE(f.txtNumber[13].enabled());  // no second type of glazing
  EXPECT_FALSE(f.txtNumber[15].enabled());
  // The geometry from the outer size and the frame width.
  ui::type(f.txtNumber[0], "1,23");
  ui::type(f.txtNumber[1], "1,48");
  ui::chooseTab(f.SSTab4, 1);
  ui::type(f.txtNumber[2], "0,1");
  EXPECT_EQ(f.txtNumber[5].text(), "0,502");
  EXPECT_EQ(f.txtNumber[7].text(), "4,62");
  EXPECT_EQ(f.txtNumber[3].text(), "1,318");
  EXPECT_EQ(f.lblSirka.caption(), "prům. b,f = 100 mm");
  // The U for the entered components, with the slope on the whole Uw.
  ui::chooseTab(f.SSTab4, 0);
  ui::type(f.txtNumber[0], "1,5");
  ui::type(f.txtNumber[1], "1,5");
  ui::chooseTab(f.SSTab4, 1);
  for (auto [k, v] : {std::pair{3, "1,5"}, {4, "1,1"}, {5, "0,6"}, {6, "1,3"}, {7, "5"}, {8, "0,04"}})
    ui::type(f.txtNumber[k], v);
  EXPECT_EQ(f.txtNumber[20].text(), "1,25");
  ui::chooseTab(f.SSTab4, 0);
  ui::type(f.txtNumber[11], "45");
  EXPECT_EQ(f.txtNumber[20].text(), "1,34");
  // Component areas beyond the outer area give no U: the former one does not stay.
  ui::chooseTab(f.SSTab4, 1);
  ui::type(f.txtNumber[5], "1,2");  // 1.5 + 1.2 > 1.5 x 1.5
  EXPECT_EQ(f.txtNumber[20].text(), "");
  f.txtNumber[5].setText("0,6");  // the field keeps the focus: retyped whole
  EXPECT_EQ(f.txtNumber[20].text(), "1,34");
  ui::click(f.cmdNeulozit);

  // A curtain wall entered directly: the part not entered follows, red when it is not positive.
  addNew(f, "LOP");
  f.cmbTypKonstrukce.setListIndex(2);
  f.cmbZadaniU_LOP.setListIndex(1);
  f.cmbVolbaU.setListIndex(0);
  ui::type(f.txtNumberLOP[2], "3");
  ui::type(f.txtNumberLOP[3], "1");
  ui::type(f.txtNumberLOP[0], "1");
  ui::type(f.txtNumberLOP[4], "0,8");
  EXPECT_EQ(f.txtNumberLOP[5].text(), "1,600");
  f.txtNumberLOP[4].setText("1,5");  // the field keeps the focus: retyped whole
  EXPECT_EQ(f.txtNumberLOP[5].text(), "-0,500");
  EXPECT_EQ(f.txtNumberLOP[5].backColor(), vbf::Color{0x0000FF});
  // By components: one glazed cell 1.5 x 3.0.
  f.cmbZadaniU_LOP.setListIndex(0);
  for (auto [k, v] : {std::pair{25, "1,5"}, {23, "3"}, {8, "0,05"}, {9, "0,05"}, {11, "1,8"}, {12, "1,8"}, {14, "1,1"},
                      {16, "0,06"}, {15, "0"}, {13, "0"}, {19, "0"}, {20, "0"}, {21, "0"}, {1, "90"}})
    ui::type(f.txtNumberLOP[k], v);
  EXPECT_EQ(f.txtNumberLOP[0].text(), "1,252");
  EXPECT_EQ(f.txtNumberLOP[7].text(), "0,95");
  f.txtNumberLOP[1].setText("60");
  EXPECT_EQ(f.txtNumberLOP[0].text(), "1,309");
  // A supplementary value reruns U as well: the section's U follows what the fields hold, also after
  // a result field was written otherwise (as a stored row may hold it).
  f.txtNumberLOP[0].setText("9");
  ui::chooseTab(f.SSTab1, 1);
  ui::type(f.txtNumberLOP[29], "0,85");
  EXPECT_EQ(f.txtNumberLOP[0].text(), "1,309");
  ui::chooseTab(f.SSTab1, 0);
  // The infill choice paints the sketch (one row: the middle list stands for its whole column) and
  // recomputes U; with U entered directly it only paints.
  ui::choose(f.cmbTyp[1], 1);
  for (std::size_t field : {0u, 1u, 2u}) EXPECT_EQ(f.curtainWallSketch().fields[field], kPanelColour);
  EXPECT_NE(f.txtNumberLOP[0].text(), "1,309");
  f.cmbZadaniU_LOP.setListIndex(1);
  const std::string direct = f.txtNumberLOP[0].text();
  f.cmbTyp[1].setListIndex(2);
  EXPECT_EQ(f.curtainWallSketch().fields[0], kWindowColour);
  EXPECT_EQ(f.txtNumberLOP[0].text(), direct);
  ui::click(f.cmdNeulozit);
}

// A new row starts from the defaults of every kind, whatever was shown before, with the frame size
// of a window from the user's settings: a share in per cent or a width in metres.
TEST_F(KatalogKciTest, ANewRowStartsFromTheDefaultsAndTheFrameSettings) {
  ownCopyOfStandard();
  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "Settings", "UseProcForUw", "True"));
  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "Settings", "ProcAfForUw", "30"));
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  std::string window;
  for (int i = 1; i <= f.TreeView1.nodeCount() && window.empty(); ++i)
    if (f.TreeView1.node(i).parent && f.TreeView1.node(i).parent->text == "Okna a dveře") window = f.TreeView1.node(i).text;
  ASSERT_FALSE(window.empty());
  click(f.TreeView1, window);
  const std::string shownU = f.lblUst.caption();
  addNew(f, "Nové");
  // The standard size's U is the new row's (a share of 30 % on the standard size), not the one shown.
  EXPECT_EQ(f.lblUst.caption(), "1,56 W/m2K") << shownU;
  EXPECT_EQ(f.cmbTypKonstrukce.text(), "neprůsvitná konstrukce (stěna, střecha, podlaha)");
  EXPECT_TRUE(f.pnlStena.visible());
  EXPECT_EQ(f.txtNazev.text(), "");
  EXPECT_EQ(f.txtNumberNK[1].text(), "0,04");
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(f.chkVrstva[i].value(), 0) << i;
    EXPECT_EQ(f.chkU[i].value(), 1) << i;
    EXPECT_EQ(f.txtD[i].text(), "0") << i;
  }
  EXPECT_EQ(f.chkProcento.value(), 1);
  EXPECT_EQ(f.txtNumber[2].text(), "30,00");
  EXPECT_EQ(f.txtNumber[11].text(), "90");
  EXPECT_EQ(f.txtNumberLOP[1].text(), "90");
  EXPECT_EQ(f.cmbPocetSkel.text(), "2");
  for (int k = 0; k < 9; ++k) EXPECT_EQ(f.cmbTyp[k].text(), "zasklení") << k;
  EXPECT_FALSE(f.recordChanged());
  ui::click(f.cmdNeulozit);

  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "Settings", "UseProcForUw", "False"));
  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "Settings", "bfForUw", "0.12"));
  form.reset();
  frmKatalogKci& g = open();
  ui::chooseTab(g.SSTab2, 0);
  addNew(g, "Nové");
  EXPECT_EQ(g.chkProcento.value(), 0);
  EXPECT_EQ(g.txtNumber[2].text(), "0,12");
  EXPECT_EQ(g.lblUst.caption(), "1,57 W/m2K");
  ui::click(g.cmdNeulozit);
}

// A frame share of a standard size on a window smaller than its frame: the frame area and the glazing
// perimeter come out negative and are shown as "0"; the glazing area is the rest of the outer area.
TEST_F(KatalogKciTest, AWindowSmallerThanItsStandardFrameShowsNoNegativeValues) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Okna");
  f.cmbTypKonstrukce.setListIndex(1);
  ui::type(f.txtNumber[0], "0,1");
  ui::type(f.txtNumber[1], "0,1");
  ui::chooseTab(f.SSTab4, 1);
  ui::click(f.optWIn[0]);
  ui::click(f.optTyp[0]);
  if (f.chkProcento.value() != 1) ui::click(f.chkProcento);
  if (f.chkStand.value() != 1) ui::click(f.chkStand);
  ui::type(f.txtNumber[2], "50");
  // b = 196 mm from 1,23 x 1,48 at 50 %; Af = 0,196 x (2 x (0,1 - 0,393) + 2 x 0,1) < 0.
  EXPECT_EQ(f.lblSirka.caption(), "prům. b,f = 196 mm");
  EXPECT_EQ(f.txtNumber[5].text(), "0");
  EXPECT_EQ(f.txtNumber[7].text(), "0");
  EXPECT_EQ(f.txtNumber[3].text(), "0,086");
  // A glazed share of exactly 70 % is a correction factor of 0,70, not the fallback 0,7.
  f.cmbZadaniU.setListIndex(0);
  ui::click(f.chkStand);
  ui::type(f.txtNumber[2], "30");
  ui::chooseTab(f.SSTab4, 0);
  ui::type(f.txtNumber[0], "1");
  ui::type(f.txtNumber[1], "1");
  ui::chooseTab(f.SSTab4, 1);
  EXPECT_EQ(f.txtNumber[19].text(), "0,70");
  ui::click(f.cmdNeulozit);
}

TEST_F(KatalogKciTest, RowsShownAndStoredKeepEveryColumnAndOneEditChangesOne) {
  ownCopyOfStandard();
  const auto before = Rows(dir.path() / "KatKci32.mdb");
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  struct Case {
    const char* name;
    std::function<void(frmKatalogKci&)> edit;
  } cases[] = {
      {"Zdivo z plných cihel 450 mm – ETICS EPS 160 mm", [](frmKatalogKci& k) { ui::type(k.txtJmeno[1], "Cihla"); }},
      {"Okno s izolačním dvojsklem 1230 x 1480 mm (Ug 1.1 / Uf 1.3 / Psi 0.06)", [](frmKatalogKci& k) { ui::type(k.txtNumber[21], "0,5"); }},
      {"Střešní okno s dvojsklem 1140 x 1400 mm (Ug 1.0 / Uf 1.4 / Psi 0.06)", [](frmKatalogKci& k) { ui::type(k.txtNumber[21], "0,4"); }},
      {"Lehký obvodový plášť – zasklené pole 1500 x 3000 mm (Ug 0.7)", [](frmKatalogKci& k) {
         ui::chooseTab(k.SSTab1, 1);
         ui::type(k.txtNumberLOP[29], "0,5");
       }},
  };
  for (const Case& c : cases) {
    click(f.TreeView1, c.name);
    f.EditorToRecord();  // the editor as shown stores exactly what the row holds
    EXPECT_FALSE(f.recordChanged()) << c.name;
    c.edit(f);
    EXPECT_TRUE(f.recordChanged()) << c.name;
    host.expectMsgBox(Contains("Uložit změny?"), MsgResult::Yes);
    click(f.TreeView1, "Pórobeton 375 mm");
  }
  const auto after = Rows(dir.path() / "KatKci32.mdb");
  ASSERT_EQ(after.size(), before.size());
  int changed_rows = 0;
  for (std::size_t r = 0; r < after.size(); ++r) {
    int changed = 0;
    for (std::size_t c = 0; c < after[r].size(); ++c) changed += after[r][c] != before[r][c];
    EXPECT_LE(changed, 1) << after[r][1];
    changed_rows += changed;
  }
  EXPECT_EQ(changed_rows, 4);
  // Declining the question drops the edit.
  ui::type(f.txtJmeno[0], "Jiná");
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::No);
  click(f.TreeView1, "Pórobeton 375 mm");
  EXPECT_EQ(Rows(dir.path() / "KatKci32.mdb"), after);
}

// A declined edit leaves the editor showing the row as stored: after "Návrat bez výběru" the window
// opened again from the menu, and after a declined delete, show the stored layer, not the one typed.
TEST_F(KatalogKciTest, ADeclinedEditIsNotLeftOnScreen) {
  ownCopyOfStandard();
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  click(f.TreeView1, "Pórobeton 375 mm");
  const std::string name = f.txtJmeno[0].text(), lambda = f.txtLambda[0].text(), u = f.txtU.text();
  ui::type(f.txtJmeno[0], "Vzduchová vrstva");
  ui::type(f.txtLambda[0], "0,278");
  ASSERT_NE(f.txtU.text(), u);
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::No);
  ui::click(f.cmdNavrat);
  f.show();  // the menu shows the hidden window again
  EXPECT_EQ(f.txtJmeno[0].text(), name);
  EXPECT_EQ(f.txtLambda[0].text(), lambda);
  EXPECT_EQ(f.txtU.text(), u);
  EXPECT_FALSE(f.recordChanged());

  ui::type(f.txtLambda[0], "0,278");
  host.onModal("frmDelete", [](vbf::Form& d) { ui::click(dynamic_cast<dialogs::frmDelete&>(d).cmdOK); });
  host.expectMsgBox(Contains("Chcete opravdu vymazat konstrukci"), MsgResult::No);
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::No);
  ui::click(f.cmdVymazat);
  EXPECT_EQ(f.txtLambda[0].text(), lambda);
  EXPECT_EQ(f.txtU.text(), u);
}

// A change of the own row survives a look at the standard catalogue: back on the own tab the save
// question comes, and Yes stores it; the standard rows shown in between change nothing.
TEST_F(KatalogKciTest, AChangedOwnRowIsStillPendingAfterALookAtTheStandardCatalogue) {
  ownCopyOfStandard();
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  click(f.TreeView1, "Pórobeton 375 mm");
  ui::type(f.txtJmeno[0], "Jiná omítka");
  ASSERT_TRUE(f.recordChanged());
  ui::chooseTab(f.SSTab2, 1);
  click(f.TreeView2, "Pórobeton 500 mm");
  EXPECT_TRUE(f.recordChanged());
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::Yes);
  ui::chooseTab(f.SSTab2, 0);
  EXPECT_FALSE(f.recordChanged());
  click(f.TreeView1, "Pórobeton 375 mm");
  EXPECT_EQ(f.txtJmeno[0].text(), "Jiná omítka");
  // Closed while the standard catalogue is shown, the window still asks.
  ui::type(f.txtJmeno[0], "Třetí omítka");
  ui::chooseTab(f.SSTab2, 1);
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::Yes);
  ASSERT_TRUE(f.unload());
  bool stored = false;
  for (const auto& row : Rows(dir.path() / "KatKci32.mdb"))
    for (const auto& cell : row) stored = stored || cell == "Třetí omítka";
  EXPECT_TRUE(stored);
}

// A click on a category settles the pending change of the row shown (the question comes, Yes stores
// it) rather than forgetting it, so the next construction chosen cannot drop it unasked.
TEST_F(KatalogKciTest, AClickOnACategorySettlesThePendingChange) {
  ownCopyOfStandard();
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  click(f.TreeView1, "Pórobeton 375 mm");
  ui::type(f.txtJmeno[0], "Omítka po kliknutí");
  ASSERT_TRUE(f.recordChanged());
  vbf::Node* category = f.TreeView1.selectedItem()->parent;
  ASSERT_NE(category, nullptr);
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::Yes);
  ui::clickNode(f.TreeView1, *category);
  EXPECT_FALSE(f.recordChanged());
  bool stored = false;
  for (const auto& row : Rows(dir.path() / "KatKci32.mdb"))
    for (const auto& cell : row) stored = stored || cell == "Omítka po kliknutí";
  EXPECT_TRUE(stored);
  click(f.TreeView1, "Pórobeton 500 mm");  // no second question: nothing is pending any more
}

// A copy takes the numbers as values (what does not convert arrives as 0, extra digits are cut) and the
// texts exactly as typed, also when the edit of the copied row itself is declined.
TEST_F(KatalogKciTest, CopyCarriesNumbersAsValuesAndTextsAsTyped) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Stěny");
  ui::type(f.txtNazev, "Vzor");
  layer(f, 0, "0,2", "0,04");
  ui::click(f.cmdUlozit);
  ASSERT_FALSE(f.cmdUlozit.visible());
  ui::type(f.txtLambda[0], ",");
  ui::type(f.txtC[0], "");
  ui::type(f.tNotes, "  pozn.  ");
  f.txtD[0].setText("0,123456789");  // a value put in without the field being left
  ui::type(f.txtNumberNK[2], "0,5");  // the surcharge stays with the row copied from
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::No);
  addNew(f, "Stěny", true);
  EXPECT_EQ(f.txtD[0].text(), "0,1234568");
  EXPECT_EQ(f.txtNumberNK[2].text(), "0");
  EXPECT_EQ(f.txtLambda[0].text(), "0");
  EXPECT_EQ(f.txtC[0].text(), "0");
  EXPECT_EQ(f.tNotes.text(), "  pozn.  ");
  EXPECT_EQ(f.chkVrstva[0].value(), 1);
  EXPECT_EQ(f.chkVrstva[1].value(), 0);
}

// A window's copy carries its detailed input with the transom bars and the casements; one whose U is
// entered directly carries only the first tab, the component values coming from the editor reset.
TEST_F(KatalogKciTest, AWindowCopyCarriesTheFieldsOfItsInputMode) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Okna");
  ui::type(f.txtNazev, "Okno");
  ui::choose(f.cmbTypKonstrukce, 1);
  ui::choose(f.cmbZadaniU, 0);
  ui::chooseTab(f.SSTab4, 1);
  ui::click(f.chkPoutec);
  ui::choose(f.cmbPoutec, 2);
  ui::click(f.optWIn[2]);
  ui::type(f.txtNumber[4], "1,25");
  ui::click(f.cmdUlozit);
  ASSERT_FALSE(f.cmdUlozit.visible());
  addNew(f, "Okna", true);
  EXPECT_EQ(f.cmbTypKonstrukce.listIndex(), 1);
  EXPECT_EQ(f.cmbZadaniU.listIndex(), 0);
  EXPECT_EQ(f.chkPoutec.value(), 1);
  EXPECT_EQ(f.cmbPoutec.listIndex(), 2);
  EXPECT_TRUE(f.optWIn[2].value());
  EXPECT_EQ(f.txtNumber[4].text(), "1,25");
  ui::click(f.cmdNeulozit);

  addNew(f, "Okna");
  ui::type(f.txtNazev, "Okno přímo");
  ui::choose(f.cmbTypKonstrukce, 1);
  ui::chooseTab(f.SSTab4, 0);
  ui::choose(f.cmbZadaniU, 0);
  ui::chooseTab(f.SSTab4, 1);
  ui::click(f.optWIn[1]);
  ui::click(f.chkDruhaVypln);
  ui::type(f.txtNumber[14], "1,3");
  ui::chooseTab(f.SSTab4, 0);
  ui::choose(f.cmbZadaniU, 1);
  ui::type(f.txtNumber[20], "1,1");
  ui::click(f.cmdUlozit);
  ASSERT_FALSE(f.cmdUlozit.visible());
  addNew(f, "Okna", true);
  EXPECT_EQ(f.cmbZadaniU.listIndex(), 1);
  EXPECT_EQ(f.txtNumber[20].text(), "1,1");
  EXPECT_EQ(f.lblUst.caption(), "1,1 W/m2K");  // the copied row's own U
  EXPECT_TRUE(f.optWIn[0].value());
  EXPECT_EQ(f.chkDruhaVypln.value(), 0);
  EXPECT_EQ(f.txtNumber[14].text(), "0");
  ui::click(f.cmdNeulozit);
}

// An empty own catalogue has no row an edit could go to: changing the editor there leaves nothing
// pending, so leaving asks no save question that could only end in "no current record".
TEST_F(KatalogKciTest, EditInTheEmptyOwnCatalogueLeavesNothingToSave) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  ASSERT_EQ(f.SSPanel3.caption(), "0 položek");
  ui::choose(f.cmbTypZadaniNK, 0);
  ui::type(f.txtNazev, "Stěna");
  ui::click(f.cmdNavrat);  // the headless host fails the test on any message box
  EXPECT_EQ(f.SSPanel3.caption(), "0 položek");
}

TEST_F(KatalogKciTest, AddCopySaveAndDeleteInTheOwnCatalogueOnly) {
  const std::string shipped = Bytes(common::program_folder() / "KatKci32bp.mdb");
  const std::string standard = Bytes(dir.path() / "KatKci32bp.mdb");
  frmKatalogKci& f = open();
  click(f.TreeView2, "Pórobeton 375 mm");
  ui::chooseTab(f.SSTab2, 0);
  EXPECT_EQ(f.SSPanel3.caption(), "0 položek");
  addNew(f, "Stěny");
  ui::type(f.txtNazev, "Nová stěna");
  layer(f, 0, "0,2", "0,04");
  ui::click(f.cmdUlozit);
  EXPECT_FALSE(f.cmdUlozit.visible());
  EXPECT_EQ(f.SSPanel3.caption(), "1 položek");
  EXPECT_EQ(f.txtU.text(), "0,193");
  EXPECT_FALSE(f.cmbTypKonstrukce.enabled());  // the kind of a stored row stays

  // A copy carries the layers and their counting; its name is refused until changed.
  addNew(f, "stěny", true);
  EXPECT_EQ(f.txtD[0].text(), "0,2");
  host.expectMsgBox(Contains("je již v dané kategorii obsaženo"), MsgResult::OK);
  ui::click(f.cmdUlozit);
  EXPECT_TRUE(f.cmdUlozit.visible());
  ui::type(f.txtNazev, "Nová stěna 2");
  ui::click(f.cmdUlozit);
  EXPECT_EQ(f.SSPanel3.caption(), "2 položek");
  EXPECT_EQ(f.txtU.text(), "0,193");

  // Discard leaves the catalogue as it was.
  addNew(f, "Střechy");
  ui::click(f.cmdNeulozit);
  EXPECT_EQ(f.SSPanel3.caption(), "2 položek");

  // Delete one (declined first: nothing goes, the tree has the focus), then the whole category.
  host.onModal("frmDelete", [](vbf::Form& d) { ui::click(dynamic_cast<dialogs::frmDelete&>(d).cmdOK); });
  host.expectMsgBox(Contains("Chcete opravdu vymazat konstrukci NOVÁ STĚNA 2 ?"), MsgResult::No);
  click(f.TreeView1, "Nová stěna 2");
  ui::click(f.cmdVymazat);
  EXPECT_EQ(f.SSPanel3.caption(), "2 položek");
  EXPECT_EQ(f.activeControl(), &f.TreeView1);
  host.onModal("frmDelete", [](vbf::Form& d) { ui::click(dynamic_cast<dialogs::frmDelete&>(d).cmdOK); });
  host.expectMsgBox(Contains("Chcete opravdu vymazat konstrukci NOVÁ STĚNA 2 ?"), MsgResult::Yes);
  ui::click(f.cmdVymazat);
  EXPECT_EQ(f.SSPanel3.caption(), "1 položek");
  EXPECT_EQ(f.txtNazev.text(), "Nová stěna");  // the first row
  host.onModal("frmDelete", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<dialogs::frmDelete&>(d);
    ui::click(dialog.optZa);
    ui::click(dialog.cmdOK);
  });
  host.expectMsgBox(Contains("celou kategorii STĚNY z katalogu?"), MsgResult::Yes);
  ui::click(f.cmdVymazat);
  EXPECT_EQ(f.SSPanel3.caption(), "0 položek");
  EXPECT_EQ(f.caption(), "Katalog konstrukcí");  // the deleted category is not named any more
  EXPECT_EQ(f.activeControl(), &f.TreeView1);
  // In the empty catalogue the confirmed delete finds no row: a beep, and nothing is asked.
  host.onModal("frmDelete", [](vbf::Form& d) { ui::click(dynamic_cast<dialogs::frmDelete&>(d).cmdOK); });
  const int beeps = host.beeps();
  ui::click(f.cmdVymazat);
  EXPECT_EQ(host.beeps(), beeps + 1);
  EXPECT_EQ(Bytes(common::program_folder() / "KatKci32bp.mdb"), shipped);
  EXPECT_EQ(Bytes(dir.path() / "KatKci32bp.mdb"), standard);
}

// After a whole category goes, the window names the first category left and shows its first row.
TEST_F(KatalogKciTest, DeletingACategoryNamesTheFirstCategoryLeft) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  for (const char* category : {"Stěny", "Podlahy"}) {
    addNew(f, category);
    ui::type(f.txtNazev, std::string("Nová ") + category);
    ui::click(f.cmdUlozit);
    ASSERT_FALSE(f.cmdUlozit.visible());
  }
  click(f.TreeView1, "Nová Podlahy");
  ASSERT_EQ(f.caption(), "Katalog konstrukcí : Podlahy");
  host.onModal("frmDelete", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<dialogs::frmDelete&>(d);
    ui::click(dialog.optZa);
    ui::click(dialog.cmdOK);
  });
  host.expectMsgBox(Contains("celou kategorii PODLAHY z katalogu?"), MsgResult::Yes);
  ui::click(f.cmdVymazat);
  EXPECT_EQ(f.SSPanel3.caption(), "1 položek");
  EXPECT_EQ(f.txtNazev.text(), "Nová Stěny");
  EXPECT_EQ(f.caption(), "Katalog konstrukcí : Stěny");
  ASSERT_NE(f.TreeView1.selectedItem(), nullptr);
  EXPECT_EQ(f.TreeView1.selectedItem()->text, "Nová Stěny");
}

// A curtain wall whose input lists have no choice is stored as entered directly, its U given for the
// opaque part.
TEST_F(KatalogKciTest, ACurtainWallWithoutInputChoicesIsStoredAsEnteredDirectly) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Pláště");
  ui::type(f.txtNazev, "LOP");
  ui::choose(f.cmbTypKonstrukce, 2);
  f.cmbZadaniU_LOP.setListIndex(-1);
  f.cmbVolbaU.setListIndex(-1);
  ui::click(f.cmdUlozit);
  auto d = db::Database::open(dir.path() / "KatKci32.mdb", db::Access::ReadOnly);
  ASSERT_TRUE(d.ok());
  auto rows = d->open_recordset("SELECT * FROM katalog WHERE Nazev = 'LOP'", {});
  ASSERT_TRUE(rows->move_first().ok() && !rows->eof());
  EXPECT_EQ(db::to_text(rows->field("TypZadaniUcw").value()), "přímé zadání součinitele prostupu tepla");
  EXPECT_EQ(db::to_text(rows->field("VolbaU").value()),
            "zadání U pro neprůsvitnou část a dopočítání U pro průsvitnou část");
}

// Taking the split choice away changes neither which part is entered nor the part values.
TEST_F(KatalogKciTest, ClearingTheSplitChoiceLeavesThePartsAlone) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "LOP");
  f.cmbTypKonstrukce.setListIndex(2);
  f.cmbZadaniU_LOP.setListIndex(1);
  ui::type(f.txtNumberLOP[0], "1");
  ui::type(f.txtNumberLOP[2], "3");
  ui::type(f.txtNumberLOP[3], "1");
  ui::choose(f.cmbVolbaU, 0);
  ui::type(f.txtNumberLOP[4], "0,8");
  ASSERT_EQ(f.txtNumberLOP[5].text(), "1,600");
  f.cmbVolbaU.setListIndex(-1);
  EXPECT_TRUE(f.txtNumberLOP[4].enabled());
  EXPECT_FALSE(f.txtNumberLOP[5].enabled());
  EXPECT_EQ(f.txtNumberLOP[4].text(), "0,8");
  EXPECT_EQ(f.txtNumberLOP[5].text(), "1,600");
  ui::click(f.cmdNeulozit);
}

// A new row takes the defaults of every kind, not only of the kind it is saved as: an opaque
// construction stores the window's and the curtain wall's starting values too; a copy stores its
// source's values over them.
TEST_F(KatalogKciTest, ANewRowStoresTheDefaultsOfEveryKind) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Stěny");
  ui::type(f.txtNazev, "Stěna");
  layer(f, 0, "0,2", "0,04");
  f.chkU[1].setValue(0);  // the second layer does not count
  ui::click(f.cmdUlozit);
  ASSERT_FALSE(f.cmdUlozit.visible());
  addNew(f, "Stěny", true);
  ui::type(f.txtNazev, "Kopie");
  f.chkU[1].setValue(2);  // a greyed box counts its layer, as a ticked one does
  ui::click(f.cmdUlozit);
  ASSERT_FALSE(f.cmdUlozit.visible());
  auto d = db::Database::open(dir.path() / "KatKci32.mdb", db::Access::ReadOnly);
  ASSERT_TRUE(d.ok());
  for (const char* name : {"Stěna", "Kopie"}) {
    auto rows = d->open_recordset(std::string("SELECT * FROM katalog WHERE Nazev = '") + name + "'", {});
    ASSERT_TRUE(rows->move_first().ok() && !rows->eof()) << name;
    const auto text = [&rows](const char* column) { return db::to_text(rows->field(column).value()); };
    EXPECT_EQ(text("TypKce"), "neprůsvitná konstrukce (stěna, střecha, podlaha)") << name;
    EXPECT_EQ(text("D0"), "0.2") << name;
    EXPECT_EQ(text("Zahrnout1"), std::string(name) == "Kopie" ? "0" : "1") << name;
    EXPECT_EQ(text("SklonW"), "90") << name;
    EXPECT_EQ(text("UgW"), "1.1") << name;
    EXPECT_EQ(text("PocetSkelW"), "2") << name;
    EXPECT_EQ(text("PocetKridel"), "1") << name;
    EXPECT_EQ(text("SklonLOP"), "90") << name;
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(text(("TypVyplne" + std::to_string(n)).c_str()), "zasklení") << name << n;
  }
}

// A refused duplicate name brings a detailed curtain wall back to its grid tab; one entered directly
// stays on its second tab, the grid tab being off.
TEST_F(KatalogKciTest, ADuplicateCurtainWallNameReturnsToTheGridTabWhenItIsOn) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Pláště");
  ui::type(f.txtNazev, "LOP");
  ui::choose(f.cmbTypKonstrukce, 2);
  ui::click(f.cmdUlozit);
  for (const int input : {0, 1}) {
    SCOPED_TRACE(input);
    addNew(f, "Pláště");
    ui::type(f.txtNazev, "LOP");
    ui::choose(f.cmbTypKonstrukce, 2);
    ui::choose(f.cmbZadaniU_LOP, input);
    ui::chooseTab(f.SSTab1, 1);
    host.expectMsgBox(Contains("je již v dané kategorii obsaženo"), MsgResult::OK);
    ui::click(f.cmdUlozit);
    EXPECT_TRUE(f.cmdUlozit.visible());
    EXPECT_EQ(f.SSTab1.tab(), input == 0 ? 0 : 1);
    ui::click(f.cmdNeulozit);
  }
}

// A new record starts on the grid tab of a curtain wall; a copy of one entered directly stays on the
// second tab, the grid tab being off.
TEST_F(KatalogKciTest, ANewOrCopiedCurtainWallStartsOnTheTabItOffers) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  for (const int input : {0, 1}) {
    SCOPED_TRACE(input);
    addNew(f, "Pláště");
    ui::type(f.txtNazev, "LOP " + std::to_string(input));
    ui::choose(f.cmbTypKonstrukce, 2);
    ui::choose(f.cmbZadaniU_LOP, input);
    ui::click(f.cmdUlozit);
    ui::chooseTab(f.SSTab1, 1);
    EXPECT_FALSE(f.Line3.visible());  // the rule between the section's columns goes with its tab
    addNew(f, "Pláště", true);
    EXPECT_EQ(f.SSTab1.tab(), input == 0 ? 0 : 1);
    EXPECT_EQ(f.Line3.visible(), input == 0);
    ui::click(f.cmdNeulozit);
    ui::chooseTab(f.SSTab1, 1);
    addNew(f, "Pláště");
    ui::choose(f.cmbTypKonstrukce, 2);
    EXPECT_EQ(f.SSTab1.tab(), 0);
    EXPECT_TRUE(f.Line3.visible());
    ui::click(f.cmdNeulozit);
  }
}

// The category is taken as typed, only a "|" being refused with a beep.
TEST_F(KatalogKciTest, ATypedCategoryLosesOnlyItsBars) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  host.onModal("frmVyberKci", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<frmVyberKci&>(d);
    dialog.Combo1.setText("");
    ui::type(dialog.Combo1, " Okna|\\Dveře ");
    ui::click(dialog.cmdOK);
  });
  const int beeps = host.beeps();
  ui::click(f.cmdPridat);
  EXPECT_EQ(host.beeps(), beeps + 1);
  EXPECT_EQ(f.caption(), "Katalog konstrukcí :  Okna\\Dveře ");
}

// A marker shown in the own catalogue is gone in the standard one, and stays gone back in the own one.
TEST_F(KatalogKciTest, TheStandardCatalogueShowsNoMarkers) {
  ownCopyOfStandard();
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  click(f.TreeView1, "Pórobeton 375 mm");
  const vbf::Twips full = f.txtNumberNK[0].width();
  ui::type(f.txtNumberNK[0], "5");
  ui::click(f.txtNumberNK[1]);
  ASSERT_TRUE(f.cmdNumberNK[0].visible());
  ui::chooseTab(f.SSTab2, 1);
  EXPECT_FALSE(f.cmdNumberNK[0].visible());
  EXPECT_EQ(f.txtNumberNK[0].width(), full);
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::No);  // the own row's change is still pending
  ui::chooseTab(f.SSTab2, 0);
  EXPECT_FALSE(f.cmdNumberNK[0].visible());
  EXPECT_EQ(f.txtNumberNK[0].width(), full);
}

// Each list has its outline just around it, shown while the list can be used: none in the standard
// catalogue, the kind's only while a new row is entered, the panes' and coating's with their switch.
TEST_F(KatalogKciTest, TheListOutlinesFollowTheirLists) {
  ownCopyOfStandard();
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 1);
  click(f.TreeView2, "Pórobeton 375 mm");
  for (int k : f.Shape5.indexes()) EXPECT_FALSE(f.Shape5[k].visible()) << k;
  ui::chooseTab(f.SSTab2, 0);
  click(f.TreeView1, "Pórobeton 375 mm");
  EXPECT_FALSE(f.Shape5[0].visible());
  EXPECT_TRUE(f.Shape5[1].visible());
  addNew(f, "Okna");
  EXPECT_TRUE(f.Shape5[0].visible());
  const vbf::Shape& outline = f.Shape5[0];
  EXPECT_EQ(outline.container(), f.cmbTypKonstrukce.container());
  EXPECT_EQ(outline.left(), f.cmbTypKonstrukce.left() - 15);
  EXPECT_EQ(outline.width(), f.cmbTypKonstrukce.width() + 30);
  f.cmbTypKonstrukce.setListIndex(1);
  for (const int angle : {1, 0}) {
    if (f.chkVlivDopadu.value() != angle) ui::click(f.chkVlivDopadu);
    EXPECT_EQ(f.Shape5[6].visible(), angle == 1);
    EXPECT_EQ(f.Shape5[5].visible(), angle == 1);
  }
}

TEST_F(KatalogKciTest, EditingSwitchedOffLocksTheOwnCatalogue) {
  ownCopyOfStandard();
  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "Windows Catalogue Directory", "Enabled", "False"));
  const auto before = Rows(dir.path() / "KatKci32.mdb");
  frmKatalogKci& f = open();
  // Browsing the own catalogue is quiet (any message box would fail the test); it stays usable.
  ui::chooseTab(f.SSTab2, 0);
  EXPECT_FALSE(f.cmdPridat.enabled());
  EXPECT_FALSE(f.cmdKopirovat.enabled());
  EXPECT_FALSE(f.cmdVymazat.enabled());
  click(f.TreeView1, "Pórobeton 375 mm");
  EXPECT_EQ(f.txtU.text(), "0,276");
  // A change typed into the shown row is refused on leaving it and dropped.
  ui::type(f.txtNazev, "Jiná");
  host.expectMsgBox(Contains("Katalog není možné otevřít či upravovat."), MsgResult::OK);
  click(f.TreeView1, "Pórobeton 375 mm");
  EXPECT_EQ(f.txtNazev.text(), "Pórobeton 375 mm");
  ui::click(f.cmdNavrat);
  EXPECT_EQ(f.txtVyslStav.text(), "ne");
  EXPECT_EQ(Rows(dir.path() / "KatKci32.mdb"), before);
}

// An own catalogue whose rows cannot be written refuses a new row as soon as its category is chosen,
// with the database's text: the window stays browsing instead of taking a row it can never save.
TEST_F(KatalogKciTest, ACatalogueThatCannotBeWrittenRefusesANewRowAtOnce) {
  ownCopyOfStandard();
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  ASSERT_TRUE(f.cmdPridat.enabled());
  f.Data1.readOnly = true;  // as a catalogue file that refuses writing
  f.Data1.refresh();
  host.expectMsgBox(Contains("nelze aktualizovat"), MsgResult::OK);
  addNew(f, "Stěny");
  EXPECT_TRUE(f.cmdPridat.visible());
  EXPECT_FALSE(f.cmdUlozit.visible());
  EXPECT_TRUE(f.SSTab2.enabled());
  EXPECT_FALSE(f.cmbTypKonstrukce.enabled());
  EXPECT_EQ(f.caption().find("Stěny"), std::string::npos);
}

// A new row the database refuses to store stays in the adding state as it was typed: the tree and the
// tabs stay off, so no other row can take its place in the editor; once the file can be written the
// same row is stored.
TEST_F(KatalogKciTest, ANewRowRefusedOnSavingStaysOpenWithTheTreeOff) {
  ownCopyOfStandard();
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  const auto before = Rows(dir.path() / "KatKci32.mdb");
  addNew(f, "Stěny");
  ui::type(f.txtNazev, "Nová stěna");
  f.Data1.readOnly = true;  // the file refuses writing from now on
  f.Data1.refresh();
  host.expectMsgBox(Contains("Katalog není možné otevřít či upravovat."), MsgResult::OK);
  ui::click(f.cmdUlozit);
  EXPECT_TRUE(f.cmdUlozit.visible());
  EXPECT_FALSE(f.TreeView1.enabled());
  EXPECT_FALSE(f.SSTab2.enabled());
  EXPECT_EQ(f.txtNazev.text(), "Nová stěna");
  EXPECT_EQ(Rows(dir.path() / "KatKci32.mdb"), before);
  f.Data1.readOnly = false;
  f.Data1.refresh();
  ui::click(f.cmdUlozit);
  EXPECT_FALSE(f.cmdUlozit.visible());
  EXPECT_TRUE(f.TreeView1.enabled());
  EXPECT_EQ(Rows(dir.path() / "KatKci32.mdb").size(), before.size() + 1);
}

// Every shipped row is one the editor shows and stores as it stands: the tool that writes the shipped
// catalogue fills the columns as the editor would, its U-values included.
TEST_F(KatalogKciTest, EveryShippedRowIsStoredByTheEditorAsItStands) {
  ownCopyOfStandard();
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  std::vector<std::string> names;
  for (int i = 1; i <= f.TreeView1.nodeCount(); ++i)
    if (f.TreeView1.node(i).childCount() == 0) names.push_back(f.TreeView1.node(i).text);
  EXPECT_EQ(names.size(), 41u);
  for (const std::string& name : names) {
    click(f.TreeView1, name);
    f.EditorToRecord();
    EXPECT_FALSE(f.recordChanged()) << name;
    if (f.recordChanged()) host.expectMsgBox(Contains("Uložit změny?"), MsgResult::Yes);
  }
  click(f.TreeView1, names.front());
  const auto after = Rows(dir.path() / "KatKci32.mdb");
  const auto before = Rows(dir.path() / "KatKci32bp.mdb");
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t r = 0; r < after.size(); ++r)
    for (std::size_t c = 0; c < after[r].size(); ++c)
      EXPECT_EQ(after[r][c], before[r][c]) << after[r][1] << ", column " << c;
}

TEST_F(KatalogKciTest, SearchOneHitDirectlySeveralThroughTheList) {
  frmKatalogKci& f = open();
  host.expectInputBox("část názvu", std::string("pórobeton 375"));
  ui::click(f.cmdFind2);
  EXPECT_EQ(f.txtNazev.text(), "Pórobeton 375 mm");
  host.onModal("frmFindList2", [&f](vbf::Form& d) {
    EXPECT_EQ(f.mousePointer(), vbf::kHourglassPointer);  // the catalogue waits on the list
    auto& list = dynamic_cast<frmFindList2&>(d);
    EXPECT_EQ(list.Label1[0].caption(), "Bylo nalezeno celkem 3 konstrukcí se zadaným jménem.");
    list.Combo1.setListIndex(1);
    EXPECT_EQ(list.Combo2.text(), "Okna a dveře");
    ui::click(list.cmdOK);
  });
  host.expectInputBox("část názvu", std::string("OKNO"));
  ui::click(f.cmdFind2);
  EXPECT_EQ(f.txtNazev.text(), "Okno s izolačním trojsklem 1230 x 1480 mm (Ug 0.6 / Uf 1.0 / Psi 0.04)");
  EXPECT_EQ(f.mousePointer(), 0);
  // The construction found is the selected node, in sight: its own category is the only one open.
  const vbf::Node* selected = f.TreeView2.selectedItem();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->text, f.txtNazev.text());
  ASSERT_NE(selected->parent, nullptr);
  for (int i = 1; i <= f.TreeView2.nodeCount(); ++i)
    if (f.TreeView2.node(i).childCount() > 0)
      EXPECT_EQ(f.TreeView2.node(i).expanded, &f.TreeView2.node(i) == selected->parent) << f.TreeView2.node(i).text;
  host.expectInputBox("část názvu", std::string("xyz"));
  host.expectMsgBox(Contains("Nebyla nalezena žádná konstrukce"), MsgResult::OK);
  ui::click(f.cmdFind2);
  EXPECT_EQ(f.mousePointer(), 0);
}

// The keys that move through a tree show the construction reached; Left and Right show nothing new.
TEST_F(KatalogKciTest, KeysInATreeShowTheConstructionReached) {
  frmKatalogKci& f = open();
  click(f.TreeView2, "Pórobeton 375 mm");
  const std::string first = f.txtNazev.text();
  vbf::Node* other = nullptr;
  for (int i = 1; i <= f.TreeView2.nodeCount(); ++i)
    if (f.TreeView2.node(i).childCount() == 0 && f.TreeView2.node(i).text != first) other = &f.TreeView2.node(i);
  ASSERT_NE(other, nullptr);
  f.TreeView2.setSelectedItem(other);
  for (int key : {37, 39}) {
    f.TreeView2.KeyUp(key, 0);
    EXPECT_EQ(f.txtNazev.text(), first) << key;
  }
  int down = 40;
  f.TreeView2.KeyUp(down, 0);
  EXPECT_EQ(f.txtNazev.text(), other->text);
}

// The caption names the category of the construction shown; a move to a row of another category
// (as a refresh makes) leaves the caption and the tree's selection as they were.
TEST_F(KatalogKciTest, TheCaptionNamesTheCategoryOfTheConstructionShown) {
  frmKatalogKci& f = open();
  click(f.TreeView2, "Pórobeton 375 mm");
  vbf::Node* chosen = f.TreeView2.selectedItem();
  ASSERT_TRUE(chosen && chosen->parent);
  const std::string category = chosen->parent->text;
  EXPECT_EQ(f.caption(), "Katalog konstrukcí : " + category);
  auto& rows = f.Data2.recordset();
  for (rows.moveFirst(); !rows.eof() && rows.fieldText("Kategorie") == category;) rows.moveNext();
  ASSERT_FALSE(rows.eof());
  EXPECT_EQ(f.caption(), "Katalog konstrukcí : " + category);
  EXPECT_EQ(f.TreeView2.selectedItem(), chosen);
  // Another category's construction chosen: the caption follows.
  vbf::Node* other = nullptr;
  for (int i = 1; i <= f.TreeView2.nodeCount() && !other; ++i)
    if (f.TreeView2.node(i).parent && f.TreeView2.node(i).parent->text != category) other = &f.TreeView2.node(i);
  ASSERT_NE(other, nullptr);
  ui::clickNode(f.TreeView2, *other);
  EXPECT_EQ(f.caption(), "Katalog konstrukcí : " + other->parent->text);
  EXPECT_EQ(f.TreeView2.selectedItem(), other);
  // The empty own catalogue shown: no category is named over its empty tree; back on the standard
  // catalogue its construction's category again.
  ui::chooseTab(f.SSTab2, 0);
  EXPECT_EQ(f.caption(), "Katalog konstrukcí");
  ui::chooseTab(f.SSTab2, 1);
  EXPECT_EQ(f.caption(), "Katalog konstrukcí : " + other->parent->text);
}

// A use-mode opener is refused before the window shows: a database that does not open, a missing file.
TEST_F(KatalogKciTest, UseModeOpenersAreRefusedWithoutUsableCatalogues) {
  std::ofstream(dir.path() / "KatKci32.mdb", std::ios::trunc) << "not a database";
  ConstructionCatalogue catalogue(rt, state);
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text("Databázi KatKci32.mdb není možné otevřít!"), MsgResult::OK);
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text("Databázi KatKci32.MDB není možné otevřít!"),
                    vbf::Icon{vbf::MsgIcon::Critical}, MsgResult::OK);
  EXPECT_FALSE(catalogue.choose("FB5"));  // the load's own message, then the opener's
  fs::remove(dir.path() / "KatKci32.mdb");
  host.expectMsgBox(vbf::Text("Katalog konstrukcí KatKci32.mdb není ve zvoleném adresáři!\r\nKatalog nelze zobrazit."),
                    vbf::Icon{vbf::MsgIcon::Exclamation}, MsgResult::OK);
  EXPECT_FALSE(catalogue.choose("FB5"));
}

// The two ending buttons settle a changed own row first ("Uložit změny?"), never a row of the standard
// catalogue; they leave the result and the window's place behind. A declined edit is gone: the row
// shows its stored values again.
TEST_F(KatalogKciTest, EndingTheWindowAsksForAChangedOwnRowOnly) {
  ownCopyOfStandard();
  const auto before = Rows(dir.path() / "KatKci32.mdb");
  ConstructionCatalogue catalogue(rt, state);
  host.onModal("frmKatalogKci", [](vbf::Form& form) {
    auto& f = dynamic_cast<frmKatalogKci&>(form);
    click(f.TreeView2, "Pórobeton 375 mm");  // the standard tab: nothing to ask
    f.move(1500, 900, f.width(), f.height());
    ui::click(f.cmdNavrat);
    EXPECT_EQ(f.txtVyslStav.text(), "ne");
  });
  EXPECT_FALSE(catalogue.choose("FB22").has_value());
  EXPECT_EQ(state.store.get("Kalorin2023OXA", "Settings", "frmKatalogKci_Left", ""), "1500");
  EXPECT_EQ(state.store.get("Kalorin2023OXA", "Settings", "frmKatalogKci_Top", ""), "900");

  host.onModal("frmKatalogKci", [this](vbf::Form& form) {
    auto& f = dynamic_cast<frmKatalogKci&>(form);
    ui::chooseTab(f.SSTab2, 0);
    click(f.TreeView1, "Pórobeton 375 mm");
    EXPECT_FALSE(f.recordChanged());  // showing a row changes nothing
    ui::type(f.txtJmeno[0], "Jiná omítka");
    host.expectMsgBox(Contains("Uložit změny?"), MsgResult::No);
    ui::click(f.cmdPouzit);
    EXPECT_EQ(f.txtVyslStav.text(), "ANO");
  });
  EXPECT_TRUE(catalogue.choose("FB22").has_value());
  EXPECT_EQ(Rows(dir.path() / "KatKci32.mdb"), before);

  host.onModal("frmKatalogKci", [](vbf::Form& form) {
    auto& f = dynamic_cast<frmKatalogKci&>(form);
    ui::chooseTab(f.SSTab2, 0);
    click(f.TreeView1, "Pórobeton 375 mm");
    EXPECT_NE(f.txtJmeno[0].text(), "Jiná omítka");
    ui::click(f.cmdNavrat);  // unchanged: no question
  });
  EXPECT_FALSE(catalogue.choose("FB22").has_value());

  // A click on the row being renamed stores it under the new name and stays on it.
  host.onModal("frmKatalogKci", [this](vbf::Form& form) {
    auto& f = dynamic_cast<frmKatalogKci&>(form);
    ui::chooseTab(f.SSTab2, 0);
    click(f.TreeView1, "Pórobeton 375 mm");
    ui::type(f.txtNazev, "Pórobeton 375 mm starý");
    host.expectMsgBox(Contains("Uložit změny?"), MsgResult::Yes);
    click(f.TreeView1, "Pórobeton 375 mm");
    EXPECT_EQ(f.txtNazev.text(), "Pórobeton 375 mm starý");
    ASSERT_NE(f.TreeView1.selectedItem(), nullptr);
    EXPECT_EQ(f.TreeView1.selectedItem()->text, "Pórobeton 375 mm starý");
    // The same when a search leads to it.
    ui::type(f.txtNazev, "Pórobeton 375 mm");
    host.expectInputBox("část názvu", std::string("pórobeton 375"));
    host.expectMsgBox(Contains("Uložit změny?"), MsgResult::Yes);
    ui::click(f.cmdFind);
    EXPECT_EQ(f.txtNazev.text(), "Pórobeton 375 mm");
    ui::click(f.cmdNavrat);
  });
  EXPECT_FALSE(catalogue.choose("FB22").has_value());

  // A renamed row stored on the way out is the row taken, under its new name.
  host.onModal("frmKatalogKci", [this](vbf::Form& form) {
    auto& f = dynamic_cast<frmKatalogKci&>(form);
    ui::chooseTab(f.SSTab2, 0);
    click(f.TreeView1, "Pórobeton 375 mm");
    ui::type(f.txtNazev, "Pórobeton 375 mm nový");
    host.expectMsgBox(Contains("Uložit změny?"), MsgResult::Yes);
    ui::click(f.cmdPouzit);
    EXPECT_EQ(f.txtNazev.text(), "Pórobeton 375 mm nový");
    EXPECT_EQ(f.txtU.text(), "0,276");
  });
  const auto renamed = catalogue.choose("FB22");
  ASSERT_TRUE(renamed.has_value());
  EXPECT_EQ(renamed->values.at("U"), "0,276");
}

// A double click or Enter on a category only opens it; on a construction it takes that construction.
TEST_F(KatalogKciTest, ACategoryInTheTreeTakesNothing) {
  ConstructionCatalogue catalogue(rt, state);
  host.onModal("frmKatalogKci", [](vbf::Form& form) {
    auto& f = dynamic_cast<frmKatalogKci&>(form);
    click(f.TreeView2, "Pórobeton 375 mm");
    ASSERT_TRUE(f.cmdPouzit.enabled());
    vbf::Node* construction = f.TreeView2.selectedItem();
    ASSERT_TRUE(construction && construction->parent);
    f.TreeView2.setSelectedItem(construction->parent);
    f.TreeView2.DblClick();
    int enter = 13;
    f.TreeView2.KeyPress(enter);
    EXPECT_TRUE(f.visible());
    f.TreeView2.setSelectedItem(construction);
    enter = 13;
    f.TreeView2.KeyPress(enter);
    EXPECT_FALSE(f.visible());
  });
  const auto taken = catalogue.choose("FB22");
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->values.at("U"), "0,276");
}

TEST_F(KatalogKciTest, PagesTakeTheKindTheirTagAsksFor) {
  ConstructionCatalogue catalogue(rt, state);
  struct Case {
    const char* tag;
    const char* row;
    bool usable;
    std::optional<CatalogueConstructionKind> taken;
  } cases[] = {
      {"FB22", "Pórobeton 375 mm", true, CatalogueConstructionKind::Opaque},
      {"FB5", "Pórobeton 375 mm", true, CatalogueConstructionKind::Opaque},
      {"FB23", "Okno s izolačním trojsklem 1230 x 1480 mm (Ug 0.6 / Uf 1.0 / Psi 0.04)", true, CatalogueConstructionKind::Window},
      {"FB23_pomVyp", "Okno s izolačním trojsklem 1230 x 1480 mm (Ug 0.6 / Uf 1.0 / Psi 0.04)", true, CatalogueConstructionKind::Window},
      {"FB28", "Lehký obvodový plášť – zasklené pole 1500 x 3000 mm (Ug 0.7)", true, CatalogueConstructionKind::CurtainWall},
      {"FB23", "Pórobeton 375 mm", false, std::nullopt},
      {"FB22", "Lehký obvodový plášť – zasklené pole 1500 x 3000 mm (Ug 0.7)", false, std::nullopt},
  };
  for (const Case& c : cases) {
    host.onModal("frmKatalogKci", [&c](vbf::Form& form) {
      auto& f = dynamic_cast<frmKatalogKci&>(form);
      click(f.TreeView2, c.row);
      EXPECT_EQ(f.cmdPouzit.enabled(), c.usable) << c.tag << " " << c.row;
      ui::click(f.cmdPouzit.enabled() ? f.cmdPouzit : f.cmdNavrat);
    });
    const auto taken = catalogue.choose(c.tag);
    EXPECT_EQ(taken ? std::optional(taken->kind) : std::nullopt, c.taken) << c.tag << " " << c.row;
    if (taken && c.taken == CatalogueConstructionKind::Opaque) EXPECT_EQ(taken->values.at("U"), "0,276");
    if (taken && c.taken == CatalogueConstructionKind::Window) EXPECT_EQ(taken->values.at("Uw"), "0,82");
  }
  host.onModal("frmKatalogKci", [](vbf::Form& form) { ui::click(dynamic_cast<frmKatalogKci&>(form).cmdNavrat); });
  EXPECT_FALSE(catalogue.choose("FB22").has_value());
}

// The empty own catalogue shows only the editor's defaults: a page cannot take them, until a row is saved.
TEST_F(KatalogKciTest, AnEmptyCatalogueOffersNothingToTake) {
  ConstructionCatalogue catalogue(rt, state);
  host.onModal("frmKatalogKci", [this](vbf::Form& form) {
    auto& f = dynamic_cast<frmKatalogKci&>(form);
    ui::chooseTab(f.SSTab2, 0);
    EXPECT_FALSE(f.cmdPouzit.enabled());
    addNew(f, "Stěny");
    ui::click(f.cmdNeulozit);
    EXPECT_FALSE(f.cmdPouzit.enabled());
    addNew(f, "Stěny");
    ui::type(f.txtNazev, "Stěna");
    layer(f, 0, "0,3", "0,8");
    ui::click(f.cmdUlozit);
    EXPECT_TRUE(f.cmdPouzit.enabled());
    ui::click(f.cmdPouzit);
  });
  const auto taken = catalogue.choose("FB22");
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->values.at("Nazev"), "Stěna");
}

// A catalogue written elsewhere may hold names outside the task files' code page, or bytes that are not
// text at all: the window still opens without a message, lists and shows those rows, and hands them over.
TEST_F(KatalogKciTest, NamesOutsideTheCodePageOpenAndAreTaken) {
  ownCopyOfStandard();
  const std::string greek = "Pórobeton 375 mm, ψ 0.05", not_text = "St\xEC" "na \x9A";
  {
    auto d = db::Database::open(dir.path() / "KatKci32.mdb", db::Access::Writable);
    ASSERT_TRUE(d.ok());
    ASSERT_TRUE(d->execute("UPDATE katalog SET Nazev = ?, Nazev0 = ? WHERE Nazev = 'Pórobeton 375 mm'",
                           {db::Value(greek), db::Value(std::string("Omítka ψ"))}).ok());
    ASSERT_TRUE(d->execute("UPDATE katalog SET Nazev = ? WHERE Nazev = 'Pórobeton 500 mm'", {db::Value(not_text)}).ok());
  }
  ConstructionCatalogue catalogue(rt, state);
  host.onModal("frmKatalogKci", [&](vbf::Form& form) {
    auto& f = dynamic_cast<frmKatalogKci&>(form);
    ui::chooseTab(f.SSTab2, 0);
    EXPECT_EQ(f.SSPanel3.caption(), "41 položek");
    click(f.TreeView1, not_text);
    EXPECT_EQ(f.txtNazev.text(), not_text);
    click(f.TreeView1, greek);
    EXPECT_EQ(f.txtNazev.text(), greek);
    EXPECT_EQ(f.txtJmeno[0].text(), "Omítka ψ");
    EXPECT_EQ(f.txtU.text(), "0,276");
    ui::click(f.cmdPouzit);
  });
  const auto taken = catalogue.choose("FB22");
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->values.at("Nazev"), greek);
}

TEST_F(KatalogKciTest, ThePagesTypeGoesIntoANewOwnRow) {
  ConstructionCatalogue catalogue(rt, state);
  EditorRecord page_type{{"TypKce", "neprůsvitná konstrukce (stěna, střecha, podlaha)"},
                         {"Nazev", "Obvodová stěna"},
                         {"Poznamka", "ze stránky"},
                         {"Kategorie", "Jiná"},
                         {"Chk0", "1"},
                         {"Nazev0", "Pórobeton 400"},
                         {"D0", "0,3"},
                         {"Lambda0", "0,1"},
                         {"Rsi", "0,13"},
                         {"Rse", "0,04"}};
  host.onModal("frmKatalogKci", [this](vbf::Form& form) {
    auto& f = dynamic_cast<frmKatalogKci&>(form);
    ui::chooseTab(f.SSTab2, 0);
    addNew(f, "Stěny");
    ASSERT_TRUE(f.cmdImport.visible());
    ui::type(f.txtNazev, "Stěna z formuláře");
    ui::type(f.tNotes, "poznámka");
    ui::click(f.cmdImport);
    EXPECT_EQ(f.txtJmeno[0].text(), "Pórobeton 400");
    // The name, the notes and the category are the new row's own, whatever the page hands over.
    EXPECT_EQ(f.txtNazev.text(), "Stěna z formuláře");
    EXPECT_EQ(f.tNotes.text(), "poznámka");
    ui::click(f.cmdUlozit);
    ui::click(f.cmdPouzit);
  });
  const auto taken = catalogue.choose("FB22", page_type);
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->values.at("Nazev"), "Stěna z formuláře");
  EXPECT_EQ(taken->values.at("D0"), "0,3");
  const auto rows = Rows(dir.path() / "KatKci32.mdb");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "Stěny");
}

// A window taken from the window-type page shows the standard size's U of the data taken (a lift-and-
// slide door with a frame of 0.12 m: 1.50), not the one of the new row's defaults.
TEST_F(KatalogKciTest, AWindowTakenFromThePageShowsItsOwnStandardSizeU) {
  ConstructionCatalogue catalogue(rt, state);
  const EditorRecord page_type{{"TypZadaniUw", "detailní (parametry zasklení a rámu)"},
                               {"ProcentoW", "0"}, {"SirkaRamuW", "0,12"}, {"StandTypW", "4"},
                               {"PocetKridel", "1"}, {"SirkaW", "1,23"}, {"VyskaW", "1,48"},
                               {"UgW", "1,1"}, {"UfW", "1,8"}, {"PsiW", "0,1"}};
  host.onModal("frmKatalogKci", [this](vbf::Form& form) {
    auto& f = dynamic_cast<frmKatalogKci&>(form);
    ui::chooseTab(f.SSTab2, 0);
    addNew(f, "Okna");
    ui::choose(f.cmbTypKonstrukce, 1);
    const std::string before = f.lblUst.caption();
    ui::click(f.cmdImport);
    EXPECT_TRUE(f.optTyp[3].value());
    EXPECT_EQ(f.lblUst.caption(), "1,50 W/m2K") << before;
    ui::click(f.cmdNeulozit);
    ui::click(f.cmdNavrat);
  });
  (void)catalogue.choose("FB23", page_type);
}

// A new row entered from a type page offers that page's data only while its kind is the page's;
// the note is lower beside the window and the curtain wall.
TEST_F(KatalogKciTest, TheKindDecidesWhetherThePagesDataAreOffered) {
  ConstructionCatalogue catalogue(rt, state);
  struct Case {
    const char* tag;
    int offeredKind;  // -1: never
  };
  for (const Case& c : {Case{"FB23", 1}, Case{" FB28 ", 2}, Case{"FB22", 0}, Case{"FB23_pomVyp", -1}}) {
    SCOPED_TRACE(c.tag);
    host.onModal("frmKatalogKci", [this, c](vbf::Form& form) {
      auto& f = dynamic_cast<frmKatalogKci&>(form);
      ui::chooseTab(f.SSTab2, 0);
      addNew(f, "Okna");
      vbf::Twips heights[3] = {};
      for (int kind : {0, 1, 2, 0}) {
        f.cmbTypKonstrukce.setListIndex(kind);
        EXPECT_EQ(f.cmdImport.visible(), kind == c.offeredKind) << kind;
        heights[kind] = f.tNotes.height();
      }
      EXPECT_GT(heights[0], heights[1]);
      EXPECT_GT(heights[1], heights[2]);
      ui::click(f.cmdNeulozit);
      ui::click(f.cmdNavrat);
    });
    (void)catalogue.choose(c.tag, {{"Nazev", "Typ ze stránky"}});
  }
}

// The window's and the layers' check boxes open what depends on them, on the own catalogue.
TEST_F(KatalogKciTest, TheCheckBoxesOpenTheirDependentInputs) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Okna");
  f.cmbTypKonstrukce.setListIndex(1);
  ui::chooseTab(f.SSTab4, 1);
  ui::click(f.optWIn[1]);  // two sashes: a second glazing type is possible
  struct Case {
    vbf::CheckBox& box;
    int value;
    std::vector<vbf::Control*> enabled, disabled;
    int tab = 1;  // of SSTab4
  };
  const Case cases[] = {
      {f.chkDruhaVypln, 1, {&f.txtNumber[13], &f.txtNumber[14], &f.lblNumber[13], &f.chkPlnaVypln}, {}},
      {f.chkDruhaVypln, 0, {}, {&f.txtNumber[13], &f.txtNumber[14], &f.lblNumber[14], &f.chkPlnaVypln}},
      {f.chkParapet, 1, {&f.txtNumber[15], &f.txtNumber[16], &f.lblNumber[15]}, {}},
      {f.chkParapet, 0, {}, {&f.txtNumber[15], &f.txtNumber[16], &f.lblNumber[16]}},
      {f.chkProcento, 1, {&f.chkStand}, {&f.txtNumber[3], &f.lblNumber[3]}},
      {f.chkProcento, 0, {&f.txtNumber[3], &f.lblNumber[3]}, {&f.chkStand}},
      {f.chkVlivDopadu, 1, {&f.cmbPocetSkel, &f.cmbTypPokoveni, &f.lblPocetSkel}, {}, 0},
      {f.chkVlivDopadu, 0, {}, {&f.cmbPocetSkel, &f.cmbTypPokoveni, &f.lblTypPokoveni}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box.name() + " " + std::to_string(c.value));
    ui::chooseTab(f.SSTab4, c.tab);
    if (c.box.value() != c.value) ui::click(c.box);
    ASSERT_EQ(c.box.value(), c.value);
    for (vbf::Control* on : c.enabled) EXPECT_TRUE(on->enabled()) << on->name() << on->index();
    for (vbf::Control* off : c.disabled) EXPECT_FALSE(off->enabled()) << off->name() << off->index();
  }
  ui::chooseTab(f.SSTab4, 1);
  EXPECT_EQ(f.lblNumber[2].caption(), "Výchozí prům. pohledová šířka rámu výplně otvoru:");
  ui::click(f.chkProcento);
  EXPECT_EQ(f.lblNumber[2].caption(), "Plocha rámu činí z celkové plochy výplně:");
  EXPECT_EQ(f.lblFrameUnit.caption(), "%");
  // Unticking the second type empties its values and leaves the panel box as it was.
  ui::click(f.chkDruhaVypln);
  ui::click(f.chkPlnaVypln);
  ui::type(f.txtNumber[13], "0,4");
  ui::click(f.chkDruhaVypln);
  EXPECT_EQ(f.txtNumber[13].text(), "");
  EXPECT_EQ(f.chkPlnaVypln.value(), 1);
  EXPECT_FALSE(f.chkPlnaVypln.enabled());
  // An opaque second panel is no glazing: fg = (1,8204 - 0,5 - 0,4) / 1,8204; panel and frame
  // together larger than the window give 0,3.
  ui::chooseTab(f.SSTab4, 0);
  ui::type(f.txtNumber[0], "1,23");
  ui::type(f.txtNumber[1], "1,48");
  ui::chooseTab(f.SSTab4, 1);
  if (f.chkProcento.value() == 1) ui::click(f.chkProcento);
  ui::click(f.chkDruhaVypln);
  ui::type(f.txtNumber[13], "0,4");
  f.txtNumber[5].setText("0,5");
  ui::click(f.chkPlnaVypln);  // off
  EXPECT_EQ(f.txtNumber[19].text(), "0,73");
  ui::click(f.chkPlnaVypln);  // on
  EXPECT_EQ(f.txtNumber[19].text(), "0,51");
  f.txtNumber[5].setText("1,5");
  ui::click(f.chkPlnaVypln);
  ui::click(f.chkPlnaVypln);
  EXPECT_EQ(f.txtNumber[19].text(), "0,30");
  // Enter moves on from a check box or option button (the key is taken); a box with fields of its own
  // takes it only while ticked.
  ASSERT_TRUE(f.chkDruhaVypln.setFocus());
  ui::key(f, 13);
  EXPECT_NE(f.activeControl(), &f.chkDruhaVypln);
  ASSERT_EQ(f.chkParapet.value(), 0);
  const auto taken = [](vbf::Control& c) {
    int key = 13;
    c.KeyDown(key, 0);
    return key == 0;
  };
  EXPECT_FALSE(taken(f.chkParapet));
  ui::click(f.chkParapet);
  EXPECT_TRUE(taken(f.chkParapet));
  EXPECT_TRUE(taken(f.optWIn[1]));
  EXPECT_TRUE(taken(f.optTyp[3]));
  // The standard size names the share in the detailed entry only.
  ui::click(f.optTyp[3]);
  EXPECT_EQ(f.chkStand.caption(), "podíl platí pro standardní rozměr výplně 2,50 x 2,40 m");
  f.cmbZadaniU.setListIndex(1);
  f.optTyp[1].setValue(true);
  EXPECT_EQ(f.chkStand.caption(), "podíl platí pro standardní rozměr výplně 2,50 x 2,40 m");
  ui::click(f.cmdNeulozit);
  // An unticked layer is greyed and keeps its values; its chkU goes off.
  addNew(f, "Stěny");
  f.cmbTypKonstrukce.setListIndex(0);
  layer(f, 2, "0,1", "0,04");
  EXPECT_TRUE(f.chkU[2].enabled());
  EXPECT_EQ(f.txtD[2].backColor(), vbf::Color{0x80000005});
  ui::click(f.chkVrstva[2]);
  EXPECT_FALSE(f.chkU[2].enabled());
  EXPECT_EQ(f.txtD[2].backColor(), vbf::Color{0x8000000F});
  EXPECT_EQ(f.txtD[2].text(), "0,1000");  // shown in its format since the field was left
  // The two double-shell boxes follow each other whichever of them is set.
  f.chk2plast[1].setValue(1);
  EXPECT_EQ(f.chk2plast[0].value(), 1);
  ui::click(f.chk2plast[0]);
  EXPECT_EQ(f.chk2plast[1].value(), 0);
  ui::click(f.cmdNeulozit);
}

}  // namespace
}  // namespace constructions

namespace constructions {
namespace {

TEST_F(KatalogKciTest, ACompositionFromATaskFileFillsTheLayersAsTyped) {
  namespace r = common::records;
  r::CompositionRecord rec = r::new_composition_record();
  rec.set_text("Nazev", "Stěna z úlohy");
  rec.set_text("Verze", "v2022");
  rec.set_f32("Rsi", 0.13f);
  rec.set_f32("Rse", 0.04f);
  for (std::size_t s : {0u, 2u}) {
    rec.set_i16("Pouzit", 1, s);
    rec.set_text("NazevVrstvy", s == 0 ? "Omítka" : "EPS", s);
    rec.set_f32("D", s == 0 ? 0.01f : 0.3f, s);
    rec.set_f32("La", s == 0 ? 0.99f : 0.04f, s);
  }
  rec.set_i16("Pouzit", 1, 3);
  rec.set_i16("Nezapocitat", -1, 3);  // any mark but 0 leaves the layer out of U
  rec.set_f32("La", 0.1f, 3);
  const fs::path task = dir.path() / "x.hst" / "uloha.DT6";  // a folder named like a Hestu task
  fs::create_directories(task.parent_path());
  const std::vector<r::CompositionRecord> records{rec};
  ASSERT_TRUE(r::write_records<r::CompositionRecordLayout>(task, records).has_value());

  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Stěny");
  ui::type(f.txtNazev, "Můj název");
  host.expectFileDialog(task.string());
  host.onModal("frmSelHestu", [](vbf::Form& d) { ui::click(dynamic_cast<compositionimport::frmSelHestu&>(d).cmdOK); });
  ui::click(f.cmdHestu);
  EXPECT_EQ(f.txtNazev.text(), "Můj název");  // the name stays
  EXPECT_EQ(f.txtJmeno[0].text(), "Omítka");
  EXPECT_EQ(f.chkVrstva[1].value(), 0);  // slot 1 not in use: its row stays empty
  EXPECT_EQ(f.txtJmeno[2].text(), "EPS");
  EXPECT_EQ(f.txtMi[2].text(), "");  // no diffusion factor stored: left empty
  EXPECT_EQ(f.chkU[2].value(), 1);
  EXPECT_EQ(f.chkU[3].value(), 0);
  EXPECT_EQ(f.txtU.text(), "0,130");
  // A construction listed by the chooser's own "nothing chosen" text is never taken.
  {
    r::CompositionRecord reserved = rec;
    reserved.set_text("Nazev", "  szx548665as");
    reserved.set_i16("Pouzit", 0, 0);
    const fs::path other = dir.path() / "jina.dt6";
    ASSERT_TRUE(r::write_records<r::CompositionRecordLayout>(other, std::vector<r::CompositionRecord>{reserved}).has_value());
    host.expectFileDialog(other.string());
    host.onModal("frmSelHestu", [](vbf::Form& d) { ui::click(dynamic_cast<compositionimport::frmSelHestu&>(d).cmdOK); });
    ui::click(f.cmdHestu);
    EXPECT_EQ(f.txtJmeno[0].text(), "Omítka");
  }
  ui::type(f.txtNazev, "Stěna z úlohy");
  ui::click(f.cmdUlozit);
  const auto rows = Rows(dir.path() / "KatKci32.mdb");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][1], "Stěna z úlohy");

  // Mobrinta gives no diffusion factor and no surcharge.
  compositionimport::ImportedComposition mobrinta;
  mobrinta.kind = compositionimport::SourceKind::Mobrinta;
  mobrinta.delta_u = 5;
  mobrinta.slots = {{1, "Beton", 0.2f, 1.7f, 1000, 2300, 80, true}};
  const EditorRecord v = CompositionColumns(mobrinta, ',');
  EXPECT_EQ(v.at("DeltaU"), "0");
  EXPECT_EQ(v.at("Mi0"), "");
  EXPECT_EQ(v.at("Zahrnout0"), "0");
  EXPECT_EQ(v.at("Rsi"), "0,0");
  EXPECT_EQ(v.at("Chk14"), "0");
}

}  // namespace
}  // namespace constructions

namespace constructions {
namespace {

TEST_F(KatalogKciTest, ALayerFromTheMaterialCatalogueOrTheConductivityCalculator) {
  for (const char* file : {"vivur32.mdb", "vivur32bp.mdb"}) fs::copy_file(common::program_folder() / file, dir.path() / file);
  state.dirs.MaterialCatalogueDir = state.dirs.UserMaterialCatalogueDir = dir.path().string();
  materials::MaterialCatalogue material_window(rt, state);
  state.catalogues.frmKatalog = material_window.hook();
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Stěny");
  ui::click(f.chkVrstva[0]);
  // A return without a choice leaves the row as it was; the catalogue shows the hourglass meanwhile.
  host.onModal("frmKatalog", [&f](vbf::Form& m) {
    EXPECT_EQ(f.mousePointer(), vbf::kHourglassPointer);
    ui::click(dynamic_cast<materials::frmKatalog&>(m).cmdNavrat);
  });
  ui::click(f.cmdKatalog[0]);
  EXPECT_EQ(f.txtJmeno[0].text(), "");
  EXPECT_EQ(f.mousePointer(), 0);
  EXPECT_EQ(f.activeControl(), &f.txtJmeno[0]);
  host.onModal("frmKatalog", [](vbf::Form& m) {
    auto& k = dynamic_cast<materials::frmKatalog&>(m);
    for (int i = 1; i <= k.TreeView2.nodeCount(); ++i)
      if (k.TreeView2.node(i).text == "EPS 100 S") ui::clickNode(k.TreeView2, k.TreeView2.node(i));
    ui::click(k.cmdPouzit);
  });
  ui::type(f.txtD[0], "0,3");
  ui::click(f.cmdKatalog[0]);
  EXPECT_EQ(f.txtJmeno[0].text(), "EPS 100 S");
  EXPECT_EQ(f.txtD[0].text(), "0");  // no manufactured thickness chosen in the catalogue
  EXPECT_EQ(f.txtLambda[0].text(), "0,037");
  EXPECT_EQ(f.txtMi[0].text(), "40");
  ui::type(f.txtD[0], "0,2");
  EXPECT_EQ(f.txtU.text(), "0,179");
  // The calculator cancelled: the conductivity stays.
  host.onModal("frmVzduch", [](vbf::Form& v) { ui::click(dynamic_cast<layerconductivity::frmVzduch&>(v).cmdZrusit); });
  ui::click(f.cmdLa[0]);
  EXPECT_EQ(f.txtLambda[0].text(), "0,037");
  // The calculator starts from the row, the row above and the surface resistances, at its remembered
  // place and cut above its note about inputs kept for the next time; a two-material layer hands back
  // λ, c and ρ.
  ui::click(f.chkVrstva[1]);
  ui::type(f.txtJmeno[1], "Rošt");
  ui::type(f.txtD[1], "0,05");
  ui::type(f.txtLambda[1], "0,2");
  ui::type(f.txtC[1], "1000");
  ui::type(f.txtRo[1], "30");
  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "Settings", "frmVzduch_Top", "1200"));
  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "Settings", "frmVzduch_Left", "600"));
  host.onModal("frmVzduch", [&f](vbf::Form& v) {
    auto& w = dynamic_cast<layerconductivity::frmVzduch&>(v);
    EXPECT_EQ(w.txtNazev[0].text(), "Rošt");
    EXPECT_EQ(w.txtD[0].text(), "0,0500");
    EXPECT_EQ(w.txtC[3].text(), "1000,0");
    EXPECT_EQ(w.txtNazev[6].text(), "EPS 100 S");  // the wall the anchors reach
    EXPECT_EQ(w.txtLa[6].text(), "0,2000");
    EXPECT_EQ(w.txtLa[17].text(), f.txtNumberNK[0].text());
    EXPECT_EQ(w.txtLa[16].text(), "0,17");  // 1 / (Rsi + 0.2/0.037 + 0.05/0.2 + Rse)
    EXPECT_EQ(w.top(), 1200) << "placed where it was left";
    EXPECT_GE(w.Label2[40].top(), w.scaleHeight()) << "the note is cut off";
    EXPECT_LE(w.cmdOK.top() + w.cmdOK.height(), w.scaleHeight()) << "the buttons are not";
    ui::chooseTab(w.SSTab3, 1);
    ui::type(w.txtD[1], "0,6");
    ui::type(w.txtD[2], "0,1");
    ui::type(w.txtNazev[1], "Dřevo");
    ui::type(w.txtLa[1], "0,18");
    ui::type(w.txtC[1], "2500");
    ui::type(w.txtRo[1], "500");
    ui::click(w.cmdOK);
  });
  ui::click(f.cmdLa[1]);
  EXPECT_NE(f.txtLambda[1].text(), "0,2");
  EXPECT_EQ(f.txtC[1].text(), "1250,0");  // 2500 × 1/6 + 1000 × 5/6
  EXPECT_EQ(f.txtRo[1].text(), "108,3");
  EXPECT_EQ(state.store.get("Kalorin2023OXA", "Settings", "frmVzduch_Top", ""), "1200") << "no creeping down";
  ui::click(f.cmdNeulozit);
}

}  // namespace
}  // namespace constructions

namespace constructions {
namespace {

// Stored texts are read trimmed and compared exactly; an empty or unknown one shows the default.
TEST_F(KatalogKciTest, StoredChoicesAndEmptyValuesShowTheirDefaults) {
  {
    auto d = db::Database::open(dir.path() / "KatKci32.mdb", db::Access::Writable);
    ASSERT_TRUE(d.ok());
    const char* rows[] = {
        "INSERT INTO katalog (Kategorie, Nazev, TypKce, Okno, Charakter, Usporadani, Zahrnout2, Zahrnout4, EmisivitaNK) "
        "VALUES ('A', 'Neprůsvitná', '', 0, 'Těžká', '  podobně hmotné vrstvy v celé konstrukci ', 1, -1, '')",
        "INSERT INTO katalog (Kategorie, Nazev, TypKce, Okno, TypZadaniUw, gW, SklonW, fgW, PocetSkelW, PokoveniW) "
        "VALUES ('A', 'Dveře plné', '', 1, 'jiný', '', '', 0, '5', 'neznámé')",
        "INSERT INTO katalog (Kategorie, Nazev, TypKce, gW) VALUES ('A', 'Okno', ' výplň otvoru (okno, dveře) ', '')",
        "INSERT INTO katalog (Kategorie, Nazev, TypKce, TypZadaniUcw, VolbaU, PocetSkelLOP, PokoveniLOP) "
        "VALUES ('A', 'Plášť', 'lehký obvodový plášť', '', 'x', '', 'jiné')",
        "INSERT INTO katalog (Kategorie, Nazev, TypKce, TypZadaniUcw, TypVyplne1, TypVyplne2, TypVyplne5) "
        "VALUES ('A', 'Plášť členěný', 'lehký obvodový plášť', 'detailní (parametry dílčích částí)', '', 'panel', "
        "' zasklení ')",
        "INSERT INTO katalog (Kategorie, Nazev, TypKce, TypZadaniNK, Charakter, Usporadani) "
        "VALUES ('A', 'Bez charakteru', 'neprůsvitná konstrukce (stěna, střecha, podlaha)', 'přímé', '', 'jiné')",
    };
    for (const char* sql : rows) ASSERT_TRUE(d->execute(sql, {}).ok()) << sql;
  }
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  struct Case {
    const char* name;
    std::function<void(frmKatalogKci&)> check;
  } cases[] = {
      {"Neprůsvitná",
       [](frmKatalogKci& k) {
         EXPECT_EQ(k.cmbTypKonstrukce.listIndex(), 0);
         EXPECT_EQ(k.cmbTypKce.text(), "středně těžká");  // case counts: "Těžká" is unknown
         EXPECT_EQ(k.cmbUsporadani.listIndex(), 3);
         EXPECT_EQ(k.chkU[2].value(), 0);  // stored 1: the layer does not count
         EXPECT_EQ(k.chkU[3].value(), 1);
         EXPECT_EQ(k.chkU[4].value(), 1);  // only a stored 1 leaves a layer out
         EXPECT_EQ(k.txtNumberNK[3].text(), "0,9");
         EXPECT_EQ(k.txtNumberNK[5].text(), "0,6");
       }},
      {"Dveře plné",
       [](frmKatalogKci& k) {
         EXPECT_EQ(k.cmbTypKonstrukce.listIndex(), 1);  // empty kind with Okno set
         EXPECT_EQ(k.cmbZadaniU.listIndex(), 2);
         EXPECT_EQ(k.txtNumber[21].text(), "0");  // an opaque door lets no sun through
         EXPECT_EQ(k.txtNumber[11].text(), "90");
         EXPECT_EQ(k.txtNumber[19].text(), "0");  // a stored 0 is no empty value
         EXPECT_EQ(k.cmbPocetSkel.text(), "2");
         EXPECT_EQ(k.cmbTypPokoveni.listIndex(), 0);
         EXPECT_FALSE(k.txtNumber[0].visible());  // no link to the dimensions
       }},
      {"Okno", [](frmKatalogKci& k) { EXPECT_EQ(k.txtNumber[21].text(), "0,5"); }},
      {"Plášť",
       [](frmKatalogKci& k) {
         EXPECT_EQ(k.cmbTypKonstrukce.listIndex(), 2);
         // An unknown entry mode or split is read as the direct U and the opaque part's U.
         EXPECT_EQ(k.cmbZadaniU_LOP.listIndex(), 1);
         EXPECT_EQ(k.cmbVolbaU.listIndex(), 1);
         EXPECT_EQ(k.cmbPocetSkelLOP.text(), "2");
         EXPECT_EQ(k.cmbTypPokoveniLOP.listIndex(), 0);
         EXPECT_FALSE(k.SSTab1.tabEnabled(0));  // no grid for a directly entered U
       }},
      {"Plášť členěný",
       [](frmKatalogKci& k) {
         // The infill fields run across the grid, the lists down it.
         EXPECT_EQ(k.cmbTyp[0].listIndex(), 0);  // an empty infill is glazing
         EXPECT_EQ(k.cmbTyp[3].listIndex(), 1);
         EXPECT_EQ(k.cmbTyp[4].listIndex(), 0);
       }},
      {"Bez charakteru",
       [](frmKatalogKci& k) {
         // Texts of no entry: the layer table, a medium-heavy construction, the first arrangement.
         EXPECT_EQ(k.cmbTypZadaniNK.listIndex(), 0);
         EXPECT_EQ(k.cmbTypKce.listIndex(), 2);
         EXPECT_EQ(k.cmbUsporadani.listIndex(), 0);
       }},
  };
  for (const Case& c : cases) {
    click(f.TreeView1, c.name);
    SCOPED_TRACE(c.name);
    c.check(f);
    EXPECT_FALSE(f.recordChanged());  // showing writes nothing
  }
}

}  // namespace
}  // namespace constructions

namespace constructions {
namespace {

TEST_F(KatalogKciTest, AValueOutsideItsLimitsIsMarkedAndExplainedNeverChanged) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Stěny");
  const vbf::Twips full = f.txtLambda[0].width();
  ui::click(f.chkVrstva[0]);
  // Without the material catalogues, where the usual values come from, a layer is not judged.
  ui::type(f.txtLambda[0], "2000");
  ui::type(f.txtD[0], "0,1");
  EXPECT_FALSE(f.cmdLambda[0].visible());
  for (const char* file : {"vivur32.mdb", "vivur32bp.mdb"}) fs::copy_file(common::program_folder() / file, dir.path() / file);
  state.dirs.MaterialCatalogueDir = state.dirs.UserMaterialCatalogueDir = dir.path().string();
  ui::type(f.txtLambda[0], "2000");
  ui::type(f.txtD[0], "0,1");  // leaving the conductivity checks it
  EXPECT_TRUE(f.cmdLambda[0].visible());
  EXPECT_EQ(f.txtLambda[0].width(), full - 135);
  EXPECT_FALSE(f.cmdD[0].visible());
  host.expectMsgBox(vbf::Title("Kontrola hodnot"), Contains("součinitele tep. vodivosti"), MsgResult::OK);
  ui::click(f.cmdLambda[0]);
  EXPECT_FALSE(f.cmdLambda[0].visible());
  EXPECT_EQ(f.txtLambda[0].width(), full);
  EXPECT_EQ(f.txtLambda[0].text(), "2000,000");  // formatted on leaving, the value kept
  // A row not in use is formatted but not flagged.
  ui::type(f.txtRo[1], "0,5");
  ui::type(f.txtD[0], "0,2");
  EXPECT_EQ(f.txtRo[1].text(), "0,5");
  EXPECT_FALSE(f.cmdRo[1].visible());
  // Unticking a marked row takes the marker away and gives the field its full width back.
  EXPECT_EQ(full, 990);
  ui::type(f.txtLambda[0], "2000");
  ui::type(f.txtD[0], "0,1");
  ASSERT_TRUE(f.cmdLambda[0].visible());
  ui::click(f.chkVrstva[0]);
  EXPECT_FALSE(f.cmdLambda[0].visible());
  EXPECT_EQ(f.txtLambda[0].width(), 990);
  ui::click(f.cmdNeulozit);
}

// Leaving a layer field or the U-value shows the value in the field's format; negative layer values
// become 0 and a thickness is at most 10 m, while a negative U stays.
TEST_F(KatalogKciTest, LeavingANumberFieldShowsItsValueInItsFormat) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Stěny");
  ui::click(f.chkVrstva[0]);
  struct Case {
    vbf::TextBox* box;
    const char* typed;
    const char* shown;
  } cases[] = {
      {&f.txtD[0], "0,25", "0,2500"},      {&f.txtD[0], "12", "10,0000"},   {&f.txtD[0], "-1", "0,0000"},
      {&f.txtLambda[0], "0,04", "0,040"},  {&f.txtC[0], "840", "840,0"},     {&f.txtRo[0], "-5", "0,0"},
      {&f.txtMi[0], "1234567", "1234567,0"},
  };
  for (const Case& c : cases) {
    ui::type(*c.box, c.typed);
    ui::type(f.txtJmeno[0], "x");  // leaves the field
    EXPECT_EQ(c.box->text(), c.shown) << c.typed;
  }
  EXPECT_EQ(f.txtD[0].text(), "0,0000");
  // A layer name of 15 characters gets a tooltip, one of 14 after trimming none.
  ui::type(f.txtJmeno[1], "Minerální vlna");
  EXPECT_EQ(f.txtJmeno[1].toolTipText(), "");
  ui::type(f.txtJmeno[2], " Minerální vlna2");
  EXPECT_EQ(f.txtJmeno[2].toolTipText(), " Minerální vlna2");
  ui::click(f.cmdNeulozit);
}

// A directly entered U is judged without the material catalogues a layer needs, its limits included,
// and a negative U is shown as typed, not cut.
TEST_F(KatalogKciTest, ADirectUIsFlaggedWithoutTheMaterialCatalogues) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Stěny");
  ui::choose(f.cmbTypZadaniNK, 1);
  const vbf::Twips full = f.txtU.width();
  const struct {
    const char* typed;
    const char* shown;
    bool flagged;
  } cases[] = {{"-1", "-1,000", true}, {"10", "10,000", false}, {"10,001", "10,001", true}, {"0,01", "0,010", false}};
  for (const auto& c : cases) {
    ui::type(f.txtU, c.typed);
    ui::type(f.txtNazev, "Stěna");  // leaves the U
    EXPECT_EQ(f.txtU.text(), c.shown) << c.typed;
    EXPECT_EQ(f.cmdU.visible(), c.flagged) << c.typed;
    EXPECT_EQ(f.txtU.width(), c.flagged ? full - 135 : full) << c.typed;
  }
  ui::click(f.cmdNeulozit);
}

// Leaving a window, curtain-wall or surface field: the value in the field's format, a value outside the
// usual limits marked (under the "Control" setting only), then what the field cannot hold corrected;
// a plausible component becomes the default of the next new window.
TEST_F(KatalogKciTest, LeavingAWindowOrSurfaceFieldFormatsMarksAndCorrects) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Okna");
  f.cmbTypKonstrukce.setListIndex(1);
  const vbf::Twips full = f.txtNumber[0].width();
  ui::type(f.txtNumber[0], "");
  ui::type(f.txtNumber[1], "1,5");  // leaves the width
  EXPECT_EQ(f.txtNumber[0].text(), "0,00");
  EXPECT_TRUE(f.cmdNumber[0].visible());
  EXPECT_LT(f.txtNumber[0].width(), full);
  ui::type(f.txtNumber[0], "2");  // typing takes the marker away
  EXPECT_FALSE(f.cmdNumber[0].visible());
  EXPECT_EQ(f.txtNumber[0].width(), full);
  // The slope: shown with one decimal, flagged, then brought back to 90 (which takes the flag away).
  ui::type(f.txtNumber[11], "120");
  ui::type(f.txtNumber[0], "2");
  EXPECT_EQ(f.txtNumber[11].text(), "90");
  EXPECT_FALSE(f.cmdNumber[11].visible());
  // An entered glazing area leaves the rest of the 2 x 1.5 window to the frame.
  ui::chooseTab(f.SSTab4, 1);
  ui::type(f.txtNumber[3], "2,5");
  EXPECT_EQ(f.txtNumber[5].text(), "0,50");
  EXPECT_EQ(f.txtNumber[19].text(), "0,83");
  f.txtNumber[3].setText("4");  // the field keeps the focus: retyped whole
  EXPECT_EQ(f.txtNumber[5].text(), "0,00");
  EXPECT_EQ(f.txtNumber[19].text(), "1,00");
  ui::type(f.txtNumber[4], "12");  // leaves the glazing area: at most the outer area
  EXPECT_EQ(f.txtNumber[3].text(), "3,00");
  ui::type(f.txtNumber[6], "1,3");  // a Ug of 12 is no default
  ui::type(f.txtNumber[4], "1,2");
  ui::type(f.txtNumber[6], "1,3");
  // Without the "Control" setting nothing is flagged, the correction stays.
  state.options.CheckLimits = false;
  ui::chooseTab(f.SSTab4, 0);
  ui::type(f.txtNumber[21], "1,5");
  ui::type(f.txtNumber[0], "2");
  EXPECT_EQ(f.txtNumber[21].text(), "1");
  EXPECT_FALSE(f.cmdNumber[21].visible());
  state.options.CheckLimits = true;
  // A U-value entered directly shows as the standard size's at once.
  f.cmbZadaniU.setListIndex(1);
  ui::type(f.txtNumber[20], "1,1");
  EXPECT_EQ(f.lblUst.caption(), "1,1 W/m2K");
  // There a new size computes nothing: the components and the U stay as they are.
  const std::string glazing = f.txtNumber[3].text(), frame = f.txtNumber[5].text();
  ui::type(f.txtNumber[0], "1,2");
  EXPECT_EQ(f.txtNumber[3].text(), glazing);
  EXPECT_EQ(f.txtNumber[5].text(), frame);
  EXPECT_EQ(f.txtNumber[20].text(), "1,10");  // as shown once left
  EXPECT_EQ(f.lblUst.caption(), "1,10 W/m2K");
  ui::click(f.cmdNeulozit);
  addNew(f, "Okna");
  f.cmbTypKonstrukce.setListIndex(1);
  EXPECT_EQ(common::TextToNumber(f.txtNumber[4].text(), ','), 1.2f);

  // The surface values of an opaque construction, the mirrored field following.
  ui::click(f.cmdNeulozit);
  addNew(f, "Stěny");
  struct Case {
    int item;
    const char* typed;
    const char* shown;
    int mirror;
  } cases[] = {{3, "1", "0,9", 4}, {3, "-1", "0,1", 4}, {5, "-0,2", "0,0", 6}, {0, "-0,1", "0,00", -1},
               {1, "0,1234", "0,123", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ui::type(f.txtNumberNK[c.item], c.typed);
    ui::type(f.txtNazev, "Stěna");  // leaves the field
    EXPECT_EQ(f.txtNumberNK[c.item].text(), c.shown);
    if (c.mirror >= 0) EXPECT_EQ(f.txtNumberNK[c.mirror].text(), c.shown);
  }
  ui::type(f.txtNumberNK[2], "12");
  ui::type(f.txtNazev, "Stěna");
  EXPECT_EQ(f.txtNumberNK[2].text(), "12,00");
  EXPECT_TRUE(f.cmdNumberNK[2].visible());
  // Enter moves on, except in the last surface field, which keeps it.
  ASSERT_TRUE(f.txtNumberNK[1].setFocus());
  ui::key(f, 13);
  EXPECT_NE(f.activeControl(), &f.txtNumberNK[1]);
  ASSERT_TRUE(f.txtNumberNK[5].setFocus());
  ui::key(f, 13);
  EXPECT_EQ(f.activeControl(), &f.txtNumberNK[5]);
  // Beside a directly entered U the two surface fields filter their keys like any number field,
  // refuse pasting and move on with Enter; what they take reaches the stored items.
  ui::choose(f.cmbTypZadaniNK, 1);
  host.clipboard().setText("5");
  for (int k : {4, 6}) {
    SCOPED_TRACE(k);
    ui::type(f.txtNumberNK[k], "0,x7");
    EXPECT_EQ(f.txtNumberNK[k].text(), "0,7");
    EXPECT_EQ(f.txtNumberNK[k - 1].text(), "0,7");
    ui::key(f, 'V', vbf::key::CtrlMask);
    EXPECT_EQ(f.txtNumberNK[k].text(), "0,7");
    ui::key(f, 13);
    EXPECT_NE(f.activeControl(), &f.txtNumberNK[k]);
  }
  ui::click(f.cmdNeulozit);
}

// A curtain wall entered directly with one part only: the choice of the part whose U is given is
// locked and that part takes the section's U; with both parts the choice is free again.
TEST_F(KatalogKciTest, ACurtainWallWithOnePartTakesTheSectionsU) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "LOP");
  f.cmbTypKonstrukce.setListIndex(2);
  f.cmbZadaniU_LOP.setListIndex(1);
  ui::type(f.txtNumberLOP[0], "1,2");
  ui::type(f.txtNumberLOP[2], "10");
  f.txtNumberLOP[3].setText("0");
  EXPECT_EQ(f.cmbVolbaU.listIndex(), 0);
  EXPECT_FALSE(f.cmbVolbaU.enabled());
  EXPECT_EQ(f.txtNumberLOP[4].text(), f.txtNumberLOP[0].text());
  EXPECT_FALSE(f.txtNumberLOP[4].enabled());
  EXPECT_FALSE(f.lblLOPUnit[4].enabled());  // greyed with its caption
  f.txtNumberLOP[2].setText("0");
  f.txtNumberLOP[3].setText("4");
  EXPECT_EQ(f.cmbVolbaU.listIndex(), 1);
  EXPECT_EQ(f.txtNumberLOP[5].text(), f.txtNumberLOP[0].text());
  EXPECT_FALSE(f.txtNumberLOP[5].enabled());
  f.txtNumberLOP[2].setText("6");
  EXPECT_TRUE(f.cmbVolbaU.enabled());
  EXPECT_TRUE(f.txtNumberLOP[5].enabled());
  EXPECT_TRUE(f.lblLOPUnit[5].enabled());
  // The component method takes the section's U over, its limit marker with it.
  const vbf::Twips full = f.txtNumberLOP[0].width();
  ui::type(f.txtNumberLOP[0], "20");
  ui::type(f.txtNumberLOP[28], "1");
  ASSERT_TRUE(f.cmdNumberLOP[0].visible());
  f.cmbZadaniU_LOP.setListIndex(0);
  EXPECT_FALSE(f.cmdNumberLOP[0].visible());
  EXPECT_EQ(f.txtNumberLOP[0].width(), full);
  EXPECT_FALSE(f.cmbVolbaU.enabled());
  EXPECT_FALSE(f.txtNumberLOP[5].enabled());
  // Back to the direct entry with a negative part area: the section's fields open, the split stays
  // locked and the grid page out of reach.
  f.txtNumberLOP[3].setText("-1");
  f.cmbZadaniU_LOP.setListIndex(1);
  EXPECT_TRUE(f.txtNumberLOP[0].enabled());
  EXPECT_TRUE(f.txtNumberLOP[3].enabled());
  EXPECT_FALSE(f.cmbVolbaU.enabled());
  EXPECT_FALSE(f.SSTab1.tabEnabled(0));
  EXPECT_EQ(f.SSTab1.tab(), 1);
  ui::click(f.cmdNeulozit);
}

// Enter in an entry-mode list moves on by tab order and never reaches the list: its choice stays.
TEST_F(KatalogKciTest, EnterInAnEntryModeListMovesOnAndKeepsTheChoice) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "LOP");
  struct Case {
    int kind;
    vbf::ComboBox* list;
    int choice;
  };
  for (const Case c : {Case{0, &f.cmbTypZadaniNK, 1}, Case{1, &f.cmbZadaniU, 2}, Case{2, &f.cmbZadaniU_LOP, 1}}) {
    SCOPED_TRACE(c.kind);
    f.cmbTypKonstrukce.setListIndex(c.kind);
    ui::choose(*c.list, c.choice);
    ASSERT_TRUE(c.list->setFocus());
    int key = 13;
    c.list->KeyDown(key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_NE(f.activeControl(), c.list);
    EXPECT_EQ(c.list->listIndex(), c.choice);
    int other = 'A';
    c.list->KeyDown(other, 0);
    EXPECT_EQ(other, 'A');
  }
  ui::click(f.cmdNeulozit);
}

// The frame area gives the mean frame width back (one sash, no transom: b from 2nk b^2 - (kW + 2nH) b + Af).
TEST_F(KatalogKciTest, TheFrameAreaGivesTheMeanFrameWidth) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Okna");
  f.cmbTypKonstrukce.setListIndex(1);
  ui::type(f.txtNumber[0], "1,23");
  ui::type(f.txtNumber[1], "1,48");
  ui::chooseTab(f.SSTab4, 1);
  ui::type(f.txtNumber[5], "0,502");
  EXPECT_EQ(f.lblSirka.caption(), "prům. b,f = 100 mm");
  ui::chooseTab(f.SSTab4, 0);
  ui::type(f.txtNumber[0], "1");
  ui::type(f.txtNumber[1], "1");
  ui::chooseTab(f.SSTab4, 1);
  ui::type(f.txtNumber[5], "1,5");  // no real root: B / 4nk
  EXPECT_EQ(f.lblSirka.caption(), "prům. b,f = 500 mm");
  // With a frame share the standard size's U takes that width: an entered frame area gives the U
  // that any later recomputation gives, not the one of the width before.
  ui::chooseTab(f.SSTab4, 0);
  ui::type(f.txtNumber[0], "2");
  ui::type(f.txtNumber[1], "1,5");
  ui::chooseTab(f.SSTab4, 1);
  if (f.chkProcento.value() != 1) ui::click(f.chkProcento);
  for (auto [k, v] : {std::pair{5, "0,4"}, {4, "1,1"}, {6, "1,8"}, {7, "5"}, {8, "0,08"}}) ui::type(f.txtNumber[k], v);
  const std::string narrow = f.lblUst.caption();
  ui::type(f.txtNumber[5], "1,2");
  EXPECT_EQ(f.lblSirka.caption(), "prům. b,f = 193 mm");
  const std::string wide = f.lblUst.caption();
  EXPECT_NE(wide, narrow);
  ui::type(f.txtNumber[4], "1,1");  // the same Ug again: U recomputed from what the fields now hold
  EXPECT_EQ(f.lblUst.caption(), wide);
  ui::click(f.cmdNeulozit);
}

// A row height that leaves the section grid takes its marker along and comes back without one.
TEST_F(KatalogKciTest, AHiddenSectionInputLosesItsLimitMarker) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "LOP");
  f.cmbTypKonstrukce.setListIndex(2);
  f.cmbZadaniU_LOP.setListIndex(0);
  f.cmbPocetSloupku.setListIndex(2);
  f.cmbPocetPricniku.setListIndex(2);
  const vbf::Twips full = f.txtNumberLOP[22].width();
  ui::type(f.txtNumberLOP[22], "50");
  ui::type(f.txtNumberLOP[27], "70");
  ui::type(f.txtNumberLOP[23], "1");
  ASSERT_TRUE(f.cmdNumberLOP[22].visible());
  ASSERT_TRUE(f.cmdNumberLOP[27].visible());
  f.cmbPocetPricniku.setListIndex(1);
  f.cmbPocetSloupku.setListIndex(1);
  EXPECT_FALSE(f.txtNumberLOP[22].visible());
  EXPECT_FALSE(f.cmdNumberLOP[22].visible());
  EXPECT_FALSE(f.cmdNumberLOP[27].visible());
  f.cmbPocetPricniku.setListIndex(2);
  f.cmbPocetSloupku.setListIndex(2);
  EXPECT_TRUE(f.txtNumberLOP[22].visible());
  EXPECT_FALSE(f.cmdNumberLOP[22].visible());
  EXPECT_EQ(f.txtNumberLOP[22].width(), full);
  EXPECT_EQ(f.txtNumberLOP[22].text(), "50,00");  // the value stays, as it was shown on leaving
  ui::click(f.cmdNeulozit);
}

// With two rows the upper row spans the first two rows of the grid: its height, its marker and its
// lists stand halfway between them, and go back with one or three rows.
TEST_F(KatalogKciTest, TheUpperOfTwoRowsStandsHalfwayUp) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "LOP");
  f.cmbTypKonstrukce.setListIndex(2);
  f.cmbZadaniU_LOP.setListIndex(0);
  ui::choose(f.cmbPocetSloupku, 2);
  ui::choose(f.cmbPocetPricniku, 2);
  const vbf::Twips first = f.txtNumberLOP[22].top(), second = f.txtNumberLOP[23].top();
  ui::type(f.txtNumberLOP[23], "50");
  ui::type(f.txtNumberLOP[24], "1");  // leaving the height marks it
  ASSERT_TRUE(f.cmdNumberLOP[23].visible());
  for (const int transoms : {1, 0, 1, 2}) {
    SCOPED_TRACE(transoms);
    ui::choose(f.cmbPocetPricniku, transoms);
    const vbf::Twips top = transoms == 1 ? (first + second) / 2 : second;
    EXPECT_EQ(f.txtNumberLOP[23].top(), top);
    EXPECT_EQ(f.cmdNumberLOP[23].top(), top);
    EXPECT_TRUE(f.cmdNumberLOP[23].visible());  // a shown input keeps its marker
    for (int k : {1, 4, 7}) EXPECT_EQ(f.cmbTyp[k].top(), top) << k;
    for (int k : {0, 2}) EXPECT_EQ(f.cmbTyp[k].top() - f.txtNumberLOP[22 + k].top(), 0) << k;
    EXPECT_EQ(f.txtNumberLOP[22].top(), first);
  }
  ui::click(f.cmdNeulozit);
}

// A window field that the entry mode computes or leaves out takes its limit marker along.
TEST_F(KatalogKciTest, AWindowFieldTheEntryModeTakesLosesItsLimitMarker) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Okna");
  f.cmbTypKonstrukce.setListIndex(1);
  f.cmbZadaniU.setListIndex(1);
  const vbf::Twips full = f.txtNumber[0].width();
  ui::type(f.txtNumber[0], "20");
  ui::type(f.txtNumber[20], "12");
  ui::type(f.txtNumber[1], "1,5");
  ASSERT_TRUE(f.cmdNumber[0].visible());
  ASSERT_TRUE(f.cmdNumber[20].visible());
  f.cmbZadaniU.setListIndex(2);  // no dimensions: the width leaves the editor
  EXPECT_FALSE(f.txtNumber[0].visible());
  EXPECT_FALSE(f.cmdNumber[0].visible());
  EXPECT_EQ(f.txtNumber[0].width(), full);
  EXPECT_TRUE(f.cmdNumber[20].visible());  // Uw is still entered
  f.cmbZadaniU.setListIndex(0);  // detailed: Uw is computed
  EXPECT_FALSE(f.txtNumber[20].enabled());
  EXPECT_FALSE(f.cmdNumber[20].visible());
  EXPECT_FALSE(f.cmdNumber[0].visible());
  ui::click(f.cmdNeulozit);
}

// Entering Uw directly leaves the window's components as the user left them: only the detailed
// entry derives them from the size and the frame again.
TEST_F(KatalogKciTest, ADirectUEntryKeepsTheComponentsAsTheyWere) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Okna");
  f.cmbTypKonstrukce.setListIndex(1);
  f.cmbZadaniU.setListIndex(0);
  ui::type(f.txtNumber[0], "1,5");
  ui::type(f.txtNumber[1], "1,5");
  ui::chooseTab(f.SSTab4, 1);
  ui::type(f.txtNumber[3], "1,2");  // the frame takes the rest of the outer area
  const std::string ag = f.txtNumber[3].text(), af = f.txtNumber[5].text(), lg = f.txtNumber[7].text();
  ASSERT_EQ(af, "1,05");
  for (int mode : {1, 2}) {
    f.cmbZadaniU.setListIndex(mode);
    EXPECT_EQ(f.txtNumber[3].text(), ag) << mode;
    EXPECT_EQ(f.txtNumber[5].text(), af) << mode;
    EXPECT_EQ(f.txtNumber[7].text(), lg) << mode;
    EXPECT_EQ(f.lblUst.caption(), f.txtNumber[20].text() + " W/m2K") << mode;
  }
  f.cmbZadaniU.setListIndex(0);  // the detailed entry derives the components from the frame again
  EXPECT_NE(f.txtNumber[5].text(), af);
  ui::click(f.cmdNeulozit);
}

// With one row the middle list of a column paints the whole column, also after the grid changes again.
TEST_F(KatalogKciTest, AMiddleListKeepsItsWholeColumnWhenTheGridChanges) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "LOP");
  f.cmbTypKonstrukce.setListIndex(2);
  f.cmbZadaniU_LOP.setListIndex(0);
  f.cmbPocetPricniku.setListIndex(0);
  f.cmbPocetSloupku.setListIndex(1);
  f.cmbTyp[5].setListIndex(1);  // hidden with one row: stands for nothing
  f.cmbTyp[4].setListIndex(2);
  f.cmbPocetSloupku.setListIndex(2);
  const CurtainWallSketch& s = f.curtainWallSketch();
  for (int field : {3, 4, 5}) EXPECT_EQ(s.fields[static_cast<std::size_t>(field)], kWindowColour) << field;
  EXPECT_EQ(s.members[2], kWindowColour);
  EXPECT_EQ(s.members[3], kWindowColour);
  ui::click(f.cmdNeulozit);
}

// The sketch shows which members (and height marks) the counts make real, whatever an earlier grid
// painted: a transom that a merged field covered becomes a member again when the transoms come back.
TEST_F(KatalogKciTest, TheSketchShowsTheMembersTheCountsMakeReal) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "LOP");
  f.cmbTypKonstrukce.setListIndex(2);
  f.cmbZadaniU_LOP.setListIndex(0);
  f.cmbPocetPricniku.setListIndex(0);
  f.cmbPocetSloupku.setListIndex(2);
  for (int k : {1, 4, 7}) f.cmbTyp[k].setListIndex(1);  // one row: each column one panel, transoms included
  constexpr auto A = kActiveMemberColour, I = kInactiveMemberColour, P = kPanelColour;
  struct Case {
    int mullions, transoms;
    std::array<bool, 4> posts;
    std::array<bool, 3> frames;
    std::array<platform::draw::Color, 6> members;  // column by column: upper transom, lower transom
    std::array<bool, 4> levels;                    // the height marks at the left, top to bottom
  } cases[] = {
      {2, 2, {true, true, true, true}, {true, true, true}, {A, A, A, A, A, A}, {true, true, true, true}},
      {1, 1, {true, true, true, false}, {true, true, false}, {P, A, P, A, I, I}, {true, false, true, true}},
      {0, 0, {true, true, false, false}, {true, false, false}, {P, P, I, I, I, I}, {true, false, false, true}},
      {1, 2, {true, true, true, false}, {true, true, false}, {A, A, A, A, I, I}, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mullions) + "/" + std::to_string(c.transoms));
    ui::choose(f.cmbPocetSloupku, c.mullions);
    ui::choose(f.cmbPocetPricniku, c.transoms);
    const CurtainWallSketch& s = f.curtainWallSketch();
    EXPECT_EQ(s.posts, c.posts);
    EXPECT_EQ(s.frames, c.frames);
    EXPECT_EQ(s.members, c.members);
    EXPECT_EQ(s.levels, c.levels);
  }
  ui::click(f.cmdNeulozit);
}

}  // namespace
}  // namespace constructions

namespace constructions {
namespace {

TEST_F(KatalogKciTest, FieldsCarryTheirHelpTopics) {
  frmKatalogKci& f = open();
  EXPECT_EQ(f.txtNumberLOP[12].tag(), "586");
  EXPECT_EQ(f.txtLambda[7].tag(), "473");
  EXPECT_EQ(f.txtNumber[22].tag(), f.txtNumberLOP[29].tag());  // the emissivities share one topic
  EXPECT_EQ(f.txtNazev.tag(), "");
  // F1 on a field without a topic shows nothing.
  ui::chooseTab(f.SSTab2, 0);
  (void)f.txtNazev.setFocus();
  ui::key(f, 112);
}

// A value picked in the help window goes into the focused field in the user's decimal form and counts as
// typed (the U value follows); closing the help window without a pick leaves the field as it was.
TEST_F(KatalogKciTest, AHelpValueGoesIntoTheFocusedField) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Stěny");
  layer(f, 0, "0,2", "0,04");
  const std::string u_before = f.txtU.text();
  ASSERT_TRUE(f.txtD[0].setFocus());
  const std::string d_before = f.txtD[0].text();
  host.onModal("frmHELP", [](vbf::Form& d) { d.hide(); });
  ui::key(f, 112);
  EXPECT_EQ(f.txtD[0].text(), d_before);
  EXPECT_EQ(f.txtU.text(), u_before);
  host.onModal("frmHELP", [](vbf::Form& d) {
    dynamic_cast<dialogs::frmHELP&>(d).HelpPickedValue = "0.4";
    d.hide();
  });
  ui::key(f, 112);
  EXPECT_EQ(f.txtD[0].text(), "0,4");
  EXPECT_NE(f.txtU.text(), u_before);
  // A list takes a picked value that is one of its items; another value leaves its choice.
  ASSERT_TRUE(f.cmbTypKce.setFocus());
  const int kind_before = f.cmbTypKce.listIndex();
  for (const std::string picked : {std::string("neznámý"), std::string(f.cmbTypKce.list(1))}) {
    host.onModal("frmHELP", [picked](vbf::Form& d) {
      dynamic_cast<dialogs::frmHELP&>(d).HelpPickedValue = picked;
      d.hide();
    });
    ui::key(f, 112);
  }
  EXPECT_NE(kind_before, 1);
  EXPECT_EQ(f.cmbTypKce.listIndex(), 1);
  ui::click(f.cmdNeulozit);
}

}  // namespace
}  // namespace constructions

namespace constructions {
namespace {

TEST_F(KatalogKciTest, NamesLoseReservedCharactersAndAnEmptyNameGetsThePlaceholder) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Stěny");
  ui::type(f.txtNazev, "  A&B, C ");  // the comma is refused as typed
  host.expectMsgBox(Contains("nepřípustné znaky"), MsgResult::OK);
  ui::type(f.txtJmeno[0], "Omítka");
  EXPECT_EQ(f.txtNazev.text(), "AB C");
  ui::type(f.txtNazev, "   ");
  ui::type(f.txtJmeno[1], "Zdivo");
  EXPECT_EQ(f.txtNazev.text(), "JMÉNO KONSTRUKCE");
  ui::click(f.cmdNeulozit);
}

}  // namespace
}  // namespace constructions

namespace constructions {
namespace {

TEST_F(KatalogKciTest, TheDivisionOfAWindowDecidesWhatCanBeEntered) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Okna");
  f.cmbTypKonstrukce.setListIndex(1);
  ui::chooseTab(f.SSTab4, 1);
  EXPECT_TRUE(f.optWIn[0].value());
  EXPECT_FALSE(f.chkDruhaVypln.enabled());  // one sash without glazing bars has one glazing
  EXPECT_FALSE(f.cmbPoutec.enabled());
  ui::click(f.chkPoutec);
  EXPECT_TRUE(f.cmbPoutec.enabled());
  EXPECT_TRUE(f.chkDruhaVypln.enabled());
  EXPECT_EQ(f.chkDruhaVypln.value(), 0);
  ui::click(f.chkPoutec);
  ui::click(f.optWIn[1]);
  EXPECT_TRUE(f.chkDruhaVypln.enabled());
  ui::click(f.cmdNeulozit);
}

// Back from the standard catalogue, the division of a window still rules what can be entered.
TEST_F(KatalogKciTest, TheOwnCatalogueKeepsTheInputsTheDivisionRules) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Okna");
  ui::type(f.txtNazev, "Jedno křídlo");
  ui::choose(f.cmbTypKonstrukce, 1);
  ui::choose(f.cmbZadaniU, 0);
  ui::chooseTab(f.SSTab4, 1);
  ui::click(f.optWIn[0]);
  ui::click(f.cmdUlozit);
  ui::chooseTab(f.SSTab2, 1);
  EXPECT_FALSE(f.Frame14.enabled());
  ui::chooseTab(f.SSTab2, 0);
  ASSERT_EQ(f.txtNazev.text(), "Jedno křídlo");
  EXPECT_TRUE(f.Frame14.enabled());
  EXPECT_TRUE(f.chkPoutec.enabled());
  EXPECT_FALSE(f.cmbPoutec.enabled());       // no glazing bars
  EXPECT_FALSE(f.chkDruhaVypln.enabled());   // one sash without glazing bars has one glazing
}

// A visit to the standard catalogue leaves the inputs of every shipped record in the own one usable as they were.
TEST_F(KatalogKciTest, EveryOwnRecordComesBackFromTheStandardCatalogueAsItWas) {
  ownCopyOfStandard();
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  std::vector<std::string> names;
  for (int i = 1; i <= f.TreeView1.nodeCount(); ++i)
    if (f.TreeView1.node(i).childCount() == 0) names.push_back(f.TreeView1.node(i).text);
  ASSERT_FALSE(names.empty());
  const auto states = [&f] {
    std::map<std::string, bool> all;
    for (vbf::Control* c : f.controls()) all[c->name() + "(" + std::to_string(c->index()) + ")"] = c->enabled();
    return all;
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    click(f.TreeView1, name);
    const auto before = states();
    ui::chooseTab(f.SSTab2, 1);
    ui::chooseTab(f.SSTab2, 0);
    ASSERT_EQ(f.txtNazev.text(), name);
    const auto after = states();
    for (const auto& [control, state] : before) EXPECT_EQ(after.at(control), state) << control;
  }
}

// Every change of the division recomputes the window after its scheme has taken the old U away: the U
// and the standard size's U stand for the new division, whichever control changed it.
TEST_F(KatalogKciTest, AChangedDivisionLeavesTheWindowsNewU) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Okna");
  ui::choose(f.cmbTypKonstrukce, 1);
  ui::choose(f.cmbZadaniU, 0);
  ui::type(f.txtNumber[0], "1.23");
  ui::type(f.txtNumber[1], "1.48");
  ui::chooseTab(f.SSTab4, 1);
  const auto shown = [&f] { return std::pair{f.txtNumber[20].text(), f.lblUst.caption()}; };
  ui::click(f.optWIn[1]);
  const auto without_bars = shown();
  ASSERT_FALSE(without_bars.first.empty());
  ui::click(f.chkPoutec);  // ticked: the list's first entry, one glazing bar
  const auto by_box = shown();
  EXPECT_FALSE(by_box.first.empty());
  EXPECT_FALSE(by_box.second.empty());
  ui::choose(f.cmbPoutec, 1);
  ui::choose(f.cmbPoutec, 0);
  EXPECT_EQ(shown(), by_box);
  ui::click(f.chkPoutec);
  EXPECT_EQ(shown(), without_bars);
  ui::click(f.cmdNeulozit);
}

// The number of glazing bars is stored as its entry; a list left without a choice changes nothing.
TEST_F(KatalogKciTest, TheChosenNumberOfGlazingBarsIsStored) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Okna");
  ui::type(f.txtNazev, "Poutce");
  ui::choose(f.cmbTypKonstrukce, 1);
  ui::chooseTab(f.SSTab4, 1);
  ui::click(f.optWIn[1]);
  ui::click(f.chkPoutec);
  ui::choose(f.cmbPoutec, 2);
  const std::string glazing = f.txtNumber[3].text();
  ASSERT_FALSE(glazing.empty());
  f.txtNumber[3].setText("0.5");
  f.cmbPoutec.setListIndex(-1);
  EXPECT_EQ(f.txtNumber[3].text(), "0.5");  // no geometry recomputed
  ui::choose(f.cmbPoutec, 2);
  EXPECT_EQ(f.txtNumber[3].text(), glazing);
  ui::click(f.cmdUlozit);
  auto d = db::Database::open(dir.path() / "KatKci32.mdb", db::Access::ReadOnly);
  ASSERT_TRUE(d.ok());
  auto rows = d->open_recordset("SELECT * FROM katalog WHERE Nazev = 'Poutce'", {});
  ASSERT_TRUE(rows->move_first().ok() && !rows->eof());
  EXPECT_EQ(db::to_text(rows->field("PocetPoutcu").value()), "3");
}

// The pane, heaviness and coating lists store the chosen entry's text in their own column of the own
// catalogue's row; on the standard catalogue a choice changes nothing. Enter moves on from a list
// whatever the shift state.
TEST_F(KatalogKciTest, AChoiceStoresItsTextInItsOwnColumnOfTheOwnRowOnly) {
  ownCopyOfStandard();
  const auto stored = [this](const std::string& name, const std::string& column) {
    auto d = db::Database::open(dir.path() / "KatKci32.mdb", db::Access::ReadOnly);
    EXPECT_TRUE(d.ok());
    auto rows = d->open_recordset("SELECT " + column + " FROM katalog WHERE Nazev = ?", {db::Value(name)});
    EXPECT_TRUE(rows->move_first().ok() && !rows->eof()) << name;
    return db::to_text(rows->field(column).value());
  };
  const std::string wall = "Lehký obvodový plášť – zasklené pole 1500 x 3000 mm (Ug 0.7)";
  const std::string window = "Okno s izolačním dvojsklem 1230 x 1480 mm (Ug 1.1 / Uf 1.3 / Psi 0.06)";
  const std::string opaque = "Zdivo z plných cihel 450 mm – ETICS EPS 160 mm";
  struct Case {
    const std::string& name;
    vbf::ComboBox frmKatalogKci::*list;
    const char *column, *untouched;
    vbf::CheckBox frmKatalogKci::*angle = nullptr;  // the panes and coatings count with the angle only
    int wallTab = 0;  // the curtain wall's panes are on its second tab
  };
  const Case cases[] = {
      {wall, &frmKatalogKci::cmbPocetSkelLOP, "PocetSkelLOP", "PocetSkelW", &frmKatalogKci::chkVlivDopaduLOP, 1},
      {window, &frmKatalogKci::cmbPocetSkel, "PocetSkelW", "PocetSkelLOP", &frmKatalogKci::chkVlivDopadu},
      {window, &frmKatalogKci::cmbTypPokoveni, "PokoveniW", "PokoveniLOP", &frmKatalogKci::chkVlivDopadu},
      {opaque, &frmKatalogKci::cmbTypKce, "Charakter", "Usporadani"}};
  frmKatalogKci& f = open();
  // The standard catalogue: a choice made there marks nothing.
  ui::chooseTab(f.SSTab2, 1);
  for (const Case& c : cases) {
    click(f.TreeView2, c.name);
    vbf::ComboBox& list = f.*c.list;
    list.setListIndex((list.listIndex() + 1) % list.listCount());
    EXPECT_FALSE(f.recordChanged()) << c.column;
  }
  ui::chooseTab(f.SSTab2, 0);
  for (const Case& c : cases) {
    const std::string other = stored(c.name, c.untouched);
    click(f.TreeView1, c.name);
    if (c.wallTab != 0) ui::chooseTab(f.SSTab1, c.wallTab);
    if (c.angle != nullptr && (f.*c.angle).value() != 1) ui::click(f.*c.angle);
    vbf::ComboBox& list = f.*c.list;
    ui::choose(list, (list.listIndex() + 1) % list.listCount());
    const std::string chosen = list.text();
    EXPECT_TRUE(f.recordChanged()) << c.column;
    host.expectMsgBox(Contains("Uložit změny?"), MsgResult::Yes);
    click(f.TreeView1, "Pórobeton 375 mm");
    EXPECT_EQ(stored(c.name, c.column), chosen);
    EXPECT_EQ(stored(c.name, c.untouched), other) << c.column;
  }
  for (const int shift : {0, 1, 2}) {
    int key = 13;
    f.cmbTypKonstrukce.KeyDown(key, shift);
    EXPECT_EQ(key, 0) << shift;
  }
}

// The infill lists number the section's cells by column, the record by row: the list of column 1,
// row 2 (element 1) is the record's fourth cell.
TEST_F(KatalogKciTest, AnInfillChoiceGoesToTheColumnOfItsCell) {
  ownCopyOfStandard();
  const std::string wall = "Lehký obvodový plášť – zasklené pole 1500 x 3000 mm (Ug 0.7)";
  const auto stored = [this, &wall](const std::string& column) {
    auto d = db::Database::open(dir.path() / "KatKci32.mdb", db::Access::ReadOnly);
    EXPECT_TRUE(d.ok());
    auto rows = d->open_recordset("SELECT " + column + " FROM katalog WHERE Nazev = ?", {db::Value(wall)});
    EXPECT_TRUE(rows->move_first().ok() && !rows->eof());
    return db::to_text(rows->field(column).value());
  };
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  click(f.TreeView1, wall);
  const std::string second = stored("TypVyplne2");
  ui::choose(f.cmbTyp[1], 2);
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::Yes);
  click(f.TreeView1, "Pórobeton 375 mm");
  EXPECT_EQ(stored("TypVyplne4"), "okno");
  EXPECT_EQ(stored("TypVyplne2"), second);
}

}  // namespace
}  // namespace constructions

namespace constructions {
namespace {

// The stored input method decides whether the components recompute a curtain wall, whatever the
// list shows: a record stored without a method or as entered directly keeps its U.
TEST_F(KatalogKciTest, OnlyAStoredDetailedCurtainWallIsRecomputedFromItsComponents) {
  {
    auto d = db::Database::open(dir.path() / "KatKci32.mdb", db::Access::Writable);
    ASSERT_TRUE(d.ok());
    const char* rows[] = {
        "INSERT INTO katalog (Kategorie, Nazev, TypKce, TypZadaniUcw, Ulop) "
        "VALUES ('A', 'Bez volby', 'lehký obvodový plášť', NULL, '2,5')",
        "INSERT INTO katalog (Kategorie, Nazev, TypKce, TypZadaniUcw, Ulop) "
        "VALUES ('A', 'Přímo', 'lehký obvodový plášť', ' přímé zadání součinitele prostupu tepla ', '2,5')",
        "INSERT INTO katalog (Kategorie, Nazev, TypKce, TypZadaniUcw, Ulop) "
        "VALUES ('A', 'Detailně', 'lehký obvodový plášť', 'detailní (parametry dílčích částí)', '2,5')",
    };
    for (const char* sql : rows) ASSERT_TRUE(d->execute(sql, {}).ok()) << sql;
  }
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  const struct {
    const char* name;
    bool recomputed;
  } cases[] = {{"Bez volby", false}, {"Přímo", false}, {"Detailně", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (f.recordChanged()) host.expectMsgBox(Contains("Uložit změny?"), MsgResult::No);
    click(f.TreeView1, c.name);
    const std::string shown = f.txtNumberLOP[0].text();
    f.cmbZadaniU_LOP.setListIndex(0);
    ui::type(f.txtNumberLOP[11], "1,8");
    // Without a grid the component method gives the zero.
    EXPECT_EQ(f.txtNumberLOP[0].text(), c.recomputed ? "0,00" : shown);
  }
}

}  // namespace
}  // namespace constructions

namespace constructions {
namespace {

// A second row of the same category and name is refused by the tree: the user is told, the tree holds
// the first one only, and choosing it shows the first row.
TEST_F(KatalogKciTest, ADuplicateRowIsReportedAndLeftOutOfTheTree) {
  {
    auto d = db::Database::open(dir.path() / "KatKci32.mdb", db::Access::Writable);
    ASSERT_TRUE(d.ok());
    for (const char* sql : {"INSERT INTO katalog (Kategorie, Nazev, TypKce, Poznamka) VALUES ('A', 'Stěna', '', 'první')",
                            "INSERT INTO katalog (Kategorie, Nazev, TypKce, Poznamka) VALUES ('A', 'Stěna', '', 'druhá')",
                            "INSERT INTO katalog (Kategorie, Nazev, TypKce) VALUES ('B', '', '')"})
      ASSERT_TRUE(d->execute(sql, {}).ok()) << sql;
  }
  host.expectMsgBox(Contains("Klíč není v kolekci jedinečný"), MsgResult::OK);
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  int walls = 0;
  for (int i = 1; i <= f.TreeView1.nodeCount(); ++i) walls += f.TreeView1.node(i).text == "Stěna" ? 1 : 0;
  EXPECT_EQ(walls, 1);
  EXPECT_NE(f.TreeView1.findNode("B"), nullptr);  // a category without a named row still shows
  click(f.TreeView1, "Stěna");
  EXPECT_EQ(f.Data1.recordset().fieldText("Poznamka"), "první");
}

// Quotes in a name are part of the value looked for; a node whose row is gone (the file changed while
// the window was open) shows the first row and names the first category.
TEST_F(KatalogKciTest, ATreeNodeFindsItsRowByValueOrFallsBackToTheFirstRow) {
  {
    auto d = db::Database::open(dir.path() / "KatKci32.mdb", db::Access::Writable);
    ASSERT_TRUE(d.ok());
    for (const char* sql : {"INSERT INTO katalog (Kategorie, Nazev, TypKce, Poznamka) VALUES ('Okna', 'Okno O''Neil', '', 'a')",
                            "INSERT INTO katalog (Kategorie, Nazev, TypKce, Poznamka) VALUES ('Stěny', 'Stěna \"Z\"', '', 'b')",
                            "INSERT INTO katalog (Kategorie, Nazev, TypKce, Poznamka) VALUES ('Stěny', 'Stěna', '', 'c')"})
      ASSERT_TRUE(d->execute(sql, {}).ok()) << sql;
  }
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  click(f.TreeView1, "Stěna \"Z\"");
  EXPECT_EQ(f.tNotes.text(), "b");
  click(f.TreeView1, "Okno O'Neil");
  EXPECT_EQ(f.tNotes.text(), "a");
  click(f.TreeView1, "Stěna");
  EXPECT_EQ(f.tNotes.text(), "c");
  EXPECT_EQ(f.caption(), "Katalog konstrukcí : Stěny");
  vbf::Node* gone = f.TreeView1.findNode("StěnyStěna");
  ASSERT_NE(gone, nullptr);
  gone->text = "Zbořená";
  ui::clickNode(f.TreeView1, *gone);
  EXPECT_EQ(f.Data1.recordset().fieldText("Nazev"), "Okno O'Neil");
  EXPECT_EQ(f.tNotes.text(), "a");
  EXPECT_EQ(f.caption(), "Katalog konstrukcí : Okna");
}

}  // namespace

// A second glazing area on a 2 x 1,5 window: with the frame share ticked and Af = 1, Ag2 = 2,5 does not
// fit and is emptied, which leaves Ag = 2; with it clear, Ag = 1 and Ag2 = 3,5 end as Af = 0, Ag = 0 and
// Ag2 = 3. Two sashes and one transom: Af = 0,8 gives b = 72 mm.
TEST_F(KatalogKciTest, ASecondGlazingAreaIsBalancedAgainstTheWindow) {
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  addNew(f, "Okna");
  f.cmbTypKonstrukce.setListIndex(1);
  ui::type(f.txtNumber[0], "2");
  ui::type(f.txtNumber[1], "1,5");
  ui::chooseTab(f.SSTab4, 1);
  ui::click(f.optWIn[1]);
  if (f.chkProcento.value() == 0) ui::click(f.chkProcento);
  if (f.chkDruhaVypln.value() == 0) ui::click(f.chkDruhaVypln);
  f.txtNumber[5].setText("1");
  f.txtNumber[13].setText("2,5");
  EXPECT_EQ(f.txtNumber[13].text(), "");
  EXPECT_EQ(f.txtNumber[3].text(), "2,00");
  ui::click(f.chkProcento);
  f.txtNumber[3].setText("1");
  f.txtNumber[13].setText("3,5");
  EXPECT_EQ(f.txtNumber[5].text(), "0,00");
  EXPECT_EQ(f.txtNumber[3].text(), "0,00");
  EXPECT_EQ(f.txtNumber[13].text(), "3,00");
  if (f.chkPoutec.value() == 0) ui::click(f.chkPoutec);
  f.cmbPoutec.setListIndex(0);
  f.txtNumber[5].setText("0,8");
  EXPECT_EQ(f.lblSirka.caption(), "prům. b,f = 72 mm");
  // Without a width the glazing areas balance nothing and the window's U, taken away, stays away.
  f.txtNumber[0].setText("0");
  f.txtNumber[3].setText("0");
  EXPECT_EQ(f.txtNumber[20].text(), "");
  f.txtNumber[13].setText("0");
  EXPECT_EQ(f.txtNumber[20].text(), "");
  ui::click(f.cmdNeulozit);
}

}  // namespace constructions

namespace constructions {
namespace {

// A record with its U entered directly still shows its own component data: a later switch to the
// detailed entry starts from what the record holds, not from the construction shown before it.
TEST_F(KatalogKciTest, ARecordWithADirectUShowsItsOwnComponentData) {
  {
    auto d = db::Database::open(dir.path() / "KatKci32.mdb", db::Access::Writable);
    ASSERT_TRUE(d.ok());
    const char* rows[] = {
        "INSERT INTO katalog (Kategorie, Nazev, TypKce, Okno, TypZadaniUw, UgW, PocetKridel, Poutec) "
        "VALUES ('A', 'Okno podrobné', 'výplň otvoru (okno, dveře)', 1, 'detailní (parametry zasklení a rámu)', "
        "'0.7', '3', 1)",
        "INSERT INTO katalog (Kategorie, Nazev, TypKce, Okno, TypZadaniUw, UgW, PocetKridel, Poutec) "
        "VALUES ('A', 'Okno přímé', 'výplň otvoru (okno, dveře)', 1, "
        "'přímé zadání souč. prostupu tepla pro konkrétní rozměry', '1.1', '1', 0)",
        "INSERT INTO katalog (Kategorie, Nazev, TypKce, TypZadaniUcw, PocetSloupku, V1, UckoZaskleni) "
        "VALUES ('A', 'Plášť podrobný', 'lehký obvodový plášť', 'detailní (parametry dílčích částí)', '4', '2.5', "
        "'0.6')",
        "INSERT INTO katalog (Kategorie, Nazev, TypKce, TypZadaniUcw, PocetSloupku, V1, UckoZaskleni) "
        "VALUES ('A', 'Plášť přímý', 'lehký obvodový plášť', 'přímé zadání součinitele prostupu tepla', '2', '3', "
        "'1.1')",
    };
    for (const char* sql : rows) ASSERT_TRUE(d->execute(sql, {}).ok()) << sql;
  }
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  click(f.TreeView1, "Okno podrobné");
  EXPECT_TRUE(f.optWIn[2].value());
  click(f.TreeView1, "Okno přímé");
  EXPECT_EQ(f.txtNumber[4].text(), "1,1");
  EXPECT_TRUE(f.optWIn[0].value());
  EXPECT_EQ(f.chkPoutec.value(), 0);
  click(f.TreeView1, "Plášť podrobný");
  EXPECT_EQ(f.cmbPocetSloupku.listIndex(), 2);
  click(f.TreeView1, "Plášť přímý");
  EXPECT_EQ(f.cmbPocetSloupku.listIndex(), 0);
  EXPECT_EQ(f.txtNumberLOP[22].text(), "3");
  EXPECT_EQ(f.txtNumberLOP[14].text(), "1,1");
  EXPECT_FALSE(f.recordChanged());  // showing writes nothing
}

// Back from the standard catalogue, the editor gives back only what the own row's boxes allow: the
// glazing lists stay off without the angle of incidence, a row not in use does not count in U.
TEST_F(KatalogKciTest, TheOwnCatalogueAgainKeepsWhatItsBoxesTakeAway) {
  {
    auto d = db::Database::open(dir.path() / "KatKci32.mdb", db::Access::Writable);
    ASSERT_TRUE(d.ok());
    const char* rows[] = {
        "INSERT INTO katalog (Kategorie, Nazev, TypKce, Okno, TypZadaniUw, UhelW) "
        "VALUES ('A', 'Okno', 'výplň otvoru (okno, dveře)', 1, 'detailní (parametry zasklení a rámu)', 0)",
        "INSERT INTO katalog (Kategorie, Nazev, TypKce, TypZadaniUcw, UhelLOP) "
        "VALUES ('A', 'Plášť', 'lehký obvodový plášť', 'detailní (parametry dílčích částí)', 0)",
        "INSERT INTO katalog (Kategorie, Nazev, TypKce, TypZadaniNK, Chk0, Nazev0, D0, Lambda0) "
        "VALUES ('A', 'Stěna', 'neprůsvitná konstrukce (stěna, střecha, podlaha)', "
        "'detailní (skladba konstrukce)', 0, 'Omítka', '0.01', '0.8')",
    };
    for (const char* sql : rows) ASSERT_TRUE(d->execute(sql, {}).ok()) << sql;
  }
  frmKatalogKci& f = open();
  for (const char* name : {"Okno", "Plášť", "Stěna"}) {
    SCOPED_TRACE(name);
    ui::chooseTab(f.SSTab2, 0);
    click(f.TreeView1, name);
    ui::chooseTab(f.SSTab2, 1);
    ui::chooseTab(f.SSTab2, 0);
    ASSERT_EQ(f.txtNazev.text(), name);
    EXPECT_TRUE(f.txtNazev.enabled());
    EXPECT_FALSE(f.tNotes.locked());
    EXPECT_TRUE(f.chkVlivDopadu.enabled());
    EXPECT_TRUE(f.chkVlivDopaduLOP.enabled());
    for (vbf::Control* off : std::initializer_list<vbf::Control*>{
             &f.cmbPocetSkel, &f.cmbTypPokoveni, &f.lblPocetSkel, &f.cmbPocetSkelLOP, &f.cmbTypPokoveniLOP})
      EXPECT_FALSE(off->enabled()) << off->name();
    for (int k : {5, 6, 19, 20}) EXPECT_FALSE(f.Shape5[k].visible()) << k;
    EXPECT_TRUE(f.txtJmeno[0].enabled());
    EXPECT_FALSE(f.chkU[0].enabled());
  }
  EXPECT_FALSE(f.recordChanged());
}

}  // namespace
}  // namespace constructions

namespace constructions {
namespace {

// A type taken from its page arrives through the fields' own handling: the U of a window or curtain
// wall entered by its components is the one those components give, not a U the page still showed.
TEST_F(KatalogKciTest, ATypeTakenFromItsPageCarriesTheUItsComponentsGive) {
  ConstructionCatalogue catalogue(rt, state);
  const EditorRecord window{{"TypZadaniUw", "detailní (parametry zasklení a rámu)"},
                            {"Uw", "9,99"}, {"SirkaW", "1,23"}, {"VyskaW", "1,48"}, {"SklonW", "90"},
                            {"ProcentoW", "0"}, {"SirkaRamuW", "0,12"}, {"PocetKridel", "1"}, {"StandTypW", "1"},
                            {"AgW", "1,2204"}, {"UgW", "1,1"}, {"AfW", "0,6"}, {"UfW", "1,8"},
                            {"DelkaW", "4"}, {"PsiW", "0,1"}};
  host.onModal("frmKatalogKci", [this](vbf::Form& form) {
    auto& f = dynamic_cast<frmKatalogKci&>(form);
    ui::chooseTab(f.SSTab2, 0);
    addNew(f, "Okna");
    ui::choose(f.cmbTypKonstrukce, 1);
    ui::click(f.cmdImport);
    // (1.2204 * 1.1 + 0.6 * 1.8 + 4 * 0.1) / (1.23 * 1.48) = 1.550
    EXPECT_EQ(f.txtNumber[20].text(), "1,55");
    EXPECT_EQ(f.txtNumber[3].text(), "1,2204");
    ui::type(f.txtNazev, "Okno ze stránky");
    ui::click(f.cmdUlozit);
    ASSERT_FALSE(f.cmdUlozit.visible());
    EXPECT_EQ(f.txtNumber[20].text(), "1,55");  // as stored
    ui::click(f.cmdNavrat);
  });
  (void)catalogue.choose("FB23", window);

  EditorRecord wall{{"TypZadaniUcw", "detailní (parametry dílčích částí)"}, {"Ulop", "9,99"}, {"SklonLOP", "90"},
                    {"PocetSloupku", "2"}, {"PocetPricniku", "2"}, {"V2", "3"}, {"S1", "1,5"},
                    {"SirkaSloupku", "0,05"}, {"SirkaPricniku", "0,05"}, {"SirkaRamu", "0"},
                    {"UckoSloupku", "2"}, {"UckoPricniku", "2"}, {"UckoRamu", "0"}, {"UckoZaskleni", "1,1"},
                    {"UckoPanelu", "0,5"}, {"PsiLOP_G", "0,05"}, {"PsiG_F", "0"}, {"PsiLOP_F", "0"},
                    {"PsiLOP_P", "0"}};
  for (int n = 1; n <= 9; ++n) wall["TypVyplne" + std::to_string(n)] = "zasklení";
  CurtainWallInput in;
  in.columns = 1;
  in.rows_choice = 0;
  in.heights = {0, 3, 0};
  in.widths = {1.5f, 0, 0};
  in.bm = in.bt = 0.05f;
  in.um = in.ut = 2;
  in.ug = 1.1f;
  in.up = 0.5f;
  in.psi_g = 0.05f;
  // 1.45 x 2.95 of glazing, half a mullion on each side and half a transom at the head and the foot:
  // (4.2775 * 1.1 + 0.15 * 2 + 0.0725 * 2 + 8.8 * 0.05) / 4.5 = 1.242
  const CurtainWallResult expected = CurtainWallU(in);
  ASSERT_FALSE(expected.failed);
  ASSERT_NEAR(expected.u, 1.2423f, 0.0005f);
  host.onModal("frmKatalogKci", [this, &expected](vbf::Form& form) {
    auto& f = dynamic_cast<frmKatalogKci&>(form);
    ui::chooseTab(f.SSTab2, 0);
    addNew(f, "Pláště");
    ui::choose(f.cmbTypKonstrukce, 2);
    ui::click(f.cmdImport);
    EXPECT_EQ(f.txtNumberLOP[0].text(), common::FormatPattern(expected.u, "###0.000", ','));
    EXPECT_EQ(f.SSTab1.tab(), 0);
    ui::type(f.txtNazev, "LOP ze stránky");
    ui::click(f.cmdUlozit);
    ASSERT_FALSE(f.cmdUlozit.visible());
    EXPECT_EQ(f.txtNumberLOP[0].text(), common::FormatPattern(expected.u, "###0.000", ','));  // as stored
    ui::click(f.cmdNavrat);
  });
  (void)catalogue.choose("FB28", wall);
}

}  // namespace
}  // namespace constructions

namespace constructions {
namespace {

// The counts of mullions and transoms show exactly the infill lists, heights and widths of the cells
// they make; a changed count stores itself and the infills now shown (a stored infill no entry
// matches is shown as glazing and stored so). The mullions without a transom count arrange only the
// columns and compute nothing.
TEST_F(KatalogKciTest, TheCountsShowTheCellsOfTheirGrid) {
  {
    auto d = db::Database::open(dir.path() / "KatKci32.mdb", db::Access::Writable);
    ASSERT_TRUE(d.ok());
    ASSERT_TRUE(d->execute("INSERT INTO katalog (Kategorie, Nazev, TypKce, TypZadaniUcw, PocetSloupku, PocetPricniku, "
                           "V2, S1, S2, TypVyplne4, TypVyplne5, SirkaSloupku, SirkaPricniku, UckoZaskleni) "
                           "VALUES ('A', 'Plášť', 'lehký obvodový plášť', 'detailní (parametry dílčích částí)', "
                           "'2', '2', '3', '1.5', '1.5', 'panel', 'sklo', '0.05', '0.05', '1.1')",
                           {})
                    .ok());
    ASSERT_TRUE(d->execute("INSERT INTO katalog (Kategorie, Nazev, TypKce) VALUES ('A', 'Zeď', 'neprůsvitná konstrukce (stěna, střecha, podlaha)')", {}).ok());
  }
  frmKatalogKci& f = open();
  ui::chooseTab(f.SSTab2, 0);
  click(f.TreeView1, "Plášť");
  ASSERT_EQ(f.cmbPocetSloupku.listIndex(), 0);
  ASSERT_EQ(f.cmbPocetPricniku.listIndex(), 0);
  const struct {
    int mullions, transoms;
    std::vector<int> lists;  // the cmbTyp elements shown
    std::array<bool, 3> heights, widths;
  } cases[] = {
      {0, 0, {1}, {false, true, false}, {true, false, false}},
      {1, 1, {1, 2, 4, 5}, {false, true, true}, {true, true, false}},
      {2, 0, {1, 4, 7}, {false, true, false}, {true, true, true}},
      {0, 2, {0, 1, 2}, {true, true, true}, {true, false, false}},
      {2, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {true, true, true}, {true, true, true}},
      {1, 0, {1, 4}, {false, true, false}, {true, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mullions) + "/" + std::to_string(c.transoms));
    ui::choose(f.cmbPocetSloupku, c.mullions);
    ui::choose(f.cmbPocetPricniku, c.transoms);
    for (int k = 0; k <= 8; ++k)
      EXPECT_EQ(f.cmbTyp[k].visible(), std::count(c.lists.begin(), c.lists.end(), k) == 1) << k;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(f.txtNumberLOP[22 + i].visible(), c.heights[static_cast<std::size_t>(i)]) << "V" << i + 1;
      EXPECT_EQ(f.txtNumberLOP[25 + i].visible(), c.widths[static_cast<std::size_t>(i)]) << "S" << i + 1;
    }
    // The columns left out are no part of the sketch.
    for (int k = 3 * (c.mullions + 1); k <= 8; ++k)
      EXPECT_EQ(f.curtainWallSketch().fields[static_cast<std::size_t>(k)], platform::draw::syscolor::ButtonFace) << k;
  }
  // Two columns, one row: the section of 3.0 x 3.0 is recomputed (its width shows it).
  EXPECT_EQ(f.txtNumberLOP[28].text(), "3,00");
  EXPECT_EQ(f.cmbTyp[4].text(), "zasklení");
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::Yes);
  click(f.TreeView1, "Zeď");
  {
    auto d = db::Database::open(dir.path() / "KatKci32.mdb", db::Access::ReadOnly);
    ASSERT_TRUE(d.ok());
    auto rows = d->open_recordset(
        "SELECT PocetSloupku, PocetPricniku, TypVyplne4, TypVyplne5 FROM katalog WHERE Nazev = 'Plášť'", {});
    ASSERT_TRUE(rows->move_first().ok() && !rows->eof());
    EXPECT_EQ(db::to_text(rows->field("PocetSloupku").value()), "3");
    EXPECT_EQ(db::to_text(rows->field("PocetPricniku").value()), "2");
    EXPECT_EQ(db::to_text(rows->field("TypVyplne4").value()), "panel");
    EXPECT_EQ(db::to_text(rows->field("TypVyplne5").value()), "zasklení");
  }
  // No transom count: the mullions lay out their columns and leave the rows, the lists and U alone.
  click(f.TreeView1, "Plášť");
  f.cmbPocetPricniku.setListIndex(-1);
  const std::string width = f.txtNumberLOP[28].text();
  f.cmbPocetSloupku.setListIndex(2);
  EXPECT_TRUE(f.txtNumberLOP[27].visible());
  EXPECT_FALSE(f.cmbTyp[7].visible());
  EXPECT_TRUE(f.cmbTyp[4].visible());
  EXPECT_EQ(f.txtNumberLOP[28].text(), width);
  f.cmbPocetSloupku.setListIndex(0);
  EXPECT_FALSE(f.txtNumberLOP[26].visible());
  EXPECT_TRUE(f.cmbTyp[4].visible());
  EXPECT_EQ(f.curtainWallSketch().fields[4], platform::draw::syscolor::ButtonFace);
  EXPECT_EQ(f.txtNumberLOP[28].text(), width);
}

}  // namespace
}  // namespace constructions
