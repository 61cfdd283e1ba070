// opening_tabs_record.cpp: an opening's record shown in its controls (with the version rule of older
// records), gathered back, and the blank opening.
#include <cmath>
#include <limits>
#include <optional>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/ui/requirement_values.h"
#include "main/ui/number_pattern.h"
#include "main/ui/record_field_slot.h"
#include "main/ui/solar_page_fields.h"
#include "main/pages/windows/opening_controls.h"
#include "main/pages/windows/opening_tabs.h"

namespace pages::windows {
namespace {

namespace rec = common::records;

// The requirement values shown only when above 0.
constexpr int kShownWhenPositive[] = {14, 24, 27};

std::size_t RowOf(std::string_view control, int index) {
  const auto rows = OpeningRecordControls();
  for (std::size_t n = 0; n < rows.size(); ++n)
    if (rows[n].control == control && rows[n].index == index) return n;
  return rows.size();
}

// A count typed as text: rounded half to even; nullopt outside the Integer range.
std::optional<int16_t> CountOf(float value) {
  const double rounded = std::nearbyint(static_cast<double>(value));
  if (!(rounded >= std::numeric_limits<int16_t>::min() && rounded <= std::numeric_limits<int16_t>::max()))
    return std::nullopt;
  return static_cast<int16_t>(rounded);
}

int FirstChosen(const vbf::ControlArray<vbf::OptionButton>& options, int count) {
  for (int i = 0; i < count; ++i)
    if (options[i].value()) return i;
  return -1;
}

}  // namespace

void OpeningTabs::ShowOpening(rec::TransparentRecord& r) {
  // The version rule: older records show (and are stored with) the values derived for them.
  const bool older = r.text("VersionTag") != rec::kTransparentVersionTag;
  if (older) {
    r.set_f32("SkyViewFactor", rec::effective_sky_view_factor(r));
    rec::derive_movable_shading_of_older_record(r);
  }
  // A stored 9 (no orientation chosen in older files) shows the first position; -1 shows none.
  if (const int o = r.i16("Orientation"); o < -1 || o > 8) r.set_i16("Orientation", 0);
  for (int i : NumberFieldIndexes())
    if (cmdNumber.exists(i)) HideNumberWarning(txtNumber[i], cmdNumber[i]);
  const char separator = services_.decimalSeparator();
  shown_ = ShowRecordControls(form_, rec::TransparentRecordLayout::kFields, OpeningRecordControls(), r.bytes(),
                              separator);
  // Also when the shown kind is the one the list already showed (no click then).
  ShowChangeKindTip();
  if (older) {
    // The light transmittance derived from the old factor is shown with two decimals.
    txtNumber[33].setText(PatternText(r.f32("DeviceLightTransmittance"), 2, 2, separator));
  }
  // The requirement block computes its values from the code; stored values above 0 win.
  // A stored code is found as the code list's entry it contains (any case).
  cmbTyp_KOD.setListIndex(FindRequirementCodeIndex(cmbTyp_KOD, r.text("RequirementCode")));
  const int code = cmbTyp_KOD.listIndex();
  if (code != cmbTyp.listIndex()) cmbTyp.setListIndex(code);  // its click recomputes the block
  else RequirementTypeClicked();
  for (int i : kShownWhenPositive) {
    const std::size_t row = RowOf("txtNumber", i);
    const FieldSlot slot{FieldByName(rec::TransparentRecordLayout::kFields, OpeningRecordControls()[row].field), 0};
    const double v = slot.number(r.bytes());
    // A stored value stays as stored; a value the code gives in place of a stored 0 is the opening's
    // requirement from now on and reaches the record with the next store.
    if (v > 0) txtNumber[i].setText(PatternText(v, 2, 3, separator));
    shown_[row] = v > 0 ? txtNumber[i].text() : std::string();
  }
  const int casements = r.i16("CasementCount"), kind = r.i16("StandardSizeKind");
  // The last option of each group stands for any other number.
  poptWIn[casements >= 0 && casements <= 2 ? casements : 3].setValue(true);
  poptTyp[kind >= 0 && kind <= 2 ? kind : 3].setValue(true);
  const int tab = r.i16("UwMethodTab");
  if (tab == 0 || tab == 1) pSSTab1.setTab(tab);
  const float position = r.f32("DevicePosition");
  // Any other stored position shows the built-in one, as a cleared form does: the previous form's choice
  // would otherwise stay selected and be stored with this opening.
  if (position == 0 || position == 1 || position == 2) optPoloha[static_cast<int>(position)].setValue(true);
  else optPoloha[MovableShadingInputs{}.position].setValue(true);
  const std::string id = common::PlainNumberText(r.f32("OpeningId"), separator);
  lblID.setCaption(id);
  lblID.setToolTipText(common::str(16983) + " " + id);
  // Hidden carriers of two stored values: they hold them as plain numbers, so that gathering the form
  // gives back what was read (a pattern would cut the decimals it does not show).
  lblEmisivita.setCaption(common::PlainNumberText(r.f32("Emissivity"), separator));
  lblUwStand.setCaption(common::PlainNumberText(r.f32("UwStandardSize"), separator));
  FixedObstaclesClicked();
  MovableShadingClicked();
  IncludedClicked();
  // The record's U computed from the frame and glazing keeps its tint over the inclusion's colours.
  if (chkPvU.value() == 1) UComputedClicked();
  // What the shown type fixes is locked (the record's own values stay shown).
  const int k = ChosenWindowTypeIndex();
  const WindowTypeRow* type = k >= 0 && k < static_cast<int>(types_.size()) ? &types_[static_cast<std::size_t>(k)] : nullptr;
  const int mode = type != nullptr ? type->type.i16("UInputMode") : -1;
  LockTypeFixedFields(mode != 2);
  SSTab1.setTabEnabled(1, mode == 0);
  TypeChangeKind(type, false);
}

void OpeningTabs::GatherOpening(rec::TransparentRecord& r) const {
  r.set_text("VersionTag", rec::kTransparentVersionTag);
  const char separator = services_.decimalSeparator();
  GatherRecordControls(form_, rec::TransparentRecordLayout::kFields, OpeningRecordControls(), r.mutable_bytes(),
                       separator, shown_);
  // No type chosen (the choice cleared, or the stored type gone from the task's types): the opening
  // has none, as the page shows, and the closing check then asks for one.
  if (txtString.listIndex() < 0) r.set_text("WindowTypeName", "");
  // A code the list lacks stays as the record held it, unless a type taken since gave its own.
  if (cmbTyp_KOD.listIndex() < 0 && typeCode_) r.set_text("RequirementCode", *typeCode_);
  const auto clamp = [&r](rec::TransparentRecord::F32 f) {
    const float v = r.f32(f);
    r.set_f32(f, v > 1 ? 1.0f : v >= 0 ? v : 0.0f);
  };
  clamp("ShadingFactorBuildings"), clamp("ShadingFactorOverhangs"), clamp("ShadingFactorFins");
  if (const std::size_t row = RowOf("txtNumber", 12); row >= shown_.size() || txtNumber[12].text() != shown_[row])
    if (const auto count = CountOf(common::TextToNumber(txtNumber[12].text(), separator))) r.set_i16("WindowCount", *count);
  if (const int c = FirstChosen(poptWIn, 3); true) r.set_i16("CasementCount", static_cast<int16_t>(c < 0 ? 3 : c));
  if (const int c = FirstChosen(poptTyp, 3); true) r.set_i16("StandardSizeKind", static_cast<int16_t>(c < 0 ? 3 : c));
  r.set_i16("UwMethodTab", static_cast<int16_t>(pSSTab1.tab()));
  if (const int c = FirstChosen(optPoloha, 3); c >= 0) r.set_f32("DevicePosition", static_cast<float>(c));
  r.set_f32("OpeningId", common::TextToNumber(lblID.caption(), separator));
  r.set_f32("Emissivity", common::TextToNumber(lblEmisivita.caption(), separator));
  r.set_f32("UwStandardSize", common::TextToNumber(lblUwStand.caption(), separator));
}

// A box typed back to the value it was shown with before the store must write that value again, not
// keep the bytes the store wrote.
void OpeningTabs::OpeningStored() { shown_ = ShownRecordControls(form_, OpeningRecordControls()); }

void OpeningTabs::ClearOpening(rec::TransparentRecord& r, bool implicitShading) {
  // A cleared form keeps its id; everything else starts as the blank record (results included).
  const float id = common::TextToNumber(lblID.caption(), services_.decimalSeparator());
  r = rec::new_transparent_record(id, implicitShading);
  shown_.clear();
  chkZahrnout.setValue(1);
  txtString.setListIndex(-1);
  txtKomentar.setText("");
  for (int i : NumberFieldIndexes())
    if (i <= 12) txtNumber[i].setText("0");
  setNumber(13, 1, 2);
  cmbTyp.setListIndex(-1);
  RequirementTypeClicked();
  Combo1.setListIndex(0);
  txtNumber[12].setText("1");
  setNumber(7, 0.7, 2);
  for (int i : {9, 10, 11}) txtNumber[i].setText("1");
  txtNumber[16].setText("90");
  setNumber(30, 0.5, 1);
  for (int i : {17, 18, 19}) txtNumber[i].setText("0");
  chkStineni.setValue(1);
  for (int i : {22, 23, 25, 26, 28, 29, 31, 32, 35}) txtNumber[i].setText("0");
  for (vbf::CheckBox* c : {&pchkProcento, &pchkStand, &pchkPoutec, &pchkDruhaVypln, &pchkParapet, &chkPvU}) c->setValue(0);
  for (int i : DetailFieldIndexes()) ptxtNumber[i].setText("0");
  poptWIn[0].setValue(true);
  poptTyp[0].setValue(true);
  pSSTab1.setTab(0);
  pcmbPoutec.setListIndex(0);
  chkPevnePrekazky.setValue(0);
  for (int i = 0; i < 8; ++i) chkSeg[i].setValue(0);
  FixedObstaclesClicked();
  cmbMenenaKce.setListIndex(0);
  cmbMenenaKce.setEnabled(true);
  Label1[7].setEnabled(true);
  lblUwStand.setCaption("0");
  lblEmisivita.setCaption(PatternText(0.9, 2, 2, services_.decimalSeparator()));
  if (implicitShading) {
    chkPevnePrekazky.setValue(1);
    chkStineni.setValue(0);
    setNumber(9, 0.75, 2);
  }
  SetMovableShading(MovableShadingInputs{});
  cmbOkenice.setListIndex(0);
  LockTypeFixedFields(true);  // no type yet
  SSTab1.setTabEnabled(1, false);
  Shape5[6].setVisible(true);
}

}  // namespace pages::windows
