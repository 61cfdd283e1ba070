// frm_katalog_commands.cpp: writing the edits of the own catalogue (CommitOwnRecord) and the
// window's commands: search, add, copy, save and discard of a new material, delete of a material or
// a whole category, the permeability temperature and the information on the computed conductivity.
#include <cmath>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "main/catalogues/common/catalogue_data.h"
#include "main/catalogues/common/catalogue_options.h"
#include "main/catalogues/materials/frm_katalog.h"
#include "main/catalogues/materials/material_dialogs.h"
#include "main/catalogues/materials/material_texts.h"
#include "main/catalogues/materials/material_trees.h"
#include "main/dialogs/frm_delete.h"
#include "platform/db/criterion.h"
#include "platform/forms/error.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace materials {
namespace {

// Serves only the wording of the delete question. The delete itself gets the name as stored,
// because a changed spelling could miss its rows.
std::string Upper(const std::string& text) { return platform::text::to_upper(text); }

}  // namespace

// Search and add each exist once, with a flag for the variant: own or standard catalogue, blank or
// copied material. A change in either method therefore acts on both of its buttons.
void frmKatalog::wireCommands() {
  cmdFind.Click += [this] { searchCatalogue(true); };
  cmdFind2.Click += [this] { searchCatalogue(false); };
  cmdPridat.Click += [this] { addOwnMaterial(false); };
  cmdKopie.Click += [this] { addOwnMaterial(true); };
  cmdUlozit.Click += [this] { saveNewMaterial(); };
  cmdNeulozit.Click += [this] { discardNewMaterial(); };
  cmdVymazat.Click += [this] { deleteOwnMaterial(); };
  cmdSet.Click += [this] { setPermeabilityTemperature(); };
  Command1.Click += [this] { showConductivityInfo(); };
}

// The uniqueness rule of the own catalogue: a material of the own tree already has this name.
bool frmKatalog::ownNameExists(std::string_view name) {
  setMousePointer(vbf::kHourglassPointer);
  const bool found = NameInTree(TreeView1, name);
  setMousePointer(0);
  return found;
}

// The pending name is the own twin's: the name field shows the standard material while that tab is up.
bool frmKatalog::pendingNameClashes() {
  // The flags have to be tested first. The tree already holds the current record under its own
  // name, so after an edit of a number alone the look-up would find that very record and call it a
  // duplicate.
  return (adding_ || nameChanged_) && ownNameExists(txtNazevClip[0].text());
}

// The order matters: the records are read again, the trees are built from them, the position is
// set by name, and only then is the current record displayed. When the name is not found, the
// display simply follows whatever record is current.
void frmKatalog::reloadOwnAt(const std::string& name) {
  setMousePointer(vbf::kHourglassPointer);
  Data1.refresh();
  buildOwnTrees();
  (void)catalogues::FindRecord(Data1, "nazev", name);
  showMaterialRecord();
  setMousePointer(0);
}

// Settles the own record's pending edit. A write the database refuses keeps the edit pending and
// says so, instead of ending silently as if it had been saved.
void frmKatalog::commitOwnRecord(bool focus_tree) {
  vbf::Host& host = runtime().host();
  auto refuse = [&host] {
    host.beep();
    host.msgBox(texts::kCannotEdit, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, texts::kWarning);
  };
  // Both refusals return before the flags are cleared and before the focus moves, so the edit
  // still counts as pending afterwards.
  if (!Data1.isOpen() || !Data1.recordset().updatable()) {
    refuse();
    return;
  }
  try {
    // A new material is written without a question, and its name is not tested here:
    // saveNewMaterial has done that before calling.
    if (adding_) {
      // Read before the update, while the twin surely still holds the name being written; the
      // reload needs it to find the record again.
      const std::string name = txtNazevClip[0].text();
      Data1.recordset().update();
      // Cleared only once the update has returned. If it throws, adding_ stays true, and
      // saveNewMaterial reads that as the sign of a failed write.
      adding_ = false;
      returnMaterialName_ = name;
      reloadOwnAt(returnMaterialName_);
    } else {
      // Stays false after the answer No and also after a name clash. Both then end in
      // cancelUpdate, so a clashing name drops the record's other pending edits with it.
      bool accepted = false;
      if (recordChanged_ &&
          host.msgBox(texts::kSaveChanges, vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, texts::kConfirm) ==
              vbf::MsgResult::Yes) {
        if (pendingNameClashes()) {
          host.beep();
          host.msgBox(texts::kDuplicateName, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, texts::kWarning);
        } else {
          accepted = true;
        }
      }
      if (accepted) {
        const std::string name = txtNazevClip[0].text();
        Data1.recordset().update();
        returnMaterialName_ = name;
        reloadOwnAt(returnMaterialName_);
      } else if (recordChanged_) {
        // Dropped: the twins read the current record again. A look-up by its name would not do: it
        // compares without letter case and could land on another record, or on none for a nameless one.
        Data1.recordset().cancelUpdate();
      }
    }
  } catch (const vbf::Error&) {
    refuse();
    return;
  }
  // Reached when the edit was written, was dropped, or never existed.
  recordChanged_ = nameChanged_ = false;
  if (focus_tree) (void)TreeView1.setFocus();
}

void frmKatalog::searchCatalogue(bool own) {
  vbf::Host& host = runtime().host();
  const auto answer = host.inputBox(texts::kSearchPrompt, texts::kSearchTitle, "");
  // A cancelled prompt and a blank entry both become an empty text and end the search without a
  // message. Otherwise any part of a name matches: " BETON " becomes "beton" and finds
  // "Železobeton".
  const std::string wanted = platform::db::fold_case(std::string(platform::text::trim_blanks(answer.value_or(""))));
  if (wanted.empty()) return;
  setMousePointer(vbf::kHourglassPointer);
  vbf::TreeView& tree = own ? TreeView1 : TreeView2;
  vbf::TreeView& lambda = own ? trvLambda1 : trvLambda2;
  vbf::TreeView& mu = own ? trvMi1 : trvMi2;
  std::vector<FoundMaterial> found;
  // Nodes count from 1, and the same index is used in all three trees. The conductivity and mu
  // trees must therefore hold their nodes in exactly the order of the name tree, or a hit would be
  // listed with another material's values.
  for (int i = 1; i <= tree.nodeCount(); ++i) {
    const vbf::Node& node = tree.node(i);
    // A node with children is a category heading, not a material.
    if (node.childCount() > 0) continue;
    const std::string text = platform::db::fold_case(std::string(platform::text::trim_blanks(node.text)));
    if (text.find(wanted) == std::string::npos) continue;
    found.push_back({node.text, lambda.node(i).text, mu.node(i).text});
  }
  if (found.empty()) {
    setMousePointer(0);
    host.beep();
    host.msgBox(texts::kNothingFound, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, texts::kWarning);
    return;
  }
  const std::optional<std::string> chosen = ChooseFoundMaterial(runtime(), state_, found);
  if (chosen && !platform::text::trim_blanks(*chosen).empty()) {
    // Collapsed first, so that of all the groups only the one holding the chosen material ends up
    // open.
    CollapseTree(tree);
    (void)catalogues::FindRecord(own ? Data1 : Data2, "nazev", *chosen);
    showMaterialRecord();
    // The found material shown where it stands: its group opened and its row selected.
    if (vbf::Node* node = tree.findNode(*chosen)) {
      tree.ensureVisible(*node);
      tree.setSelectedItem(node);
    }
  }
  setMousePointer(0);
}

// Runs in a fixed order: take the shown values, settle the pending edit, ask for the category,
// start the record, refill the fields, lock the window. Every early return comes before adding_ is
// set, so the window then stays in its normal mode.
void frmKatalog::addOwnMaterial(bool copy) {
  struct Taken {
    std::string text;
    vbf::TextBox* box;
  };
  std::vector<Taken> taken;
  std::vector<std::string> thicknesses;
  int condensing = 0, weather = 0;
  // Taken before commitOwnRecord, which may reload or cancel the record and so change the fields.
  // The copy thus carries what was on screen at the click, even if the user then declines to save
  // those edits.
  if (copy) {
    for (vbf::TextBox* box : {&txtNazev, &txtLambdaP, &txtCp, &txtRop, &txtMip, &txtDeltaP, &txtLambdaK, &txtZw,
                              &txtFu, &txtWmk, &txtZ2, &txtWmp, &txtTi, &txtFii, &txtMi[0], &txtMi[1], &tNotes})
      taken.push_back({box->text(), box});
    // Indexes 0 to 100 pass, so at most 101 thicknesses are copied.
    for (int i = 0; i < cmbD.listCount() && i <= 100; ++i) thicknesses.push_back(cmbD.list(i));
    condensing = chkKondenzuje.value();
    weather = chkNaStyku.value();
  }
  if (!ownShown()) return;
  commitOwnRecord(true);
  std::optional<std::string> preset;
  if (copy) preset = fieldText(Data1, "Kategorie");
  const std::string category = AskMaterialCategory(runtime(), state_, TreeView1, preset);
  if (category.empty()) return;
  cmbD.clear();
  // Noted before addNew leaves this record; discardNewMaterial uses it to come back here.
  returnMaterialName_ = fieldText(Data1, "nazev");
  try {
    Data1.recordset().addNew();
    // The category is chosen in the dialog and is not among the fields refilled below, so it goes
    // into the new record directly.
    Data1.recordset().setField("Kategorie", platform::db::Value(category));
  } catch (const vbf::Error& e) {
    runtime().host().msgBox(e.what(), vbf::MsgButtons::OK, vbf::MsgIcon::None, "");
    return;
  }
  adding_ = true;
  setCaption(std::string(texts::kCaptionOwn) + "   " + category);
  showMaterialRecord();
  SSTab1.setTab(0);
  (void)txtNazev.setFocus();
  // Must follow showMaterialRecord, which would otherwise replace the copied values with those of
  // the new record. Only the name and the notes are trimmed; number texts go back exactly as they
  // were shown.
  for (const Taken& t : taken) {
    const bool trimmed = t.box == &txtNazev || t.box == &tNotes;
    t.box->setText(trimmed ? std::string(platform::text::trim_blanks(t.text)) : t.text);
  }
  if (copy) {
    chkKondenzuje.setValue(condensing);
    chkNaStyku.setValue(weather);
    for (const std::string& d : thicknesses) cmbD.addItem(d);
  }
  // While the new record is pending, nothing may move away from it: tabs, own tree, search,
  // hand-over and return are closed. Save and discard take the place of add, copy and delete as
  // the only ways out.
  SSTab2.setEnabled(false);
  TreeView1.setEnabled(false);
  cmdPouzit.setEnabled(false);
  cmdNavrat.setEnabled(false);
  cmdFind.setEnabled(false);
  for (vbf::CommandButton* b : {&cmdPridat, &cmdKopie, &cmdVymazat}) b->setVisible(false);
  cmdUlozit.setVisible(true);
  cmdNeulozit.setVisible(true);
}

void frmKatalog::saveNewMaterial() {
  // Tested before anything is unlocked, so a duplicate leaves the new material pending with all
  // its entries, ready for another name.
  if (ownNameExists(txtNazev.text())) {
    runtime().host().beep();
    runtime().host().msgBox(texts::kDuplicateName, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, texts::kWarning);
    (void)txtNazev.setFocus();
    return;
  }
  // Unlocked ahead of the write because commitOwnRecord sets the focus to the own tree, and a
  // disabled control cannot take it.
  SSTab2.setEnabled(true);
  TreeView1.setEnabled(true);
  commitOwnRecord(true);
  // commitOwnRecord returns no result; adding_ still being true is how the failure shows.
  if (adding_) {
    // The write failed: the new material stays pending, and while it does the tabs and the own tree
    // stay closed, or a click there would leave it half entered.
    SSTab2.setEnabled(false);
    TreeView1.setEnabled(false);
    return;
  }
  leaveNewRecordMode();
}

void frmKatalog::discardNewMaterial() {
  // An error from the cancel is swallowed on purpose, since the window has to get out of
  // new-record mode in either case.
  try {
    Data1.recordset().cancelUpdate();
  } catch (const vbf::Error&) {
  }
  adding_ = false;
  recordChanged_ = nameChanged_ = false;
  SSTab2.setEnabled(true);
  TreeView1.setEnabled(true);
  // Goes back to the record that was current before the add. If it cannot be found by name, the
  // records are read again so that the display has a fresh position.
  if (!catalogues::FindRecord(Data1, "nazev", returnMaterialName_)) Data1.refresh();
  showMaterialRecord();
  leaveNewRecordMode();
}

// Does not unlock the tabs and the own tree. Both callers do that themselves, as saveNewMaterial
// needs them open before its write.
void frmKatalog::leaveNewRecordMode() {
  // Comes back only in use mode, whereas the other commands return unconditionally.
  cmdPouzit.setEnabled(optPouzit.value());
  cmdNavrat.setEnabled(true);
  cmdFind.setEnabled(true);
  for (vbf::CommandButton* b : {&cmdPridat, &cmdKopie, &cmdVymazat}) b->setVisible(true);
  cmdUlozit.setVisible(false);
  cmdNeulozit.setVisible(false);
}

void frmKatalog::deleteOwnMaterial() {
  if (!ownShown()) return;
  const dialogs::DeleteScope scope = dialogs::AskDeleteScope(runtime(), state_);
  if (scope == dialogs::DeleteScope::Nothing) return;
  vbf::Host& host = runtime().host();
  // The category is that of the current record, whatever heading may be selected in the tree.
  const bool whole = scope == dialogs::DeleteScope::WholeCategory;
  // An empty own catalogue has no current material to name in the question, nor to delete.
  std::string subject;
  try {
    subject = Data1.recordset().fieldText(whole ? "Kategorie" : "nazev");
  } catch (const vbf::Error&) {
    host.beep();
    return;
  }
  host.beep();
  const std::string question = whole ? "Chcete opravdu vymazat celou kategorii " + Upper(subject) + " z katalogu?"
                                     : "Chcete opravdu vymazat materiál " + Upper(subject) + " ?";
  if (host.msgBox(question, vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, texts::kConfirm) != vbf::MsgResult::Yes) {
    // Declining the delete still settles a pending edit, so the question about saving changes may
    // follow at once.
    commitOwnRecord(true);
    return;
  }
  setMousePointer(vbf::kHourglassPointer);
  try {
    if (whole) {
      const auto deleted = catalogues::DeleteMatching(Data1, "katalog", "Kategorie", subject);
      // DeleteMatching reports failure through its result, the single delete by throwing. Turning
      // the first into the second lets one handler restore the pointer and show the message for
      // both.
      if (!deleted) throw vbf::Error(deleted.error().number, deleted.error().description);
    } else {
      Data1.recordset().remove();
    }
    Data1.refresh();
  } catch (const vbf::Error&) {
    setMousePointer(0);
    host.beep();
    host.msgBox(texts::kCannotEdit, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, texts::kWarning);
    return;
  }
  buildOwnTrees();
  showMaterialRecord();
  // Any pending edit belonged to the record just deleted, so nothing is left to ask about.
  recordChanged_ = nameChanged_ = false;
  setMousePointer(0);
  (void)TreeView1.setFocus();
}

void frmKatalog::setPermeabilityTemperature() {
  const char* proposed = airPermeability_ <= 0.19f ? "10" : "23";
  const auto answer = runtime().host().inputBox(texts::kPermeabilityPrompt, texts::kPermeabilityTitle, proposed);
  const float t = common::TextToNumber(answer.value_or(""), state_.decimalSeparator());
  // Written as a negation so that a NaN is refused along with zero and negative numbers; t <= 0
  // would let it through.
  if (!(t > 0)) return;
  // The temperature is raised to kelvins, and the two constants reduce to a division by 525. For
  // 10 the power is about 96.86 and the result about 0.1845. This result is stored, not the
  // temperature, and with a decimal point whatever separator the user types.
  airPermeability_ = static_cast<float>(1e9 / (5.25e11 / common::Power(t + 273.15, 0.81)));
  (void)state_.store.save(shell::kAppKey, shell::kSettingsSection, "TepDifFunc",
                          common::SingleText(airPermeability_, '.'));
}

// Touches no field, flag or record, so it can be opened while a new material is pending.
void frmKatalog::showConductivityInfo() {
  const std::string text =
      "Výpočtové stanovení tepelné vodivosti se provádí několika způsoby:\r\n\r\n"
      "1. Pokud je k dispozici naměřená reálná hmotnostní vlhkost materiálu a současně je znám převodní vlhkostní "
      "faktor f,u, provede se výpočet tepelné vodivosti podle EN ISO 10456.\r\n"
      "2. Pokud je k dispozici naměřená reálná hmotnostní vlhkost materiálu a současně jsou známy jen pomocné "
      "parametry dle ČSN 730540-3, provede se výpočet tepelné vodivosti dle ČSN 730540-3.\r\n"
      "3. Pokud není známa naměřená reálná hodnota hmotnostní vlhkosti, provede se výpočet tepelné vodivosti podle "
      "ČSN 730540-3.\r\n\r\n"
      "Ve všech případech musí být k dispozici také charakteristická hodnota tepelné vodivosti, charakteristická "
      "hmotnostní vlhkost a případně i další parametry uvedené na této záložce.\r\n"
      "Pokud nejsou tyto údaje k dispozici, výpočet není možné provést.";
  runtime().host().msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Information,
                          "Informace k výpočtu tepelné vodivosti:");
}

}  // namespace materials
