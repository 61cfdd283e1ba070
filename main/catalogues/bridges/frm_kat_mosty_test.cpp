// The catalogue window as a user meets it, headless: browsing the trees, a page taking psi or chi, an
// own detail added and deleted, the wizard run on a shipped detail (q_tornx really runs) and Storno.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "common/program_folder.h"
#include "main/catalogues/bridges/bridge_choice.h"
#include "main/catalogues/bridges/detail_drawing.h"
#include "main/catalogues/bridges/frm_jpg_detail.h"
#include "main/catalogues/bridges/frm_kat_mosty.h"
#include "main/catalogues/bridges/frm_quick.h"
#include "main/catalogues/bridges/frm_radce.h"
#include "main/catalogues/bridges/text_file.h"
#include "main/shell/help_text.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace bridges {
namespace {

namespace fs = std::filesystem;
using vbf::Contains;
using vbf::MsgResult;
using vbf::Title;

class CatalogueWindow : public testsupport::HeadlessTest {
 protected:
  CatalogueWindow() {
    fs::copy(common::program_folder() / "CTB", folder);
    fs::create_directories(bin);
    fs::copy_file(Q_TORNX_PATH, bin / "q_tornx");
    state.dirs.ThermalBridgeCatalogueDir = folder.string();
    state.binFolder = bin.string();
    state.DecimalPointIsDot = false;
    state.catalogues.frmKatMosty = window.hook();
    // q_tornx runs for real, as the wizard starts it, unless a test puts another solver in its place.
    host.onProcess("*q_tornx*", [this](const std::vector<std::string>& argv) { return solver(argv); });
  }
  frmKatMosty& catalogue() { return dynamic_cast<frmKatMosty&>(state.catalogues.frmKatMosty.get()); }
  // Browsing: the window shown as the Catalogue menu shows it, here without its modal loop.
  frmKatMosty& open() {
    frmKatMosty& w = catalogue();
    if (!w.visible()) w.show();
    return w;
  }
  // Taking: the window shown modally in use mode, as a page's hand-over shows it; what the page reads
  // afterwards (txtLambda "-100" means nothing was taken).
  struct Taken {
    std::string value;
    bool point = false;
    std::string name;
  };
  std::optional<Taken> take() {
    frmKatMosty& w = catalogue();
    w.cmdPouzit.setEnabled(true);
    w.optPouzit.setValue(true);
    w.txtLambda.setText("-100");
    w.show(true);  // over an empty catalogue the window closes itself: nothing is taken
    if (!w.loaded() || w.txtLambda.text() == "-100") return std::nullopt;
    return Taken{w.txtLambda.text(), w.Label3[1].visible(), Trim(w.txtNazev.text())};
  }
  vbf::Node& detail(int tree, std::string_view name) {
    for (int i = 1; i <= catalogue().TreeView1[tree].nodeCount(); ++i)
      if (catalogue().TreeView1[tree].node(i).text == name) return catalogue().TreeView1[tree].node(i);
    throw std::runtime_error("no such detail");
  }
  void select(int tree, std::string_view name) {
    catalogue().SSTab2.setTab(tree);
    vbf::ui::clickNode(catalogue().TreeView1[tree], detail(tree, name));
  }
  // Step 1 with the editor closed by OK (the detail unchanged), the calculation, step 3.
  void computeUnchanged(frmRadce& wizard) {
    host.onModal("frmQuick", [](vbf::Form& q) { vbf::ui::click(dynamic_cast<frmQuick&>(q).cmdOK); });
    vbf::ui::click(wizard.cmdQuick);
    vbf::ui::click(wizard.cmdDalsi);
    vbf::ui::click(wizard.cmdVypocet);
    vbf::ui::click(wizard.cmdDalsi);
    chooseCategory(wizard);
  }
  // The category list holds the category nodes of the tree of changeable details (not the details)
  // and starts with none chosen: OK waits for one.
  void chooseCategory(frmRadce& wizard) {
    auto& tree = catalogue().TreeView1[1];
    std::vector<std::string> categories;
    for (int i = 1; i <= tree.nodeCount(); ++i)
      if (tree.node(i).childCount() > 0) categories.push_back(tree.node(i).text);
    ASSERT_EQ(wizard.cmbKategorie.listCount(), static_cast<int>(categories.size()));
    for (int i = 0; i < wizard.cmbKategorie.listCount(); ++i) EXPECT_EQ(wizard.cmbKategorie.list(i), categories[i]);
    EXPECT_EQ(wizard.cmbKategorie.text(), "");
    EXPECT_FALSE(wizard.cmdOK.enabled());
    vbf::ui::choose(wizard.cmbKategorie, 0);
  }
  bool workFilesLeft() const {
    for (const char* ext : {".apf", ".tep", ".psi", ".trn"})
      if (fs::exists(folder / (std::string(kWorkStem) + ext))) return true;
    return false;
  }

  std::function<bool(const std::vector<std::string>&)> solver = [](const std::vector<std::string>& argv) {
    const std::string cmd = "\"" + argv[0] + "\" \"" + argv[1] + "\"";
    return std::system(cmd.c_str()) == 0;
  };
  testsupport::TempDir dir;
  fs::path folder = dir.path() / "CTB";
  fs::path bin = dir.path() / "bin";
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  BridgeCatalogue window{rt, state};
};

// A catalogue folder without a single detail, though not without files, is an empty catalogue: the
// window says so as it loads and closes itself when it is first shown, so a page takes nothing.
TEST_F(CatalogueWindow, AFolderWithoutDetailsIsAnEmptyCatalogue) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "ctirna.txt") << "Katalog\r\n";
  host.expectMsgBox(Title("Upozornění"), vbf::Text("Katalog tepelných vazeb je prázdný!\r\nKatalog nelze zobrazit."));
  EXPECT_FALSE(take());
  host.verifyDone();
  EXPECT_FALSE(state.catalogues.frmKatMosty.loaded());
}

TEST_F(CatalogueWindow, BrowsesThreeTreesAndShowsTheChosenDetail) {
  frmKatMosty& w = open();
  // The first view, no detail shown yet: the note of a standard detail alone, not over the region
  // parameters; the empty picture's cross runs corner to corner of its box.
  EXPECT_TRUE(w.Label4.visible());
  EXPECT_FALSE(w.Label1[0].visible() || w.Label1[3].visible() || w.cmbAIndex.visible());
  for (const vbf::LineCtl* line : {&w.Line1[0], &w.Line1[1]}) {
    EXPECT_EQ(std::min(line->x1, line->x2), w.Picture1.left());
    EXPECT_EQ(std::max(line->y1, line->y2), w.Picture1.top() + w.Picture1.height());
  }
  EXPECT_EQ(w.TreeView1[0].nodeCount(), 0);
  EXPECT_FALSE(w.cmdUpravit.enabled() || w.cmdVymazat.enabled());  // nothing displayed, nothing to act on
  EXPECT_EQ(w.SSPanel3[1].caption(), "11 položek");
  EXPECT_EQ(w.SSPanel3[2].caption(), "2 položek");
  select(1, "Vnější roh – zdivo 300 mm + ETICS 100 mm");
  EXPECT_EQ(w.txtPsi[0].text(), "-0,112");
  EXPECT_EQ(w.cmbAIndex.listCount(), 4);
  EXPECT_EQ(w.cmbAIndex.list(2), "č. 3   (Zdivo z plných cihel)");
  EXPECT_EQ(w.txtL.text(), "0,039");
  EXPECT_TRUE(w.cmdUpravit.enabled());
  EXPECT_FALSE(w.cmdPouzit.enabled());  // browse mode
  w.Picture1.MouseDown(1, 0, 2300, 500);  // the vertical brick leg in the scheme
  EXPECT_EQ(w.cmbAIndex.listIndex(), 3);
  select(2, "Vnější roh se zateplením (obrázek)");
  EXPECT_EQ(w.cmdUpravit.caption(), "Přidat tepelnou vazbu");
  EXPECT_TRUE(w.Image1.visible());
  EXPECT_NE(w.Image1.picture().find("vlastni_roh.jpg"), std::string::npos);
  EXPECT_FALSE(w.Line1[0].visible() || w.Line1[1].visible());  // no placeholder cross over the picture
}

TEST_F(CatalogueWindow, TheHelpButtonAndF1OpenTheCataloguesHelpPage) {
  frmKatMosty& w = open();
  const fs::path page = dir.path() / "help" / "katalogy.html";
  fs::create_directories(page.parent_path());
  std::ofstream(page) << "<html></html>";
  host.onProcess("*katalogy.html", [](const std::vector<std::string>&) { return true; });
  vbf::ui::click(w.cmdHelp);
  ASSERT_EQ(host.processes().size(), 1u);
  EXPECT_EQ(host.processes().back().argv[0], page.string());
  // F1 on any control of the window: the same page, and the control never sees the key.
  int seen = 0;
  w.TreeView1[1].KeyDown += [&seen](int& key, int) { seen = key; };
  (void)w.TreeView1[1].setFocus();
  vbf::ui::keyToActiveControl(w, vbf::key::F1);
  ASSERT_EQ(host.processes().size(), 2u);
  EXPECT_EQ(host.processes().back().argv[0], page.string());
  EXPECT_EQ(seen, 0);
}

TEST_F(CatalogueWindow, TheRegionChoiceFrameFollowsTheScreensDpi) {
  for (const auto& [dpi, height] : {std::pair{72, 339}, {108, 327}, {144, 315}}) {
    host.screenInfo().dpi = dpi;
    (void)window.hook().unload();
    EXPECT_EQ(catalogue().Shape5.height(), height) << dpi;
  }
}

// A changeable descriptor whose reference block is too large: the warning, and the window closes so
// that the page that opened it takes nothing.
TEST_F(CatalogueWindow, AnOversizedReferenceBlockWarnsAndClosesTheWindow) {
  for (const char* ext : {"apf", "tep"}) fs::copy_file(folder / ("balkon." + std::string(ext)), folder / ("velky." + std::string(ext)));
  ASSERT_TRUE(WriteTextLines(folder / "velky.psi", {"Příliš mnoho uzlů", "Changeable", "Ilustrativní detaily", " 101 "}));
  host.onModal("frmKatMosty", [this](vbf::Form&) {
    host.expectMsgBox(Contains("Příliš velký počet uzlů!"));
    catalogue().SSTab2.setTab(1);
    catalogue().cmdUpravit.setEnabled(false);
    select(1, "Příliš mnoho uzlů");
    EXPECT_FALSE(catalogue().visible());
    // The showing ended with the message: no layout of the oversized detail opens its commands.
    EXPECT_FALSE(catalogue().cmdUpravit.enabled());
  });
  EXPECT_FALSE(take());
}

TEST_F(CatalogueWindow, APageTakesPsiOrChiWithTheKindAndName) {
  BridgeDescriptor chi{"Kotva balkonu", "3D", "Bodové mosty", {}, {0.25f, 0.25f, 0.25f}, "bodový most"};
  ASSERT_TRUE(WriteTextLines(folder / "kotva.psi", DescriptorLines(chi, "")));
  std::ofstream(folder / "kotva.apf").close();
  std::ofstream(folder / "kotva.tep") << "0";
  host.onModal("frmKatMosty", [this](vbf::Form&) {
    select(1, "Vnější roh – zdivo 300 mm + ETICS 100 mm");
    vbf::ui::chooseTab(catalogue().SSTab1, 1);
    vbf::ui::click(catalogue().optPsi[1]);
    vbf::ui::click(catalogue().cmdPouzit);
  });
  auto taken = take();
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->value, "0,154");
  EXPECT_FALSE(taken->point);
  EXPECT_EQ(taken->name, "Vnější roh – zdivo 300 mm + ETICS 100 mm");

  (void)window.hook().unload();  // loaded anew: the new standard detail is listed
  host.onModal("frmKatMosty", [this](vbf::Form&) {
    select(0, "Kotva balkonu");
    EXPECT_EQ(catalogue().Label2[4].caption(), "W/K");
    vbf::ui::click(catalogue().cmdPouzit);
  });
  taken = take();
  ASSERT_TRUE(taken);
  EXPECT_TRUE(taken->point);
  EXPECT_EQ(taken->value, "0,250");

  host.onModal("frmKatMosty", [this](vbf::Form&) { vbf::ui::click(catalogue().cmdNavrat); });
  EXPECT_FALSE(take());  // "-100", not the earlier value

  // A category chosen, or a tree without a chosen detail: "Použít" has nothing to hand over.
  host.onModal("frmKatMosty", [this](vbf::Form&) {
    frmKatMosty& w = catalogue();
    select(1, "Vnější roh – zdivo 300 mm + ETICS 100 mm");
    ASSERT_TRUE(w.cmdPouzit.enabled());
    vbf::Node* category = w.TreeView1[1].selectedItem()->parent;
    vbf::ui::clickNode(w.TreeView1[1], *category);
    EXPECT_FALSE(w.cmdPouzit.enabled());
    w.TreeView1[1].DblClick();  // a double click on the category takes nothing either
    EXPECT_TRUE(w.visible());
    vbf::ui::click(w.cmdNavrat);
  });
  EXPECT_FALSE(take());
}

TEST_F(CatalogueWindow, AddsAnOwnDetailWithAPictureAndDeletesOnlyItsFiles) {
  frmKatMosty& w = open();
  select(2, "Vnější roh se zateplením (obrázek)");
  std::ofstream(dir.path() / "sokl.jpg") << "JPEGDATA";
  host.onModal("frmJPGDetail", [this](vbf::Form& f) {
    auto& d = dynamic_cast<frmJPGDetail&>(f);
    d.Combo1.setText("Sokly");
    d.Text2.setText("Sokl s XPS");
    host.expectFileDialog((dir.path() / "sokl.jpg").string());
    vbf::ui::click(d.cmdHledat);
    vbf::ui::type(d.txtNumber[0], "0,1");
    // A pasted comma in the file name: the notice, and the name cut before it.
    d.Text3.setText("sokl,nový");
    (void)d.Text3.setFocus();
    host.expectMsgBox(Title("Informace"), Contains("nesmí obsahovat čárku!"));
    vbf::ui::click(d.Text1);
    EXPECT_EQ(d.Text3.text(), "sokl");
    vbf::ui::click(d.cmdOK);
  });
  vbf::ui::click(w.cmdUpravit);
  EXPECT_TRUE(fs::exists(folder / "sokl.psi") && fs::exists(folder / "sokl.apf") && fs::exists(folder / "sokl.jpg"));
  EXPECT_EQ((*ReadTextLines(folder / "sokl.psi"))[3], "0.10");
  EXPECT_EQ(w.SSTab2.tab(), 2);
  EXPECT_EQ(w.activeControl(), &w.TreeView1[2]);
  EXPECT_EQ(w.SSPanel3[2].caption(), "4 položek");

  select(2, "Sokl s XPS");
  host.onModal("frmDelete", [](vbf::Form& f) { vbf::ui::click(f.ctl<vbf::CommandButton>("cmdOK")); });
  host.expectMsgBox(Title("Potvrzení:"), Contains("vymazat detail SOKL S XPS ?"), MsgResult::Yes);
  vbf::ui::click(w.cmdVymazat);
  EXPECT_FALSE(fs::exists(folder / "sokl.psi") || fs::exists(folder / "sokl.apf") || fs::exists(folder / "sokl.jpg"));
  EXPECT_TRUE(fs::exists(folder / "vlastni_roh.jpg"));
  EXPECT_FALSE(w.cmdUpravit.enabled());
  EXPECT_EQ(w.SSPanel3[2].caption(), "2 položek");
}

// The own-detail dialog keeps the user's entries while OK cannot store them: no category, name or
// file name, no picture, a name its category holds already; a file name of the catalogue is refused
// as it is left. Left empty, the category and name take their defaults and the numbers show 0.00.
// Files of an incomplete detail under the stem in another case are replaced, not doubled.
TEST_F(CatalogueWindow, TheOwnDetailDialogKeepsItsEntriesUntilTheyCanBeStored) {
  frmKatMosty& w = open();
  select(2, "Vnější roh se zateplením (obrázek)");
  const std::string category = w.TreeView1[2].selectedItem()->parent->text;
  std::ofstream(folder / "ROH1.apf").close();
  // A category whose only detail has no name stands in the tree but is not offered.
  ASSERT_TRUE(WriteTextLines(folder / "bezejmenny.psi", {"", "JPG", "Bez názvu", "0", "0", "0", ""}));
  std::ofstream(folder / "bezejmenny.jpg") << "JPEG";
  std::ofstream(folder / "bezejmenny.apf").close();
  w.BuildDetailTree(2);
  ASSERT_EQ(w.TreeView1[2].roots().size(), 2u);
  select(2, "Vnější roh se zateplením (obrázek)");
  std::ofstream(folder / "STARY.psi") << "Starý\r\nJPG\r\nStaré\r\n";
  std::ofstream(folder / "STARY.jpg") << "OLD";
  std::ofstream(dir.path() / "sokl.jpg") << "JPEGDATA";
  const std::string picture = (dir.path() / "sokl.jpg").string();
  host.onModal("frmJPGDetail", [&](vbf::Form& f) {
    auto& d = dynamic_cast<frmJPGDetail&>(f);
    ASSERT_EQ(d.Combo1.listCount(), 1);
    EXPECT_EQ(d.Combo1.text(), category);
    (void)d.Combo1.setFocus();
    d.Combo1.setText("");
    (void)d.Text2.setFocus();
    EXPECT_EQ(d.Combo1.text(), "KATEGORIE VAZEB");
    d.Text2.setText(" ");
    (void)d.Text3.setFocus();
    EXPECT_EQ(d.Text2.text(), "TEPELNA VAZBA");
    d.Text3.setText("roh1");
    host.expectMsgBox(Title("Upozornění"), Contains("je již v adresáři s katalogem obsaženo"));
    (void)d.Text1.setFocus();
    EXPECT_EQ(d.Text3.text(), "");
    EXPECT_EQ(d.activeControl(), &d.Text3);
    for (const auto& [k, typed, shown] : {std::tuple{0, "0,12345", "0,123"}, {1, "1234,5", "1234,50"}, {2, "", "0,00"}}) {
      (void)d.txtNumber[k].setFocus();
      d.txtNumber[k].setText(typed);
      (void)d.Text1.setFocus();
      EXPECT_EQ(d.txtNumber[k].text(), shown) << typed;
    }
    host.expectMsgBox(Title("Upozornění"), Contains("Není zadáno jméno kategorie"));
    vbf::ui::click(d.cmdOK);
    ASSERT_TRUE(d.visible());
    d.Text3.setText("stary");
    host.expectMsgBox(Title("Upozornění"), Contains("Nebyl vybrán soubor s obrázkem"));
    vbf::ui::click(d.cmdOK);
    EXPECT_EQ(d.activeControl(), &d.cmdHledat);
    host.expectFileDialog(picture);
    vbf::ui::click(d.cmdHledat);
    host.expectFileDialog(std::nullopt);  // cancelled: the picture chosen before stays
    vbf::ui::click(d.cmdHledat);
    EXPECT_EQ(d.Image1.picture(), picture);
    const vbf::FileDialogSpec& asked = host.fileDialogs().back();
    EXPECT_EQ(asked.title, "Výběr obrázku");
    EXPECT_EQ(asked.filter, "obrázky JPEG|*.jpg");
    EXPECT_EQ(asked.fileName, "");
    d.Combo1.setText(Upper(category));
    d.Text2.setText("vnější roh se zateplením (obrázek)");
    const int beeps = host.beeps();
    host.expectMsgBox(Title("Upozornění"), Contains("je již v dané kategorii v katalogu obsaženo"));
    vbf::ui::click(d.cmdOK);
    EXPECT_EQ(host.beeps(), beeps);
    EXPECT_EQ(d.activeControl(), &d.Text2);
    d.Text2.setText("Sokl");
    vbf::ui::click(d.cmdOK);
  });
  vbf::ui::click(w.cmdUpravit);
  host.verifyDone();
  EXPECT_FALSE(fs::exists(folder / "stary.psi") || fs::exists(folder / "stary.jpg"));
  EXPECT_EQ(*ReadTextLines(folder / "STARY.psi"),
            (std::vector<std::string>{"Sokl", "JPG", Upper(category), "0.123", "1234.50", "0.00", ""}));
  EXPECT_EQ(*ReadTextLines(folder / "STARY.jpg"), (std::vector<std::string>{"JPEGDATA"}));
  EXPECT_NO_THROW(detail(2, "Sokl"));

  // Storno stores nothing and shows the detail chosen before again.
  select(2, "Sokl");
  host.onModal("frmJPGDetail", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<frmJPGDetail&>(f).cmdZrusit); });
  w.txtNazev.setText("");
  vbf::ui::click(w.cmdUpravit);
  EXPECT_EQ(w.Label6.caption(), "N");
  EXPECT_EQ(w.txtNazev.text(), "Sokl");
}

// The whole category of the "Upravitelné" tree: every detail listed under it loses its three files,
// the other category keeps its own, and no detail is shown until the user picks one.
TEST_F(CatalogueWindow, DeletesAWholeCategoryOfTheChangeableTree) {
  for (const char* stem : {"okno_a", "okno_b"}) {
    for (const char* ext : {".apf", ".tep"}) fs::copy_file(folder / ("roh_etics" + std::string(ext)), folder / (stem + std::string(ext)));
    auto lines = *ReadTextLines(folder / "roh_etics.psi");
    lines[0] = std::string("Okno ") + stem;
    lines[2] = "Okna";
    ASSERT_TRUE(WriteTextLines(folder / (stem + std::string(".psi")), lines));
  }
  frmKatMosty& w = open();
  select(1, "Okno okno_a");
  host.onModal("frmDelete", [](vbf::Form& f) { vbf::ui::click(f.ctl<vbf::CommandButton>("cmdOK")); });
  host.expectMsgBox(Title("Potvrzení:"), Contains("vymazat detail OKNO OKNO_A ?"), MsgResult::No);
  vbf::ui::click(w.cmdVymazat);
  EXPECT_TRUE(fs::exists(folder / "okno_a.psi"));

  host.onModal("frmDelete", [](vbf::Form& f) {
    vbf::ui::click(f.ctl<vbf::OptionButton>("optZa"));
    vbf::ui::click(f.ctl<vbf::CommandButton>("cmdOK"));
  });
  host.expectMsgBox(Title("Potvrzení:"), Contains("Chcete opravdu vymazat celou kategorii OKNA ?"), MsgResult::Yes);
  vbf::ui::click(w.cmdVymazat);
  for (const char* file : {"okno_a.psi", "okno_a.apf", "okno_a.tep", "okno_b.psi", "okno_b.apf", "okno_b.tep"})
    EXPECT_FALSE(fs::exists(folder / file)) << file;
  EXPECT_TRUE(fs::exists(folder / "roh_etics.psi") && fs::exists(folder / "roh_etics.tep"));
  EXPECT_EQ(rt.mousePointer(), 0);
  EXPECT_EQ(w.activeControl(), &w.TreeView1[1]);
  EXPECT_TRUE(w.txtNazev.text().empty());
  EXPECT_FALSE(w.cmdUpravit.enabled() || w.cmdVymazat.enabled() || w.cmdPouzit.enabled());
}

TEST_F(CatalogueWindow, WizardWidensARegionComputesAndStoresUnderANewName) {
  open();
  select(1, "Vnější roh – zdivo 300 mm + ETICS 100 mm");
  const std::string before = catalogue().txtPsi[0].text();
  host.onModal("frmRadce", [this](vbf::Form& f) {
    auto& wizard = dynamic_cast<frmRadce&>(f);
    host.onModal("frmQuick", [](vbf::Form& q) {
      auto& editor = dynamic_cast<frmQuick&>(q);
      editor.cmbAIndex[0].setListIndex(0);  // the EPS under the horizontal wall
      vbf::ui::chooseTab(editor.SSTab2, 2);
      vbf::ui::click(editor.chkProvaz);  // linked: everything beyond moves with it
      vbf::ui::chooseTab(editor.SSTab2, 0);
      editor.txtNumber[3].setText("0,2000");
      vbf::ui::click(editor.cmdAAkt);
      EXPECT_FALSE(editor.regionChanged());
      vbf::ui::click(editor.cmdOK);
    });
    vbf::ui::click(wizard.cmdQuick);
    EXPECT_TRUE(fs::exists(folder / "w_0_0_0_.trn"));
    vbf::ui::click(wizard.cmdDalsi);
    ASSERT_TRUE(wizard.cmdVypocet.enabled());
    vbf::ui::click(wizard.cmdVypocet);
    vbf::ui::click(wizard.cmdDalsi);
    chooseCategory(wizard);
    wizard.txtHD.setText("roh_eps200");
    wizard.txtJmeno.setText("Vnější roh, EPS 200 mm");
    ASSERT_TRUE(wizard.cmdOK.enabled());
    vbf::ui::click(wizard.cmdOK);
  });
  vbf::ui::click(catalogue().cmdUpravit);
  EXPECT_FALSE(workFilesLeft());
  EXPECT_EQ(catalogue().activeControl(), &catalogue().TreeView1[1]);
  ASSERT_TRUE(fs::exists(folder / "roh_eps200.psi"));
  EXPECT_TRUE(fs::exists(folder / "roh_etics.psi"));  // the old stem stays
  select(1, "Vnější roh, EPS 200 mm");
  EXPECT_NE(catalogue().txtPsi[0].text(), before);
  EXPECT_EQ(catalogue().cmbAIndex.listCount(), 4);
  EXPECT_EQ(catalogue().txtVyska.text(), "0,2000");
}

// A detail whose files carry their extensions in capitals (as a catalogue brought from elsewhere may):
// the wizard edits, computes and stores it like any other, and the stored detail keeps one file of
// each kind.
TEST_F(CatalogueWindow, WizardTakesADetailWhoseExtensionsAreInCapitals) {
  for (const auto& e : std::vector<fs::directory_entry>(fs::directory_iterator(folder), {})) {
    const std::string name = e.path().filename().string();
    if (name.rfind("roh_etics.", 0) != 0) continue;
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    fs::rename(e.path(), folder / ("roh_etics." + upper.substr(10)));
  }
  ASSERT_TRUE(fs::exists(folder / "roh_etics.APF"));
  open();
  select(1, "Vnější roh – zdivo 300 mm + ETICS 100 mm");
  const std::string before = catalogue().txtPsi[0].text();
  host.onModal("frmRadce", [this](vbf::Form& f) {
    auto& wizard = dynamic_cast<frmRadce&>(f);
    computeUnchanged(wizard);
    host.expectMsgBox(Contains("ROH_ETICS"), MsgResult::Yes);  // the detail's own name: replaced
    ASSERT_TRUE(wizard.cmdOK.enabled());
    vbf::ui::click(wizard.cmdOK);
  });
  vbf::ui::click(catalogue().cmdUpravit);
  EXPECT_FALSE(workFilesLeft());
  std::map<std::string, int> kinds;
  for (const auto& e : fs::directory_iterator(folder)) {
    std::string name = e.path().filename().string();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name.rfind("roh_etics.", 0) == 0) ++kinds[name.substr(10)];
  }
  EXPECT_EQ(kinds, (std::map<std::string, int>{{"apf", 1}, {"psi", 1}, {"tep", 1}}));
  EXPECT_EQ(catalogue().SSPanel3[1].caption(), "11 položek");
  select(1, "Vnější roh – zdivo 300 mm + ETICS 100 mm");
  EXPECT_EQ(catalogue().txtPsi[0].text(), before);
}

TEST_F(CatalogueWindow, WizardStornoLeavesMinus5000AndNoWorkFiles) {
  open();
  select(1, "Vnější roh – zdivo 300 mm + ETICS 100 mm");
  host.onModal("frmRadce", [this](vbf::Form& f) {
    auto& wizard = dynamic_cast<frmRadce&>(f);
    host.onModal("frmQuick", [](vbf::Form& q) { vbf::ui::click(dynamic_cast<frmQuick&>(q).cmdOK); });
    vbf::ui::click(wizard.cmdQuick);
    EXPECT_TRUE(workFilesLeft());
    vbf::ui::click(wizard.cmdZrusit);
    EXPECT_EQ(wizard.txtPsiE.text(), "-5000");
  });
  vbf::ui::click(catalogue().cmdUpravit);
  EXPECT_FALSE(workFilesLeft());
  EXPECT_EQ(catalogue().SSPanel3[1].caption(), "11 položek");
}

// The steps as a user walks them: without the editor there is no calculation input, so step 2 offers
// no calculation; after the editor and the run, going back to step 2 withdraws OK and coming forward
// again brings it back. The file name refuses the characters of a path, the names a typed comma, and
// a pasted one is cut off as the field is left.
TEST_F(CatalogueWindow, WizardStepsEnableTheirCommandsAndTheNameFieldsRefuseSeparators) {
  open();
  select(1, "Vnější roh – zdivo 300 mm + ETICS 100 mm");
  host.onModal("frmRadce", [this](vbf::Form& f) {
    auto& wizard = dynamic_cast<frmRadce&>(f);
    // The step, the caption, the step's own command (step 3 has none) and Zpět, Další, OK, Storno.
    const auto commands = [&wizard] {
      const int step = wizard.step();
      std::string s = std::to_string(step + 1) + " " + wizard.caption() + " ";
      if (step < 2) s += (step == 0 ? wizard.cmdQuick : wizard.cmdVypocet).enabled() ? "1/" : "0/";
      for (const vbf::CommandButton* b : {&wizard.cmdZpet, &wizard.cmdDalsi, &wizard.cmdOK, &wizard.cmdZrusit})
        s += b->enabled() ? '1' : '0';
      return s;
    };
    EXPECT_EQ(wizard.border(), vbf::FormBorder::FixedDialog);  // neither resized nor minimised
    EXPECT_EQ(commands(), "1 Rádce pro úpravy tepelné vazby 1/3 1/0101");
    vbf::ui::click(wizard.cmdDalsi);
    EXPECT_EQ(commands(), "2 Rádce pro úpravy tepelné vazby 2/3 0/1101");
    vbf::ui::click(wizard.cmdZpet);
    EXPECT_EQ(commands(), "1 Rádce pro úpravy tepelné vazby 1/3 1/0101");
    computeUnchanged(wizard);
    EXPECT_EQ(commands(), "3 Rádce pro úpravy tepelné vazby 3/3 1011");
    vbf::ui::click(wizard.cmdZpet);
    EXPECT_EQ(commands(), "2 Rádce pro úpravy tepelné vazby 2/3 1/1101");
    vbf::ui::click(wizard.cmdDalsi);
    EXPECT_EQ(commands(), "3 Rádce pro úpravy tepelné vazby 3/3 1011");

    const int beeps = host.beeps();
    wizard.txtHD.setText("");
    vbf::ui::type(wizard.txtHD, "a,b.c\\d/e:f");
    EXPECT_EQ(wizard.txtHD.text(), "abcdef");
    vbf::ui::type(wizard.txtPozn, "x\ny");
    EXPECT_EQ(wizard.txtPozn.text(), "xy");
    EXPECT_EQ(host.beeps() - beeps, 6);
    wizard.txtJmeno.setText("");
    vbf::ui::type(wizard.txtJmeno, "Roh, nový");
    EXPECT_EQ(wizard.txtJmeno.text(), "Roh nový");
    wizard.txtJmeno.setText("Roh, vložený");  // as a paste leaves it
    host.expectMsgBox(Title("Informace"), vbf::Text("Název nesmí obsahovat čárku!"));
    vbf::ui::click(wizard.txtPozn);
    host.verifyDone();
    EXPECT_EQ(wizard.txtJmeno.text(), "Roh");
    vbf::ui::click(wizard.cmdZrusit);
  });
  vbf::ui::click(catalogue().cmdUpravit);
}

// A crashed edit's work copy repeats its detail's name and category: the next start shows no message
// (every message box here would fail the test), lists the detail once and clears the work files.
TEST_F(CatalogueWindow, AWorkCopyLeftByACrashedEditNeitherStopsTheStartNorStays) {
  for (const char* ext : {"apf", "psi", "tep"})
    fs::copy_file(folder / (std::string("roh_etics.") + ext), folder / (std::string(kWorkStem) + "." + ext));
  std::ofstream(folder / "W_0_0_0_.TRN") << "stale";
  frmKatMosty& w = open();
  EXPECT_EQ(w.SSPanel3[1].caption(), "11 položek");
  EXPECT_FALSE(workFilesLeft());
  EXPECT_FALSE(fs::exists(folder / "W_0_0_0_.TRN"));
  EXPECT_TRUE(fs::exists(folder / "roh_etics.psi"));
}

// A work file that cannot be written: the edit does not start (no editor), with a message, and the
// wizard stays in step 1; once the obstacle is gone the same command edits.
TEST_F(CatalogueWindow, WizardTellsOfAWorkCopyItCannotWrite) {
  open();
  select(1, "Vnější roh – zdivo 300 mm + ETICS 100 mm");
  const fs::path blocker = folder / (std::string(kWorkStem) + ".apf.tmp~");
  fs::create_directories(blocker / "x");
  host.onModal("frmRadce", [this, &blocker](vbf::Form& f) {
    auto& wizard = dynamic_cast<frmRadce&>(f);
    host.expectMsgBox(Title("Upozornění"), vbf::Text("Chyba při zápisu úlohy na disk!"));
    vbf::ui::click(wizard.cmdQuick);  // no frmQuick handler: an editor shown would fail the test
    host.verifyDone();
    EXPECT_EQ(wizard.step(), 0);
    fs::remove_all(blocker);
    bool edited = false;
    host.onModal("frmQuick", [&edited](vbf::Form& q) {
      edited = true;
      vbf::ui::click(dynamic_cast<frmQuick&>(q).cmdOK);
    });
    vbf::ui::click(wizard.cmdQuick);
    EXPECT_TRUE(edited);
    vbf::ui::click(wizard.cmdZrusit);
  });
  vbf::ui::click(catalogue().cmdUpravit);
  EXPECT_FALSE(workFilesLeft());
}

TEST_F(CatalogueWindow, AnEditBrokenOffByAnErrorLeavesNoWorkFiles) {
  open();
  select(1, "Vnější roh – zdivo 300 mm + ETICS 100 mm");
  host.onModal("frmRadce", [this](vbf::Form& f) {
    auto& wizard = dynamic_cast<frmRadce&>(f);
    host.onModal("frmQuick", [](vbf::Form&) -> void { throw std::runtime_error("the editor failed"); });
    vbf::ui::click(wizard.cmdQuick);
  });
  EXPECT_THROW(vbf::ui::click(catalogue().cmdUpravit), std::runtime_error);
  EXPECT_FALSE(workFilesLeft());
}

TEST_F(CatalogueWindow, WizardRefusesTheWorkNameAndAnotherDetailsName) {
  open();
  select(1, "Vnější roh – zdivo 300 mm + ETICS 100 mm");
  host.onModal("frmRadce", [this](vbf::Form& f) {
    auto& wizard = dynamic_cast<frmRadce&>(f);
    computeUnchanged(wizard);
    wizard.txtHD.setText(" W_0_0_0_ ");
    host.expectMsgBox(Contains("Jméno W_0_0_0_ je vyhraženo"));
    vbf::ui::click(wizard.cmdOK);
    wizard.txtHD.setText("jiny");
    wizard.txtJmeno.setText("okno v líci zdiva s etics – ostění bez zateplení");
    host.expectMsgBox(Contains("je již v katalogu obsaženo"));
    vbf::ui::click(wizard.cmdOK);
    wizard.txtHD.setText("okno_osteni");  // an existing file: the overwrite question, No keeps it open
    host.expectMsgBox(Contains("Soubor OKNO_OSTENI již na disku existuje."), MsgResult::No);
    vbf::ui::click(wizard.cmdOK);
    EXPECT_TRUE(wizard.visible());
    vbf::ui::click(wizard.cmdZrusit);
  });
  vbf::ui::click(catalogue().cmdUpravit);
  EXPECT_FALSE(fs::exists(folder / "jiny.psi"));
}

// A detail that cannot be stored under its file name (one the file system refuses as too long): the
// file-error prompt names the cause, the warning follows, nothing is stored and the wizard stays open
// for another name.
TEST_F(CatalogueWindow, WizardTellsWhyADetailCannotBeStored) {
  open();
  select(1, "Vnější roh – zdivo 300 mm + ETICS 100 mm");
  const std::string tooLong(248, 'r');
  host.onModal("frmRadce", [this, &tooLong](vbf::Form& f) {
    auto& wizard = dynamic_cast<frmRadce&>(f);
    computeUnchanged(wizard);
    wizard.txtHD.setText(tooLong);
    wizard.txtJmeno.setText("Vnější roh, nový");
    host.expectMsgBox(vbf::Text("Název souboru je neplatný."));
    host.expectMsgBox(Title("Upozornění"), Contains("Chyba při zápisu úlohy na disk!"));
    vbf::ui::click(wizard.cmdOK);
    host.verifyDone();
    EXPECT_TRUE(wizard.visible());
    EXPECT_EQ(wizard.step(), 2);
    wizard.txtHD.setText("roh_novy");
    vbf::ui::click(wizard.cmdOK);
  });
  vbf::ui::click(catalogue().cmdUpravit);
  EXPECT_FALSE(workFilesLeft());
  EXPECT_TRUE(fs::exists(folder / "roh_novy.psi"));
  for (const auto& e : fs::directory_iterator(folder)) EXPECT_NE(e.path().filename().string().substr(0, 8), "rrrrrrrr");
}

}  // namespace
}  // namespace bridges

namespace bridges {
namespace {

TEST_F(CatalogueWindow, QuickEditorFieldRulesAndItsTwoEnds) {
  BridgeSession session;
  session.detailFilePath = (folder / "roh_etics.apf").string();
  session.quickEditAccepted = true;
  const auto before = ReadTextLines(folder / "roh_etics.apf");
  frmQuick editor(rt, state, session);
  ASSERT_TRUE(editor.LoadDetail());
  editor.show();
  EXPECT_EQ(editor.txtNazev.text(), "EPS 70 F");
  EXPECT_FALSE(editor.Image3.visible() || editor.cmdAAkt.enabled());
  // Enter in the name moves on without a beep; a typed comma is refused with one.
  const int beeps = host.beeps();
  vbf::ui::type(editor.txtNazev, "EPS,\n");
  EXPECT_EQ(host.beeps(), beeps + 1);
  EXPECT_EQ(editor.txtNazev.text(), "EPS");
  EXPECT_TRUE(editor.regionChanged());
  EXPECT_TRUE(editor.Image3.visible() && editor.Label6[0].visible() && editor.cmdAAkt.enabled());
  vbf::ui::type(editor.txtNazev, "eps 70 f");  // the stored name in other letters: nothing changed
  EXPECT_FALSE(editor.Image3.visible() || editor.Label6[0].visible() || editor.cmdAAkt.enabled());
  // A layer thinner than 1 mm becomes 1 mm with the same resistance and diffusion thickness.
  editor.txtNumber[0].setText("0,040");
  editor.txtNumber[1].setText("10");
  vbf::ui::type(editor.txtNumber[2], "0,0004");
  host.expectMsgBox(Contains("Nejmenší přípustný rozměr je 1 mm!"));
  vbf::ui::click(editor.txtNumber[3]);
  EXPECT_EQ(editor.txtNumber[2].text(), "0,0010");
  EXPECT_EQ(editor.txtNumber[0].text(), "0,100");
  EXPECT_EQ(editor.txtNumber[1].text(), "4,0");
  // A conductivity outside its usual limits gets the marker; typing takes it away.
  vbf::ui::type(editor.txtNumber[0], "0,005");
  vbf::ui::click(editor.txtNumber[3]);
  EXPECT_TRUE(editor.cmdNumber[0].visible());
  EXPECT_EQ(editor.txtNumber[0].width(), 534);
  vbf::ui::type(editor.txtNumber[0], "0,04");
  EXPECT_FALSE(editor.cmdNumber[0].visible());
  EXPECT_EQ(editor.txtNumber[0].width(), 684);
  // OK with values not stored asks first; No keeps the editor open.
  EXPECT_TRUE(editor.regionChanged());
  host.expectMsgBox(Contains("Chcete opustit rychlou editaci bez uložení změn?"), MsgResult::No);
  vbf::ui::click(editor.cmdOK);
  EXPECT_TRUE(editor.visible());
  vbf::ui::click(editor.cmdZrusit);  // Storno writes nothing
  EXPECT_FALSE(fs::exists(folder / "roh_etics.trn"));
  EXPECT_EQ(ReadTextLines(folder / "roh_etics.apf"), before);
}

}  // namespace
}  // namespace bridges

namespace bridges {
namespace {

// A click in the scheme edits the region under it, also the one already edited, whose typed values
// are then dropped; the linked mode swaps the shifting frame for the iteration frame, and the kept
// region's controls follow the iteration choice.
TEST_F(CatalogueWindow, QuickEditorSchemeClickAndLinkedModeControls) {
  BridgeSession session;
  session.detailFilePath = (folder / "roh_etics.apf").string();
  session.quickEditAccepted = true;
  frmQuick editor(rt, state, session);
  ASSERT_TRUE(editor.LoadDetail());
  editor.show();
  const DetailModel& m = session.detail.model;
  ASSERT_GE(m.regionLast(), 1);
  // A pressed point of the scheme over region k, in the picture's own units.
  const auto pointOf = [&](int k) -> std::optional<std::pair<vbf::Twips, vbf::Twips>> {
    const vbf::Twips w = editor.Picture1.width(), h = editor.Picture1.height();
    for (vbf::Twips y = 15; y < h; y += 30)
      for (vbf::Twips x = 15; x < w; x += 30)
        if (HitTestRegion(m, x * kSchemeSize / w, y * kSchemeSize / h) == k) return std::pair{x, y};
    return std::nullopt;
  };
  const auto second = pointOf(1);
  const auto first = pointOf(0);
  ASSERT_TRUE(second && first);
  editor.Picture1.MouseDown(1, 0, second->first, second->second);
  EXPECT_EQ(editor.cmbAIndex[0].listIndex(), 1);
  EXPECT_EQ(editor.txtNazev.text(), Trim(m.regions[1].name));
  editor.Picture1.MouseDown(1, 0, first->first, first->second);
  ASSERT_EQ(editor.cmbAIndex[0].listIndex(), 0);
  const std::string lambda = editor.txtNumber[0].text();
  vbf::ui::type(editor.txtNumber[0], "0,5");
  ASSERT_TRUE(editor.regionChanged());
  editor.Picture1.MouseDown(1, 0, first->first, first->second);  // the region already edited
  EXPECT_EQ(editor.txtNumber[0].text(), lambda);
  EXPECT_FALSE(editor.regionChanged() || editor.cmdAAkt.enabled() || editor.Image3.visible());
  // Linked mode and the iteration choice, on the settings tab.
  vbf::ui::chooseTab(editor.SSTab2, 2);
  EXPECT_TRUE(editor.Frame1.visible());
  EXPECT_FALSE(editor.Frame4.visible());
  vbf::ui::click(editor.chkProvaz);
  EXPECT_FALSE(editor.Frame1.visible() || editor.Frame1.enabled() || editor.optSirka[1].enabled());
  EXPECT_TRUE(editor.Frame4.visible());
  EXPECT_FALSE(editor.Label7.enabled() || editor.cmbAIndex[1].enabled() || editor.chkSirka.enabled() ||
               editor.chkVyska.enabled());
  vbf::ui::click(editor.optIter[1]);
  EXPECT_TRUE(editor.Label7.enabled() && editor.cmbAIndex[1].enabled() && editor.chkSirka.enabled() &&
              editor.chkVyska.enabled());
  vbf::ui::click(editor.optIter[0]);
  EXPECT_FALSE(editor.cmbAIndex[1].enabled());
  vbf::ui::click(editor.chkProvaz);
  EXPECT_TRUE(editor.Frame1.visible() && editor.Frame1.enabled() && editor.optVyska[1].enabled());
  EXPECT_FALSE(editor.Frame4.visible());
}

// Closed without OK, the editor gives the wizard back the detail it had: the files stay as they were, and
// reference points and axes moved only in memory would be evaluated on, and stored with, a detail that
// is not on disk. OK keeps the edit, in memory and in the file.
TEST_F(CatalogueWindow, QuickEditorClosedWithoutOKGivesBackTheDetail) {
  const fs::path apf = folder / "roh_etics.apf";
  const auto contents = [&apf] {
    std::ifstream in(apf, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  BridgeSession session;
  session.detailFilePath = apf.string();
  ASSERT_EQ(ReadDetailFile(apf, session.detail.model), ReadResult::Read);
  for (const DetailRegion& r : session.detail.model.regions) session.detail.points.push_back({r.x, r.y + r.height});
  const EditedDetail before = session.detail;
  const std::string file = contents();
  const auto same = [&before](const EditedDetail& d) {
    bool equal = d.points.size() == before.points.size() && d.model.regions.size() == before.model.regions.size() &&
                 d.model.axisY == before.model.axisY;
    for (std::size_t p = 0; equal && p < d.points.size(); ++p)
      equal = d.points[p].x == before.points[p].x && d.points[p].y == before.points[p].y;
    for (std::size_t r = 0; equal && r < d.model.regions.size(); ++r)
      equal = d.model.regions[r].y == before.model.regions[r].y &&
              d.model.regions[r].height == before.model.regions[r].height;
    return equal;
  };
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Storno");
    session.quickEditAccepted = true;
    host.onModal("frmQuick", [ok](vbf::Form& q) {
      auto& editor = dynamic_cast<frmQuick&>(q);
      editor.cmbAIndex[0].setListIndex(0);
      vbf::ui::chooseTab(editor.SSTab2, 2);
      vbf::ui::click(editor.chkProvaz);  // linked: the axes, and the points on them, move
      vbf::ui::chooseTab(editor.SSTab2, 0);
      editor.txtNumber[3].setText("0,2000");
      vbf::ui::click(editor.cmdAAkt);
      ASSERT_FALSE(editor.regionChanged());
      vbf::ui::click(ok ? editor.cmdOK : editor.cmdZrusit);
    });
    RunQuickEditor(rt, state, session);
    host.verifyDone();
    EXPECT_EQ(same(session.detail), !ok);
    EXPECT_EQ(contents() == file, !ok);
  }
}

// The surface types fill the coefficient boxes of the conditions; the general type leaves them, and
// typing another coefficient returns the list to it. The material catalogue reports missing databases.
TEST_F(CatalogueWindow, QuickEditorSurfaceTypesAndMaterialCatalogue) {
  BridgeSession session;
  session.detailFilePath = (folder / "roh_etics.apf").string();
  session.quickEditAccepted = true;
  frmQuick editor(rt, state, session);
  ASSERT_TRUE(editor.LoadDetail());
  editor.show();
  ASSERT_EQ(editor.cmbAlfa.listCount(), 14);
  ASSERT_EQ(editor.cmbAlfaPd.listCount(), 4);
  EXPECT_EQ(editor.cmbAlfa.listIndex(), 0);
  EXPECT_EQ(editor.cmbAlfaPd.listIndex(), 0);
  const std::string shown = editor.txtNumber[5].text();
  const struct {
    vbf::ComboBox& list;
    int item;
    int box;
    const char* text;
  } cases[] = {{editor.cmbAlfa, 4, 5, "11,5"},         {editor.cmbAlfa, 13, 5, "1000,0"},
               {editor.cmbAlfa, 9, 5, "5,2"},           {editor.cmbAlfaPd, 3, 7, "10,1"},
               {editor.cmbAlfaPd, 1, 7, "20,0"}};
  for (const auto& c : cases) {
    c.list.setListIndex(c.item);
    EXPECT_EQ(editor.txtNumber[c.box].text(), c.text) << c.item;
  }
  editor.txtNumber[5].setText(shown);
  editor.cmbAlfa.setListIndex(0);  // the general type fills nothing
  EXPECT_EQ(editor.txtNumber[5].text(), shown);
  editor.cmbAlfa.setListIndex(6);
  EXPECT_EQ(editor.txtNumber[5].text(), "8,0");
  // The condition tab stays disabled, so the key comes from code here.
  int key = '9';
  editor.txtNumber[5].KeyUp(key, 0);  // the text as the type set it: the type stays
  EXPECT_EQ(editor.cmbAlfa.listIndex(), 6);
  editor.txtNumber[5].setText("9");
  editor.txtNumber[5].KeyUp(key, 0);
  EXPECT_EQ(editor.cmbAlfa.listIndex(), 0);
  EXPECT_EQ(editor.txtNumber[5].text(), "9");
  // Without the material databases the editor's catalogue button says so in its own words.
  host.expectMsgBox(vbf::Text("Katalog materiálů VIVUR32.MDB není v adresáři programu!\r\nKatalog nelze zobrazit."));
  vbf::ui::click(editor.cmdKatalog);
  EXPECT_EQ(editor.txtNazev.text(), "EPS 70 F");
}

// The condition values (on the tab the editor keeps disabled, so they come from code): a change of
// more than 1 lights the condition indicator, its button stores the group or refuses a bad condition,
// and OK asks about values not stored.
TEST_F(CatalogueWindow, QuickEditorConditionIndicatorAndStore) {
  BridgeSession session;
  session.detailFilePath = (folder / "roh_etics.apf").string();
  session.quickEditAccepted = true;
  frmQuick editor(rt, state, session);
  ASSERT_TRUE(editor.LoadDetail());
  editor.show();
  const auto indicator = [&] {
    const bool on = editor.conditionChanged();
    EXPECT_EQ(editor.cmdBAkt.enabled(), on);
    EXPECT_EQ(editor.Label6[1].visible(), on);
    EXPECT_EQ(editor.Image4.visible(), on);
    return on;
  };
  EXPECT_EQ(editor.Label6[1].caption(), "Podmínka byla změněna, změny nebyly uloženy");
  EXPECT_FALSE(indicator());
  const DetailCondition first = session.detail.model.conditions[0];
  const auto text = [](float v) {
    std::string s = std::to_string(v);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
  };
  editor.txtNumber[4].setText(text(first.temperature + 0.9f));  // within 1: unchanged
  EXPECT_FALSE(indicator());
  editor.txtNumber[4].setText(text(first.temperature + 1.5f));
  EXPECT_TRUE(indicator());
  struct Case {
    const char *t, *h, *rh, *beta;
    bool accepted;
  };
  for (const Case& c : {Case{"21", "0", "50", "10", false}, Case{"21", "8", "100,1", "10", false},
                        Case{"21", "8", "50", "-1", false}, Case{"-500", "7,7", "100", "0", true}}) {
    const std::string shown[] = {c.t, c.h, c.rh, c.beta};
    for (int k = 0; k < 4; ++k) editor.txtNumber[4 + k].setText(shown[k]);
    ASSERT_TRUE(indicator());
    if (!c.accepted) host.expectMsgBox(Title("Pozor"), vbf::Text("Chyba v zadání okr. podmínky!"));
    const int beeps = host.beeps();
    editor.cmdBAkt.Click();
    EXPECT_EQ(host.beeps(), beeps + (c.accepted ? 0 : 1)) << c.h;
    EXPECT_EQ(indicator(), !c.accepted) << c.h;
  }
  for (const DetailCondition& c : session.detail.model.conditions) {
    if (c.group != 0) continue;
    EXPECT_FLOAT_EQ(c.temperature, -500);
    EXPECT_FLOAT_EQ(c.alpha, 7.7f);
    EXPECT_FLOAT_EQ(c.humidity, 100);
    EXPECT_FLOAT_EQ(c.beta, 0);
  }
  // Storing a region keeps the typed condition values, so OK still asks about them alone.
  editor.txtNumber[6].setText("80");
  editor.txtNumber[0].setText("0,5");
  vbf::ui::click(editor.cmdAAkt);
  EXPECT_FALSE(editor.regionChanged());
  EXPECT_EQ(rt.mousePointer(), 0) << "the hourglass of the rebuild and the drawings is gone";
  EXPECT_EQ(editor.txtNumber[6].text(), "80");
  EXPECT_TRUE(indicator());
  host.expectMsgBox(Contains("Chcete opustit rychlou editaci bez uložení změn?"), MsgResult::No);
  vbf::ui::click(editor.cmdOK);
  EXPECT_TRUE(editor.visible());
  // The description tab's absorptance help, and its texts refusing a comma without a beep.
  std::string help;
  host.onModal("frmHELP2", [&help](vbf::Form& f) {
    auto& w = dynamic_cast<shell::frmHELP2&>(f);
    help = w.txtHelp.text();
    vbf::ui::click(w.cmdOK);
  });
  editor.imgT[0].Click();
  EXPECT_NE(help.find("\r\n\r\nVždy se jedná o číslo od 0 do 1.\r\n\r\n"), std::string::npos);
  const int beeps = host.beeps();
  int comma = ',';
  editor.txtString[0].KeyPress(comma);
  EXPECT_EQ(comma, 0);
  EXPECT_EQ(host.beeps(), beeps);
}

// A detail file cut short is a read error (its own box first); an empty one only lacks the data.
TEST_F(CatalogueWindow, QuickEditorTellsAReadErrorFromAnEmptyDetail) {
  const auto lines = ReadTextLines(folder / "roh_etics.apf");
  ASSERT_TRUE(lines && lines->size() > 20);
  const std::vector<std::string> cut(lines->begin(), lines->begin() + 20);
  struct Case {
    std::vector<std::string> file;
    bool readError;
  };
  for (const Case& c : {Case{cut, true}, Case{{}, false}}) {
    ASSERT_TRUE(WriteTextLines(folder / "kus.apf", c.file));
    BridgeSession session;
    session.detailFilePath = (folder / "kus.apf").string();
    session.quickEditAccepted = true;
    frmQuick editor(rt, state, session);
    if (c.readError) host.expectMsgBox(Title("Pozor:"), vbf::Text("Chyba při zpracování úlohy!"));
    host.expectMsgBox(Title("Upozornění"), Contains("neobsahuje všechny potřebné údaje.\r\nTepelnou vazbu nelze"));
    EXPECT_FALSE(editor.LoadDetail());
    EXPECT_FALSE(session.quickEditAccepted);
    host.verifyDone();
  }
}

// The category selects its whole text on entry; a calculation input that the solver took but that
// does not read back is the write error of the task, not a missing temperature file.
TEST_F(CatalogueWindow, WizardCategorySelectsOnFocusAndAnUnreadableInputIsNamed) {
  open();
  select(1, "Vnější roh – zdivo 300 mm + ETICS 100 mm");
  solver = [](const std::vector<std::string>& argv) {
    std::ofstream(argv[1] + "tep") << "1\n";
    std::ofstream(argv[1] + "trn") << "Nazev\n";
    return true;
  };
  host.onModal("frmRadce", [this](vbf::Form& f) {
    auto& wizard = dynamic_cast<frmRadce&>(f);
    host.onModal("frmQuick", [](vbf::Form& q) { vbf::ui::click(dynamic_cast<frmQuick&>(q).cmdOK); });
    vbf::ui::click(wizard.cmdQuick);
    vbf::ui::click(wizard.cmdDalsi);
    host.expectMsgBox(Title("Upozornění"), vbf::Text("Chyba při zápisu úlohy na disk!"));
    vbf::ui::click(wizard.cmdVypocet);
    host.verifyDone();
    vbf::ui::click(wizard.cmdDalsi);
    EXPECT_EQ(wizard.txtPsiE.text(), "0,000");
    wizard.cmbKategorie.setText("Nová kategorie");  // a category not in the list may be typed
    ASSERT_FALSE(wizard.cmbKategorie.text().empty());
    ASSERT_TRUE(wizard.cmbKategorie.setFocus());
    EXPECT_EQ(wizard.cmbKategorie.selStart(), 0);
    const std::string& category = wizard.cmbKategorie.text();
    EXPECT_EQ(wizard.cmbKategorie.selLength(),
              std::count_if(category.begin(), category.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    vbf::ui::click(wizard.cmdZrusit);
  });
  vbf::ui::click(catalogue().cmdUpravit);
}

// The calculation command runs q_tornx only on a calculation input that is there and not empty, and
// only when q_tornx is in the program folder; a run that leaves no temperature file says nothing and
// the detail cannot be stored.
TEST_F(CatalogueWindow, WizardCalculationRunsOnlyOnAnInputAndStoresOnlyAComputedDetail) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& work)> spoil;  // before the command, on the work copy
    std::string message;                               // empty: none
    bool beeps;
  };
  const fs::path solverFile = bin / "q_tornx";
  const Case cases[] = {
      {"empty input", [](const fs::path& work) { std::ofstream(work.string() + "trn", std::ios::trunc); },
       "Soubor s daty pro výpočet je prázdný.\r\nTepelnou vazbu nelze upravit.", true},
      {"input gone", [](const fs::path& work) { fs::remove(work.string() + "trn"); },
       "Neexistuje soubor s daty pro výpočet.\r\nTepelnou vazbu nelze upravit.", true},
      {"no solver", [&solverFile](const fs::path&) { fs::remove(solverFile); },
       "V adresáři programu není výpočetní modul Q_TORNX.EXE!\r\nPřeinstalujte prosím program.", false},
      {"no result", [](const fs::path&) {}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!fs::exists(solverFile)) fs::copy_file(Q_TORNX_PATH, solverFile);
    open();
    select(1, "Vnější roh – zdivo 300 mm + ETICS 100 mm");
    int runs = 0;
    solver = [&runs](const std::vector<std::string>&) { return ++runs, true; };  // writes nothing
    host.onModal("frmRadce", [&](vbf::Form& f) {
      auto& wizard = dynamic_cast<frmRadce&>(f);
      host.onModal("frmQuick", [](vbf::Form& q) { vbf::ui::click(dynamic_cast<frmQuick&>(q).cmdOK); });
      vbf::ui::click(wizard.cmdQuick);
      vbf::ui::click(wizard.cmdDalsi);
      ASSERT_TRUE(wizard.cmdVypocet.enabled());
      c.spoil(folder / (std::string(kWorkStem) + "."));
      if (!c.message.empty()) host.expectMsgBox(Title("Upozornění"), vbf::Text(c.message));
      const int beeps = host.beeps();
      vbf::ui::click(wizard.cmdVypocet);
      host.verifyDone();
      EXPECT_EQ(host.beeps() - beeps, c.beeps ? 1 : 0);
      EXPECT_EQ(runs, c.message.empty() ? 1 : 0);
      vbf::ui::click(wizard.cmdDalsi);
      chooseCategory(wizard);
      wizard.txtHD.setText("roh_jiny");
      wizard.txtJmeno.setText("Vnější roh, jiný");
      EXPECT_FALSE(wizard.cmdOK.enabled());
      vbf::ui::click(wizard.cmdZrusit);
    });
    vbf::ui::click(catalogue().cmdUpravit);
    EXPECT_FALSE(fs::exists(folder / "roh_jiny.psi"));
  }
}

}  // namespace
}  // namespace bridges
