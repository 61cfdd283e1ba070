// frm_katalog_kci_commands.cpp: settling the pending edit of the own row (CommitRecord), the window's
// commands (add, copy, save and discard of a new row, delete of a row or a whole category, search) and
// the two buttons that end a modal showing.
#include <string>
#include <vector>

#include "common/number_format.h"
#include "common/number_text.h"
#include "main/calculators/layerconductivity/frm_vzduch.h"
#include "main/catalogues/common/catalogue_data.h"
#include "main/catalogues/materials/material_catalogue.h"
#include "main/catalogues/constructions/construction_dialogs.h"
#include "main/catalogues/constructions/construction_texts.h"
#include "main/catalogues/constructions/frm_katalog_kci.h"
#include "main/dialogs/frm_delete.h"
#include "main/shell/window_placement.h"
#include "platform/db/criterion.h"
#include "platform/forms/error.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace constructions {

namespace {

constexpr int kEscape = 27;
constexpr int kEnter = 13;
constexpr int kF1 = 112;

std::string Key(std::string_view text) {
  return platform::text::to_upper(std::string(platform::text::trim_blanks(text)));
}

}  // namespace

void frmKatalogKci::wireCommands() {
  cmdFind.Click += [this] { searchCatalogue(true); };
  cmdFind2.Click += [this] { searchCatalogue(false); };
  cmdPridat.Click += [this] { addConstruction(false); };
  cmdKopirovat.Click += [this] { addConstruction(true); };
  cmdUlozit.Click += [this] { saveNewConstruction(); };
  cmdNeulozit.Click += [this] { discardNewConstruction(); };
  cmdVymazat.Click += [this] { deleteConstruction(); };
  cmdPouzit.Click += [this] { leave(true); };
  cmdNavrat.Click += [this] { leave(false); };
  cmdHestu.Click += [this] { ImportComposition(); };
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) {
    cmdKatalog[i].Click += [this, i] { TakeLayerMaterial(i); };
    cmdLa[i].Click += [this, i] { ComputeLayerConductivity(i); };
  }
  // The page's type fills the fields of its kind; the new row keeps the name, the notes and the
  // category the user gave it.
  cmdImport.Click += [this] {
    if (importFromPage.empty()) return;
    EditorRecord taken = importFromPage;
    for (const char* own : {"Nazev", "Poznamka", "Kategorie"}) taken.erase(own);
    TakeIntoEditor(taken);
  };
  // A double click or Enter takes the construction chosen in the tree; on a category it only opens or
  // closes the category and takes nothing.
  for (vbf::TreeView* tree : {&TreeView1, &TreeView2}) {
    auto take = [this, tree] {
      const vbf::Node* node = tree->selectedItem();
      if (node && node->childCount() == 0 && cmdPouzit.visible() && cmdPouzit.enabled()) leave(true);
    };
    tree->DblClick += take;
    tree->KeyPress += [take](int& key) {
      if (key == kEnter) take();
    };
  }
  setKeyPreview(true);
  KeyDown += [this](int& key, int) {
    if (key == kF1) {
      key = 0;
      ShowCatalogueFieldHelp();
    } else if (key == kEscape) {
      key = 0;
      leave(false);
    }
  };
}

// Writes the pending changes into the current own row (or the row being added) in one update.
void frmKatalogKci::writePending() {
  auto& rows = Data1.recordset();
  if (adding_) {
    rows.addNew();
    rows.setField("Kategorie", newCategory_);
  } else {
    rows.edit();
  }
  for (const auto& [column, value] : pending_) rows.setField(column, value);
  rows.update();
  pending_.clear();
}

// Settles the own row's pending edit: "Uložit změny?" Yes writes it, No drops it. A write the database
// refuses keeps the edit and says so, instead of ending as if it had been saved. An own catalogue that
// cannot be changed (not open, or its file refuses writing) says so on every move and changes nothing.
// Editing switched off in the catalogue settings is the user's own choice, not a fault: browsing then
// stays quiet, and only a change typed into the shown row is refused, with the same text, and dropped.
void frmKatalogKci::CommitRecord(bool focus_tree, bool keep_shown) {
  vbf::Host& host = runtime().host();
  // The switch opens the catalogue read-only, so its record set is not updatable either.
  const bool cannot_write = !Data1.isOpen() || (!Data1.readOnly && !Data1.recordset().updatable());
  if (cannot_write || Data1.readOnly) {
    if (cannot_write || (recordChanged_ && !pending_.empty()) || adding_) {
      host.beep();
      host.msgBox(texts::kCannotEdit, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, texts::kWarning);
    }
    if (!cannot_write && !adding_) {
      pending_.clear();  // dropped: the row is shown as stored the next time
      recordChanged_ = false;
    }
    return;
  }
  bool store = adding_;
  if (!adding_ && recordChanged_ && !pending_.empty())
    store = host.msgBox(texts::kSaveChanges, vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, texts::kConfirm) ==
            vbf::MsgResult::Yes;
  if (store) {
    // The row is shown again under the name it is stored with: a renamed row by its new name.
    std::string name = adding_ ? txtNazev.text() : Data1.recordset().fieldText("Nazev");
    if (const auto renamed = pending_.find("Nazev"); !adding_ && renamed != pending_.end())
      name = platform::db::to_text(renamed->second);
    const std::string category = adding_ ? newCategory_ : Data1.recordset().fieldText("Kategorie");
    try {
      writePending();
    } catch (const vbf::Error&) {
      host.beep();
      host.msgBox(texts::kCannotEdit, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, texts::kWarning);
      return;
    }
    adding_ = false;
    setMousePointer(vbf::kHourglassPointer);
    Data1.refresh();
    fillTree(true);
    showConstruction(true, name, category);
    setMousePointer(0);
  } else if (recordChanged_) {
    pending_.clear();
    // Dropped: the editor shows the row as stored again. Left on screen, the declined values would
    // greet the next opening of the window (or stay after a declined delete) as if they were the row,
    // and a later save would write only what was typed after them.
    if (!keep_shown) ShowCatalogueRecord();
  }
  recordChanged_ = false;
  if (focus_tree && TreeView1.enabled()) (void)TreeView1.setFocus();
}

bool frmKatalogKci::NameExistsInCategory(const std::string& name, const std::string& category) {
  const std::string wanted_name = Key(name), wanted_category = Key(category);
  for (int i = 1; i <= TreeView1.nodeCount(); ++i) {
    const vbf::Node& node = TreeView1.node(i);
    if (node.childCount() > 0 || !node.parent) continue;
    if (Key(node.text) == wanted_name && Key(node.parent->text) == wanted_category) return true;
  }
  return false;
}

void frmKatalogKci::addConstruction(bool copy) {
  if (!ownShown() || adding_) return;
  const EditorRecord snapshot = copy ? SaveEditorSnapshot() : EditorRecord{};
  CommitRecord(false);
  const std::string category = AskConstructionCategory(runtime(), state_, TreeView1);
  if (category.empty()) return;
  // An empty catalogue has no current row: the row to return to stays the one remembered before.
  if (hasCurrentRow(Data1)) {
    returnName_ = storedText("Nazev");
    returnCategory_ = storedText("Kategorie");
  }
  // An own catalogue that cannot take a row refuses the new one now, with the database's own text,
  // not only after the whole row has been typed. The row is added to the record set when it is
  // saved; a set that cannot be updated refuses the add before it changes anything.
  try {
    if (!Data1.isOpen() || !Data1.recordset().updatable()) Data1.recordset().addNew();
  } catch (const vbf::Error& e) {
    runtime().host().msgBox(e.what(), vbf::MsgButtons::OK, vbf::MsgIcon::None, "");
    return;
  }
  adding_ = true;
  newCategory_ = category;
  pending_.clear();
  setCaption(std::string(texts::kTitleWithCategory) + category);
  Label23[4].setEnabled(true);
  cmbTypKonstrukce.setEnabled(true);
  showListFrames();
  ResetEditorDefaults();
  storeInRecord(editorRecordOfAllKinds());
  if (copy) {
    RestoreEditorSnapshot(snapshot);
    EditorToRecord();
  } else {
    meanFrameWidth_ = 0;  // no frame derived yet: a frame share counts on the standard size itself
  }
  // The standard size's U of the row now in the editor, not of the row shown before it.
  showStandardSizeU();
  recordChanged_ = false;
  if (txtNazev.enabled()) (void)txtNazev.setFocus();
  SSTab2.setEnabled(false);
  TreeView1.setEnabled(false);
  for (vbf::CommandButton* b : {&cmdPouzit, &cmdNavrat, &cmdPridat, &cmdKopirovat, &cmdVymazat}) b->setVisible(false);
  cmdUlozit.setVisible(true);
  cmdNeulozit.setVisible(true);
  offerImportFromPage();
}

void frmKatalogKci::saveNewConstruction() {
  vbf::Host& host = runtime().host();
  if (NameExistsInCategory(txtNazev.text(), newCategory_)) {
    host.beep();
    host.msgBox(texts::kDuplicateName, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, texts::kWarning);
    // The curtain wall's grid tab again, unless its U-value is entered directly (the tab is off then).
    if (SSTab1.tabEnabled(0)) SSTab1.setTab(0);
    if (txtNazev.enabled()) (void)txtNazev.setFocus();
    return;
  }
  EditorToRecord();
  SSTab2.setEnabled(true);
  TreeView1.setEnabled(true);
  CommitRecord(true);
  if (adding_) {
    // Refused by the database: the new row stays open, and so does the adding state. A tree or a tab
    // left usable would show another row in the editor in place of the one being typed.
    SSTab2.setEnabled(false);
    TreeView1.setEnabled(false);
    return;
  }
  browseButtons();
}

void frmKatalogKci::discardNewConstruction() {
  adding_ = false;
  pending_.clear();
  recordChanged_ = false;
  SSTab2.setEnabled(true);
  TreeView1.setEnabled(true);
  browseButtons();
  showConstruction(true, returnName_, returnCategory_);
}

void frmKatalogKci::browseButtons() {
  setCaption(texts::kTitle);
  showRecordCategory(true);
  cmdPouzit.setVisible(optPouzit.value());
  for (vbf::CommandButton* b : {&cmdNavrat, &cmdPridat, &cmdKopirovat, &cmdVymazat}) b->setVisible(true);
  for (vbf::CommandButton* b : {&cmdUlozit, &cmdNeulozit, &cmdImport}) b->setVisible(false);
  Label23[4].setEnabled(false);
  cmbTypKonstrukce.setEnabled(false);
  showListFrames();
}

void frmKatalogKci::deleteConstruction() {
  if (!ownShown() || !Data1.isOpen()) return;
  vbf::Host& host = runtime().host();
  const dialogs::DeleteScope scope = dialogs::AskDeleteScope(runtime(), state_);
  if (scope == dialogs::DeleteScope::Nothing) return;
  // An empty catalogue has no row to name or to delete.
  if (Data1.recordset().eof()) {
    host.beep();
    return;
  }
  const std::string name = storedText("Nazev"), category = storedText("Kategorie");
  const bool whole = scope == dialogs::DeleteScope::WholeCategory;
  host.beep();
  const std::string question = whole ? std::string(texts::kDeleteCategory) + platform::text::to_upper(category) +
                                           std::string(texts::kDeleteCategoryTail)
                                     : std::string(texts::kDeleteItem) + platform::text::to_upper(name) + " ?";
  if (host.msgBox(question, vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, texts::kConfirm) != vbf::MsgResult::Yes) {
    CommitRecord(true);  // declined: back in the tree
    return;
  }
  setMousePointer(vbf::kHourglassPointer);
  try {
    if (whole) {
      if (!catalogues::DeleteMatching(Data1, "katalog", "Kategorie", category))
        throw vbf::Error(platform::db::kReadOnly);
    } else {
      Data1.recordset().remove();
    }
    Data1.refresh();
  } catch (const vbf::Error&) {
    host.beep();
    host.msgBox(texts::kCannotEdit, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, texts::kWarning);
  }
  pending_.clear();
  recordChanged_ = false;
  fillTree(true);
  // The first category and its first row follow, so the caption and the tree name no deleted category.
  if (const auto roots = TreeView1.roots(); !roots.empty()) {
    currentOwnCategory_ = roots.front()->text;
    try {
      Data1.recordset().moveFirst();
    } catch (const vbf::Error&) {
    }
  }
  ShowCatalogueRecord();
  setMousePointer(0);
  if (TreeView1.enabled()) (void)TreeView1.setFocus();
}

void frmKatalogKci::searchCatalogue(bool own) {
  vbf::Host& host = runtime().host();
  const std::string wanted = Key(host.inputBox(texts::kSearchPrompt, texts::kSearchTitle, "").value_or(""));
  if (wanted.empty()) return;
  setMousePointer(vbf::kHourglassPointer);  // the catalogue's pointer while the search runs
  struct NormalPointer {
    frmKatalogKci& page;
    ~NormalPointer() { page.setMousePointer(0); }
  } normal{*this};
  vbf::TreeView& tree = own ? TreeView1 : TreeView2;
  std::vector<FoundConstruction> found;
  for (int i = 1; i <= tree.nodeCount(); ++i) {
    const vbf::Node& node = tree.node(i);
    if (node.childCount() > 0 || !node.parent) continue;
    if (Key(node.text).find(wanted) != std::string::npos) found.push_back({node.text, node.parent->text});
  }
  if (found.empty()) {
    host.beep();
    host.msgBox(texts::kNothingFound, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, texts::kWarning);
    return;
  }
  const auto chosen = ChooseFoundConstruction(runtime(), state_, found);
  if (!chosen || platform::text::trim_blanks(chosen->name).empty()) return;
  std::string name = chosen->name;
  if (own) {
    const std::string renamed = PendingRename(name, chosen->category);
    CommitRecord(false);
    name = NameAfterCommit(name, chosen->category, renamed);
  }
  // Every category closes but the chosen construction's own: a selected node inside a closed
  // category would be out of the user's sight.
  vbf::Node* target = nullptr;
  for (int i = 1; i <= tree.nodeCount(); ++i) {
    vbf::Node& node = tree.node(i);
    if (node.childCount() > 0) node.expanded = false;
    if (!target && node.parent && node.text == name && node.parent->text == chosen->category) target = &node;
  }
  if (target) {
    tree.ensureVisible(*target);
    tree.setSelectedItem(target);
  }
  (own ? currentOwnCategory_ : currentStandardCategory_) = chosen->category;
  showConstruction(own, name, chosen->category);
}

// Only what was taken changes the row ("-100", a return without a choice, leaves it as it was).
// A material from the catalogue fills the whole row, its thickness from the one chosen in the catalogue
// (0 when none was); its numbers come in the locale's notation.
void frmKatalogKci::TakeLayerMaterial(int row) {
  setMousePointer(vbf::kHourglassPointer);  // over the catalogue while the material window is shown
  const auto material = materials::ChooseMaterial(runtime(), state_);
  setMousePointer(0);
  if (material) {
    const char sep = state_.decimalSeparator();
    const auto put = [sep](vbf::TextBox& box, std::string text) {
      common::FixDecimalSeparator(text, sep);
      box.setText(text);
    };
    txtJmeno[row].setText(material->name);
    txtD[row].setText(common::SingleText(material->thickness, sep));  // 0 without a chosen thickness
    put(txtLambda[row], material->lambda);
    put(txtC[row], material->cp);
    put(txtRo[row], material->rho);
    put(txtMi[row], material->mu);
  }
  if (txtJmeno[row].enabled()) (void)txtJmeno[row].setFocus();
}

// The conductivity window starts from the row, the row above and the composition's surface
// resistances and U; it gives back the conductivity and, where it computed them, a positive specific
// heat and density.
void frmKatalogKci::ComputeLayerConductivity(int row) {
  const char sep = state_.decimalSeparator();
  const layerconductivity::LayerHandOver h = layerconductivity::LayerHandOverOf(
      {txtJmeno, txtD, txtLambda, txtC, txtRo, txtNumberNK[0], txtNumberNK[1]}, row, sep);
  // The catalogue keeps none of the window's inputs: the window is cut above its note that says so.
  constexpr int kShortenBy = 525;
  const auto taken = layerconductivity::AskLayerConductivity(
      runtime(), state_, [this] { return materials::ChooseMaterial(runtime(), state_); }, h, kShortenBy);
  if (taken) {
    const auto put = [sep](std::string text, vbf::TextBox& box) {
      common::FixDecimalSeparator(text, sep);
      box.setText(text);
    };
    put(taken->lambda, txtLambda[row]);
    // c and ρ only as a computation that gives them left them.
    const auto take = [sep, &put](const std::string& text, vbf::TextBox& box) {
      if (text != "-100" && common::TextToNumber(text, sep) > 0) put(text, box);
    };
    take(taken->heat, txtC[row]);
    take(taken->density, txtRo[row]);
  }
  if (txtLambda[row].enabled()) (void)txtLambda[row].setFocus();
}

void frmKatalogKci::leave(bool take) {
  if (adding_) return;
  if (ownShown()) CommitRecord(false, take);
  txtVyslStav.setText(take ? "ANO" : "ne");
  savePosition();
  hide();
}

}  // namespace constructions
