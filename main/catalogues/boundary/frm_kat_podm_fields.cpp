// frm_kat_podm_fields.cpp: the value fields of the boundary-condition catalogue window: keys, the
// Enter and Ctrl+Left rings, the limit check and the canonical text on leaving an edited field, the
// dependent value each field recomputes, the copy of one month into all, the name rules, the limit
// markers and the three help buttons.
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/catalogues/boundary/derived_values.h"
#include "main/catalogues/boundary/frm_kat_podm.h"
#include "main/catalogues/boundary/value_limits.h"
#include "main/catalogues/common/field_entry.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace boundary {

using common::str;

namespace {

// Each value field is described once in a table and wired by the same handlers. A change made by
// the user or by a rule copies the text to the field's twin and marks the field edited. Leaving an
// edited field checks its limits, puts its text in canonical form and lets its rule write one
// dependent field. While showing_ is set, changes count as display and mark nothing edited. The
// name, the note and the wind flag have handlers of their own, which set the same recordChanged_.
constexpr int kEnterKey = 13;

// Names the calculation run when an edited field is left. The two humidity and pressure rules are
// inverses, as are the two temperature rules, so either field of a pair can be typed and the other
// follows.
enum class Rule { None, PressureFromHumidity, HumidityFromPressure, OutdoorHumidity, AirFromInternal, InternalFromAir };

}  // namespace

// Holds references, so the controls must outlive it. A month's entry shares its limit name with
// the other eleven, and "txtT" therefore matches any month.
struct frmKatPodm::ValueField {
  vbf::TextBox& box;
  vbf::CommandButton& marker;
  std::string_view limits;  // the field's name in the limit table
  int quantity;             // the string naming the quantity in the limit warning
  // The narrowed width makes room for the marker beside the box, for example 720 - 585 = 135
  // twips.
  vbf::Twips full, narrowed;
  Rule rule;
  vbf::TextBox* target;     // the field the rule writes
  vbf::TextBox* theta;      // the temperature the humidity rules take
  // Set by a change outside showing and kept after the field is left, so leaving it again repeats
  // the check and the rule. A change during showing or clearEditedFlags resets it.
  bool edited = false;
};

void frmKatPodm::wireFields() {
  // The handlers capture a reference to the entry. Shared ownership keeps its address fixed when
  // the vector grows.
  auto field = [this](ValueField f) { valueFields_.push_back(std::make_shared<ValueField>(f)); };
  using R = Rule;
  field({txtTe, cmdTe, "txtTe", 246, 720, 585, R::None, nullptr, nullptr});
  field({txtTe06, cmdTe06, "txtTe06", 246, 720, 585, R::None, nullptr, nullptr});
  field({txtFie, cmdFie, "txtFie", 247, 720, 585, R::PressureFromHumidity, &txtPe, &txtTe});
  field({txtPe, cmdPe, "txtPe", 248, 720, 585, R::HumidityFromPressure, &txtFie, &txtTe});
  field({txtTePrum, cmdTePrum, "txtTePrum", 246, 720, 585, R::None, nullptr, nullptr});
  field({txtPocetDnu, cmdPocetDnu, "txtPocetDnu", 850, 720, 585, R::None, nullptr, nullptr});
  field({txtZacatek, cmdZacatek, "txtZacatek", 246, 720, 585, R::None, nullptr, nullptr});
  field({txtMore, cmdMore, "txtMore", 851, 720, 585, R::None, nullptr, nullptr});
  field({txtTap, cmdTap, "txtTap", 627, 768, 633, R::InternalFromAir, &txtTi, nullptr});
  field({txtTi, cmdTi, "txtTi", 628, 768, 633, R::AirFromInternal, &txtTap, nullptr});
  field({txtFii, cmdFii, "txtFii", 625, 1020, 885, R::PressureFromHumidity, &txtPi, &txtTap});
  field({txtPi, cmdPi, "txtPi", 626, 1020, 885, R::HumidityFromPressure, &txtFii, &txtTap});
  field({txtE1, cmdE1, "txtE1", 624, 684, 549, R::None, nullptr, nullptr});
  for (int m = 0; m < 12; ++m) {
    field({txtDelka[m], cmdDny[m], "txtDelka", 249, 516, 384, R::None, nullptr, nullptr});
    // The target is the same month's humidity, which in turn feeds txtP[m], so one month's values
    // depend on each other and never on another month's.
    field({txtT[m], cmdT[m], "txtT", 246, 516, 384, R::OutdoorHumidity, &txtFi[m], nullptr});
    field({txtFi[m], cmdFi[m], "txtFi", 247, 516, 384, R::PressureFromHumidity, &txtP[m], &txtT[m]});
    field({txtP[m], cmdP[m], "txtP", 248, 516, 384, R::HumidityFromPressure, &txtFi[m], &txtT[m]});
  }
  for (auto& f : valueFields_) wireValueField(*f);
  for (int m = 0; m < 12; ++m) {
    txtT[m].DblClick += [this, m] { repeatInAllMonths(txtT, m, false); };
    txtFi[m].DblClick += [this, m] { repeatInAllMonths(txtFi, m, true); };
  }
  wireName();
  tNotes.Change += [this] {
    // The note is bound directly, so dataChanged is asked as well before the record counts as
    // changed.
    if (!showing_ && tNotes.dataChanged) recordChanged_ = true;
  };
  chkVitr.Click += [this] {
    if (showing_) return;
    // The wind flag has no text box to be found by, so this relies on its column being the last in
    // twins_. With n twins it writes txtClip[n - 1].
    txtClip[static_cast<int>(twins_.size()) - 1].setText(chkVitr.value() == 1 ? "1" : "0");
    recordChanged_ = true;
  };
  cmdHelp1.Click += [this] { showHelp(1); };
  cmdHelp2.Click += [this] { showHelp(2); };
  cmdHelp3.Click += [this] { showHelp(3); };
}

void frmKatPodm::wireValueField(ValueField& f) {
  catalogues::NumberFieldKeys(runtime().host(), f.box, [this] { return separator(); });
  f.marker.setVisible(false);
  f.marker.setCaption("!");
  f.box.Change += [this, &f] {
    if (!showing_) {
      f.edited = true;
      // The twin keeps the database's notation.
      for (int i = 0; i < static_cast<int>(twins_.size()); ++i) {
        if (twins_[i].box != &f.box) continue;
        std::string text = f.box.text();
        common::FixDecimalSeparator(text, '.');
        // Writing only a differing text spares the bound twin a needless change.
        if (txtClip[i].text() != text) txtClip[i].setText(text);
      }
      recordChanged_ = true;
      if (f.limits == "txtT" || f.limits == "txtFi") DrawMonthlyChart();
    } else {
      f.edited = false;
    }
    // Any change withdraws the marker, even one made by code, so whoever rewrites the text of a
    // marked field must show the marker again.
    f.marker.setVisible(false);
    f.box.setWidth(f.full);
    // The surcharge acts at each change, not on leaving, which is why its table entry has
    // Rule::None. Setting txtE1 from code therefore moves the air temperature too.
    if (&f.box == &txtE1 && !showing_) applySurchargeRule();
  };
  f.box.KeyDown += [this, &f](int& code, int shift) {
    if (code == kEnterKey) moveInRing(f.box, true);
    else if (code == vbf::key::Left && (shift & vbf::key::CtrlMask)) moveInRing(f.box, false);
  };
  f.box.LostFocus += [this, &f] { leaveValueField(f); };
  f.marker.Click += [this, &f] { pressMarker(f); };
}

// A value outside the limits is only marked: it stays in the field, reaches the twin and still
// feeds the rule.
void frmKatPodm::leaveValueField(ValueField& f) {
  if (!f.edited) return;
  const char sep = separator();
  const std::optional<ValueLimits> limits = LimitsOf(f.limits);
  if (state_.options.CheckLimits && limits &&
      common::IsOutsideLimits(common::TextToNumber(f.box.text(), sep), limits->lower, limits->upper)) {
    runtime().host().beep();
    f.marker.setVisible(true);
    f.box.setWidth(f.narrowed);
  }
  // Remembered before the text is rewritten, because setText runs the Change handler, which hides
  // the marker and widens the box.
  const bool marked = f.marker.visible();
  const std::string canonical = CanonicalValueText(f.box.text(), sep);
  if (canonical != f.box.text()) {
    f.box.setText(canonical);
    if (marked) {  // the normalisation is no new entry: the marker stays for the user's attention
      f.marker.setVisible(true);
      f.box.setWidth(f.narrowed);
    }
  }
  // The rule takes the canonical text, so the dependent value agrees with what the field now
  // shows.
  applyRule(f, common::TextToNumber(canonical, sep));
  recordChanged_ = true;
}

// Writing the target runs its Change handler but not its leaving, so a pair of inverse rules
// cannot call each other endlessly. With chkPrep ticked, leaving txtT[0] writes txtFi[0]; txtP[0]
// follows when txtFi[0], next in the Enter ring, is left.
void frmKatPodm::applyRule(ValueField& f, float value) {
  const char sep = separator();
  const float theta = f.theta ? common::TextToNumber(f.theta->text(), sep) : 0.0f;
  const float surcharge = common::TextToNumber(txtE1.text(), sep);
  std::optional<std::string> result;
  switch (f.rule) {
    case Rule::None: return;
    case Rule::PressureFromHumidity: result = PressureFromHumidity(value, theta, sep); break;
    case Rule::HumidityFromPressure: result = HumidityFromPressure(value, theta, sep); break;
    case Rule::OutdoorHumidity:
      // Monthly humidity is derived from temperature only while the box is both enabled and
      // ticked; otherwise the typed humidity stays.
      if (!chkPrep.enabled() || chkPrep.value() != 1) return;
      result = OutdoorHumidity(value, sep);
      break;
    case Rule::AirFromInternal: result = AirFromInternalTemperature(value, surcharge, sep); break;
    case Rule::InternalFromAir: result = InternalFromAirTemperature(value, surcharge, sep); break;
  }
  // A rule without a result leaves the target's old text in place.
  if (result && f.target) f.target->setText(*result);
}

void frmKatPodm::clearEditedFlags() {
  for (auto& f : valueFields_) f->edited = false;
}

// Writes only txtTap, whose own Change handler then updates the twin and marks it edited. Without
// a result the air temperature stays as it is.
void frmKatPodm::applySurchargeRule() {
  const char sep = separator();
  const auto air = SurchargeRule(common::TextToNumber(txtE1.text(), sep), common::TextToNumber(txtTi.text(), sep),
                                 common::TextToNumber(txtTap.text(), sep), sep);
  if (air) txtTap.setText(*air);
}

void frmKatPodm::pressMarker(ValueField& f) {
  const char sep = separator();
  if (const std::optional<ValueLimits> limits = LimitsOf(f.limits))
    common::CheckValueLimits(runtime().host(), str(f.quantity), common::TextToNumber(f.box.text(), sep), limits->lower,
                             limits->upper, sep);
  // Pressing the marker hides it but leaves the value. If the field is still flagged edited and
  // outside the limits, leaving it again brings the marker back.
  f.marker.setVisible(false);
  f.box.setWidth(f.full);
  (void)f.box.setFocus();
}

void frmKatPodm::repeatInAllMonths(vbf::ControlArray<vbf::TextBox>& row, int index, bool humidity) {
  const char sep = separator();
  const std::string value = CanonicalValueText(row[index].text(), sep);
  const std::string question = str(629) + value + str(humidity ? 630 : 632);
  if (runtime().host().msgBox(question, vbf::MsgButtons::OKCancel, vbf::MsgIcon::Question, str(631)) !=
      vbf::MsgResult::OK)
    return;
  // The source month is rewritten too, in canonical form. Each changed month updates its twin and
  // is flagged edited, but its rule waits until that field is left.
  for (int m = 0; m < 12; ++m) row[m].setText(value);
}

std::vector<vbf::TextBox*> frmKatPodm::ringOf(vbf::TextBox& box) {
  for (int m = 0; m < 12; ++m) {
    if (&box == &txtDelka[m] || &box == &txtT[m] || &box == &txtFi[m] || &box == &txtP[m]) {
      std::vector<vbf::TextBox*> months;
      // The order is by month, then by quantity: txtDelka[0], txtT[0], txtFi[0], txtP[0],
      // txtDelka[1] and so on, 48 boxes in all. Enter in txtP[11] returns to txtDelka[0].
      for (int k = 0; k < 12; ++k)
        for (vbf::ControlArray<vbf::TextBox>* row : {&txtDelka, &txtT, &txtFi, &txtP}) months.push_back(&(*row)[k]);
      return months;
    }
  }
  // The name belongs to four rings, so the visible tab decides where Enter leads from it: to txtTe
  // on the first tab of SSTab4, to txtTePrum on the other.
  if (SSTab4.visible())
    return SSTab4.tab() == 0 ? std::vector<vbf::TextBox*>{&txtNazev, &txtTe, &txtTe06, &txtFie, &txtPe}
                             : std::vector<vbf::TextBox*>{&txtNazev, &txtTePrum, &txtPocetDnu, &txtZacatek, &txtMore};
  return SSTab3.tab() == 0 ? std::vector<vbf::TextBox*>{&txtNazev, &txtTap, &txtTi, &txtFii, &txtPi}
                           : std::vector<vbf::TextBox*>{&txtNazev, &txtE1};
}

// Going back adds n - 1 instead of subtracting 1, which keeps the index from turning negative: in
// a ring of 5, index 0 gives (0 + 4) % 5 = 4. A box outside the ring keeps the focus.
void frmKatPodm::moveInRing(vbf::TextBox& from, bool forward) {
  const std::vector<vbf::TextBox*> ring = ringOf(from);
  const int n = static_cast<int>(ring.size());
  for (int i = 0; i < n; ++i) {
    if (ring[i] != &from) continue;
    (void)ring[(i + (forward ? 1 : n - 1)) % n]->setFocus();
    return;
  }
}

void frmKatPodm::wireName() {
  catalogues::SelectAll(txtNazev);
  txtNazev.GotFocus += [this] { catalogues::SelectAll(txtNazev); };
  txtNazev.Change += [this] {
    if (showing_) return;
    if (txtNazev.dataChanged) recordChanged_ = true;
    for (int i : {0, 2}) txtNazev2[i].setText(txtNazev.text());
  };
  txtNazev.KeyDown += [this](int& code, int shift) {
    if (code == kEnterKey) moveInRing(txtNazev, true);
    else if (code == vbf::key::Left && (shift & vbf::key::CtrlMask)) moveInRing(txtNazev, false);
  };
  txtNazev.KeyPress += [this](int& key) {
    // KeyDown has already moved the focus for Enter; its character is dropped here.
    if (key == kEnterKey) {
      key = 0;
    } else if (key == ',') {
      runtime().host().beep();
      key = 0;
    }
  };
  txtNazev.LostFocus += [this] {
    if (txtNazev.dataChanged) {
      const std::string trimmed(platform::text::trim_blanks(txtNazev.text()));
      if (trimmed != txtNazev.text()) txtNazev.setText(trimmed);
      recordChanged_ = true;
    }
    // A name left empty or blank is replaced by a default text, so this comes after the trimming.
    if (platform::text::trim_blanks(txtNazev.text()).empty()) txtNazev.setText(str(245));
    const std::string name = txtNazev.text();
    // KeyPress stops only typed commas, so text that arrived another way is cut here: "Hall,
    // north" becomes "Hall".
    if (const std::size_t comma = name.find(','); comma != std::string::npos) {
      runtime().host().beep();
      runtime().host().msgBox(str(166), vbf::MsgButtons::OK, vbf::MsgIcon::Information, str(167));
      txtNazev.setText(name.substr(0, comma));
    }
  };
}

// Expects 1, 2 or 3, since the number less one indexes the table directly.
void frmKatPodm::showHelp(int which) {
  // Each help text: string ids with the line breaks that follow each of them.
  struct Piece {
    int id;
    // Two breaks leave an empty line before the next piece, and 0 ends the text.
    int breaks;
  };
  static const std::vector<Piece> kTexts[] = {
      {{589, 2}, {590, 2}, {591, 2}, {592, 1}, {593, 2}, {594, 3}, {601, 0}},
      {{595, 2}, {596, 2}, {597, 2}, {598, 1}, {599, 2}, {600, 3}, {602, 0}},
      {{603, 2}, {604, 1}, {605, 2}, {606, 2}, {607, 0}},
  };
  std::string text;
  for (const Piece& p : kTexts[which - 1]) {
    text += str(p.id);
    for (int i = 0; i < p.breaks; ++i) text += "\r\n";
  }
  runtime().host().msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Information, str(167));
}

}  // namespace boundary
