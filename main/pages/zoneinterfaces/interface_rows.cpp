// interface_rows.cpp: a zone-interface row: the type list and what a chosen type gives the row, the
// requirement values of its code for the warmer zone (or the user's own), the required-U dialog, the
// area calculator, the number fields' formats and limit markers, and the type pages opened from it.
#include <cmath>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/calculators/area_request.h"
#include "main/calculators/required_u_request.h"
#include "main/ui/field_keys.h"
#include "main/ui/number_pattern.h"
#include "main/pages/zoneinterfaces/frm_filebox11.h"
#include "main/pages/zoneinterfaces/interface_requirements.h"
#include "main/shell/catalogue_files.h"
#include "main/taskstore/text_helpers.h"
#include "main/shell/window_placement.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

namespace zi = zoneinterfaces;

// Window and curtain-wall entries carry a two-character prefix ("¨ ", "° ") before the type's name; a
// name the user typed without it is a name as it stands, and a construction type has none.
std::size_t ListPrefixLength(std::string_view text, std::string_view key) {
  if (key == "S0x") return 0;
  return text.starts_with("\xC2\xA8 ") || text.starts_with("\xC2\xB0 ") ? 2 : 0;
}

constexpr vbf::Twips kMarker = 132;
constexpr int kCalculationItem = 3;  // "Pomocný výpočet" (F2)

struct NumberRule {
  std::string_view pattern;
  bool clampNegative;
  float lower, upper;
  std::string_view quantity;
  vbf::Twips width;
};

NumberRule RuleOf(std::string_view name, int i) {
  if (name == "txtNumber")
    return i == 0 ? NumberRule{"#########0.00###########", false, -1e6f, 1e6f, "objemového toku vzduchu", 1068}
                  : NumberRule{"#########0.00###########", false, 0, 1000, "tepelné propustnosti", 1068};
  if (name == "txtA")
    return i < 10 ? NumberRule{"#########0.00##", true, 0.0001f, 10000, "plochy konstrukce", 780}
                  : NumberRule{"#########0.00##", true, 0.0001f, 10000, "délky 2D tepelné vazby", 1548};
  if (name == "txtU") return {"###0.000#", false, -100, 100, "lineárního činitele prostupu tepla", 1548};
  return {"###0.00#", true, 0.01f, 5, "požadované hodnoty součinitele prostupu tepla", 780};
}

}  // namespace

void frmFilebox11::LoadTypeChoices() {
  types_ = zi::LoadInterfaceTypeChoices(context_.taskBase);
  for (int i = 0; i < kRows; ++i) {
    txtJmeno[i].clear();
    for (const auto& t : types_) txtJmeno[i].addItem(t.text);
  }
}

void frmFilebox11::wireRow(int i) {
  chkVrstva[i].Click += [this, i] { showRowIncluded(i); };
  ChoiceFieldKeys(*this, chkVrstva[i]);
  NumericFieldKeys(*this, txtA[i]);
  txtA[i].Change += [this, i] {
    cmdA[i].setVisible(false);
    txtA[i].setWidth(RuleOf("txtA", i).width);
    if (i < kRows) UpdateSelectedListEntry();
  };
  txtA[i].LostFocus += [this, i] { NumberLeft(txtA[i]); };
  cmdA[i].Click += [this, i] { MarkerClicked(txtA[i], cmdA[i]); };
  if (i >= kRows) {
    NumericFieldKeys(*this, txtU[i], i != 2 * kRows - 1);  // Enter stays in the bridge tab's last field
    txtU[i].Change += [this, i] {
      cmdU[i].setVisible(false);
      txtU[i].setWidth(1548);
    };
    txtU[i].LostFocus += [this, i] { NumberLeft(txtU[i]); };
    cmdU[i].Click += [this, i] { MarkerClicked(txtU[i], cmdU[i]); };
    TextFieldKeys(*this, txtVazba[i], TextKeyVariant::Refusing, true);
    txtVazba[i].setMaxLength(150);
    // A designation pasted or taken over with line breaks or tabs keeps one line.
    txtVazba[i].Change += [this, i] {
      const std::string clean = taskstore::StripControlChars(txtVazba[i].text());
      if (clean != txtVazba[i].text()) txtVazba[i].setText(clean);
    };
    return;
  }
  txtU[i].Change += [this] { UpdateSelectedListEntry(); };
  // The type's U takes no typing rules of its own, but Enter moves on from it as from the other fields.
  txtU[i].KeyDown += [this](int& code, int) {
    if (code != vbf::key::Return) return;
    vbf::focusNextControl(*this);
    code = 0;
  };
  txtJmeno[i].Click += [this, i] { TakeOverRowType(i); };
  txtJmeno[i].Change += [this] { UpdateSelectedListEntry(); };
  ChoiceFieldKeys(*this, txtJmeno[i]);
  cmbTyp_KOD[i].Click += [this, i] { UpdateRowRequirements(i); };
  ChoiceFieldKeys(*this, cmbTyp_KOD[i]);
  cmbMenenaKce[i].Click += [this, i] { cmbMenenaKce[i].setToolTipText(cmbMenenaKce[i].text()); };
  cmbMenenaKce[i].setToolTipText(cmbMenenaKce[i].text());  // the entry the text setup selected
  ChoiceFieldKeys(*this, cmbMenenaKce[i], i != kRows - 1);  // Enter stays in the last row's change kind
  TextFieldKeys(*this, txtKomentar[i], TextKeyVariant::EnterSwallowed, true);  // Enter moves on, silently
  txtKomentar[i].setMaxLength(150);
  const std::pair<vbf::ControlArray<vbf::TextBox>*, vbf::ControlArray<vbf::CommandButton>*> requirements[] = {
      {&txtUN, &cmdUN}, {&txtUrq, &cmdUrq}, {&txtUdop, &cmdUdop}};
  for (const auto& [boxes, markers] : requirements) {
    vbf::TextBox& box = (*boxes)[i];
    vbf::CommandButton& marker = (*markers)[i];
    NumericFieldKeys(*this, box);
    box.Change += [&box, &marker] {
      marker.setVisible(false);
      box.setWidth(780);
    };
    box.LostFocus += [this, &box] { NumberLeft(box); };
    marker.Click += [this, &box, &marker] { MarkerClicked(box, marker); };
  }
  txtUN[i].LostFocus += [this, i] {
    const float v = common::TextToNumber(txtUN[i].text(), services().decimalSeparator());
    if (v < 0.7f && chkVrstva[i].value() == 1 && !anyLoaded({"frmHELP", "frmUrq_Urc"})) {
      host().beep();
      host().msgBox("Požadovaná hodnota součinitele prostupu tepla pro dělící konstrukci mezi různě vytápěnými zónami "
                    "je příliš nízká.\r\nPodle ČSN 730540-2 (2011) by se měla pohybovat v rozmezí od 1,05 (stěna mezi "
                    "sousedními budovami) do 2,7 (stěna mezi prostory s rozdílem teplot do 5 C), resp. od 0,7 do 1,8, "
                    "pokud se použijí doporučené hodnoty.",
                    vbf::MsgButtons::OK, vbf::MsgIcon::Information, text(28));
    }
  };
  Toolbar1[i].ButtonMenuClick += [this, i](vbf::ButtonMenu& m) { openTypePage(i, m.key); };
  wireRowFocus(i);
}

// While a field of construction row i has the focus, the take-overs and the tools aim at that row; the
// area and the requirement values offer the auxiliary calculation, which the tip line names.
void frmFilebox11::wireRowFocus(int i) {
  vbf::Menu& calculation = skeleton().mnuPomuckyItem[kCalculationItem];
  const auto row = [this, i] { services().globals.CurrentRowNumber = static_cast<int16_t>(i + 1); };
  const auto leave = [this] {
    services().globals.CurrentRowNumber = 0;
    showTip("");
  };
  for (vbf::Control* c : {static_cast<vbf::Control*>(&cmbMenenaKce[i]), static_cast<vbf::Control*>(&chkVrstva[i])}) {
    c->GotFocus += row;
    c->LostFocus += leave;
  }
  const std::pair<vbf::TextBox*, int> calculated[] = {{&txtA[i], 1143}, {&txtUN[i], 834}, {&txtUrq[i], 834}, {&txtUdop[i], 834}};
  for (const auto& [box, tip] : calculated) {
    box->GotFocus += [this, &calculation, row, tip] {
      row();
      calculation.setEnabled(true);
      showTip(text(tip));
    };
    box->LostFocus += [&calculation, leave] {
      calculation.setEnabled(false);
      leave();
    };
  }
}

void frmFilebox11::showTip(std::string_view tip) { pnlTip.setCaption(tip); }

bool frmFilebox11::anyLoaded(std::initializer_list<std::string_view> names) const {
  for (const vbf::Form* f : runtime().forms())
    for (std::string_view name : names)
      if (f->name() == name && f->loaded()) return true;
  return false;
}

void frmFilebox11::showRowIncluded(int i) {
  const bool included = chkVrstva[i].value() == 1;
  if (!included) {
    cmdA[i].setVisible(false);
    txtA[i].setWidth(RuleOf("txtA", i).width);
    if (i >= kRows) {
      cmdU[i].setVisible(false);
      txtU[i].setWidth(1548);
    } else {
      for (auto* markers : {&cmdUN, &cmdUrq, &cmdUdop}) (*markers)[i].setVisible(false);
      for (auto* boxes : {&txtUN, &txtUrq, &txtUdop}) (*boxes)[i].setWidth(780);
    }
  }
  const vbf::Color colour{included ? 0x80000005u : 0x8000000Fu};
  txtA[i].setBackColor(colour);
  txtU[i].setBackColor(colour);
  if (i >= kRows) {
    txtVazba[i].setBackColor(colour);
    return;
  }
  for (vbf::Control* c : {static_cast<vbf::Control*>(&txtJmeno[i]), static_cast<vbf::Control*>(&txtUN[i]),
                          static_cast<vbf::Control*>(&txtUrq[i]), static_cast<vbf::Control*>(&txtUdop[i]),
                          static_cast<vbf::Control*>(&txtKomentar[i]), static_cast<vbf::Control*>(&cmbMenenaKce[i])})
    c->setBackColor(colour);
  UpdateSelectedListEntry();
}

void frmFilebox11::setChangeKind(int i, int changeCode) {
  static const int kEntry[] = {0, 1, 0, 2, 3};
  if (changeCode < 0 || changeCode > 4) return;
  cmbMenenaKce[i].setListIndex(kEntry[changeCode]);
  cmbMenenaKce[i].setEnabled(changeCode == 0);
  Shape5[12 + i].setVisible(changeCode == 0);
}

void frmFilebox11::TakeOverRowType(int i) {
  const int r = zi::FindTypeChoice(types_, txtJmeno[i].text());
  for (int c = 1; c <= 4; ++c) grdLOP.setTextMatrix(i + 1, c, "");
  if (r < 0) {
    txtU[i].setText(number(0, "###0.000"));
    cmbTyp_KOD[i].setListIndex(-1);
    UpdateRowRequirements(i);
    setChangeKind(i, 0);
    UpdateSelectedListEntry();
    return;
  }
  const zi::InterfaceTypeChoice& t = types_[static_cast<std::size_t>(r)];
  txtU[i].setText(number(t.u, "###0.000"));
  if (t.kind == zi::InterfaceTypeKind::CurtainWall) {
    grdLOP.setTextMatrix(i + 1, 1, number(t.areaTransparent, "#############0.0##"));
    grdLOP.setTextMatrix(i + 1, 2, number(t.areaOpaque, "#############0.0##"));
    grdLOP.setTextMatrix(i + 1, 3, number(t.un20Transparent, "###0.00#"));
    grdLOP.setTextMatrix(i + 1, 4, number(t.un20Opaque, "###0.00#"));
  }
  cmbTyp_KOD[i].setListIndex(FindRequirementCodeIndex(i, t.code));
  UpdateRowRequirements(i);
  setChangeKind(i, t.changeCode);
  UpdateSelectedListEntry();
}

int frmFilebox11::FindRequirementCodeIndex(int i, std::string_view code) const {
  int found = -1;
  for (int k = 0; k < cmbTyp_KOD[i].listCount(); ++k)
    if (taskstore::FindTextNoCase(code, cmbTyp_KOD[i].list(k)) > 0) found = k;
  return found;
}

void frmFilebox11::lockRequirements(int i, bool locked) {
  for (auto* boxes : {&txtUN, &txtUrq, &txtUdop}) {
    (*boxes)[i].setEnabled(!locked);
    (*boxes)[i].setWidth(780);
  }
  for (auto* markers : {&cmdUN, &cmdUrq, &cmdUdop}) (*markers)[i].setVisible(false);
  for (auto* locks : {&imgLock8, &imgLock9, &imgLock10}) (*locks)[i].setVisible(locked);
}

void frmFilebox11::UpdateRowRequirements(int i) {
  lockRequirements(i, true);
  for (auto* boxes : {&txtUN, &txtUrq, &txtUdop}) (*boxes)[i].setText("");
  if (cmbTyp_KOD[i].listIndex() < 0) return;
  const std::string code(platform::text::trim_blanks(cmbTyp_KOD[i].text()));
  if (zi::IsOwnRequirementCode(code)) {
    if (context_.decreeCalculation) lockRequirements(i, false);
    return;
  }
  const char sep = services().decimalSeparator();
  const auto cell = [this, i, sep](int c) { return common::TextToNumber(grdLOP.textMatrix(i + 1, c), sep); };
  const zi::CurtainWallParts parts{cell(1), cell(2), cell(3), cell(4)};
  const float theta = zi::InterfaceTemperature(zoneTemperature(Combo1.listIndex() + 1),
                                               zoneTemperature(Combo2.listIndex() + 1));
  const auto values = zi::InterfaceRowRequirements(context_.taskBase, code, txtJmeno[i].text(), parts, theta);
  if (!values) return;
  txtUN[i].setText(number(values->uref, "###0.00#"));
  txtUrq[i].setText(number(values->urq, "###0.00#"));
  txtUdop[i].setText(number(values->urc, "###0.00#"));
}

void frmFilebox11::ShowRequiredValuesDialog(int i) {
  // The window the envelope pages open, remembered where it was left; a code it has no kind for (the
  // user's own among them) opens it on its kind 12.
  constexpr int kUnlistedKind = 12;
  const char sep = services().decimalSeparator();
  const float theta = zi::InterfaceTemperature(zoneTemperature(Combo1.listIndex() + 1),
                                               zoneTemperature(Combo2.listIndex() + 1));
  const auto answer = calculators::AskRequiredU2011(runtime(), sep, services().shell.IsCzechVariant,
                                                    cmbTyp_KOD[i].text(), theta, services().shell, kUnlistedKind);
  if (!answer) return;
  txtUrq[i].setText(PatternText(common::TextToNumber(answer->urq, sep), 2, 2, sep));
  txtUdop[i].setText(PatternText(common::TextToNumber(answer->urec, sep), 2, 2, sep));
  txtUN[i].setText(txtUdop[i].text());
}

void frmFilebox11::EnterSurfaceFromCalculator(int i) {
  if (const auto area = calculators::AskArea(runtime(), services().decimalSeparator(), services().shell.placement()))
    txtA[i].setText(*area);
}

void frmFilebox11::NumberLeft(vbf::TextBox& box) {
  const char sep = services().decimalSeparator();
  const int i = box.index();
  const NumberRule rule = RuleOf(box.name(), i);
  float v = common::TextToNumber(box.text(), sep);
  if (rule.clampNegative && v < 0) v = 0;
  box.setText(common::FormatNumberMask(v, rule.pattern, sep));
  // A row's fields are judged only with the construction and bridge catalogues at hand, as their usual
  // ranges come from there.
  const bool header = box.name() == "txtNumber";
  const shell::Directories& dirs = services().shell.dirs;
  const bool judged = header || (chkVrstva[i].value() == 1 && shell::ConstructionCataloguesPresent(dirs) &&
                                 shell::ThermalBridgeCataloguePresent(dirs));
  // A window opened from the field itself took the focus: its value is not judged meanwhile.
  const bool requirement = box.name() == "txtUN" || box.name() == "txtUrq" || box.name() == "txtUdop";
  const bool opened = anyLoaded({"frmHELP"}) || (box.name() == "txtA" && anyLoaded({"frmPlocha"})) ||
                      (requirement && anyLoaded({"frmUrq_Urc"}));
  if (!services().shell.options.CheckLimits || !judged || opened) return;
  const float shown = common::TextToNumber(box.text(), sep);
  if (shown >= rule.lower && shown <= rule.upper) return;
  host().beep();
  box.setWidth(rule.width - kMarker);
  vbf::Control* marker = findControl(box.name() == "txtNumber" ? "cmdNumber"
                                     : box.name() == "txtA"    ? "cmdA"
                                     : box.name() == "txtU"    ? "cmdU"
                                     : box.name() == "txtUN"   ? "cmdUN"
                                     : box.name() == "txtUrq"  ? "cmdUrq"
                                                               : "cmdUdop",
                                     i);
  if (marker != nullptr) marker->setVisible(true);
}

void frmFilebox11::HideFieldWarnings() {
  const auto hide = [](vbf::TextBox& box, vbf::CommandButton& marker, vbf::Twips width) {
    marker.setVisible(false);
    box.setWidth(width);
  };
  for (int k : {0, 1}) hide(txtNumber[k], cmdNumber[k], RuleOf("txtNumber", k).width);
  for (int i = 0; i < 2 * kRows; ++i) hide(txtA[i], cmdA[i], RuleOf("txtA", i).width);
  for (int i = kRows; i < 2 * kRows; ++i) hide(txtU[i], cmdU[i], RuleOf("txtU", i).width);
  for (int i = 0; i < kRows; ++i) {
    hide(txtUN[i], cmdUN[i], RuleOf("txtUN", i).width);
    hide(txtUrq[i], cmdUrq[i], RuleOf("txtUrq", i).width);
    hide(txtUdop[i], cmdUdop[i], RuleOf("txtUdop", i).width);
  }
}

void frmFilebox11::MarkerClicked(vbf::TextBox& box, vbf::CommandButton& marker) {
  const char sep = services().decimalSeparator();
  const NumberRule rule = RuleOf(box.name(), box.index());
  common::CheckValueLimits(host(), rule.quantity, common::TextToNumber(box.text(), sep), rule.lower, rule.upper, sep);
  marker.setVisible(false);
  box.setWidth(rule.width);
  if (box.enabled()) (void)box.setFocus();
}

void frmFilebox11::openTypePage(int i, const std::string& key) {
  if (key == "Clear") {
    txtJmeno[i].setListIndex(-1);
    txtJmeno[i].setText("");  // a typed name is no entry: it goes as well
    TakeOverRowType(i);
    return;
  }
  // Only the three type pages of the menu open anything.
  if (key != "S0x" && key != "O0x" && key != "L0x") return;
  if (!context_.openTypePage) return;
  if (!StoreCurrentForm()) return;
  const std::string chosen(platform::text::trim_blanks(txtJmeno[i].text()));
  const zi::InterfaceTypeKind kind = key == "S0x" ? zi::InterfaceTypeKind::Composition
                                     : key == "O0x" ? zi::InterfaceTypeKind::Window
                                                    : zi::InterfaceTypeKind::CurtainWall;
  const int r = zi::FindTypeChoice(types_, txtJmeno[i].text());
  const int32_t number = r >= 0 && types_[static_cast<std::size_t>(r)].kind == kind ? types_[static_cast<std::size_t>(r)].record : 0;
  // A row that shows no listed type of this kind (a typed name, or a type of another kind) hands its
  // text over as a name, without the prefix of a window or curtain-wall list entry.
  std::string name;
  if (number == 0)
    name = platform::text::trim_blanks(platform::text::after_first_characters(chosen, ListPrefixLength(chosen, key)));
  // The page waits with the hourglass while the type page is shown. A type file that cannot be
  // opened or created has been reported: the stored form stays as shown.
  setHourglass(true);
  const bool shown = context_.openTypePage(kind == zi::InterfaceTypeKind::Composition ? "frmFilebox22"
                                           : kind == zi::InterfaceTypeKind::Window     ? "frmFilebox23"
                                                                                       : "frmFilebox28",
                                           number, name);
  setHourglass(false);
  if (!shown) return;
  // The type page may have renamed types and rewritten this file's rows.
  setHourglass(true);
  LoadTypeChoices();
  setHourglass(false);
  ShowCurrentForm(kShowOnLoad);
  // The row takes its type again as a choice by the user would, so that a type edited in the type
  // page brings its new values; a renamed type is found under the name the type page wrote.
  int back = zi::FindTypeChoice(types_, chosen);
  if (back < 0) back = zi::FindTypeChoice(types_, txtJmeno[i].text());
  // A type gone from the list (deleted in the type page) leaves the row without a choice but with the
  // values the form holds: taking over "no type" would wipe its U and requirement code.
  if (back != txtJmeno[i].listIndex()) txtJmeno[i].setListIndex(back);
  else if (back >= 0) TakeOverRowType(i);
  SelectFormFromList(CurrentForm());
}

}  // namespace pages
