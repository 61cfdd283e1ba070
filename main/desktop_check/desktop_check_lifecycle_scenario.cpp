// desktop_check_lifecycle_scenario.cpp: the lifecycle sweep of the desktop check (see desktop_check.h).
// Every window the main window's menus reach, and the windows of the example task, are opened through
// their real entry, moved and resized through the window manager (a move of the top-level window is a
// request the manager carries out, and its answer comes back as events), closed in each way a user
// closes them (a button on the screen, the close box: the manager's close event) and opened again.
// What each pass saw goes to the report: the form's position before and after the move, the position
// it stored on closing, whether its window was left on the screen. The example task is opened from
// Soubor > Otevřít through the file dialog and calculated with Ctrl+W and Enter pressed on the X
// display; the end box, the protocol viewer's window and the results panel are read. Every step
// writes the report before it acts, so a crash leaves the step it died in ("reached").
#include "main/desktop_check/desktop_check.h"
#include "main/shell/main_window.h"
#include "main/pages/unheated/frm_filebox6.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/taskwindow/calc_options_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"
#include "platform/settings/settings_store.h"
#include "main/desktop_check/desktop_check_screen.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalorin {
namespace {

namespace fs = std::filesystem;
using namespace screen;

constexpr int kOpenPolls = 15;  // polls a window may take to appear after its entry returned
constexpr int kNotOpened = -1;

// The shown form of a name (the top-level window carries the same name).
vbf::Form* ShownFormNamed(const vbf::Runtime& runtime, const std::string& name) {
  for (vbf::Form* form : runtime.forms())
    if (form->name() == name && form->shown()) return form;
  return nullptr;
}

bool Idle() { return QApplication::activeModalWidget() == nullptr; }

// A key pressed on the X display, as the user's keyboard: it goes to the focused window through the
// window manager's focus.
void PressKeys(const char* keys) {
  if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"),
                                                      QString::fromLatin1(keys)}) != 0)
    throw std::runtime_error(std::string("xdotool cannot press ") + keys);
}

// Whether a top-level window of another program whose class is `program` is on the display.
bool ProgramWindowShown(const char* program) {
  QProcess tree;
  tree.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
  if (!tree.waitForFinished(10'000)) return false;
  return QString::fromUtf8(tree.readAllStandardOutput()).contains(QString::fromLatin1(program));
}

// Visible top-level windows other than the main window (message boxes included).
std::string VisibleWindowsBesidesMain() {
  std::string names;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->objectName() != QLatin1String("MDIKalorin"))
      names += (names.empty() ? "" : ",") + (window->objectName().isEmpty() ? window->metaObject()->className()
                                                                             : window->objectName().toStdString());
  return names;
}

// Whether the sweep may act: the window `parent` waits for the user ("" = no window is modal).
bool ParentWaiting(const std::string& parent) { return parent.empty() ? Idle() : WaitingForUser(parent.c_str()); }

}  // namespace

// The window opened by `open` (which returns when the window closed, for a modal one) over `parent`;
// `opened` counts the polls since `open` returned, for the step that waits for the window.
DesktopCheck::Step DesktopCheck::openStep(const std::string& form, const std::string& parent,
                                          const std::function<void()>& open, std::shared_ptr<int> opened) {
  return {[form, parent] { return ParentWaiting(parent) && !TopWindow(form.c_str()); },
          [this, form, open, opened] {
            reached(form + ".open");
            *opened = 0;
            open();
            *opened = 1;
          }};
}

// The window moved and resized through the manager, shot, and closed by `way`: the close box or a
// button pressed on the screen. Where its form was left goes to `left_top`.
DesktopCheck::Step DesktopCheck::moveAndCloseStep(const std::string& form, const std::string& way,
                                                  std::shared_ptr<std::string> left_top, std::shared_ptr<int> opened) {
  return {[form, opened] {
            if (WaitingForUser(form.c_str())) return true;
            // An entry that returned without its window (a message box instead): noted, the pass ends.
            if (*opened > 0 && Idle() && ++*opened > kOpenPolls) *opened = kNotOpened;
            return *opened == kNotOpened;
          },
          [this, form, way, left_top, opened] {
            const std::string pass = form + "." + way;
            if (*opened == kNotOpened) {
              note(pass + ".opened", "0");
              return;
            }
            reached(pass + ".move");
            QWidget* window = TopWindow(form.c_str());
            const vbf::Form* model = ShownFormNamed(runtime_, form);
            if (!model) throw std::runtime_error("no shown form " + form);
            const long left = std::lround(model->left()), top = std::lround(model->top());
            MoveAndResizeThroughManager(*window);
            model = ShownFormNamed(runtime_, form);
            if (!model) throw std::runtime_error("the form " + form + " went away while moved");
            const long new_left = std::lround(model->left()), new_top = std::lround(model->top());
            *left_top = std::to_string(new_left) + "," + std::to_string(new_top);
            note(pass + ".moved", std::to_string(new_left - left) + "," + std::to_string(new_top - top));
            note(pass + ".content", ContentFitsWindow(*window));
            shoot(form.c_str(), "lc-" + form + "-" + way + ".png");
            reached(pass + ".close");
            if (way == kByCloseBox) window->close();
            else PressButton(form.c_str(), way.c_str());
          }};
}

// After the closing: the window looked for on the screen, the position it stored (under
// `position_key`, "" when it stores none) compared with where it was left.
DesktopCheck::Step DesktopCheck::closedStep(const std::string& form, const std::string& way, const std::string& parent,
                                            const std::string& position_key, std::shared_ptr<std::string> left_top,
                                            std::shared_ptr<int> opened) {
  return {[form, parent] { return ParentWaiting(parent) && !TopWindow(form.c_str()); },
          [this, form, way, position_key, left_top, opened] {
            const std::string pass = form + "." + way;
            if (*opened == kNotOpened) return;
            reached(pass + ".closed");
            note(pass + ".left_behind", TopWindow(form.c_str()) ? "1" : "0");
            if (position_key.empty()) return;
            const auto& store = main_.state().store;
            const std::string stored = store.get("Kalorin2023OXA", "Settings", position_key + "_Left") + "," +
                                       store.get("Kalorin2023OXA", "Settings", position_key + "_Top");
            note(pass + ".stored", stored == *left_top ? "1" : stored + " instead of " + *left_top);
          }};
}

// One window swept: opened, moved, closed and looked for once for each way of closing.
void DesktopCheck::sweepWindow(std::vector<Step>& steps, const SweptWindow& window) {
  for (const std::string& way : window.ways) {
    auto left_top = std::make_shared<std::string>();
    auto opened = std::make_shared<int>(0);
    steps.push_back(openStep(window.form, window.parent, window.open, opened));
    steps.push_back(moveAndCloseStep(window.form, way, left_top, opened));
    steps.push_back(closedStep(window.form, way, window.parent, window.position_key, left_top, opened));
  }
}

std::vector<DesktopCheck::Step> DesktopCheck::lifecycleScenario(const fs::path& task) {
  std::vector<Step> steps;
  const auto catalogue = [this](int index) { return [this, index] { vbf::ui::menu(main_.mnuKatalItem[index]); }; };
  // The Katalogy menu: every catalogue, left without a choice and by its close box (the temperatures'
  // catalogue stores no position), the catalogue settings and the outside bridge catalogue's path.
  const std::pair<int, const char*> catalogues[] = {{0, "frmKatalog"},   {1, "frmKatalogKci"}, {2, "frmKatMosty"},
                                                    {4, "frmKatPodm"},   {6, "frmKatHodDat"},  {7, "frmKatHodProf"},
                                                    {9, "frmKatFV"}};
  for (const auto& [index, form] : catalogues)
    sweepWindow(steps, {form, index == 4 ? "" : form, catalogue(index), {"cmdNavrat", kByCloseBox}});
  sweepWindow(steps, {"frmSetKat", "", catalogue(11), {"cmdZrusit", "cmdOK", kByCloseBox}});
  sweepWindow(steps, {"frmPathToTBC", "", catalogue(13), {"cmdZrusit", "cmdOK", kByCloseBox}});
  // The options from the toolbar; Ctrl+N's new task, left again.
  sweepWindow(steps, {"frmVolby", "", [this] { vbf::ui::toolButton(main_.Toolbar1, "VOLBY2"); },
                      {"cmdZrusit", "cmdOK", kByCloseBox}});
  sweepWindow(steps, {"frmJmenoUlohy", "", [] { PressKeys("ctrl+n"); }, {"cmdZrusit", kByCloseBox}});

  // The example from Soubor > Otevřít, chosen in the file dialog.
  steps.push_back({[] { return Idle(); },
                   [this] {
                     reached("open_example");
                     vbf::ui::menu(main_.mnuSouborItem[1]);
                   }});
  steps.push_back({[] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
                   [this, task] {
                     reached("file_dialog");
                     Settle();  // the dialog reads its folder first
                     auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                     if (!dialog) throw std::runtime_error("the file dialog went away");
                     // The path typed into its name box, then its Otevřít pressed.
                     auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                     auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
                     QPushButton* open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
                     if (!name || !open) throw std::runtime_error("the file dialog has no name box or no Otevřít");
                     name->setText(QString::fromStdString(task.string()));
                     open->click();
                   }});
  const std::string caption = task.filename().string();
  const auto task_window = taskWindowOf(task);
  steps.push_back({[this, caption] { return Idle() && TaskWindow(runtime_, caption) != nullptr; },
                   [this, task_window] {
                     reached("task_window");
                     note("task_window", task_window().caption());
                   }});

  // The task's windows: the task page from its button, the global shading change.
  sweepWindow(steps, {"frmFilebox1", "FB1", [task_window] { vbf::ui::click(task_window().imgData); }, {kByCloseBox}});
  sweepWindow(steps, {"frmGlobZmena", "frmGlobZmena", [task_window] { vbf::ui::menu(task_window().mnuDataItem[1]); },
                      {"cmdZrusit", kByCloseBox}});
  // The zone page from the tree, and over it its first sub-zone and the heating's source dialog.
  const auto zone_page = [this] { return ShownForm<pages::zone::frmFilebox2>(runtime_); };
  const HeldWindow zone = openHeld(steps, {"frmFilebox2", "", ""}, [task_window] { openZonePage(task_window()); });
  sweepWindow(steps, {"frmFilebox33", "", [zone_page] {
                        auto& page = *zone_page();
                        vbf::ui::chooseTab(page.SSTab3, 0);
                        vbf::ui::chooseTab(page.SSTab5, 0);
                        vbf::ui::clickItem(page.lstPodzony, page.lstPodzony.item(1));
                        vbf::ui::click(page.cmdUpravitPodzonu);
                      },
                      {kByCloseBox}, "frmFilebox2"});
  sweepWindow(steps, {"frmZdrojVytap", "", [zone_page] {
                        ClickTab("frmFilebox2", zone_page()->SSTab3.tabCaption(2));
                        PressButton("frmFilebox2", "cmdPridatTZB");
                      },
                      {"cmdStorno", kByCloseBox}, "frmFilebox2"});
  // The zone's curtain walls from the envelope button.
  sweepWindow(steps, {"frmFilebox29", "FB29", [zone_page] {
                        auto& page = *zone_page();
                        vbf::ui::chooseTab(page.SSTab3, 1);
                        vbf::ui::click(page.ctl<vbf::CommandButton>("cmdObalka", 4));
                      },
                      {kByCloseBox}, "frmFilebox2"});
  closeHeldByBox(steps, zone);
  // The unheated-space page of the garage node, and its air-volume calculator.
  const HeldWindow garage =
      openHeld(steps, {"frmFilebox6", "", ""}, [task_window] { OpenFromTree(task_window(), "Garaz1"); });
  sweepWindow(steps, {"frmObjem", "", [this] {
                        auto& page = *ShownForm<pages::frmFilebox6>(runtime_);
                        (void)page.txtNumber[0].setFocus();
                        vbf::ui::menu(page.skeleton().mnuPomuckyItem[3]);
                      },
                      {"cmdZrusit"}, "frmFilebox6"});  // it has no close box
  closeHeldByBox(steps, garage);
  // The page of the task's technical equipment types, from its node of the tree.
  sweepWindow(steps, {"frmFilebox31", "FB31", [task_window] { OpenFromTree(task_window(), "HVAC"); }, {kByCloseBox}});

  // The calculation: Ctrl+W on the display, its options confirmed with Enter, the end box (answered
  // by the poller, its text noted), the viewer's window with the protocol, the results panel.
  auto boxes_before = std::make_shared<int>(0);
  steps.push_back({[] { return Idle(); },
                   [this, task_window, boxes_before] {
                     reached("calculation");
                     (void)task_window();
                     *boxes_before = boxes_;
                     PressKeys("ctrl+w");
                   }});
  steps.push_back({[this] { return WaitingForUser("frmTypVyp") && ShownForm<taskwindow::frmTypVyp>(runtime_); },
                   [this] {
                     reached("calculation_options");
                     Settle();
                     shoot("frmTypVyp", "lc-calculation-options.png");
                     PressKeys("Return");
                   }});
  auto polls_after = std::make_shared<int>(0);
  steps.push_back({[this, polls_after, boxes_before] {
                     if (!Idle() || boxes_ <= *boxes_before) return false;
                     ++*polls_after;
                     return ProgramWindowShown("Kalorin2023ED") || *polls_after > 30;
                   },
                   [this, polls_after] {
                     reached("after_calculation");
                     note("viewer_window", *polls_after > 30 ? "0" : "1");
                     readResults();
                   }});
  // After the run: the reference building's parameters, the comparison of variants.
  sweepWindow(steps, {"frmSelRef", "", [task_window] { vbf::ui::menu(task_window().mnuVypocetItem[8]); },
                      {"cmdZrus", kByCloseBox}});
  sweepWindow(steps, {"frmCompare", "", [task_window] { vbf::ui::menu(task_window().mnuVypocetItem[12]); },
                      {"cmdOK", kByCloseBox}});

  steps.push_back({[] { return Idle(); },
                   [this] {
                     reached("end");
                     note("left_visible", VisibleWindowsBesidesMain());
                     note("result", "ok");
                     write();
                     if (QWidget* frame = TopWindow("MDIKalorin")) frame->close();  // the manager's close
                   }});
  return steps;
}

// The step the sweep is in, written at once: a crash leaves it in the report.
void DesktopCheck::reached(const std::string& step) {
  note("reached", step);
  write();
}

}  // namespace kalorin
