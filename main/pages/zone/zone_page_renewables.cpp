// zone_page_renewables.cpp: the zone's photovoltaic and collector production: the method of each
// (none, hourly values entered directly, computed from the zone's systems), the twelve months with
// their annual sum, the estimate from the zone's "F" and "K" files over the task's climate year (read
// once for all systems of a zone), the direct hourly entry through frmDirectPV into columns 67 and 68
// of the zone's hourly file, which of the use settings a zone with production is offered, the five
// priority lists of the PV electricity, and the storage of surplus PV electricity and collector heat.
#include "main/pages/zone/zone_page_renewables.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/file_paths.h"
#include "common/hourly_cell.h"
#include "common/number_text.h"
#include "common/records/zone_file_name.h"
#include "common/string_table.h"
#include "main/hourly/zone_hourly_task.h"
#include "main/pages/collectors/collector_month_estimate.h"
#include "main/ui/field_keys.h"
#include "main/ui/solar_month_estimate.h"
#include "main/ui/zone_solar_pages.h"
#include "main/pages/pv/pv_month_estimate.h"
#include "main/pages/servicedialogs/frm_akumulace_sk.h"
#include "main/pages/servicedialogs/frm_baterie_fv.h"
#include "main/pages/zone/zone_systems_config.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/number_pattern.h"
#include "main/pages/zone/zone_controls.h"
#include "main/pages/zonedialogs/frm_direct_pv.h"
#include "main/taskstore/record_length_checks.h"
#include "platform/csv/csv_table.h"
#include "platform/forms/buttons.h"
#include "platform/forms/focus.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/runtime.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {

// This text is more than a caption: OpenDirectProduction compares the button's caption with it to
// tell whether direct entry is active. Both places must keep using the same string number.
constexpr int kDirectProduction = 20284;  // "Přímé zadání produkce"
// The same columns serve for filling the dialog, writing its values and summing the months, so
// these three have to agree.
constexpr int kPvColumn = 67, kCollectorColumn = 68;
constexpr int kEnterKey = 13;
// Positions in the method lists. Values above kDirectMethod are treated as computed, while -1
// (nothing chosen) matches neither the hiding nor the showing branch of the method handlers.
constexpr int kNoMethod = 0, kDirectMethod = 1;
// Rows of grdTZB(4), which holds the storage data between two openings of the storage dialogs.
constexpr int kPvStorageRow = 12, kCollectorStorageRow = 13;

// Control names of one kind of production, so that the sums, the direct entry and the production
// test can be written once for both kinds.
struct SolarFamily {
  const char* method;
  const char* months;
  const char* button;
};
constexpr SolarFamily kPv{"cmbVypocetFV", "txtProdFV", "cmdHourCalcPV"};
constexpr SolarFamily kCollectors{"cmbVypocetSolKol", "txtKolektProd", "cmdHourCalcSC"};

// The order counts: the first entry is the pump field whose state decides whether Enter may leave
// the collector method.
constexpr std::array<int, 3> kSolarCircuit{251, 104, 103};  // pump power, distribution length and loss

// The directly entered values' dialog texts: title, Label3(0..4).
struct DirectTexts {
  const char* title;
  const char* what;     // the production in Label3(0)
  const char* grid;     // Label3(3)
  const char* chart;    // Label3(4)
};
constexpr DirectTexts kPvDirect{zonedialogs::kDirectPvTitle, "fotovoltaického systému", "Hodinové produkce FV systému:",
                                "Produkce FV systému během roku ve Wh:"};
constexpr DirectTexts kCollectorDirect{"Přímé zadání produkce solárních kolektorů", "solárních kolektorů",
                                       "Hodinové produkce kolektorů:", "Produkce kolektorů během roku ve Wh:"};

// Enter in `choice` moves the focus on while `movesOn` holds, and is otherwise left alone.
void EnterMovesOnWhile(frmFilebox2& page, vbf::Control& choice, std::function<bool()> movesOn) {
  // The condition is evaluated at each key press, so it follows panels shown or hidden later.
  // Setting the code to 0 uses up the Enter once the focus has moved; otherwise the key would go
  // on to further handling.
  choice.KeyDown += [&page, movesOn = std::move(movesOn)](int& code, int) {
    if (code != kEnterKey || !movesOn()) return;
    vbf::focusNextControl(page);
    code = 0;
  };
}

}  // namespace

// Names the choices whose Enter key wireRenewables handles itself. The method list counts only as
// a single control (index -1), while cmbKolUcel and cmbVyuzitiFV match with any index.
bool EnterChosenByRenewables(std::string_view control, int index) {
  return (control == kCollectors.method && index == -1) || control == "cmbKolUcel" || control == "cmbVyuzitiFV";
}

// Built anew at each call from the zone currently shown, so the name follows the user to another
// zone and a zone whose number has changed.
std::string frmFilebox2::hourlyFile() const {
  const int zone = CurrentForm();
  return common::records::hourly_zone_file_name(taskStem(), zone);
}

// Connects the events of both productions. The handlers call one another through the controls: a
// method choice may fill the months, each month's change renews the annual sum, and the sum's
// handler sets the use panels.
void frmFilebox2::wireRenewables() {
  pvUseNote_->setCaption(common::str(18785));
  collectorUseNote_->setCaption(common::str(18786));
  pvPrimaryNote_->setCaption(common::str(9143));
  pvExportNote_->setCaption(common::str(18788));
  Label3_47->setCaption(common::str(15672));
  Label3_60->setCaption(common::str(15672));
  lblProdFV->setAlignment(1);
  lblProdSK->setAlignment(1);
  cmdTip2->setCaption("?");
  cmdTip2->setToolTipText(common::str(9383));
  cmdTip2->Click += [this] {
    host().msgBox("Ve výpočtu se předpokládá použití tepla ze solárních kolektorů pouze pro hodnocenou budovu. Je-li "
                  "vyrobená energie využita jinak, je nutné její příspěvek k energetické bilanci stanovit manuálně.",
                  vbf::MsgButtons::OK, vbf::MsgIcon::Information, "Informace");
  };
  ctl<vbf::ComboBox>(kPv.method).Click += [this] { ChoosePvMethod(); };
  ctl<vbf::ComboBox>(kCollectors.method).Click += [this] { ChooseCollectorMethod(); };
  // Change also fires when code sets a text, so the estimates and SumDirectProduction need no call
  // of their own to renew the annual sum and the panels.
  for (int m = 0; m < 12; ++m) {
    ctl<vbf::TextBox>(kPv.months, m).Change += [this] { monthChanged(true); };
    ctl<vbf::TextBox>(kCollectors.months, m).Change += [this] { monthChanged(false); };
  }
  // The direct entry; the page path of the same buttons is the envelope's (OpenSolarPage).
  ctl<vbf::CommandButton>(kPv.button).Click += [this] { OpenDirectProduction(true); };
  ctl<vbf::CommandButton>(kCollectors.button).Click += [this] { OpenDirectProduction(false); };
  ctl<vbf::CommandButton>("cmdElUseHourDistr").Click += [this] { EditPvStorage(); };
  ctl<vbf::CommandButton>("cmdAkumulaceSK").Click += [this] { EditCollectorStorage(); };
  // Position 1 is the use that has no priorities and hides their group; the other choices show it.
  // With nothing chosen (-1) the group stays as it is.
  ctl<vbf::ComboBox>("cmbVyuzitiFV").Click += [this] {
    const int use = ctl<vbf::ComboBox>("cmbVyuzitiFV").listIndex();
    if (use >= 0) showPvInBuildingGroup(use != 1);
  };
  for (int k = 0; k < 5; ++k) ctl<vbf::ComboBox>("cmbUcelFV", k).Click += [this, k] { ChoosePvPurpose(k); };
  // Enter leaves the collector method only towards solar-circuit fields that take it, the zone's use of
  // the heat only while its monthly limits are shown; the use in other zones keeps it.
  EnterMovesOnWhile(*this, ctl<vbf::ComboBox>(kCollectors.method), [this] {
    const auto& pump = ctl<vbf::TextBox>("txtNumber", kSolarCircuit[0]);
    return pump.visible() && pump.enabled();
  });
  EnterMovesOnWhile(*this, ctl<vbf::ComboBox>("cmbKolUcel", 0), [this] { return ctl<vbf::Control>("Frame1", 26).visible(); });
  // The use of PV electricity moves on only towards its shown priorities; the last priority keeps Enter.
  EnterMovesOnWhile(*this, ctl<vbf::ComboBox>("cmbVyuzitiFV"), [this] { return ctl<vbf::Control>("Frame1", 2).visible(); });
  for (int k = 0; k < 5; ++k) ChoiceFieldKeys(*this, ctl<vbf::ComboBox>("cmbUcelFV", k), k < 4);
}

// After the record display: the panels follow the stored methods, the lists the stored priorities.
void frmFilebox2::showRenewables() {
  const char sep = services().decimalSeparator();
  const auto r = bufferAs<common::records::ZoneRecord>();
  // The annual figures come from the stored record here and replace what monthChanged may have
  // written while the months were being filled.
  lblProdFV->setCaption(FormatByPattern(r.f32("fv_Produkce", 0), "#########0.0#", sep) + " kWh");
  lblProdSK->setCaption(FormatByPattern(r.f32("sk_Produkce", 0), "#########0.0#", sep) + " kWh");
  // The five stored texts are collected first, because choosing an entry in one list empties and
  // refills the lists below it.
  std::array<std::string, 5> stored;
  for (int k = 0; k < 5; ++k)
    stored[static_cast<std::size_t>(k)] = std::string(platform::text::trim_blanks(r.text("fv_Ucel", static_cast<std::size_t>(k))));
  // The lists must be worked from the top down: list k + 1 gets its entries only when list k has
  // its choice. Searching it earlier would compare the stored text with outdated entries.
  for (int k = 0; k < 5; ++k) {
    auto& list = ctl<vbf::ComboBox>("cmbUcelFV", k);
    int found = -1;
    for (int i = 0; i < list.listCount() && found < 0; ++i)
      if (list.list(i) == stored[static_cast<std::size_t>(k)]) found = i;
    // An empty list offers nothing to choose, so its stored text is passed over.
    if (list.listCount() == 0) continue;
    if (list.listIndex() == found) ChoosePvPurpose(k);  // chosen already: no Click, the next list refilled here
    else list.setListIndex(found);                      // its Click refills the next list
    // A stored priority that is no purpose any more ends the order there: the lists below stay
    // unchosen, as a new choice in its list would leave them, and what was stored below it is not
    // taken up again.
    if (found < 0 && !stored[static_cast<std::size_t>(k)].empty()) break;
  }
  // A zone without any priority (a new zone) has no order to continue: the lower lists stay empty until
  // the first priority is chosen.
  if (std::all_of(stored.begin(), stored.end(), [](const std::string& t) { return t.empty(); }))
    for (int k = 1; k < 5; ++k) ctl<vbf::ComboBox>("cmbUcelFV", k).clear();
  // The panels come last, since they depend on the methods and months already displayed.
  if (ctl<vbf::ComboBox>(kPv.method).listIndex() == kNoMethod) HidePvUsePanel();
  else RefreshPvUsePanel();
  if (ctl<vbf::ComboBox>(kCollectors.method).listIndex() == kNoMethod) HideCollectorUseSettings();
  else ApplyCollectorPanelState();
}

// Hiding the months also takes down their markers, which would otherwise stand beside fields that
// are gone. Showing them again does not bring the markers back.
void frmFilebox2::showPvProductionFrame(bool on) {
  for (int m = 0; m < 12; ++m) {
    showWithCaption(kPv.months, m, on);
    if (!on) showMarker(kPv.months, m, false);
  }
  for (const char* button : {kPv.button, "cmdElUseHourDistr"}) ctl<vbf::Control>(button).setVisible(on);
  lblProdFV->setVisible(on);
  Label3_47->setVisible(on);
  ctl<vbf::Control>("Frame1", 0).setVisible(on);
}

void frmFilebox2::showCollectorProductionFrame(bool on) {
  for (int m = 0; m < 12; ++m) {
    showWithCaption(kCollectors.months, m, on);
    if (!on) showMarker(kCollectors.months, m, false);
  }
  for (const char* button : {kCollectors.button, "cmdAkumulaceSK"}) ctl<vbf::Control>(button).setVisible(on);
  lblProdSK->setVisible(on);
  Label3_60->setVisible(on);
  ctl<vbf::Control>("Frame1", 27).setVisible(on);
  ctl<vbf::Control>("Label1", 326).setVisible(on);  // the note on the solar circuit's data
  // The solar-circuit fields are shown or hidden here together with the months; whether they can
  // be edited is decided separately in ApplyCollectorPanelState.
  for (int i : kSolarCircuit) {
    showWithCaption("txtNumber", i, on);
    if (!on) showLimitMarker(i, false);
  }
  showWithCaption("cmbTypCerpSK", -1, on);
}

// Shows or hides the whole group that depends on the use of PV electricity. Frame1(2) belongs to
// it, and its visibility is what the Enter key of cmbVyuzitiFV checks.
void frmFilebox2::showPvInBuildingGroup(bool on) {
  for (int k = 0; k < 5; ++k) showWithCaption("cmbUcelFV", k, on);
  showWithCaption("cmbRozdeleni", 0, on);
  ctl<vbf::Control>("chkJenMistoSite", 0).setVisible(on);
  ctl<vbf::Control>("Frame1", 2).setVisible(on);
  pvPrimaryNote_->setVisible(on);
  pvExportNote_->setVisible(on);
}

// The note is the counterpart of the group: exactly one of them is switched on. The monthly limits
// are txtNumber 107 to 118, so month m = 11 is field 118.
void frmFilebox2::showCollectorUseGroup(bool on) {
  for (int k = 0; k < 2; ++k) showWithCaption("cmbKolUcel", k, on);
  for (int m = 0; m < 12; ++m) showWithCaption("txtNumber", 107 + m, on);
  cmdTip2->setVisible(on);
  ctl<vbf::Control>("Frame1", 26).setVisible(on);
  collectorUseNote_->setVisible(!on);
}

// Without a method both the production and the use settings disappear. With one, the use panel is
// set from the months, the frame is shown, and the button gets the caption that decides what a
// click on it does. With no selection only the summary line is renewed.
void frmFilebox2::ChoosePvMethod() {
  const int method = ctl<vbf::ComboBox>(kPv.method).listIndex();
  auto& button = ctl<vbf::CommandButton>(kPv.button);
  if (method == kNoMethod) {
    showPvProductionFrame(false);
    HidePvUsePanel();
  } else if (method > kNoMethod) {
    RefreshPvUsePanel();
    showPvProductionFrame(true);
    button.setEnabled(true);
    if (method == kDirectMethod) {
      button.setCaption(text(kDirectProduction));
      button.setToolTipText("Zadání hodinových produkcí FV systému pro všech 8760 h v roce");
    } else {
      button.setCaption("Parametry FV panelů");
      button.setToolTipText("Zadání údajů pro výpočet produkce elektřiny FV systémem");
      if (!loading_) ComputeMonthlyPvProduction();  // a choice of the user, not a stored zone shown
    }
  }
  RefreshZoneSummaryLine();
}

// Runs like ChoosePvMethod, with the difference that the solar-circuit fields belong to the panel.
// A computed method chosen by the user recalculates the months at once; while a zone is being
// loaded the stored months are kept.
void frmFilebox2::ChooseCollectorMethod() {
  const int method = ctl<vbf::ComboBox>(kCollectors.method).listIndex();
  auto& button = ctl<vbf::CommandButton>(kCollectors.button);
  if (method == kNoMethod) {
    showCollectorProductionFrame(false);
    HideCollectorUseSettings();
  } else if (method > kNoMethod) {
    ApplyCollectorPanelState();
    showCollectorProductionFrame(true);
    button.setEnabled(true);
    if (method == kDirectMethod) {
      button.setCaption(text(kDirectProduction));
      button.setToolTipText("Zadání hodinových produkcí solárních kolektorů pro všech 8760 h v roce");
    } else {
      button.setCaption("Parametry solárních kolektorů");
      button.setToolTipText("Zadání údajů pro výpočet produkce tepla solárními kolektory s hodinovým krokem");
      if (!loading_) ComputeCollectorProduction();
    }
  }
  RefreshZoneSummaryLine();
}

// Adds the twelve texts into the annual label. Months of 120.5 and 79.5 with the rest at 0 show
// 200.00 kWh, written with the decimal separator in use. Without a method the label is left alone
// and only the summary line is renewed.
void frmFilebox2::monthChanged(bool pv) {
  const SolarFamily& family = pv ? kPv : kCollectors;
  const int method = ctl<vbf::ComboBox>(family.method).listIndex();
  if (method > kNoMethod) {
    const char sep = services().decimalSeparator();
    float sum = 0;
    for (int m = 0; m < 12; ++m) sum += common::TextToNumber(ctl<vbf::TextBox>(family.months, m).text(), sep);
    (pv ? lblProdFV : lblProdSK)->setCaption(FormatByPattern(sum, "###0.00", sep) + " kWh");
    if (pv) RefreshPvUsePanel();
    else ApplyCollectorPanelState();
  }
  RefreshZoneSummaryLine();
}

namespace {

// True when a month of `box` reads above 0.
bool AnyMonthPositive(const frmFilebox2& page, const char* box, char sep) {
  for (int m = 0; m < 12; ++m)
    if (common::TextToNumber(page.ctl<vbf::TextBox>(box, m).text(), sep) > 0) return true;
  return false;
}

// Stricter than AnyMonthPositive: the method must be 1 or 2 and the annual sum must be above 0.
// Months of 5 and -8 have a positive month but a sum of -3, so they count as no production here.
bool ProducesBySum(const frmFilebox2& page, const SolarFamily& family, char sep) {
  const int method = page.ctl<vbf::ComboBox>(family.method).listIndex();
  if (method != 1 && method != 2) return false;
  float sum = 0;
  for (int m = 0; m < 12; ++m) sum += common::TextToNumber(page.ctl<vbf::TextBox>(family.months, m).text(), sep);
  return sum > 0;
}

}  // namespace

bool frmFilebox2::ZoneProducesPv() const { return ProducesBySum(*this, kPv, services().decimalSeparator()); }

bool frmFilebox2::HasCollectorProduction() const {
  return ProducesBySum(*this, kCollectors, services().decimalSeparator());
}

// The use settings are offered only when some month is above 0. Otherwise the note takes their
// place and the storage button is disabled.
void frmFilebox2::RefreshPvUsePanel() {
  const bool produces = AnyMonthPositive(*this, kPv.months, services().decimalSeparator());
  auto& storage = ctl<vbf::CommandButton>("cmdElUseHourDistr");
  if (!produces) {
    HidePvUsePanel();
    storage.setEnabled(false);
    return;
  }
  pvUseNote_->setVisible(false);
  showWithCaption("cmbVyuzitiFV", -1, true);
  const int use = ctl<vbf::ComboBox>("cmbVyuzitiFV").listIndex();
  // The priorities are set again from the current use, because HidePvUsePanel may have hidden them
  // while the months were zero.
  if (use >= 0) showPvInBuildingGroup(use != 1);
  storage.setEnabled(true);
}

void frmFilebox2::HidePvUsePanel() {
  showWithCaption("cmbVyuzitiFV", -1, false);
  showPvInBuildingGroup(false);
  pvUseNote_->setVisible(true);
}

// The months alone decide here, not the method. Without a positive month the use group gives way
// to its note, and the storage button and the solar-circuit fields are disabled; their limit
// markers go too, as a disabled field cannot be corrected.
void frmFilebox2::ApplyCollectorPanelState() {
  const bool produces = AnyMonthPositive(*this, kCollectors.months, services().decimalSeparator());
  showCollectorUseGroup(produces);
  ctl<vbf::CommandButton>("cmdAkumulaceSK").setEnabled(produces);
  for (int i : kSolarCircuit) {
    enableWithCaption("txtNumber", i, produces);
    if (!produces) showLimitMarker(i, false);
  }
  enableWithCaption("cmbTypCerpSK", -1, produces);
}

void frmFilebox2::HideCollectorUseSettings() { showCollectorUseGroup(false); }

// Keeps the priorities free of repeats: the lists below k are emptied, the texts of lists 0 to k
// are collected, and list k + 1 is filled with what RemainingPurposes leaves. For k = 1, lists 2
// to 4 are cleared and list 2 is refilled. The last list has no successor.
void frmFilebox2::ChoosePvPurpose(int k) {
  if (k >= 4) return;
  for (int j = k + 1; j < 5; ++j) ctl<vbf::ComboBox>("cmbUcelFV", j).clear();
  std::vector<std::string> taken;
  for (int j = 0; j <= k; ++j) taken.push_back(ctl<vbf::ComboBox>("cmbUcelFV", j).text());
  // An empty choice below the first list ends the order. For k = 0 the next list is filled even
  // without a text, so showRenewables clears the lower lists itself in a zone with no priorities.
  if (k > 0 && taken.back().empty()) return;
  auto& next = ctl<vbf::ComboBox>("cmbUcelFV", k + 1);
  for (const std::string& item : zone::RemainingPurposes(taken)) next.addItem(item);
  // Selecting the first entry raises Click, which calls this method for k + 1. One choice thus
  // runs down the remaining lists until the last one or an empty text.
  next.setListIndex(0);
}

namespace {

// The months' sums [kWh] of the zone's systems of one kind over the task's climate year (single pass
// over the climate file): none when the systems' file is refused or missing, so the months keep the
// zeros of the start; zeros when the climate file is missing.
std::optional<std::array<float, 12>> EstimateZoneMonths(frmFilebox2& page, char letter, const SolarSystemKind& kind,
                                         bool (*check)(vbf::Host&, const std::string&, int16_t, int16_t)) {
  const std::string& base = page.TaskBase();
  const int zone = page.CurrentForm();
  if (!check(page.runtime().host(), base, static_cast<int16_t>(zone), page.ZoneCount())) return std::nullopt;
  // The number is checked before the file name is formed, so a zone outside the permitted range
  // yields no estimate.
  if (zone < common::records::kFirstZoneNumber || zone > common::records::kLastZoneNumber) return std::nullopt;
  const std::filesystem::path file = common::records::zone_file_path(base, letter, zone);
  if (!common::FileExists(file)) return std::nullopt;
  const SolarPageTaskValues task = ReadSolarPageTaskValues(base);
  const auto climate =
      SolarPageClimateFile(base, task.ownLocalityClimate, page.services().shell.programFolder);
  // An array of zeros is a result and not a refusal: the caller writes it over the starting zeros,
  // so the months read 0.00 and not 0.0.
  if (!common::FileExists(climate)) return std::array<float, 12>{};
  // The hourglass is set only after the last early return, so none of those returns can leave it
  // on. Climate data that cannot be read leaves the months at zero and still reaches the reset
  // below.
  page.runtime().setMousePointer(vbf::kHourglassPointer);
  const auto rows = ReadSolarClimateYear(climate, page.services().decimalSeparator());
  std::array<float, 12> months{};
  if (rows) months = EstimateSolarMonths(file, kind, *rows);
  page.runtime().setMousePointer(0);
  return months;
}

}  // namespace

// The months are set to zero before the estimate, so that figures of an earlier method or system
// do not survive when no estimate is made. Each text that changes passes through monthChanged.
void frmFilebox2::ComputeMonthlyPvProduction() {
  const char sep = services().decimalSeparator();
  for (int m = 0; m < 12; ++m) ctl<vbf::TextBox>(kPv.months, m).setText(FormatByPattern(0, "0.0", sep));
  const auto months = EstimateZoneMonths(*this, 'F', pv::PvSystemKind(), taskstore::CheckFxxFormat);
  if (!months) return;  // the zeros of the start stay
  for (int m = 0; m < 12; ++m)
    ctl<vbf::TextBox>(kPv.months, m).setText(FormatByPattern((*months)[static_cast<std::size_t>(m)], "########0.00", sep));
}

// Follows the same order as the PV estimate: zeros first, then the result if there is one. The
// letter, the system kind and the format check belong together and must be changed together.
void frmFilebox2::ComputeCollectorProduction() {
  const char sep = services().decimalSeparator();
  for (int m = 0; m < 12; ++m) ctl<vbf::TextBox>(kCollectors.months, m).setText(FormatByPattern(0, "0.0", sep));
  const auto months = EstimateZoneMonths(*this, 'K', collectors::CollectorSystemKind(), taskstore::CheckKxxFormat);
  if (!months) return;
  for (int m = 0; m < 12; ++m)
    ctl<vbf::TextBox>(kCollectors.months, m)
        .setText(FormatByPattern((*months)[static_cast<std::size_t>(m)], "########0.00", sep));
}

void frmFilebox2::OpenDirectProduction(bool pv) {
  const SolarFamily& family = pv ? kPv : kCollectors;
  // The button has a second use when a computed method is chosen. Its caption then differs from
  // the direct-entry text, and this handler leaves the click to the other path.
  if (ctl<vbf::CommandButton>(family.button).caption() != text(kDirectProduction)) return;
  const DirectTexts& texts = pv ? kPvDirect : kCollectorDirect;
  const char sep = services().decimalSeparator();
  zonedialogs::frmDirectPV dialog(runtime(), sep, &services().shell);
  dialog.setCaption(texts.title);
  dialog.Label3[0].setCaption(std::string("Výsledné hodinové produkce ") + texts.what +
                              " ve Wh pro všech 8760 h v roce můžete do tabulky níže vložit buď přímo ze schránky "
                              "Windows, nebo je načíst ze souboru formátu CSV, který obsahuje jen 1 sloupec dat.");
  dialog.Label3[1].setCaption("Přenášíte-li data ze schránky, musí mít charakter sloupce s 8760 položkami. V ideální "
                              "případě jde o data zkopírovaná z 1 sloupce v tabulce MS Excelu a obdoby.");
  dialog.Label3[2].setCaption("První vložený údaj musí shrnovat produkci od 0 do 1 h ráno 1. ledna.");
  dialog.Label3[3].setCaption(texts.grid);
  dialog.Label3[4].setCaption(texts.chart);
  const int column = pv ? kPvColumn : kCollectorColumn;
  platform::csv::CsvTable table;
  // With no hourly file, or one that cannot be loaded, the dialog opens without values.
  if (common::FileExists(hourlyFile())) {
    setHourglass(true);
    if (main_hourly::LoadHourlyTable(table, hourlyFile())) {
      for (int h = 1; h <= zonedialogs::kYearHours; ++h) {
        // Hours count from 1 and table rows from 0, so hour 1 is read from row 0. An empty cell is
        // passed on as no value, which keeps it distinct from an entered 0.
        const std::string cell(platform::text::trim_blanks(table.cell(h - 1, column)));
        dialog.SetCell(h, cell.empty() ? std::nullopt : std::optional<float>(common::HourlyCellNumber(cell)));
      }
    }
    setHourglass(false);
  }
  dialog.show(true);
  // The values are taken only if the dialog is still loaded and its box is ticked; otherwise the
  // hourly file and the months stay as they were.
  if (dialog.loaded() && dialog.chkPouzit.value() == 1) {
    const auto values = dialog.Values();
    // The column must be written before the sums are made, because SumDirectProduction reads the
    // hourly file again and does not use these values.
    WriteDirectProductionColumn(column, values);
    SumDirectProduction(pv);
  }
  if (dialog.loaded()) (void)dialog.unload();
}

// Derives the months from the hourly file. They are set to zero first, so a file that is missing
// or unreadable leaves zeros and not the former sums.
void frmFilebox2::SumDirectProduction(bool pv) {
  const SolarFamily& family = pv ? kPv : kCollectors;
  const char sep = services().decimalSeparator();
  for (int m = 0; m < 12; ++m) ctl<vbf::TextBox>(family.months, m).setText(FormatByPattern(0, "0.0", sep));
  platform::csv::CsvTable table;
  if (!common::FileExists(hourlyFile()) || !main_hourly::LoadHourlyTable(table, hourlyFile())) return;
  std::array<float, 12> sums{};
  std::size_t month = 0;
  for (int h = 1; h <= zonedialogs::kYearHours; ++h) {
    // The month's end belongs to the month itself. With January ending at hour 744, hour 744 is
    // still added to month 0 and hour 745 moves on to month 1. One step per hour is enough because
    // the hours run without gaps.
    if (h > kSolarMonthEnds[month]) ++month;
    sums[month] += common::HourlyCellNumber(platform::text::trim_blanks(table.cell(h - 1, pv ? kPvColumn : kCollectorColumn)));
  }
  // The hourly values are in Wh and the months in kWh, hence the division: a sum of 125000 gives
  // 125.0.
  for (int m = 0; m < 12; ++m)
    ctl<vbf::TextBox>(family.months, m)
        .setText(FormatByPattern(sums[static_cast<std::size_t>(m)] / 1000, "#########0.0##", sep));
}

// The grid row is the store and the dialog works on a copy. Grid columns 1 to 12 correspond to
// cells 0 to 11; column 0 is neither read nor written. What the dialog returns is written back in
// full.
void frmFilebox2::EditPvStorage() {
  auto& grid = ctl<vbf::Grid>("grdTZB", 4);
  servicedialogs::PvStorage storage;
  for (int c = 1; c <= 12; ++c) storage.cells[static_cast<std::size_t>(c - 1)] = grid.textMatrix(kPvStorageRow, c);
  storage = servicedialogs::EditPvStorage(runtime(), services().decimalSeparator(), &services().shell, storage);
  for (int c = 1; c <= 12; ++c) grid.setTextMatrix(kPvStorageRow, c, storage.cells[static_cast<std::size_t>(c - 1)]);
}

// Works like EditPvStorage on the row below it, but with four values: grid columns 1 to 4 hold
// cells 0 to 3, and the further columns of the row are left untouched.
void frmFilebox2::EditCollectorStorage() {
  auto& grid = ctl<vbf::Grid>("grdTZB", 4);
  servicedialogs::CollectorStorage storage;
  for (int c = 1; c <= 4; ++c) storage.cells[static_cast<std::size_t>(c - 1)] = grid.textMatrix(kCollectorStorageRow, c);
  storage = servicedialogs::EditCollectorStorage(runtime(), services().decimalSeparator(), &services().shell, storage);
  for (int c = 1; c <= 4; ++c) grid.setTextMatrix(kCollectorStorageRow, c, storage.cells[static_cast<std::size_t>(c - 1)]);
}

}  // namespace pages::zone
