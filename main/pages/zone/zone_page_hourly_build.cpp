// zone_page_hourly_build.cpp: the zone page builds the hourly operating data of the zone on show from
// its sub-zones, through the one set of column writers of main/hourly, and shows what follows from
// them: the zone totals, the monthly grids and the yearly summaries. What only the page has stays
// here: the progress display, the locking of the page, the clearing of the derived values and the
// messages about raised values. The page's single-column writers gather the page into the record and
// call the record writers.
#include <array>

#include "common/records/zone_record.h"
#include "common/file_paths.h"
#include "common/hourly_zone_columns.h"
#include "main/hourly/additional_gains.h"
#include "main/hourly/direct_production.h"
#include "main/hourly/subzone_schedules.h"
#include "main/hourly/subzone_totals.h"
#include "main/hourly/supply_air.h"
#include "main/hourly/system_shares.h"
#include "main/hourly/zone_hourly_values.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/number_pattern.h"
#include "platform/csv/csv_table.h"
#include "platform/forms/grid.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_controls.h"

namespace pages::zone {
namespace {

using common::records::ZoneRecord;
using main_hourly::SubZonePass;

}  // namespace

main_hourly::HourlyZoneTask frmFilebox2::pageHourlyTask() const {
  main_hourly::HourlyZoneTask task = *context_.hourlyTask;
  task.create_missing_file = true;  // the page's writers start a missing file with its header
  task.report_failures = true;
  return task;
}

// The build lets the page's events run once a day. Besides the tabs and the menus, the zone list and
// the tool buttons are locked too: a click on them meanwhile would show another zone under the values
// of the zone being built. Each control gets back the state it had.
void frmFilebox2::lockForBuild(bool locked) {
  auto& held = hourlyTab_.lockedForBuild;
  if (!locked) {
    for (const auto& [control, enabled] : held) control->setEnabled(enabled);
    held.clear();
    return;
  }
  if (!held.empty()) return;
  PageSkeleton& s = skeleton();
  vbf::Control* const controls[] = {&SSTab3,      &s.list,      &s.tlbAdd,    &s.ToolBack,   &s.ToolNext,
                                          &s.ToolFirst, &s.ToolLast,  &s.ToolMove,  &s.ToolBegin,  &s.ToolEnd,
                                          &s.ToolPaste, &s.ToolCut,   &s.ToolDelete, &s.cmdEnlarge, &s.cmdReduce,
                                          &s.mnuUpravy, &s.mnuFormular, &s.mnuPomucky, &s.mnuPosuny, &s.mnuKonec};
  for (vbf::Control* control : controls) {
    held.emplace_back(control, control->enabled());
    control->setEnabled(false);
  }
}

void frmFilebox2::showBuildPass(int caption, int base) {
  hourlyTab_.lblNazev->setCaption(text(caption));
  hourlyTab_.progressDay->setValue(0);
  hourlyTab_.progressAll->setValue(base);
  hourlyTab_.pnlProces->refresh();
}

void frmFilebox2::ClearZoneOperatingData(bool fullReset) {
  setHourglass(true);
  const bool was = loading_;
  ctl<vbf::ComboBox>("cmbTypZony").setListIndex(0);
  ctl<vbf::Label>("lblPocetOsob").setCaption("");
  ctl<vbf::Label>("lblObjem").setCaption("");
  ctl<vbf::CheckBox>("chkVytapeni").setValue(1);
  for (const char* off : {"chkChlazeni", "chkZvlhcovani", "chkOdvlhcovani"}) ctl<vbf::CheckBox>(off).setValue(0);
  if (fullReset) ctl<vbf::ComboBox>("cmbTypVetrani").setListIndex(0);
  ctl<vbf::CheckBox>("chkNouzOsv").setValue(0);
  struct Rows {
    const char* grid;
    int last, lastOnReset;
  };
  const Rows rows[] = {{"grdTi", 8, 8}, {"grdVetr", 4, 4}, {"grdOsv", 2, 2}, {"grdZisky", 4, 4}, {"grdTV_VP", 3, 6},
                       {"grdRH", 2, 2}};
  for (const Rows& r : rows) {
    auto& grid = ctl<vbf::Grid>(r.grid);
    const int last = std::min(fullReset ? r.lastOnReset : r.last, grid.rows() - 1);
    for (int c = 1; c <= 12 && c < grid.cols(); ++c)
      for (int row = 1; row <= last; ++row) grid.setTextMatrix(row, c, "");
  }
  if (fullReset) {
    auto& ventilation = ctl<vbf::Grid>("grdVetr");
    if (ventilation.rows() > 5)
      for (int c = 1; c <= 12; ++c) ventilation.setTextMatrix(5, c, "0");
    if (vbf::Control* marker = findControl("Image1", 3)) marker->setVisible(false);
  }
  for (int i = 0; i <= 38; ++i)
    if (auto* box = dynamic_cast<vbf::TextBox*>(findControl("txtNum", i))) box->setText("");
  ctl<vbf::TextBox>("txtNum", 39).setText("0");
  Label80_5.setCaption("");
  loading_ = was;
  setHourglass(false);
}

void frmFilebox2::BuildZoneHourlyData() {
  if (!context_.hourlyTask) return;
  const main_hourly::HourlyZoneTask task = pageHourlyTask();
  const int zone = CurrentForm();
  lockForBuild(true);
  const ZoneRecord shown = gatheredRecord();
  ClearZoneOperatingData(false);
  auto records = main_hourly::SubZonesToBuild(task, zone);  // wrong length, not openable: reported there
  if (!records) {
    showOperatingValues(shown);
    lockForBuild(false);
    return;
  }
  hourlyTab_.pnlProces->setVisible(true);
  showBuildPass(19679, 0);
  const main_hourly::SubZoneTotals totals = main_hourly::SumSubZones(*records);
  ZoneRecord record = shown;
  // A run that stops shows the zone again as it stands (with the new totals once they are known):
  // the cleared values would otherwise be stored as zeros by the next store.
  const auto stop = [this, &record] {
    showOperatingValues(record);
    setHourglass(false);
    hourlyTab_.pnlProces->setVisible(false);
    lockForBuild(false);
  };
  if (totals.included == 0) return stop();
  if (!(totals.volume > 0) || !(totals.air_volume > 0) || !(totals.floor_area > 0)) {
    host().beep();
    host().msgBox(text(18364), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
    return stop();
  }
  main_hourly::StoreZoneTotals(record, *records, totals);

  // A file this build creates has no share columns of the systems yet; nothing later writes them
  // into a file of its size unless the zone's record changes, and the calculation refuses the empty cells.
  const bool created = !common::FileExists(task.hourly_file(zone));
  platform::csv::CsvTable table;
  if (!main_hourly::LoadZoneHourlyTable(task, zone, table)) {
    task.report_hourly_file_error();
    return stop();
  }
  setHourglass(true);
  main_hourly::EvaluatedColumns evaluated;
  main_hourly::SubZoneColumnsWatch watch;
  int shownPass = -1;
  watch.day = [&](SubZonePass pass, int day) {
    if (static_cast<int>(pass) != shownPass) {
      shownPass = static_cast<int>(pass);
      const main_hourly::SubZonePassProgress start = main_hourly::ProgressOfPass(pass, 0);
      showBuildPass(start.caption, start.overall);
    }
    hourlyTab_.progressDay->setValue(day);
    hourlyTab_.progressAll->setValue(main_hourly::ProgressOfPass(pass, day).overall);
    host().doEvents();
  };
  watch.skipped = [&](SubZonePass pass) {
    shownPass = static_cast<int>(pass);
    hourlyTab_.progressDay->setValue(0);
    hourlyTab_.progressAll->setValue(main_hourly::ProgressOfPass(pass, 0).overall);
    hourlyTab_.pnlProces->refresh();
  };
  watch.series = [&](int column, std::span<const float> values) {
    evaluated[column].assign(values.begin(), values.end());
  };
  main_hourly::SubZoneColumnsOutcome outcome;
  if (!main_hourly::WriteSubZoneColumns(task, *records, totals, table, outcome, &watch)) {
    task.report_hourly_file_error();
    return stop();
  }
  // The record completed from the new columns writes the page's own columns into the same table, and
  // the file is saved once: a failed save leaves it, and the zone shown, as they were.
  ZoneRecord completed = record;
  main_hourly::StoreZoneHourlyValues(completed, *records, table, &evaluated);
  task.set_busy(true);
  (void)main_hourly::FillSupplyAirTemperatureColumn(task, completed, table);
  main_hourly::FillExtraGainsColumn(task, completed, table);
  main_hourly::FillHotWaterExtraEnergyColumn(task, completed, table);
  const bool saved = (!created || main_hourly::FillSystemShareColumns(task, completed, table)) &&
                     main_hourly::SaveHourlyTable(table, task.hourly_file(zone));
  task.set_busy(false);
  if (!saved) {
    task.report_hourly_file_error();
    return stop();
  }
  record = completed;
  showOperatingValues(record);
  // The build shows the yearly shares of persons and appliances with two decimals, as the other
  // yearly summaries of the run; the zone shown later from its record shows them with one.
  const char sep = services().decimalSeparator();
  ctl<vbf::TextBox>("txtNum", 30).setText(FormatByPattern(record.f32("PodilPritomnostiOsob", 0), "####0.00", sep));
  ctl<vbf::TextBox>("txtNum", 32).setText(FormatByPattern(record.f32("PodilProvozuSpotrebicu", 0), "####0.00", sep));
  // The zone's vapour production took the yearly mean as its box shows it: the same text (unless the
  // user enters the production with the free-entry class).
  if (record.u8("PouzitVlhkTridy") == 0 || record.u8("VlhTrida") != 5)
    ctl<vbf::TextBox>("txtNumber", 253).setText(ctl<vbf::TextBox>("txtNum", 35).text());
  setHourglass(false);
  hourlyTab_.pnlProces->setVisible(false);
  lockForBuild(false);
  showRaisedValues(outcome.cooling_raised, outcome.humidity_raised);
}

// The zone's record becomes the page's: its values (the derived ones new) are shown through the
// control table, and the buttons and charts follow them. The lists of the page stay as they are.
void frmFilebox2::showOperatingValues(const ZoneRecord& record) {
  setBuffer(record);
  const bool was = loading_;
  loading_ = true;
  controls_->show(buffer(), services().decimalSeparator());
  showZoneSpecials();
  showSwitchStates();
  loading_ = was;
  RefreshZoneSummaryLine();
  refreshHourlyTab();
}

void frmFilebox2::showRaisedValues(bool cooling, bool humidity) { main_hourly::ShowRaisedLimits(host(), cooling, humidity); }

void frmFilebox2::WriteSupplyAirTemperatureColumn() {
  if (context_.hourlyTask) main_hourly::WriteSupplyAirTemperatureColumn(pageHourlyTask(), gatheredRecord(), CurrentForm());
}

void frmFilebox2::WriteAdditionalGainsColumn() {
  if (context_.hourlyTask) main_hourly::WriteExtraGainsColumn(pageHourlyTask(), gatheredRecord(), CurrentForm());
}

void frmFilebox2::WriteAdditionalHotWaterColumn() {
  if (context_.hourlyTask) main_hourly::WriteHotWaterExtraEnergyColumn(pageHourlyTask(), gatheredRecord(), CurrentForm());
}

void frmFilebox2::WriteDirectProductionColumn(int column, std::span<const float, 8760> values) {
  if (!context_.hourlyTask) return;
  setHourglass(true);
  main_hourly::WriteDirectProductionColumn(pageHourlyTask(), CurrentForm(), column, values);
  setHourglass(false);
}

}  // namespace pages::zone
