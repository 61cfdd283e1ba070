// kalorin2023_desktop_test.cpp: Kalorin2023 on a real X display. The test starts the program under
// xvfb-run (a private Xvfb on a free display number) with fresh settings and its scripted check
// switched on (KALORIN_DESKTOP_CHECK), then judges what the check left: the options change survives
// OK and a reopening, the settings file holds it, and the screenshots of the main window and the
// options dialog have a plausible size and show something.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/settings/settings_store.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kProgramTimeLimit = 150s;

std::optional<fs::path> FindOnPath(const std::string& name) {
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
std::vector<std::string> ProgramEnvironment(const fs::path& config, const fs::path& out) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" || name == "KALORIN_CONFIG_DIR" ||
        name == "KALORIN_DESKTOP_CHECK" || name == "XAUTHORITY")
      continue;
    env.push_back(text);
  }
  env.push_back("QT_QPA_PLATFORM=xcb");
  env.push_back("KALORIN_CONFIG_DIR=" + config.string());
  env.push_back("KALORIN_DESKTOP_CHECK=" + out.string());
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs the program in its own process group; the exit code, or nullopt when it had to be killed.
std::optional<int> RunWithTimeLimit(std::vector<std::string> argv, std::vector<std::string> env) {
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

std::map<std::string, std::string> ReadReport(const fs::path& file) {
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

PictureContent Examine(const QImage& image) {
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
  // message box. The catalogue windows are not part of this program's build, so empty files do.
  void SeedCatalogues() const {
    const fs::path catalogues = run_ / "catalogues";
    fs::create_directories(catalogues / "bridges");
    for (const char* file : {"VIVUR32BP.MDB", "VIVUR32.MDB", "KatKci32.MDB", "KatKci32BP.MDB"})
      std::ofstream(catalogues / file).put('\n');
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

  void ExpectScreenshot(const std::map<std::string, std::string>& report, const std::string& file, QSize min,
                        QSize max) {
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
    EXPECT_LT(content.commonest_share, 0.9) << "one colour covers almost the whole window";
    EXPECT_GT(content.dark_share, 0.002) << "no dark pixels: no text";
  }

  std::optional<fs::path> xvfb_run_;
  const fs::path run_ = DESKTOP_TEST_RUN_FOLDER;
  const fs::path config_ = run_ / "config";
  const fs::path out_ = run_ / "out";
};

TEST_F(Kalorin2023Desktop, OptionsChangeIsKeptAndWindowsShowTheirContent) {
  const std::optional<int> code =
      RunWithTimeLimit({xvfb_run_->string(), "-a", "-s", "-screen 0 1280x1024x24", KALORIN2023_PROGRAM},
                       ProgramEnvironment(config_, out_));
  const auto report = ReadReport(out_ / "check.txt");
  ASSERT_TRUE(code.has_value()) << "the program did not end within the time limit";
  ASSERT_EQ(report.count("result"), 1u) << "the check left no report";
  EXPECT_EQ(report.at("result"), "ok");
  EXPECT_EQ(*code, 0);
  ASSERT_EQ(report.at("result"), "ok");

  // The box starts ticked (the default), the click clears it, OK stores it, the reopened dialog reads it.
  EXPECT_EQ(report.at("before"), "1");
  EXPECT_EQ(report.at("after_click"), "0");
  EXPECT_EQ(report.at("reopened"), "0");
  const platform::settings::SettingsStore store(config_);
  EXPECT_EQ(store.get("Kalorin2023OXA", "Settings", "Control"), "0");

  ExpectScreenshot(report, "main.png", {640, 400}, {1280, 1024});
  ExpectScreenshot(report, "options.png", {300, 200}, {1280, 1024});
  ExpectScreenshot(report, "options-reopened.png", {300, 200}, {1280, 1024});
}

}  // namespace
