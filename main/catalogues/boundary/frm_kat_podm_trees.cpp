// frm_kat_podm_trees.cpp: the two trees of the boundary-condition catalogue (localities, interior space
// types), the navigation by mouse and keys, the storing of the shown record with the rebuilding of the
// trees, the first selection when the window opens and the monthly chart.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/catalogues/boundary/frm_kat_podm.h"
#include "main/catalogues/boundary/monthly_chart.h"
#include "main/catalogues/common/catalogue_data.h"
#include "platform/db/db_value.h"
#include "platform/forms/error.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace boundary {

using common::str;

namespace {

constexpr int kEnterKey = 13;
constexpr std::size_t kMaxCategories = 500;

struct TreeRow {
  std::string category;
  std::string name;
};

// The rows of one kind in the record source's order: exterior (index 0) or interior (index 1).
std::vector<TreeRow> RowsOfKind(const platform::db::RecordSet& rows, int index) {
  namespace db = platform::db;
  std::vector<TreeRow> out;
  db::RecordSet walk = rows.clone();
  for (db::Status s = walk.move_first(); s && !walk.eof(); s = walk.move_next()) {
    int exterior = 0;
    if (auto kind = walk.field("Exterier"); kind && !db::is_null(kind.value()))
      exterior = static_cast<int>(db::to_number(kind.value()).value_or(0));
    if ((exterior == 1) != (index == 0)) continue;
    TreeRow row;
    if (auto category = walk.field("Kategorie"); category && !db::is_null(category.value()))
      row.category = db::to_text(category.value());
    if (auto name = walk.field("Lokalita"); name && !db::is_null(name.value())) row.name = db::to_text(name.value());
    out.push_back(std::move(row));
  }
  return out;
}

std::string Folded(std::string_view text) {
  return platform::text::to_upper(std::string(platform::text::trim_blanks(text)));
}

}  // namespace

void frmKatPodm::BuildTree(int index) {
  vbf::TreeView& tree = TreeView1[index];
  tree.clear();
  if (!Data1.isOpen()) return;
  const std::vector<TreeRow> rows = RowsOfKind(Data1.recordset().clone(), index);
  std::vector<std::string> categories;
  vbf::Node* last = nullptr;
  for (const TreeRow& row : rows) {
    if (std::find(categories.begin(), categories.end(), row.category) != categories.end()) continue;
    if (categories.size() == kMaxCategories || tree.findNode(row.category)) continue;
    categories.push_back(row.category);
    last = &tree.add({}, row.category, row.category);
  }
  for (const TreeRow& row : rows) {
    if (row.name.empty() || !tree.findNode(row.category)) continue;
    if (tree.findNode(row.name)) {
      // A second record of one name (or a name equal to a category) cannot be listed; each one is
      // reported and the build goes on with the next record.
      runtime().host().msgBox("Klíč \"" + row.name + "\" není v seznamu jedinečný.", vbf::MsgButtons::OK,
                              vbf::MsgIcon::None, "");
      continue;
    }
    last = &tree.add(row.category, row.name, row.name);
  }
  if (last) tree.ensureVisible(*last);
  SSPanel3[index].setCaption(std::to_string(tree.nodeCount()) + str(163));
}

void frmKatPodm::CollapseCategories(int index) {
  vbf::TreeView& tree = TreeView1[index];
  for (int i = 1; i <= tree.nodeCount(); ++i)
    if (tree.node(i).childCount() > 0) tree.node(i).expanded = false;
}

bool frmKatPodm::IsNameInTree(int index, const std::string& name) {
  vbf::TreeView& tree = TreeView1[index];
  const std::string wanted = Folded(name);
  setMousePointer(vbf::kHourglassPointer);
  bool found = false;
  for (int i = 1; i <= tree.nodeCount() && !found; ++i) {
    const vbf::Node& node = tree.node(i);
    found = node.childCount() < 1 && Folded(node.text) == wanted;
  }
  setMousePointer(0);
  return found;
}

void frmKatPodm::StoreCurrentRecord(bool focus) {
  vbf::Host& host = runtime().host();
  if (!Data1.isOpen() || !Data1.recordset().updatable()) {
    if (firstShow_) return;  // the window selecting its first records has nothing to store
    host.beep();
    host.msgBox(str(162), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    return;
  }
  try {
    auto& rows = Data1.recordset();
    bool stored = false;
    // The record to return to becomes the stored one only once it is written: a refused write keeps
    // the record shown before for a discarded addition.
    const std::string name = txtNazev.text();
    if (rows.editMode() == vbf::EditMode::Add) {
      rows.update();
      stored = rows.editMode() == vbf::EditMode::None;
    } else {
      const bool confirmed =
          recordChanged_ &&
          host.msgBox(str(161), vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, str(157)) == vbf::MsgResult::Yes;
      if (confirmed) {
        rows.update();
        stored = rows.editMode() == vbf::EditMode::None;
      } else if (recordChanged_ && !rows.eof() && !rows.bof()) {
        // The edits dropped and the stored record shown again, without a move: a find by name could
        // land on another record of the same name.
        rows.cancelUpdate();
      }
    }
    if (stored) {
      rememberedLocality_ = name;
      setMousePointer(vbf::kHourglassPointer);
      adding_ = false;
      reloadAndRebuild();
      (void)findLocality(rememberedLocality_);
      selectFirstOf(SSTab2.tab() == 0 ? 1 : 0);
      setMousePointer(0);
    }
  } catch (const vbf::Error& e) {
    setMousePointer(0);
    if (e.number() == 524) host.beep();
    return;  // the edit stays pending, RecordChanged keeps its value
  }
  recordChanged_ = false;
  if (focus) (void)TreeView1[SSTab2.tab()].setFocus();
}

void frmKatPodm::wireTrees() {
  for (int index : {0, 1}) {
    vbf::TreeView& tree = TreeView1[index];
    tree.NodeClick += [this, index](vbf::Node&) { treeClick(index); };
    tree.DblClick += [this, index] {
      vbf::Node* node = TreeView1[index].selectedItem();
      if (node && node->childCount() < 1 && cmdPouzit.enabled()) leave(true);
    };
    tree.KeyPress += [this, index](int& key) {
      if (key != kEnterKey) return;
      vbf::Node* node = TreeView1[index].selectedItem();
      if (node && node->childCount() < 1 && cmdPouzit.enabled()) leave(true);
    };
    tree.KeyUp += [this, index](int& code, int) {
      switch (code) {
        case vbf::key::PageUp: case vbf::key::PageDown: case vbf::key::End: case vbf::key::Home:
        case vbf::key::Up: case vbf::key::Down:
          treeClick(index);
          break;
        default: break;
      }
    };
  }
  SSTab2.Click += [this](int) {
    vbf::Node* node = TreeView1[SSTab2.tab()].selectedItem();
    if (node && node->childCount() < 1) followNode(node->text);
    enableMonthlyButtons();
  };
  SSTab1.Click += [this](int) {
    if (SSTab1.tab() == 1) enableMonthlyButtons();
  };
}

void frmKatPodm::treeClick(int index) {
  vbf::Node* node = TreeView1[index].selectedItem();
  if (node && node->childCount() < 1) followNode(node->text);
  enableMonthlyButtons();
}

// Offers to store the record shown, then shows the record of the name.
void frmKatPodm::followNode(const std::string& name) {
  const std::string wanted = name;  // the store may rebuild the tree and its nodes
  StoreCurrentRecord(true);
  (void)findLocality(wanted);
  DrawMonthlyChart();
  ShowRecordKind();
}

void frmKatPodm::enableMonthlyButtons() {
  const bool exterior = SSTab4.visible();
  chkPrep.setEnabled(exterior);
  cmdDelta.setEnabled(!exterior);
}

void frmKatPodm::firstShow() {
  SSTab1.setTab(0);
  // The click runs also when the first category has no name to select: it then only sets the
  // monthly buttons for the kind shown.
  selectFirstOf(0);
  treeClick(0);
  selectFirstOf(1);
  firstShow_ = false;
}

void frmKatPodm::DrawMonthlyChart() {
  std::array<float, 12> temperatures{}, humidities{};
  const char sep = separator();
  for (int m = 0; m < 12; ++m) {
    temperatures[m] = common::TextToNumber(txtT[m].text(), sep);
    humidities[m] = common::TextToNumber(txtFi[m].text(), sep);
  }
  runtime().setMousePointer(vbf::kHourglassPointer);
  ::boundary::DrawMonthlyChart(Picture1.canvas(), temperatures, humidities, common::str(276), common::str(277));
  runtime().setMousePointer(0);
}

}  // namespace boundary
