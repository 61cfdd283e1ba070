// The protocol charts on the bundled examples as the calculation module leaves them: the monthly sums
// of delivered energy that the monthly chart draws equal the module's monthly results, and the charted
// protocol carries the climate, zone and energy charts as pictures.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "main/protocols/charts/energy_charts.h"
#include "main/protocols/charts/main_protocol_charts.h"
#include "platform/draw/raster.h"
#include "platform/xml/xml_document.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A number of the XML results. The module writes them with the user's decimal separator (a comma under a
// Czech locale); read either, whatever the process locale (the Qt host sets it from the environment).
double XmlNumber(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

int RunProgram(const std::vector<std::string>& argv) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Example {
  const char* name;
  const char* zones;
};

class ExampleCharts : public testsupport::HeadlessTest, public ::testing::WithParamInterface<Example> {
 protected:
  // Copies the example, prepares its hourly files and computes it; returns the task base.
  std::string compute() {
    const Example& example = GetParam();
    for (const auto& entry : fs::directory_iterator(fs::path(EXAMPLES_DIR) / example.name))
      fs::copy_file(entry.path(), dir.path() / entry.path().filename());
    const std::string base = (dir.path() / (std::string(example.name) + ".")).string();
    EXPECT_EQ(RunProgram({PREPARE_PATH, base}), 0);
    EXPECT_EQ(RunProgram({CALCULATION_MODULE_PATH, base, example.zones, "1", "c", "0", "0", "0", "1", "0", "0", "0"}),
              0);
    return base;
  }
  testsupport::TempDir dir;
};

TEST_P(ExampleCharts, MonthlyDeliveredEnergyEqualsTheModulesMonthlyResults) {
  const std::string base = compute();
  const int zones = std::stoi(GetParam().zones);
  const auto energy = charts::ReadDeliveredEnergy(base, zones);
  ASSERT_TRUE(energy);
  platform::xml::Document results;
  ASSERT_FALSE(results.load_file(base + "exm").has_value());
  for (int m = 1; m <= 12; ++m) {
    const std::string path = "evlBuilding/EnergyUse/Qfuel_Total/Qfuel_Month" + std::to_string(m);
    const auto node = results.document_element().select_single_node(path);
    ASSERT_TRUE(static_cast<bool>(node)) << path;
    double month_mwh = 0;
    for (const auto& purpose : energy->monthly) month_mwh += purpose[static_cast<std::size_t>(m - 1)] / 1000.0;
    EXPECT_NEAR(month_mwh, XmlNumber(node.text()), 0.002) << GetParam().name << " month " << m;
  }
}

TEST_P(ExampleCharts, ChartedProtocolCarriesTheCharts) {
  const std::string base = compute();
  const auto drawers = charts::MainProtocolChartDrawers([] { return ','; });
  const platform::draw::SoftwareRasterizer rasterizer;
  const taskwindow::ChartedProtocolRequest request{base, std::stoi(GetParam().zones), 0, 1};
  ASSERT_TRUE(taskwindow::BuildChartedProtocol(host, request, drawers, rasterizer));
  std::ifstream in(base + "cha", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string charted = text.str();
  std::size_t pictures = 0;
  for (std::size_t at = charted.find("{\\pict"); at != std::string::npos; at = charted.find("{\\pict", at + 1))
    ++pictures;
  // Climate (2), per zone free-floating and climate (2 each), need, delivered, monthly, primary (4).
  EXPECT_EQ(pictures, 2 + 2 * static_cast<std::size_t>(std::stoi(GetParam().zones)) + 4) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleCharts,
                         ::testing::Values(Example{"RodinnyDum", "01"}, Example{"DvouzonovyDum", "02"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
