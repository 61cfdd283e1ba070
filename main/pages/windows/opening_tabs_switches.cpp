// opening_tabs_switches.cpp: the reactions of an opening's controls: the fixed and movable shading
// switches, the orientation, the requirement code, the window type taken in, and the tools that follow
// the focus.
#include <cmath>
#include <optional>

#include "common/number_text.h"
#include "common/records/zone_file_name.h"
#include "common/string_table.h"
#include "main/ui/data_page.h"
#include "main/ui/envelope_records.h"
#include "main/ui/fixed_shading.h"
#include "main/ui/number_pattern.h"
#include "main/ui/requirement_values.h"
#include "main/ui/solar_page_fields.h"
#include "main/ui/type_references.h"
#include "main/pages/windows/movable_shading_controls.h"
#include "main/pages/windows/opening_controls.h"
#include "main/pages/windows/opening_requirements.h"
#include "main/pages/windows/opening_tabs.h"
#include "platform/forms/form.h"
#include "platform/text/fixed_text.h"

namespace pages::windows {
namespace {

// Position in Combo1's list, counted from 0. Choosing it rules out the detailed obstacle input, so
// only the directly entered factors remain.
constexpr int kHorizontal = 8;
// The last tab of SSTab2. Tabs 0 to 3 hold the obstacles, so this number also serves as the end of
// the loop over them.
constexpr int kFactorsTab = 4;
// The same four txtNumber indexes appear as literals in MovableShadingClicked,
// ShadingDetailsClicked (without 33) and wireShading, so a renumbered field has to be changed in
// all of them.
constexpr MovableShadingNumbers kMovable{33, 15, 20, 21};
constexpr int kCatalogueItem = 2, kCalculationItem = 3, kOutsideItem = 10;
constexpr int kJunctions[] = {3, 4, 5};          // psi of the jamb, head and sill
constexpr int kCalculated[] = {13, 14, 24, 27};  // b and the three requirement values

}  // namespace

// Reads the text on screen, not the record, so the result has only the decimals the box shows, and
// an empty box counts as 0.
double OpeningTabs::number(int i) const {
  return common::TextToNumber(txtNumber[i].text(), services_.decimalSeparator());
}

void OpeningTabs::setNumber(int i, double value, int decimals) {
  txtNumber[i].setText(PatternText(value, decimals, decimals, services_.decimalSeparator()));
}

// Brings the whole fixed shading group in line with chkPevnePrekazky. Switched off, the three
// factors are set to 1, which means no reduction, and are disabled with their captions.
// DetailedObstaclesClicked then chooses the tab, so it has to run after chkStineni has its final
// value.
void OpeningTabs::FixedObstaclesClicked() {
  const bool horizontal = Combo1.listIndex() == kHorizontal;
  if (chkPevnePrekazky.value() == 1) {
    if (horizontal) chkStineni.setValue(0);
    chkStineni.setEnabled(!horizontal);
    SSTab2.setEnabled(true);
  } else {
    chkStineni.setEnabled(false);
    // The tick alone does not open the obstacle tabs: DetailedObstaclesClicked also requires the
    // main switch, which is off here.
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
  notify();
}

// Three cases. Switch on with details: tabs 0 to 3 are open, tab 4 is closed and tab 0 is shown.
// Switch on without details: only tab 4 is open, and its three factors can be typed. Switch off:
// tabs 0 to 3 are closed and tab 4 is shown with whatever enabling it had.
void OpeningTabs::DetailedObstaclesClicked() {
  const bool fixed = chkPevnePrekazky.value() == 1;
  const bool detailed = fixed && chkStineni.value() == 1;
  for (int t = 0; t < kFactorsTab; ++t) SSTab2.setTabEnabled(t, detailed);
  // Without obstacles the factors' tab is only shown: the direct factors are not switched on.
  if (detailed || fixed) SSTab2.setTabEnabled(kFactorsTab, !detailed);
  SSTab2.setTab(detailed ? 0 : kFactorsTab);
  if (!detailed && fixed) {
    for (int i : {9, 10, 11}) txtNumber[i].setEnabled(true);
    for (int i : {15, 16, 17}) Label2[i].setEnabled(true);
  }
  // The red frame asks for a choice between details and direct factors, which a horizontal opening
  // does not have. OrientationShading repeats this condition, so the two must be kept alike.
  Shape8.setVisible(fixed && !detailed && Combo1.listIndex() != kHorizontal);
}

void OpeningTabs::MovableShadingClicked() {
  // Has to come first, because the loop below hides the limit markers of the fields this call has
  // just disabled.
  ApplyMovableShadingEnabling(form_, kMovable);
  Shape5[4].setVisible(chkPouzitaClona.value() == 1);
  for (int i : {33, 15, 20, 21})
    if (!txtNumber[i].enabled()) HideNumberWarning(txtNumber[i], cmdNumber[i]);
}

// The details switch decides its own inputs even while code sets it with no device; showing a record
// ends with the device switch's reaction, which puts the whole group right again.
void OpeningTabs::ShadingDetailsClicked() {
  ApplyMovableShadingDetails(form_, kMovable, chkDetStineni.value() == 1);
  for (int i : {15, 20, 21})
    if (!txtNumber[i].enabled()) HideNumberWarning(txtNumber[i], cmdNumber[i]);
}

// Swaps only the slope that is typical of the other kind of opening. Choosing horizontal turns 90
// into 0, and choosing a facade turns 0 into 90, while a slope of 30 stays in both directions. An
// empty slope reads as 0, so it also becomes 90 on a facade.
void OpeningTabs::OrientationShading() {
  const int index = Combo1.listIndex();
  const double slope = number(16);
  if (index == kHorizontal) {
    chkStineni.setValue(0);
    chkStineni.setEnabled(false);
    if (slope == 90) setNumber(16, 0, 1);
  } else {
    chkStineni.setEnabled(chkPevnePrekazky.value() == 1);
    if (slope == 0) setNumber(16, 90, 1);
  }
  Shape8.setVisible(chkPevnePrekazky.value() == 1 && chkStineni.value() != 1 && index != kHorizontal);
  ShowFinWarningButtons(cmdFin[0], cmdFin[1], index);
  notify();
}

// The type's values reach the opening with the decimals of the list's texts ("#0.00", the slope
// "#0.0", the joint permeability six decimals).
void OpeningTabs::TakeWindowType(const WindowTypeRow& row) {
  const auto& t = row.type;
  const char sep = services_.decimalSeparator();
  // Formats the value and reads it back, so that the opening gets the rounded number: 1.236 held
  // with two decimals becomes 1.24.
  const auto held = [sep](double v, int decimals) {
    return common::TextToNumber(PatternText(v, decimals, decimals, sep), sep);
  };
  // Rounding and display are separate steps. The slope is held with one decimal but shown with
  // two, so 45.26 becomes 45.3 and appears as 45.30 (with the local separator).
  const auto put = [&](vbf::TextBox& box, double v, int held_decimals, int shown_decimals) {
    box.setText(PatternText(held(v, held_decimals), shown_decimals, shown_decimals, sep));
  };
  put(txtNumber[2], t.f32("Uw"), 2, 2);
  // Mode 2 leaves width, height and glazing factor to the opening: they stay unlocked and keep
  // their values. Any other mode copies and locks them. Only mode 0 opens the frame and glazing
  // tab and ticks chkPvU.
  const int mode = t.i16("UInputMode");
  LockTypeFixedFields(mode != 2);
  if (mode != 2) {
    put(txtNumber[0], t.f32("Width"), 2, 2);
    put(txtNumber[1], t.f32("Height"), 2, 2);
    put(txtNumber[7], t.f32("GlazingCorrection"), 2, 2);
  }
  SSTab1.setTabEnabled(1, mode == 0);
  lblUwStand.setCaption(PatternText(held(t.f32("UwStandard"), 2), 2, 2, sep));
  chkPvU.setValue(t.i16("UInputMode") == 0 ? 1 : 0);
  put(txtNumber[6], t.f32("SolarTransmittance"), 2, 2);
  put(txtNumber[17], t.f32("JointLen"), 2, 2);
  put(txtNumber[18], t.f32("JointPermeability"), 6, 6);
  put(txtNumber[16], t.f32("Slope"), 1, 2);
  pchkProcento.setValue(t.i16("FramePercentKnown") == 1 ? 1 : 0);
  pchkStand.setValue(t.i16("FramePercentStandard") == 1 ? 1 : 0);
  put(ptxtNumber[2], t.f32("FramePercent"), 2, 2);
  // A stored number outside the options is skipped, here and in the lines below, so the earlier
  // choice stays selected.
  if (const int n = t.i16("SashLayout"); n >= 0 && n <= 3) poptWIn[n].setValue(true);
  pchkPoutec.setValue(t.i16("HasTransoms") == 1 ? 1 : 0);
  // The choice is held as a float in the type, so it is rounded to a whole list position before
  // its range is checked.
  if (const int n = static_cast<int>(std::nearbyint(t.f32("TransomChoice"))); n >= 0 && n <= 2) pcmbPoutec.setListIndex(n);
  if (const int n = t.i16("StandardSizeKind"); n >= 0 && n <= 3) poptTyp[n].setValue(true);
  if (const int n = t.i16("StandardSizeMethod"); n == 0 || n == 1) pSSTab1.setTab(n);
  struct Detail {
    int index;
    common::records::WindowTypeRecord::F32 field;
  };
  // Pairs each ptxtNumber index with the type's field. Index 2, the frame input, is missing
  // because it was filled above.
  const Detail details[] = {{3, "Ag"},   {4, "Ug"},     {13, "Ag2"},         {14, "Ug2"},          {5, "Af"},
                            {6, "Uf"},   {7, "Lg"},     {8, "PsiG"},         {15, "Lg2"},          {16, "PsiG2"},
                            {9, "ConversionAg"}, {10, "ConversionUg"}, {12, "MakerUw"}};
  for (const auto& [i, field] : details) put(ptxtNumber[i], t.f32(field), 2, 2);
  pchkDruhaVypln.setValue(t.i16("HasSecondGlazing") == 1 ? 1 : 0);
  pchkParapet.setValue(t.i16("VariablePsiG") == 1 ? 1 : 0);
  const float e = t.f32("Emissivity");
  // The hidden caption carries the emissivity to GatherOpening. A value not strictly between 0 and
  // 1 is replaced by 0.9, so a type holding 0 gives 0.9.
  lblEmisivita.setCaption(PatternText(e > 0 && e < 1 ? held(e, 2) : 0.9, 2, 2, sep));
  // The requirement code and U,N,20 of the type (an old type: individual input, no U,N,20).
  const std::string code = row.oldType ? "IndivInput" : std::string(platform::text::trim_blanks(t.text("TypeCode")));
  // The position found in the code list is used in cmbTyp, so both lists must keep their entries
  // in the same order.
  cmbTyp.setListIndex(FindRequirementCodeIndex(cmbTyp_KOD, code));
  // Called directly because setting the entry already shown raises no click. It must run before
  // the two steps below: it drops typeCode_ and blanks field 14.
  RequirementTypeClicked();
  // The opening stores the code of the type it has now, also one the list lacks (another edition's).
  if (cmbTyp_KOD.listIndex() < 0) typeCode_ = code;
  // The type's own U,N,20 prevails over the code's (an old type has none: it reads as 0); a box already
  // holding it keeps its own form.
  const float un20 = row.oldType ? 0.0f : static_cast<float>(held(t.f32("UN20"), 3));
  // Compares numbers, not texts. A code value of 1.50 gives way to a type's 1.20. For an old type
  // the box blanked above reads as 0 and equals its 0, so it stays empty instead of showing a
  // zero.
  if (std::fabs(static_cast<float>(number(14)) - un20) > 0.001f)
    txtNumber[14].setText(PatternText(un20, 2, 3, sep));
  TypeChangeKind(&row, true);
}

// The kind of change a type prescribes is shown and locked; a type that leaves it to the user (and no
// type) frees it, an unknown status leaves it as it is. Shown from a record, the record's own kind stays.
void OpeningTabs::TypeChangeKind(const WindowTypeRow* row, bool setItem) {
  // No type counts as status 0, which selects the first kind and leaves the list free. Other
  // statuses go through EnvelopeChangeCode, and one without a code returns before anything is
  // touched.
  const int status = row == nullptr ? 0 : static_cast<int>(std::nearbyint(row->type.f32("RenovationStatus")));
  const std::optional<int16_t> change = status == 0 ? std::optional<int16_t>(0) : EnvelopeChangeCode(status);
  if (!change) return;
  if (setItem) cmbMenenaKce.setListIndex(*change);
  const bool free = status == 0;
  cmbMenenaKce.setEnabled(free);
  Label1[7].setEnabled(free);
  // The red frame around the list is shown only while the user may choose the kind.
  Shape5[6].setVisible(free);
}

int OpeningTabs::ChosenWindowTypeIndex() const {
  const int selected = txtString.listIndex();
  if (selected < 0 || selected >= txtString.listCount()) return -1;
  const std::string item = txtString.list(selected);
  return WindowTypeIndexOf(item);
}

// The loop does not stop at the first match, so of several types with the same name the last one
// wins: matches at 1 and 4 give 4. Blanks around either name are ignored, and -1 means no match.
int OpeningTabs::WindowTypeIndexOf(std::string_view name) const {
  const std::string_view wanted = platform::text::trim_blanks(name);
  int found = -1;
  for (std::size_t k = 0; k < types_.size(); ++k)
    if (platform::text::trim_blanks(types_[k].display) == wanted) found = static_cast<int>(k);
  return found;
}

void OpeningTabs::NoWindowType() {
  const char sep = services_.decimalSeparator();
  const std::pair<int, double> values[] = {{2, 0}, {16, 90}, {6, 0}, {17, 0}};
  for (const auto& [i, v] : values) txtNumber[i].setText(PatternText(v, 2, 2, sep));
  txtNumber[18].setText(PatternText(0, 6, 6, sep));
  chkPvU.setValue(0);
  SSTab1.setTabEnabled(1, false);
  LockTypeFixedFields(true);
  for (int i : {0, 1, 7}) txtNumber[i].setText(PatternText(0, 2, 2, sep));
  for (vbf::CheckBox* c : {&pchkProcento, &pchkStand, &pchkPoutec, &pchkDruhaVypln, &pchkParapet}) c->setValue(0);
  for (int i : DetailFieldIndexes()) ptxtNumber[i].setText(PatternText(0, 2, 2, sep));
  poptWIn[0].setValue(true);
  poptTyp[0].setValue(true);
  pcmbPoutec.setListIndex(0);
  pSSTab1.setTab(0);
  lblUwStand.setCaption(PatternText(0, 2, 2, sep));
  lblEmisivita.setCaption(PatternText(0, 2, 2, sep));
  // Without a type the kind of change returns to the first entry and is free to choose again.
  TypeChangeKind(nullptr, true);
  // No requirement code shown; the code list and the requirement values stay as they were.
  keepRequirement_ = true;
  // RequirementTypeClicked would blank and lock the requirement boxes for position -1. The flag
  // covers this one assignment and has to be lowered right after it, so that later choices count
  // again.
  cmbTyp.setListIndex(-1);
  keepRequirement_ = false;
}

void OpeningTabs::LockTypeFixedFields(bool locked) {
  // The columns index txtNumber, Label2, Label1 and imgLock in this order. A unit of -1 means that
  // the field has no unit label.
  const struct {
    int field, caption, unit, lock;
  } fixed[] = {{0, 1, 0, 0}, {1, 2, 2, 1}, {7, 13, -1, 4}};
  for (const auto& f : fixed) {
    txtNumber[f.field].setEnabled(!locked);
    // A marker would ask for a correction that cannot be typed into a locked field.
    if (locked) HideNumberWarning(txtNumber[f.field], cmdNumber[f.field]);
    Label2[f.caption].setEnabled(!locked);
    if (f.unit >= 0) Label1[f.unit].setEnabled(!locked);
    imgLock[f.lock].setVisible(locked);
  }
}

// Refills types_ and txtString together, in the same order. The list is emptied on the way, so a
// caller with an opening on screen has to show it again, as UseWindowTypeMenu does.
void OpeningTabs::LoadWindowTypes() {
  types_ = ReadWindowTypeList(common::records::task_file_path(requirement.taskBase, "DT7"));
  txtString.clear();
  for (const auto& t : types_) txtString.addItem(t.display);
}

// Returns true only after the type page was opened and the opening shown again. Clearing the type,
// an unknown key, a failed store and a type page that did not open all return false.
bool OpeningTabs::UseWindowTypeMenu(const std::string& key, const std::function<bool(int32_t)>& openTypePage) {
  if (key == "Clear") {
    txtString.setListIndex(-1);
    NoWindowType();
    return false;
  }
  if (key != "O0x" || !openTypePage) return false;
  // Stored before the type page opens, because the form is shown again from its record afterwards
  // and unsaved input would be lost.
  if (!form_.StoreCurrentForm()) return false;
  const std::string name(platform::text::trim_blanks(txtString.text()));
  int32_t number = 0;
  for (const auto& t : types_)
    if (t.display == name) number = t.recordNumber;
  // A type file that cannot be opened ends the command: the opening is stored and stays as shown.
  if (!openTypePage(number)) return false;
  LoadWindowTypes();  // the type page may have renamed types and carried them into the page's file
  // Must follow the reload: ShowOpening looks the opening's type up in types_ to decide which
  // fields are locked.
  form_.ShowCurrentForm(kShowOnLoad);
  return true;
}

// Starts by locking and blanking the three requirement boxes, then fills in what the chosen code
// gives. With no code they stay blank and locked. A code for hand entry leaves them blank, and
// unlocks them only when calculationType is 0.
void OpeningTabs::RequirementTypeClicked() {
  const int position = cmbTyp.listIndex();
  if (position < cmbTyp_KOD.listCount()) cmbTyp_KOD.setListIndex(position);
  // A code kept from a window type is valid only until the next choice. TakeWindowType therefore
  // sets it after calling this method.
  typeCode_.reset();
  const auto lock = [this](bool locked) {
    for (int i : {20, 21, 61, 63, 66}) Label2[i].setEnabled(!locked);
    for (int i : {14, 24, 27}) txtNumber[i].setEnabled(!locked);
    for (int i : {8, 9, 10}) imgLock[i].setVisible(locked);
  };
  lock(true);
  for (int i : {14, 24, 27}) {
    HideNumberWarning(txtNumber[i], cmdNumber[i]);
    txtNumber[i].setText("");
  }
  if (position < 0) return;
  const OpeningRequirement r = RequirementOfCode(requirement.taskBase, cmbTyp_KOD.text(), txtString.text(),
                                                 requirement.temperature());
  if (r.handEntry) {
    if (requirement.calculationType == 0) lock(false);
    return;
  }
  const char sep = services_.decimalSeparator();
  // A requirement the code does not give leaves its box empty instead of showing 0. Values have
  // two decimals and a third only when needed: 1.5 appears as 1.50, 0.125 as 0.125.
  if (r.un20 > 0) txtNumber[14].setText(PatternText(r.un20, 2, 3, sep));
  if (r.urq > 0) txtNumber[24].setText(PatternText(r.urq, 2, 3, sep));
  if (r.urec > 0) txtNumber[27].setText(PatternText(r.urec, 2, 3, sep));
}

MovableShadingInputs OpeningTabs::MovableShadingOnScreen() const {
  return ReadMovableShading(form_, kMovable, services_.decimalSeparator());
}

void OpeningTabs::SetMovableShading(const MovableShadingInputs& in, ShadingNumberText text) {
  ShowMovableShading(form_, kMovable, in, services_.decimalSeparator(), text);
  // Enabling depends on the switches just shown, so it is worked out again after them.
  MovableShadingClicked();
}

void OpeningTabs::wireShading() {
  auto& store = services_.shell.store;
  // The handlers keep a reference to the store, so it must outlive the controls they are attached
  // to.
  const auto keep = [&store](std::string_view key, std::string value) { StoreLastMovableShading(store, key, value); };
  chkPouzitaClona.Click += [this, keep] {
    MovableShadingClicked();
    keep(kDeviceKey, std::to_string(chkPouzitaClona.value()));
  };
  chkDetStineni.Click += [this, keep] {
    ShadingDetailsClicked();
    keep(kDetailsKey, std::to_string(chkDetStineni.value()));
  };
  chkZaluzie45.Click += [this, keep] { keep(kBlindsKey, std::to_string(chkZaluzie45.value())); };
  for (int i = 0; i < 3; ++i)
    optPoloha[i].Click += [this, keep, i] {
      // Only the option that is now selected writes its position, so a click on one being cleared
      // cannot overwrite it.
      if (optPoloha[i].value()) keep(kPositionKey, std::to_string(i));
    };
  cmbOvladani.Click += [this, keep] {
    if (cmbOvladani.listIndex() >= 0) keep(kControlKey, std::to_string(cmbOvladani.listIndex()));
  };
  const std::pair<int, std::string_view> numbers[] = {
      {33, kLightKey}, {15, kFactorKey}, {20, kSolarTransmittanceKey}, {21, kSolarReflectanceKey}};
  for (const auto& [i, key] : numbers) txtNumber[i].Change += [this, keep, i, key] { keep(key, txtNumber[i].text()); };
  cmdUlozitCloneni.Click += [this] {
    // The callback is tested at the click, not while wiring, so the page may set shadingCatalogues
    // later or leave it empty.
    if (shadingCatalogues.save) shadingCatalogues.save(MovableShadingToStore(form_, kMovable, services_.decimalSeparator()));
  };
  cmdPouzitCloneni.Click += [this] {
    if (!shadingCatalogues.pick) return;
    // An empty result means that nothing was picked, and the inputs on screen stay as they are.
    if (const auto chosen = shadingCatalogues.pick()) SetMovableShading(*chosen, ShadingNumberText::AsStored);
  };
  const auto fixed = [this] { return NumberedFixedShadingControls(chkPevnePrekazky, chkStineni, txtNumber, chkSeg); };
  cmdVlozitStandStineni.Click += [this, fixed] {
    TakeFixedShadingSet(shadingCatalogues.fixed, fixed(), Combo1.listIndex() == kHorizontal,
                        services_.decimalSeparator());
  };
  cmdDefinovatStandStineni.Click += [this, fixed] {
    SaveFixedShadingOnScreen(shadingCatalogues.fixed, fixed(), services_.decimalSeparator());
  };
}

// The handlers keep references to the menu array and the hint panel, so both must live as long as
// the fields. The hint may be null, and then only the menu items follow the focus.
void OpeningTabs::WireToolFocus(vbf::ControlArray<vbf::Menu>& tools, vbf::Panel3D* hint) {
  const auto tip = [hint](std::string_view text) {
    if (hint != nullptr) hint->setCaption(text);
  };
  for (int i : kJunctions) {
    txtNumber[i].GotFocus += [this, &tools, tip, i] {
      // Counted from 1, so fields 3, 4 and 5 give 4, 5 and 6. Leaving the field puts back 0, which
      // stands for no row.
      services_.globals.CurrentRowNumber = static_cast<int16_t>(i + 1);
      for (int item : {kCatalogueItem, kOutsideItem}) tools[item].setEnabled(true);
      tip(common::str(1144));
    };
    txtNumber[i].LostFocus += [this, &tools] {
      services_.globals.CurrentRowNumber = 0;
      for (int item : {kCatalogueItem, kOutsideItem}) tools[item].setEnabled(false);
    };
  }
  for (int i : kCalculated) {
    txtNumber[i].GotFocus += [&tools, tip] {
      tools[kCalculationItem].setEnabled(true);
      tip(common::str(834));
    };
    txtNumber[i].LostFocus += [&tools] { tools[kCalculationItem].setEnabled(false); };
  }
  // Covers every number field, so a hint set by one of the two groups above goes away when its
  // field is left.
  for (int i : txtNumber.indexes()) txtNumber[i].LostFocus += [tip] { tip(""); };
}

}  // namespace pages::windows
