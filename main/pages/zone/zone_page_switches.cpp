// zone_page_switches.cpp: the switches of the zone page that decide which inputs apply: the heat
// capacity per m2 (chkCm), the losses counted as gains (chkZisk), and the humidity class instead of
// the computed water-vapour production (chkVlhkTrida, cmbTridy). Each runs when its value changes,
// also while a stored zone is shown, so the page ends in the state of the record.
#include "common/number_text.h"
#include "common/program_folder.h"
#include "main/ui/field_keys.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_field_units.h"
#include "platform/forms/buttons.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages::zone {
namespace {

constexpr int kGainBoxes = 5;
constexpr int kHeatingTab = 2, kAirTreatmentTab = 3, kCoolingTab = 5;  // of SSTab3
constexpr int kWasteHeatTab = 1;                                      // of SSTab1(7)
constexpr int kHeatingChartBox = 1, kCoolingChartBox = 2;            // the monthly averages
constexpr int kHumidificationChartBox = 16, kDehumidificationChartBox = 15;

struct SystemTabPicture {
  int tab;
  const char* open;
  const char* closed;
};
constexpr SystemTabPicture kSystemTabPictures[] = {
    {2, "HEAT.bmp", "HEATOFF.bmp"}, {3, "AIR.bmp", "AIROFF.bmp"}, {4, "WATER.bmp", "WATEROFF.bmp"}, {5, "COOL.bmp", "COOLOFF.bmp"}};
constexpr int kUndefinedClass = 5;  // "nedefinována (volné zadání produkce vodní páry)"

}  // namespace

vbf::Label* frmFilebox2::captionOf(std::string_view control, int index) {
  const auto table = ZoneControlTable();
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].control == control && table[i].index == index && HasCaptionLabel(table[i]))
      return &ctl<vbf::Label>(kCaptionLabel, static_cast<int>(i));
  return nullptr;
}

// The unit label beside a number box; nullptr for a box without one.
vbf::Control* frmFilebox2::unitOf(std::string_view control, int index) {
  const FieldUnit* unit = FieldUnitOf(control, index);
  return unit ? findControl(kFieldUnitLabel, FieldUnitLabelIndex(*unit)) : nullptr;
}

// A field, its caption and its unit enabled, or shown, together; a list's frame goes with them.
void frmFilebox2::enableWithCaption(std::string_view control, int index, bool on) {
  ctl<vbf::Control>(control, index).setEnabled(on);
  if (vbf::Label* caption = captionOf(control, index)) caption->setEnabled(on);
  if (vbf::Control* unit = unitOf(control, index)) unit->setEnabled(on);
  showListFrame(control, index);
}

void frmFilebox2::showWithCaption(std::string_view control, int index, bool on) {
  ctl<vbf::Control>(control, index).setVisible(on);
  if (vbf::Label* caption = captionOf(control, index)) caption->setVisible(on);
  if (vbf::Control* unit = unitOf(control, index)) unit->setVisible(on);
  showListFrame(control, index);
}

void frmFilebox2::wireSwitches() {
  auto& per_area = ctl<vbf::CheckBox>("chkCm");
  per_area.Click += [this, &per_area] {
    ctl<vbf::TextBox>("txtNumber", 7).setText("0");
    Label1_15.setCaption(per_area.value() == 1 ? "kJ/(m2K)" : "MJ/K");
  };
  for (int k = 0; k < kGainBoxes; ++k) {
    auto& box = ctl<vbf::CheckBox>("chkZisk", k);
    ChoiceFieldKeys(*this, box, false);
    box.Click += [this, &box] { countedGainChanged(box); };
  }
  auto& by_class = ctl<vbf::CheckBox>("chkVlhkTrida");
  ChoiceFieldKeys(*this, by_class);
  // The other switches: no text to cut, copy or paste; Enter moves on, except on the appliances' box.
  for (const char* name : {"chkZahrnout", "chkCm", "chkCrossVentil"}) ChoiceFieldKeys(*this, ctl<vbf::CheckBox>(name));
  ChoiceFieldKeys(*this, ctl<vbf::CheckBox>("chkSpotr"), false);
  by_class.Click += [this] { applyVapourChoice(); };
  ctl<vbf::ComboBox>("cmbTridy").Click += [this] { applyHumidityClass(); };
}

// A loss counted as a gain warns the user who sets it; the utilisation limit applies while any is on.
void frmFilebox2::countedGainChanged(vbf::CheckBox& box) {
  if (box.value() == 1 && !loading_ && visible() && activeControl() == &box) {
    host().beep();
    host().msgBox(text(18375) + "\r\n\r\n" + text(19131) + "\r\n" + text(19132), vbf::MsgButtons::OK,
                  vbf::MsgIcon::Exclamation, text(28));
  }
  applyGainLimitState();
}

void frmFilebox2::applyGainLimitState() {
  bool any = false;
  for (int k = 0; k < kGainBoxes; ++k) any = any || ctl<vbf::CheckBox>("chkZisk", k).value() == 1;
  enableWithCaption("txtNumber", 13, any);
  if (!any) showLimitMarker(13, false);
}

// The forced ventilation and humidity tab of SSTab3 applies to a zone with forced ventilation or with
// humidification or dehumidification.
void frmFilebox2::updateAirTreatmentTab() {
  // No type chosen counts as forced: the tab stays open.
  const bool forced = ctl<vbf::ComboBox>("cmbTypVetrani").listIndex() != 0;
  const bool humidity =
      ctl<vbf::CheckBox>("chkZvlhcovani").value() == 1 || ctl<vbf::CheckBox>("chkOdvlhcovani").value() == 1;
  openSystemTab(kAirTreatmentTab, forced || humidity);
}

void frmFilebox2::openSystemTab(int tab, bool open) {
  SSTab3.setTabEnabled(tab, open);
  for (const SystemTabPicture& p : kSystemTabPictures)
    if (p.tab == tab)
      SSTab3.setTabPicture(tab, common::ToolbarPicturePath(open ? p.open : p.closed));
}

// Humidification (mode 0) or dehumidification (1): its tab of SSTab1(3), which another open one
// replaces when it closes and which replaces a closed one on show when it opens, its required
// humidity and their monthly averages.
void frmFilebox2::applyHumidityState(int mode) {
  const bool on = ctl<vbf::CheckBox>(mode == 0 ? "chkZvlhcovani" : "chkOdvlhcovani").value() == 1;
  vbf::TabControl& tabs = *subTabs_.at(3);
  tabs.setTabEnabled(mode, on);
  if (!on && tabs.tab() == mode && tabs.tabEnabled(1 - mode)) tabs.setTab(1 - mode);
  // Both were closed and the shown one stays closed: the one that opens comes on show.
  if (on && !tabs.tabEnabled(tabs.tab())) tabs.setTab(mode);
  // A closed tab that stays on show (the other one is closed too) still shows its system switch: it
  // cannot be ticked there, as the zone record keeps only the zone's own switch and the tick would
  // vanish with the next display of the zone.
  ctl<vbf::CheckBox>("chkRH", mode).setEnabled(on);
  ctl<vbf::TextBox>("txtNum", mode == 0 ? 18 : 38).setEnabled(on);
  coverPanel(mode == 0 ? "pnlRHPlus" : "pnlRHMinus").setVisible(!on);
  showModeChart(mode == 0 ? kHumidificationChartBox : kDehumidificationChartBox, on);
}

// The monthly averages of a mode the zone has: its chart box and the heading above it.
void frmFilebox2::showModeChart(int box, bool on) {
  ChartBox(box).setVisible(on);
  hourlyTab_.headings.at(static_cast<std::size_t>(box - 1))->setVisible(on);
}

// A heated zone: its set points (covered for a zone not heated), their monthly averages and the heating tab.
void frmFilebox2::applyHeatingState() {
  const bool on = ctl<vbf::CheckBox>("chkVytapeni").value() == 1;
  openSystemTab(kHeatingTab, on);
  ctl<vbf::TextBox>("txtNum", 6).setEnabled(on);
  coverPanel("pnlVyt").setVisible(!on);
  showModeChart(kHeatingChartBox, on);
}

// A cooled zone: its set points, their monthly averages, the cooling tab and the use of the waste
// heat of cooling.
void frmFilebox2::applyCoolingState() {
  const bool on = ctl<vbf::CheckBox>("chkChlazeni").value() == 1;
  openSystemTab(kCoolingTab, on);
  ctl<vbf::TextBox>("txtNum", 7).setEnabled(on);
  coverPanel("pnlChlaz").setVisible(!on);
  showModeChart(kCoolingChartBox, on);
  vbf::TabControl& use = *subTabs_.at(7);
  if (!on && use.tab() == kWasteHeatTab) use.setTab(0);
  use.setTabVisible(kWasteHeatTab, on);
}

// A shown zone whose switches kept their values (no Click ran) gets the states of its values too.
void frmFilebox2::showSwitchStates() {
  Label1_15.setCaption(ctl<vbf::CheckBox>("chkCm").value() == 1 ? "kJ/(m2K)" : "MJ/K");
  applyGainLimitState();
  applyVapourChoice();
  applyHeatingState();
  applyCoolingState();
  applyHumidityState(0);
  applyHumidityState(1);
  updateAirTreatmentTab();
  const bool approximate = ctl<vbf::CheckBox>("chkZadatDeltaU").value() == 1;
  enableWithCaption("txtNumber", 19, approximate);
  ctl<vbf::CheckBox>("chkUmoznitZadaniPsi").setEnabled(approximate);
  ctl<vbf::CommandButton>("cmdObalka", 5).setEnabled(ctl<vbf::CheckBox>("chkUmoznitZadaniPsi").value() == 1);
}

// The class choice or the yearly averages of the computed production: the other one is closed.
void frmFilebox2::applyVapourChoice() {
  const bool by_class = ctl<vbf::CheckBox>("chkVlhkTrida").value() == 1;
  enableWithCaption("cmbTridy", -1, by_class);
  const char sep = services().decimalSeparator();
  for (int i : {35, 36}) enableWithCaption("txtNum", i, !by_class);
  enableWithCaption("txtNumber", 253, by_class);
  coverPanel("pnlVlhkost", 0).setVisible(by_class);   // the averages of the computed production
  coverPanel("pnlVlhkost", 1).setVisible(!by_class);  // the class choice and the free input
  if (vbf::Control* course = findControl("cmdMesVP")) {
    const bool averages = common::TextToNumber(ctl<vbf::TextBox>("txtNum", 35).text(), sep) > 0 ||
                          common::TextToNumber(ctl<vbf::TextBox>("txtNum", 36).text(), sep) > 0;
    course->setEnabled(!by_class && averages);
  }
  applyHumidityClass();
}

// The free production is entered only for the undefined class; another class keeps its value.
void frmFilebox2::applyHumidityClass() {
  const auto& classes = ctl<vbf::ComboBox>("cmbTridy");
  const bool free_input = classes.listIndex() == kUndefinedClass && classes.enabled();
  showWithCaption("txtNumber", 253, free_input);
  if (!free_input) showLimitMarker(253, false);
}

}  // namespace pages::zone
