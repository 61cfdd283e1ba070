// frm_kat_mosty.cpp: loading, the trees and the display of the chosen detail.
#include "main/catalogues/bridges/frm_kat_mosty.h"

#include <filesystem>

#include "common/number_format.h"
#include "common/string_table.h"
#include "main/catalogues/bridges/bridge_fields.h"
#include "main/catalogues/bridges/bridge_texts.h"
#include "main/catalogues/bridges/detail_drawing.h"
#include "main/catalogues/bridges/form_layouts.h"
#include "main/catalogues/bridges/text_file.h"
#include "main/shell/window_placement.h"
#include "platform/forms/error.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/utf8.h"

namespace bridges {
namespace {

namespace fs = std::filesystem;
using common::str;

// Three decimals are always written, so 0.05 appears as 0.050 with the given separator.
std::string Psi(float v, char separator) { return common::FormatPattern(v, "##0.000", separator); }

}  // namespace

// Child controls receive the address of their container, so the class must declare the container
// first: SSTab1 before Picture1, Frame1 before optPsi. The shell state is kept by reference and
// must outlive the window. Reading the catalogue is left to onLoad, which runs on the Load event.
frmKatMosty::frmKatMosty(vbf::Runtime& rt, shell::ShellState& state)
    : vbf::Form(rt, "frmKatMosty"), SSTab2(*this, "SSTab2"), TreeView1(*this, "TreeView1", {0, 1, 2}, &SSTab2),
      SSPanel3(*this, "SSPanel3", {0, 1, 2}, &SSTab2), lblNazev(*this, "lblNazev"), txtNazev(*this, "txtNazev"),
      txtExterier(*this, "txtExterier"), txtLambda(*this, "txtLambda"), SSTab1(*this, "SSTab1"),
      Picture1(*this, "Picture1", &SSTab1), Image1(*this, "Image1", &SSTab1), Line1(*this, "Line1", {0, 1}, &SSTab1),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 9}, &SSTab1), cmbAIndex(*this, "cmbAIndex", &SSTab1),
      Shape5(*this, "Shape5", &SSTab1), txtJmeno(*this, "txtJmeno", &SSTab1), txtL(*this, "txtL", &SSTab1),
      txtSirka(*this, "txtSirka", &SSTab1), txtVyska(*this, "txtVyska", &SSTab1), Label4(*this, "Label4", &SSTab1),
      Label5(*this, "Label5", &SSTab1), tNotes(*this, "tNotes", {0, 1}, &SSTab1), Label3(*this, "Label3", {0, 1}, &SSTab1),
      Label2(*this, "Label2", {0, 1, 2, 3, 4, 5, 6}, &SSTab1), txtPsi(*this, "txtPsi", {0, 1, 2}, &SSTab1),
      imgT(*this, "imgT", &SSTab1), Frame1(*this, "Frame1", &SSTab1), optPsi(*this, "optPsi", {0, 1, 2}, &Frame1),
      optPouzit(*this, "optPouzit"), Label6(*this, "Label6"), cmdUpravit(*this, "cmdUpravit"),
      cmdVymazat(*this, "cmdVymazat"), cmdHelp(*this, "cmdHelp"), cmdPouzit(*this, "cmdPouzit"),
      cmdNavrat(*this, "cmdNavrat"), state_(state) {
  SSTab2.setTabs(3);
  SSTab1.setTabs(2);
  cmbAIndex.setStyle(vbf::ComboStyle::DropDownList);
  cmbAIndex.setDropDownRows(20);
  for (int k : {0, 1}) {
    tNotes[k].setMultiLine(true);
    tNotes[k].setLocked(true);
  }
  // These boxes only display values that ShowDetail and showRegion write; the user cannot type in
  // them.
  for (vbf::TextBox* box : {&txtNazev, &txtJmeno, &txtL, &txtSirka, &txtVyska, &txtPsi[0], &txtPsi[1], &txtPsi[2]})
    box->setLocked(true);
  Picture1.autoRedraw = true;
  Image1.setStretch(true);
  Picture1.canvas().setBackColor(platform::draw::rgb(255, 255, 255));
  for (int k : {0, 1}) {
    vbf::Font big = Label3[k].font();
    big.size = 18;
    big.bold = true;
    Label3[k].setFont(big);
  }
  vbf::applyLayout(*this, kThermalBridgeCatalogueLayout);
  // The hidden controls carry data: txtExterier the index of the tree last shown from, txtLambda
  // the value handed over, optPouzit the use mode and Label6 the answer of the add dialog.
  for (vbf::Control* hidden : std::initializer_list<vbf::Control*>{&txtExterier, &txtLambda, &optPouzit, &Label6})
    hidden->setVisible(false);
  // The cross of the empty picture runs corner to corner of the picture box, in the tab's coordinates.
  const vbf::Twips left = Picture1.left(), top = Picture1.top();
  // The corners are read from the placed picture box, so this has to follow applyLayout.
  const vbf::Twips right = left + Picture1.width(), bottom = top + Picture1.height();
  Line1[0].x1 = left, Line1[0].y1 = top, Line1[0].x2 = right, Line1[0].y2 = bottom;
  Line1[1].x1 = right, Line1[1].y1 = top, Line1[1].x2 = left, Line1[1].y2 = bottom;
  // Until a detail is shown, the note of a standard detail stands where the region parameters of a
  // changeable one would: the two groups share the place and never show together.
  ShowRegionControls(false);
  cmdPouzit.setEnabled(false);  // browse mode unless the caller asks for the use mode
  optPsi[0].setValue(true);
  txtLambda.setText("-100");
  Load += [this] { onLoad(); };
  // An empty catalogue is noticed during Load, but the window closes itself at its first
  // activation. Since that may just have happened, the button is refreshed only while the form is
  // still loaded.
  Activate += [this] {
    if (catalogueEmpty_ && firstActivation_) (void)unload();
    firstActivation_ = false;
    if (loaded()) RefreshUseButton();
  };
  Unload += [this] { savePosition(); };
  wireTrees();
  wireCommands();
}

// The order matters: both flags are reset before RebuildCatalogue, which may set catalogueEmpty_
// again, and the edit buttons are switched off before the first detail is shown.
void frmKatMosty::onLoad() {
  Shape5.setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
  LoadCatalogueTexts();
  catalogueEmpty_ = false;
  firstActivation_ = true;
  // Work files a crashed edit left behind in the folder are no details: they go before the trees are built.
  RemoveWorkFiles(folder());
  // Until a detail is displayed the edit and delete commands have nothing to act on: a hidden
  // selection in another tree must not become their target.
  cmdUpravit.setEnabled(false);
  cmdVymazat.setEnabled(false);
  // With the flag down, the three trees are first listed from the detail files. Showing the first
  // detail then raises it through findDetail, so a later rebuild lists from the descriptors.
  detailLookedUp_ = false;
  RebuildCatalogue();
  const std::string enabled =
      Trim(state_.store.get(shell::kAppKey, "Thermal Bridges Directory", "Enabled", "True"));
  // Only "False" in any letter case, or "0", turns editing off; a missing setting falls back to
  // "True" and any other text leaves editing on.
  editingAllowed_ = !(platform::text::equal_ignoring_case(enabled, "False") || enabled == "0");
}

void frmKatMosty::LoadCatalogueTexts() {
  setCaption(texts::kCaption);
  for (int k = 0; k < 3; ++k) SSTab2.setTabCaption(k, texts::kTreeTabs[static_cast<std::size_t>(k)]);
  for (int k = 0; k < 2; ++k) SSTab1.setTabCaption(k, texts::kSchemeTabs[static_cast<std::size_t>(k)]);
  cmdPouzit.setCaption(texts::kUse);
  cmdNavrat.setCaption(texts::kBack);
  cmdUpravit.setCaption(texts::kEditDetail);
  cmdVymazat.setCaption(texts::kDelete);
  cmdHelp.setCaption("Nápověda");
  imgT.setCaption("?");
  lblNazev.setCaption(texts::kName);
  Label4.setCaption(texts::kStandardNote);
  Label5.setCaption(texts::kSchemeBelow);
  Label1[0].setCaption(texts::kRegionNumber);
  Label1[2].setCaption(texts::kRegionByMouse);
  Label1[3].setCaption(texts::kRegionParameters);
  Label1[5].setCaption(texts::kDescription);
  Label1[9].setCaption(texts::kRegionName);
  Label1[4].setCaption(texts::kRegionLambda);
  Label1[6].setCaption(texts::kRegionWidth);
  Label1[7].setCaption(texts::kRegionHeight);
  Label1[1].setCaption(texts::kRemark);
  Label2[0].setCaption(texts::kPsiLinear);
  for (int k = 0; k < 3; ++k) {
    // Label2 holds the heading at 0, the dimension texts at 1 to 3 and the units at 4 to 6.
    // ShowDetail rewrites the heading and the units when the kind of bridge changes.
    Label2[k + 1].setCaption(texts::kPsiDimensions[static_cast<std::size_t>(k)]);
    Label2[k + 4].setCaption(texts::kLinearUnit);
    optPsi[k].setCaption(texts::kTakeOptions[static_cast<std::size_t>(k)]);
  }
  Frame1.setCaption(texts::kTakeFrame);
  Label3[0].setCaption("Ψ");
  Label3[1].setCaption("χ");
  Label3[1].setVisible(false);
}

void frmKatMosty::RebuildCatalogue() {
  // An empty catalogue ends the rebuild before the trees are touched; the flag set here lets the
  // first activation close the window.
  if (CatalogueIsEmpty(folder())) {
    runtime().host().beep();
    runtime().host().msgBox(std::string(texts::kEmptyCatalogue) + "\r\n" + str(97), vbf::MsgButtons::OK,
                            vbf::MsgIcon::Critical, str(28));
    catalogueEmpty_ = true;
    return;
  }
  for (int tree = 0; tree < 3; ++tree) {
    BuildDetailTree(tree);
    CollapseTree(tree);
  }
  SSTab1.setTab(0);
  for (int tree = 0; tree < 3; ++tree) {
    const auto roots = TreeView1[tree].roots();
    // When the first category has no details, the tree is left without a selection, even if a
    // later category has some.
    if (roots.empty() || roots.front()->children.empty()) continue;
    roots.front()->expanded = true;
    TreeView1[tree].setSelectedItem(roots.front()->children.front());
    // Only the first tree shows its detail at once. The others merely get a selection, which is
    // displayed when their tab is clicked.
    if (tree == 0) TreeClick(0);
  }
  SSTab2.setTab(0);
  // The type is set to match tab 0 even when the first tree had no detail to show.
  txtExterier.setText("0");
}

// All categories are added before any detail, because a detail is attached to its parent through
// the category's key.
void frmKatMosty::BuildDetailTree(int tree) {
  vbf::TreeView& view = TreeView1[tree];
  view.clear();
  const DetailTree built = BuildTree(folder(), static_cast<DetailType>(tree),
                                     detailLookedUp_ ? TreeListing::Descriptors : TreeListing::DetailFiles);
  vbf::Node* last = nullptr;
  for (const DetailTree::Category& c : built.categories) last = &view.add("", c.name, c.name);
  for (const DetailTree::Category& c : built.categories)
    for (const ListedDetail& d : c.details) {
      try {
        // In the first two trees the key joins category and name, so "Roof" with "Eave" becomes
        // "RoofEave" and another category may also hold an "Eave". A key the tree refuses is
        // reported below and the loop goes on with the next detail.
        last = &view.add(c.name, tree == 2 ? d.name : c.name + d.name, d.name);
      } catch (const vbf::Error& e) {
        runtime().host().msgBox(e.what(), vbf::MsgButtons::OK, vbf::MsgIcon::None, str(28));
      }
    }
  for (const std::string& name : built.duplicates)  // the own tree keys its details by name alone
    runtime().host().msgBox(vbf::Error(vbf::err::KeyNotUnique).description() + ": " + name, vbf::MsgButtons::OK,
                            vbf::MsgIcon::None, str(28));
  if (last != nullptr) view.ensureVisible(*last);
  // The count covers categories as well as details: 3 categories with 10 details show 13.
  SSPanel3[tree].setCaption(std::to_string(view.nodeCount()) + str(163));
}

void frmKatMosty::CollapseTree(int tree) {
  // Nodes are numbered from 1, so the last index is nodeCount itself.
  for (int i = 1; i <= TreeView1[tree].nodeCount(); ++i) {
    vbf::Node& n = TreeView1[tree].node(i);
    if (n.childCount() > 0) n.expanded = false;
  }
}

// The category is the part of the full path before the first separator. A root's path has none, so
// a category node yields an empty string.
std::string frmKatMosty::NodeCategory(int tree, const vbf::Node& node) const {
  const std::string path = TreeView1[tree].fullPath(node);
  const auto sep = path.find(TreeView1[tree].pathSeparator);
  return sep == std::string::npos ? std::string() : path.substr(0, sep);
}

std::optional<frmKatMosty::Selected> frmKatMosty::selectedDetail(int tree) const {
  const vbf::Node* node = TreeView1[tree].selectedItem();
  // A detail is a leaf that has a parent. The parent test rules out an empty category, which has
  // no children either but is a root.
  if (node == nullptr || node->childCount() > 0 || node->parent == nullptr) return std::nullopt;
  return Selected{node->text, NodeCategory(tree, *node)};
}

// A click on a category keeps the displayed detail and only updates the use button. For a detail,
// txtExterier is written first, because ApplyDetailTypeLayout reads the type from it at the end of
// ShowDetail.
void frmKatMosty::TreeClick(int tree) {
  const auto selected = selectedDetail(tree);
  if (!selected) return RefreshUseButton();
  txtExterier.setText(std::to_string(tree));
  ShowDetail(selected->name, selected->category, tree);
}

// The fields, picture and region list are emptied and the commands that need a detail are switched
// off. The trees and session_ are left as they are.
void frmKatMosty::EmptyAll() {
  Picture1.canvas().cls();
  Picture1.refresh();
  Image1.setPicture("");
  Line1[0].setVisible(true);
  Line1[1].setVisible(true);
  for (vbf::TextBox* box : {&txtNazev, &txtL, &txtSirka, &txtVyska, &txtJmeno, &tNotes[0], &tNotes[1], &txtPsi[0],
                            &txtPsi[1], &txtPsi[2]})
    box->setText("");
  cmbAIndex.clear();
  cmdVymazat.setEnabled(false);
  cmdUpravit.setEnabled(false);
  cmdPouzit.setEnabled(false);
}

std::optional<std::string> frmKatMosty::findDetail(DetailType type, std::string_view name, std::string_view category) {
  // The flag is raised before the search, so a lookup that finds nothing also switches the trees
  // to the descriptors.
  detailLookedUp_ = true;
  // The lookup reads every descriptor of the folder: the pointer says the window is busy meanwhile.
  // A caller already busy (the delete of a whole category) keeps its own pointer afterwards.
  const int pointer = runtime().mousePointer();
  runtime().setMousePointer(vbf::kHourglassPointer);
  auto found = FindName(folder(), type, name, category);
  runtime().setMousePointer(pointer);
  return found;
}

// The name is resolved to a file stem, and the picture area then takes one of three forms: an
// empty box with the cross for a point bridge, the jpg when one exists, or the regions drawn from
// the apf file. The texts and values follow through ShowParameters. When the stem is not found,
// the previous display stays.
void frmKatMosty::ShowDetail(const std::string& name, const std::string& category, int type) {
  const auto stem = findDetail(static_cast<DetailType>(type), name, category);
  if (!stem) return warnNotFound();
  BridgeDescriptor d;
  (void)ReadDescriptor(DetailFileOf(folder(), *stem, "psi"), d);
  pointBridge_ = IsPointBridge(d.kind);
  Label3[0].setVisible(!pointBridge_);
  Label3[1].setVisible(pointBridge_);
  Label2[0].setCaption(pointBridge_ ? texts::kChiPoint : texts::kPsiLinear);
  for (int k = 4; k <= 6; ++k) Label2[k].setCaption(pointBridge_ ? texts::kPointUnit : texts::kLinearUnit);
  SSTab1.setTabCaption(1, pointBridge_ ? texts::kPointTab : texts::kSchemeTabs[1]);
  const fs::path picture = DetailFileOf(folder(), *stem, "jpg");
  std::error_code ec;
  if (pointBridge_) {
    Picture1.setVisible(true);
    Image1.setVisible(false);
    // The canvas is wiped so that the drawing of an earlier detail does not remain under the
    // cross.
    Picture1.canvas().cls();
    Picture1.refresh();
    Line1[0].setVisible(true);
    Line1[1].setVisible(true);
  } else if (fs::exists(picture, ec)) {
    Label4.setCaption(texts::kOwnNote);
    Picture1.setVisible(false);
    Image1.setVisible(true);
    Image1.setPicture(picture.string());
    // The placeholder cross stands for a missing drawing; over the own detail's picture it would hide it.
    Line1[0].setVisible(false);
    Line1[1].setVisible(false);
  } else {
    Label4.setCaption(texts::kStandardNote);
    Picture1.setVisible(true);
    Image1.setVisible(false);
    // The model has to be in the session before ShowParameters runs, since the reference points
    // are computed from its axes.
    if (!ReadDetailQuick(*stem)) return;
    const DetailModel& m = session_.detail.model;
    if (m.regions.empty() || m.conditions.empty()) return;
    ListDetailRegions(0);
  }
  setCaption(std::string(texts::kCaption) + category);
  // False means the window was hidden over an oversized descriptor, so its controls are not
  // arranged any more.
  if (ShowParameters(*stem)) ApplyDetailTypeLayout();
}

// The file is read into a local model that replaces the session's only on success, so a failed
// read keeps the earlier one. Only Failed brings a message; any other result than Read returns
// false silently.
bool frmKatMosty::ReadDetailQuick(const std::string& stem) {
  DetailModel m;
  runtime().setMousePointer(vbf::kHourglassPointer);
  const ReadResult r = ReadDetailFile(runtime().host(), DetailFileOf(folder(), stem, "apf"), m);
  runtime().setMousePointer(0);
  if (r == ReadResult::Failed) {
    runtime().host().beep();
    runtime().host().msgBox(str(306), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
  }
  if (r != ReadResult::Read) return false;
  session_.detail.model = std::move(m);
  return true;
}

void frmKatMosty::ListDetailRegions(int selected) {
  FillRegionCombo(cmbAIndex, session_.detail.model, -1);
  cmbAIndex.setListIndex(selected);
}

void frmKatMosty::showRegion() {
  const int i = cmbAIndex.listIndex();
  const DetailModel& m = session_.detail.model;
  // Index -1 arrives here when the selection is cleared, as the picture's mouse handler does
  // before choosing a region.
  if (i < 0 || i > m.regionLast()) return;
  runtime().setMousePointer(vbf::kHourglassPointer);
  const bool drawn = DrawRegions(Picture1.canvas(), m, i);
  Picture1.refresh();
  runtime().setMousePointer(0);
  // The cross is the counterpart of the drawing: it shows exactly when DrawRegions reports that
  // nothing was drawn.
  Line1[0].setVisible(!drawn);
  Line1[1].setVisible(!drawn);
  const DetailRegion& r = m.regions[static_cast<std::size_t>(i)];
  const char sep = state_.decimalSeparator();
  txtJmeno.setText(Trim(r.name));
  txtL.setText(common::FormatPattern(r.lambda, "##0.000", sep));
  txtSirka.setText(common::FormatPattern(r.width, "###0.0000", sep));
  txtVyska.setText(common::FormatPattern(r.height, "###0.0000", sep));
}

bool frmKatMosty::ShowParameters(const std::string& stem) {
  BridgeDescriptor d;
  const DescriptorRead r = ReadDescriptor(DetailFileOf(folder(), stem, "psi"), d);
  // Without even a name there is nothing to show, so the fields keep their contents. An unreadable
  // descriptor that did yield a name goes on and shows what was read.
  if (r == DescriptorRead::Unreadable && d.name.empty()) return true;
  txtNazev.setText(d.name);
  if (r == DescriptorRead::TooManyPoints || r == DescriptorRead::TooManyGroups || r == DescriptorRead::TooManyLengths) {
    // Each exceeded limit has its own message: 989 for points, 990 for groups and 991 for lengths.
    const int text = r == DescriptorRead::TooManyPoints ? 989 : r == DescriptorRead::TooManyGroups ? 990 : 991;
    runtime().host().beep();
    runtime().host().msgBox(str(text), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    hide();
    return false;
  }
  if (TypeOfKind(d.kind) == DetailType::Changeable) {
    const DetailModel& m = session_.detail.model;
    session_.detail.points.clear();
    // Axis numbers count from 1 while the vector counts from 0. With three axes, number 1 takes
    // element 0, and numbers 0 or 4 give 0.0 instead of reading outside the vector.
    const auto axis = [](const std::vector<float>& axes, int n) {
      return n >= 1 && n <= static_cast<int>(axes.size()) ? axes[static_cast<std::size_t>(n - 1)] : 0.0f;
    };
    // A point stored as (2, 1) gets its x from axisX[1] and its y from axisY[0].
    for (const auto& [v, h] : d.reference.points) session_.detail.points.push_back({axis(m.axisX, v), axis(m.axisY, h)});
    session_.groups = d.reference.groups;
  }
  session_.psi = d.psi;
  for (int k = 0; k < 3; ++k) txtPsi[k].setText(Psi(d.psi[static_cast<std::size_t>(k)], state_.decimalSeparator()));
  // Both boxes get the description because ShowRegionControls hides the first one for a changeable
  // detail, while the second is not touched there.
  tNotes[0].setText(d.description);
  tNotes[1].setText(d.description);
  return true;
}

void frmKatMosty::ShowRegionControls(bool changeable) {
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&cmbAIndex, &Shape5, &Label1[0], &Label1[2], &Label1[3],
                                                              &Label1[4], &Label1[6], &Label1[7], &Label1[9], &txtJmeno,
                                                              &txtL, &txtSirka, &txtVyska})
    c->setVisible(changeable);
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label4, &Label5, &Label1[5], &tNotes[0]})
    c->setVisible(!changeable);
}

// Type "0" is standard, "1" changeable and "2" own. The same button edits in the second tree and
// adds in the third; for a standard detail it keeps its caption but is disabled, as is the delete
// button, whatever the editing setting says.
void frmKatMosty::ApplyDetailTypeLayout() {
  const std::string type = txtExterier.text();
  const bool changeable = type == "1";
  ShowRegionControls(changeable);
  // The mouse handler tests this state, so regions can be picked only in a changeable detail's
  // drawing.
  Picture1.setEnabled(changeable);
  if (changeable) cmdUpravit.setCaption(texts::kEditDetail);
  else if (type != "0") cmdUpravit.setCaption(texts::kAddDetail);
  const bool changes = type != "0" && editingAllowed_;
  cmdUpravit.setEnabled(changes);
  cmdVymazat.setEnabled(changes);
  RefreshUseButton();
}

void frmKatMosty::RefreshUseButton() {
  // In use mode a page takes only a detail the shown tree has chosen: over an empty tree or a category
  // the button would hand an empty name and a zero psi into the page's row.
  cmdPouzit.setEnabled(optPouzit.value() && selectedDetail(SSTab2.tab()).has_value());
}

void frmKatMosty::wireTrees() {
  TreeView1.wire([this](vbf::TreeView& tree) {
    const int k = tree.index();
    tree.NodeClick += [this, k](vbf::Node&) { TreeClick(k); };
    tree.KeyUp += [this, k](int& code, int) {
      if (code == 33 || code == 34 || code == 35 || code == 36 || code == 38 || code == 40) TreeClick(k);
    };
    const auto use = [this, k] {
      // A double click on a category, or on a detail in browse mode, does nothing, because the
      // selection or the enabled button is missing.
      if (selectedDetail(k) && cmdPouzit.enabled()) onUse();
    };
    tree.DblClick += use;
    tree.KeyPress += [use](int& key) {
      if (key == 13) use();
    };
  });
  SSTab2.Click += [this](int) {
    // Tabs and trees share their numbering, so the tab's index selects the tree.
    const int k = SSTab2.tab();
    (void)TreeView1[k].setFocus();
    TreeClick(k);
    // TreeClick does not reach its own refresh when the detail cannot be found, so the button is
    // updated here for the new tab in any case.
    RefreshUseButton();
  };
  cmbAIndex.Click += [this] { showRegion(); };
  Picture1.MouseDown += [this](int, int, vbf::Twips x, vbf::Twips y) {
    // Zero sizes are turned away because the scaling below divides by them.
    if (!Picture1.enabled() || Picture1.width() <= 0 || Picture1.height() <= 0) return;
    // The click is scaled from the box to the scheme's own square: at x = 600 in a box 2400 wide,
    // the hit test receives a quarter of kSchemeSize.
    const int hit = HitTestRegion(session_.detail.model, x * kSchemeSize / Picture1.width(),
                                  y * kSchemeSize / Picture1.height());
    if (hit < 0) return;
    // Clearing the selection first makes a click on the current region count as a change, so it is
    // drawn again.
    cmbAIndex.setListIndex(-1);
    cmbAIndex.setListIndex(hit);
  };
}

// The outcome of saving is ignored, so a position that cannot be stored does not stop the window
// from closing.
void frmKatMosty::savePosition() { (void)shell::SaveFormPosition(state_.store, *this, "frmKatMosty"); }

void frmKatMosty::showInformation(std::string_view text) {
  runtime().host().msgBox(std::string(text), vbf::MsgButtons::OK, vbf::MsgIcon::Information, std::string(texts::kInformation));
}

// Only the message is given; the fields and buttons stay as the last shown detail left them.
void frmKatMosty::warnNotFound() {
  runtime().host().beep();
  runtime().host().msgBox(std::string(texts::kNotFound), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
}

}  // namespace bridges
