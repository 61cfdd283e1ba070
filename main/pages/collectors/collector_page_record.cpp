// collector_page_record.cpp: the collector page's record hooks (show, gather, the blank form, the empty
// test), the overview list and its current line, the presets, the modifier curves and the type rule.
#include <cmath>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/pages/collectors/collector_page_fields.h"
#include "main/pages/collectors/frm_filebox24.h"
#include "main/ui/number_pattern.h"
#include "platform/draw/color.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::records::CollectorSystemRecord;
using common::str;
namespace col = common::records::collector_system;

constexpr std::size_t kModifiers = col::kModifierCount;
constexpr SolarEfficiencyColumn kEfficiencyColumn{3, ""};

std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

// The record's single-precision field of each number field (txtNumber(10), the count, is an integer).
struct FloatField {
  int index;
  CollectorSystemRecord::F32 field;
};
// Entry i - 2 belongs to box i. ShowFormRecord relies on this for boxes 2 to 5, so a new entry
// must not shift them.
const FloatField kFloatFields[] = {{2, "CollectorAperture"}, {3, "Eta0"},          {4, "LossCoefficientA1"},
                                   {5, "LossCoefficientA2"}, {6, "CollectorAzimuth"}, {7, "CollectorTilt"},
                                   {8, "MeanFluidTemperature"}, {9, "ShadingFactor"}};

}  // namespace

// Reads the boxes rather than the record, so edits not yet stored are included.
collectors::ModifierCurve frmFilebox24::curve(const vbf::ControlArray<vbf::TextBox>& fields) const {
  collectors::ModifierCurve values{};
  for (std::size_t k = 0; k < kModifiers; ++k) values[k] = static_cast<float>(number(fields[static_cast<int>(k)]));
  return values;
}

// Does not touch shown_, so a value written here that differs from the shown text is stored like a
// typed one.
void frmFilebox24::writeCurve(vbf::ControlArray<vbf::TextBox>& fields, const collectors::ModifierCurve& values) {
  for (std::size_t k = 0; k < kModifiers; ++k)
    fields[static_cast<int>(k)].setText(PatternText(values[k], 2, 2, services().decimalSeparator()));
}

void frmFilebox24::ShowFormRecord(int flag) {
  setHourglass(true);
  HideFieldWarnings();
  const auto r = bufferAs<CollectorSystemRecord>();
  const char separator = services().decimalSeparator();
  // The texts of the record shown before must not be compared with the boxes of this one.
  shown_.clear();
  const auto show = [&](vbf::TextBox& box, double value, const NumberFieldRule& rule) {
    const std::string text = PatternText(value, rule.minDecimals, rule.maxDecimals, separator);
    box.setText(text);
    // Remembered so that GatherFormControls can tell an edited box from one that merely shows a
    // rounded value.
    shown_[&box] = text;
  };
  const auto number = [&](int i, double value) { show(txtNumber[i], value, collectors::CollectorNumberFieldOf(i).rule); };
  cmbTypPanelu.setText(Trimmed(r.text("CollectorName")));
  SelectChoice(cmbTypKolektoru, r.i16("CollectorType"));
  for (int i : {2, 3, 4, 5}) number(i, r.f32(kFloatFields[i - 2].field));
  // Each entry choice is selected before its ten values are shown: whatever the selection writes
  // into the boxes, the record's own values then replace it.
  SelectChoice(cmbZadaniKL, r.i16("LongitudinalModifierEntry"));
  for (std::size_t k = 0; k < kModifiers; ++k)
    show(txtKL[static_cast<int>(k)], r.f32("LongitudinalModifiers", k), collectors::kModifierRule);
  SelectChoice(cmbZadaniKT, r.i16("TransverseModifierEntry"));
  for (std::size_t k = 0; k < kModifiers; ++k)
    show(txtKT[static_cast<int>(k)], r.f32("TransverseModifiers", k), collectors::kModifierRule);
  SelectChoice(cmbOrientace, r.i16("CollectorOrientation"));
  number(6, r.f32("CollectorAzimuth"));
  number(7, r.f32("CollectorTilt"));
  number(8, r.f32("MeanFluidTemperature"));
  SelectChoice(cmbStineni, r.i16("ShadingMode"));
  number(9, r.f32("ShadingFactor"));
  number(10, r.i16("CollectorCount"));
  GatherFormControls();  // the task's current climate values into the buffer
  if (flag != 0) {
    (void)txtNumber[2].setFocus();
    (void)cmbTypPanelu.setFocus();
  }
  setHourglass(false);
}

// Ties record field names to the boxes that show them. The count is listed by hand because it is
// an integer and so has no entry in kFloatFields; the modifier arrays start at box 0.
std::vector<FieldBox> frmFilebox24::DomainBoxes() const {
  std::vector<FieldBox> boxes{{"LongitudinalModifiers", "txtKL", 0}, {"TransverseModifiers", "txtKT", 0},
                              {"CollectorCount", "txtNumber", 10}};
  for (const FloatField& f : kFloatFields) boxes.push_back({f.field.field().name, "txtNumber", f.index});
  return boxes;
}

// Lays the controls over a copy of the buffer, so fields without a control keep their contents.
void frmFilebox24::GatherFormControls() {
  auto r = bufferAs<CollectorSystemRecord>();
  const char separator = services().decimalSeparator();
  const auto changed = [&](const vbf::TextBox& box) -> std::optional<float> {
    // An untouched box yields nothing and the record keeps its full precision: a modifier of
    // 0.12345 shown as 0.123 stays 0.12345 instead of being cut to the shown digits.
    if (const auto it = shown_.find(&box); it != shown_.end() && it->second == box.text()) return std::nullopt;
    return common::TextToNumber(box.text(), separator);
  };
  const auto code = [&r](const vbf::ComboBox& list, CollectorSystemRecord::I16 field) {
    // A list without a selection has index -1 and leaves the stored code as it was.
    if (list.listIndex() >= 0) r.set_i16(field, static_cast<int16_t>(list.listIndex()));
  };
  // The climate name, latitude and albedo come from the task, not from a box, so each gather
  // brings the record up to date with the task.
  r.set_text("ClimateDataName", Trimmed(context_.task.climateDataName));
  r.set_f32("Latitude", context_.task.latitude);
  r.set_f32("GroundAlbedo", context_.task.albedo);
  r.set_text("CollectorName", Trimmed(cmbTypPanelu.text()));
  code(cmbTypKolektoru, "CollectorType");
  // The shading factor in box 9 passes through the record's own rule before it is stored; the
  // other fields take the typed number directly.
  for (const FloatField& f : kFloatFields)
    if (const auto value = changed(txtNumber[f.index]))
      r.set_f32(f.field, f.index == 9 ? common::records::stored_collector_shading_factor(*value) : *value);
  code(cmbZadaniKL, "LongitudinalModifierEntry");
  code(cmbZadaniKT, "TransverseModifierEntry");
  for (std::size_t k = 0; k < kModifiers; ++k) {
    if (const auto value = changed(txtKL[static_cast<int>(k)])) r.set_f32("LongitudinalModifiers", *value, k);
    if (const auto value = changed(txtKT[static_cast<int>(k)])) r.set_f32("TransverseModifiers", *value, k);
  }
  code(cmbOrientace, "CollectorOrientation");
  code(cmbStineni, "ShadingMode");
  // The count may be refused by the record's rule, and then the previous count stays.
  if (const auto value = changed(txtNumber[10]))
    if (const auto count = common::records::stored_collector_count(*value)) r.set_i16("CollectorCount", *count);
  // The changes above were made to a copy and reach the buffer only here.
  setBuffer(r);
}

// The file now holds what the boxes show: a box typed back to the text it was shown with before this
// store must write that value again, not keep the bytes this store wrote.
void frmFilebox24::FormStored() {
  for (auto& [box, text] : shown_) text = box->text();
}

void frmFilebox24::ClearFormControls(bool) {
  // Without remembered texts each box counts as changed, so the next gather writes the blank
  // values into the record.
  shown_.clear();
  for (int i = 2; i <= 8; ++i) txtNumber[i].setText("0");
  txtNumber[9].setText("1");
  txtNumber[10].setText("1");
  cmbTypPanelu.setText("");
  SelectChoice(cmbTypKolektoru, col::kFlatGlazed);
  SelectChoice(cmbOrientace, col::kSouth);
  SelectChoice(cmbStineni, col::kUnshaded);
  SelectChoice(cmbZadaniKL, col::kAllLongitudinalValues);
  SelectChoice(cmbZadaniKT, col::kAllTransverseValues);
  // Elements 1 to 8 are 0, so RefreshCurrentLine treats the form as incomplete until a modifier is
  // entered.
  for (int k = 0; k < 10; ++k) {
    txtKL[k].setText(k == 0 ? "1" : "0");
    txtKT[k].setText(k == 0 ? "1" : "0");
  }
}

bool frmFilebox24::IsFormEmpty() const { return common::records::is_form_empty(bufferAs<CollectorSystemRecord>()); }

// Builds the rows from the stored records, so edits still in the boxes do not appear here;
// RefreshCurrentLine shows those.
void frmFilebox24::RefreshFormList() {
  vbf::ListView& list = skeleton().list;
  list.clearItems();
  const char separator = services().decimalSeparator();
  for (int32_t n = 1; n <= FormCount(); ++n) {
    const auto bytes = ReadForm(n);
    // Stops instead of skipping: row n must belong to form n, and a skipped form would shift the
    // rows after it.
    if (!bytes) break;
    const auto r = CollectorSystemRecord::from_bytes(*bytes);
    FillSolarOverviewRow(list.addItem(""),
                         {r.text("CollectorName"), r.i16("CollectorOrientation"), r.f32("CollectorAperture"),
                          static_cast<double>(r.i16("CollectorCount")), r.f32("Eta0"),
                          common::records::is_complete(r)},
                         kEfficiencyColumn, separator);
  }
  // The list can be shorter than the form count when a read failed, hence the check against its
  // own length.
  if (CurrentForm() >= 1 && CurrentForm() <= list.itemCount()) list.setSelectedItem(&list.item(CurrentForm()));
}

// Rebuilds the selected row from the boxes without reading the file, so the overview can follow
// the user's typing.
void frmFilebox24::RefreshCurrentLine() {
  vbf::ListView& list = skeleton().list;
  vbf::ListItem* item = list.selectedItem();
  if (list.itemCount() == 0 || item == nullptr) return;
  const auto n = [this](int i) { return number(txtNumber[i]); };
  const auto any_positive = [this](const vbf::ControlArray<vbf::TextBox>& fields) {
    // Elements 0 and 9 are left out, so the 1 that a blank form has in element 0 does not count as
    // an entered curve.
    for (int k = 1; k <= 8; ++k)
      if (number(fields[k]) > 0) return true;
    return false;
  };
  // Box 5 is not required, so a second loss coefficient of 0 still gives a complete form. The
  // transverse curve matters for types other than flat glazed.
  const bool complete = n(2) > 0 && n(3) > 0 && n(4) > 0 && n(8) > 0 && any_positive(txtKL) &&
                        (cmbTypKolektoru.listIndex() == col::kFlatGlazed || any_positive(txtKT));
  // The count is rounded to a whole number for the list; in the default rounding mode a typed 2.5
  // shows as 2.
  FillSolarOverviewRow(*item, {cmbTypPanelu.text(), cmbOrientace.listIndex(), n(2), std::nearbyint(n(10)), n(3), complete},
                       kEfficiencyColumn, services().decimalSeparator());
}

void frmFilebox24::ApplyCollectorPreset() {
  const collectors::CollectorPreset* preset = collectors::FindCollectorPreset(cmbTypPanelu.text());
  // A name that matches no preset is allowed and leaves the other boxes alone.
  if (preset == nullptr) return;
  const char separator = services().decimalSeparator();
  SelectChoice(cmbTypKolektoru, preset->type);
  txtNumber[2].setText(PatternText(preset->aperture, preset->apertureDecimals, preset->apertureDecimals, separator));
  txtNumber[3].setText(PatternText(preset->eta0, 3, 3, separator));
  txtNumber[4].setText(PatternText(preset->a1, 3, 3, separator));
  txtNumber[5].setText(PatternText(preset->a2, preset->a2Decimals, preset->a2Decimals, separator));
}

// The estimates depend on the type, so a new type renews each curve whose entry mode is an
// estimate; curves entered in another way are not recalculated here.
void frmFilebox24::ChooseCollectorType(int index) {
  if (index < 0) return;
  SetModifierTabs(index == col::kFlatGlazed);
  if (cmbZadaniKT.listIndex() == col::kTransverseEstimate) EstimateTransverseModifiers();
  if (cmbZadaniKL.listIndex() == col::kLongitudinalEstimate) EstimateLongitudinalModifiers();
  RefreshCurrentLine();
}

void frmFilebox24::SetModifierTabs(bool single_curve) {
  if (single_curve) {
    // Tab 0 is brought to the front before tab 1 is hidden, so the hidden tab is not left as the
    // current one.
    SSTab1.setTab(0);
    SSTab1.setTabVisible(1, false);
    SSTab1.setTabCaption(0, str(16653));
    SSTab1.setTabCaption(1, "");
  } else {
    SSTab1.setTabVisible(1, true);
    SSTab1.setTabCaption(0, str(16633));
    SSTab1.setTabCaption(1, str(16634));
  }
}

void frmFilebox24::ChooseLongitudinalEntry(int index) {
  if (index < 0) return;
  // Elements 0 and 9 keep their enabled state in each mode.
  for (int k = 1; k <= 8; ++k) txtKL[k].setEnabled(index == col::kAllLongitudinalValues);
  if (index == col::kFromValueAt50) {
    // The loop above has just locked this box, yet it holds the value at 50 from which the others
    // are derived, so it must stay open for input.
    txtKL[5].setEnabled(true);
    DeriveLongitudinalModifiersFrom50();
  } else if (index == col::kLongitudinalEstimate) {
    EstimateLongitudinalModifiers();
  }
}

void frmFilebox24::ChooseTransverseEntry(int index) {
  if (index < 0) return;
  for (int k = 1; k <= 8; ++k) txtKT[k].setEnabled(index == col::kAllTransverseValues);
  if (index == col::kTransverseEstimate) EstimateTransverseModifiers();
}

void frmFilebox24::EstimateLongitudinalModifiers() {
  // A type without an estimate gives a null pointer, and the boxes then keep their values.
  if (const collectors::ModifierCurve* values = collectors::LongitudinalEstimate(cmbTypKolektoru.listIndex()))
    writeCurve(txtKL, *values);
}

void frmFilebox24::EstimateTransverseModifiers() {
  if (const collectors::ModifierCurve* values = collectors::TransverseEstimate(cmbTypKolektoru.listIndex()))
    writeCurve(txtKT, *values);
}

void frmFilebox24::DeriveLongitudinalModifiersFrom50() {
  // When nothing can be derived from the value in box 5, the dependent boxes are set to 0, so no
  // values from an earlier input remain.
  const auto derived = collectors::DeriveLongitudinalFrom50(number(txtKL[5]));
  for (std::size_t j = 0; j < collectors::kDerivedElements.size(); ++j)
    txtKL[collectors::kDerivedElements[j]].setText(
        derived ? PatternText((*derived)[j], 2, 2, services().decimalSeparator()) : std::string("0"));
}

void frmFilebox24::DrawModifierCurves() {
  // The hourglass while the curves are drawn; an hourglass of the operation that redraws them (a record
  // being shown) stays on afterwards.
  vbf::Runtime& rt = runtime();
  const int pointer = rt.mousePointer();
  rt.setMousePointer(vbf::kHourglassPointer);
  // Both curves are read before drawing because each picture receives both: its own first, then
  // the other one.
  const collectors::ModifierCurve longitudinal = curve(txtKL), transverse = curve(txtKT);
  collectors::DrawModifierCurve(pctKL.canvas(), longitudinal, transverse, platform::draw::rgb(128, 0, 128));
  collectors::DrawModifierCurve(pctKT.canvas(), transverse, longitudinal, platform::draw::rgb(0, 128, 0));
  rt.setMousePointer(pointer);
}

}  // namespace pages
