// task_page_climate.cpp: the climate data set of the task: the uniform data from the program folder
// or a locality set taken from the hourly climate catalogue into the task's own copy, the four year
// charts and monthly values drawn from the chosen file, and the design outdoor temperature picked
// from the table of districts.
#include <filesystem>
#include <system_error>

#include "common/climate_set_location.h"
#include "common/file_name_lookup.h"
#include "common/hourly_climate.h"
#include "common/number_text.h"
#include "common/program_folder.h"
#include "main/pages/task/climate_charts.h"
#include "main/pages/task/frm_filebox1.h"
#include "main/shell/directory_settings.h"
#include "main/ui/number_pattern.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

namespace fs = std::filesystem;

constexpr vbf::Color kWindowColour{0x80000005};
constexpr uint32_t kRed = 0x0000FF;

// A set name from the catalogue is only ever a file name inside the catalogue folder.
bool isPlainName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
}

// Copies the set over the task's copy only when the new copy is complete. When it cannot be made the
// old copy goes too (failures ignored): it holds another set than the name now shown, and a task
// without its copy is reported by the calculation instead of being computed with the wrong climate.
bool replaceClimateCopy(const fs::path& source, const fs::path& copy) {
  const fs::path partial = copy.string() + ".tmp";
  std::error_code ec;
  fs::copy_file(source, partial, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(partial, copy, ec);
  if (!ec) return true;
  std::error_code ignored;
  fs::remove(partial, ignored);
  common::DeleteFileIgnoringCase(copy);
  return false;
}

}  // namespace

void frmFilebox1::wireClimate() {
  cmbKlimaData.Click += [this] { onKlimaData(); };
  cmdClimData.Click += [this] { onClimData(); };
}

void frmFilebox1::clearCharts(uint32_t colour) {
  for (vbf::PictureBox* box : {&pctTeplota, &pctGlobZareni, &pctRH, &pctVitr}) {
    box->canvas().setBackColor(platform::draw::Color{colour});
    box->refresh();
  }
}

void frmFilebox1::onKlimaData() {
  cmdClimData.setEnabled(false);
  for (int m = 0; m < 12; ++m) {
    txtTe[m].setText("");
    txtRH[m].setText("");
    txtSol[m].setText("");
  }
  const auto coordinates = [this](bool on) {
    for (const int e : {0, 5}) {
      txtNumber[e].setEnabled(on);
      LJ[e].setEnabled(on);
    }
    LT[12].setEnabled(on);
    LT[3].setEnabled(on);
  };
  if (cmbKlimaData.listIndex() == 0) {
    txtString[4].setText(text(common::kUniformClimateLocalityText));
    if (!ChartStandardClimateData()) return;
    if (!loading_) common::DeleteFileIgnoringCase(common::TaskClimateCopy(taskStem()));
    coordinates(false);
    setNumber(0, 49.74, "Fixed");
    setNumber(5, 15.34, "Fixed");
    return;
  }
  if (cmbKlimaData.listIndex() != 1) return;
  txtString[4].setText("");
  cmdClimData.setEnabled(true);
  clearCharts(kWindowColour.v);
  coordinates(true);
}

void frmFilebox1::onClimData() {
  const std::string& folder = services().shell.dirs.HourlyClimateDir;
  if (!fs::is_directory(folder)) {
    host().beep();
    host().msgBox(text(15561) + "\r\n" + text(97), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
    return;
  }
  const std::optional<std::string> chosen = context_.pickClimateSet ? context_.pickClimateSet() : std::nullopt;
  const std::string name = chosen ? std::string(platform::text::trim_blanks(*chosen)) : std::string();
  if (name.empty()) return;
  clearCharts(kWindowColour.v);
  const auto set = isPlainName(name) ? common::FindFileIgnoringCase(fs::path(folder) / (name + ".csv")) : std::nullopt;
  if (!set || !fs::is_regular_file(*set)) {
    host().beep();
    host().msgBox(text(15550) + " " + name + " " + text(15551), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
    txtString[4].setText("");
    return;
  }
  txtString[4].setText(name);
  // The set's files hold only its hours; where it was measured comes from the catalogue's table (a
  // user's catalogue made before the table shipped falls back on the shipped one, which knows the
  // shipped sets), and a set no table knows keeps the coordinates the user has entered.
  auto location = common::FindClimateSetLocation(folder, name);
  if (!location)
    location = common::FindClimateSetLocation(fs::path(services().shell.programFolder) / shell::kHourlyClimateFolder, name);
  if (location) {
    setNumber(0, location->latitude, "###0.0#");
    setNumber(5, location->longitude, "###0.0#");
    setNumber(6, location->time_zone, "###0");
  }
  const fs::path copy = common::TaskClimateCopy(taskStem());
  if (replaceClimateCopy(*set, copy)) ChartClimateFile(copy.string());
}

bool frmFilebox1::ChartStandardClimateData() {
  const fs::path file = context_.standardClimateFile.empty()
                            ? common::program_folder() / common::kDefaultClimateFileName
                            : fs::path(context_.standardClimateFile);
  if (fs::is_regular_file(file)) {
    ChartClimateFile(file.string());
    return true;
  }
  host().beep();
  host().msgBox(text(19590) + "\r\n\r\n" + text(19591), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
  cmbKlimaData.setListIndex(1);
  clearCharts(kRed);
  return false;
}

void frmFilebox1::ChartClimateFile(const std::string& path) {
  vbf::PictureBox* boxes[] = {&pctTeplota, &pctGlobZareni, &pctRH, &pctVitr};
  vbf::ControlArray<vbf::TextBox>* rows[] = {&txtTe, &txtSol, &txtRH, nullptr};
  std::array<float, 8760> values{};
  for (std::size_t k = 0; k < kClimateCharts.size(); ++k) {
    const ClimateChart& chart = kClimateCharts[k];
    setHourglass(true);
    const int count = common::ReadHourlyClimateColumn(path, chart.column, values);
    setHourglass(false);
    platform::draw::Canvas& canvas = boxes[k]->canvas();
    canvas.setBackColor(platform::draw::Color{kWindowColour.v});
    if (count != 8760) {
      host().beep();
      host().msgBox(text(15553) + " " + path + " " + text(15554), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
      boxes[k]->refresh();
      continue;
    }
    setHourglass(true);
    const auto monthly = DrawClimateChart(canvas, chart, values);
    if (monthly && rows[k] != nullptr)
      for (int m = 0; m < 12; ++m)
        (*rows[k])[m].setText(PatternText((*monthly)[static_cast<std::size_t>(m)], chart.decimals, chart.decimals,
                                          separator()));
    boxes[k]->refresh();
    setHourglass(false);
  }
}

void frmFilebox1::PickDesignOutdoorTemperature() {
  std::string result = context_.pickDesignTemperature ? context_.pickDesignTemperature() : "-100";
  if (result != "-100") {
    common::FixDecimalSeparator(result, separator());
    txtNumber[3].setText(result);
  }
  txtNumber[3].setFocus();
}

}  // namespace pages
