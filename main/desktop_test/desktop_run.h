// desktop_run.h: what the desktop tests share: the program started under xvfb-run with fresh settings,
// the shipped catalogues and its scripted check switched on, its report read, its screenshots judged.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/settings/settings_store.h"

extern char** environ;

namespace desktop_run {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kProgramTimeLimit = 240s;

inline std::optional<fs::path> FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string rest = path ? path : "/usr/bin:/bin";
  while (!rest.empty()) {
    const auto colon = rest.find(':');
    const fs::path candidate = fs::path(rest.substr(0, colon)) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
  }
  return std::nullopt;
}

// The test's environment with the display variables replaced: the program must find xvfb-run's display.
// Variables of the test's environment replaced for the program (`extra`: NAME=value lines).
inline std::vector<std::string> ProgramEnvironment(const fs::path& config, const fs::path& out,
                                            const std::vector<std::string>& extra = {}) {
  std::vector<std::string> env;
  auto replaced = [&extra](const std::string& name) {
    for (const std::string& e : extra)
      if (e.substr(0, e.find('=')) == name) return true;
    return false;
  };
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" || name == "KALORIN_CONFIG_DIR" ||
        name == "KALORIN_DESKTOP_CHECK" || name == "KALORIN_DESKTOP_TASK" ||
        name == "KALORIN_DESKTOP_SCENARIO" || name == "XAUTHORITY" || replaced(name))
      continue;
    env.push_back(text);
  }
  env.push_back("QT_QPA_PLATFORM=xcb");
  env.push_back("KALORIN_CONFIG_DIR=" + config.string());
  env.push_back("KALORIN_DESKTOP_CHECK=" + out.string());
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

inline std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs the program in its own process group; the exit code, or nullopt when it had to be killed.
inline std::optional<int> RunWithTimeLimit(std::vector<std::string> argv, std::vector<std::string> env) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  auto args = Pointers(argv);
  auto vars = Pointers(env);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, args[0], nullptr, &attributes, args.data(), vars.data());
  posix_spawnattr_destroy(&attributes);
  if (failed != 0) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + kProgramTimeLimit;
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(-pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(100ms);
  }
  return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
}

inline std::map<std::string, std::string> ReadReport(const fs::path& file) {
  std::map<std::string, std::string> report;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) report[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return report;
}

// What a screenshot shows: enough colours, no single colour covering nearly everything, and dark
// pixels of text.
struct PictureContent {
  int colours = 0;
  double commonest_share = 1.0;
  double dark_share = 0.0;
};

inline PictureContent Examine(const QImage& image) {
  std::map<QRgb, long> counts;
  long dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      ++counts[pixel];
      if (qGray(pixel) < 90) ++dark;
    }
  long commonest = 0;
  for (const auto& [colour, count] : counts) commonest = std::max(commonest, count);
  const double all = static_cast<double>(image.width()) * image.height();
  return {static_cast<int>(counts.size()), commonest / all, dark / all};
}

class Kalorin2023Desktop : public ::testing::Test {
 protected:
  void SetUp() override {
    xvfb_run_ = FindOnPath("xvfb-run");
    if (!xvfb_run_ || !FindOnPath("Xvfb"))
      GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs the package xvfb): the desktop "
                      "program cannot be started on an X display here.";
    fs::remove_all(run_);
    fs::create_directories(config_);
    fs::create_directories(out_);
    SeedCatalogues();
  }

  // An installed system has its catalogues; without them the start-up warns about each one in a
  // message box. The material and construction catalogue windows open their databases and the
  // thermal-bridge window reads its folder: the shipped ones.
  void SeedCatalogues() const {
    const fs::path catalogues = run_ / "catalogues";
    fs::create_directories(catalogues / "bridges");
    const fs::path shipped = std::getenv("KALORIN_HOME");
    fs::copy(shipped / "CTB", catalogues / "bridges", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const char* file : {"vivur32bp.mdb", "vivur32.mdb", "KatKci32bp.mdb", "KatKci32.mdb"})
      fs::copy_file(shipped / file, catalogues / file);
    platform::settings::SettingsStore store(config_);
    const std::string folder = catalogues.string();
    const std::pair<const char*, const char*> keys[] = {{"Catalogue Directory", "CatDirectory"},
                                                       {"Catalogue Directory", "UserCatDirectory"},
                                                       {"Windows Catalogue Directory", "WinCatDirectory"},
                                                       {"Windows Catalogue Directory", "UserWinCatDirectory"}};
    for (const auto& [section, key] : keys) ASSERT_TRUE(store.save("Kalorin2023OXA", section, key, folder));
    ASSERT_TRUE(store.save("Kalorin2023OXA", "Thermal Bridges Directory", "Directory", (catalogues / "bridges").string()));
    // The user has switched the start dialog off, so the main window is the first thing to answer.
    ASSERT_TRUE(store.save("Kalorin2023OXA", "Settings", "FirstDialog", "1"));
  }

  // max_common: the largest share of one colour (an empty frame is mostly its background).
  void ExpectScreenshot(const std::map<std::string, std::string>& report, const std::string& file, QSize min,
                        QSize max, double max_common = 0.9) {
    SCOPED_TRACE(file);
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString((out_ / file).string()))) << "not a readable PNG";
    EXPECT_EQ(report.at(file), std::to_string(image.width()) + "x" + std::to_string(image.height()));
    EXPECT_GE(image.width(), min.width());
    EXPECT_GE(image.height(), min.height());
    EXPECT_LE(image.width(), max.width());
    EXPECT_LE(image.height(), max.height());
    const PictureContent content = Examine(image);
    EXPECT_GE(content.colours, 16) << "too few colours: a blank window";
    EXPECT_LT(content.commonest_share, max_common) << "one colour covers almost the whole window";
    EXPECT_GT(content.dark_share, 0.002) << "no dark pixels: no text";
  }

  std::optional<fs::path> xvfb_run_;
  const fs::path run_ = DESKTOP_TEST_RUN_FOLDER;
  const fs::path config_ = run_ / "config";
  const fs::path out_ = run_ / "out";
};

// The main flow as a user goes through it, in a Czech locale: the start dialog, a new task, the example
// task opened, its window, its task page (the building renamed), the zone page and a garage entered on
// the unheated-space page, the calculation and the results panel. The program and its calculation
// module run from one folder, as installed.
class Kalorin2023DesktopFlow : public Kalorin2023Desktop {
 protected:
  void SetUp() override {
    Kalorin2023Desktop::SetUp();
    if (IsSkipped()) return;
    fs::create_directories(bin_);
    for (const fs::path program : {fs::path(KALORIN2023_PROGRAM), fs::path(KALORIN2023CM_PROGRAM)})
      fs::copy_file(program, bin_ / program.filename(), fs::copy_options::overwrite_existing);
    fs::create_directories(tasks_);
    for (const auto& file : fs::directory_iterator(EXAMPLE_TASK_FOLDER)) fs::copy_file(file.path(), tasks_ / file.path().filename());
    platform::settings::SettingsStore store(config_);
    // The start dialog is on (the default), new tasks go to the data folder.
    ASSERT_TRUE(store.save("Kalorin2023OXA", "Settings", "FirstDialog", "0"));
    ASSERT_TRUE(store.save("Kalorin2023OXA", "Data Directory", "Directory", data_.string()));
    fs::create_directories(data_);
  }

  const fs::path bin_ = run_ / "bin";
  const fs::path tasks_ = run_ / "tasks";
  const fs::path data_ = run_ / "data";
};

}  // namespace desktop_run
