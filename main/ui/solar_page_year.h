// solar_page_year.h: the closing run of the per-zone solar pages (photovoltaics, collectors): the
// task's climate file read once into the hours 1..8,760 of a 365-day year, and the hour-by-hour year
// of one system over those hours with its bar chart, progress bar, running total and monthly sums.
// The model of one hour is the page's (the shared solar models of the calculation's neighbours).
//
// The climate file is read the pages' way: one header line, fields separated by ";", fields 1..4 and
// 10..12 used, either decimal sign accepted; rows of 29 February are skipped; a row with fewer fields
// keeps the previous hour's values from the first missing field on. A file shorter than a year gives
// its last row read to every hour it lacks, as a read past its end leaves that row in place.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/bars.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"

namespace pages {

struct SolarClimateRow {
  int day = 0, month = 0;  // rounded, a half to the even neighbour
  float hour = 0;          // 1..24, the hour that ends at that clock time
  float temperature = 0;   // outdoor air [°C]
  float diffuse = 0;       // diffuse horizontal irradiance [W/m2]
  float direct = 0;        // direct horizontal irradiance [W/m2]
  float wind = 0;          // [m/s]
};

// One data row; the fields the row lacks keep the values of `previous`. A field ends with its ";", so
// the text after the last ";" of the row is not one. A field that does not read as a number gives 0.
[[nodiscard]] SolarClimateRow ParseClimateRow(std::string_view row, const SolarClimateRow& previous,
                                              char decimal_separator);

// The rows of the hours 1..8,760 (a short file's last row repeated); nullopt when the file cannot be read.
[[nodiscard]] std::optional<std::vector<SolarClimateRow>> ReadSolarClimateYear(const std::filesystem::path& file,
                                                                              char decimal_separator);

// The climate file of the task: the task's own copy (stem + "_RKR.csv") when it uses the data of its
// locality, else "GenClimData_Czechia.csv" in the program folder.
[[nodiscard]] std::filesystem::path SolarPageClimateFile(const std::string& task_base, bool own_locality,
                                                         const std::string& program_folder);

// The month of each of the 12 month ends of the year, as hour numbers (744 .. 8760).
inline constexpr std::array<int, 12> kSolarMonthEnds{744, 1416, 2160, 2880, 3624, 4344,
                                                     5088, 5832, 6552, 7296, 8016, 8760};

// What one hour of a system gives: `productive` when the irradiance on its plane is above 0, the bar
// (the output of one unit per m2 of its area [W/m2]; nullopt draws none) and the output of all units [W].
struct SolarRunHour {
  bool productive = false;
  std::optional<double> bar;
  double output = 0;
};
using SolarHourModel = std::function<SolarRunHour(const SolarClimateRow&)>;

// The page's controls of the run (the panel SSPanel4 with its chart, progress bar and labels), and how
// the page lets the screen follow (the host's message loop).
struct SolarRunView {
  vbf::Control& panel;
  vbf::PictureBox& chart;
  vbf::ProgressBar& progress;
  vbf::Label& name;
  vbf::Label& total;
  std::function<void()> repaint;
};

// The chart's scale: user units per W/m2 of the bar (the frame's 490 units stand for 250 W/m2 on the
// photovoltaic page, for 1,000 W/m2 on the collector page).
struct SolarRunChart {
  double unitsPerWatt;
};

// Runs one system over the year: clears and draws the empty chart, names the system, then hour by
// hour draws the productive hours' bars, adds the output to `monthly` [kWh] at each month end, and
// shows the running total of all twelve months ("#####0.0 kWh") whenever the month's sum is 0. The
// progress bar advances every hour, the screen follows once per simulated day.
void RunSolarPageYear(const std::vector<SolarClimateRow>& rows, SolarRunView& view, SolarRunChart chart,
                      std::string_view system_name, const SolarHourModel& model, std::array<float, 12>& monthly,
                      char decimal_separator);

// The empty chart: frame, month dividers, level lines and axes on the 1000 x 600 user scale.
void DrawSolarRunFrame(platform::draw::Canvas& canvas);

}  // namespace pages
