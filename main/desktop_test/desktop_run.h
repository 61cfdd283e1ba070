// desktop_run.h: what the desktop tests share: the scripted check of the main program
// (kalorin2023_desktop_check) started on a private desktop with a window manager (desktop_session.h)
// with fresh settings and the shipped catalogues, its report read, its screenshots judged.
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
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "main/desktop_test/desktop_session.h"
#include "main/desktop_test/desktop_support.h"
#include "platform/settings/settings_store.h"

extern char** environ;

namespace desktop_run {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kProgramTimeLimit = 240s;

// The test's environment for the program: the session's display, fresh settings, and `extra`
// (NAME=value lines) replacing variables of the test's environment.
inline std::vector<std::string> ProgramEnvironment(const std::string& display, const fs::path& config,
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
        name == "XAUTHORITY" || replaced(name))
      continue;
    env.push_back(text);
  }
  env.push_back("DISPLAY=" + display);
  env.push_back("QT_QPA_PLATFORM=xcb");
  env.push_back("KALORIN_CONFIG_DIR=" + config.string());
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

using session_detail::Pointers;

// Runs the program in its own process group; the exit code, or nullopt when it had to be killed.
inline std::optional<int> RunWithTimeLimit(std::vector<std::string> argv, std::vector<std::string> env,
                                           std::chrono::seconds limit = kProgramTimeLimit) {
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
  const auto deadline = std::chrono::steady_clock::now() + limit;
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

class Kalorin2023Desktop : public ::testing::Test {
 protected:
  // The desktop's screen, "<width>x<height>x<depth>".
  [[nodiscard]] virtual std::string Screen() const { return "1280x1024x24"; }

  void SetUp() override {
    session_ = std::make_unique<DesktopSession>(Screen());
    if (!session_->ready()) {
      if (DesktopRequired()) FAIL() << "no desktop for the test: " << session_->error();
      GTEST_SKIP() << "no desktop for the test: " << session_->error();
    }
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
    const char* home = std::getenv("KALORIN_HOME");
    if (home == nullptr) throw std::runtime_error("KALORIN_HOME is not set: ctest sets it to the resources folder");
    const fs::path shipped = home;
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

  // The scripted check in the folder `bin` beside the modules it starts: check.txt and the screenshots
  // go to out_; the exit code, or nullopt when it had to be ended.
  std::optional<int> RunCheck(const fs::path& bin, const std::vector<std::string>& args,
                              const std::vector<std::string>& extra_environment = {},
                              std::chrono::seconds limit = kProgramTimeLimit) {
    std::vector<std::string> argv = {(bin / fs::path(KALORIN2023_CHECK_PROGRAM).filename()).string(), out_.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunWithTimeLimit(argv, ProgramEnvironment(session_->display(), config_, extra_environment), limit);
  }

  // The stack the check left when it crashed ("" when it did not).
  std::string CrashStack() const {
    std::ifstream in(out_ / "crash.txt");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  std::unique_ptr<DesktopSession> session_;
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
    if (IsSkipped() || HasFatalFailure()) return;
    fs::create_directories(bin_);
    for (const fs::path& program : {fs::path(KALORIN2023_CHECK_PROGRAM), fs::path(KALORIN2023CM_PROGRAM)})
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
