// daily_loop_test_fixture.h: a run for the tests of the delivered-energy routines: a fresh RunContext
// whose task prefix lies in a temporary folder, hourly zone tables in memory for the included zones,
// helpers to put a value into an input or result cell, and a prepared zone record.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "calc/energy/daily_loop_cells.h"
#include "calc/run/recording_progress_view.h"
#include "calc/model/run_context.h"
#include "calc/run/ui_thread.h"
#include "common/records/zone_record.h"
#include "testsupport/temp_dir.h"

namespace calc::testing {

class DeliveredEnergyFixture {
 public:
  explicit DeliveredEnergyFixture(int zone_count = 1) {
    CommandLine line;
    line.ZoneCount = zone_count;
    line.TaskPrefix = (dir.path() / "task.").string();
    rc = std::make_unique<RunContext>(line, ui, view);
    for (int z = 1; z <= zone_count; ++z) {
      rc->Zones.At(z).Zahrnout = true;
      auto table = std::make_unique<platform::csv::CsvTable>();
      table->set_has_column_names(true);
      table->set_stamp_band_rows(kEvaluatedBlockStart);  // as the run loads them: one stamp band per block
      rc->hourly.ZoneCsv[static_cast<std::size_t>(z - 1)] = std::move(table);
    }
    rc->report.SetWorkerRunning(true);  // warnings are collected only while the worker runs
    run = std::make_unique<DeliveredEnergyRun>(DeliveredEnergyRun{*rc, rc->hourly, '.'});
  }

  // Input-block cell of hour n of the year (data row n - 1).
  void Input(int zone, int n, int column, float value) {
    (void)Table(zone).set_cell(n - 1, column, std::to_string(value));
  }
  // The same value in every hour of the year.
  void InputAllYear(int zone, int column, float value) {
    for (int n = 1; n <= 8760; ++n) Input(zone, n, column, value);
  }
  void Result(int zone, int variant, int n, int column, float value) {
    (void)Table(zone).set_cell(ResultBlockStart(variant) + n, column, std::to_string(value));
  }
  [[nodiscard]] std::string Cell(int zone, int variant, int n, int column) {
    return Table(zone).cell(ResultBlockStart(variant) + n, column);
  }
  [[nodiscard]] platform::csv::CsvTable& Table(int zone) {
    return *rc->hourly.ZoneCsv[static_cast<std::size_t>(zone - 1)];
  }
  [[nodiscard]] std::string Prefix() const { return rc->options.TaskPrefix; }

  testsupport::TempDir dir;
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc;
  std::unique_ptr<DeliveredEnergyRun> run;
};

}  // namespace calc::testing
