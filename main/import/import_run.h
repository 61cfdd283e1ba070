// import_run.h: the state one import of a previous-version task carries from converter to converter:
// the two task bases, the program folder (climate data, standard profiles), the defaults a new task
// takes from the settings, the three problem flags of the closing notice, the last opening id and
// the converted zone count. Every converter takes it, reports its own failure to the user and
// answers whether it succeeded.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/file_name_lookup.h"
#include "platform/host/host.h"

namespace import_previous {

// What a new task record takes from the program settings (empty texts stay blank).
struct TaskDefaults {
  int current_year = 2023;
  std::string processor;  // the user name when the option to insert it is on
  std::string date;       // today's short date when the option to insert it is on
  std::string main_designer, main_designer_id, responsible_designer, responsible_designer_id;
  std::string specialist_name, specialist_authorisation, specialist_telephone, specialist_email;
  std::string responsible_person, responsible_person_authorisation;
  int16_t specialist_type = 0;
};

struct ImportFlags {
  bool own_profiles = false;      // own usage profiles could not be assigned to sub-zones
  bool monthly_profiles = false;  // a monthly profile got a substitute hourly profile
  bool orientation = false;       // an unknown orientation was replaced by east
};

struct ImportRun {
  vbf::Host& host;
  std::string old_base;                  // previous task file without its extension, ends with "."
  std::string new_base;                  // the new task's base in the folder being written
  std::filesystem::path program_folder;  // GenClimData_Czechia.csv and HPU live here
  TaskDefaults task_defaults;
  char decimal_separator = ',';
  ImportFlags flags;
  float last_opening_id = 0.0f;
  int zone_count = 0;
  std::function<void(bool)> busy = {};  // the screen's mouse pointer: hourglass while true

  void set_busy(bool on) const {
    if (busy) busy(on);
  }

  // The previous task's file of `suffix`, found whatever the letter case of its name (a task copied
  // from another system may carry "dt2" or a task name in other capitals); the literal path when
  // there is none.
  [[nodiscard]] std::filesystem::path old_file(std::string_view suffix) const {
    const std::filesystem::path path(old_base + std::string(suffix));
    return common::FindFileIgnoringCase(path).value_or(path);
  }
  [[nodiscard]] std::filesystem::path new_file(std::string_view suffix) const {
    return std::filesystem::path(new_base + std::string(suffix));
  }
};

// Texts of the converters' messages (string table numbers).
inline constexpr int kCannotOpenDataFile = 1094;  // "Soubor s daty nelze otevřít nebo založit."
inline constexpr int kNotPreviousFormat = 19086;  // "Import nelze provést - importovaná úloha nemá formát ..."

// Beep and the text in a critical message box titled "Upozornění"; always false, the converter's result.
bool ReportConversionFailure(vbf::Host& host, int text_id);

// A zone's two-digit number, "01".."99".
std::string ZoneNumber(int zone);

}  // namespace import_previous
