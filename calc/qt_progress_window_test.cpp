// Tests of the progress window: reports from a worker thread reach the widgets, the end with warnings
// waits for "OK", "Storno" reaches its handler and takes the window off the screen, and Kalorin2023CM itself runs a task in the window
// (offscreen) with the same outcome in the task directory as on the terminal.
#include "calc/qt_progress_window.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "calc/driver/progress_window_library.h"
#include "calc/module_test_task.h"
#include "common/records/floor_record.h"
#include "common/records/transparent_record.h"
#include "testsupport/hourly_zone_file.h"
#include "testsupport/process_run.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

QApplication& App() {
  static int argc = 1;
  static char name[] = "calc_qt_progress_test";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt's own statics may be gone by the time static destructors run.
  static QApplication* const instance = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *instance;
}

// Keeps the GUI thread's event loop going until `done` or a time limit; returns `done`.
bool ServeUntil(const std::atomic<bool>& done, int limit_ms = 10000) {
  QElapsedTimer timer;
  timer.start();
  while (!done && timer.elapsed() < limit_ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
  return done;
}

template <typename Widget>
Widget& Child(QWidget& window, const char* name) {
  auto* widget = window.findChild<Widget*>(name);
  EXPECT_NE(widget, nullptr) << name;
  return *widget;
}

class ProgressWindow : public ::testing::Test {
 protected:
  QApplication& app = App();  // before the window
  int storno_presses = 0;
  calc::QtProgressWindow window{[this] { ++storno_presses; }};
};

TEST_F(ProgressWindow, StartsWithItsTextsAndStornoReachesItsHandlerAndHidesTheWindow) {
  window.show();
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Kalorin 2023 OXA : Výpočet"));
  EXPECT_EQ(Child<QLabel>(window, "lblInfo").text(), QString::fromUtf8("Tisk parametrů zón do protokolu..."));
  EXPECT_EQ(Child<QLabel>(window, "lblHeader").text(), QString::fromUtf8("Hodnocená budova - přípravné kroky"));
  EXPECT_EQ(Child<QLabel>(window, "Label1").text(),
            QString::fromUtf8("Výpočet s hodinovým krokem podle EN ISO 52016-1."));
  EXPECT_FALSE(Child<QLabel>(window, "Label2").text().isEmpty()) << "the credit line under the button";
  EXPECT_EQ(window.size(), QSize(497, 316));
  // The step's bar light blue, the run's navy, both on white.
  for (const auto& [name, colour] : {std::pair{"ProgressBar1", QColor(166, 202, 240)}, {"ProgressBar", QColor(0, 0, 128)}}) {
    const QPalette palette = Child<QProgressBar>(window, name).palette();
    EXPECT_EQ(palette.color(QPalette::Highlight), colour) << name;
    EXPECT_EQ(palette.color(QPalette::Base), QColor(Qt::white)) << name;
  }
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  auto& button = Child<QPushButton>(window, "btnStorno");
  EXPECT_EQ(button.text(), QString::fromUtf8("Storno"));
  EXPECT_EQ(button.toolTip(), QString::fromUtf8("Ukončí předčasně výpočet"));
  EXPECT_FALSE(window.close()) << "the window has no way to be closed by the user";
  EXPECT_TRUE(window.isVisible());
  button.click();
  EXPECT_EQ(storno_presses, 1);
  EXPECT_FALSE(window.isVisible()) << "the stopped run leaves the screen while the module ends";
}

TEST_F(ProgressWindow, EnterPressesTheFocusedButton) {
  window.show();
  auto& button = Child<QPushButton>(window, "btnStorno");
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&button, &press);
  }
  EXPECT_EQ(storno_presses, 2);
}

TEST_F(ProgressWindow, ReportsFromTheWorkerThreadReachTheWidgets) {
  window.show();
  std::atomic<bool> done = false;
  std::thread worker([&] {
    calc::ProgressView& view = window;
    view.SetHeader("Zóna 1");
    view.SetInfo("Výpočet tepelných ztrát");
    view.SetMainProgress(40);
    view.SetStepProgress(130);  // beyond the bar: shown full
    view.SetRemainingTime("0:01:05");
    done = true;
  });
  EXPECT_TRUE(ServeUntil(done));
  worker.join();
  EXPECT_EQ(Child<QLabel>(window, "lblHeader").text(), QString::fromUtf8("Zóna 1"));
  EXPECT_EQ(Child<QLabel>(window, "lblInfo").text(), QString::fromUtf8("Výpočet tepelných ztrát"));
  EXPECT_EQ(Child<QProgressBar>(window, "ProgressBar").value(), 40);
  EXPECT_EQ(Child<QProgressBar>(window, "ProgressBar1").value(), 100);
  EXPECT_EQ(Child<QLabel>(window, "Label4").text(), QString::fromUtf8("0:01:05"));
}

TEST_F(ProgressWindow, WarningsAtTheEndWaitForOkAndDoNotCountAsStorno) {
  window.show();
  std::atomic<bool> shown = false;
  std::thread worker([&] {
    window.ShowWarningsAndWait({"První upozornění", "Druhé upozornění"});
    shown = true;
  });
  // The window waits in its own event loop, so the "user" looks and presses OK from a timer there.
  auto& button = Child<QPushButton>(window, "btnStorno");
  bool waited_for_ok = false;
  QString memo;
  int height = 0;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (button.text() != "OK") return;
    user.stop();
    waited_for_ok = !shown;
    memo = Child<QPlainTextEdit>(window, "Memo1").toPlainText();
    height = window.height();
    button.click();
  });
  user.start(20);
  EXPECT_TRUE(ServeUntil(shown));
  worker.join();
  EXPECT_TRUE(waited_for_ok);
  EXPECT_EQ(memo, QString::fromUtf8("První upozornění\nDruhé upozornění"));
  EXPECT_GT(height, 316);
  EXPECT_EQ(storno_presses, 0);
}

// Runs the module at `module` (Kalorin2023CM of the build by default); a run that hangs (a box waiting
// for a user) is killed after a minute and reported as -1.
testsupport::ProcessResult RunModule(const std::vector<std::string>& arguments, const fs::path& dir,
                                     const testsupport::Environment& environment,
                                     const fs::path& module = KALORIN_CM_PATH) {
  std::vector<std::string> all = {module.string()};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return testsupport::RunProcess(all, dir, environment, std::chrono::minutes(1));
}

int RunModuleOffscreen(const std::vector<std::string>& arguments, const fs::path& dir, std::string& out) {
  const auto result = RunModule(arguments, dir, testsupport::Offscreen());
  out = result.out;
  return result.exit_code;
}

// The mean transmittance alone on a zone with one wall: the whole course of a run.
testsupport::TaskBuilder OneWallTask(const fs::path& dir) {
  testsupport::TaskBuilder builder{dir, "Dum"};
  calc::testing::AddOneWallZone(builder);
  builder.write();
  testsupport::WriteHourlyZoneFile(dir / "Dum_HodinovaData_Zona01.csv", {}, 2 * 8763 - 8760);
  return builder;
}

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST(ProgressWindowProcess, RunOnAGoodTaskEndsCleanlyInTheWindow) {
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  // The run of the mean transmittance alone on a zone with one wall: the whole course of a run.
  calc::testing::AddOneWallZone(builder);
  // A window and a floor on the ground, both left out of the calculation: a zone without either is
  // computed with a warning, which the window would show and wait on.
  builder.add_to_zone<common::records::TransparentRecordLayout>(1).set_f32("Width", 1.0f);
  builder.add_to_zone<common::records::FloorRecordLayout>(1).set_f32("FloorArea", 1.0f);
  builder.write();
  const fs::path marker = builder.base().string() + "err";
  std::ofstream(marker) << "";
  std::ofstream(builder.base().string() + "out") << "old protocol";
  testsupport::WriteHourlyZoneFile(dir.path() / "Dum_HodinovaData_Zona01.csv", {}, 2 * 8763 - 8760);
  const std::vector<std::string> arguments = {
      "\"" + builder.base().string() + "\"", "01", "1", "c", "0", "0", "0", "1", "1", "1", "1"};

  std::string out;
  EXPECT_EQ(RunModuleOffscreen(arguments, dir.path(), out), 0);
  EXPECT_FALSE(fs::exists(marker));
  std::ifstream protocol(builder.base().string() + "out");
  const std::string head(std::istreambuf_iterator<char>(protocol), {});
  EXPECT_NE(head, "old protocol") << "the earlier protocol was replaced by the run's";
  EXPECT_EQ(out.find("100 %"), std::string::npos) << "the progress went to the window, not the terminal";
}

// The window lives in a library of its own beside the module's folder. A module without it (here a copy
// of the program alone in a folder) computes all the same: with a display it reports on the terminal
// and says once, in Czech, why; without one it says nothing about a window it would not have shown.
TEST(ProgressWindowProcess, WithoutItsWindowLibraryTheModuleReportsOnTheTerminal) {
  testsupport::TempDir dir;
  const fs::path module = dir.path() / "bin" / "Kalorin2023CM";
  fs::create_directories(module.parent_path());
  fs::copy_file(KALORIN_CM_PATH, module);
  const std::string message = calc::kNoProgressWindowMessage;
  struct Case {
    const char* name;
    testsupport::Environment environment;
    std::size_t messages;
  };
  for (const Case& c : {Case{"display", testsupport::Offscreen(), 1}, Case{"none", testsupport::WithoutDisplay(), 0}}) {
    SCOPED_TRACE(c.name);
    const fs::path task = dir.path() / c.name;
    fs::create_directories(task);
    const testsupport::TaskBuilder builder = OneWallTask(task);
    const auto result = RunModule({builder.base().string(), "01", "1", "c", "0", "0", "0", "1", "1", "1", "1"}, task,
                                  c.environment, module);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_NE(result.out.find("100 %"), std::string::npos) << "the progress went to the terminal";
    EXPECT_EQ(CountOf(result.err, message), c.messages) << result.err;
    EXPECT_TRUE(fs::exists(builder.base().string() + "out"));
  }
}

}  // namespace
