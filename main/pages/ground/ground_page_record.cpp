// ground_page_record.cpp: the ground-contact page's record hooks: showing a form (the display order is
// behaviour: a list's handler proposes values, the record's own values that follow win), gathering it,
// the blank form, the empty test, the overview list and its current row, the composition lists.
#include <charconv>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/ui/requirement_values.h"
#include "main/ui/number_pattern.h"
#include "main/ui/solar_page_fields.h"
#include "main/pages/ground/frm_filebox5.h"
#include "main/pages/ground/ground_captions.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::records::FloorRecord;
using ground::GroundField;

// Returns an owning copy, so the result does not depend on the storage behind the view passed in.
std::string Trim(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

// A check box or option set by code runs its handler even when the value stays.
void SetCheck(vbf::CheckBox& box, int value, const std::function<void()>& handler) {
  if (box.value() == value) handler();
  else box.setValue(value);
}

}  // namespace

float frmFilebox5::number(int i) const {
  return common::TextToNumber(txtNumber[i].text(), services().decimalSeparator());
}

// The fields show up to eight decimals: a single is written as the decimal it stands for (a typed 0,8
// stays 0,80), not with the binary tail its widening to double would show (0,80000001).
std::string frmFilebox5::format(float value, int minDecimals, int maxDecimals) const {
  char digits[32];
  // to_chars without a precision writes the shortest digits that read back as the same float,
  // which always fit in 32 characters. For 0.8f that is "0.8", parsed again as the double 0.8,
  // while a direct widening would give 0.8000000119.
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  double decimal = 0;
  (void)std::from_chars(digits, end, decimal);
  return PatternText(decimal, minDecimals, maxDecimals, services().decimalSeparator());
}

float frmFilebox5::theta() const {
  return common::TextToNumber(context_.designTemperature, services().decimalSeparator());
}

void frmFilebox5::ShowFormRecord(int flag) {
  // While this flag is set EvaluateGroundForm returns at once, so handlers run by the filling
  // cannot draw the overview row from a half-filled form.
  filling_ = true;
  setHourglass(true);
  ResetRangeMarkers();
  // Clearing first gives each control a defined state, which stays wherever the record's value is
  // skipped below as out of range or not positive.
  ClearFormControls(false);
  const FloorRecord r = bufferAs<FloorRecord>();
  const auto show = [&](int i) {
    const float v = r.f32(GroundField(i).field);
    auto& shown = shownNumbers_[static_cast<std::size_t>(i)];
    // The text is remembered so that GatherFormControls can recognise an untouched box. Field 20
    // gets eight decimals because its values can be small: 0.00125 shows as 0,00125, where four
    // decimals would lose digits.
    shown = format(v, 2, i == 20 ? 8 : 4);
    txtNumber[i].setText(shown);
  };
  // For requirement values: a stored 0 leaves what the type's handler has just filled in. With
  // type FloorGro11 and a stored UN20 of 0, field 37 keeps 0,45; a stored 0.3 replaces it. The
  // type must therefore be chosen before these fields are shown.
  const auto showPositive = [&](int i) {
    if (r.f32(GroundField(i).field) > 0) show(i);
  };
  SelectChoice(cmbTypVypoctu, r.i16("CalcMethod"));
  SelectChoice(cmbTypPodlahy, r.i16("FloorType"));
  SetCheck(chkZahrnout, r.i16("Included") == 1 ? 1 : 0, [this] { ChooseIncluded(); });
  SelectChoice(txtString, ground::FindComposition(compositions_, r.text("CompositionName")));
  txtKomentar.setText(Trim(r.text("Comment")));
  SelectChoice(cmbMenenaKce, r.i16("ChangedConstruction"));
  SelectChoice(cmbTyp, FindRequirementCodeIndex(cmbTyp_KOD, r.text("TypeCode")));
  for (int i : {37, 42, 43}) showPositive(i);
  for (int i : {34, 35, 36, 0, 1, 2, 3, 4, 5, 6}) show(i);
  SelectChoice(cmbOkraj, r.i16("EdgeInsulation"));
  // A value outside 0 to 2 leaves the box unchecked, as the clearing set it; 2 is the grey state.
  if (const int known = r.i16("EdgePsiKnown"); known >= 0 && known <= 2)
    SetCheck(chkKorekce, known, [this] { ChooseEdgePsiKnown(); });
  for (int i : {7, 8, 9, 10, 44, 45, 47, 50, 51, 52, 11, 12, 13, 14, 15, 16}) show(i);
  if (const int vent = r.i16("CrawlVentilation"); vent >= 0 && vent <= 3) {
    // The clearing has already ticked option 0, so for a stored 0 the handler is called directly.
    if (optVetr[vent].value()) ChooseVentilation();
    else optVetr[vent].setValue(true);
  }
  for (int i : {17, 18, 19, 20}) show(i);
  SelectChoice(cmbTypVyp, r.i16("BasementScope"));
  for (int i : {22, 21}) show(i);
  SelectChoice(txtStringSutSt, ground::FindComposition(compositions_, r.text("WallCompositionName")));
  for (int i : {23, 24}) show(i);
  // The inputs of the computed wall area, fields 4 and 24, are already shown here, so the stored
  // area shown next is not overwritten by a later recalculation. The other switch likewise follows
  // fields 31 and 33 and precedes 41 and 39.
  SetCheck(chkAutoCalc[1], r.i16("HeatedWallAreaManual") == 0 ? 0 : 1, [this] { ChooseWallAreaEntry(1); });
  show(40);
  SelectChoice(cmbMenenaStena, r.i16("ChangedWall"));
  SelectChoice(cmbTypSteny, FindRequirementCodeIndex(cmbTypSteny_KOD, r.text("WallTypeCode")));
  for (int i : {49, 46, 48}) showPositive(i);
  for (int i : {25, 32, 26, 27, 38, 28, 29, 30, 31, 33}) show(i);
  SetCheck(chkAutoCalc[0], r.i16("UnheatedWallAreaManual") == 0 ? 0 : 1, [this] { ChooseWallAreaEntry(0); });
  for (int i : {41, 39}) show(i);
  // Takes into the buffer what the handlers filled in beyond the record, such as requirement
  // values stored as 0.
  GatherFormControls();
  if (flag != 0) (void)cmbTypVypoctu.setFocus();
  // Must be reset before the call below, which would otherwise do nothing.
  filling_ = false;
  EvaluateGroundForm();
  setHourglass(false);
}

std::vector<FieldBox> frmFilebox5::DomainBoxes() const {
  std::vector<FieldBox> boxes;
  for (int i = 0; i < kFields; ++i) boxes.push_back({GroundField(i).field.field().name, "txtNumber", i});
  return boxes;
}

// The caption table names the field with its designed unit; a field that shares its caption with
// another is named by what the form shows beside its box.
std::string frmFilebox5::DomainQuantityName(std::string_view field, std::size_t element) const {
  for (int i = 0; i < kFields; ++i) {
    const ground::FieldCaption& c = ground::CaptionOf(i);
    // Only the record field's name is compared. A caption number of 0 marks a field without a
    // caption of its own, which falls through to the base class.
    if (GroundField(i).field.field().name == field && c.text != 0) return CaptionQuantityName(text(c.text), c.unit);
  }
  return DataPage::DomainQuantityName(field, element);
}

void frmFilebox5::GatherFormControls() {
  // Starting from the current buffer keeps the bytes that no control stands for.
  auto r = bufferAs<FloorRecord>();
  const char sep = services().decimalSeparator();
  r.set_text("VersionTag", common::records::kFloorVersionTag);
  // A list without a choice (-1) keeps the stored position. This happens, for example, to the
  // floor type while the reduction factor method has cleared its list.
  const auto position = [&r](const vbf::ComboBox& list, FloorRecord::I16 field) {
    if (list.listIndex() >= 0) r.set_i16(field, static_cast<int16_t>(list.listIndex()));
  };
  position(cmbTypVypoctu, "CalcMethod");
  position(cmbTypPodlahy, "FloorType");
  r.set_i16("Included", static_cast<int16_t>(chkZahrnout.value()));
  r.set_text("CompositionName", Trim(txtString.text()));
  r.set_text("Comment", Trim(txtKomentar.text()));
  position(cmbMenenaKce, "ChangedConstruction");
  r.set_text("TypeCode", Trim(cmbTyp_KOD.text()));
  for (int i = 0; i < kFields; ++i) {
    const std::string& text = txtNumber[i].text();
    // A box showing 12,3457 for a stored 12.345679 is skipped, so displaying a form does not round
    // its record. An empty remembered text means the box was not filled from the record, and its
    // number is then written.
    if (!shownNumbers_[static_cast<std::size_t>(i)].empty() && text == shownNumbers_[static_cast<std::size_t>(i)])
      continue;  // still the stored value: its bytes stay
    r.set_f32(GroundField(i).field, common::TextToNumber(text, sep));
  }
  position(cmbOkraj, "EdgeInsulation");
  r.set_i16("EdgePsiKnown", static_cast<int16_t>(chkKorekce.value()));
  // With no option ticked the stored ventilation stays.
  for (int k = 0; k < 4; ++k)
    if (optVetr[k].value()) r.set_i16("CrawlVentilation", static_cast<int16_t>(k));
  position(cmbTypVyp, "BasementScope");
  r.set_text("WallCompositionName", Trim(txtStringSutSt.text()));
  r.set_i16("HeatedWallAreaManual", static_cast<int16_t>(chkAutoCalc[1].value()));
  position(cmbMenenaStena, "ChangedWall");
  r.set_text("WallTypeCode", Trim(cmbTypSteny_KOD.text()));
  r.set_i16("UnheatedWallAreaManual", static_cast<int16_t>(chkAutoCalc[0].value()));
  setBuffer(r);
}

// The file now holds what the boxes show: a box typed back to the value it was shown with before this
// store must write that value again, not keep the bytes this store wrote.
void frmFilebox5::FormStored() {
  for (int i = 0; i < kFields; ++i) shownNumbers_[static_cast<std::size_t>(i)] = txtNumber[i].text();
}

void frmFilebox5::ClearFormControls(bool) {
  // Forgets the texts of the previous display; otherwise a cleared box whose text happened to
  // match one would be skipped by the gathering and keep its old value.
  shownNumbers_.fill({});
  SelectChoice(cmbTypVypoctu, 0);
  SelectChoice(cmbTypPodlahy, 0);
  SetCheck(chkZahrnout, 1, [this] { ChooseIncluded(); });
  SelectChoice(txtString, -1);
  txtKomentar.setText("");
  for (int i = 0; i < kFields; ++i) txtNumber[i].setText("0");
  SelectChoice(cmbMenenaKce, 0);
  // A composition with a fixed change status may have locked this list, so it is opened again
  // together with its frame and label.
  cmbMenenaKce.setEnabled(true);
  Shape5[8].setVisible(true);
  Label1[76].setEnabled(true);
  for (int i : {37, 42, 43}) txtNumber[i].setText("");
  SelectChoice(cmbTyp, -1);
  // Run by hand once the choice is gone, so that whatever depends on the type is set for no type.
  cmbTyp.Click();
  txtNumber[0].setText("2");
  txtNumber[2].setText("1");
  SelectChoice(cmbOkraj, 0);
  SetCheck(chkKorekce, 0, [this] { ChooseEdgePsiKnown(); });
  if (optVetr[0].value()) ChooseVentilation();
  else optVetr[0].setValue(true);
  // Goes through format so that the text carries the decimal separator in use.
  txtNumber[29].setText(format(0.3, 2, 2));
  SelectChoice(cmbTypVyp, 0);
  for (int k : {0, 1}) SetCheck(chkAutoCalc[k], 0, [this, k] { ChooseWallAreaEntry(k); });
  SelectChoice(txtStringSutSt, -1);
  // A missing or zero wind speed leaves the 0 written to all number fields above.
  if (common::TextToNumber(context_.windSpeed, services().decimalSeparator()) > 0)
    txtNumber[18].setText(context_.windSpeed);
  SelectChoice(cmbMenenaStena, 0);
  cmbMenenaStena.setEnabled(true);
  Shape5[9].setVisible(true);
  Label1[78].setEnabled(true);
  for (int i : {49, 46, 48}) txtNumber[i].setText("");
  SelectChoice(cmbTypSteny, -1);
  cmbTypSteny.Click();
}

// Judges the buffer, not the screen, so typed values count only after GatherFormControls. Defaults
// such as the ground conductivity of 2 do not count as input.
bool frmFilebox5::IsFormEmpty() const { return ground::HoldsNoInput(ground::FormValuesOf(bufferAs<FloorRecord>())); }

// Reads the controls, including values not yet gathered. Lists without a choice pass on -1, and a
// grey check box counts as not set.
ground::GroundFormValues frmFilebox5::FormValuesOnScreen() const {
  ground::GroundFormValues f;
  f.calcMethod = cmbTypVypoctu.listIndex();
  f.floorType = cmbTypPodlahy.listIndex();
  f.basementScope = cmbTypVyp.listIndex();
  f.edgeInsulation = cmbOkraj.listIndex();
  f.edgePsiKnown = chkKorekce.value() == 1;
  f.included = chkZahrnout.value() == 1;
  f.changed = cmbMenenaKce.listIndex();
  f.changedWall = cmbMenenaStena.listIndex();
  f.name = Trim(txtString.text());
  f.wallName = Trim(txtStringSutSt.text());
  f.comment = Trim(txtKomentar.text());
  for (int i = 0; i < kFields; ++i) f.v[static_cast<std::size_t>(i)] = number(i);
  return f;
}

namespace {

void FillRow(vbf::ListItem& item, const ground::GroundOverviewRow& row) {
  constexpr vbf::Color kGrey{0x00AAAAAA};
  item.text = row.text;
  // Cells 0 to 8 go to subitems 1 to 9, as the row's text fills the first column. A kept cell is
  // left alone: an existing row retains its earlier text there.
  for (int k = 0; k < 9; ++k)
    if (!row.kept[static_cast<std::size_t>(k)]) item.setSubItem(k + 1, row.cells[static_cast<std::size_t>(k)]);
  item.smallIcon = std::to_string(row.icon);
  item.foreColor = row.grey ? kGrey : vbf::Color{0x80000008};
  item.subItemForeColors.assign(10, item.foreColor);
}

}  // namespace

void frmFilebox5::RefreshFormList() {
  vbf::ListView& list = skeleton().list;
  list.clearItems();
  const char sep = services().decimalSeparator();
  const bool firstLevel = context_.requirementLevel == 0;
  for (int32_t n = 1; n <= FormCount(); ++n) {
    const auto bytes = ReadForm(n);
    // Stops instead of skipping, because a row's position must equal its form number for the
    // selection below.
    if (!bytes) break;
    const auto values = ground::FormValuesOf(FloorRecord::from_bytes(*bytes));
    FillRow(list.addItem(""), ground::BuildGroundOverviewRow(values, theta(), firstLevel, sep));
  }
  if (CurrentForm() >= 1 && CurrentForm() <= list.itemCount()) list.setSelectedItem(&list.item(CurrentForm()));
}

void frmFilebox5::EvaluateGroundForm() {
  if (filling_) return;
  vbf::ListView& list = skeleton().list;
  vbf::ListItem* item = list.selectedItem();
  if (list.itemCount() == 0 || item == nullptr) return;
  // Rewrites the selected row alone, from the screen, so it follows typing before anything is
  // stored.
  FillRow(*item, ground::BuildGroundOverviewRow(FormValuesOnScreen(), theta(), context_.requirementLevel == 0,
                                                services().decimalSeparator()));
}

void frmFilebox5::FillCompositionLists() {
  // Both lists take their entries in the order of compositions_, so a position found by
  // FindComposition is also the list index. After a refill the form's compositions have to be
  // chosen again.
  compositions_ = ground::LoadGroundCompositions(context_.taskBase);
  for (vbf::ComboBox* list : {&txtString, &txtStringSutSt}) {
    list->clear();
    for (const ground::GroundComposition& c : compositions_) list->addItem(c.name);
  }
}

}  // namespace pages
