// solar_task_fixture.h: for the tests and layout checks of the per-zone solar pages: a task in a
// temporary folder with its task record (locality Praha, latitude 50.1°, albedo 0.2), the program's
// state under the decimal comma, the page services and a stub zone page. A page's fixture adds its
// zone records and writes the task.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/records/task_record.h"
#include "main/ui/page_services.h"
#include "main/ui/zone_page_link.h"
#include "main/shell/shell_state.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages {

struct SolarTaskFixture {
  SolarTaskFixture() {
    state.DecimalPointIsDot = false;
    state.dirs.DataDirectory = dir.path().string();
    auto& task = builder.add<common::records::TaskRecordLayout>();
    task.set_text("NazevLokality", "Praha");
    task.set_f32("ZemSirka", 50.1f);
    task.set_f32("Albedo", 0.2f);
  }
  [[nodiscard]] std::string base() const { return builder.base().string(); }

  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  PageGlobals globals;
  PageServices pageServices{state, globals, {}};
  StubZonePage zone;
};

// A year of fair weather written as a climate file: the sun's beam and diffuse light rise
// and fall with the day and the season.
inline void WriteFairClimateYear(const std::filesystem::path& file) {
  constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::ofstream out(file, std::ios::binary);
  out << "den;mesic;hodina;teplota;a;b;c;d;e;difuzni_zareni;prime_zareni;rychlost_vetru\r\n";
  int day_of_year = 0;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= kMonthDays[month - 1]; ++day, ++day_of_year) {
      const double season = 0.55 + 0.45 * std::sin(2 * 3.14159265 * (day_of_year - 80) / 365);
      const double cloud = 0.6 + 0.4 * std::sin(day_of_year * 1.7);
      for (int hour = 1; hour <= 24; ++hour) {
        const double sun = std::max(0.0, std::sin(3.14159265 * (hour - 0.5 - 6) / 12)) * season;
        out << day << ";" << month << ";" << hour << ";" << 5 + 15 * season << ";0;0;0;0;0;" << 120 * sun << ";"
            << 650 * sun * cloud << ";2\r\n";
      }
    }
}

}  // namespace pages
