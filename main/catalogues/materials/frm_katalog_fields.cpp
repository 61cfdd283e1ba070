// frm_katalog_fields.cpp: the fields of the material window: keys, Enter and Ctrl+Left rings, the
// normalisation and limit check on leaving a number, the limit markers, the recomputation of μ and δ
// from each other, the name rules, and the copy of every edit on the own tab into its bound twin.
#include <string>

#include "common/number_format.h"
#include "common/number_text.h"
#include "main/catalogues/common/field_entry.h"
#include "main/catalogues/materials/frm_katalog.h"
#include "main/catalogues/materials/material_texts.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace materials {

// Builds a table with one entry per number box and attaches the same handlers to each; the name
// and notes boxes get their own. Each text change, typed or set by code, goes through copyToTwin
// to element 0 of the bound twin, and the twin's own Change decides whether the record counts as
// edited. Leaving a number box checks its limits, rewrites the text in normal form and, for μ and
// δ, derives the other value. While the standard catalogue is shown, the copy stops at once, so
// its fields can change without touching the own record.
constexpr int kEnterKey = 13;

// The handlers dereference next and previous without a test, so every entry must name both; twin
// and marker may be null and are tested.
struct frmKatalog::NumberField {
  vbf::TextBox& box;
  vbf::ControlArray<vbf::TextBox>* twin;  // nullptr: a condition of use, never stored
  vbf::CommandButton* marker;             // nullptr: no limits
  float lower, upper;                     // upper < 0: the air's vapour permeability
  vbf::Twips normal, narrowed;
  std::string_view label;                 // the quantity in the limit message
  vbf::TextBox* next;
  vbf::TextBox* previous;
};

void frmKatalog::wireFields() {
  using F = NumberField;
  // The handlers keep references to the entries, so each is allocated on its own and keeps its
  // address when the vector grows.
  const auto field = [this](F f) { numberFields_.push_back(std::make_shared<F>(f)); };
  field({txtLambdaP, &txtLambdaPClip, &cmdLambdaP, 0.01f, 1000, 1164, 1032, "souč.tep.vodivosti", &txtCp, &txtNazev});
  field({txtCp, &txtCpClip, &cmdCp, 10, 6000, 1164, 1032, "měrného tepla", &txtRop, &txtLambdaP});
  field({txtRop, &txtRopClip, &cmdRop, 1, 10000, 1164, 1032, "měrné hmotnosti", &txtMip, &txtCp});
  field({txtMip, &txtMipClip, &cmdMip, 1, 10000000, 1164, 1032, "faktoru dif.odporu", &txtDeltaP, &txtRop});
  // This entry closes the first ring through the name box: λ, c, density, μ, δ, name, then λ
  // again.
  field({txtDeltaP, &txtDeltaPClip, &cmdDeltaP, 1e-8f, -1, 810, 675, "souč. difuze", &txtNazev, &txtMip});
  // From here the entries form a second ring, which ends at txtFii and returns to txtLambdaK.
  field({txtLambdaK, &txtLambdaKClip, &cmdLambdaK, 0.01f, 1000, 876, 744, "souč.tep.vodivosti", &txtZw, &txtFii});
  field({txtZw, &txtZwClip, nullptr, 0, 0, 876, 876, "", &txtFu, &txtLambdaK});
  field({txtFu, &txtFuClip, nullptr, 0, 0, 876, 876, "", &txtWmk, &txtZw});
  field({txtWmk, &txtWmKClip, &cmdWmk, 0, 100, 876, 744, "hmot.vlhkosti", &txtZ2, &txtFu});
  field({txtZ2, &txtZ2Clip, nullptr, 0, 0, 588, 588, "", &txtWmp, &txtWmk});
  field({txtWmp, nullptr, &cmdWmp, 0, 100, 588, 456, "prakt.vlhkosti", &txtTi, &txtZ2});
  field({txtTi, nullptr, &cmdTi, 0, 100, 588, 456, "teploty", &txtFii, &txtWmp});
  field({txtFii, nullptr, &cmdFii, 1, 100, 588, 456, "rel.vlhkosti", &txtLambdaK, &txtTi});
  for (auto& f : numberFields_) wireNumberField(*f);
  wireName();
  tNotes.Change += [this] { copyToTwin(tNotes, tNotesClip, false); };
  // A change of an own twin that the display did not make marks the record as edited.
  vbf::ControlArray<vbf::TextBox>* twins[] = {&txtLambdaPClip, &txtCpClip,  &txtRopClip, &txtMipClip,
                                              &txtDeltaPClip,  &txtLambdaKClip, &txtZwClip, &txtWmKClip,
                                              &txtFuClip,      &txtZ2Clip,  &tNotesClip};
  for (auto* twin : twins) {
    vbf::TextBox& own = (*twin)[0];
    own.Change += [this, &own] {
      if (ownShown() && own.dataChanged) recordChanged_ = true;
    };
  }
  txtNazevClip[0].Change += [this] {
    if (!ownShown() || !txtNazevClip[0].dataChanged) return;
    recordChanged_ = true;
    nameChanged_ = true;
  };
}

void frmKatalog::copyToTwin(vbf::TextBox& box, vbf::ControlArray<vbf::TextBox>& twin, bool numeric) {
  // On the standard tab the boxes show a standard material, and copying it would overwrite the own
  // record's bound fields.
  if (!ownShown()) return;
  std::string text = box.text();
  if (numeric) common::FixDecimalSeparator(text, '.');  // the database's notation
  // Showing a record sets the box from its twin, which leads back here. A stored "0.5" shown as
  // "0,5" turns into "0.5" again, matches, and is not written, so display alone raises no edit.
  if (twin[0].text() != text) twin[0].setText(text);
}

void frmKatalog::wireNumberField(NumberField& f) {
  catalogues::NumberFieldKeys(runtime().host(), f.box, [this] { return state_.decimalSeparator(); });
  f.box.Change += [this, &f] {
    if (f.twin) copyToTwin(f.box, *f.twin, true);
    if (!f.marker) return;
    f.marker->setVisible(false);
    f.box.setWidth(f.normal);
  };
  f.box.KeyDown += [&f](int& code, int shift) {
    if (code == kEnterKey) {
      (void)f.next->setFocus();
    } else if (code == vbf::key::Left && (shift & vbf::key::CtrlMask)) {
      (void)f.previous->setFocus();
    }
  };
  f.box.LostFocus += [this, &f] { leaveNumberField(f); };
  if (f.marker) f.marker->Click += [this, &f] { showLimitMessage(f); };
}

void frmKatalog::leaveNumberField(NumberField& f) {
  const char sep = state_.decimalSeparator();
  // The upper limit for δ is looked up at each check, because the air's permeability can change
  // while the window is open.
  const float upper = f.upper < 0 ? airPermeability_ : f.upper;
  if (f.marker && state_.options.CheckLimits &&
      common::IsOutsideLimits(common::TextToNumber(f.box.text(), sep), f.lower, upper)) {
    runtime().host().beep();
    f.marker->setVisible(true);
    f.box.setWidth(f.narrowed);
  }
  f.box.setText(common::SingleText(common::TextToNumber(f.box.text(), sep), sep));
  // Runs after the text is normalised, since the recomputation reads the number back from the box.
  if (&f.box == &txtDeltaP) recomputeMuDelta(true);
  if (&f.box == &txtMip) recomputeMuDelta(false);
}

// A derived value is written without its own limit check or normalisation.
void frmKatalog::recomputeMuDelta(bool from_delta) {
  const char sep = state_.decimalSeparator();
  vbf::TextBox& source = from_delta ? txtDeltaP : txtMip;
  const float value = common::TextToNumber(source.text(), sep);
  // Zero, which an empty box also becomes, has no counterpart; the other field keeps its value.
  if (value == 0) return;
  // The product of μ and δ is the air's permeability, so one division serves both directions: with
  // 0.18824, μ = 2 gives δ = 0.09412, and δ = 0.18824 gives μ = 1.0.
  const float derived = airPermeability_ / value;
  if (from_delta) txtMip.setText(common::FormatPattern(derived, "#######0.0", sep));
  else txtDeltaP.setText(common::FormatPattern(derived, "0.00#####", sep));
}

void frmKatalog::showLimitMessage(NumberField& f) {
  const char sep = state_.decimalSeparator();
  const float upper = f.upper < 0 ? airPermeability_ : f.upper;
  common::CheckValueLimits(runtime().host(), f.label, common::TextToNumber(f.box.text(), sep), f.lower, upper, sep);
  // The number itself is left unchanged; with the focus back in the box, leaving it runs the check
  // again.
  f.marker->setVisible(false);
  f.box.setWidth(f.normal);
  (void)f.box.setFocus();
}

void frmKatalog::wireName() {
  catalogues::NameFieldKeys(runtime().host(), txtNazev);
  txtNazev.KeyDown += [this](int& code, int shift) {
    if (code == kEnterKey) (void)txtLambdaP.setFocus();
    else if (code == vbf::key::Left && (shift & vbf::key::CtrlMask)) (void)txtDeltaP.setFocus();
  };
  txtNazev.GotFocus += [this] { nameAtFocus_ = txtNazev.text(); };
  txtNazev.LostFocus += [this] {
    std::string name(platform::text::trim_blanks(txtNazev.text()));
    if (name.empty()) name = texts::kDefaultName;
    txtNazev.setText(name);
    // Only a name changed since the box got the focus is tested for a comma, so a stored name that
    // already has one survives a mere visit. A pasted "Vata, měkká" is cut to "Vata".
    const bool edited = name != platform::text::trim_blanks(nameAtFocus_);
    if (const std::size_t comma = name.find(','); edited && comma != std::string::npos) {
      runtime().host().beep();
      runtime().host().msgBox(texts::kNoComma, vbf::MsgButtons::OK, vbf::MsgIcon::Information, texts::kInformation);
      txtNazev.setText(name.substr(0, comma));
    }
  };
  txtNazev.Change += [this] { copyToTwin(txtNazev, txtNazevClip, false); };
}

}  // namespace materials
