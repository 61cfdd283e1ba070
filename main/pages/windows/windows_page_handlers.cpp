// windows_page_handlers.cpp: the windows page's reactions: the shading switches, the orientation, the
// window type taken into the opening, the requirement code and the number fields.
#include <cmath>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/records/zone_file_name.h"
#include "common/requirement_types.h"
#include "main/pages/windows/opening_requirements.h"
#include "common/string_table.h"
#include "main/pages/framework/envelope_records.h"
#include "main/pages/framework/limits_marker.h"
#include "main/pages/framework/number_pattern.h"
#include "main/pages/framework/solar_page_fields.h"
#include "main/pages/framework/type_references.h"
#include "main/pages/windows/frm_filebox4.h"
#include "main/pages/windows/movable_shading_controls.h"
#include "main/pages/windows/opening_placement.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::str;
constexpr int kHorizontal = 8;
constexpr int kFactorsTab = 4;

}  // namespace

void frmFilebox4::FixedObstaclesClicked() {
  const bool horizontal = Combo1.listIndex() == kHorizontal;
  if (chkPevnePrekazky.value() == 1) {
    if (horizontal) chkStineni.setValue(0);
    chkStineni.setEnabled(!horizontal);
    SSTab2.setEnabled(true);
  } else {
    chkStineni.setEnabled(false);
    if (!horizontal) chkStineni.setValue(1);
    SSTab2.setEnabled(false);
    for (int i : {9, 10, 11}) {
      setNumber(i, 1, 2);
      txtNumber[i].setEnabled(false);
      HideNumberWarning(txtNumber[i], cmdNumber[i]);
    }
    for (int i : {15, 16, 17}) Label2[i].setEnabled(false);
  }
  DetailedObstaclesClicked();
  RefreshCurrentListRow();
}

void frmFilebox4::DetailedObstaclesClicked() {
  const bool fixed = chkPevnePrekazky.value() == 1;
  const bool detailed = fixed && chkStineni.value() == 1;
  for (int t = 0; t < kFactorsTab; ++t) SSTab2.setTabEnabled(t, detailed);
  SSTab2.setTabEnabled(kFactorsTab, !detailed);
  SSTab2.setTab(detailed ? 0 : kFactorsTab);
  if (!detailed && fixed) {
    for (int i : {9, 10, 11}) txtNumber[i].setEnabled(true);
    for (int i : {15, 16, 17}) Label2[i].setEnabled(true);
  }
}

void frmFilebox4::MovableShadingClicked() {
  windows::ApplyMovableShadingEnabling(*this, {33, 15, 20, 21});
  for (int i : {33, 15, 20, 21})
    if (!txtNumber[i].enabled()) HideNumberWarning(txtNumber[i], cmdNumber[i]);
}

void frmFilebox4::OrientationClicked() {
  const int index = Combo1.listIndex();
  if (!showing_) {
    const float id = common::TextToNumber(lblID.caption(), services().decimalSeparator());
    const auto placed = windows::PlacedOrientation(opaqueFile(), id);
    if (placed && *placed != index && placedOrientationAsked_ != index) {
      runtime().host().beep();
      const auto answer = runtime().host().msgBox(str(17093) + "\r\n\r\n" + str(17052), vbf::MsgButtons::YesNo,
                                                  vbf::MsgIcon::Exclamation, str(28));
      if (answer != vbf::MsgResult::Yes) {
        placedOrientationAsked_ = *placed;
        Combo1.setListIndex(*placed);
        placedOrientationAsked_ = -1;
        return;
      }
    }
  }
  const double slope = number(16);
  if (index == kHorizontal) {
    chkStineni.setValue(0);
    chkStineni.setEnabled(false);
    if (slope == 90) setNumber(16, 0, 1);
  } else {
    chkStineni.setEnabled(chkPevnePrekazky.value() == 1);
    if (slope == 0) setNumber(16, 90, 1);
  }
  RefreshCurrentListRow();
}

void frmFilebox4::loadWindowTypes() {
  types_ = windows::ReadWindowTypeList(common::records::task_file_path(context_.taskBase, "DT7"));
  txtString.clear();
  for (const auto& t : types_) txtString.addItem(t.display);
}

void frmFilebox4::WindowTypeMenu(const std::string& key) {
  if (key == "Clear") {
    txtString.setListIndex(-1);
    return;
  }
  if (key != "O0x" || !context_.openWindowTypePage) return;
  StoreCurrentForm();
  const std::string name(platform::text::trim_blanks(txtString.text()));
  int32_t number = 0;
  for (const auto& t : types_)
    if (t.display == name) number = t.recordNumber;
  context_.openWindowTypePage(number);
  // The type page may have renamed types and carried them into this file.
  loadWindowTypes();
  ShowCurrentForm(kShowOnLoad);
  RefreshFormList();
}

void frmFilebox4::WindowTypeClicked() {
  const int k = txtString.listIndex();
  if (showing_ || k < 0 || k >= static_cast<int>(types_.size())) {
    RefreshCurrentListRow();
    return;
  }
  takeWindowType(k);
  RefreshCurrentListRow();
}

// The type's values reach the opening with the decimals of the list's texts ("#0.00", the slope
// "#0.0", the joint permeability six decimals).
void frmFilebox4::takeWindowType(int k) {
  const windows::WindowTypeRow& row = types_[static_cast<std::size_t>(k)];
  const auto& t = row.type;
  const char sep = services().decimalSeparator();
  const auto held = [sep](double v, int decimals) {
    return common::TextToNumber(PatternText(v, decimals, decimals, sep), sep);
  };
  const auto put = [&](vbf::TextBox& box, double v, int held_decimals, int shown_decimals) {
    box.setText(PatternText(held(v, held_decimals), shown_decimals, shown_decimals, sep));
  };
  put(txtNumber[2], t.f32("Uw"), 2, 2);
  if (t.i16("UInputMode") != 2) {
    put(txtNumber[0], t.f32("Width"), 2, 2);
    put(txtNumber[1], t.f32("Height"), 2, 2);
    put(txtNumber[7], t.f32("GlazingCorrection"), 2, 2);
  }
  lblUwStand.setCaption(PatternText(held(t.f32("UwStandard"), 2), 2, 2, sep));
  chkPvU.setValue(t.i16("UInputMode") == 0 ? 1 : 0);
  put(txtNumber[6], t.f32("SolarTransmittance"), 2, 2);
  put(txtNumber[17], t.f32("JointLen"), 2, 2);
  put(txtNumber[18], t.f32("JointPermeability"), 6, 6);
  put(txtNumber[16], t.f32("Slope"), 1, 2);
  pchkProcento.setValue(t.i16("FramePercentKnown") == 1 ? 1 : 0);
  pchkStand.setValue(t.i16("FramePercentStandard") == 1 ? 1 : 0);
  put(ptxtNumber[2], t.f32("FramePercent"), 2, 2);
  if (const int n = t.i16("SashLayout"); n >= 0 && n <= 3) poptWIn[n].setValue(true);
  pchkPoutec.setValue(t.i16("HasTransoms") == 1 ? 1 : 0);
  if (const int n = static_cast<int>(std::nearbyint(t.f32("TransomChoice"))); n >= 0 && n <= 2) pcmbPoutec.setListIndex(n);
  if (const int n = t.i16("StandardSizeKind"); n >= 0 && n <= 3) poptTyp[n].setValue(true);
  if (const int n = t.i16("StandardSizeMethod"); n == 0 || n == 1) pSSTab1.setTab(n);
  struct Detail {
    int index;
    common::records::WindowTypeRecord::F32 field;
  };
  const Detail details[] = {{3, "Ag"},   {4, "Ug"},     {13, "Ag2"},         {14, "Ug2"},          {5, "Af"},
                            {6, "Uf"},   {7, "Lg"},     {8, "PsiG"},         {15, "Lg2"},          {16, "PsiG2"},
                            {9, "ConversionAg"}, {10, "ConversionUg"}, {12, "MakerUw"}};
  for (const auto& [i, field] : details) put(ptxtNumber[i], t.f32(field), 2, 2);
  pchkDruhaVypln.setValue(t.i16("HasSecondGlazing") == 1 ? 1 : 0);
  pchkParapet.setValue(t.i16("VariablePsiG") == 1 ? 1 : 0);
  const float e = t.f32("Emissivity");
  lblEmisivita.setCaption(PatternText(e > 0 && e < 1 ? held(e, 2) : 0.9, 2, 2, sep));
  // The requirement code and U,N,20 of the type (an old type: individual input, no U,N,20).
  const std::string code = row.oldType ? "IndivInput" : std::string(platform::text::trim_blanks(t.text("TypeCode")));
  int position = -1;
  for (int i = 0; i < cmbTyp_KOD.listCount(); ++i)
    if (TypeNameKey(cmbTyp_KOD.list(i)) == TypeNameKey(code)) position = i;
  cmbTyp.setListIndex(position);
  RequirementTypeClicked();
  if (!row.oldType && t.f32("UN20") > 0) txtNumber[14].setText(PatternText(held(t.f32("UN20"), 3), 2, 3, sep));
  if (const auto change = EnvelopeChangeCode(static_cast<int>(std::nearbyint(t.f32("RenovationStatus"))))) {
    cmbMenenaKce.setListIndex(*change);
    cmbMenenaKce.setEnabled(false);
    Label1[7].setEnabled(false);
  } else {
    cmbMenenaKce.setEnabled(true);
    Label1[7].setEnabled(true);
  }
}

void frmFilebox4::fillRequirementLists() { windows::FillOpeningRequirementLists(cmbTyp_KOD, cmbTyp); }

void frmFilebox4::RequirementTypeClicked() {
  const int position = cmbTyp.listIndex();
  if (position < cmbTyp_KOD.listCount()) cmbTyp_KOD.setListIndex(position);
  for (int i : {20, 61}) Label2[i].setEnabled(false);
  for (int i : {14, 24, 27}) {
    txtNumber[i].setEnabled(false);
    HideNumberWarning(txtNumber[i], cmdNumber[i]);
    txtNumber[i].setText("");
  }
  if (position < 0) return;
  const windows::OpeningRequirement r = windows::RequirementOfCode(context_.taskBase, cmbTyp_KOD.text(), txtString.text(),
                                                                   referenceFactor().designTemperature);
  if (r.handEntry) {
    if (taskCalculationType_ == 0) {
      for (int i : {20, 61}) Label2[i].setEnabled(true);
      for (int i : {14, 24, 27}) txtNumber[i].setEnabled(true);
    }
    return;
  }
  const char sep = services().decimalSeparator();
  if (r.un20 > 0) txtNumber[14].setText(PatternText(r.un20, 2, 3, sep));
  if (r.urq > 0) txtNumber[24].setText(PatternText(r.urq, 2, 3, sep));
  if (r.urec > 0) txtNumber[27].setText(PatternText(r.urec, 2, 3, sep));
}

void frmFilebox4::LeaveNumber(int i) {
  const auto limits = windows::NumberLimitsOf(i);
  const char sep = services().decimalSeparator();
  const double value = number(i);
  const std::string pattern(windows::NumberPatternOf(i));
  const std::string text = common::FormatNumberMask(static_cast<float>(value), pattern, sep);
  if (!txtNumber[i].text().empty() && text != txtNumber[i].text()) txtNumber[i].setText(text);
  if (!limits || !cmdNumber.exists(i) || !services().shell.options.CheckLimits) return;
  (void)MarkWhenOutsideLimits(runtime().host(), {txtNumber[i], cmdNumber[i], 780, 648}, static_cast<float>(value),
                              {limits->lower, limits->upper, str(limits->nameText)});
}

void frmFilebox4::ExplainNumber(int i) {
  const auto limits = windows::NumberLimitsOf(i);
  if (!limits || !cmdNumber.exists(i)) return;
  ExplainLimits(runtime().host(), {txtNumber[i], cmdNumber[i], 780, 648},
                {limits->lower, limits->upper, str(limits->nameText)}, services().decimalSeparator());
}

}  // namespace pages
