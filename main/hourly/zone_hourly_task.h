// hourly_regeneration_context.h: what the writers of a zone's hourly file need of the task window that
// runs them: the host, the task base, the task record read for the outputs, the decimal separator of
// the cell texts and the window's hourglass. Also the file names, the safe save of a table and the
// common message of the writers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/records/sub_zone_record.h"
#include "common/records/task_record.h"
#include "platform/csv/csv_table.h"
#include "platform/host/host.h"

namespace main_hourly {

struct HourlyZoneTask {
  vbf::Host& host;
  std::string base;                          // task base: the task index path without "kux", ends with "."
  common::records::TaskRecord task_record;   // record 1 of base + "DT1" (taskstore::ReadTaskRecordForOutputs)
  char decimal_separator = ',';
  std::function<void(bool)> busy = {};       // the task window's mouse pointer: hourglass while true
  // The task window and the zone page tell the user of a file that cannot be read or written; the
  // rebuilds after a usage profile closes stay silent and report once at their end.
  bool report_failures = true;
  // The zone page's single-column writers create a missing hourly file (header and hour numbers)
  // before they write; the task window creates it itself first.
  bool create_missing_file = false;
  // The import of a previous-version task computes its supply air from the program's standard climate
  // data, whatever climate data the task names.
  bool standard_climate_only = false;

  // The task base without its dot.
  [[nodiscard]] std::string stem() const;
  // <stem>_HodinovaData_ZonaNN.csv
  [[nodiscard]] std::filesystem::path hourly_file(int zone) const;
  // base + "D" + NN
  [[nodiscard]] std::filesystem::path sub_zone_file(int zone) const;
  // base + suffix ("DT2")
  [[nodiscard]] std::filesystem::path task_file(const char* suffix) const;
  // The weekday of 1 January, 1 = Monday .. 7 = Sunday, from the task record (0 = Monday there).
  [[nodiscard]] int16_t first_weekday() const;
  // A number as the cell text of the hourly file.
  [[nodiscard]] std::string cell_text(float value) const;
  // Text 19666 (the hourly file) and text 3065 (the input file), each with a beep, when failures are reported.
  void report_hourly_file_error() const;
  void report_input_file_error() const;
  void set_busy(bool on) const {
    if (busy) busy(on);
  }
};

// The hourly table as every writer loads it: column names on, ";".
[[nodiscard]] bool LoadHourlyTable(platform::csv::CsvTable& table, const std::filesystem::path& path);

// LoadHourlyTable of the zone's file, created first with its header when it is missing and the task
// says so. False when it cannot be created or loaded.
[[nodiscard]] bool LoadZoneHourlyTable(const HourlyZoneTask& task, int zone, platform::csv::CsvTable& table);

// Saves the table through a temporary file beside the target that then replaces it, so a save that
// fails (a full disk, no right to write) leaves the earlier file as it was.
[[nodiscard]] bool SaveHourlyTable(const platform::csv::CsvTable& table, const std::filesystem::path& path);

// Every record of a sub-zone file, opened as the system opens record files (the file-error prompt on a
// failure); nullopt when it could not be opened or read.
[[nodiscard]] std::optional<std::vector<common::records::SubZoneRecord>> ReadSubZoneRecords(
    vbf::Host& host, const std::filesystem::path& path);

// Beep and "Nelze vytvořit soubor s hodinovými daty." (critical icon, title "Upozornění").
void ShowHourlyFileError(vbf::Host& host);

// Beep and "Nelze otevřít soubor se vstupními daty ..." (critical icon, title "Upozornění").
void ShowInputFileError(vbf::Host& host);

}  // namespace main_hourly
