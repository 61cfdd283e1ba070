/*
 * Lets the user browse, edit, add and delete photovoltaic panels, or pick one for use. panels_ is
 * the loaded list and current_ an index into it; a choice in the tree runs through nodeChosen,
 * StorePanel and GoToPanel to showPanel, which fills the fields. Edits only set changed_;
 * StorePanel asks, gathers the fields, updates the store and reloads, after which the panel is
 * found again by name and category because old indexes no longer hold. While adding_ is set,
 * current_ is empty and the tree disabled, until SaveNewPanel or DiscardNewPanel ends the mode.
 */
#include "main/catalogues/pvpanels/frm_kat_fv.h"

#include <algorithm>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/catalogues/pvpanels/form_layouts.h"
#include "main/dialogs/category_dialogs.h"
#include "main/dialogs/frm_delete.h"
#include "main/shell/window_placement.h"
#include "platform/forms/error.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pvpanels {
namespace {

using common::str;

constexpr vbf::Twips kFieldWidth = 780, kMarkedWidth = 645;

// label and phrase are string-table numbers, lower and upper the limits tested when a field is
// left. An entry's position is also the index of its text box, its marker and its slot in
// PvPanel::values, so the order must not change on its own.
struct ValueField {
  int label;
  const char* unit;
  float lower, upper;
  int phrase;
};
// Index 4 has no unit, and lblUnit is built without an element 4, which is why loadTexts asks
// exists first.
constexpr ValueField kFields[] = {{16696, "m2", 0.1f, 10, 15633},  {16697, "%/K", -1, 0, 15635},
                                  {16698, "%", 0, 30, 15634},      {16699, "C", 20, 80, 15637},
                                  {16700, "", 0.01f, 0.3f, 15636}, {16702, "%", 0, 10, 15638}};

std::string Folded(std::string_view text) { return platform::text::to_lower(platform::text::trim_blanks(text)); }

bool ForbiddenInName(int key) { return key == '{' || key == ',' || key == '}' || key == '\\'; }

}  // namespace

frmKatFV::frmKatFV(vbf::Runtime& rt, shell::ShellState& state)
    : vbf::Form(rt, "frmKatFV"), SSTab2(*this, "SSTab2"), SSTab1(*this, "SSTab1"),
      Outline1(*this, "Outline1", &SSTab2), SSPanel3(*this, "SSPanel3", &SSTab2),
      txtNazev(*this, "txtNazev", {0, 1}, &SSTab1), lblNazev(*this, "lblNazev", {0, 1}, &SSTab1),
      txtNumberFV(*this, "txtNumberFV", {0, 1, 2, 3, 4, 5}, &SSTab1),
      cmdNumberFV(*this, "cmdNumberFV", {0, 1, 2, 3, 4, 5}, &SSTab1),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5}, &SSTab1), lblUnit(*this, "lblUnit", {0, 1, 2, 3, 5}, &SSTab1),
      tNotes(*this, "tNotes", &SSTab1), cmdPouzit(*this, "cmdPouzit"), cmdNavrat(*this, "cmdNavrat"),
      cmdPridat(*this, "cmdPridat"), cmdVymazat(*this, "cmdVymazat"), cmdUlozit(*this, "cmdUlozit"),
      cmdNeulozit(*this, "cmdNeulozit"), chkShow(*this, "chkShow"), optPouzit(*this, "optPouzit"),
      txtLambda(*this, "txtLambda"), state_(state) {
  SSTab2.setTabs(1);
  SSTab1.setTabs(2);
  SSTab1.tabsPerRow = 2;
  vbf::applyLayout(*this, kPvPanelCatalogueLayout);
  for (vbf::Control* hidden : std::initializer_list<vbf::Control*>{&chkShow, &optPouzit, &txtLambda, &cmdUlozit,
                                                                   &cmdNeulozit})
    hidden->setVisible(false);
  // The hidden controls carry state: chkShow turns 0 when the catalogue cannot be opened,
  // optPouzit decides whether browsingButtons shows cmdPouzit again, and txtLambda receives the
  // result in leave.
  chkShow.setValue(1);
  optPouzit.setValue(true);
  tNotes.setMultiLine(true);
  loadTexts();
  wireFields();
  Outline1.NodeClick += [this](vbf::Node& node) { nodeChosen(node); };
  // A panel reached by the keys is shown once the key is released, as after its click.
  Outline1.KeyUp += [this](int& key, int) {
    // Return belongs to KeyDown, which uses the panel; its release must not choose the node as
    // well.
    if (key == vbf::key::Return) return;
    if (vbf::Node* node = Outline1.selectedItem()) nodeChosen(*node);
  };
  const auto use = [this] {
    const vbf::Node* node = Outline1.selectedItem();
    if (node != nullptr && node->children.empty() && cmdPouzit.visible() && cmdPouzit.enabled()) leave("ANO");
  };
  Outline1.DblClick += use;
  Outline1.KeyDown += [use](int& key, int) {
    if (key != vbf::key::Return) return;
    key = 0;
    use();
  };
  cmdPouzit.Click += [this] { leave("ANO"); };
  cmdNavrat.Click += [this] { leave("-100"); };
  cmdPridat.Click += [this] { AddPanel(); };
  cmdUlozit.Click += [this] { SaveNewPanel(); };
  cmdNeulozit.Click += [this] { DiscardNewPanel(); };
  cmdVymazat.Click += [this] { DeletePanel(); };
  Load += [this] { openCatalogue(); };
  QueryUnload += [this](bool& cancel) {
    if (!changed_) return;
    if (!adding_) return StorePanel();  // the data source closing asks about the changes
    // A panel being added and typed into is not lost silently: stored when the user wants it, under
    // the same rules as by "Uložit" (a name already used keeps the window open on it).
    if (runtime().host().msgBox(str(161), vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, str(28)) != vbf::MsgResult::Yes)
      return;
    SaveNewPanel();
    // SaveNewPanel clears adding_ once it has tried the insert, even a failed one; it stays set
    // only for a name already used, and then the unload is cancelled.
    cancel = adding_;
  };
  Unload += [this] { (void)shell::SaveFormPosition(state_.store, *this, "frmKatFV"); };
}

void frmKatFV::nodeChosen(vbf::Node& node) {
  if (!node.children.empty() || adding_) return;
  // Storing may rebuild the tree: the node is read before. A category none of whose panels has a name
  // has no children: it is its own category, and the search falls back to the first panel.
  const std::string name = node.text, category = node.parent != nullptr ? node.parent->text : node.text;
  // A second click on the panel already shown ends here and does not go through StorePanel, which
  // would announce a read-only catalogue once more.
  if (current_ && panels_[*current_].name == name && panels_[*current_].category == category && !changed_) return;
  StorePanel();
  currentCategory_ = category;
  GoToPanel(name, currentCategory_);
}

void frmKatFV::loadTexts() {
  setCaption(str(16692));
  SSTab2.setTabCaption(0, str(8969) + "  ");
  SSTab1.setTabCaption(0, str(16693));
  SSTab1.setTabCaption(1, str(16694));
  for (int i = 0; i < 2; ++i) lblNazev[i].setCaption(str(16695));
  for (int i = 0; i < 6; ++i) {
    Label1[i].setCaption(str(kFields[i].label));
    if (lblUnit.exists(i)) lblUnit[i].setCaption(kFields[i].unit);
  }
  const std::pair<vbf::CommandButton*, int> buttons[] = {{&cmdPouzit, 257}, {&cmdNavrat, 180}, {&cmdPridat, 258},
                                                         {&cmdVymazat, 259}, {&cmdUlozit, 260}, {&cmdNeulozit, 184}};
  for (const auto& [button, text] : buttons) button->setCaption(str(text));
}

// Setting a text from code raises Change as typing does, hence the flags: showing_ mutes the
// handlers while fields are filled, copyingName_ while one name field is copied to the other.
void frmKatFV::wireFields() {
  const char sep = state_.decimalSeparator();
  vbf::Host& host = runtime().host();
  for (int i = 0; i < 2; ++i) {
    vbf::TextBox& name = txtNazev[i];
    calculators::SelectAllOnFocus(name);
    name.KeyPress += [&host](int& key) {
      if (ForbiddenInName(key)) {
        host.beep();
        key = 0;
      }
    };
    name.Change += [this, i] {
      if (showing_ || copyingName_) return;
      changed_ = true;
      // Both fields show the one name; the one the user typed into last is the one stored.
      typedName_ = i;
      // The copy runs from the first field to the second only. Without copyingName_ the second
      // field's Change would set typedName_ to 1.
      if (i == 0 && txtNazev[1].text() != txtNazev[0].text()) {
        copyingName_ = true;
        txtNazev[1].setText(txtNazev[0].text());
        copyingName_ = false;
      }
    };
    name.LostFocus += [this, &name, &host] {
      if (showing_ || !changed_) return;
      std::string text(platform::text::trim_blanks(name.text()));
      // A comma can still arrive other than by a key press; it is cut with everything after it, so
      // "Mono, 400 W" becomes "Mono".
      if (const auto comma = text.find(','); comma != std::string::npos) {
        host.beep();
        host.msgBox(str(243), vbf::MsgButtons::OK, vbf::MsgIcon::Information, str(28));
        text = text.substr(0, comma);
      }
      if (text != name.text()) name.setText(text);
    };
  }
  tNotes.Change += [this] {
    if (!showing_) changed_ = true;
  };
  for (int i = 0; i < 6; ++i) {
    vbf::TextBox& box = txtNumberFV[i];
    vbf::CommandButton& marker = cmdNumberFV[i];
    marker.setVisible(false);
    calculators::WireNumberField(host, box, sep, {.swallowEnter = false, .leave = {}});
    // Shared by the two handlers below and kept alive by them; a plain local would be gone when
    // they run.
    auto edited = std::make_shared<bool>(false);
    box.Change += [this, &box, &marker, edited] {
      // Done before the showing_ test, so a marker left from the former panel also goes when
      // another one fills the field.
      marker.setVisible(false);
      box.setWidth(kFieldWidth);
      if (showing_) return;
      changed_ = true;
      *edited = true;
    };
    box.LostFocus += [this, &box, &marker, &host, edited, i, sep] {
      // Only a typed value is rewritten, not one merely passed through. setText raises Change,
      // which sets the flag again, so the reset has to follow it.
      if (*edited) box.setText(common::PlainNumberText(common::TextToNumber(box.text(), sep), sep));
      *edited = false;
      // A value outside the limits is marked but kept: 12 in the first field exceeds 10, so the
      // box narrows from 780 to 645 twips and its marker appears.
      if (common::IsOutsideLimits(common::TextToNumber(box.text(), sep), kFields[i].lower, kFields[i].upper)) {
        host.beep();
        box.setWidth(kMarkedWidth);
        marker.setVisible(true);
      }
    };
    marker.Click += [this, &box, &marker, &host, i, sep] {
      common::CheckValueLimits(host, str(kFields[i].phrase), common::TextToNumber(box.text(), sep), kFields[i].lower,
                               kFields[i].upper, sep);
      // The marker goes although the value is unchanged; focus returns to the box, and leaving it
      // runs the check again.
      marker.setVisible(false);
      box.setWidth(kFieldWidth);
      if (box.enabled()) box.setFocus();
    };
  }
}

// Any value but "False" counts as true, a missing setting included.
bool frmKatFV::sorted() const { return state_.store.get("Kalorin2023OXA", "PVCat Directory", "Sorting", "True") != "False"; }

bool frmKatFV::editable() const {
  return state_.store.get("Kalorin2023OXA", "PVCat Directory", "Enabled", "True") != "False";
}

void frmKatFV::openCatalogue() {
  store_ = PvPanelStore::Open(state_.dirs.PvCatalogueDir, editable());
  if (!store_) {
    runtime().host().beep();
    runtime().host().msgBox(str(164), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
    chkShow.setValue(0);
    return;
  }
  if (!editable()) {
    cmdPridat.setEnabled(false);
    cmdVymazat.setEnabled(false);
  }
  reload();
  // The first display: the first category opened on its first panel.
  SSTab1.setTab(0);
  const auto roots = Outline1.roots();
  if (!roots.empty()) {
    vbf::Node* first = roots.front();
    first->expanded = true;
    currentCategory_ = first->text;
    // A first category whose panels have no names is chosen itself, which shows its first panel.
    vbf::Node* chosen = first->children.empty() ? first : first->children.front();
    Outline1.setSelectedItem(chosen);
    // For a bare category this passes the category's own text as the name; when no panel bears it,
    // GoToPanel falls back to index 0, which lies in the first category because categories follow
    // the order of their first panel.
    GoToPanel(chosen->text, currentCategory_);
  } else {
    showPanel(std::nullopt);
  }
}

// Afterwards current_ may point at another panel or past the end, so callers go on to GoToPanel or
// showPanel. When Load fails, the former list stays and the tree is rebuilt from it.
void frmKatFV::reload() {
  runtime().setMousePointer(vbf::kHourglassPointer);
  if (auto loaded = store_->Load(sorted())) panels_ = std::move(*loaded);
  BuildPanelTree();
  CollapseCategories();
  runtime().setMousePointer(0);
}

// Categories in the order of their first panel, panels below them in the catalogue's order; a panel
// without a name has no node, and of two panels of one name in a category only the first has one (a
// renamed panel can repeat a name: the tree says so and goes on).
void frmKatFV::BuildPanelTree() {
  Outline1.clear();
  for (const PvPanel& p : panels_)
    if (Outline1.findNode(p.category) == nullptr) (void)Outline1.add("", p.category, p.category);
  vbf::Node* last = nullptr;
  for (const PvPanel& p : panels_) {
    if (p.name.empty()) continue;
    try {
      last = &Outline1.add(p.category, p.category + p.name, p.name);
    } catch (const vbf::Error& e) {
      runtime().host().msgBox(e.what(), vbf::MsgButtons::OK, vbf::MsgIcon::None, str(28));
    }
  }
  if (last != nullptr) Outline1.ensureVisible(*last);
  // Counts the list, not the nodes, so panels without a node are included.
  SSPanel3.setCaption(std::to_string(panels_.size()) + str(163));
}

void frmKatFV::CollapseCategories() {
  for (vbf::Node* root : Outline1.roots()) root->expanded = false;
}

std::optional<PvPanel> frmKatFV::shownPanel() const {
  if (!current_) return std::nullopt;
  return panels_[*current_];
}

// Fills the fields from the list, or empties them without an index. Typed text not yet stored is
// lost, which storeShownPanel uses to drop edits; typedName_ can return to 0 because both fields
// hold the same name again.
void frmKatFV::showPanel(std::optional<std::size_t> index) {
  current_ = index;
  showing_ = true;
  const char sep = state_.decimalSeparator();
  const PvPanel blank;
  const PvPanel& p = index ? panels_[*index] : blank;
  for (int i = 0; i < 2; ++i) txtNazev[i].setText(p.name);
  for (int i = 0; i < 6; ++i)
    txtNumberFV[i].setText(index ? common::PlainNumberText(p.values[static_cast<std::size_t>(i)], sep) : "");
  tNotes.setText(p.note);
  showing_ = false;
  changed_ = false;
  typedName_ = 0;
  if (index) {
    setCaption(str(16703) + p.category);
    // A panel without a name has no node of its own: its category's node stands for it.
    if (vbf::Node* node = Outline1.findNode(p.name.empty() ? p.category : p.category + p.name)) {
      // reload has collapsed the categories, so the one holding the panel is opened again.
      if (node->parent != nullptr) node->parent->expanded = true;
      Outline1.setSelectedItem(node);
    }
  }
}

// Names must match exactly, and of equal ones the first in the list is shown. A match leaves
// currentCategory_ alone, so callers set it themselves; the fallback sets it to the first
// category.
void frmKatFV::GoToPanel(const std::string& name, const std::string& category) {
  for (std::size_t i = 0; i < panels_.size(); ++i)
    if (panels_[i].name == name && panels_[i].category == category) return showPanel(i);
  const auto roots = Outline1.roots();
  currentCategory_ = roots.empty() ? std::string() : roots.front()->text;
  showPanel(panels_.empty() ? std::nullopt : std::optional<std::size_t>(0));
}

// Compares without regard to case and outer blanks, within one category; the same name in another
// category is free, and nameless panels do not count.
bool frmKatFV::IsPanelNameUsed(const std::string& name, const std::string& category) const {
  const std::string n = Folded(name), c = Folded(category);
  return std::any_of(panels_.begin(), panels_.end(), [&](const PvPanel& p) {
    return !p.name.empty() && Folded(p.name) == n && Folded(p.category) == c;
  });
}

// Starts from the shown panel, so what the fields do not hold, such as id and category, is carried
// along; while adding there is none, and SaveNewPanel fills both in.
PvPanel frmKatFV::gathered() const {
  PvPanel p = current_ ? panels_[*current_] : PvPanel{};
  const char sep = state_.decimalSeparator();
  p.name = std::string(platform::text::trim_blanks(txtNazev[typedName_].text()));
  for (int i = 0; i < 6; ++i) p.values[static_cast<std::size_t>(i)] = common::TextToNumber(txtNumberFV[i].text(), sep);
  p.note = tNotes.text();
  return p;
}

void frmKatFV::refuseWrite() {
  runtime().host().beep();
  runtime().host().msgBox(str(162), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
}

// Clears changed_ also after a refused write, where the typed values stay in the fields, so
// closing the window does not raise the matter again.
void frmKatFV::StorePanel() {
  storeShownPanel();
  changed_ = false;
  if (Outline1.enabled()) (void)Outline1.setFocus();
}

void frmKatFV::storeShownPanel() {
  if (store_->readOnly() || !editable()) {
    // Every store of a catalogue that may not be changed says so, typed into or not: nothing is
    // written, and the values stay as the user typed them (a use-mode caller takes them).
    refuseWrite();
    return;
  }
  if (!changed_ || !current_) {
    showPanel(current_);  // any change dropped
    return;
  }
  if (runtime().host().msgBox(str(161), vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, str(28)) != vbf::MsgResult::Yes) {
    showPanel(current_);
    return;
  }
  // Taken by value before reload replaces panels_; its name may be a new one, and the panel is
  // found again by it.
  const PvPanel panel = gathered();
  if (!store_->Update(panel)) {
    showPanel(current_);
    return;
  }
  reload();
  currentCategory_ = panel.category;
  GoToPanel(panel.name, panel.category);
}

void frmKatFV::AddPanel() {
  StorePanel();
  if (store_->readOnly() || !editable()) return;  // the store has just said that nothing can be written
  dialogs::frmVyberFV chooser(runtime(), Outline1);
  newCategory_ = dialogs::AskCategory(chooser, state_);
  if (newCategory_.empty()) return;
  // "Neuložit" comes back to the panel shown now, in its own category.
  if (current_) {
    previousName_ = panels_[*current_].name;
    currentCategory_ = panels_[*current_].category;
  } else {
    previousName_.clear();
  }
  adding_ = true;
  // With no current panel, gathered starts from a blank one and nothing of the former panel slips
  // into the new one.
  current_.reset();
  showing_ = true;
  for (int i = 0; i < 2; ++i) txtNazev[i].setText("");
  for (int i = 0; i < 6; ++i) txtNumberFV[i].setText("");
  tNotes.setText("");
  showing_ = false;
  changed_ = false;
  typedName_ = 0;
  setCaption(str(16703) + newCategory_);
  SSTab1.setTab(0);
  Outline1.setEnabled(false);
  for (vbf::CommandButton* b : {&cmdPouzit, &cmdNavrat, &cmdPridat, &cmdVymazat}) b->setVisible(false);
  cmdUlozit.setVisible(true);
  cmdNeulozit.setVisible(true);
  if (txtNazev[0].enabled()) txtNazev[0].setFocus();
}

void frmKatFV::SaveNewPanel() {
  PvPanel panel = gathered();
  panel.id = 0;
  panel.category = newCategory_;
  // The default name meets the same check: a second unnamed panel in one category is refused until
  // it gets another name.
  if (panel.name.empty()) {
    panel.name = str(16704);
    txtNazev[0].setText(panel.name);
  }
  if (IsPanelNameUsed(panel.name, newCategory_)) {
    runtime().host().beep();
    runtime().host().msgBox(str(16705), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
    SSTab1.setTab(0);
    if (txtNazev[0].enabled()) txtNazev[0].setFocus();
    return;
  }
  const auto id = store_->Insert(panel);
  // The adding mode ends whether or not the insert succeeded; without an id the form goes back to
  // the panel shown before and the typed values are dropped.
  adding_ = false;
  Outline1.setEnabled(true);
  browsingButtons();
  if (!id) {
    refuseWrite();
    currentCategory_ = currentCategory_.empty() ? newCategory_ : currentCategory_;
    GoToPanel(previousName_, currentCategory_);
    return;
  }
  reload();
  currentCategory_ = newCategory_;
  GoToPanel(panel.name, newCategory_);
}

// Drops the typed values without asking. In an empty catalogue no panel matches, and GoToPanel
// shows empty fields.
void frmKatFV::DiscardNewPanel() {
  adding_ = false;
  Outline1.setEnabled(true);
  browsingButtons();
  GoToPanel(previousName_, currentCategory_);
}

void frmKatFV::browsingButtons() {
  cmdPouzit.setVisible(optPouzit.value());
  for (vbf::CommandButton* b : {&cmdNavrat, &cmdPridat, &cmdVymazat}) b->setVisible(true);
  cmdUlozit.setVisible(false);
  cmdNeulozit.setVisible(false);
}

void frmKatFV::DeletePanel() {
  const dialogs::DeleteScope scope = dialogs::AskDeleteScope(runtime(), state_);
  if (scope == dialogs::DeleteScope::Nothing) return;
  vbf::Host& host = runtime().host();
  if (!current_) {
    host.beep();
    return;
  }
  if (store_->readOnly() || !editable()) {
    refuseWrite();
    return;
  }
  const PvPanel panel = panels_[*current_];
  host.beep();
  const bool whole = scope == dialogs::DeleteScope::WholeCategory;
  const std::string question = whole ? str(172) + platform::text::to_upper(panel.category) + str(173)
                                     : str(16706) + platform::text::to_upper(panel.name) + " ?";
  if (host.msgBox(question, vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, str(28)) != vbf::MsgResult::Yes) {
    // Answering no still settles edits of the shown panel and puts the focus back on the tree.
    StorePanel();
    return;
  }
  if (whole ? !store_->RemoveCategory(panel.category) : !store_->Remove(panel.id)) return;
  reload();
  const auto roots = Outline1.roots();
  // The old index means nothing in the new list, so the display starts over at the first panel, or
  // empty when none is left.
  currentCategory_ = roots.empty() ? std::string() : roots.front()->text;
  showPanel(panels_.empty() ? std::nullopt : std::optional<std::size_t>(0));
  if (Outline1.enabled()) Outline1.setFocus();
}

void frmKatFV::leave(const char* result) {
  // Edits are settled and the result is written before the form hides; hiding instead of unloading
  // keeps the fields readable.
  StorePanel();
  txtLambda.setText(result);
  hide();
}

}  // namespace pvpanels
