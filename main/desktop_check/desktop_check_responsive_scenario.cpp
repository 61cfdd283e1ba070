// desktop_check_responsive_scenario.cpp: the responsive scenario of the desktop check (see desktop_check.h):
// how long the main window's event loop waits at the moments a user has waited for it. The task (whose
// copy has no hourly zone files) is calculated: until the options dialog the window's word and pointer
// while the hourly files are written. Then its task page is changed and closed with "Ano", which drops
// the results just computed; the task is calculated again and its zone page changed and closed by its
// close box, which drops them again. A 10 ms timer measures the longest wait of the event loop in each
// of those stretches; the program closes afterwards.
#include "main/desktop_check/desktop_check.h"
#include "main/pages/task/frm_filebox1.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/taskstore/task_naming.h"
#include "main/taskwindow/calc_options_dialog.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"
#include "main/desktop_check/desktop_check_screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace kalorin {
namespace {

using namespace screen;
namespace fs = std::filesystem;

// The longest gap between two turns of a 10 ms timer since start(): how long the event loop kept the
// window from answering. Meanwhile it looks at the main window's status bar for the hourly files'
// word and at the pointer for the hourglass.
class LoopProbe {
 public:
  LoopProbe() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { turn(); });
  }
  void start() {
    longest_ = 0;
    clock_.start();
    last_ = 0;
    timer_.start();
  }
  // The longest gap in milliseconds, the stretch up to now included.
  qint64 stop() {
    turn();
    timer_.stop();
    return longest_;
  }
  const std::string& word() const { return word_; }
  bool hourglass() const { return hourglass_; }

 private:
  void turn() {
    const qint64 now = clock_.elapsed();
    longest_ = std::max(longest_, now - last_);
    last_ = now;
    if (const QCursor* cursor = QApplication::overrideCursor(); cursor && cursor->shape() == Qt::WaitCursor)
      hourglass_ = true;
    if (!word_.empty()) return;
    if (auto* main = qobject_cast<QMainWindow*>(TopWindow("MDIKalorin")); main && main->statusBar())
      for (const QLabel* label : main->statusBar()->findChildren<QLabel*>())
        if (label->text().contains(QString::fromUtf8("Zóna č."))) word_ = label->text().toStdString();
  }

  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
  std::string word_;
  bool hourglass_ = false;
};

bool ResultsThere(const std::string& base) { return fs::exists(base + "exm"); }

std::uintmax_t ZoneFileBytes(const std::string& base) {
  std::error_code ec;
  const auto bytes = fs::file_size(taskstore::HourlyZoneFilePath(base.substr(0, base.size() - 1), 1), ec);
  return ec ? 0 : bytes;
}

}  // namespace

std::vector<DesktopCheck::Step> DesktopCheck::responsiveScenario(const std::filesystem::path& task) {
  std::vector<Step> steps;
  const auto task_window = taskWindowOf(task);
  const auto probe = std::make_shared<LoopProbe>();
  const auto stage = std::make_shared<int>(0);  // the steps that wait for the task window, in turn
  const auto window_at = [this, task, stage](int at) {
    return [this, task, stage, at] { return *stage == at && taskWindowShown(task); };
  };
  // 1. The first calculation; the options dialog ends the stretch of the hourly files.
  steps.push_back({window_at(0), [this, task_window, probe, stage] {
                     reached("task_window");
                     auto& w = task_window();
                     probe->start();
                     vbf::ui::click(w.imgVypocet);  // returns after the run
                     note("computed", ResultsThere(w.taskBase()) ? "1" : "0");
                     note("computed_zone_file_bytes", std::to_string(ZoneFileBytes(w.taskBase())));
                     *stage = 1;
                   }});
  steps.push_back({[this] { return ShownForm<taskwindow::frmTypVyp>(runtime_) != nullptr; },
                   [this, probe] {
                     note("prepare_longest_wait_ms", std::to_string(probe->stop()));
                     note("prepare_word", probe->word());
                     note("prepare_hourglass", probe->hourglass() ? "1" : "0");
                     vbf::ui::click(ShownForm<taskwindow::frmTypVyp>(runtime_)->cmdOK);
                   }});
  // 2. The task page changed and closed: the results go.
  steps.push_back({window_at(1), [this, task_window, probe, stage] {
                     auto& w = task_window();
                     vbf::ui::click(w.imgData);  // returns when the page closed and the results went
                     note("change_longest_wait_ms", std::to_string(probe->stop()));
                     note("change_results_dropped", ResultsThere(w.taskBase()) ? "0" : "1");
                     note("change_zone_file_bytes", std::to_string(ZoneFileBytes(w.taskBase())));
                     Settle();
                     shoot("MDIKalorin", "r2-after-change.png");
                     *stage = 2;
                   }});
  steps.push_back({[this] { return WaitingForUser("frmFilebox1"); },
                   [this, probe] {
                     auto& page = OpenForm<pages::frmFilebox1>(runtime_, "the task page");
                     vbf::ui::click(page.txtString[0]);
                     page.txtString[0].setText("Rodinný dům po změně");
                     vbf::ui::click(page.txtString[1]);
                     probe->start();
                     vbf::ui::menu(page.mnuKonec);  // the close question is answered with "Ano"
                   }});
  // 3. Calculated again, then the zone page changed and closed by its close box.
  steps.push_back({window_at(2), [this, task_window, stage] {
                     auto& w = task_window();
                     vbf::ui::click(w.imgVypocet);
                     note("recomputed", ResultsThere(w.taskBase()) ? "1" : "0");
                     *stage = 3;
                   }});
  steps.push_back(calculationOptionsStep());
  steps.push_back({window_at(3), [this, task_window, probe] {
                     auto& w = task_window();
                     openZonePage(w);  // returns when the page closed and the results went
                     note("zone_change_longest_wait_ms", std::to_string(probe->stop()));
                     note("zone_change_results_dropped", ResultsThere(w.taskBase()) ? "0" : "1");
                     Settle();
                     shoot("MDIKalorin", "r3-after-zone-change.png");
                     endScenario();
                   }});
  steps.push_back({[] { return WaitingForUser("frmFilebox2"); },
                   [this, probe] {
                     auto& page = OpenForm<pages::zone::frmFilebox2>(runtime_, "the zone page");
                     auto& name = page.ctl<vbf::TextBox>("txtString");
                     vbf::ui::click(name);
                     name.setText("Obytná zóna po změně");
                     shoot("frmFilebox2", "r3-zone-page.png");
                     probe->start();
                     vbf::ui::closeBox(page);
                   }});
  return steps;
}

}  // namespace kalorin
