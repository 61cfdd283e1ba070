// usage_profile_record.cpp: the usage-profile page between its controls, its schedule store and the
// record: showing, gathering, the blank form, the overview list, the entry methods and the monthly
// values of hourly entry.
#include <algorithm>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/hourly/profile_averages.h"
#include "main/ui/number_pattern.h"
#include "main/pages/profiles/course_editor_requests.h"
#include "main/pages/profiles/frm_filebox32.h"
#include "main/pages/subzones/own_profile_propagation.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::records::UsageProfileRecord;
using main_hourly::DayType;
using main_hourly::ProfileQuantity;
namespace rec = common::records;

constexpr std::array<std::string_view, 5> kCourseSuffixes{"_atyp1", "_atyp2", "_Dny1", "_Dny2", ""};

// The fixed format of a series the courses give: set points, lighting and the hot-water and humidity
// limits to a tenth, the forced flows in m3/h per m2 to a thousandth (shares of the nominal flow are
// percentages), everything else to a hundredth.
std::string_view AverageMask(main_hourly::ProfileQuantity q, std::size_t series, bool flow_shares) {
  using main_hourly::ProfileQuantity;
  switch (q) {
    case ProfileQuantity::kHeatingSetpoint:
    case ProfileQuantity::kCoolingSetpoint:
    case ProfileQuantity::kLighting:
    case ProfileQuantity::kHotWater:
    case ProfileQuantity::kMinHumidity:
    case ProfileQuantity::kMaxHumidity: return "######0.0";
    case ProfileQuantity::kForcedVentilation: return series < 2 && !flow_shares ? "######0.000" : "######0.00";
    default: return "######0.00";
  }
}

// A list position as stored; a stored value beyond the list shows no choice.
void ShowListIndex(vbf::ComboBox& box, int index) { box.setListIndex(index >= 0 && index < box.listCount() ? index : -1); }

// A list without a choice keeps the record's byte, so showing and storing keeps it.
void GatherListIndex(const vbf::ComboBox& box, UsageProfileRecord& r, std::string_view field) {
  if (box.listIndex() >= 0) rec::set_profile_byte(r, field, static_cast<uint8_t>(box.listIndex()));
}

// A check box shows 0, 1 or 2 (grey); a box that still shows the stored state keeps the stored byte.
int CheckShown(uint8_t stored) { return stored <= 2 ? stored : 0; }
uint8_t CheckGathered(const vbf::CheckBox& box, uint8_t stored) {
  return box.value() == CheckShown(stored) ? stored : static_cast<uint8_t>(box.value());
}
// A week or weekday item is ticked only for the byte 1.
uint8_t ItemGathered(const vbf::CheckBox& box, uint8_t stored) {
  return (box.value() == 1) == (stored == 1) ? stored : static_cast<uint8_t>(box.value() == 1 ? 1 : 0);
}

std::string CellText(float v, char sep) { return common::PlainNumberText(v, sep); }

const std::array<std::pair<std::string_view, std::string_view>, 4> kHeaderChecks{{
    {"chkPlosVyuziti", "AreaFactorInIlluminance"},
    {"chkAbsence", "AbsenceFromOccupancy"},
    {"chkRovnotlak", "ForcedVentilation.Balanced"},
    {"chkPrisavani", "InflowAtUnderpressure"},
}};

const std::array<std::pair<std::string_view, std::string_view>, 8> kChoiceFields{{
    {"cmbTypVetrani", "VentilationType"},
    {"cmbMetodaPrirozVetr", "NaturalVentilation.RateMethod"},
    {"cmbMetodaNucVetr", "ForcedVentilation.FlowMethod"},
    {"cmbMetodaZiskyOsoby", "PersonGains.GainMethod"},
    {"cmbMetodaVlhkost", "MoistureProduction.ProductionMethod"},
    {"cmbRocniSpotrebaTV", "HotWater.AnnualMethod"},
    {"cmbVychTV", "HotWaterBasis"},
    {"cmbOsvetl", "LightingControl"},
}};

}  // namespace

void frmFilebox32::showCourses(ProfileQuantity q, int minDecimals, int maxDecimals) {
  const char sep = services().decimalSeparator();
  const auto text = [&](float v) { return minDecimals < 0 ? CellText(v, sep) : PatternText(v, minDecimals, maxDecimals, sep); };
  vbf::Grid& grid = CourseGrid(q);
  const auto& profiles = store_[q].profiles;
  for (int t = 1; t <= 5; ++t)
    for (int h = 0; h <= 24; ++h) {
      grid.setTextMatrix(t, h + 1, text(profiles.at(static_cast<DayType>(t), h)));
      if (q == ProfileQuantity::kForcedVentilation)
        grid.setTextMatrix(t + 5, h + 1, text(store_.exhaust.at(static_cast<DayType>(t), h)));
    }
}

void frmFilebox32::showCalendar(ProfileQuantity q) {
  const main_hourly::OwnCalendarSettings& c = store_[q].calendar;
  SectionCheck(q, "_atyp1").setValue(CheckShown(c.atypical1_on));
  SectionCheck(q, "_atyp2").setValue(CheckShown(c.atypical2_on));
  for (int n = 1; n <= 52; ++n) {
    ListItem(q, "_atyp1", n).setValue(c.atypical1_weeks[static_cast<std::size_t>(n - 1)] == 1 ? 1 : 0);
    ListItem(q, "_atyp2", n).setValue(c.atypical2_weeks[static_cast<std::size_t>(n - 1)] == 1 ? 1 : 0);
  }
  for (int n = 1; n <= 7; ++n) {
    ListItem(q, "_Dny1", n).setValue(c.atypical1_weekdays[static_cast<std::size_t>(n - 1)] == 1 ? 1 : 0);
    ListItem(q, "_Dny2", n).setValue(c.atypical2_weekdays[static_cast<std::size_t>(n - 1)] == 1 ? 1 : 0);
  }
  SectionCheck(q, "_Prazdniny").setValue(CheckShown(c.school_holidays));
  SectionCheck(q, "_Svatky").setValue(CheckShown(c.public_holidays));
  ShowListIndex(cmbAtyp1_Vyuziti[static_cast<int>(q)], c.atypical1_in_use);
}

void frmFilebox32::gatherCalendar(ProfileQuantity q) {
  main_hourly::OwnCalendarSettings& c = store_[q].calendar;
  c.atypical1_on = CheckGathered(SectionCheck(q, "_atyp1"), c.atypical1_on);
  c.atypical2_on = CheckGathered(SectionCheck(q, "_atyp2"), c.atypical2_on);
  for (std::size_t i = 0; i < 52; ++i) {
    c.atypical1_weeks[i] = ItemGathered(ListItem(q, "_atyp1", static_cast<int>(i + 1)), c.atypical1_weeks[i]);
    c.atypical2_weeks[i] = ItemGathered(ListItem(q, "_atyp2", static_cast<int>(i + 1)), c.atypical2_weeks[i]);
  }
  for (std::size_t i = 0; i < 7; ++i) {
    c.atypical1_weekdays[i] = ItemGathered(ListItem(q, "_Dny1", static_cast<int>(i + 1)), c.atypical1_weekdays[i]);
    c.atypical2_weekdays[i] = ItemGathered(ListItem(q, "_Dny2", static_cast<int>(i + 1)), c.atypical2_weekdays[i]);
  }
  c.school_holidays = CheckGathered(SectionCheck(q, "_Prazdniny"), c.school_holidays);
  c.public_holidays = CheckGathered(SectionCheck(q, "_Svatky"), c.public_holidays);
  const auto& use = cmbAtyp1_Vyuziti[static_cast<int>(q)];
  if (use.listIndex() >= 0) c.atypical1_in_use = static_cast<uint8_t>(use.listIndex());
}

void frmFilebox32::ShowFormRecord(int flag) {
  const auto r = bufferAs<UsageProfileRecord>();
  const char sep = services().decimalSeparator();
  setHourglass(true);
  showing_ = true;
  ResetNumberBoxes();
  store_ = main_hourly::ReadProfileSchedules(r);
  lblWarn.setVisible(false);
  txtString.setText(platform::text::trim_blanks(r.text("Name")));
  for (const profiles::NumberBoxes& row : profiles::NumberBoxTable())
    for (int i = 0; i < row.count; ++i)
      Number(row.first + i)
          .setText(PatternText(rec::profile_single(r, row.field, static_cast<std::size_t>(i)), 1, row.decimals, sep));
  for (const auto& [control, field] : kHeaderChecks)
    ctl<vbf::CheckBox>(control).setValue(CheckShown(rec::profile_byte(r, field)));
  for (const auto& [control, field] : kChoiceFields) ShowListIndex(ctl<vbf::ComboBox>(control), rec::profile_byte(r, field));
  for (const profiles::ProfileSection& s : profiles::ProfileSections()) {
    ShowListIndex(MethodList(s.quantity), store_[s.quantity].mode);
    showCourses(s.quantity);
    showCalendar(s.quantity);
  }
  vbf::Grid& occupancy = CourseGrid(ProfileQuantity::kOccupancy);
  for (int m = 1; m <= 12; ++m)
    occupancy.setTextMatrix(6, m, CellText(r.f32("Occupancy.MonthlyTimeShare", static_cast<std::size_t>(m - 1)), sep));
  for (int m = 13; m <= 25; ++m) occupancy.setTextMatrix(6, m, "");
  chkUsed.setValue(r.i16("Used") == 1 ? 1 : 0);
  dependentStates();
  showing_ = false;
  RefreshQuantityIcons();
  DrawProfileCharts(SSTab1.tab());
  GatherFormControls();
  // The list row of the shown profile follows it also where no refresh of the list comes after, as
  // when the form has just been emptied; a row of another form waits for the list's refresh.
  if (const vbf::ListItem* row = skeleton().list.selectedItem(); row != nullptr && row->index == CurrentForm())
    UpdateSelectedListRow();
  if (flag != kShowOnLoad && txtString.visible()) txtString.setFocus();
  setHourglass(false);
}

void frmFilebox32::dependentStates() {
  for (const profiles::ProfileSection& s : profiles::ProfileSections()) MethodChosen(s.quantity);
  ventilationTypeChosen();
  HotWaterBasisChosen();
  annualHotWaterBoxShown();
  for (int i : {5, 6}) {
    const bool derived = (i == 5 ? chkAbsence : chkPlosVyuziti).value() == 1;
    Caption(i).setVisible(!derived);
    Number(i).setVisible(!derived);
  }
  usedStateChanged();
}

void frmFilebox32::usedStateChanged() {
  // A profile in use keeps its name unless it is renamed everywhere through the button.
  const bool used = chkUsed.value() == 1;
  txtString.setLocked(used);
  Label2[22].setVisible(used);
  ShowUseNotes();
  cmdChangeName.setVisible(used);
  cmdInfoName.setVisible(!used);
  MarkRepeatedName();
}

void frmFilebox32::MarkRepeatedName() {
  // A profile in use keeps the name the sub-zones know it by: it is not tested.
  constexpr vbf::Color kWindow{0x80000005}, kInUse{0x80000016}, kRepeated{0x00C0C0FF};
  const bool used = chkUsed.value() == 1;
  txtString.setBackColor(used ? kInUse : kWindow);
  lblWarn.setVisible(false);
  if (used) return;
  const std::string name(platform::text::trim_blanks(txtString.text()));
  const auto all = readAll();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (static_cast<int32_t>(i + 1) != CurrentForm() && SameTypeName(all[i].text("Name"), name)) {
      txtString.setBackColor(kRepeated);
      lblWarn.setVisible(true);
      return;
    }
}

UsageProfileRecord frmFilebox32::gathered() {
  auto r = bufferAs<UsageProfileRecord>();
  const char sep = services().decimalSeparator();
  r.set_text("VersionTag", rec::kUsageProfileVersionTag);
  r.set_text("Name", platform::text::trim_blanks(txtString.text()));
  for (const profiles::ProfileSection& s : profiles::ProfileSections()) {
    const int method = MethodList(s.quantity).listIndex();
    if (method >= 0) store_[s.quantity].mode = static_cast<uint8_t>(method);
    gatherCalendar(s.quantity);
  }
  main_hourly::WriteProfileSchedules(store_, r);
  // The boxes after the store: the monthly values are what the boxes show.
  for (const profiles::NumberBoxes& row : profiles::NumberBoxTable())
    for (int i = 0; i < row.count; ++i) {
      const auto element = static_cast<std::size_t>(i);
      const std::string shown = Number(row.first + i).text();
      const float stored = rec::profile_single(r, row.field, element);
      if (PatternText(stored, 1, row.decimals, sep) != shown)
        rec::set_profile_single(r, row.field, common::TextToNumber(shown, sep), element);
    }
  for (const auto& [control, field] : kHeaderChecks)
    rec::set_profile_byte(r, field, CheckGathered(ctl<vbf::CheckBox>(control), rec::profile_byte(r, field)));
  for (const auto& [control, field] : kChoiceFields) GatherListIndex(ctl<vbf::ComboBox>(control), r, field);
  const vbf::Grid& occupancy = CourseGrid(ProfileQuantity::kOccupancy);
  for (std::size_t m = 0; m < 12; ++m) {
    const std::string shown = occupancy.textMatrix(6, static_cast<int>(m + 1));
    if (CellText(r.f32("Occupancy.MonthlyTimeShare", m), sep) != shown)
      r.set_f32("Occupancy.MonthlyTimeShare", common::TextToNumber(shown, sep), m);
  }
  r.set_i16("Used", static_cast<int16_t>(chkUsed.value() == 1 ? 1 : 0));
  return r;
}

void frmFilebox32::GatherFormControls() {
  setHourglass(true);
  setBuffer(gathered());
  setHourglass(false);
}

void frmFilebox32::ClearFormControls(bool) {
  // A new profile holds the defaults of a new record; its reserved bytes are zero.
  setBuffer(rec::new_usage_profile_record());
  ShowFormRecord(kShowOnLoad);
}

namespace {

// A conditioning function the sub-zones take from the profile: its entry method and the two lines
// that refuse to switch it on or off while a zone uses the profile.
struct ConditioningSwitch {
  ProfileQuantity quantity;
  UsageProfileRecord::U8 methodField;
  int refusal, remedy;
};
constexpr ConditioningSwitch kConditioningSwitches[] = {
    {ProfileQuantity::kHeatingSetpoint, "HeatingSetpoint.Method", 18967, 18968},
    {ProfileQuantity::kCoolingSetpoint, "CoolingSetpoint.Method", 18965, 18966},
    {ProfileQuantity::kMinHumidity, "MinHumidity.Method", 19731, 19732},
    {ProfileQuantity::kMaxHumidity, "MaxHumidity.Method", 19733, 19734},
};

}  // namespace

bool frmFilebox32::refuseSwitchOfUsedProfile(ProfileQuantity q) {
  if (showing_ || chkUsed.value() != 1) return false;
  const auto* sw = std::find_if(std::begin(kConditioningSwitches), std::end(kConditioningSwitches),
                                [q](const ConditioningSwitch& c) { return c.quantity == q; });
  if (sw == std::end(kConditioningSwitches)) return false;
  const int stored = bufferAs<UsageProfileRecord>().u8(sw->methodField);
  if ((stored == profiles::kNoEntryMethod) == (MethodList(q).listIndex() == profiles::kNoEntryMethod)) return false;
  MethodList(q).setListIndex(stored);  // lays the tab out for the stored method again
  host().msgBox(text(sw->refusal) + "\r\n" + text(sw->remedy), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation,
                text(28));
  return true;
}

void frmFilebox32::MethodChosen(ProfileQuantity q) {
  if (refuseSwitchOfUsedProfile(q)) return;
  const profiles::ProfileSection& s = profiles::SectionOf(q);
  // A quantity derived from the occupancy takes no input of its own.
  const bool derived = IsDerived(q);
  const int method = MethodList(q).listIndex();
  MethodList(q).setEnabled(!derived);
  Caption(s.methodCaption).setEnabled(!derived);
  ShowListFrames();
  // An input type without a selection (a stored type out of range) leaves the inputs of the forced
  // ventilation, the presence, the gains, the lighting, the moisture and the hot water as they are.
  const bool keepsInputsUnchosen = q == ProfileQuantity::kForcedVentilation || q == ProfileQuantity::kOccupancy ||
                                   q == ProfileQuantity::kPersonGains || q == ProfileQuantity::kApplianceGains ||
                                   q == ProfileQuantity::kLighting || q == ProfileQuantity::kMoistureProduction ||
                                   q == ProfileQuantity::kHotWater;
  const bool typeChosen = method >= 0 || !keepsInputsUnchosen;
  for (int first : s.series) {
    if (first < 0 || !typeChosen) continue;
    for (int m = 0; m <= 12; ++m) {
      // A time share follows the values and is never entered.
      if (!derived && method == (m == 0 ? 0 : 1) && !profiles::IsTimeShareBox(first)) Number(first + m).setEnabled(true);
      else disableBox(first + m);
    }
  }
  if (typeChosen) EditorButton(q).setEnabled(!derived && method == 2);
  if (q == ProfileQuantity::kForcedVentilation) {
    // Flows from the presence of persons are balanced: the box is ticked (its handler makes the exhaust
    // follow) and locked; a stored profile is shown as it was stored.
    if (derived && !showing_ && chkRovnotlak.value() != 1) chkRovnotlak.setValue(1);
    if (cmbMetodaNucVetr.listIndex() >= 0) chkRovnotlak.setEnabled(!derived);
    // Balanced ventilation: the exhaust is the supply's.
    const bool balanced = chkRovnotlak.value() == 1;
    if (typeChosen) {
      for (int box = 78; box <= 90; ++box)
        if (balanced) disableBox(box);
      cmdNucVetrOut_PoHodinach.setEnabled(!derived && method == 2 && !balanced);
      for (int box = 91; box <= 103; ++box) disableBox(box);  // follows from the flows
    }
    ForcedVentilationCaptions();
  }
  if (q == ProfileQuantity::kNaturalVentilation && cmbMetodaPrirozVetr.listIndex() >= 0) {
    // The rates without persons and at full occupancy are what a rate from the presence of persons is
    // interpolated between; entered rates do without them.
    for (int box : {62, 63}) {
      if (derived) Number(box).setEnabled(true);
      else disableBox(box);
      const profiles::NumberBoxes& row = *std::find_if(profiles::NumberBoxTable().begin(), profiles::NumberBoxTable().end(),
                                                       [box](const profiles::NumberBoxes& b) { return b.first == box; });
      Caption(row.caption).setEnabled(derived);
      ctl<vbf::Label>("Label81", row.unitLabel).setEnabled(derived);
    }
  }
  if (!derived && !showing_) SeriesFollowEntryMethod(q);
  SetpointLayout(q);
  SeriesCaptionsFollowBoxes(q);
  if (method == 2 && !showing_) FillMonthlyAverages(q);
  if (q == ProfileQuantity::kOccupancy && !showing_) {
    DeriveAllFromOccupancy();
    UpdateAnnualHotWaterUse();
  }
  if (!showing_) RefreshQuantityIcons();
  // The presence charts are drawn for a chosen input type only; the other quantities' charts always.
  if (method >= 0 || q != ProfileQuantity::kOccupancy) DrawProfileCharts(SSTab1.tab());
}

void frmFilebox32::FillMonthlyAverages(ProfileQuantity q) {
  setHourglass(true);
  gatherCalendar(q);
  const auto averages = main_hourly::AverageProfile(store_, q, FirstWeekday());
  const char sep = services().decimalSeparator();
  const profiles::ProfileSection& s = profiles::SectionOf(q);
  const std::array<const std::array<float, 13>*, 3> series{&averages.mean, &averages.second, &averages.third};
  const bool shares = q == ProfileQuantity::kForcedVentilation && FlowsAreShares();
  for (std::size_t k = 0; k < 3; ++k) {
    const int first = s.series[k];
    if (first < 0) continue;
    const std::string_view mask = AverageMask(q, k, shares);
    for (int e = 0; e <= 12; ++e)
      Number(first + e).setText(common::FormatNumberMask((*series[k])[static_cast<std::size_t>(e)], mask, sep));
  }
  if (q == ProfileQuantity::kOccupancy)
    for (int m = 1; m <= 12; ++m)
      CourseGrid(q).setTextMatrix(6, m, CellText(averages.second[static_cast<std::size_t>(m)], sep));
  if (!showing_) RefreshQuantityIcons();
  DrawProfileCharts(SSTab1.tab());
  setHourglass(false);
}

void frmFilebox32::EditCourses(ProfileQuantity q, bool exhaust) {
  gatherCalendar(q);
  std::vector<std::string> fields;
  const bool taken =
      context_.editCourses ? context_.editCourses(store_, q, exhaust) : RunCourseEditor(q, exhaust, fields);
  if (!taken) return;
  // The page shows the editor's courses and calendar before anything reads its calendar controls
  // again: the quantities that follow the occupancy gather the occupancy's calendar from them.
  showing_ = true;
  showCourses(q);
  showEditorTexts(q, exhaust, fields);
  showCalendar(q);
  showing_ = false;
  // Balanced ventilation: the exhaust follows the supply.
  if (q == ProfileQuantity::kForcedVentilation && !exhaust && chkRovnotlak.value() == 1) ExhaustCoursesFollowSupply();
  if (MethodList(q).listIndex() == 2) FillMonthlyAverages(q);
  if (q == ProfileQuantity::kOccupancy) {
    DeriveAllFromOccupancy();
    UpdateAnnualHotWaterUse();
  }
}

void frmFilebox32::ExhaustCoursesFollowSupply() {
  constexpr ProfileQuantity q = ProfileQuantity::kForcedVentilation;
  store_.exhaust = store_[q].profiles;
  const char sep = services().decimalSeparator();
  for (int t = 1; t <= 5; ++t)
    for (int h = 0; h <= 24; ++h)
      CourseGrid(q).setTextMatrix(t + 5, h + 1,
                                  common::FormatNumberMask(store_.exhaust.at(static_cast<DayType>(t), h), "######0.000", sep));
}

void frmFilebox32::showEditorTexts(ProfileQuantity q, bool exhaust, const std::vector<std::string>& fields) {
  if (fields.size() != 120) return;
  vbf::Grid& grid = CourseGrid(q);
  const int first = exhaust ? 6 : 1;  // the exhaust courses lie in the rows below the supply's
  for (int t = 0; t < 5; ++t) {
    grid.setTextMatrix(first + t, 1, fields[static_cast<std::size_t>(24 * t + 23)]);
    for (int h = 1; h <= 24; ++h) grid.setTextMatrix(first + t, h + 1, fields[static_cast<std::size_t>(24 * t + h - 1)]);
  }
}

bool frmFilebox32::RunCourseEditor(ProfileQuantity q, bool exhaust, std::vector<std::string>& fields) {
  // The hourglass while the editor is filled; the normal pointer is back before it is shown.
  setHourglass(true);
  profiles::CourseEditorState page;
  page.exhaust = exhaust;
  // The editor names the values as the page's caption of the flows does, as its monthly averages do.
  page.shareOfNominal = FlowsAreShares();
  page.balanced = chkRovnotlak.value() == 1;
  page.areaUseInLighting = chkPlosVyuziti.value() == 1;
  if (MethodList(ProfileQuantity::kOccupancy).listIndex() == 2)
    page.hourlyOccupancy = &store_[ProfileQuantity::kOccupancy].profiles;
  page.separator = services().decimalSeparator();
  servicedialogs::frmHodinData dialog(runtime(), profiles::CourseEditorRequest(q, page), &services().shell);
  main_hourly::DayTypeProfiles& courses = exhaust ? store_.exhaust : store_[q].profiles;
  dialog.Present(courses, store_[q].calendar);
  setHourglass(false);
  dialog.show(true);
  const bool taken = !dialog.cancelled();
  if (taken) {
    // The exhaust courses share the supply's calendar: its editor shows it locked, so what comes back
    // is the calendar as it was, with the editor's own adjustment on opening (a week ticked for both
    // courses keeps the first only).
    dialog.Take(courses, store_[q].calendar);
    fields.clear();
    for (int i = 0; i < 120; ++i) fields.push_back(dialog.txtData[i].text());
  }
  if (dialog.loaded()) (void)dialog.unload();
  return taken;
}

void frmFilebox32::fillListRow(vbf::ListItem& item, const UsageProfileRecord& r,
                               const std::vector<UsageProfileRecord>& all, std::size_t self) const {
  const char sep = services().decimalSeparator();
  const auto yesWith = [this, sep](uint8_t method, float value, std::string_view unit) {
    return method == 3 ? text(15448) : text(15400) + " (" + PatternText(value, 1, 1, sep) + std::string(unit) + ")";
  };
  bool duplicate = false;
  for (std::size_t i = 0; i < all.size() && !duplicate && r.i16("Used") == 0; ++i)
    duplicate = i != self && SameTypeName(all[i].text("Name"), r.text("Name"));
  // The stored choices that need the floor space per person: the quantities taken from the presence of
  // persons (the natural ventilation's method is not one) and the annual hot water computed from the
  // specific value.
  const bool personsNeeded = (r.u8("VentilationType") == 1 && r.u8("ForcedVentilation.FlowMethod") == 0) ||
                             r.u8("PersonGains.GainMethod") == 0 || r.u8("MoistureProduction.ProductionMethod") == 0 ||
                             r.u8("HotWater.AnnualMethod") == 0;
  const bool problem = duplicate || (r.u8("HeatingSetpoint.Method") == 3 && r.u8("CoolingSetpoint.Method") == 3) ||
                       IsProfileEmpty(r) || (!(r.f32("FloorAreaPerPerson") > 0) && personsNeeded);
  item.text = " " + std::string(platform::text::trim_blanks(r.text("Name")));
  item.smallIcon = problem ? "11" : r.i16("Used") == 1 ? "12" : "4";
  item.setSubItem(1, PatternText(r.f32("DesignIndoorTemperature"), 1, 1, sep) + " °C");
  item.setSubItem(2, PatternText(r.f32("FloorAreaPerPerson"), 1, 2, sep));
  item.setSubItem(3, PatternText(r.f32("HeatPerPerson"), 1, 2, sep));
  item.setSubItem(4, PatternText(r.f32("FreshAirPerPerson"), 1, 2, sep));
  item.setSubItem(5, PatternText(r.f32("RequiredIlluminance"), 1, 1, sep));
  item.setSubItem(6, PatternText(r.f32("HotWaterPerPerson"), 1, 3, sep));
  item.setSubItem(7, yesWith(r.u8("HeatingSetpoint.Method"), r.f32("HeatingSetpoint.Monthly"), " °C"));
  item.setSubItem(8, yesWith(r.u8("CoolingSetpoint.Method"), r.f32("CoolingSetpoint.Monthly"), " °C"));
  // A stored type outside the list names neither kind of ventilation.
  const uint8_t ventilation = r.u8("VentilationType");
  item.setSubItem(9, ventilation == 0 ? text(5068) : ventilation == 1 ? text(5069) : std::string());
  item.setSubItem(10, yesWith(r.u8("MinHumidity.Method"), r.f32("MinHumidity.Monthly"), " %"));
  item.setSubItem(11, yesWith(r.u8("MaxHumidity.Method"), r.f32("MaxHumidity.Monthly"), " %"));
}

void frmFilebox32::RefreshFormList() {
  vbf::ListView& list = skeleton().list;
  list.clearItems();
  const auto all = readAll();
  for (std::size_t k = 0; k < all.size(); ++k) fillListRow(list.addItem(""), all[k], all, k);
  if (CurrentForm() >= 1 && CurrentForm() <= list.itemCount()) list.setSelectedItem(&list.item(CurrentForm()));
}

void frmFilebox32::UpdateSelectedListRow() {
  vbf::ListView& list = skeleton().list;
  vbf::ListItem* row = list.selectedItem();
  if (showing_ || row == nullptr || list.itemCount() == 0) return;
  // The row shows the profile as the boxes hold it now, before it is stored.
  std::vector<UsageProfileRecord> all = readAll();
  const auto self = static_cast<std::size_t>(row->index - 1);
  if (self < all.size()) all[self] = gathered();
  else return;
  // A ventilation type not chosen says nothing new: its column keeps what it showed.
  const std::string ventilation = row->subItem(9);
  fillListRow(*row, all[self], all, self);
  if (cmbTypVetrani.listIndex() < 0) row->setSubItem(9, ventilation);
  list.refresh();
}

// The rule is the one the sub-zones apply before they take a profile over.
bool frmFilebox32::IsProfileEmpty(const UsageProfileRecord& r) { return subzones::IsProfileIncomplete(r); }

bool frmFilebox32::IsFormEmpty() const { return IsProfileEmpty(bufferAs<UsageProfileRecord>()); }

bool frmFilebox32::IsBlockInUse(int32_t first, int32_t last) {
  bool used = false;
  setHourglass(true);  // a long block is read from the file record by record
  for (int32_t n = first; n <= last && !used; ++n)
    if (auto bytes = ReadForm(n)) used = UsageProfileRecord::from_bytes(*bytes).i16("Used") == 1;
  setHourglass(false);
  return used;
}

void frmFilebox32::ClearSingleForm() {
  if (chkUsed.value() == 1) return;
  DataPage::ClearSingleForm();
}

void frmFilebox32::RenameCopy(int32_t position) {
  auto r = bufferAs<UsageProfileRecord>();
  r.set_text("Name", CopyName(r.text("Name"), position, 150));
  r.set_i16("Used", 0);
  setBuffer(r);
}

std::vector<UsageProfileRecord> frmFilebox32::readAll() const {
  std::vector<UsageProfileRecord> all;
  for (int32_t n = 1; n <= FormCount(); ++n)
    if (auto bytes = ReadForm(n)) all.push_back(UsageProfileRecord::from_bytes(*bytes));
  return all;
}

}  // namespace pages
