// kalorin2023_desktop_lifecycle_test.cpp: the lifecycle sweep of the main program under a window
// manager (the check's scenario "lifecycle", main/desktop_check/desktop_check_lifecycle_scenario.cpp): every window
// of the menus and of the example task opened, moved and resized by the manager, closed by its buttons
// and its close box, opened again; the example opened from the File menu and calculated with Ctrl+W
// and Enter, the protocol viewer beside the module. The program must neither crash nor hang, leave no
// window behind, and each form must follow its window's move and store where it was left. The
// screenshots stay in <build>/main/desktop_test/run-lifecycle/out.
#include "main/desktop_test/desktop_run.h"

namespace {

using namespace desktop_run;
using namespace std::chrono_literals;

class Kalorin2023DesktopLifecycle : public Kalorin2023DesktopFlow {
 protected:
  void SetUp() override {
    Kalorin2023DesktopFlow::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    fs::copy_file(KALORIN2023ED_PROGRAM, bin_ / fs::path(KALORIN2023ED_PROGRAM).filename(),
                  fs::copy_options::overwrite_existing);
    platform::settings::SettingsStore store(config_);
    ASSERT_TRUE(store.save("Kalorin2023OXA", "Settings", "FirstDialog", "1"));  // straight to the main window
    // The catalogues of hourly climate data, usage profiles and photovoltaic panels of an installed
    // system, which the Katalogy menu shows as well.
    const fs::path shipped = std::getenv("KALORIN_HOME");
    const fs::path catalogues = run_ / "catalogues";
    for (const char* folder : {"RKR", "HPU"}) fs::copy(shipped / folder, catalogues / folder, fs::copy_options::recursive);
    fs::copy_file(shipped / "fvpanels.mdb", catalogues / "fvpanels.mdb");
    ASSERT_TRUE(store.save("Kalorin2023OXA", "Hourly Data Directory", "Directory", (catalogues / "RKR").string()));
    ASSERT_TRUE(store.save("Kalorin2023OXA", "User Behaviour Catalogue Directory", "Directory",
                           (catalogues / "HPU").string()));
    ASSERT_TRUE(store.save("Kalorin2023OXA", "PVCat Directory", "Directory", catalogues.string()));
  }
};

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(Kalorin2023DesktopLifecycle, EveryWindowSurvivesMovesAndEveryWayOfClosing) {
  const fs::path task = tasks_ / "RodinnyDum.kux";
  const std::optional<int> code =
      RunCheck(bin_, {task.string(), "lifecycle"}, {"LANG=cs_CZ.UTF-8", "LC_ALL=cs_CZ.UTF-8"}, 540s);
  const auto report = ReadReport(out_ / "check.txt");
  const std::string reached = report.count("reached") ? report.at("reached") : "<nothing>";
  ASSERT_TRUE(code.has_value()) << "the program crashed or hung in step " << reached << "\n" << CrashStack();
  ASSERT_EQ(report.count("result"), 1u) << "the check left no result; last step " << reached;
  ASSERT_EQ(report.at("result"), "ok") << "last step " << reached;
  EXPECT_EQ(*code, 0);

  int passes = 0;
  for (const auto& [key, value] : report) {
    SCOPED_TRACE(key);
    if (EndsWith(key, ".moved")) {
      ++passes;
      // The form's Left and Top follow the manager's move of its window (which the manager may keep
      // from crossing the screen's edge in one direction).
      const auto comma = value.find(',');
      ASSERT_NE(comma, std::string::npos) << value;
      EXPECT_TRUE(std::stol(value.substr(0, comma)) != 0 || std::stol(value.substr(comma + 1)) != 0) << value;
    }
    if (EndsWith(key, ".left_behind")) {
      EXPECT_EQ(value, "0");
    }
    // The content is laid out for the window's size, also where the form set its size back.
    if (EndsWith(key, ".content")) {
      EXPECT_EQ(value, "1");
    }
    // Every entry opens its window.
    if (EndsWith(key, ".opened")) ADD_FAILURE() << "the entry showed no window";
    if (EndsWith(key, ".stored")) {
      EXPECT_EQ(value, "1") << "stored Left,Top differ from where it was left";
    }
  }
  EXPECT_GE(passes, 25);
  for (const char* pass : {"frmKatalog.closebox", "frmKatFV.cmdNavrat", "frmSetKat.cmdOK", "frmVolby.closebox",
                           "frmJmenoUlohy.cmdZrusit", "frmFilebox1.closebox", "frmCompare.closebox"})
    EXPECT_EQ(report.count(std::string(pass) + ".left_behind"), 1u) << pass << " did not run";

  // The calculation from Ctrl+W and Enter: its end box with the run's time, the viewer, the results.
  // (A box's text keeps its line breaks: its later lines follow its key's line in the report.)
  std::ifstream whole(out_ / "check.txt");
  const std::string lines((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
  const auto end_box = lines.find("Výpočet byl ukončen.");
  ASSERT_NE(end_box, std::string::npos) << "no end box";
  EXPECT_NE(lines.find("Doba trvání výpočtu:", end_box), std::string::npos) << "the end box names no time";
  EXPECT_EQ(report.at("viewer_window"), "1");
  EXPECT_EQ(report.at("protocol"), "1");
  EXPECT_NE(report.at("result0_tip").find("Uem = "), std::string::npos) << report.at("result0_tip");
  EXPECT_EQ(report.at("left_visible"), "");
  for (const char* shot : {"lc-frmKatalog-closebox.png", "lc-frmVolby-cmdOK.png", "lc-frmFilebox1-closebox.png",
                           "lc-calculation-options.png"})
    ExpectScreenshot(report, shot, {300, 200}, {1280, 1024});
}

}  // namespace
