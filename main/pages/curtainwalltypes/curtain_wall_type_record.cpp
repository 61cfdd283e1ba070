// curtain_wall_type_record.cpp: the curtain-wall-type page between its controls and the record:
// showing (older records get the glazing options' defaults), gathering, the blank form and the
// overview list.
#include <algorithm>
#include <cmath>
#include <map>

#include "common/number_text.h"
#include "common/requirement_types.h"
#include "main/pages/curtainwalltypes/frm_filebox28.h"
#include "main/ui/number_pattern.h"
#include "main/ui/requirement_values.h"
#include "main/ui/type_references.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

namespace rec = common::records;
using rec::CurtainWallTypeRecord;

// The record field of each txtNumber element.
struct NumberField {
  int n;
  CurtainWallTypeRecord::F32 field;
  std::size_t element = 0;
};
// One table serves showing, gathering, the texts remembered after a store and DomainBoxes, so a
// box added here takes part in all of them. Rows are found by their n, not by their position, and
// the third value picks the element of an array field.
const NumberField kNumberFields[] = {
    {0, "USection"},           {1, "Tilt"},           {2, "AreaTransparent"},    {3, "AreaOpaque"},
    {4, "UTransparent"},       {5, "UOpaque"},        {6, "SolarTransmittance"}, {7, "GlazingFactor"},
    {22, "RowHeight", 0},      {23, "RowHeight", 1},  {24, "RowHeight", 2},      {25, "ColumnWidth", 0},
    {26, "ColumnWidth", 1},    {27, "ColumnWidth", 2}, {8, "MullionWidth"},      {9, "TransomWidth"},
    {10, "FrameWidth"},        {11, "UMullion"},      {12, "UTransom"},          {13, "UFrame"},
    {14, "UGlazing"},          {15, "UPanel"},        {16, "PsiGlazingProfile"}, {19, "PsiGlazingFrame"},
    {20, "PsiFrameProfile"},   {21, "PsiPanelProfile"}, {17, "JointLength"},     {18, "JointPermeability"},
    {28, "SectionWidth"},      {30, "EmissivityPanel"}, {29, "EmissivityGlazing"}, {31, "Absorptance"},
};

// Rounds to the nearest whole number where a plain cast would cut off: 1.9999 gives 2, not 1.
int Whole(float v) { return static_cast<int>(std::nearbyint(v)); }

// An index outside the list shows no selection instead of failing. The gathering skips a box
// without selection where it goes through index16 or index32, so such a stored value survives.
void ShowListIndex(vbf::ComboBox& box, int index) {
  box.setListIndex(index >= 0 && index < box.listCount() ? index : -1);
}

// The least and the most decimals shown for box n. The absorptance (31) has a fixed two decimals
// in current records and one to three in older ones.
std::pair<int, int> Decimals(int n, bool current) {
  if (n == 1) return {1, 1};
  if (n == 18) return {6, 6};
  if (n == 31) return current ? std::pair{2, 2} : std::pair{1, 3};
  return {2, 4};
}

// The blank form: the section's own quantities empty, the layout fields "0", the tilt, g and the
// absorptance with one decimal; the component defaults and emissivities as a shown record.
std::string BlankFieldText(int n, float value, char sep) {
  if (n == 0 || (n >= 2 && n <= 5)) return "";
  if (n == 1 || n == 6 || n == 31) return PatternText(value, 1, 1, sep);
  if (n == 7 || n == 17 || n == 18 || (n >= 22 && n <= 28)) return "0";
  return PatternText(value, 2, 4, sep);
}

}  // namespace

// Fills the controls from the buffer, then sets which of them are enabled, and finally gathers
// them back into the buffer. For an older record that last step is what puts the defaults shown
// here and the current version tag into the buffer.
void frmFilebox28::ShowFormRecord(int flag) {
  const auto r = bufferAs<CurtainWallTypeRecord>();
  const char sep = services().decimalSeparator();
  const bool current = rec::has_current_curtain_wall_type_version(r);
  setHourglass(true);
  showing_ = true;
  txtString.setForeColor(vbf::Color{0x80000008});
  lblWarn.setVisible(false);
  for (int i = 0; i < kNumbers; ++i) HideMarker(i);
  for (int i : {0, 1}) HideLimitsMarker({txtUN[i], cmdUN[i], 780, 645});
  chkUsed.setValue(r.i16("UsedFlag") == 1 ? 1 : 0);
  txtString.setText(platform::text::trim_blanks(r.text("TypeName")));
  // A requirement code that is not in the list falls back to the first entry, and the gathering
  // below then puts that entry's text into the buffer.
  const int position = std::max(FindRequirementCodeIndex(Combo1_KOD, r.text("RequirementCode")), 0);
  Combo1_KOD.setListIndex(position);
  Combo8.setListIndex(position);
  // Has to run before the required U values are set, so that the stored values stand in the boxes
  // whatever the handler does with them.
  Combo1_KOD_Click();
  txtUN[0].setText(PatternText(r.f32("URequiredTransparent"), 2, 2, sep));
  txtUN[1].setText(PatternText(r.f32("URequiredOpaque"), 2, 2, sep));
  // The texts are read back from the boxes, because gathered() compares against exactly these to
  // tell an edited box from an untouched one.
  for (int i = 0; i < 2; ++i) shownUN_[static_cast<std::size_t>(i)] = txtUN[i].text();
  ShowListIndex(cmbZadaniU, r.i16("InputMethod"));
  ShowListIndex(cmbVolbaU, r.i16("UDistribution"));
  ShowListIndex(cmbPocetSloupku, r.i16("MullionCountIndex"));
  ShowListIndex(cmbPocetPricniku, r.i16("TransomCountIndex"));
  for (int k = 0; k < 9; ++k) ShowListIndex(cmbTyp[k], r.i16("FieldKind", static_cast<std::size_t>(k)));
  for (const auto& f : kNumberFields) {
    const auto [least, most] = Decimals(f.n, current);
    // An older record shows 0.6 for the absorptance whatever its bytes hold. Its remembered text
    // is left empty below, so the box counts as edited and gathered() stores the 0.6; with the
    // shown text remembered, the old bytes would stay under the new version tag.
    const float stored = f.n == 31 && !current ? 0.6f : r.f32(f.field, f.element);
    txtNumber[f.n].setText(blankForm_ ? BlankFieldText(f.n, stored, sep) : PatternText(stored, least, most, sep));
    shownNumbers_[static_cast<std::size_t>(f.n)] = current || f.n != 31 ? txtNumber[f.n].text() : std::string();
  }
  // A status outside 0..4 is shown as 0, so Combo9 has a selection when the gathering writes its
  // index back.
  const int status = Whole(r.f32("ChangeStatus"));
  Combo9.setListIndex(status >= 0 && status <= 4 ? status : 0);
  chkVlivDopadu.setValue(current && Whole(r.f32("IncidenceAngleOption")) == 1 ? 1 : 0);
  ShowListIndex(cmbPocetSkel, current ? Whole(r.f32("PaneCountIndex")) : 1);
  ShowListIndex(cmbTypPokoveni, current ? Whole(r.f32("CoatingType")) : 0);
  showing_ = false;
  // The states the controls' own handlers give; the stored results stay as they are.
  showUsedState();
  showGlazingOptions();
  PaintSection();
  const bool direct = cmbZadaniU.listIndex() == 1;
  if (direct || cmbZadaniU.listIndex() == 0) showMethodTab(direct);
  // Section U, the two areas, the width and the glazing factor are typed in direct entry; the
  // component boxes in the next loop are open in the opposite case. An input method without
  // selection counts as not direct here, though no tab is switched for it.
  for (int n : {0, 2, 3, 28, 7}) enableResultField(n, direct);
  for (int n : {8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 22, 23, 24, 25, 26, 27}) txtNumber[n].setEnabled(!direct);
  for (vbf::ComboBox* c : {&cmbPocetSloupku, &cmbPocetPricniku}) c->setEnabled(!direct);
  for (int k = 0; k < 9; ++k) cmbTyp[k].setEnabled(!direct);
  // Splitting the section U needs two parts with area. Choice 0 opens the transparent part's U
  // (box 4), any other state the opaque part's (box 5), so at most one of the two can be typed.
  const bool bothParts = direct && number(2) > 0 && number(3) > 0;
  enableDistributionChoice(bothParts);
  enableResultField(4, bothParts && cmbVolbaU.listIndex() == 0);
  enableResultField(5, bothParts && cmbVolbaU.listIndex() != 0);
  showDerivedSectionUColour();
  CheckNameClash(txtString, lblWarn, chkUsed.value() == 1);
  GatherFormControls();
  if (flag != kShowOnLoad) {
    // Through the name's button, so that the name is entered afresh (and selected) also when the
    // focus was in it already.
    (void)(cmdInfoName.visible() ? cmdInfoName : cmdChangeName).setFocus();
    (void)txtString.setFocus();
  }
  setHourglass(false);
}

// Works on a copy of the buffer, so fields without a control keep their stored values. The buffer
// itself changes when GatherFormControls hands the copy back.
CurtainWallTypeRecord frmFilebox28::gathered() {
  auto r = bufferAs<CurtainWallTypeRecord>();
  const char sep = services().decimalSeparator();
  const auto number = [sep](std::string_view text) { return common::TextToNumber(text, sep); };
  const auto index16 = [&r](const vbf::ComboBox& box, CurtainWallTypeRecord::I16 field, std::size_t i = 0) {
    if (box.listIndex() >= 0) r.set_i16(field, static_cast<int16_t>(box.listIndex()), i);
  };
  const auto index32 = [&r](const vbf::ComboBox& box, CurtainWallTypeRecord::F32 field) {
    if (box.listIndex() >= 0) r.set_f32(field, static_cast<float>(box.listIndex()));
  };
  // Marks the record as current, which is right only once ShowFormRecord has put the older
  // records' defaults into the controls. Gathering before showing would label old option bytes as
  // current ones.
  r.set_text("VersionTag", rec::kCurtainWallTypeVersionTag);
  if (Combo1_KOD.listIndex() >= 0) r.set_text("RequirementCode", platform::text::trim_blanks(Combo1_KOD.text()));
  // Compared as text, since the box holds a rounded value: a stored 1.234 is shown with two
  // decimals, and parsing that text back would change the record without an edit.
  if (txtUN[0].text() != shownUN_[0]) r.set_f32("URequiredTransparent", number(txtUN[0].text()));
  if (txtUN[1].text() != shownUN_[1]) r.set_f32("URequiredOpaque", number(txtUN[1].text()));
  r.set_text("TypeName", txtString.text());
  index16(cmbZadaniU, "InputMethod");
  index16(cmbVolbaU, "UDistribution");
  index16(cmbPocetSloupku, "MullionCountIndex");
  index16(cmbPocetPricniku, "TransomCountIndex");
  for (int k = 0; k < 9; ++k) index16(cmbTyp[k], "FieldKind", static_cast<std::size_t>(k));
  // A field that still shows what the record gave it keeps the record's bytes.
  for (const auto& f : kNumberFields)
    if (txtNumber[f.n].text() != shownNumbers_[static_cast<std::size_t>(f.n)])
      r.set_f32(f.field, number(txtNumber[f.n].text()), f.element);
  r.set_i16("UsedFlag", static_cast<int16_t>(chkUsed.value()));
  r.set_f32("ChangeStatus", static_cast<float>(Combo9.listIndex()));
  r.set_f32("IncidenceAngleOption", static_cast<float>(chkVlivDopadu.value()));
  index32(cmbPocetSkel, "PaneCountIndex");
  index32(cmbTypPokoveni, "CoatingType");
  return r;
}

// Built from the same table as the showing, so that each record field is paired with the box that
// displays it. Elements matter for the row heights and column widths, where three boxes share one
// field name.
std::vector<FieldBox> frmFilebox28::DomainBoxes() const {
  std::vector<FieldBox> boxes{{"URequiredTransparent", "txtUN", 0, 0}, {"URequiredOpaque", "txtUN", 1, 0}};
  for (const auto& f : kNumberFields)
    boxes.push_back({f.field.field().name, "txtNumber", f.n, static_cast<int>(f.element)});
  return boxes;
}

void frmFilebox28::GatherFormControls() {
  setHourglass(true);
  setBuffer(gathered());
  setHourglass(false);
}

// The file now holds what the boxes show: a box typed back to the value it was shown with before this
// store must write that value again, not keep the bytes this store wrote.
void frmFilebox28::FormStored() {
  // Example: a box shown as 1.2 is changed to 1.5 and stored. With 1.5 remembered, typing 1.2
  // again differs and is written; with 1.2 still remembered it would pass as untouched and 1.5
  // would stay.
  for (const auto& f : kNumberFields) shownNumbers_[static_cast<std::size_t>(f.n)] = txtNumber[f.n].text();
  for (int i = 0; i < 2; ++i) shownUN_[static_cast<std::size_t>(i)] = txtUN[i].text();
}

// The reserved areas are copied while the buffer still holds the old record, so this must come
// before setBuffer replaces it.
void frmFilebox28::ClearFormControls(bool) {
  auto blank = rec::new_curtain_wall_type_record(defaults_);
  // A cleared form is written back with the reserved areas it was read with; a new form starts blank.
  if (!ClearingNewForm()) rec::copy_curtain_wall_type_reserves(bufferAs<CurtainWallTypeRecord>(), blank);
  setBuffer(blank);
  // Raised just for this one showing. The empty and "0" texts it produces are remembered as the
  // shown texts, so untouched boxes keep the blank record's values instead of being parsed.
  blankForm_ = true;
  ShowFormRecord(kShowOnLoad);
  blankForm_ = false;
}

std::string CurtainWallCodeText(std::string_view code) {
  return common::RequirementCodeText(code, {common::kCurtainWallCodeTexts2011, common::kCurtainWallCodeTexts2022});
}

void frmFilebox28::RefreshFormList() {
  vbf::ListView& list = skeleton().list;
  list.clearItems();
  const char sep = services().decimalSeparator();
  const std::vector<CurtainWallTypeRecord> types = readAll();
  std::map<std::string, int> nameCounts;
  // All names are counted before any row is built, because a clash can be with a type further down
  // the list.
  for (const auto& r : types) ++nameCounts[TypeNameKey(r.text("TypeName"))];
  for (const auto& r : types) {
    vbf::ListItem& item = list.addItem(" " + std::string(platform::text::trim_blanks(r.text("TypeName"))));
    // A used type is never the clashing one, but it is a partner for the others.
    const bool used = r.i16("UsedFlag") == 1;
    const bool clash = !used && nameCounts[TypeNameKey(r.text("TypeName"))] > 1;
    // A missing section U or a name clash takes precedence over the used icon. Of two types with
    // the same name, one of them used, the unused one gets the incomplete icon and the used one
    // keeps its own if its U is positive. The negated comparison also catches a U that is not a
    // number.
    item.smallIcon = !(r.f32("USection") > 0) || clash ? kIncompleteCurtainTypeIcon : used ? kUsedCurtainTypeIcon : kCurtainTypeIcon;
    const auto positive = [sep](float v, int d) { return v > 0 ? PatternText(v, d, d, sep) : std::string("---"); };
    item.setSubItem(1, positive(r.f32("USection"), 3));
    item.setSubItem(2, positive(r.f32("URequiredTransparent"), 2) + "/" + positive(r.f32("URequiredOpaque"), 2));
    // The height is not stored; it follows from the area and the width. Areas of 3 and 1 m2 with a
    // width of 2 give 2 x 2 m.
    const float width = r.f32("SectionWidth"), area = r.f32("AreaOpaque") + r.f32("AreaTransparent");
    item.setSubItem(3, width > 0 && (r.f32("AreaOpaque") > 0 || r.f32("AreaTransparent") > 0)
                           ? PatternText(width, 2, 2, sep) + " x " + PatternText(area / width, 2, 2, sep) + " m"
                           : std::string("---"));
    item.setSubItem(4, CurtainWallCodeText(r.text("RequirementCode")));
  }
  // Clearing the list dropped the selection. Form numbers start at 1, and the check also covers an
  // empty list and a current form beyond its end.
  if (CurrentForm() >= 1 && CurrentForm() <= list.itemCount()) list.setSelectedItem(&list.item(CurrentForm()));
}

bool frmFilebox28::IsFormEmpty() const { return !(bufferAs<CurtainWallTypeRecord>().f32("USection") > 0); }

bool frmFilebox28::IsBlockInUse(int32_t first, int32_t last) {
  return AnyFormUsed<CurtainWallTypeRecord>(first, last,
                                           [](const CurtainWallTypeRecord& r) { return r.i16("UsedFlag") == 1; });
}

// Changes the buffer alone. A copy is not yet named by any other record, so it must not inherit
// the used flag; an unnamed original gives a name built from the position.
void frmFilebox28::RenameCopy(int32_t position) {
  auto r = bufferAs<CurtainWallTypeRecord>();
  const std::string name(platform::text::trim_blanks(r.text("TypeName")));
  r.set_text("TypeName", name.empty() ? std::to_string(position) + text(17354) : name + " " + text(19273));
  r.set_i16("UsedFlag", 0);
  setBuffer(r);
}

std::vector<CurtainWallTypeRecord> frmFilebox28::readAll() const { return ReadAllForms<CurtainWallTypeRecord>(); }

}  // namespace pages
