// frm_jpg_detail.cpp
#include "main/catalogues/bridges/frm_jpg_detail.h"

#include <filesystem>

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/catalogues/bridges/bridge_catalogue.h"
#include "main/catalogues/bridges/bridge_fields.h"
#include "main/catalogues/common/field_entry.h"
#include "main/catalogues/bridges/bridge_texts.h"
#include "main/catalogues/bridges/form_layouts.h"
#include "main/catalogues/bridges/frm_kat_mosty.h"
#include "main/catalogues/bridges/text_file.h"
#include "main/shell/window_placement.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace bridges {
namespace {

using common::str;

// The picture dialog: no read-only box, the current directory unchanged.
constexpr long kPictureDialogOptions = 4 + 8;

}  // namespace

// The catalogue window is held by reference, so it must outlive the dialog; its own-detail tree,
// separator and Label6 are used until the dialog closes. Layout, texts and starting values come
// before the field handlers are attached in wireFields.
frmJPGDetail::frmJPGDetail(vbf::Runtime& rt, frmKatMosty& catalogue)
    : vbf::Form(rt, "frmJPGDetail"), Label0(*this, "Label0"), lblKategorie(*this, "lblKategorie"),
      lblNazev(*this, "lblNazev"), lblObrazek(*this, "lblObrazek"), lblPopis(*this, "lblPopis"),
      lblSoubor(*this, "lblSoubor"), Combo1(*this, "Combo1"), Text2(*this, "Text2"), Text1(*this, "Text1"),
      Text3(*this, "Text3"), Image1(*this, "Image1"), cmdHledat(*this, "cmdHledat"),
      lblPsi(*this, "lblPsi", {0, 1, 2}), lblJednotka(*this, "lblJednotka", {0, 1, 2}),
      txtNumber(*this, "txtNumber", {0, 1, 2}), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      catalogue_(catalogue) {
  Image1.setStretch(true);
  vbf::applyLayout(*this, kAddDetailLayout);
  loadTexts();
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  // The categories that hold an own detail; one whose details were all left out is not offered.
  for (const vbf::Node* root : catalogue_.TreeView1[2].roots())
    if (root->childCount() > 0) Combo1.addItem(root->text);
  // With no category listed there is no index 0 to select, so the box stays unselected.
  if (Combo1.listCount() > 0) Combo1.setListIndex(0);
  const char sep = catalogue_.state().decimalSeparator();
  for (int k = 0; k < 3; ++k) txtNumber[k].setText(common::FormatPattern(0, "##0.00#", sep));
  wireFields();
  cmdHledat.Click += [this] { onBrowse(); };
  cmdOK.Click += [this] { onOK(); };
  cmdZrusit.Click += [this] {
    // The closing state is passed on through this caption, which RunAddDetailDialog reads once the
    // dialog is gone.
    catalogue_.Label6.setCaption("N");
    (void)unload();
  };
}

void frmJPGDetail::loadTexts() {
  setCaption(texts::kAddDetail);
  Label0.setCaption(texts::kAddIntro);
  lblKategorie.setCaption(texts::kAddCategory);
  lblNazev.setCaption(texts::kAddName);
  lblObrazek.setCaption(texts::kAddPicture);
  cmdHledat.setCaption(texts::kBrowse);
  for (int k = 0; k < 3; ++k) {
    lblPsi[k].setCaption(texts::kAddPsi[static_cast<std::size_t>(k)]);
    lblJednotka[k].setCaption(texts::kPsiUnit);
  }
  lblPopis.setCaption(texts::kAddDescription);
  lblSoubor.setCaption(texts::kAddStem);
  cmdOK.setCaption("OK");
  cmdZrusit.setCaption(str(25));
}

void frmJPGDetail::wireFields() {
  vbf::Host& host = runtime().host();
  const char sep = catalogue_.state().decimalSeparator();
  // The separator is captured by value, so the key rule does not depend on this function's local
  // variable after it returns.
  for (int k = 0; k < 3; ++k) catalogues::NumberFieldKeys(host, txtNumber[k], [sep] { return sep; });
  catalogues::NameFieldKeys(host, Text2);
  for (vbf::TextBox* box : {&Text1, &Text3}) box->GotFocus += [box] { catalogues::SelectAll(*box); };
  Combo1.GotFocus += [this] {
    Combo1.setSelStart(0);
    Combo1.setSelLength(static_cast<int>(Combo1.text().size()));
  };
  // Four characters are refused here: both braces, the comma and the backslash, which the literal
  // has to write doubled.
  RefuseCharacters(host, Combo1, "{,}\\");
  RefuseCharacters(host, Text3, ",");
  // The defaults first, then the comma rule (both on leaving, in this order).
  Combo1.LostFocus += [this] {
    // A text of blanks counts as empty, so three spaces are replaced by the default category.
    if (Trim(Combo1.text()).empty()) Combo1.setText(texts::kDefaultCategory);
  };
  Text2.LostFocus += [this] {
    if (Trim(Text2.text()).empty()) Text2.setText(texts::kDefaultName);
  };
  // The text goes through a getter and a setter, which lets one rule serve the combo box as well
  // as the text boxes.
  CutAtCommaOnLeaving(host, Combo1, [this] { return Combo1.text(); }, [this](const std::string& t) { Combo1.setText(t); });
  CutAtCommaOnLeaving(host, Text2, [this] { return Text2.text(); }, [this](const std::string& t) { Text2.setText(t); });
  // The stem check first; a refused stem is emptied, so the comma rule then finds nothing.
  Text3.LostFocus += [this] { (void)checkStem(); };
  CutAtCommaOnLeaving(host, Text3, [this] { return Text3.text(); }, [this](const std::string& t) { Text3.setText(t); });
  for (int k = 0; k < 3; ++k)
    txtNumber[k].LostFocus += [this, k, sep] {
      // Parsing and formatting again brings the entry to two or three decimals: 1.5 becomes 1.50
      // and 0.1234 becomes 0.123. onOK reads this text back, so the shortened value is the one
      // stored.
      txtNumber[k].setText(common::FormatPattern(common::TextToNumber(txtNumber[k].text(), sep), "##0.00#", sep));
    };
}

// An empty stem passes, so leaving the untouched field raises no message; onOK refuses an empty
// stem itself before it calls this.
bool frmJPGDetail::checkStem() {
  const std::string stem = Trim(Text3.text());
  if (stem.empty()) return true;
  const bool used = StemInUse(catalogue_.folder(), stem);
  if (!used && IsAllowedStem(stem)) return true;
  runtime().host().beep();
  // A stem already in use gets that message even when it also breaks the naming rule, because use
  // is tested first.
  runtime().host().msgBox(std::string(used ? texts::kStemInUse : texts::kInvalidStem), vbf::MsgButtons::OK,
                          vbf::MsgIcon::Exclamation, str(28));
  // Once emptied, the field passes the next check, so the same refusal is not repeated when the
  // focus leaves it again.
  Text3.setText("");
  (void)Text3.setFocus();
  return false;
}

void frmJPGDetail::onBrowse() {
  vbf::FileDialogSpec spec;
  spec.title = str(889);
  spec.filter = std::string(texts::kPictureFilter);
  spec.flags = kPictureDialogOptions;
  const auto chosen = runtime().host().fileDialog(spec);
  // A cancelled dialog returns no value and keeps the earlier path, so the picture chosen before
  // is simply set again.
  if (chosen) picturePath_ = *chosen;
  Image1.setPicture(picturePath_);
}

// The checks run from cheap to costly: filled fields, picture file, stem, duplicate name. Each
// refusal returns before AddOwnDetail, so the dialog stays open and no files are written.
void frmJPGDetail::onOK() {
  vbf::Host& host = runtime().host();
  const std::string category = Trim(Combo1.text()), name = Trim(Text2.text()), stem = Trim(Text3.text());
  if (category.empty() || name.empty() || stem.empty()) {
    host.beep();
    host.msgBox(std::string(texts::kAddMissing), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    return;
  }
  std::error_code ec;
  // The error_code overload reports a failed file query as false instead of throwing, so an
  // unreachable path is treated like a missing picture.
  if (picturePath_.empty() || !std::filesystem::is_regular_file(picturePath_, ec)) {
    host.beep();
    host.msgBox(std::string(texts::kAddNoPicture), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    (void)cmdHledat.setFocus();
    return;
  }
  // The stem is checked again because the folder may have changed since the field was left.
  if (!checkStem()) return;
  // Names are compared in upper case and without outer blanks, so " Eave " collides with "EAVE"
  // within the same category.
  const std::string upperName = Upper(name), upperCategory = Upper(category);
  for (const vbf::Node* root : catalogue_.TreeView1[2].roots())
    if (Upper(Trim(root->text)) == upperCategory)
      for (const vbf::Node* child : root->children)
        if (Upper(Trim(child->text)) == upperName) {
          host.msgBox(std::string(texts::kAddDuplicate), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
          (void)Text2.setFocus();
          return;
        }
  const char sep = catalogue_.state().decimalSeparator();
  // The two empty braces leave their members at default values; the loop below then fills psi from
  // the three number fields.
  BridgeDescriptor d{name, kKindOwn, category, {}, {}, Trim(Text1.text())};
  for (int k = 0; k < 3; ++k) d.psi[static_cast<std::size_t>(k)] = common::TextToNumber(txtNumber[k].text(), sep);
  if (!AddOwnDetail(catalogue_.folder(), stem, d, picturePath_)) {
    host.beep();
    host.msgBox(str(306), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
    return;  // nothing was written: the dialog stays open with the user's entries
  }
  // This is set only after the files were written, so the caller never sees "A" for a failed
  // attempt.
  catalogue_.Label6.setCaption("A");
  (void)unload();
}

// "N" is set before the dialog exists, so a dialog closed by some way other than its two buttons
// also counts as nothing added. The modal show returns after the dialog has closed, and only then
// is the answer in Label6 read.
bool RunAddDetailDialog(frmKatMosty& catalogue) {
  catalogue.Label6.setCaption("N");
  frmJPGDetail dialog(catalogue.runtime(), catalogue);
  shell::PlaceForm(dialog, catalogue.state().placement());
  dialog.show(true);
  return catalogue.Label6.caption() == "A";
}

}  // namespace bridges
