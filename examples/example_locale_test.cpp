// The bundled example computed as a user's desktop computes it: the hourly zone files prepared and the
// calculation module run as a process with its progress window (offscreen), under the Czech locale and
// under C.UTF-8, and once more under the Czech locale without a display. The desktop toolkit sets the
// process locale from the environment; no number the module writes may change with that:
// - with the window and without it, the Czech run writes the same bytes;
// - the Czech and the C run write the same bytes except the decimal separator of numbers, which is the
//   user's ("," under the Czech locale) wherever the files carry it;
// in the results file, the protocols and the hourly files alike, apart from the run time.
#include <locale.h>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "main/taskwindow/calculation_command_line.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct RunSetting {
  const char* locale;
  bool window;  // the progress window on Qt's offscreen platform, else no display at all
};

// Runs the program in the setting's environment, its output and error output into `log`; its exit
// code, -1 when it did not end normally or hung (a message box waiting for a user) and was killed.
int RunIn(const RunSetting& setting, const std::vector<std::string>& argv, const fs::path& log) {
  testsupport::Environment environment = setting.window ? testsupport::Offscreen() : testsupport::WithoutDisplay();
  environment["LANGUAGE"] = std::nullopt;
  environment["LC_NUMERIC"] = std::nullopt;
  environment["LC_ALL"] = setting.locale;
  environment["LANG"] = setting.locale;
  const auto result = testsupport::RunProcess(argv, log.parent_path(), environment, std::chrono::minutes(5));
  std::ofstream(log, std::ios::binary) << result.out << result.err;
  return result.exit_code;
}

// Every file the run leaves in the task folder (its inputs included), by name, with the run time
// blanked out.
std::map<std::string, std::string> ComputeExample(const RunSetting& setting, const fs::path& folder) {
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(fs::path(EXAMPLES_DIR) / "RodinnyDum"))
    fs::copy_file(entry.path(), folder / entry.path().filename());
  const std::string base = (folder / "RodinnyDum.").string();
  const fs::path logs = folder.parent_path() / (folder.filename().string() + "-logs");
  fs::create_directories(logs);
  EXPECT_EQ(RunIn(setting, {PREPARE_PATH, base}, logs / "prepare.log"), 0) << setting.locale;
  EXPECT_EQ(RunIn(setting, taskwindow::CalculationCommandLine(CALCULATION_MODULE_PATH, base, 1, {}, false, false),
                  logs / "module.log"),
            0)
      << setting.locale << (setting.window ? " with the window" : "") << ": " << testsupport::ReadWholeFile(logs / "module.log");
  static const std::regex run_time("<ElapsedCalculationTime>[^<]*</ElapsedCalculationTime>");
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] =
        std::regex_replace(testsupport::ReadWholeFile(entry.path()), run_time, "<ElapsedCalculationTime/>");
  return files;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Where the texts differ other than by "." in `point` against "," in `comma` between two digits; the
// text around the first such place ("" when there is none).
std::string DifferenceBeyondSeparators(const std::string& point, const std::string& comma) {
  if (point.size() != comma.size()) return "lengths " + std::to_string(point.size()) + " and " + std::to_string(comma.size());
  for (std::size_t i = 0; i < point.size(); ++i) {
    if (point[i] == comma[i]) continue;
    const bool separator = point[i] == '.' && comma[i] == ',' && i > 0 && i + 1 < point.size() &&
                           IsDigit(point[i - 1]) && IsDigit(point[i + 1]);
    if (!separator) return point.substr(i < 40 ? 0 : i - 40, 80) + " | " + comma.substr(i < 40 ? 0 : i - 40, 80);
  }
  return {};
}

TEST(ExampleUnderLocales, NumbersInEveryOutputIgnoreTheProcessLocale) {
  const locale_t czech = newlocale(LC_ALL_MASK, "cs_CZ.UTF-8", static_cast<locale_t>(nullptr));
  ASSERT_NE(czech, static_cast<locale_t>(nullptr)) << "the cs_CZ.UTF-8 locale is missing: run scripts/setup.sh";
  freelocale(czech);

  testsupport::TempDir dir;
  const auto czech_window = ComputeExample({"cs_CZ.UTF-8", true}, dir.path() / "cs-okno");
  const auto czech_headless = ComputeExample({"cs_CZ.UTF-8", false}, dir.path() / "cs-bez-displeje");
  const auto c_window = ComputeExample({"C.UTF-8", true}, dir.path() / "c-okno");

  for (const char* output : {"RodinnyDum.exm", "RodinnyDum.out", "RodinnyDum_REFERENCE.out",
                             "RodinnyDum_HodinovaData_Zona01.csv"})
    EXPECT_TRUE(czech_window.contains(output)) << output;
  ASSERT_EQ(czech_window.size(), czech_headless.size());
  ASSERT_EQ(czech_window.size(), c_window.size());
  for (const auto& [name, bytes] : czech_window) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(czech_headless.contains(name) && c_window.contains(name));
    EXPECT_TRUE(bytes == czech_headless.at(name)) << "the window's process locale changed the file";
    EXPECT_EQ(DifferenceBeyondSeparators(c_window.at(name), bytes), "");
  }
  // The Czech run writes the user's separator: the comparison above saw numbers, not two C files.
  EXPECT_NE(czech_window.at("RodinnyDum.exm"), c_window.at("RodinnyDum.exm"));
}

}  // namespace
