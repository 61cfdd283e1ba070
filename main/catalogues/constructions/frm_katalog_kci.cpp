// frm_katalog_kci.cpp: the construction catalogue window's controls, its column tables, loading, texts
// and lists, the two databases with their trees, the tabs and the tree clicks.
#include "main/catalogues/constructions/frm_katalog_kci.h"

#include <filesystem>
#include <initializer_list>
#include <optional>

#include "common/file_name_lookup.h"
#include "common/number_text.h"
#include "common/placement/window_placement.h"
#include "main/catalogues/common/catalogue_data.h"
#include "main/catalogues/common/catalogue_options.h"
#include "main/catalogues/constructions/construction_texts.h"
#include "main/catalogues/constructions/form_layouts.h"
#include "main/shell/user_settings.h"
#include "main/shell/window_placement.h"
#include "platform/db/criterion.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/error.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/utf8.h"

namespace constructions {

using common::records::LayerColumn;

namespace {

constexpr std::string_view kSection = "Windows Catalogue Directory";

// The position of the first row with that name and category, compared as FindFirst compares (letter
// case aside); read on a copy of the record set, so the data control does not move.
std::optional<std::size_t> RowOf(vbf::DataControl& data, const std::string& name, const std::string& category) {
  platform::db::RecordSet rows = data.recordset().clone();
  const std::string wanted_name = platform::db::fold_case(name), wanted_category = platform::db::fold_case(category);
  std::size_t index = 0;
  for (auto moved = rows.move_first(); moved.ok() && !rows.eof(); moved = rows.move_next(), ++index) {
    const auto n = rows.field("Nazev");
    const auto c = rows.field("Kategorie");
    if (n.ok() && c.ok() && platform::db::fold_case(platform::db::to_text(n.value())) == wanted_name &&
        platform::db::fold_case(platform::db::to_text(c.value())) == wanted_category)
      return index;
  }
  return std::nullopt;
}

template <std::size_t N>
void Fill(vbf::ComboBox& list, const std::array<std::string_view, N>& items) {
  list.clear();
  for (std::string_view item : items) list.addItem(item);
}

}  // namespace

#define KCI_LAYER_ARRAY(name) name(*this, #name, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, &Frame3D3)

frmKatalogKci::frmKatalogKci(vbf::Runtime& rt, shell::ShellState& state)
    : vbf::Form(rt, "frmKatalogKci"),
      Data1(*this, "Data1"), Data2(*this, "Data2"), SSTab2(*this, "SSTab2"),
      SSPanel3(*this, "SSPanel3", &SSTab2), SSPanel1(*this, "SSPanel1", &SSTab2),
      TreeView1(*this, "TreeView1", &SSTab2), TreeView2(*this, "TreeView2", &SSTab2),
      cmdFind(*this, "cmdFind", &SSTab2), cmdFind2(*this, "cmdFind2", &SSTab2),
      Label23(*this, "Label23", {0, 4}), txtNazev(*this, "txtNazev"), tNotes(*this, "tNotes"),
      cmbTypKonstrukce(*this, "cmbTypKonstrukce"), pnlStena(*this, "pnlStena"), pnlOkno(*this, "pnlOkno"),
      pnlLOP(*this, "pnlLOP"),
      lblTypZadaniNK(*this, "lblTypZadaniNK", &pnlStena), cmbTypZadaniNK(*this, "cmbTypZadaniNK", &pnlStena),
      cmbTypKce(*this, "cmbTypKce", &pnlStena), cmbUsporadani(*this, "cmbUsporadani", &pnlStena),
      Frame3D3(*this, "Frame3D3", &pnlStena), Frame6(*this, "Frame6", &pnlStena),
      lblLayerHead(*this, "lblLayerHead", {0, 1, 2, 3, 4, 5, 6, 7}, &Frame3D3),
      lblLayerUnit(*this, "lblLayerUnit", {2, 3, 4, 5, 6}, &Frame3D3),
      KCI_LAYER_ARRAY(chkVrstva), KCI_LAYER_ARRAY(chkU), chk2plast(*this, "chk2plast", {0, 1}, &pnlStena),
      KCI_LAYER_ARRAY(txtJmeno), KCI_LAYER_ARRAY(txtD), KCI_LAYER_ARRAY(txtLambda), KCI_LAYER_ARRAY(txtC),
      KCI_LAYER_ARRAY(txtRo), KCI_LAYER_ARRAY(txtMi), KCI_LAYER_ARRAY(cmdKatalog), KCI_LAYER_ARRAY(cmdLa),
      txtNumberNK(*this, "txtNumberNK", {0, 1, 2, 3, 4, 5, 6}, &pnlStena),
      lblNK(*this, "lblNK", {0, 1, 2, 3, 4, 5, 6}, &pnlStena), lblNKUnit(*this, "lblNKUnit", {0, 1, 2}, &pnlStena),
      txtU(*this, "txtU", &Frame6),
      lblU(*this, "lblU", &Frame6), lblUNote(*this, "lblUNote", &Frame6), lblUResult(*this, "lblUResult", &Frame3D3),
      lblTypKce(*this, "lblTypKce", &pnlStena), lblUsporadani(*this, "lblUsporadani", &pnlStena),
      lblUUnit(*this, "lblUUnit", &Frame6), cmdHestu(*this, "cmdHestu", &pnlStena),
      SSTab4(*this, "SSTab4", &pnlOkno), cmbZadaniU(*this, "cmbZadaniU", &SSTab4),
      cmbPocetSkel(*this, "cmbPocetSkel", &SSTab4), cmbTypPokoveni(*this, "cmbTypPokoveni", &SSTab4),
      cmbPoutec(*this, "cmbPoutec", &Frame14), cmbTypVypoctu(*this, "cmbTypVypoctu", &SSTab4),
      txtNumber(*this, "txtNumber", {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 13, 14, 15, 16, 19, 20, 21, 22}, &SSTab4),
      lblNumber(*this, "lblNumber", {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 13, 14, 15, 16, 19, 20, 21, 22}, &SSTab4),
      lblNumberUnit(*this, "lblNumberUnit", {0, 1, 3, 4, 5, 6, 7, 8, 11, 13, 14, 15, 16, 20}, &SSTab4),
      lblZadaniU(*this, "lblZadaniU", &SSTab4), lblPocetSkel(*this, "lblPocetSkel", &SSTab4),
      lblTypPokoveni(*this, "lblTypPokoveni", &SSTab4), lblPoutec(*this, "lblPoutec", &Frame14),
      lblTypVypoctu(*this, "lblTypVypoctu", &SSTab4), lblUstCaption(*this, "lblUstCaption", &SSTab4),
      lblUst(*this, "lblUst", &SSTab4), lblSirka(*this, "lblSirka", &SSTab4), lblFrameUnit(*this, "lblFrameUnit", &Frame9),
      chkVlivDopadu(*this, "chkVlivDopadu", &SSTab4), chkProcento(*this, "chkProcento", &Frame9),
      chkStand(*this, "chkStand", &Frame9), chkPoutec(*this, "chkPoutec", &Frame14),
      chkDruhaVypln(*this, "chkDruhaVypln", &SSTab4), chkPlnaVypln(*this, "chkPlnaVypln", &SSTab4),
      chkParapet(*this, "chkParapet", &SSTab4), Frame9(*this, "Frame9", &SSTab4), Frame14(*this, "Frame14", &SSTab4),
      Frame10(*this, "Frame10", &SSTab4), Frame2(*this, "Frame2", &SSTab4), picSchema(*this, "picSchema", &Frame2), optWIn(*this, "optWIn", {0, 1, 2, 3}, &Frame14),
      optTyp(*this, "optTyp", {0, 1, 2, 3}, &Frame10),
      Frame11(*this, "Frame11", &pnlLOP), SSTab1(*this, "SSTab1", &pnlLOP),
      cmbZadaniU_LOP(*this, "cmbZadaniU_LOP", &Frame11), cmbVolbaU(*this, "cmbVolbaU", &Frame11),
      cmbPocetSloupku(*this, "cmbPocetSloupku", &SSTab1), cmbPocetPricniku(*this, "cmbPocetPricniku", &SSTab1),
      cmbPocetSkelLOP(*this, "cmbPocetSkelLOP", &SSTab1), cmbTypPokoveniLOP(*this, "cmbTypPokoveniLOP", &SSTab1),
      cmbTyp(*this, "cmbTyp", {0, 1, 2, 3, 4, 5, 6, 7, 8}, &SSTab1),
      txtNumberLOP(*this, "txtNumberLOP",
                   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                    29, 30, 31}),
      lblLOP(*this, "lblLOP",
             {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
              30, 31}),
      lblLOPUnit(*this, "lblLOPUnit", {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 28}),
      lblLOPHead(*this, "lblLOPHead", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), chkVlivDopaduLOP(*this, "chkVlivDopaduLOP", &SSTab1), picLOP(*this, "picLOP", &SSTab1),
      Line3(*this, "Line3", &SSTab1),
      Shape5(*this, "Shape5", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 19, 20, 23, 24}),
      cmdNumber(*this, "cmdNumber", {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 13, 14, 15, 16, 19, 20, 21, 22}, &SSTab4),
      cmdNumberLOP(*this, "cmdNumberLOP",
                   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                    29, 30, 31}),
      cmdNumberNK(*this, "cmdNumberNK", {0, 1, 2, 3, 4, 5, 6}, &pnlStena), KCI_LAYER_ARRAY(cmdD),
      KCI_LAYER_ARRAY(cmdLambda), KCI_LAYER_ARRAY(cmdC), KCI_LAYER_ARRAY(cmdRo), KCI_LAYER_ARRAY(cmdMi),
      cmdU(*this, "cmdU", &Frame6),
      cmdPridat(*this, "cmdPridat"), cmdKopirovat(*this, "cmdKopirovat"), cmdVymazat(*this, "cmdVymazat"),
      cmdUlozit(*this, "cmdUlozit"), cmdNeulozit(*this, "cmdNeulozit"), cmdImport(*this, "cmdImport"),
      cmdPouzit(*this, "cmdPouzit"), cmdNavrat(*this, "cmdNavrat"), txtFB(*this, "txtFB"),
      txtVyslStav(*this, "txtVyslStav"), optPouzit(*this, "optPouzit"), chkShow(*this, "chkShow"), state_(state) {
  // The curtain wall's fields sit on the main frame (0..7, 28) or on the section tabs (the rest).
  for (int k : txtNumberLOP.indexes()) {
    const bool main = k <= 7 || k == 28;
    txtNumberLOP[k].setContainer(main ? static_cast<vbf::Control*>(&Frame11) : &SSTab1);
    lblLOP[k].setContainer(main ? static_cast<vbf::Control*>(&Frame11) : &SSTab1);
  }
  for (int k : lblLOPHead.indexes()) lblLOPHead[k].setContainer(k <= 1 ? static_cast<vbf::Control*>(&Frame11) : &SSTab1);
  for (int k : {0, 1, 2, 3, 5}) {
    txtNumberNK[k].setContainer(&Frame3D3);
    lblNK[k].setContainer(k <= 1 || k == 2 ? static_cast<vbf::Control*>(&pnlStena) : &Frame3D3);
    if (k <= 2) txtNumberNK[k].setContainer(&pnlStena);
  }
  for (int k : {4, 6}) {
    txtNumberNK[k].setContainer(&Frame6);
    lblNK[k].setContainer(&Frame6);
  }
  txtNumber[2].setContainer(&Frame9);
  lblNumber[2].setContainer(&Frame9);
  // Each unit and each marker sits where its field does.
  for (int k : lblNumberUnit.indexes()) lblNumberUnit[k].setContainer(txtNumber[k].container());
  for (int k : lblLOPUnit.indexes()) lblLOPUnit[k].setContainer(txtNumberLOP[k].container());
  for (int k : lblNKUnit.indexes()) lblNKUnit[k].setContainer(txtNumberNK[k].container());
  for (int k : txtNumberLOP.indexes()) cmdNumberLOP[k].setContainer(txtNumberLOP[k].container());
  for (int k : txtNumberNK.indexes()) cmdNumberNK[k].setContainer(txtNumberNK[k].container());
  cmdNumber[2].setContainer(&Frame9);
  for (const KciListFrame& f : KciListFrames()) Shape5[f.index].setContainer(findControl(f.list)->container());
  SSTab2.setTabs(2);
  SSTab2.tabsPerRow = 2;
  SSTab4.setTabs(2);
  SSTab4.tabsPerRow = 2;
  SSTab1.setTabs(2);
  SSTab1.tabsPerRow = 2;
  vbf::applyLayout(*this, FrmKatalogKciLayout());
  // The rule runs between the section grid with its junctions and the component values, down to the sketch.
  Line3.x1 = Line3.x2 = 5880;
  Line3.y1 = 480;
  Line3.y2 = 4800;
  Line3.borderColor = vbf::Color{0x80000010};  // shadow
  Line3.move(Line3.x1, Line3.y1, 15, Line3.y2 - Line3.y1);  // its box, as the layout rules see it
  SSTab1.addToTab(0, Line3);
  sectionRow1Top_ = txtNumberLOP[22].top();
  sectionRow2Top_ = txtNumberLOP[23].top();
  Data1.setVisible(false);
  Data2.setVisible(false);
  for (vbf::Control* hidden : std::initializer_list<vbf::Control*>{&txtFB, &txtVyslStav, &optPouzit, &chkShow, &cmdUlozit,
                                                                   &cmdNeulozit, &cmdImport, &chk2plast[1], &Frame6})
    hidden->setVisible(false);
  for (vbf::ComboBox* list :
       {&cmbTypKonstrukce, &cmbTypZadaniNK, &cmbTypKce, &cmbUsporadani, &cmbZadaniU, &cmbPocetSkel, &cmbTypPokoveni,
        &cmbPoutec, &cmbTypVypoctu, &cmbZadaniU_LOP, &cmbVolbaU, &cmbPocetSloupku, &cmbPocetPricniku,
        &cmbPocetSkelLOP, &cmbTypPokoveniLOP})
    list->setStyle(vbf::ComboStyle::DropDownList);
  for (int k = 0; k <= 8; ++k) cmbTyp[k].setStyle(vbf::ComboStyle::DropDownList);
  tNotes.setMultiLine(true);
  txtVyslStav.setText("ne");
  chkShow.setValue(1);
  SSTab2.setTab(1);  // the standard catalogue when the window is first shown
  buildColumnTables();
  AssignFieldHelpTopics();
  Load += [this] { onLoad(); };
  Unload += [this] {
    // Closing settles a pending edit of the own row as leaving it does (a new row is dropped), also
    // when the standard catalogue is shown at the time.
    if (recordChanged_ && !adding_) CommitRecord(false);
    savePosition();
  };
  // A search move never writes what is pending; the standard catalogue never writes at all.
  Data1.Validate += [](int&, bool& save) { save = false; };
  Data2.Validate += [](int&, bool& save) { save = false; };
  Data1.Reposition += [this] { showRecordCategory(true); };
  Data2.Reposition += [this] { showRecordCategory(false); };
  SSTab2.Click += [this](int) { onTabSwitch(); };
  // A line has no place of its own on a tab: it follows the section tab by its visibility.
  SSTab1.Click += [this](int) { Line3.setVisible(SSTab1.tab() != 1); };
  TreeView1.NodeClick += [this](vbf::Node&) { onTreeClick(true); };
  TreeView2.NodeClick += [this](vbf::Node&) { onTreeClick(false); };
  // Moving through a tree by the keys shows each construction passed over, once the key is released;
  // Left and Right only open and close categories.
  for (const bool own : {true, false})
    (own ? TreeView1 : TreeView2).KeyUp += [this, own](int& key, int) {
      if (key == 33 || key == 34 || key == 35 || key == 36 || key == 38 || key == 40) onTreeClick(own);
    };
  wireFields();
  wireLimitMarkers();
  wireCommands();
}

#undef KCI_LAYER_ARRAY

void frmKatalogKci::buildColumnTables() {
  namespace t = texts;
  using TC = TextColumn;
  opaque_.choices.push_back({&cmbTypZadaniNK, "TypZadaniNK", t::kOpaqueInput.data(), 2, 0});
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) {
    opaque_.flags.push_back({&chkVrstva[i], LayerColumn("Chk", i), false});
    opaque_.texts.push_back({&txtJmeno[i], LayerColumn("Nazev", i), false, {}});
    opaque_.texts.push_back({&txtD[i], LayerColumn("D", i), true, {}});
    opaque_.texts.push_back({&txtLambda[i], LayerColumn("Lambda", i), true, {}});
    opaque_.texts.push_back({&txtC[i], LayerColumn("C", i), true, {}});
    opaque_.texts.push_back({&txtRo[i], LayerColumn("Ro", i), true, {}});
    opaque_.texts.push_back({&txtMi[i], LayerColumn("Mi", i), true, {}});
    opaque_.flags.push_back({&chkU[i], LayerColumn("Zahrnout", i), true});
  }
  opaque_.flags.push_back({&chk2plast[0], "Dvouplast", false});
  for (const TC& c : {TC{&txtNumberNK[0], "Rsi", true, {}}, TC{&txtNumberNK[1], "Rse", true, {}},
                      TC{&txtNumberNK[2], "DeltaU", true, {}}, TC{&txtNumberNK[3], "EmisivitaNK", true, "0.9"},
                      TC{&txtNumberNK[5], "PohltivostNK", true, "0.6"}, TC{&txtU, "U", true, {}}})
    opaque_.texts.push_back(c);
  opaque_.choices.push_back({&cmbTypKce, "Charakter", t::kCharacter.data(), 5, 2});
  opaque_.choices.push_back({&cmbUsporadani, "Usporadani", t::kArrangement.data(), 5, 0});

  window_.choices.push_back({&cmbZadaniU, "TypZadaniUw", t::kWindowInput.data(), 3, 2});
  for (const TC& c : {TC{&txtNumber[20], "Uw", true, {}}, TC{&txtNumber[21], "gW", true, "0.5"},
                      TC{&txtNumber[22], "EmisivitaW", true, "0.9"}, TC{&txtNumber[0], "SirkaW", true, {}},
                      TC{&txtNumber[1], "VyskaW", true, {}}, TC{&txtNumber[19], "fgW", true, "0.7"},
                      TC{&txtNumber[11], "SklonW", true, "90"}})
    window_.texts.push_back(c);
  window_.flags.push_back({&chkVlivDopadu, "UhelW", false});
  window_.choices.push_back({&cmbPocetSkel, "PocetSkelW", t::kPanes.data(), 4, 1});
  window_.choices.push_back({&cmbTypPokoveni, "PokoveniW", t::kCoating.data(), 12, 0});
  for (auto [box, column] : {std::pair{&chkProcento, "ProcentoW"}, {&chkStand, "StandRozmerW"}, {&chkPoutec, "Poutec"},
                             {&chkDruhaVypln, "ViceTypuZaskl"}, {&chkPlnaVypln, "PlnyPanel"}, {&chkParapet, "RuznePsi"}})
    windowDetailed_.flags.push_back({box, column, false});
  for (auto [k, column] : {std::pair{2, "SirkaRamuW"}, {3, "AgW"}, {4, "UgW"}, {13, "Ag2W"}, {14, "Ug2W"}, {5, "AfW"},
                           {6, "UfW"}, {7, "DelkaW"}, {8, "PsiW"}, {15, "Delka2W"}, {16, "Psi2W"}})
    windowDetailed_.texts.push_back({&txtNumber[k], column, true, {}});
  windowDetailed_.choices.push_back({&cmbPoutec, "PocetPoutcu", t::kBars.data(), 3, 0});

  wall_.choices.push_back({&cmbZadaniU_LOP, "TypZadaniUcw", t::kWallInput.data(), 2, 1});
  for (auto [k, column] : {std::pair{0, "Ulop"}, {1, "SklonLOP"}, {2, "PrusvLOP"}, {3, "NeprusvLOP"},
                           {28, "SirkaVyseku"}, {4, "PrusvU"}, {5, "NeprusvU"}, {6, "gCW"}, {7, "fgCW"}, {29, "EmisivitaLOPg"},
                           {30, "EmisivitaLOPp"}, {31, "PohltivostLOP"}})
    wall_.texts.push_back({&txtNumberLOP[k], column, true, {}});
  wall_.choices.push_back({&cmbVolbaU, "VolbaU", t::kSplit.data(), 2, 1});
  wall_.flags.push_back({&chkVlivDopaduLOP, "UhelLOP", false});
  wall_.choices.push_back({&cmbPocetSkelLOP, "PocetSkelLOP", t::kPanes.data(), 4, 1});
  wall_.choices.push_back({&cmbTypPokoveniLOP, "PokoveniLOP", t::kCoating.data(), 12, 0});
  wallDetailed_.choices.push_back({&cmbPocetPricniku, "PocetPricniku", t::kMembers.data(), 3, 0});
  wallDetailed_.choices.push_back({&cmbPocetSloupku, "PocetSloupku", t::kMembers.data(), 3, 0});
  for (auto [k, column] : {std::pair{22, "V1"}, {23, "V2"}, {24, "V3"}, {25, "S1"}, {26, "S2"}, {27, "S3"},
                           {8, "SirkaSloupku"}, {9, "SirkaPricniku"}, {10, "SirkaRamu"}, {11, "UckoSloupku"},
                           {12, "UckoPricniku"}, {13, "UckoRamu"}, {14, "UckoZaskleni"}, {15, "UckoPanelu"},
                           {16, "PsiLOP_G"}, {20, "PsiLOP_F"}, {19, "PsiG_F"}, {21, "PsiLOP_P"}})
    wallDetailed_.texts.push_back({&txtNumberLOP[k], column, true, {}});
  for (int n = 1; n <= 9; ++n)
    wallDetailed_.choices.push_back({&cmbTyp[common::records::InfillListOfColumn(n)], "TypVyplne" + std::to_string(n),
                                     t::kInfill.data(), 3, 0});
}

void frmKatalogKci::onLoad() {
  // The outlines keep their tops just above their lists, their height follows the screen.
  for (const KciListFrame& f : KciListFrames()) Shape5[f.index].setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
  // The small buttons beside the trees and the layer rows have the thin flat edge of the other windows.
  for (vbf::CommandButton* b : {&cmdFind, &cmdFind2, &cmdHestu}) vbf::SetFlatBorder(*b);
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) {
    vbf::SetFlatBorder(cmdLa[i]);
    vbf::SetFlatBorder(cmdKatalog[i]);
  }
  loadTexts();
  readEditorDefaults();
  if (!openDatabases()) {
    chkShow.setValue(0);
    return;
  }
  refreshCatalogues();
  cmdPridat.setEnabled(false);
  cmdVymazat.setEnabled(false);
  cmdKopirovat.setEnabled(false);
  recordChanged_ = positioning_ = false;
  // The kind of a row can be chosen only while a new or copied row is entered.
  Label23[4].setEnabled(false);
  cmbTypKonstrukce.setEnabled(false);
  ApplyEditPermission();
  onTabSwitch();
}

void frmKatalogKci::fillLists() {
  namespace t = texts;
  Fill(cmbTypKonstrukce, t::kKinds);
  Fill(cmbTypZadaniNK, t::kOpaqueInput);
  Fill(cmbTypKce, t::kCharacter);
  Fill(cmbUsporadani, t::kArrangement);
  Fill(cmbZadaniU, t::kWindowInput);
  Fill(cmbPocetSkel, t::kPanes);
  Fill(cmbTypPokoveni, t::kCoating);
  Fill(cmbPoutec, t::kBars);
  cmbTypVypoctu.clear();
  cmbTypVypoctu.addItem("standardní podle EN ISO 10077");
  cmbTypVypoctu.setListIndex(0);
  Fill(cmbZadaniU_LOP, t::kWallInput);
  Fill(cmbVolbaU, t::kSplit);
  Fill(cmbPocetSloupku, t::kMembers);
  Fill(cmbPocetPricniku, t::kMembers);
  Fill(cmbPocetSkelLOP, t::kPanes);
  Fill(cmbTypPokoveniLOP, t::kCoating);
  for (int k = 0; k <= 8; ++k) Fill(cmbTyp[k], t::kInfill);
}

void frmKatalogKci::readEditorDefaults() {
  auto read = [this](std::string_view key, float fallback) {
    const std::string text = state_.store.get(shell::kAppKey, shell::kSettingsSection, key, "");
    if (text.empty()) return fallback;
    const float dot = common::TextToNumber(text, '.');
    return dot != 0 ? dot : common::TextToNumber(text, ',');
  };
  auto flag = [this](std::string_view key, bool fallback) {
    return catalogues::ReadSettingBool(state_.store, shell::kSettingsSection, key, fallback);
  };
  ugForUw_ = read("UgForUw", 1.1f);
  ufForUw_ = read("UfForUw", 1.8f);
  psiForUw_ = read("PsiForUw", 0.1f);
  bfForUw_ = read("bfForUw", 0.12f);
  useProcForUw_ = flag("UseProcForUw", false);
  standProc_ = flag("StandProc", true);
  procAfForUw_ = read("ProcAfForUw", 30);
  const std::pair<const char*, float> wall[] = {{"cw_bm", 0.05f},    {"cw_bt", 0.05f},    {"cw_bf", 0.12f},
                                                {"cw_Um", 1.5f},     {"cw_Ut", 1.5f},     {"cw_Uf", 1.8f},
                                                {"cw_Ug", 0.9f},     {"cw_Up", 0.2f},     {"cw_PsiGT", 0.12f},
                                                {"cw_PsiFT", 0.11f}, {"cw_PsiGF", 0.08f}, {"cw_PsiPT", 0.2f}};
  for (std::size_t i = 0; i < wallDefaults_.size(); ++i) wallDefaults_[i] = read(wall[i].first, wall[i].second);
}

bool frmKatalogKci::openDatabases() {
  const catalogues::CatalogueOptions options = catalogues::ReadCatalogueOptions(state_.store, kSection);
  const std::string select = catalogues::CatalogueSelect("katalog", "Kategorie", "Nazev", options.sorting);
  struct Catalogue {
    vbf::DataControl& data;
    std::string path;
    bool read_only;
    const char* name;
  };
  // The files are found regardless of letter case, as the start-up's presence test finds them.
  auto file = [](const std::string& folder, const char* name) {
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    return common::FindFileIgnoringCase(path).value_or(path).string();
  };
  const Catalogue both[] = {
      {Data1, file(state_.dirs.UserConstructionCatalogueDir, "KatKci32.mdb"), !options.enabled, " KatKci32.mdb "},
      {Data2, file(state_.dirs.ConstructionCatalogueDir, "KatKci32bp.mdb"), true, " KatKci32bp.mdb "}};
  for (const Catalogue& c : both) {
    if (catalogues::OpenCatalogue(c.data, c.path, c.read_only, select)) continue;
    runtime().host().beep();
    runtime().host().msgBox(std::string(texts::kDatabase) + c.name + std::string(texts::kCannotOpen),
                            vbf::MsgButtons::OK, vbf::MsgIcon::Critical, texts::kWarning);
    return false;
  }
  return true;
}

void frmKatalogKci::refreshCatalogues() {
  fillTree(true);
  fillTree(false);
  if (!firstRefresh_) return;
  firstRefresh_ = false;
  for (vbf::TreeView* tree : {&TreeView1, &TreeView2}) {
    const auto roots = tree->roots();
    if (roots.empty()) continue;
    roots.front()->expanded = true;
    if (!roots.front()->children.empty()) tree->setSelectedItem(roots.front()->children.front());
  }
}

// The tree of a catalogue: every category in the order met, then every named row under its category
// (a second row of the same category and name is refused as a duplicate key, reported and left out).
void frmKatalogKci::fillTree(bool own) {
  vbf::DataControl& data = own ? Data1 : Data2;
  vbf::TreeView& tree = own ? TreeView1 : TreeView2;
  tree.clear();
  platform::db::RecordSet rows = data.recordset().clone();
  struct Row {
    std::string category, name;
  };
  std::vector<Row> all;
  for (auto moved = rows.move_first(); moved.ok() && !rows.eof(); moved = rows.move_next()) {
    auto text = [&rows](const char* column) {
      const auto value = rows.field(column);
      return value.ok() ? platform::db::to_text(value.value()) : std::string();
    };
    all.push_back({text("Kategorie"), text("Nazev")});
  }
  // A node the tree refuses (a key already used) is reported and left out; the build goes on.
  vbf::Node* last = nullptr;
  const auto add = [&](const std::string& parent, const std::string& key, const std::string& text) {
    try {
      last = &tree.add(parent, key, text);
    } catch (const vbf::Error& e) {
      runtime().host().msgBox(e.what(), vbf::MsgButtons::OK, vbf::MsgIcon::None, "");
    }
  };
  for (const Row& r : all)
    if (!r.category.empty() && !tree.findNode(r.category)) add({}, r.category, r.category);
  for (const Row& r : all)
    if (!r.category.empty() && !r.name.empty() && tree.findNode(r.category)) add(r.category, r.category + r.name, r.name);
  if (last != nullptr) tree.ensureVisible(*last);
  for (int i = 1; i <= tree.nodeCount(); ++i)
    if (tree.node(i).childCount() > 0) tree.node(i).expanded = false;
  // The count is the number of rows the catalogue holds: an empty catalogue shows 0.
  if (own) {
    SSPanel3.setCaption(std::to_string(all.size()) + std::string(texts::kItems));
  } else {
    SSPanel1.setCaption(std::to_string(all.size()) + std::string(texts::kItems));
  }
}

void frmKatalogKci::ApplyEditPermission() {
  if (catalogues::ReadCatalogueOptions(state_.store, kSection).enabled) return;
  cmdPridat.setEnabled(false);
  cmdKopirovat.setEnabled(false);
  cmdVymazat.setEnabled(false);
  Data1.readOnly = true;
}

void frmKatalogKci::onTabSwitch() {
  const bool own = ownShown();
  const bool enabled = own && catalogues::ReadCatalogueOptions(state_.store, kSection).enabled;
  cmdPridat.setEnabled(enabled);
  cmdVymazat.setEnabled(enabled);
  cmdKopirovat.setEnabled(enabled);
  onTreeClick(own);
  if (own) {
    SetEditorEditable();
  } else {
    SetEditorReadOnly();
  }
}

void frmKatalogKci::onTreeClick(bool own) {
  vbf::TreeView& tree = own ? TreeView1 : TreeView2;
  vbf::Node* node = tree.selectedItem();
  if (node && node->childCount() > 0) {
    if (own) CommitRecord(false);
    return;
  }
  // A category is what precedes the first separator of the node's path ("\" and "|" are refused in new
  // category names). Read before the pending edit is settled: storing rebuilds the tree.
  std::string name, category;
  if (node) {
    name = node->text;
    const std::string path = tree.fullPath(*node);
    category = path.substr(0, path.find(tree.pathSeparator));
  }
  const std::string renamed = own && node ? PendingRename(name, category) : std::string();
  if (own) CommitRecord(false);
  if (own) name = NameAfterCommit(name, category, renamed);
  (own ? currentOwnCategory_ : currentStandardCategory_) = category;
  if (vbf::Node* again = tree.findNode(category + name); again && !name.empty()) tree.setSelectedItem(again);
  showConstruction(own, name, category);
  if (own) recordChanged_ = false;
}

std::string frmKatalogKci::PendingRename(const std::string& name, const std::string& category) {
  const auto pending = pending_.find("Nazev");
  if (adding_ || pending == pending_.end() || name != storedText("Nazev") || category != storedText("Kategorie"))
    return {};
  return platform::db::to_text(pending->second);
}

std::string frmKatalogKci::NameAfterCommit(const std::string& name, const std::string& category,
                                           const std::string& renamed) const {
  const bool stored = !renamed.empty() && !TreeView1.findNode(category + name) && TreeView1.findNode(category + renamed);
  return stored ? renamed : name;
}

// Positions the catalogue on the row of that name and category (compared as the database compares,
// letter case aside; the values are data, never SQL) and shows it; no such row: the first row.
// The category becomes the one remembered for the tree.
void frmKatalogKci::showConstruction(bool own, const std::string& name, std::string category) {
  vbf::DataControl& data = own ? Data1 : Data2;
  if (!data.isOpen()) return;
  setMousePointer(vbf::kHourglassPointer);
  positioning_ = true;
  try {
    auto& rows = data.recordset();
    const std::optional<std::size_t> at = name.empty() ? std::nullopt : RowOf(data, name, category);
    const bool found = at.has_value();
    if (found) {
      rows.moveFirst();
      for (std::size_t i = 0; i < *at; ++i) rows.moveNext();
    }

    if (!found && rows.recordCount() > 0) rows.moveFirst();
    // The category remembered for the tree is the row's; without the row, the tree's first one.
    if (found) {
      category = rows.fieldText("Kategorie");
    } else {
      const auto roots = (own ? TreeView1 : TreeView2).roots();
      category = roots.empty() ? std::string() : roots.front()->text;
    }
  } catch (const vbf::Error&) {
  }
  (own ? currentOwnCategory_ : currentStandardCategory_) = category;
  setMousePointer(0);
  // The pending change belongs to the own row: a standard row shown meanwhile leaves it pending, to be
  // settled when the own catalogue moves on or the window ends.
  if (own) pending_.clear();
  ShowCatalogueRecord();
  positioning_ = false;
  showRecordCategory(own);
}

// After a move of a catalogue: when its current row belongs to the category last chosen in its tree,
// the caption names that category and the tree selects the row (a row of another category, reached
// by a search or a refresh, changes neither).
void frmKatalogKci::showRecordCategory(bool own) {
  vbf::DataControl& data = own ? Data1 : Data2;
  if (!data.isOpen() || positioning_) return;  // a positioning names its row once it has reached it
  std::string category, name;
  try {
    auto& rows = data.recordset();
    // The catalogue shown is empty: the caption no longer names the category of the other catalogue
    // (or of a row just deleted) over an empty tree.
    if (rows.eof() && rows.bof() && own == ownShown()) setCaption(texts::kTitle);
    if (rows.eof() || rows.bof()) return;
    category = rows.fieldText("Kategorie");
    name = rows.fieldText("Nazev");
  } catch (const vbf::Error&) {
    return;
  }
  if (category.empty() || category != (own ? currentOwnCategory_ : currentStandardCategory_)) return;
  setCaption(std::string(texts::kTitleWithCategory) + category);
  vbf::TreeView& tree = own ? TreeView1 : TreeView2;
  const std::string path = category + tree.pathSeparator + name;
  for (int i = 1; i <= tree.nodeCount(); ++i)
    if (tree.fullPath(tree.node(i)) == path) return tree.setSelectedItem(&tree.node(i));
}

bool frmKatalogKci::hasCurrentRow(vbf::DataControl& data) {
  try {
    return data.isOpen() && !data.recordset().eof() && !data.recordset().bof();
  } catch (const vbf::Error&) {
    return false;
  }
}

std::string frmKatalogKci::storedText(std::string_view column) {
  const platform::db::Value value = storedValue(column);
  return platform::db::is_null(value) ? std::string() : platform::db::to_text(value);
}

platform::db::Value frmKatalogKci::storedValue(std::string_view column) {
  vbf::DataControl& data = shownData();
  try {
    if (!hasCurrentRow(data)) return {};
    return data.recordset().fields(column);
  } catch (const vbf::Error&) {
    return {};
  }
}

void frmKatalogKci::savePosition() { (void)shell::SaveFormPosition(state_.store, *this, "frmKatalogKci"); }

}  // namespace constructions
