#include "main/catalogues/shading/shading_catalogue_window.h"

#include "common/string_table.h"
#include "main/catalogues/common/field_entry.h"
#include "main/shell/window_placement.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace shading {
namespace {

using common::str;

std::string Fold(std::string_view s) { return platform::text::to_upper(platform::text::trim_blanks(s)); }

}  // namespace

ShadingCatalogueWindow::ShadingCatalogueWindow(vbf::Runtime& rt, shell::ShellState& state, std::string name,
                                               std::string position_key, const CatalogueWindowTexts& texts)
    : vbf::Form(rt, std::move(name)),
      Outline1(*this, "Outline1"), SSPanel3(*this, "SSPanel3"), Label23(*this, "Label23", {0, 1, 2}),
      txtNazev(*this, "txtNazev"), tNotes(*this, "tNotes"), Frame15(*this, "Frame15"),
      cmdVymazat(*this, "cmdVymazat"), cmdPouzit(*this, "cmdPouzit"), cmdNavrat(*this, "cmdNavrat"), state_(state),
      positionKey_(std::move(position_key)), texts_(texts) {}

void ShadingCatalogueWindow::wireCatalogue() {
  cmdNavrat.setCancel(true);
  for (vbf::TextBox* box : {&txtNazev, &tNotes}) box->Change += [this] { edited(); };
  txtNazev.Change += [this] {
    if (!loading_) nameChanged_ = true;
  };
  txtNazev.KeyPress += [this](int& key) {
    if (key != '{' && key != ',' && key != '}' && key != '\\') return;
    runtime().host().beep();
    key = 0;
  };
  txtNazev.GotFocus += [this] { catalogues::SelectAll(txtNazev); };
  txtNazev.LostFocus += [this] { leaveName(); };
  Outline1.Click += [this] {
    const int i = Outline1.listIndex();
    if (i < 0 || loading_) return;
    const std::string name = Outline1.list(i);
    CommitPendingEdits();
    ShowEntry(name);
  };
  // A double click or Enter on an entry uses it, where the window offers use.
  Outline1.DblClick += [this] {
    if (Outline1.listIndex() >= 0 && cmdPouzit.enabled() && cmdPouzit.visible()) cmdPouzit.Click();
  };
  Outline1.KeyDown += [this](int& code, int) {
    if (code != vbf::key::Return) return;
    code = 0;
    if (Outline1.listIndex() >= 0 && cmdPouzit.enabled() && cmdPouzit.visible()) cmdPouzit.Click();
  };
  cmdPouzit.Click += [this] {
    CommitPendingEdits();
    if (!mayUse()) return;
    used_ = true;
    hide();
  };
  cmdNavrat.Click += [this] {
    CommitPendingEdits();
    used_ = false;
    hide();
  };
  cmdVymazat.Click += [this] { DeleteEntry(); };
  Load += [this] {
    // A catalogue that is there but does not open is said so; the window then lists nothing.
    if (!table().Opens()) {
      runtime().host().beep();
      runtime().host().msgBox(str(164), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
    }
    RebuildList({});
    if (!startName_.empty() && table().IsNameTaken(startName_)) ShowEntry(startName_);
    else ShowEntry(Outline1.listCount() > 0 ? Outline1.list(0) : std::string());
  };
  Unload += [this] { (void)shell::SaveFormPosition(state_.store, *this, positionKey_); };
}

// A pasted comma cuts the name before it, with a message.
void ShadingCatalogueWindow::leaveName() {
  std::string name(platform::text::trim_blanks(txtNazev.text()));
  if (const auto comma = name.find(','); comma != std::string::npos) {
    runtime().host().beep();
    runtime().host().msgBox(str(243), vbf::MsgButtons::OK, vbf::MsgIcon::Information, str(28));
    name.resize(comma);
  }
  if (name != txtNazev.text()) txtNazev.setText(name);
}

void ShadingCatalogueWindow::RebuildList(std::string_view select) {
  loading_ = true;
  Outline1.clear();
  // A name the list already holds is not listed twice (a table written elsewhere may repeat one);
  // the count still tells every row.
  for (const std::string& name : table().Names()) {
    bool listed = false;
    for (int i = 0; i < Outline1.listCount() && !listed; ++i) listed = Outline1.list(i) == name;
    if (!listed) Outline1.addItem(name);
  }
  SSPanel3.setCaption(std::to_string(table().Count()) + str(163));
  for (int i = 0; i < Outline1.listCount(); ++i)
    if (Outline1.list(i) == select) Outline1.setListIndex(i);
  loading_ = false;
}

void ShadingCatalogueWindow::ShowEntry(std::string_view name) {
  loading_ = true;
  shownName_ = name.empty() || !table().IsNameTaken(name) ? std::string() : StoredName(name);
  std::string comment;
  if (!shownName_.empty())
    (void)table().Find(shownName_, [&](const platform::db::RecordSet& rows) {
      shownName_ = StoredName(RowText(rows, "Nazev"));
      comment = RowText(rows, "Poznamka");
    });
  txtNazev.setText(shownName_);
  tNotes.setText(comment);
  showInputs(shownName_);
  for (int i = 0; i < Outline1.listCount(); ++i)
    if (Outline1.list(i) == shownName_) Outline1.setListIndex(i);
  dirty_ = false;
  nameChanged_ = false;
  loading_ = false;
}

bool ShadingCatalogueWindow::isNameInList(std::string_view name) const {
  const std::string wanted = Fold(name);
  for (int i = 0; i < Outline1.listCount(); ++i)
    if (Fold(Outline1.list(i)) == wanted) return true;
  return false;
}

void ShadingCatalogueWindow::refused() {
  runtime().host().beep();
  runtime().host().msgBox(str(162), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
}

void ShadingCatalogueWindow::CommitPendingEdits() {
  if (commitEdits()) focusList();
}

// The list takes the focus once the shown entry is clean again or another one is shown after a deletion.
void ShadingCatalogueWindow::focusList() {
  if (Outline1.enabled() && Outline1.visible()) (void)Outline1.setFocus();
}

// False when a refused write leaves the edits pending.
bool ShadingCatalogueWindow::commitEdits() {
  if (!dirty_ || shownName_.empty()) return true;
  dirty_ = false;
  vbf::Host& host = runtime().host();
  if (host.msgBox(str(161), vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, str(28)) != vbf::MsgResult::Yes) {
    ShowEntry(shownName_);
    return true;
  }
  // An edited name is refused when the list holds it, the entry's own stored name included (the list
  // still shows that one); an emptied name keeps the stored one.
  std::string name = StoredName(txtNazev.text());
  const bool renamed = nameChanged_ && !name.empty();
  if (name.empty()) name = shownName_;
  if (renamed && isNameInList(name)) {
    host.beep();
    host.msgBox(str(texts_.nameTaken), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
    ShowEntry(shownName_);
    return true;
  }
  // A refused write stores nothing and keeps the edits on screen: a use hands over what is shown, and
  // leaving the entry again asks again.
  if (storeShown(shownName_, name, StoredComment(tNotes.text())) == CatalogueWrite::Refused) {
    refused();
    dirty_ = true;
    return false;
  }
  RebuildList(name);
  ShowEntry(name);
  return true;
}

void ShadingCatalogueWindow::DeleteEntry() {
  vbf::Host& host = runtime().host();
  host.beep();
  if (Outline1.listCount() < 2) {
    host.msgBox(str(texts_.onlyEntry1) + "\r\n" + str(texts_.onlyEntry2), vbf::MsgButtons::OK, vbf::MsgIcon::Critical,
                str(28));
    return;
  }
  if (host.msgBox(str(texts_.deleteQuestion) + platform::text::to_upper(shownName_) + " ?", vbf::MsgButtons::YesNo,
                  vbf::MsgIcon::Question, str(157)) != vbf::MsgResult::Yes) {
    CommitPendingEdits();
    return;
  }
  if (table().Remove(shownName_) == CatalogueWrite::Refused) refused();
  RebuildList({});
  ShowEntry(Outline1.listCount() > 0 ? Outline1.list(0) : std::string());
  focusList();
}

}  // namespace shading
