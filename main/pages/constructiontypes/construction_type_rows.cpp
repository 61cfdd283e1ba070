// construction_type_rows.cpp: the row operations of the construction-type page's layer table: copying
// a row into the page's one-row clipboard, deleting a row, inserting an empty or the clipboard's row
// before or after the current one, and the move buttons built from them. Every operation works on the
// record (each row with all its per-layer values), stores it and shows it again. A form the store
// refuses ends the operation before it touches the rows: the form stays as typed.
#include "common/string_table.h"
#include "main/catalogues/common/field_entry.h"
#include "main/dialogs/insertion_dialogs.h"
#include "main/pages/constructiontypes/composition_layers.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace pages {
namespace {

using common::records::CompositionRecord;

// The Edit menu's row items (6 is their separator).
constexpr int kCutRow = 7, kCopyRow = 8, kInsertCopiedRow = 9, kInsertEmptyRow = 10;

}  // namespace

void frmFilebox22::wireRowCommands() {
  vbf::ControlArray<vbf::Menu>& edit = skeleton().mnuUpravyItem;
  const struct {
    int index;
    int text;
    const char* shortcut;
  } items[] = {{6, 0, ""}, {kCutRow, 664, ""}, {kCopyRow, 665, "^{F5}"}, {kInsertCopiedRow, 666, "+{F5}"},
               {kInsertEmptyRow, 667, "{F5}"}};
  for (const auto& item : items) {
    vbf::Menu& m = edit.load(item.index);
    m.setCaption(item.text ? text(item.text) : "-");
    m.setShortcut(item.shortcut);
    m.setVisible(true);
    m.setEnabled(item.index == 6);
  }
  edit[kCutRow].Click += [this] {
    if (CopyLayerRowToClipboard()) DeleteLayerRow();
  };
  edit[kCopyRow].Click += [this] { CopyLayerRowToClipboard(); };
  edit[kInsertCopiedRow].Click += [this] { InsertLayerRow(true, false, false); };
  edit[kInsertEmptyRow].Click += [this] { InsertLayerRow(false, false, false); };
  cmdUpw.wire([this](vbf::CommandButton& b) { b.Click += [this, &b] { MoveLayerUp(b.index()); }; });
  cmdDown.wire([this](vbf::CommandButton& b) { b.Click += [this, &b] { MoveLayerDown(b.index()); }; });
  // The row the operations act on follows the focus in the row's fields.
  auto track = [this](vbf::Control& c) {
    c.GotFocus += [this, &c] {
      activeLayerRow_ = c.index() + 1;
      for (int i = kCutRow; i <= kInsertEmptyRow; ++i) skeleton().mnuUpravyItem[i].setEnabled(true);
    };
    c.LostFocus += [this] {
      activeLayerRow_ = 0;
      for (int i = kCutRow; i <= kInsertEmptyRow; ++i) skeleton().mnuUpravyItem[i].setEnabled(false);
    };
  };
  for (auto* column : {&txtNazev, &txtD, &txtLambda, &txtC, &txtRo})
    column->wire([track](vbf::TextBox& box) { track(box); });
  for (auto* column : {&chkVrstva, &chkU}) column->wire([track](vbf::CheckBox& box) { track(box); });
}

// The Tools menu offers the material catalogue (item 4) while a layer field has the focus and the
// auxiliary calculation (item 6) while a field it serves has it; the status tip says what is at hand.
void frmFilebox22::wireToolHints() {
  vbf::ControlArray<vbf::Menu>& tools = skeleton().mnuPomuckyItem;
  for (int item : {4, 6}) tools[item].setEnabled(false);
  const auto offer = [this](vbf::TextBox& box, bool catalogue, bool auxiliary, int tip) {
    box.GotFocus += [this, catalogue, auxiliary, tip] {
      if (catalogue) skeleton().mnuPomuckyItem[4].setEnabled(static_cast<bool>(context_.pickMaterial));
      if (auxiliary) skeleton().mnuPomuckyItem[6].setEnabled(true);
      pnlTip.setCaption(tip ? text(tip) : std::string());
    };
    box.LostFocus += [this] {
      for (int item : {4, 6}) skeleton().mnuPomuckyItem[item].setEnabled(false);
      pnlTip.setCaption("");
    };
  };
  for (int row = 0; row < kLayers; ++row) {
    offer(txtNazev[row], true, false, 824);
    offer(txtD[row], true, true, 832);
    offer(txtLambda[row], true, true, 832);
    offer(txtC[row], true, false, 824);
    offer(txtRo[row], true, false, 824);
  }
  for (int k : {0, 1, 2, 5}) offer(txtNumber[k], false, true, 834);
  offer(txtNumber[3], false, false, 0);
}

void frmFilebox22::MoveLayerUp(int row) {
  activeLayerRow_ = row + 1;
  if (!CopyLayerRowToClipboard()) return;
  DeleteLayerRow();
  activeLayerRow_ = row;
  InsertLayerRow(true, false, true);
}

void frmFilebox22::MoveLayerDown(int row) {
  activeLayerRow_ = row + 1;
  if (!CopyLayerRowToClipboard()) return;
  DeleteLayerRow();
  InsertLayerRow(true, true, false);
}

bool frmFilebox22::CopyLayerRowToClipboard() {
  if (!StoreCurrentForm()) return false;
  if (activeLayerRow_ < 1 || activeLayerRow_ > kLayers) return true;
  layerClipboard_.emplace(bufferAs<CompositionRecord>(), activeLayerRow_ - 1);
  return true;
}

// The record shown again from the rows as changed, and stored.
void frmFilebox22::finishRowChange(CompositionRecord& r) {
  setBuffer(r);
  ShowFormRecord(kShowOnLoad);
  StoreCurrentForm();
  // The field keeps the focus; its refilled text is selected, ready to be typed over.
  if (auto* box = dynamic_cast<vbf::TextBox*>(activeControl())) catalogues::SelectAll(*box);
}

void frmFilebox22::DeleteLayerRow() {
  if (!StoreCurrentForm()) return;
  auto r = bufferAs<CompositionRecord>();
  const int row = activeLayerRow_;
  if (row >= 1 && row <= kLayers) {
    for (int a = row + 1; a <= kLayers; ++a) constructiontypes::CopyLayerSlot(r, a - 1, r, a - 2);
    constructiontypes::ClearLayerSlot(r, kLayers - 1);
  }
  finishRowChange(r);
}

void frmFilebox22::InsertLayerRow(bool fromClipboard, bool after, bool before) {
  if (!StoreCurrentForm()) return;
  if (fromClipboard && !layerClipboard_) {
    host().beep();
    return;
  }
  const int row = activeLayerRow_;
  auto position = dialogs::InsertRowPosition::Cancelled;
  if (after) {
    position = dialogs::InsertRowPosition::After;
  } else if (before) {
    position = dialogs::InsertRowPosition::Before;
  } else {
    position = dialogs::AskInsertRowPosition(
        runtime(), services().shell,
        fromClipboard ? dialogs::InsertedRow::FromClipboard : dialogs::InsertedRow::Empty, row == kLayers);
    activeLayerRow_ = row;  // whatever the focus did around the dialog
  }
  auto r = bufferAs<CompositionRecord>();
  int target = 0;  // 1-based; 0: nothing inserted
  if (position == dialogs::InsertRowPosition::Before && row >= 1 && row <= kLayers) {
    for (int a = kLayers; a >= row + 1; --a) constructiontypes::CopyLayerSlot(r, a - 2, r, a - 1);
    target = row;
  } else if (position == dialogs::InsertRowPosition::After && row >= 1 && row < kLayers) {
    for (int a = kLayers; a >= row + 2; --a) constructiontypes::CopyLayerSlot(r, a - 2, r, a - 1);
    target = row + 1;
  }
  if (target > 0) {
    if (fromClipboard) constructiontypes::CopyLayerSlot(layerClipboard_->first, layerClipboard_->second, r, target - 1);
    else constructiontypes::ClearLayerSlot(r, target - 1);
  }
  finishRowChange(r);
}

}  // namespace pages
