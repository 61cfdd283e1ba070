// window_type_record.cpp: the window-type page between its controls and the record: showing (older
// records upgraded in memory), gathering, the blank form and the overview list.
#include <cmath>
#include <map>

#include "common/number_text.h"
#include "common/requirement_types.h"
#include "main/ui/requirement_values.h"
#include "main/ui/number_pattern.h"
#include "main/pages/windowtypes/frm_filebox23.h"
#include "main/taskstore/text_helpers.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

namespace rec = common::records;
using rec::WindowTypeRecord;

// The record field of each txtNumber element.
const WindowTypeRecord::F32 kNumberFields[frmFilebox23::kNumbers] = {
    "Width", "Height", "FramePercent", "Ag", "Ug", "Af", "Uf", "Lg", "PsiG", "ConversionAg", "ConversionUg",
    "Slope", "MakerUw", "Ag2", "Ug2", "Lg2", "PsiG2", "JointLen", "JointPermeability", "GlazingCorrection", "Uw",
    "SolarTransmittance", "Emissivity"};

// A Single list position or flag as the page shows it: to the nearest whole number, halves to even.
int Whole(float v) { return static_cast<int>(std::nearbyint(v)); }

void ShowListIndex(vbf::ComboBox& box, int index) {
  box.setListIndex(index >= 0 && index < box.listCount() ? index : -1);
}

int OptionIndex(const vbf::ControlArray<vbf::OptionButton>& options) {
  for (int i = 0; i < 3; ++i)
    if (options[i].value()) return i;
  return 3;
}

}  // namespace

// The digits a number field shows its stored value with.
static std::pair<int, int> Decimals(int i) {
  if (i == 11) return {1, 1};
  if (i == 18) return {6, 6};
  return {2, 4};
}

// Every record starts with no limits marker shown and the number fields at their default widths.
void frmFilebox23::ResetNumberFieldLayout() {
  for (int i = 0; i < kNumbers; ++i) HideMarker(i);
  HideLimitsMarker(markedRequiredU());
}

void frmFilebox23::ShowFormRecord(int flag) {
  const auto r = bufferAs<WindowTypeRecord>();
  const char sep = services().decimalSeparator();
  const auto version = rec::window_type_version(r);
  setHourglass(true);
  showing_ = true;
  txtString.setForeColor(vbf::Color{0x80000008});
  lblWarn.setVisible(false);
  ResetNumberFieldLayout();
  chkUsed.setValue(Whole(r.f32("Used")) == 1 ? 1 : 0);
  txtString.setText(platform::text::trim_blanks(r.text("TypeName")));
  const std::string code = version == rec::WindowTypeVersion::Older
                               ? std::string(rec::window_type_code_from_slope(r.f32("Slope")))
                               : std::string(platform::text::trim_blanks(r.text("TypeCode")));
  const int position = FindRequirementCodeIndex(Combo1_KOD, code);
  Combo1_KOD.setListIndex(std::max(position, 0));
  Combo8.setListIndex(std::max(position, 0));
  Combo1_KOD_Click();
  if (version != rec::WindowTypeVersion::Older) txtUN.setText(PatternText(r.f32("UN20"), 2, 2, sep));
  ShowListIndex(cmbTypVypoctu, r.i16("StandardSizeMethod"));
  ShowListIndex(cmbZadaniU, r.i16("UInputMode"));
  chkProcento.setValue(r.i16("FramePercentKnown") == 1 ? 1 : 0);
  chkStand.setValue(r.i16("FramePercentStandard") == 1 ? 1 : 0);
  const int sash = r.i16("SashLayout");
  optWIn[sash >= 0 && sash <= 2 ? sash : 3].setValue(true);
  chkPoutec.setValue(r.i16("HasTransoms") == 1 ? 1 : 0);
  ShowListIndex(cmbPoutec, Whole(r.f32("TransomChoice")));
  const int kind = r.i16("StandardSizeKind");
  optTyp[kind >= 0 && kind <= 2 ? kind : 3].setValue(true);
  // A lift-and-slide door calculated from its parts has no declared-value conversion: the method the
  // page calculates it by is the one shown and gathered (also when the option was set already).
  if (OptionIndex(optTyp) == 3 && cmbZadaniU.listIndex() == 0) cmbTypVypoctu.setListIndex(0);
  chkDruhaVypln.setValue(r.i16("HasSecondGlazing") == 1 ? 1 : 0);
  chkParapet.setValue(r.i16("VariablePsiG") == 1 ? 1 : 0);
  for (int i = 0; i < kNumbers; ++i) {
    const auto [least, most] = Decimals(i);
    txtNumber[i].setText(PatternText(r.f32(kNumberFields[i]), least, most, sep));
    shownNumbers_[static_cast<std::size_t>(i)] = txtNumber[i].text();
  }
  lblUstand.setCaption(PatternText(r.f32("UwStandard"), 2, 4, sep));
  shownStandardU_ = lblUstand.caption();
  // A panel state that differs from the shown one recomputes the glazing share from the numbers now
  // shown, as ticking the box does.
  if (const int panel = Whole(r.f32("SecondIsPanel")) == 1 ? 1 : 0; panel != chkPlnaVypln.value()) {
    chkPlnaVypln.setValue(panel);
    if (number(0) != 0 && number(1) != 0) writeGlazingCorrection(number(5));
  }
  const int status = Whole(r.f32("RenovationStatus"));
  Combo9.setListIndex(status >= 0 && status <= 4 ? status : 0);
  const bool current = version == rec::WindowTypeVersion::V2022;
  chkVlivDopadu.setValue(current && Whole(r.f32("IncidenceAngleEffect")) == 1 ? 1 : 0);
  ShowListIndex(cmbPocetSkel, current ? Whole(r.f32("PaneCount")) : 1);
  ShowListIndex(cmbTypPokoveni, current ? Whole(r.f32("CoatingKind")) : 0);
  // The derived frame width as the type keeps it (mm).
  frameWidth_ = r.f32("FrameWidth") / 1000.0;
  txtSirkaRamu.setText(PatternText(r.f32("FrameWidth"), 0, 0, sep));
  lblSirka.setCaption(text(9892) + " " + PatternText(frameWidth_ * 1000, 0, 0, sep) + " mm");
  ShowWindowScheme();
  showStandardSizeCaptions(OptionIndex(optTyp));
  // The type's values stay as stored, but a U calculated from them brings the warning on a small
  // glazing share of this type, not of the type shown before.
  if (cmbZadaniU.listIndex() == 0) showGlazingShareWarning(windowtypes::WindowU(uInputs()));
  showing_ = false;
  // The states the controls' own handlers give.
  txtString.setLocked(chkUsed.value() == 1);
  cmdChangeName.setVisible(chkUsed.value() == 1);
  cmdInfoName.setVisible(chkUsed.value() != 1);
  Label1[23].setEnabled(chkPoutec.value() == 1);
  cmbPoutec.setEnabled(chkPoutec.value() == 1);
  showSecondKinds();
  showGlazingOptions();
  cmbTypVypoctu.setEnabled(OptionIndex(optTyp) != 3);
  showInputMethod();
  showFrameDatum();
  RefreshRequirementDisplay();
  CheckNameClash(txtString, lblWarn, chkUsed.value() == 1);
  refreshCurrentListEntry();
  GatherFormControls();
  if (flag != kShowOnLoad) {
    // Through the name's button, so that the name is entered afresh (and selected) also when the
    // focus was in it already.
    (void)(cmdInfoName.visible() ? cmdInfoName : cmdChangeName).setFocus();
    (void)txtString.setFocus();
    lblTim.setCaption("20");
  }
  setHourglass(false);
}

WindowTypeRecord frmFilebox23::gathered() {
  auto r = bufferAs<WindowTypeRecord>();
  const char sep = services().decimalSeparator();
  const auto number = [sep](std::string_view text) { return common::TextToNumber(text, sep); };
  // A list without a choice keeps the record's value, so showing and storing keeps the bytes.
  const auto index16 = [&r](const vbf::ComboBox& box, WindowTypeRecord::I16 field) {
    if (box.listIndex() >= 0) r.set_i16(field, static_cast<int16_t>(box.listIndex()));
  };
  const auto index32 = [&r](const vbf::ComboBox& box, WindowTypeRecord::F32 field) {
    if (box.listIndex() >= 0) r.set_f32(field, static_cast<float>(box.listIndex()));
  };
  r.set_text("VersionTag", rec::kWindowTypeVersionTag);
  r.set_text("TypeName", txtString.text());
  if (Combo1_KOD.listIndex() >= 0) r.set_text("TypeCode", platform::text::trim_blanks(Combo1_KOD.text()));
  // A field that still shows what the record gave it keeps the record's bytes.
  for (int i = 0; i < kNumbers; ++i)
    if (txtNumber[i].text() != shownNumbers_[static_cast<std::size_t>(i)])
      r.set_f32(kNumberFields[i], number(txtNumber[i].text()));
  if (lblUstand.caption() != shownStandardU_) r.set_f32("UwStandard", number(lblUstand.caption()));
  index16(cmbZadaniU, "UInputMode");
  index16(cmbTypVypoctu, "StandardSizeMethod");
  index32(cmbPoutec, "TransomChoice");
  r.set_f32("RenovationStatus", static_cast<float>(Combo9.listIndex()));
  index32(cmbPocetSkel, "PaneCount");
  index32(cmbTypPokoveni, "CoatingKind");
  r.set_i16("FramePercentKnown", static_cast<int16_t>(chkProcento.value()));
  r.set_i16("FramePercentStandard", static_cast<int16_t>(chkStand.value()));
  r.set_i16("HasTransoms", static_cast<int16_t>(chkPoutec.value()));
  r.set_i16("HasSecondGlazing", static_cast<int16_t>(chkDruhaVypln.value()));
  r.set_i16("VariablePsiG", static_cast<int16_t>(chkParapet.value()));
  r.set_f32("Used", static_cast<float>(chkUsed.value()));
  r.set_f32("SecondIsPanel", static_cast<float>(chkPlnaVypln.value()));
  r.set_f32("IncidenceAngleEffect", static_cast<float>(chkVlivDopadu.value()));
  r.set_i16("SashLayout", static_cast<int16_t>(OptionIndex(optWIn)));
  r.set_i16("StandardSizeKind", static_cast<int16_t>(OptionIndex(optTyp)));
  r.set_f32("UN20", number(txtUN.text()));
  r.set_f32("FrameWidth", number(txtSirkaRamu.text()));
  return r;
}

std::vector<FieldBox> frmFilebox23::DomainBoxes() const {
  std::vector<FieldBox> boxes{{"UN20", "txtUN"}, {"FrameWidth", "txtSirkaRamu"}};
  for (int i = 0; i < kNumbers; ++i) boxes.push_back({kNumberFields[i].field().name, "txtNumber", i, 0});
  return boxes;
}

void frmFilebox23::GatherFormControls() {
  setHourglass(true);
  setBuffer(gathered());
  setHourglass(false);
}

// The file now holds what the boxes show: a box typed back to the value it was shown with before this
// store must write that value again, not keep the bytes this store wrote.
void frmFilebox23::FormStored() {
  for (int i = 0; i < kNumbers; ++i) shownNumbers_[static_cast<std::size_t>(i)] = txtNumber[i].text();
  shownStandardU_ = lblUstand.caption();
}

void frmFilebox23::ClearFormControls(bool) {
  // The first code's U,N,20 (its choice fills txtUN) and the frame width the defaults give a window
  // without size.
  common::RequiredU code{0, 0, 0};
  float un20 = common::TextToNumber(txtUN.text(), services().decimalSeparator());
  if (Combo1_KOD.listCount() > 0 && common::GetRequiredU2011(Combo1_KOD.list(0), 0.0, code) && code.un20 > 0)
    un20 = code.un20;
  // The blank form takes the values last entered as its boxes show them ("###0.00#"), so a value
  // typed with more decimals starts the new type rounded, as if typed so.
  const char sep = services().decimalSeparator();
  const auto shown = [sep](float v) { return common::TextToNumber(PatternText(v, 2, 3, sep), sep); };
  rec::WindowTypeDefaults defaults = defaults_;
  for (float* v : {&defaults.ug, &defaults.uf, &defaults.psi_g, &defaults.frame_percent, &defaults.frame_width})
    *v = shown(*v);
  windowtypes::FrameInputs frame;
  frame.percent = defaults.frame_as_percent;
  frame.shareOfStandard = defaults.percent_for_standard_size;
  frame.datum = frame.percent ? defaults.frame_percent : defaults.frame_width;
  const double frameWidth = std::round(windowtypes::WindowFrameWidth(frame) * 1000);
  setBuffer(rec::new_window_type_record(defaults, un20, static_cast<float>(frameWidth)));
  ShowFormRecord(kShowOnLoad);
}

void frmFilebox23::RefreshFormList() {
  vbf::ListView& list = skeleton().list;
  list.clearItems();
  const char sep = services().decimalSeparator();
  const std::vector<WindowTypeRecord> types = readAll();
  std::map<std::string, int> nameCounts;
  for (const WindowTypeRecord& r : types) ++nameCounts[TypeNameKey(r.text("TypeName"))];
  for (const WindowTypeRecord& r : types) {
    vbf::ListItem& item = list.addItem(" " + std::string(platform::text::trim_blanks(r.text("TypeName"))));
    // The row's mark: a type without U or an unused one whose name another type has, a used type.
    const bool used = Whole(r.f32("Used")) == 1;
    const bool duplicate = !used && nameCounts[TypeNameKey(r.text("TypeName"))] > 1;
    item.smallIcon = !(r.f32("Uw") > 0) || duplicate ? kAttentionIcon : used ? kUsedIcon : kTypeIcon;
    const auto positive = [sep](float v) { return v > 0 ? PatternText(v, 3, 3, sep) : std::string("---"); };
    item.setSubItem(1, positive(r.f32("Uw")));
    item.setSubItem(2, r.f32("UN20") > 0 ? PatternText(r.f32("UN20"), 2, 2, sep) : std::string("---"));
    const bool sized = r.i16("UInputMode") != 2 && r.f32("Width") > 0 && r.f32("Height") > 0;
    item.setSubItem(3, sized ? PatternText(r.f32("Width"), 2, 2, sep) + " x " + PatternText(r.f32("Height"), 2, 2, sep) + " m"
                             : std::string("---"));
    // A stored code of the edition the page does not offer is still described.
    item.setSubItem(4, common::RequirementCodeText(r.text("TypeCode"), {common::kOpeningCodeTexts2011,
                                                                        common::kOpeningCodeTexts2022}));
  }
  if (CurrentForm() >= 1 && CurrentForm() <= list.itemCount()) list.setSelectedItem(&list.item(CurrentForm()));
}

bool frmFilebox23::IsFormEmpty() const { return !(bufferAs<WindowTypeRecord>().f32("Uw") > 0); }

bool frmFilebox23::IsBlockInUse(int32_t first, int32_t last) {
  return AnyFormUsed<WindowTypeRecord>(first, last, [](const WindowTypeRecord& r) { return Whole(r.f32("Used")) == 1; });
}

void frmFilebox23::RenameCopy(int32_t position) {
  auto r = bufferAs<WindowTypeRecord>();
  r.set_text("TypeName", CopyName(r.text("TypeName"), position, 150));
  r.set_f32("Used", 0);
  setBuffer(r);
}

std::vector<WindowTypeRecord> frmFilebox23::readAll() const { return ReadAllForms<WindowTypeRecord>(); }

}  // namespace pages
