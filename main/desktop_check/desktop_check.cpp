// desktop_check.cpp: the scripted check of the desktop program (see desktop_check.h).
#include "main/desktop_check/desktop_check.h"

#include "main/catalogues/materials/frm_katalog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <vector>
#include <exception>
#include <fstream>
#include <stdexcept>

#include "main/shell/main_window.h"
#include "main/shell/options_dialog.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"

namespace kalorin {
namespace {

// Drives the running program through timers on Qt's event loop and leaves pictures and key=value
// notes in the plan's folder. start() sets a time limit and chooses between the plain pass of
// run(), a task flow and a named scenario. A step that works inside a dialog is scheduled before
// the call that opens it, because that call returns only when the dialog closes. Notes gather in
// lines_ and reach check.txt through write(). A step that throws inside guarded(), or a run past
// its limit, goes to finish(), which ends the process.
constexpr int kSettleMs = 700;        // lets a window that just opened lay itself out and paint
constexpr int kWatchdogMs = 60'000;   // a check that hangs (an unexpected modal box) ends here
constexpr int kFailedCode = 3;
constexpr int kHungCode = 4;

// The timer also fires inside a dialog's modal loop, which lets a step reach a dialog whose
// opening call has not returned. The step runs after the caller has gone on, so it must not hold
// references to the caller's locals.
void later(std::function<void()> step) { QTimer::singleShot(kSettleMs, std::move(step)); }

// Only a dialog that is shown counts. The reference is good while that dialog exists, so each step
// looks it up anew.
shell::frmVolby& OpenOptionsDialog(const vbf::Runtime& runtime) {
  for (vbf::Form* form : runtime.forms())
    if (auto* dialog = dynamic_cast<shell::frmVolby*>(form); dialog && dialog->shown()) return *dialog;
  throw std::runtime_error("the options dialog is not open");
}

}  // namespace

// One argument gives the plain pass, two add a task and three a scenario, as in {"out", "dum.kux",
// "lifecycle"}. No arguments, more than three or an empty folder give nullopt.
std::optional<DesktopCheckPlan> DesktopCheckPlanOf(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 3 || args[0].empty()) return std::nullopt;
  DesktopCheckPlan plan{args[0], std::nullopt, {}};
  if (args.size() > 1) plan.task = std::filesystem::path(args[1]);
  if (args.size() > 2) plan.scenario = args[2];
  return plan;
}

// Members are initialised in the order of their declaration, so folder_ has to be declared before
// plan_, whose initialiser moves the plan away.
DesktopCheck::DesktopCheck(vbf::Runtime& runtime, shell::MDIKalorin& main_window, DesktopCheckPlan plan)
    : runtime_(runtime), main_(main_window), folder_(plan.folder), plan_(std::move(plan)) {}

void DesktopCheck::start() {
  const bool flow = plan_.task.has_value();
  // A unit is kWatchdogMs, one minute: the lifecycle scenario gets 8 * 60,000 = 480,000 ms. The
  // timer is not cancelled; a run that ends in time takes it along with the process.
  const int minutes = !flow ? 1 : plan_.scenario == "lifecycle" ? 8 : 4;
  QTimer::singleShot(minutes * kWatchdogMs, [this] { finish("timeout", kHungCode); });
  if (flow && !plan_.scenario.empty()) {
    const std::filesystem::path path = *plan_.task;
    const std::string name = plan_.scenario;
    // Name and path are copied into the outer lambda because start() has returned when the timer
    // fires. The inner one may refer to them, as guarded() runs it at once.
    later([this, name, path] { guarded([this, &name, &path] { runScenario(name, path); }); });
  } else if (flow) {
    const std::filesystem::path path = *plan_.task;
    later([this, path] { runTaskFlow(path); });
  } else {
    later([this] { run(); });
  }
}

// The whole sequence; each dialog's own steps run inside its modal loop, scheduled before it opens.
void DesktopCheck::run() {
  guarded([this] {
    // A box already open at the start would block the steps that follow, so the check fails at
    // once with the box's text, or its title if it is not a message box.
    if (QWidget* box = QApplication::activeModalWidget()) {
      const auto* message = qobject_cast<QMessageBox*>(box);
      throw std::runtime_error("a window waits for an answer: " +
                               (message ? message->text() : box->windowTitle()).toStdString());
    }
    shoot("MDIKalorin", "main.png");
    // The options dialog is opened twice: the first visit changes a check box and confirms, the
    // second notes what the reopened dialog shows.
    later([this] { guarded([this] { changeOption(); }); });
    vbf::ui::toolButton(main_.Toolbar1, "VOLBY2");
    later([this] { guarded([this] { readOptionAgain(); }); });
    vbf::ui::toolButton(main_.Toolbar1, "VOLBY2");
    later([this] { guarded([this] { browseMaterials(); }); });
    vbf::ui::menu(main_.mnuKatalItem[0]);
    // Reached only when no guarded step has thrown, since a failure exits the process. It does not
    // mean that the noted option values were compared; they are only recorded.
    note("result", "ok");
    write();
    vbf::ui::closeBox(main_);  // the main window's unload ends the program
  });
}

void DesktopCheck::changeOption() {
  shell::frmVolby& dialog = OpenOptionsDialog(runtime_);
  shoot("frmVolby", "options.png");
  note("before", std::to_string(dialog.chkKontrola.value()));
  vbf::ui::click(dialog.chkKontrola);
  note("after_click", std::to_string(dialog.chkKontrola.value()));
  vbf::ui::click(dialog.cmdOK);
}

void DesktopCheck::readOptionAgain() {
  shell::frmVolby& dialog = OpenOptionsDialog(runtime_);
  note("reopened", std::to_string(dialog.chkKontrola.value()));
  shoot("frmVolby", "options-reopened.png");
  // Leaves through cmdZrusit instead of cmdOK and so lets the second toolButton call in run()
  // return.
  vbf::ui::click(dialog.cmdZrusit);
}

void DesktopCheck::browseMaterials() {
  for (vbf::Form* form : runtime_.forms()) {
    auto* catalogue = dynamic_cast<materials::frmKatalog*>(form);
    if (!catalogue || !catalogue->shown()) continue;
    shoot("frmKatalog", "catalogue.png");
    note("catalogue_items", catalogue->SSPanel1.caption());
    // Closing the catalogue lets the menu call in run() return; the sequence could not go on
    // before that.
    vbf::ui::click(catalogue->cmdNavrat);
    return;
  }
  throw std::runtime_error("the material catalogue is not open");
}

// Saves the visible top-level window of the form and notes its pixel size under the file name.
void DesktopCheck::shoot(const char* form_name, const std::string& file) {
  // Windows are matched by object name and the first visible one is taken. Finding none is an
  // error, so a form that did not open fails the check.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || window->objectName() != QLatin1String(form_name)) continue;
    const QPixmap picture = window->grab();
    if (!picture.save(QString::fromStdString((folder_ / file).string())))
      throw std::runtime_error("cannot write " + file);
    note(file, std::to_string(picture.width()) + "x" + std::to_string(picture.height()));
    return;
  }
  throw std::runtime_error(std::string("no window ") + form_name);
}

// What the user sees of the window: its client area taken from the screen itself, so a window that
// was mapped but never painted shows as such (a widget's own rendering would hide that).
void DesktopCheck::shootScreen(const char* form_name, const std::string& file) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || window->objectName() != QLatin1String(form_name)) continue;
    QScreen* screen = window->screen();
    const QRect area = window->geometry();
    const QPixmap picture = screen ? screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()) : QPixmap();
    // A missing screen or a refused grab gives a null picture, which is treated like a file that
    // cannot be written.
    if (picture.isNull() || !picture.save(QString::fromStdString((folder_ / file).string())))
      throw std::runtime_error("cannot write " + file);
    note(file, std::to_string(picture.width()) + "x" + std::to_string(picture.height()));
    return;
  }
  throw std::runtime_error(std::string("no window ") + form_name);
}

// Exceptions must not pass through Qt's event loop, so they are turned into a result here. After a
// failure this does not return, because finish() exits.
void DesktopCheck::guarded(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    finish(std::string("failed: ") + error.what(), kFailedCode);
  }
}

void DesktopCheck::note(std::string key, std::string value) { lines_.emplace_back(std::move(key), std::move(value)); }

// Rewrites the whole file from lines_ in the order noted; a key noted twice appears twice.
void DesktopCheck::write() const {
  std::ofstream out(folder_ / "check.txt", std::ios::trunc);
  for (const auto& [key, value] : lines_) out << key << '=' << value << '\n';
}

// std::exit ends the process even from within nested modal loops and does not destroy the objects
// on the stack, so the notes must be written first.
void DesktopCheck::finish(const std::string& result, int code) {
  note("result", result);
  write();
  std::exit(code);
}

}  // namespace kalorin
