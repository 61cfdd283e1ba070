// task_run_latency_bench.cpp: the main program during a calculation of the generated 99-zone apartment
// building (make_large_task), started by the task window's calculation button as the user starts it,
// on a private desktop (Xvfb with the window manager openbox), the calculation module a process of its
// own with its progress window there. Measured in the main program: how late a 5 ms timer fires, the
// longest gap between two events it processed and between two repaints of its status bar, before the
// module starts (the launch's checks of the zones' hourly files), while it runs, and from its end to
// the end box (the supplementary protocols and the protocol's charts). In further runs "Storno" is
// clicked in the progress window through the X server, as the user's click, at several moments of the
// run: the time from the click until the window leaves the screen and until the module's process has
// ended. Each figure is printed beside its goal (100 ms). Exit code 0 when every goal is met, else 1.
#include <sys/types.h>
#include <unistd.h>

// First: the task window's headers (large_task_window.h).
#include "bench/large_task_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "calc/qt_progress_window_layout.h"
#include "calc/run/progress_view.h"
#include "main/desktop_test/desktop_session.h"
#include "main/protocols/charts/main_protocol_charts.h"
#include "main/shell/user_settings.h"
#include "main/taskwindow/calculation_command_line.h"
#include "platform/forms/ui.h"
#include "platform/qt/geometry.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr double kGoalMs = 100.0;
constexpr int kTickMs = 5;
// When "Storno" is clicked, counted from the module's start: early (reading the task), in the hourly
// passes and late in the run.
constexpr double kStornoAfterSeconds[] = {0.7, 2.0, 3.5};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// ---- the module's process, watched from a thread of its own ----------------------------------------

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A child of this process that runs the calculation module (0 when there is none).
pid_t ModuleChild() {
  std::error_code ec;
  for (const auto& task : fs::directory_iterator("/proc/self/task", ec)) {
    std::istringstream children(ReadFile(task.path() / "children"));
    for (pid_t pid = 0; children >> pid;)
      if (ReadFile("/proc/" + std::to_string(pid) + "/comm").starts_with(taskwindow::kCalculationModule)) return pid;
  }
  return 0;
}

// Whether the process still runs (an ended one waits as a zombie until the main program reaps it).
bool Running(pid_t pid) {
  const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
  const auto paren = stat.rfind(')');
  return paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] != 'Z';
}

// Notes, every millisecond, when the module's process appears and when it ends.
class ModuleWatch {
 public:
  ModuleWatch() : thread_([this] { Watch(); }) {}
  ~ModuleWatch() {
    stop_ = true;
    thread_.join();
  }
  ModuleWatch(const ModuleWatch&) = delete;
  ModuleWatch& operator=(const ModuleWatch&) = delete;

  void Reset() {
    std::lock_guard lock(mutex_);
    pid_ = 0;
    started_.reset();
    ended_.reset();
  }
  [[nodiscard]] pid_t pid() const {
    std::lock_guard lock(mutex_);
    return pid_;
  }
  [[nodiscard]] std::optional<Clock::time_point> started() const {
    std::lock_guard lock(mutex_);
    return started_;
  }
  [[nodiscard]] std::optional<Clock::time_point> ended() const {
    std::lock_guard lock(mutex_);
    return ended_;
  }

 private:
  void Watch() {
    while (!stop_) {
      {
        std::lock_guard lock(mutex_);
        if (pid_ == 0) {
          if (const pid_t pid = ModuleChild(); pid != 0) {
            started_ = Clock::now();
            pid_ = pid;
          }
        } else if (!ended_ && !Running(pid_)) {
          ended_ = Clock::now();
        }
      }
      std::this_thread::sleep_for(1ms);
    }
  }

  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  pid_t pid_ = 0;
  std::optional<Clock::time_point> started_, ended_;
  std::thread thread_;
};

// ---- "Storno" clicked on the X server ----------------------------------------------------------------

std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    ::pclose(pipe);
  }
  return text;
}

// The centre of the "Storno" button in the progress window, in the window's own pixels.
std::pair<int, int> StornoCentre() {
  const platform::qt::PixelScale scale;
  for (const vbf::ControlPlacement& p : calc::kProgressWindowLayout.controls)
    if (std::string_view(p.control) == "btnStorno")
      return {scale.px(p.left + p.width / 2), scale.px(p.top + p.height / 2)};
  return {0, 0};
}

// Whether the X window is on the screen (false once it is unmapped or destroyed).
bool Viewable(const std::string& window) {
  return Output("xwininfo -id " + window + " 2>/dev/null").find("IsViewable") != std::string::npos;
}

struct StornoClick {
  Clock::time_point clicked;       // the click sent to the X server
  Clock::time_point window_gone;   // the progress window seen off the screen
};

// Waits for the module's progress window, then clicks "Storno" `after` its start as the user does, and
// watches the window until it leaves the screen; nothing when the run ended first.
std::optional<StornoClick> ClickStorno(const ModuleWatch& watch, double after) {
  // The launch's checks come first; a module that never starts leaves nothing to click.
  const auto deadline = Clock::now() + 60s;
  while (!watch.started()) {
    if (Clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(1ms);
  }
  const std::string search = "timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(watch.pid()) +
                             " --name '" + calc::kWindowCaption + "' 2>/dev/null";
  const std::string found = Output(search);
  if (found.empty()) return std::nullopt;
  const std::string window = found.substr(0, found.find('\n'));
  const auto [x, y] = StornoCentre();
  std::this_thread::sleep_until(*watch.started() + std::chrono::duration<double>(after));
  if (watch.ended()) return std::nullopt;
  (void)Output("xdotool windowactivate --sync " + window);
  // Without --sync: the pointer may rest where the last run's button was, and then it never moves.
  (void)Output("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
  std::this_thread::sleep_for(50ms);
  StornoClick click;
  click.clicked = Clock::now();
  // Without --delay 0 the program waits 100 ms after its click before it ends.
  (void)Output("xdotool click --delay 0 1");
  while (Viewable(window)) std::this_thread::sleep_for(1ms);
  click.window_gone = Clock::now();
  return click;
}

// ---- the main program's event loop, watched from within -------------------------------------------

// The moments the main thread was seen doing something: a timer's turns, the events it delivered and
// the repaints of one widget. Each list is kept in time order.
class LoopProbe : public QObject {
 public:
  explicit LoopProbe(QWidget& painted) : painted_(painted) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  }

  void Start() {
    ticks_.clear();
    events_.clear();
    paints_.clear();
    end_box_.reset();
    boxes_.clear();
    qApp->installEventFilter(this);
    painted_.installEventFilter(this);
    timer_.start();
  }
  void Stop() {
    timer_.stop();
    painted_.removeEventFilter(this);
    qApp->removeEventFilter(this);
  }

  const std::vector<Clock::time_point>& ticks() const { return ticks_; }
  const std::vector<Clock::time_point>& events() const { return events_; }
  const std::vector<Clock::time_point>& paints() const { return paints_; }
  [[nodiscard]] std::optional<Clock::time_point> endBox() const { return end_box_; }
  const std::vector<std::string>& boxes() const { return boxes_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto now = Clock::now();
    // Only the gaps matter: a stamp a millisecond after the last one adds nothing.
    if (events_.empty() || now - events_.back() > 1ms) events_.push_back(now);
    if (watched == &painted_ && event->type() == QEvent::Paint) paints_.push_back(now);
    return false;
  }

 private:
  void Tick() {
    ticks_.push_back(Clock::now());
    painted_.update();
    // A message box waits for the user: it is answered with its default button as the user would,
    // the first one's moment kept as the end box's.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      if (!end_box_) end_box_ = Clock::now();
      boxes_.push_back(box->text().toStdString());
      if (QAbstractButton* button = box->defaultButton()) button->click();
    }
  }

  QWidget& painted_;
  QTimer timer_;
  std::vector<Clock::time_point> ticks_, events_, paints_;
  std::optional<Clock::time_point> end_box_;
  std::vector<std::string> boxes_;
};

// The longest stretch of [from, to] in which none of the `stamps` falls (clipped to the span).
double LongestGapMs(const std::vector<Clock::time_point>& stamps, Clock::time_point from, Clock::time_point to) {
  if (to <= from) return 0.0;
  Clock::time_point last = from;
  Clock::duration longest{};
  for (const Clock::time_point stamp : stamps) {
    if (stamp <= from) continue;
    const Clock::time_point at = std::min(stamp, to);
    longest = std::max(longest, at - last);
    last = at;
    if (stamp >= to) break;
  }
  longest = std::max(longest, to - last);
  return Ms(longest);
}

// ---- the task and its window -------------------------------------------------------------------------

// The main window and a task window over the task, the module found beside this bench's modules.
class TaskWindowBench : public large_task::Windows {
 public:
  explicit TaskWindowBench(const fs::path& folder) : Windows(folder) {
    state().binFolder = fs::path(KALORIN_CM_PATH).parent_path().string();
    // The options the user would see are the defaults of the run without the dialog.
    (void)shell::WriteSwitch(state().store, shell::keys::ShowReportOptions, false);
    // The main window has read the options: the protocol viewer is not started after a run.
    state().options.ShowSetting = false;
    // The charted protocol inserts the charts the program's own wiring gives it.
    context().charts = charts::MainProtocolChartDrawers([this] { return state().decimalSeparator(); });
  }

  // The widget whose repaints show that the main window paints: its status bar.
  QWidget* StatusBar() { return renderer().widgetOf(main().Status); }
};

// ---- the runs ----------------------------------------------------------------------------------------

// The text padded with blanks to `width` characters (UTF-8: the continuation bytes take no place).
std::string Padded(const std::string& text, std::size_t width = 58) {
  const auto shown = static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  return shown < width ? text + std::string(width - shown, ' ') : text;
}

bool Report(const std::string& what, double ms) {
  const bool met = ms <= kGoalMs;
  std::printf("%s %8.1f ms  cíl do %.0f ms %s\n", Padded(what).c_str(), ms, kGoalMs, met ? "splněn" : "NESPLNĚN");
  return met;
}

void Note(const std::string& what, double seconds) { std::printf("%s %8.3f s\n", Padded(what).c_str(), seconds); }

struct Span {
  const char* name;
  Clock::time_point from, to;
};

// The three figures of the loop in each span of the run; true when they are within the goal.
bool ReportLoop(const LoopProbe& probe, const std::vector<Span>& spans) {
  bool met = true;
  for (const Span& span : spans) {
    met = Report(std::string("  ") + span.name + ": časovač opožděn o",
                 std::max(0.0, LongestGapMs(probe.ticks(), span.from, span.to) - kTickMs)) && met;
    met = Report(std::string("  ") + span.name + ": nejdelší mezera mezi událostmi",
                 LongestGapMs(probe.events(), span.from, span.to)) && met;
    met = Report(std::string("  ") + span.name + ": nejdelší mezera mezi překresleními",
                 LongestGapMs(probe.paints(), span.from, span.to)) && met;
  }
  return met;
}

// A whole run from the button to the end box; true when the loop met its goal throughout.
bool WholeRun(taskwindow::MDIchildHestu& window, LoopProbe& probe, ModuleWatch& watch) {
  watch.Reset();
  probe.Start();
  const auto clicked = Clock::now();
  vbf::ui::click(window.imgVypocet);
  const auto returned = Clock::now();
  probe.Stop();
  const auto started = watch.started(), ended = watch.ended();
  if (!started || !ended) {
    std::printf("Modul se nespustil.\n");
    return false;
  }
  const auto end = probe.endBox().value_or(returned);
  std::printf("Celý výpočet (99 zón) tlačítkem okna úlohy:\n");
  Note("  od tlačítka ke spuštění modulu", Ms(*started - clicked) / 1000);
  Note("  běh modulu", Ms(*ended - *started) / 1000);
  Note(probe.endBox() ? "  od konce modulu k závěrečnému hlášení" : "  od konce modulu k návratu okna úlohy",
       Ms(end - *ended) / 1000);
  Note("  od konce modulu k návratu okna úlohy (strom znovu)", Ms(returned - *ended) / 1000);
  for (const std::string& box : probe.boxes()) std::printf("  (hlášení: %.60s…)\n", box.c_str());
  return ReportLoop(probe, {{"před modulem", clicked, *started},
                            {"během modulu", *started, *ended},
                            {"po modulu", *ended, end}});
}

// A run stopped by "Storno" `after` seconds of the module; true when it stopped within the goal.
bool StoppedRun(taskwindow::MDIchildHestu& window, LoopProbe& probe, ModuleWatch& watch, double after) {
  watch.Reset();
  std::optional<StornoClick> storno;
  std::thread presser([&] { storno = ClickStorno(watch, after); });
  probe.Start();
  vbf::ui::click(window.imgVypocet);
  const auto returned = Clock::now();
  probe.Stop();
  presser.join();
  const auto started = watch.started(), ended = watch.ended();
  std::printf("Storno %.1f s po spuštění modulu:\n", after);
  if (!started || !ended || !storno) {
    std::printf("  Storno nebylo stisknuto (modul skončil dřív nebo okno průběhu nebylo nalezeno).\n");
    return false;
  }
  bool met = Report("  od Storna ke zmizení okna průběhu", Ms(storno->window_gone - storno->clicked));
  met = Report("  od Storna ke konci procesu modulu", Ms(*ended - storno->clicked)) && met;
  Note("  od Storna k návratu okna úlohy (strom znovu)", Ms(returned - storno->clicked) / 1000);
  met = ReportLoop(probe, {{"během modulu", *started, *ended}}) && met;
  return met;
}

}  // namespace

int main(int argc, char** argv) {
  desktop_run::DesktopSession session("1600x1000x24");
  if (!session.ready()) {
    std::printf("Pracovní plochu nelze spustit: %s\n", session.error().c_str());
    return 1;
  }
  // This program and the module it starts show their windows on the private desktop.
  ::setenv("DISPLAY", session.display().c_str(), 1);
  ::unsetenv("WAYLAND_DISPLAY");
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication app(argc, argv);
  testsupport::TempDir dir;
  const std::string base = large_task::Prepare(dir.path());
  if (base.empty()) return 1;
  TaskWindowBench bench(dir.path());
  taskwindow::MDIchildHestu& window = bench.Open(base);
  QApplication::processEvents();
  QWidget* status = bench.StatusBar();
  if (status == nullptr) {
    std::printf("Stavový řádek hlavního okna nemá widget.\n");
    return 1;
  }
  LoopProbe probe(*status);
  ModuleWatch watch;
  bool met = WholeRun(window, probe, watch);
  for (const double after : kStornoAfterSeconds) met = StoppedRun(window, probe, watch, after) && met;
  std::printf("Cíle: %s\n", met ? "splněny" : "NESPLNĚNY");
  return met ? 0 : 1;
}
