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

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kProgramTimeLimit = 240s;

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
// Variables of the test's environment replaced for the program (`extra`: NAME=value lines).
std::vector<std::string> ProgramEnvironment(const fs::path& config, const fs::path& out,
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
        name == "KALORIN_DESKTOP_CHECK" || name == "KALORIN_DESKTOP_TASK" || name == "XAUTHORITY" || replaced(name))
      continue;
    env.push_back(text);
  }
  env.push_back("QT_QPA_PLATFORM=xcb");
  env.push_back("KALORIN_CONFIG_DIR=" + config.string());
  env.push_back("KALORIN_DESKTOP_CHECK=" + out.string());
  env.insert(env.end(), extra.begin(), extra.end());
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

  // The program run under xvfb-run on a 1280x1024 screen with the check's environment and `extra`; its
  // report, which must say that every step ran, in `report`.
  void RunChecked(const std::string& program, const std::vector<std::string>& extra,
                  std::map<std::string, std::string>& report) {
    const std::optional<int> code =
        RunWithTimeLimit({xvfb_run_->string(), "-a", "-s", "-screen 0 1280x1024x24", program},
                         ProgramEnvironment(config_, out_, extra));
    report = ReadReport(out_ / "check.txt");
    ASSERT_TRUE(code.has_value()) << "the program did not end within the time limit";
    ASSERT_EQ(report.count("result"), 1u) << "the check left no report";
    ASSERT_EQ(report.at("result"), "ok");
    EXPECT_EQ(*code, 0);
  }

  std::optional<fs::path> xvfb_run_;
  const fs::path run_ = DESKTOP_TEST_RUN_FOLDER;
  const fs::path config_ = run_ / "config";
  const fs::path out_ = run_ / "out";
};

TEST_F(Kalorin2023Desktop, OptionsChangeIsKeptAndWindowsShowTheirContent) {
  std::map<std::string, std::string> report;
  RunChecked(KALORIN2023_PROGRAM, {}, report);
  if (HasFatalFailure()) return;

  // The box starts ticked (the default), the click clears it, OK stores it, the reopened dialog reads it.
  EXPECT_EQ(report.at("before"), "1");
  EXPECT_EQ(report.at("after_click"), "0");
  EXPECT_EQ(report.at("reopened"), "0");
  const platform::settings::SettingsStore store(config_);
  EXPECT_EQ(store.get("Kalorin2023OXA", "Settings", "Control"), "0");

  ExpectScreenshot(report, "main.png", {640, 400}, {1280, 1024}, 0.95);
  ExpectScreenshot(report, "options.png", {300, 200}, {1280, 1024});
  ExpectScreenshot(report, "options-reopened.png", {300, 200}, {1280, 1024});
  ExpectScreenshot(report, "catalogue.png", {500, 400}, {1280, 1024});
  EXPECT_EQ(report.count("catalogue_items") ? report.at("catalogue_items") : "", "40 položek");
}

}  // namespace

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

TEST_F(Kalorin2023DesktopFlow, NewTaskExampleTaskCalculationAndResultsUnderACzechLocale) {
  const fs::path task = tasks_ / "RodinnyDum.kux";
  std::map<std::string, std::string> report;
  RunChecked((bin_ / "Kalorin2023").string(),
             {"KALORIN_DESKTOP_TASK=" + task.string(), "LANG=cs_CZ.UTF-8", "LC_ALL=cs_CZ.UTF-8"}, report);
  if (HasFatalFailure()) return;

  // The start dialog: all three tabs reachable, the typed name visible in its field.
  EXPECT_EQ(report.at("start_tabs"), "Nová úloha|Existující úlohy|Naposledy zpracovávané úlohy");
  EXPECT_EQ(report.at("start_typed"), "NovaUloha");
  EXPECT_NE(report.at("new_task").find("NovaUloha.kux"), std::string::npos);

  // The task window: designed size, its tree, results panel and buttons on the screen with their texts.
  int width = 0, height = 0;
  ASSERT_EQ(std::sscanf(report.at("task_window").c_str(), "%dx%d", &width, &height), 2);
  EXPECT_GE(width, 700);
  EXPECT_GE(height, 450);
  EXPECT_GT(std::stoi(report.at("tree_nodes")), 3);
  for (const char* name : {"TreeView1", "SSPanel1", "Label7", "imgData", "imgVypocet", "imgProtokol", "txtKomentar"})
    EXPECT_EQ(report.at(std::string(name) + "_seen"), "1") << name;
  EXPECT_EQ(report.at("imgVypocet_text"), "Výpočet");
  EXPECT_EQ(report.at("imgData_text"), "Vstupní data");
  EXPECT_NE(report.at("Label7_text"), "");

  // The task page from the data command: the uniform climate data charted (January's mean shown).
  EXPECT_NE(report.at("task_page_climate"), "");

  // The calculation ran and the results panel shows its values.
  EXPECT_EQ(report.at("protocol"), "1");
  // The zone page from the tree, at zone 1 of the example.
  EXPECT_EQ(report.at("zone_page"), "Popis jednotlivých zón v budově:    ZÓNA č. 1");
  EXPECT_EQ(report.at("zone_lines"), "1");
  // Its heating tab's "add source" opens the source dialog over it, painted on the screen.
  EXPECT_EQ(report.at("source_dialog"), "Přidání zdroje tepla na vytápění do otopné soustavy č. 1");
  ExpectScreenshot(report, "4c1-source-dialog.png", {500, 400}, {1280, 1024});
  // Its sub-zone opened for editing: the dwelling with the family house's contractual profile.
  EXPECT_EQ(report.at("subzone_page"), "ZÓNA č. 1 : Úprava podzóny (dílčí části zóny)");
  EXPECT_EQ(report.at("subzone_profile"), "Smluvní profil: Obytné zóny - rodinný dům - prostor bytu");
  // Zone 1 again after the run: a month of further gains goes to column 12 of its hourly file, and the
  // day chart of the heating set points opens on 15 January.
  EXPECT_EQ(report.at("hourly_file_after_closing"), "1");  // the run then computed from it
  EXPECT_EQ(report.at("further_gains_hour_1"), "250");
  EXPECT_EQ(report.at("day_chart").rfind("Denní průběh požadované teploty v režimu vytápění | ", 0), 0u)
      << report.at("day_chart");
  EXPECT_NE(report.at("day_chart").find(" | 15"), std::string::npos) << report.at("day_chart");
  // The unheated-space page from the tree's garage node: the garage entered there reaches the results.
  EXPECT_EQ(report.at("unheated_page"), "OBÁLKA ZÓNY č. 1 : Nevytápěné prostory a zimní zahrady");
  EXPECT_EQ(report.at("unheated_volume"), "60,0");
  EXPECT_EQ(report.at("unheated_overview"), " Garáž");
  EXPECT_NE(report.at("unheated_floor_reduction"), "");
  std::ifstream results(tasks_ / "RodinnyDum.exm");
  const std::string xml((std::istreambuf_iterator<char>(results)), std::istreambuf_iterator<char>());
  EXPECT_NE(xml.find("<Name>Garáž</Name>"), std::string::npos);
  const std::size_t hu = xml.find("<Hu>");  // the zone's heat transfer through the garage
  ASSERT_NE(hu, std::string::npos);
  EXPECT_NE(xml.substr(hu, 14), "<Hu>0,000</Hu>");
  for (const auto& [key, value] : report) EXPECT_EQ(value.find("výpočetní moduly"), std::string::npos) << key;
  for (int i = 0; i < 4; ++i) {
    EXPECT_NE(report.at("result" + std::to_string(i) + "_picture"), "") << i;
  }
  for (const char* shot : {"1-start-dialog.png", "2-name-typed.png", "3-new-task.png", "4-task-window.png",
                           "4b-task-page.png", "4c2-subzone-page.png", "4d-unheated-page.png", "5-calculation-options.png",
                           "6-results.png", "7-zone-charts-1.png", "7-zone-charts-8.png", "8-day-chart.png"})
    ExpectScreenshot(report, shot, {300, 200}, {1280, 1024});
}

// The envelope of zone 1 as a user works on it: a new window placed in the south wall through the
// opening selection and the new-opening page (the wall's net area drops by its area), a blind stored
// in the catalogue from the windows page and taken onto a second window, and the global change putting
// blinds on every south window; the calculation before and after sees the changes.
TEST_F(Kalorin2023DesktopFlow, OpeningsAndShadingOfTheEnvelope) {
  // The catalogue of devices starts empty in the test's data folder, whatever an earlier run stored.
  if (const char* data = std::getenv("KALORIN_DATA_DIR")) fs::remove(fs::path(data) / "WinMovShad.mdb");
  platform::settings::SettingsStore store(config_);
  ASSERT_TRUE(store.save("Kalorin2023OXA", "Settings", "FirstDialog", "1"));
  const fs::path task = tasks_ / "RodinnyDum.kux";
  std::map<std::string, std::string> report;
  RunChecked((bin_ / "Kalorin2023").string(),
             {"KALORIN_DESKTOP_TASK=" + task.string(), "KALORIN_DESKTOP_FLOW=envelope", "LANG=cs_CZ.UTF-8",
              "LC_ALL=cs_CZ.UTF-8"},
             report);
  if (HasFatalFailure()) return;
  // The south wall, 14.5 x 4 m: the new window of 1.2 x 1.5 m from the example's first window type,
  // placed through the selection with the task's next id, takes its area off the net area.
  EXPECT_EQ(report.at("wall_orientation"), "Jih");
  EXPECT_EQ(report.at("wall_area_before"), "58,00");
  EXPECT_EQ(report.at("new_opening_page"), "OBÁLKA ZÓNY č. 1 : Zadání nové výplně otvoru");
  EXPECT_EQ(report.at("new_opening_area"), "1,80");
  EXPECT_EQ(report.at("selection_ticks_before"), "0");
  EXPECT_EQ(report.at("selection_ticks_after"), "1");
  EXPECT_EQ(report.at("wall_openings_after"), "1");
  EXPECT_EQ(report.at("wall_area_after"), "56,20");
  // The blind stored from the first window and taken from the catalogue onto the second.
  EXPECT_EQ(report.at("catalogue_entries"), "1");
  // The calculation module computes with the new inputs: the wall's new size and the blinds.
  EXPECT_NE(report.at("envelope_area_before"), "");
  EXPECT_NE(report.at("envelope_area_after"), report.at("envelope_area_before"));
  EXPECT_NE(report.at("heating_need_after"), report.at("heating_need_before"));
  EXPECT_EQ(report.at("second_window_blind"), "1 0,25");
  // The global change: every south window of the task has a blind afterwards.
  EXPECT_EQ(report.at("south_blinds_after").substr(0, report.at("south_blinds_after").find('/')),
            report.at("south_blinds_after").substr(report.at("south_blinds_after").find('/') + 1));
  for (const auto& [key, value] : report) EXPECT_EQ(value.find("záporná"), std::string::npos) << key;
  for (const char* shot : {"e1-opaque-page.png", "e2-selection.png", "e3-new-opening.png", "e3b-new-opening-shading.png",
                           "e4-opaque-page-after.png", "e5-windows-page-blind.png", "e6-blind-catalogue.png",
                           "e7-global-change.png"})
    ExpectScreenshot(report, shot, {300, 200}, {1280, 1024});
}
