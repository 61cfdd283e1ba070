// subzone_page_record.cpp: the sub-zone page between its controls and the record: showing, gathering,
// the blank sub-zone, the enabled states that follow the inputs, and the profile choices, which put
// the chosen profile into the record in the buffer and show it again.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/records/zone_file_name.h"
#include "common/string_table.h"
#include "main/ui/record_controls.h"
#include "main/ui/stored_value_domains.h"
#include "main/pages/subzones/frm_filebox33.h"
#include "main/pages/subzones/subzone_fields.h"
#include "main/import/lighting_power.h"
#include "main/import/sub_zone_profile_values.h"
#include "main/pages/zonedialogs/frm_zmena_t.h"
#include "main/shell/shell_state.h"
#include "main/shell/user_settings.h"
#include "main/taskstore/record_length_checks.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

namespace rec = common::records;
namespace sz = subzones;
using rec::SubZoneRecord;

constexpr int kForcedShareBox = 48;
constexpr int kPersonsBox = 34;

std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

}  // namespace

void frmFilebox33::ShowFormRecord(int flag) {
  setHourglass(true);
  for (int i : sz::InputIndexes(false)) {
    cmdNumber[i].setVisible(false);
    txtNumber[i].setWidth(876);
  }
  const auto r = bufferAs<SubZoneRecord>();
  const bool was = applying_;
  applying_ = true;
  // The averages that a profile or a recalculation has just put in keep the forms those write them
  // with; a record shown anew has its stored values.
  shown_ = ShowRecordControls(*this, rec::SubZoneRecordLayout::kFields, sz::SubZoneFieldTable(recalculatedShow_),
                              r.bytes(), services().decimalSeparator());
  showScheduleStore(r);
  // Derived persons of a dwelling are whole persons: shown so, and a box left as shown keeps the bytes.
  if (import_previous::DerivesWholePersons(r))
    for (std::size_t row = 0; row < sz::SubZoneFieldTable().size(); ++row)
      if (const RecordControl& c = sz::SubZoneFieldTable()[row]; c.control == "txtNumber" && c.index == kPersonsBox) {
        shown_[row] = common::FormatNumberMask(r.f32("MaxPersons"), "######0", services().decimalSeparator());
        txtNumber[kPersonsBox].setText(shown_[row]);
      }
  txtNumber[kForcedShareBox].setText(
      common::FormatNumberMask(rec::forced_operation_share(r), sz::InputNumberOf(false, kForcedShareBox)->pattern, services().decimalSeparator()));
  // A record of an older version has no maintenance factor of its own: 1 is shown, and stored with it.
  const std::string version = r.text("VersionTag");  // the trimmed view below looks into it
  const std::string_view tag = platform::text::trim_blanks(version);
  if (tag == "2020" || tag == "2020.0")
    txtNumber[224].setText(common::FormatNumberMask(1.0f, sz::InputNumberOf(false, 224)->pattern,
                                                    services().decimalSeparator()));
  // A zone type or a lighting power method the lists do not know is shown, and stored, as the first.
  cmbTypZony.setListIndex(r.u8("SubZoneKind") <= 1 ? r.u8("SubZoneKind") : 0);
  if (r.u8("LightingPowerMethod") > 1) cmbPrikon.setListIndex(0);
  cmbTypProfilu.setListIndex(r.u8("ProfileKind") <= 1 ? r.u8("ProfileKind") : -1);
  const int residential = r.u8("StandardProfileResidential"), other = rec::standard_profile_non_residential(r);
  cmbProfilCSN_ObytZony.setListIndex(residential < cmbProfilCSN_ObytZony.listCount() ? residential : -1);
  cmbProfilCSN_OstZony.setListIndex(other < cmbProfilCSN_OstZony.listCount() ? other : -1);
  cmbProfilVlastni.setListIndex(sz::FindOwnProfileIndex(ownProfiles_, r.text("OwnProfileName")));
  applying_ = was;
  resetLighting_ = true;
  showProfileCombo();
  arrangeControls();
  // A record stored with a maintenance factor of its own beside a constant-illuminance factor other
  // than 1 takes the derived one, as the evaluation has to use the factor the lighting power was made with.
  followConstantIlluminance(txtNumber[5].enabled());
  GatherFormControls();
  markInputTabs();
  showInclusion();
  if (flag != kShowOnLoad) {
    (void)txtKomentar.setFocus();
    (void)txtString.setFocus();
  }
  DrawCharts();
  setHourglass(false);
}

void frmFilebox33::GatherFormControls() {
  // A box still being typed in is left first, so that the persons, flows and powers it decides are
  // stored with it, as when the user moves on.
  if (vbf::TextBox* typed = typedBox_; typed != nullptr && !applying_ && !loading_) {
    typedBox_ = nullptr;
    typed->LostFocus();
  }
  auto r = bufferAs<SubZoneRecord>();
  r.set_text("VersionTag", rec::sub_zone::kVersionTag);
  const std::uint8_t days_before = r.u8("HotWaterDaysPerWeek");
  GatherRecordControls(*this, rec::SubZoneRecordLayout::kFields, sz::SubZoneFieldTable(), r.mutable_bytes(),
                       services().decimalSeparator(), shown_);
  // The days of hot-water use are a byte: the entered value rounded to a whole number, a value that
  // does not fit a byte leaves the stored one (the box may still hold what was typed when the form is
  // stored without leaving it).
  if (HotWaterDaysEdited()) {
    const auto days = rec::stored_hot_water_days(common::TextToNumber(txtNumber[17].text(), services().decimalSeparator()));
    r.set_u8("HotWaterDaysPerWeek", days.value_or(days_before));
  }
  gatherScheduleStore(r);
  // The fresh air's unit as its caption shows it.
  const std::string unit(platform::text::trim_blanks(lblNumberUnit[209].caption()));
  r.set_f32("FreshAirUnit", unit == "1/h" ? 0.0f : unit == Trimmed(text(18212)) ? 1.0f : 2.0f);
  const std::string share = txtNumber[kForcedShareBox].text();
  if (share != common::FormatNumberMask(rec::forced_operation_share(r), sz::InputNumberOf(false, kForcedShareBox)->pattern, services().decimalSeparator()))
    rec::set_forced_operation_share(r, common::TextToNumber(share, services().decimalSeparator()));
  if (cmbTypZony.listIndex() >= 0) r.set_u8("SubZoneKind", static_cast<std::uint8_t>(cmbTypZony.listIndex()));
  if (cmbTypProfilu.listIndex() >= 0) r.set_u8("ProfileKind", static_cast<std::uint8_t>(cmbTypProfilu.listIndex()));
  if (cmbProfilCSN_ObytZony.listIndex() >= 0)
    r.set_u8("StandardProfileResidential", static_cast<std::uint8_t>(cmbProfilCSN_ObytZony.listIndex()));
  if (cmbProfilCSN_OstZony.listIndex() >= 0)
    r.set_u8("StandardProfileNonResidential", static_cast<std::uint8_t>(cmbProfilCSN_OstZony.listIndex()));
  r.set_text("OwnProfileName", cmbProfilVlastni.listIndex() >= 0 ? Trimmed(cmbProfilVlastni.text()) : "");
  // The hourly evaluator reads the copy of the annual hot water.
  rec::set_hot_water_annual_total(r, r.f32("HotWater.Values", 0));
  setBuffer(r);
}

// The file now holds what the boxes show: a box typed back to the value it was shown with before this
// store must write that value again, not keep the bytes this store wrote.
void frmFilebox33::FormStored() { shown_ = ShownRecordControls(*this, sz::SubZoneFieldTable()); }

// Whether the box of the hot-water days holds another text than the form showed.
bool frmFilebox33::HotWaterDaysEdited() const {
  const auto table = sz::SubZoneFieldTable();
  for (std::size_t n = 0; n < table.size(); ++n)
    if (table[n].field == "HotWaterDaysPerWeek") return n >= shown_.size() || txtNumber[17].text() != shown_[n];
  return false;
}

void frmFilebox33::ClearFormControls(bool) {
  setBuffer(sz::NewSubZoneRecord(host(), context_.volumeInput));
  // The hidden type list is no record field: a new sub-zone starts it at its first type.
  cmbTypSTN.setListIndex(0);
  ShowFormRecord(kShowOnLoad);
}

// A refused value is named by the caption beside its box (the series' year caption for a month).
std::string frmFilebox33::DomainQuantityName(std::string_view field, std::size_t) const {
  for (const sz::InputNumber& n : sz::InputNumbers())
    if (n.field == field) return CaptionQuantityName(common::str(n.caption), n.unit);
  for (const sz::OverviewSeries& s : sz::OverviewSeriesTable())
    if (s.field == field) return CaptionQuantityName(common::str(s.annual));
  return "";
}

bool frmFilebox33::IsFormEmpty() const { return rec::is_form_empty(bufferAs<SubZoneRecord>()); }

// The states the inputs give: what the profile decides is locked, the boxes of the chosen method shown.
void frmFilebox33::arrangeControls() {
  const auto r = bufferAs<SubZoneRecord>();
  const bool own = cmbTypProfilu.listIndex() == 1;
  const int ventilation = cmbTypVetrani.listIndex();
  const bool forced = ventilation > 0;
  arrangeProfileControls();
  // An own profile gives the persons from its occupancy: the way of entering them is closed, caption too;
  // so it is while no sub-zone type is chosen.
  const bool personsInput = !own && cmbTypZony.listIndex() >= 0;
  cmbZadaniPoctuOsob.setEnabled(personsInput);
  choiceCaption("cmbZadaniPoctuOsob")->setEnabled(personsInput);
  // A residential sub-zone of an hourly task keeps its contractual profile; one stored with an own
  // profile (the task evaluated otherwise when it was entered) leaves the type open, so that the user
  // can take the contractual profile the notice beside it asks for.
  cmbTypProfilu.setEnabled(!(context_.hourlyTask && cmbTypZony.listIndex() == 0 && cmbTypProfilu.listIndex() == 0));
  // The notice beside the profile type goes once the profile it warns of is gone (the type locked on
  // the contractual profile is left no more, and the zone type may have changed instead).
  if (cmdProfil.visible()) ProfileTypeLeft();
  const bool entered = cmbZadaniPoctuOsob.listIndex() == 1 && !own;
  txtNumber[34].setEnabled(entered);
  lblNumber[34].setEnabled(entered);
  if (!entered) {
    cmdNumber[34].setVisible(false);
    txtNumber[34].setWidth(876);
  }
  // The note on the number of persons is there while the persons are entered directly.
  cmdTC.setVisible(cmbZadaniPoctuOsob.listIndex() == 1 && cmbTypZony.listIndex() >= 0);
  txtNum[0].setEnabled(false);
  txtNumber[223].setEnabled(false);  // the profile's least hourly air change
  SSPanel9.setVisible(ventilation == 0);
  txtNumber[9].setEnabled(forced && ventilation != 2);
  txtNumber[10].setEnabled(forced && ventilation != 3 && chkRovnotlak.value() != 1);
  txtNumber[kForcedShareBox].setEnabled(forced);
  // The nominal flows' and the operating share's captions follow their boxes; a closed box loses its
  // marker.
  for (int i : {9, 10, kForcedShareBox}) {
    lblNumber[i].setEnabled(txtNumber[i].enabled());
    lblNumberUnit[i].setEnabled(txtNumber[i].enabled());
    if (!txtNumber[i].enabled()) {
      cmdNumber[i].setVisible(false);
      txtNumber[i].setWidth(876);
    }
  }
  // A contractual profile decides the balance; an own one leaves it open only for a forced and combined
  // ventilation given as shares of the nominal flows.
  chkRovnotlak.setEnabled(own && ventilation == 1 && r.u8("ForcedVentilationDataType") == 2);
  // The daylight factor and the emergency lighting's energy with their captions, open while their box
  // is ticked; a closed one loses its marker.
  for (const auto& [box, on] : {std::pair{20, &chkDenniSvetlo}, std::pair{18, &chkNouzOsv}}) {
    const bool open = on->value() == 1;
    for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNumber[box]), static_cast<vbf::Control*>(&lblNumber[box]),
                            static_cast<vbf::Control*>(&lblNumberUnit[box])})
      c->setEnabled(open);
    if (!open) {
      cmdNumber[box].setVisible(false);
      txtNumber[box].setWidth(876);
    }
  }
  // The air volume is given either as a share of the volume or directly; the other box, its caption
  // and its unit follow.
  for (int i : {1, 63}) {
    const bool input = (i == 63) == context_.volumeInput;
    for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNumber[i]), static_cast<vbf::Control*>(&lblNumber[i]),
                            static_cast<vbf::Control*>(&lblNumberUnit[i])})
      c->setEnabled(input);
  }
  // Lighting the user decides: the five lighting factors with their captions and units are closed (a
  // closed factor loses its marker), and so are both lighting lists with their captions.
  const bool user = chkUzivatel.value() == 1;
  for (int i : {4, 5, 6, 7, 8}) {
    for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNumber[i]), static_cast<vbf::Control*>(&lblNumber[i]),
                            static_cast<vbf::Control*>(&lblNumberUnit[i])})
      c->setEnabled(!user);
    if (user) {
      cmdNumber[i].setVisible(false);
      txtNumber[i].setWidth(876);
    }
  }
  for (const char* list : {"cmbPrikon", "cmbTypOsvetleni"})
    if (vbf::Label* caption = choiceCaption(list)) caption->setEnabled(!user);
  followConstantIlluminance(false);
  cmbPrikon.setEnabled(!user);
  cmbTypOsvetleni.setEnabled(!user);
  const bool known = cmbPrikon.listIndex() == 1;
  for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNumber[11]), static_cast<vbf::Control*>(&lblNumber[11]),
                          static_cast<vbf::Control*>(&lblNumberUnit[11])})
    c->setVisible(known);
  // The specific delivered energy for lighting is offered by neither way of deriving the power.
  for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNumber[19]), static_cast<vbf::Control*>(&lblNumber[19]),
                          static_cast<vbf::Control*>(&lblNumberUnit[19])})
    c->setVisible(false);
  // The lighting type gives the specific power only while the power is not known.
  cmbTypOsvetleni.setVisible(!known);
  if (vbf::Label* caption = choiceCaption("cmbTypOsvetleni")) caption->setVisible(!known);
  const bool illuminance = chkZamekOsvetlenosti.value() != 1;
  for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNum[2]), static_cast<vbf::Control*>(&lblNum[2]),
                          static_cast<vbf::Control*>(&lblNumUnit[2])})
    c->setEnabled(illuminance);
  // A factor derived from the profile is neither entered nor shown; its box is there while it is ticked.
  for (const auto& [box, derived] : {std::pair{3, &chkAbsence}, std::pair{4, &chkPlosVyuziti}}) {
    const bool ticked = derived->value() == 1;
    for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNum[box]), static_cast<vbf::Control*>(&lblNum[box]),
                            static_cast<vbf::Control*>(&lblNumUnit[box])})
      c->setVisible(!ticked);
    txtNum[box].setEnabled(true);
    derived->setVisible(ticked);
  }
  // Locked, the hot water is the profile's; otherwise the units of "1 osoba" and "1 m2" are the
  // persons and the floor area, which the page fills in itself.
  const bool water = chkZamekTV.value() != 1;
  const int unitKind = cmbMJ.listIndex();
  for (int i : {13, 15, 16, 17}) {
    const bool open = water && !(i == 15 && (unitKind == 0 || unitKind == 1));
    txtNumber[i].setEnabled(open);
    lblNumber[i].setEnabled(open);
    if (!open) {
      cmdNumber[i].setVisible(false);
      txtNumber[i].setWidth(876);
    }
  }
  lblNumberUnit[13].setEnabled(water);
  cmbMJ.setEnabled(water);
  choiceCaption("cmbMJ")->setEnabled(water);
  const int basis = cmbTypVychToku.listIndex();
  const std::pair<int, int> rates[] = {{6, 0}, {8, 1}, {7, 2}};
  for (const auto& [box, item] : rates)
    for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNum[box]), static_cast<vbf::Control*>(&lblNum[box]),
                            static_cast<vbf::Control*>(&lblNumUnit[box])})
      c->setVisible(basis == item);
  // The ventilation tab shows the schedule of the chosen kind: the natural air change rates with
  // their note, or the forced-ventilation tabs in their place.
  SSTab3.setVisible(forced);
  Label4[4].setVisible(!forced);
  const int natural = sz::kNaturalVentilationSeries;
  for (vbf::Label* l : {&lblAnnual[natural], &lblMonthly[natural], &lblUnit[natural]}) l->setVisible(!forced);
  for (int m = 0; m < 13; ++m) {
    txtNumber[natural + m].setVisible(!forced);
    if (m > 0) lblMonth[natural + m].setVisible(!forced);
  }
  // The fresh air at full operation in the unit of the profile's basis.
  const float unit = r.f32("FreshAirUnit");
  lblNumber[209].setCaption(text(unit == 0.0f ? 19026 : 19028));
  lblNumberUnit[209].setCaption(unit == 0.0f ? "1/h" : unit == 1.0f ? text(18212) : "m3/h/m2");
  showCovers();
  showLocks();
}

// What the kind of profile decides. A contractual profile heats the sub-zone (its table says so) and
// leaves cooling and the ventilation type open, and humidity open unless it is the residential
// common areas' profile, which has none; the dwelling units count only for the two dwelling profiles.
// An own profile decides the four switches, the ventilation type, the room index and the lighting
// control itself, and its design temperature is the profile's.
void frmFilebox33::arrangeProfileControls() {
  const bool own = cmbTypProfilu.listIndex() == 1;
  const bool residential = cmbTypZony.listIndex() != 1;
  const int profile = (residential ? cmbProfilCSN_ObytZony : cmbProfilCSN_OstZony).listIndex();
  const bool humidity = !own && profile != sz::kCommonAreasProfile;
  chkVytapeni.setEnabled(false);
  chkChlazeni.setEnabled(!own);
  chkZvlhcovani.setEnabled(humidity);
  chkOdvlhcovani.setEnabled(humidity);
  cmbTypVetrani.setEnabled(!own);
  choiceCaption("cmbTypVetrani")->setEnabled(!own);
  cmdZmenaT.setVisible(!own);
  const bool dwellings = !own && residential && (profile == 0 || profile == 1);
  for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNumber[208]), static_cast<vbf::Control*>(&lblNumber[208]),
                          static_cast<vbf::Control*>(&lblNumberUnit[208])})
    c->setVisible(dwellings);
  if (!dwellings) cmdNumber[208].setVisible(false);
  // The lighting control's frame greys with the list it holds.
  for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNumber[14]), static_cast<vbf::Control*>(&lblNumber[14]),
                          static_cast<vbf::Control*>(&cmbOsvetl), static_cast<vbf::Control*>(choiceCaption("cmbOsvetl")),
                          static_cast<vbf::Control*>(&Frame2)})
    c->setEnabled(!own);
  if (own) {
    cmdNumber[14].setVisible(false);
    txtNumber[14].setWidth(876);
  }
}

vbf::Label* frmFilebox33::choiceCaption(std::string_view control) {
  for (std::size_t i = 0; i < sz::InputChoices().size(); ++i)
    if (sz::InputChoices()[i].control == control) return &lblChoice[static_cast<int>(i)];
  return nullptr;
}

// A covered tab shows nothing of its schedule: its values stay in the page and the record.
void frmFilebox33::showCovers() {
  const struct {
    vbf::Panel3D* cover;
    const vbf::CheckBox* on;
    int tab, note;
  } covers[] = {{&SSPanel1, &chkVytapeni, 0, 0}, {&SSPanel2, &chkChlazeni, 1, 1},
                {&SSPanel10, &chkZvlhcovani, 7, 2}, {&SSPanel11, &chkOdvlhcovani, 8, 3}};
  for (const auto& c : covers) {
    const bool covered = c.on->value() != 1;
    c.cover->setVisible(covered);
    for (const sz::OverviewSeries& s : sz::OverviewSeriesTable()) {
      if (s.tab != c.tab) continue;
      for (int m = 0; m < 13; ++m) txtNumber[s.first + m].setVisible(!covered);
      for (int m = 1; m <= 12; ++m) lblMonth[s.first + m].setVisible(!covered);
      for (vbf::Label* l : {&lblAnnual[s.first], &lblMonthly[s.first], &lblUnit[s.first]}) l->setVisible(!covered);
    }
    Label4[c.note].setVisible(!covered);
  }
}

void frmFilebox33::showLocks() {
  for (int i : sz::InputIndexes(true)) imgLock[i].setVisible(txtNum[i].visible() && !txtNum[i].enabled());
  imgLock[sz::kOutsideUseLock].setVisible(!txtNumber[223].enabled());
  for (int k = 0; k < sz::kUserLightingCount; ++k) Label5[k].setVisible(chkUzivatel.value() == 1);
  showHighlightFrames();
}

void frmFilebox33::showHighlightFrames() {
  for (const sz::HighlightFrame& f : sz::HighlightFrames()) {
    const vbf::Control* list = findControl(f.control, -1);
    Shape5[f.index].setVisible(list->visible() && list->enabled());
  }
}

// Which profile list shows: the own profiles with the toolbar, else the list of the zone type (the
// residential one unless the sub-zone is a non-residential one, as the profile applied is).
void frmFilebox33::showProfileCombo() {
  const bool own = cmbTypProfilu.listIndex() == 1;
  const bool residential = cmbTypZony.listIndex() != 1;
  cmbProfilVlastni.setVisible(own);
  Toolbar1.setVisible(own);
  cmbProfilCSN_ObytZony.setVisible(!own && residential);
  cmbProfilCSN_OstZony.setVisible(!own && !residential);
  // The hot water of a residential sub-zone's contractual profile is corrected with the zone.
  Label80[64].setVisible(!own && residential);
  showHighlightFrames();
}

void frmFilebox33::FillProfileCombos(bool ownOnly) {
  ownProfiles_ = sz::ReadOwnProfileItems(host(), context_.taskBase);
  const bool was = applying_;
  applying_ = true;
  cmbProfilVlastni.clear();
  for (const sz::OwnProfileItem& item : ownProfiles_) cmbProfilVlastni.addItem(item.text);
  if (!ownOnly) {
    cmbProfilCSN_ObytZony.clear();
    cmbProfilCSN_OstZony.clear();
    for (int n = 0; n < 46; ++n) {
      if (n < sz::kResidentialProfileCount) cmbProfilCSN_ObytZony.addItem(common::str(20090 + n));
      cmbProfilCSN_OstZony.addItem(common::str(20090 + n));
    }
  }
  applying_ = was;
}

void frmFilebox33::applyToBuffer(const std::function<void(SubZoneRecord&)>& change, bool profile) {
  GatherFormControls();
  auto r = bufferAs<SubZoneRecord>();
  const int tab = SSTab1.tab();
  // Showing the changed record takes every limits marker away; a marker goes only with a change of its
  // own value (or with its box closed), so a box the change left as it was keeps its marker.
  std::vector<std::pair<int, std::string>> marked;
  for (int i : sz::InputIndexes(false))
    if (cmdNumber[i].visible()) marked.emplace_back(i, txtNumber[i].text());
  if (profile) showRecalculation(true);
  setHourglass(true);
  change(r);
  setHourglass(false);
  if (profile) showProgress(90);
  setBuffer(r);
  const bool was = applying_;
  applying_ = true;
  recalculatedShow_ = true;
  ShowFormRecord(kShowOnLoad);
  recalculatedShow_ = false;
  applying_ = was;
  for (const auto& [i, text] : marked) {
    if (!txtNumber[i].enabled() || !txtNumber[i].visible() || txtNumber[i].text() != text) continue;
    txtNumber[i].setWidth(741);
    cmdNumber[i].setVisible(true);
  }
  if (!profile) return;
  if (SSTab1.tab() != tab) SSTab1.setTab(tab);
  showRecalculation(false);
}

// A step of the recalculation on the panel's bar, painted at once (the work goes on without the loop).
void frmFilebox33::showProgress(int value) {
  if (!pnlChange.visible()) return;
  ProgressBar1.setValue(value);
  ProgressBar1.refresh();
}

// The panel saying the hourly parameters are being recalculated, where the charts are (they are drawn
// again afterwards).
void frmFilebox33::showRecalculation(bool shown) {
  ProgressBar1.setValue(shown ? 10 : 100);
  if (shown)
    for (vbf::Control* c :
         std::initializer_list<vbf::Control*>{&Label1[3], &Line2, &Label1[0], &Picture1, &Label1[1], &Picture2})
      c->setVisible(false);
  pnlChange.setVisible(shown);
  refresh();
  if (!shown) DrawCharts();
}

void frmFilebox33::StandardProfileChosen(int number) {
  if (applying_ || number < 0) return;
  const std::uint8_t kind = cmbTypZony.listIndex() == 1 ? 1 : 0;
  applyToBuffer([this, number, kind](SubZoneRecord& r) {
    r.set_u8("SubZoneKind", kind);
    r.set_u8("ProfileKind", 0);
    (void)sz::ApplyStandardProfileToSubZone(host(), r, number, [this](int percent) { showProgress(percent); });
    sz::RecalculateSubZone(r, context_.volumeInput, firstWeekday_);
  }, true);
}

void frmFilebox33::OwnProfileChosen() {
  if (applying_) return;
  const int p = sz::FindOwnProfileIndex(ownProfiles_, cmbProfilVlastni.text());
  if (p < 0) {
    // No profile: the values a profile decides go back to those of a new sub-zone.
    // Back from the profiles without the profile (renamed or deleted there), the lighting inputs stay.
    const bool reset = resetLighting_;
    applyToBuffer([this, reset](SubZoneRecord& r) {
      sz::ClearProfileValues(r, context_.volumeInput, firstWeekday_, reset);
    });
    return;
  }
  // A file of the wrong length has had its own warning: the profile is just not opened.
  if (!taskstore::CheckDT9Format(host(), common::records::task_file_path(context_.taskBase, "DT9").string())) {
    host().msgBox(text(17570), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
    return;
  }
  const auto profile = sz::ReadOwnProfile(context_.taskBase, ownProfiles_[static_cast<std::size_t>(p)].record);
  if (!profile) {
    host().beep();
    host().msgBox(text(18236), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
    return;
  }
  const bool reset = resetLighting_;
  applyToBuffer([this, &profile, reset](SubZoneRecord& r) {
    sz::ApplyOwnProfileToSubZone(r, *profile, reset, firstWeekday_);
  }, true);
}

// A profile list that comes into view starts from its first profile of the zone type (a family
// house's dwelling, open-plan offices for the other sub-zones); a list already in view keeps its
// choice.
void frmFilebox33::ProfileTypeChosen() {
  if (applying_) return;
  const bool ownShown = cmbProfilVlastni.visible();
  const bool otherShown = cmbProfilCSN_OstZony.visible();
  const bool residentialShown = cmbProfilCSN_ObytZony.visible() && cmbProfilCSN_ObytZony.enabled();
  showProfileCombo();
  const auto choose = [this](vbf::ComboBox& list, int index) {
    const bool was = applying_;
    applying_ = true;
    list.setListIndex(index);
    applying_ = was;
  };
  if (cmbTypProfilu.listIndex() == 1) {
    if (ownShown) return arrangeControls();
    resetLighting_ = true;
    choose(cmbProfilVlastni, -1);
    OwnProfileChosen();
    return;
  }
  const bool other = cmbTypZony.listIndex() == 1;
  if (other ? otherShown : residentialShown) return arrangeControls();
  constexpr int kOpenPlanOffices = 3;
  const int first = other ? kOpenPlanOffices : 0;
  choose(other ? cmbProfilCSN_OstZony : cmbProfilCSN_ObytZony, first);
  StandardProfileChosen(first);
}

void frmFilebox33::ZoneTypeChosen() {
  if (applying_) return;
  if (cmbTypZony.listIndex() == 0 && context_.hourlyTask && cmbTypProfilu.listIndex() != 0) {
    applying_ = true;
    cmbTypProfilu.setListIndex(0);
    applying_ = false;
  }
  // Only a profile list that comes into view applies its profile: one already in view keeps the values
  // the user has changed since.
  const bool ownShown = cmbProfilVlastni.visible();
  const bool otherShown = cmbProfilCSN_OstZony.visible();
  const bool residentialShown = cmbProfilCSN_ObytZony.visible() && cmbProfilCSN_ObytZony.enabled();
  showProfileCombo();
  if (cmbTypProfilu.listIndex() == 1) {
    if (ownShown) return arrangeControls();
    resetLighting_ = true;
    OwnProfileChosen();
    return;
  }
  const bool residential = cmbTypZony.listIndex() != 1;
  if (residential ? residentialShown : otherShown) return arrangeControls();
  vbf::ComboBox& list = residential ? cmbProfilCSN_ObytZony : cmbProfilCSN_OstZony;
  StandardProfileChosen(list.listIndex() >= 0 ? list.listIndex() : 0);
}

void frmFilebox33::SwitchVolumeInput() {
  context_.volumeInput = !context_.volumeInput;
  auto& shell = services().shell;
  shell.options.VolumeInput = context_.volumeInput ? 1 : 0;
  (void)shell.store.save(shell::kAppKey, shell::kSettingsSection, "VolumeInput", context_.volumeInput ? "1" : "0");
  // The box switched off loses its range marker and gets its normal width back; the one switched on
  // keeps what it shows.
  const int taken = context_.volumeInput ? 1 : 63;
  cmdNumber[taken].setVisible(false);
  txtNumber[taken].setWidth(876);
  arrangeControls();
  vbf::TextBox& entered = txtNumber[context_.volumeInput ? 63 : 1];
  if (entered.enabled()) (void)entered.setFocus();
}

void frmFilebox33::ChangeDesignTemperature() {
  GatherFormControls();
  const char sep = services().decimalSeparator();
  const auto change = zonedialogs::AskTemperatureChange(runtime(), common::TextToNumber(txtNum[1].text(), sep), sep,
                                                        services().shell.placement());
  if (!change || (!change->heatingSetpoints && !change->requirements)) return;
  const float t = std::round(change->temperature * 10.0f) / 10.0f;  // as the page shows it, one decimal
  applyToBuffer([this, &change, t](SubZoneRecord& r) {
    if (change->requirements) r.set_f32("DesignInternalTemperature", t);
    if (!change->heatingSetpoints) return;
    sz::ReplaceHeatingSetpoints(r, sz::HighestHeatingSetpoint(r), t);
    sz::RecalculateSubZone(r, context_.volumeInput, firstWeekday_);
  }, true);
}

void frmFilebox33::PersonsInputChosen() {
  if (applying_) return;
  const bool residential = cmbTypZony.listIndex() == 0;
  if (residential && cmbZadaniPoctuOsob.listIndex() == 1 && cmbZadaniPoctuOsob.enabled()) {
    host().beep();
    const std::string question = text(19264) + "\r\n" + text(19265) + "\r\n\r\n" + text(19266);
    if (host().msgBox(question, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, text(28)) != vbf::MsgResult::Yes) {
      cmbZadaniPoctuOsob.setListIndex(0);
      return;
    }
  }
  arrangeControls();
  if (cmbZadaniPoctuOsob.listIndex() != 0) return RecalculateFromControls();
  // Back to the occupancy: the persons shown stay until the floor area per person changes. Only the
  // residential contractual profiles fix it, and only a changed one derives the persons again.
  constexpr float kFloorPerPerson[] = {40.0f, 30.0f, 0.0f};
  const int profile = cmbProfilCSN_ObytZony.listIndex();
  const char sep = services().decimalSeparator();
  if (residential && profile >= 0 && profile < 3 && cmbTypProfilu.listIndex() == 0 &&
      common::TextToNumber(txtNum[0].text(), sep) != kFloorPerPerson[profile]) {
    txtNum[0].setText(common::FormatNumberMask(kFloorPerPerson[profile], "#0.0#", sep));
    return RecalculateFromControls();
  }
  if (!applying_ && !loading_) GatherFormControls();
}

void frmFilebox33::BalanceNominalFlows() {
  if (applying_ || loading_ || chkRovnotlak.value() != 1 || !txtNumber[9].enabled()) return;
  if (txtNumber[10].text() != txtNumber[9].text()) txtNumber[10].setText(txtNumber[9].text());
}

void frmFilebox33::VentilationTypeChosen() {
  if (applying_ || loading_) {
    arrangeControls();
    return;
  }
  // No type chosen (code clears the list before it sets a type): the controls stay as they are.
  if (cmbTypVetrani.listIndex() < 0) return;
  applyToBuffer([this](SubZoneRecord& r) {
    sz::ApplyVentilationType(r);
    sz::RecalculateSubZone(r, context_.volumeInput, firstWeekday_);
  });
}

void frmFilebox33::UserDecidesLightingChosen() {
  if (applying_ || loading_ || chkUzivatel.value() != 1) return;
  const bool residential = cmbTypZony.listIndex() == 0;
  applyToBuffer([this, residential](SubZoneRecord& r) {
    // Without a chosen zone type the values of a non-residential sub-zone apply.
    const std::uint8_t kind = r.u8("SubZoneKind");
    r.set_u8("SubZoneKind", residential ? rec::sub_zone::kResidential : rec::sub_zone::kNonResidential);
    import_previous::SetUserDecidedLighting(r);
    r.set_u8("SubZoneKind", kind);
    sz::RecalculateSubZone(r, context_.volumeInput, firstWeekday_);
  });
}

void frmFilebox33::DaylightChosen() {
  if (applying_ || loading_ || chkDenniSvetlo.value() == 1) return;
  txtNumber[20].setText("0");
}

void frmFilebox33::RecalculateFromControls() {
  if (applying_ || loading_) return;
  applyToBuffer([this](SubZoneRecord& r) { sz::RecalculateSubZone(r, context_.volumeInput, firstWeekday_); });
}

}  // namespace pages
