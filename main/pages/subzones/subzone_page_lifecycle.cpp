// subzone_page_lifecycle.cpp: the sub-zone page's opening on the zone page's file and record (or a
// new sub-zone), its closing checks and question, and the two charts of the overview.
#include <algorithm>
#include <array>
#include <optional>
#include <cmath>

#include "common/number_text.h"
#include "common/records/sub_zone_record.h"
#include "common/string_table.h"
#include "platform/text/fixed_text.h"
#include "main/hourly/schedule_block.h"
#include "main/hourly/subzone_schedules.h"
#include "main/import/sub_zone_profile_values.h"
#include "main/pages/subzones/frm_filebox33.h"
#include "main/pages/subzones/subzone_charts.h"
#include "main/pages/subzones/subzone_fields.h"
#include "main/pages/subzones/subzone_profiles.h"

namespace pages {
namespace {

namespace rec = common::records;
namespace sz = subzones;
using rec::SubZoneRecord;

}  // namespace

void frmFilebox33::loadPage() {
  loading_ = true;
  currentDeleted_ = false;
  firstWeekday_ = sz::TaskFirstWeekday(context_.taskBase);
  LoadPageWidth();
  const std::string file = context_.zonePage->txtFN();
  zone_ = file.size() >= 2 ? std::atoi(file.substr(file.size() - 2).c_str()) : 0;
  if (!OpenPageFile(file)) return;
  newSubZone_ = context_.zonePage->subZoneRecord() <= 0;
  setCaption(text(18962) + std::to_string(zone_) + text(newSubZone_ ? 18062 : 18363));
  FillProfileCombos(false);
  // The records of the file as it was opened (the form count is set by the first showing).
  const auto count = static_cast<int32_t>(pageFile()->count());
  if (newSubZone_) {
    const auto first = count == 1 ? ReadForm(1) : std::nullopt;
    if (first && rec::is_form_empty(SubZoneRecord::from_bytes(*first))) {
      InitFormFile(1);  // the lone blank record is reused
      ClearFormControls(false);
    } else {
      InitFormFile(std::max<int32_t>(count, 1));
      // Nothing was edited yet: the record just shown goes back untouched.
      if (count >= 1) AppendEmptyForm(0, false);
    }
  } else {
    InitFormFile(std::clamp(context_.zonePage->subZoneRecord(), 1, std::max<int32_t>(count, 1)));
    // A sub-zone stored under another weekday of 1 January is shown, and stored, with the days its own
    // calendar types now.
    auto r = bufferAs<SubZoneRecord>();
    if (sz::RetypeOwnCalendarDays(r, context_.volumeInput, firstWeekday_)) {
      setBuffer(r);
      ShowFormRecord(kShowOnLoad);
    }
  }
  loading_ = false;
  SSTab1.setTab(0);
  DrawCharts();
}

namespace {

// A closing test's question: texts joined by the given line breaks; true for Yes.
bool AskYesNo(vbf::Host& host, const std::vector<std::pair<int, const char*>>& parts, vbf::MsgIcon icon) {
  std::string message;
  for (const auto& [id, breaks] : parts) message += common::str(id) + breaks;
  host.beep();
  return host.msgBox(message, vbf::MsgButtons::YesNo, icon, common::str(28)) == vbf::MsgResult::Yes;
}

// A constraint of the other sub-zones (1 required, 0 excluded, 2 free) that the record breaks.
bool Breaks(int preset, bool value) { return preset != 2 && (preset == 1) != value; }

}  // namespace

// The largest hourly flows of the record's schedule against its nominal flows: asked, and raised to
// them on Yes (or without asking when the checks are off).
bool frmFilebox33::checkPeakFlows(const SubZoneRecord& r) {
  if (r.u8("VentilationType") == 0) return true;
  const float supply = import_previous::MaxSupplyAirFlow(r), exhaust = import_previous::MaxExhaustAirFlow(r);
  if (supply - 0.01f <= r.f32("NominalSupplyFlow") && exhaust - 0.01f <= r.f32("NominalExhaustFlow")) return true;
  if (context_.checkFormsOnClose &&
      !AskYesNo(host(), {{18249, "\r\n\r\n"}, {18250, "\r\n\r\n"}, {18251, ""}}, vbf::MsgIcon::Exclamation))
    return false;
  auto corrected = r;
  corrected.set_f32("NominalSupplyFlow", std::max(r.f32("NominalSupplyFlow"), supply));
  corrected.set_f32("NominalExhaustFlow", std::max(r.f32("NominalExhaustFlow"), exhaust));
  setBuffer(corrected);
  ShowFormRecord(kShowOnLoad);
  StoreCurrentForm();
  return true;
}

// Lighting entered for a sub-zone whose usage profile never has it in use in an hour with a required
// illuminance adds nothing to the zone's lighting; the zone's other sub-zones may still light it, so
// the run's notice of an unlit zone does not reach this one. Told for information: the user may mean it.
void frmFilebox33::tellUnlitLighting(const SubZoneRecord& r) {
  // The standard profiles all light their occupied hours; only a task's own profile can lack them.
  if (r.u8("ProfileKind") != 1 || !(r.f32("LightingSpecificPower") > 0.0f) ||
      main_hourly::AnyOccupiedLitHour(r, firstWeekday_))
    return;
  const std::string name(platform::text::trim_blanks(r.text("Name")));
  host().msgBox("V zóně č. " + std::to_string(zone_) + " je v dílčí části zóny" + (name.empty() ? "" : " \"" + name + "\"") +
                    " zadáno osvětlení, ale profil užívání ji v žádné hodině s požadovanou osvětleností "
                    "neobsazuje: dodaná energie na osvětlení této dílčí části zóny je 0. Zkontrolujte prosím "
                    "osvětlení v profilu užívání dílčí části zóny.",
                vbf::MsgButtons::OK, vbf::MsgIcon::Information, common::str(28));
}

bool frmFilebox33::ClosePage() {
  if (!StoreBeforeClosing()) return false;  // the page stays open on the form, unless the user ends anyway
  if (newSubZone_) {
    const std::string question = text(18333) + "\r\n\r\n" + text(18334) + "\r\n" + text(17073);
    const vbf::MsgResult answer =
        host().msgBox(question, vbf::MsgButtons::YesNoCancel, vbf::MsgIcon::Question, text(17070));
    if (answer == vbf::MsgResult::Cancel) return false;
    context_.zonePage->setSubZoneAccepted(answer == vbf::MsgResult::Yes);
    if (answer == vbf::MsgResult::No) {
      if (FormCount() < 2) {
        ClearFormControls(false);
        StoreCurrentForm();
      } else {
        DeleteCurrentForm();
        currentDeleted_ = true;
      }
      return true;
    }
  }
  const auto r = bufferAs<SubZoneRecord>();
  if (r.i16("IncludeInCalculation") != 1) return true;
  // Exclude and close: unloading stores the sub-zone excluded.
  const auto exclude = [this] {
    chkZahrnout.setValue(0);
    StoreCurrentForm();
    return true;
  };
  const bool check = context_.checkFormsOnClose;
  const auto ask = [this](const std::vector<std::pair<int, const char*>>& parts, vbf::MsgIcon icon) {
    return AskYesNo(host(), parts, icon);
  };
  constexpr auto kStop = vbf::MsgIcon::Critical;
  constexpr auto kWarn = vbf::MsgIcon::Exclamation;
  if (rec::is_form_empty(r)) {
    if (check && !ask({{18246, "\r\n\r\n"}, {18247, "\r\n\r\n"}, {794, ""}}, kWarn)) return false;
    return exclude();
  }
  const bool noOwnProfile = r.u8("ProfileKind") == 1 && platform::text::trim_blanks(r.text("OwnProfileName")).empty();
  if (noOwnProfile || !(r.f32("AirVolume") > 0) || !(r.f32("ReferenceFloorSpace") > 0) ||
      !(r.f32("InternalFloorSpace") > 0)) {
    if (check && !ask({{18248, "\r\n\r\n"}, {18247, "\r\n\r\n"}, {794, ""}}, kWarn)) return false;
    return exclude();
  }
  if (r.f32("ReferenceFloorSpace") < r.f32("InternalFloorSpace") &&
      !ask({{19426, "\r\n"}, {19427, "\r\n\r\n"}, {19428, ""}}, kStop))
    return false;
  if (r.u8("Heated") == 0 && r.u8("Cooled") == 0)
    return ask({{18355, "\r\n"}, {18356, "\r\n\r\n"}, {18357, "\r\n\r\n"}, {18358, ""}}, kStop) && exclude();
  ZonePageLink& zone = *context_.zonePage;
  if (Breaks(zone.subZonePreset(1), r.u8("Heated") == 1))
    return ask({{18343, "\r\n"}, {18344, "\r\n\r\n"}, {18345, "\r\n\r\n"}, {18346, ""}}, kStop) && exclude();
  if (Breaks(zone.subZonePreset(2), r.u8("Cooled") == 1))
    return ask({{18347, "\r\n"}, {18348, "\r\n\r\n"}, {18349, "\r\n\r\n"}, {18350, ""}}, kStop) && exclude();
  if (Breaks(zone.subZonePreset(0), r.u8("SubZoneKind") != 1) &&
      !ask({{18351, "\r\n"}, {18352, "\r\n\r\n"}, {18353, "\r\n\r\n"}, {18354, ""}}, kWarn))
    return false;
  if (Breaks(zone.subZonePreset(3), r.u8("Humidified") == 1))
    return ask({{19740, "\r\n"}, {19741, "\r\n\r\n"}, {19742, "\r\n\r\n"}, {19743, ""}}, kStop) && exclude();
  if (Breaks(zone.subZonePreset(4), r.u8("Dehumidified") == 1))
    return ask({{19744, "\r\n"}, {19741, "\r\n\r\n"}, {19745, "\r\n\r\n"}, {19746, ""}}, kStop) && exclude();
  if (check) tellUnlitLighting(r);
  return checkPeakFlows(r);
}

// The charts of the overview's open tab (subzone_charts.h) from the record as the controls hold it;
// with nothing to chart the chart panel hides.
void frmFilebox33::DrawCharts() {
  if (loading_) return;
  if (!applying_) GatherFormControls();
  const auto chart = sz::ProfileChartOf(bufferAs<SubZoneRecord>(), SSTab1.tab(), SSTab3.tab(), SSTab6.tab());
  setHourglass(true);
  Picture1.canvas().cls();
  Picture2.canvas().cls();
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label1[3], &Line2, &Label1[0], &Picture1, &Label1[1],
                                                              &Picture2})
    c->setVisible(chart.has_value());
  if (!chart) {
    setHourglass(false);
    return;
  }
  // The chart's title names the quantity of the tab; forced ventilation's that of its supply or exhaust.
  constexpr int kTitles[] = {17843, 17844, 17896, 17846, 17847, 19657, 17849, 19737, 19738, 19659};
  const int tab = SSTab1.tab();
  int title = tab >= 0 && tab <= 9 ? kTitles[tab] : 0;
  if (tab == 2 && cmbTypVetrani.listIndex() != 0) title = SSTab3.tab() == 0 ? 19653 : SSTab3.tab() == 1 ? 19654 : 0;
  Label1[3].setCaption(title != 0 ? text(title) : "");
  const char sep = services().decimalSeparator();
  sz::DrawHourlyChart(Picture1.canvas(), chart->weekday, chart->sunday, sep);
  sz::DrawMonthlyChart(Picture2.canvas(), chart->months, chart->colour, sep);
  setHourglass(false);
}

}  // namespace pages
