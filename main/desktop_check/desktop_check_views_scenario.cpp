// desktop_check_views_scenario.cpp: the views scenario of the desktop check (see desktop_check.h):
// what the user sees of windows whose layout is easy to get wrong. Every menu of the main window (with
// the task window active), of the construction-type page and of the zone page is dropped on the screen
// and shot; an item shown with the caption "-" instead of a separator is noted. The layer-conductivity
// dialog is opened from a layer row through the page's Tools menu, shot on every tab and sub-tab (with
// which of its explanatory drawings are shown), moved, resized and closed. The energy-use page of the
// unheated spaces and the zone page's tabs (the month grids, the hot water, the solar systems and the
// use of their energy) are shot, maximised (its list growing) and restored, moved and closed. The task
// is calculated and the program closes.
#include "main/calculators/layerconductivity/frm_vzduch.h"
#include "main/desktop_check/desktop_check.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/pages/task/frm_filebox1.h"
#include "main/pages/zone/frm_filebox2.h"
#include "platform/forms/grid.h"
#include "platform/forms/ui.h"
#include "main/desktop_check/desktop_check_screen.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace kalorin {
namespace {

using namespace screen;

// The caption of a menu item as shown: without the accelerator mark and the shortcut.
std::string Shown(const QAction& action) {
  QString text = action.text();
  text.remove(QLatin1Char('&'));
  return text.section(QLatin1Char('\t'), 0, 0).trimmed().toStdString();
}

// The visible items of a dropped menu, and of its sub-menus, shown with the caption "-": an item of
// that caption, or a separator that carries it beside its line.
void StrayDashes(const QMenu& menu, const std::string& path, std::string& found) {
  for (QAction* action : menu.actions()) {
    if (!action->isVisible()) continue;
    const std::string here = path + "/" + Shown(*action);
    if (Shown(*action) == "-" || (action->isSeparator() && !action->text().isEmpty()))
      found += (found.empty() ? "" : ",") + here;
    if (action->menu()) StrayDashes(*action->menu(), here, found);
  }
}

// While a step looks at windows, its pauses run the event loop and with it the poll of the next
// steps: those wait until it is done.
struct Busy {
  explicit Busy(std::shared_ptr<bool> flag) : flag_(std::move(flag)) { *flag_ = true; }
  ~Busy() { *flag_ = false; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
  std::shared_ptr<bool> flag_;
};

}  // namespace

// The whole screen as the user sees it, with the window manager's frames and dropped menus.
void DesktopCheck::shootDisplay(const std::string& file) {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QPixmap picture = screen ? screen->grabWindow(0) : QPixmap();
  if (picture.isNull() || !picture.save(QString::fromStdString((folder_ / file).string())))
    throw std::runtime_error("cannot write " + file);
  note(file, std::to_string(picture.width()) + "x" + std::to_string(picture.height()));
}

// Each menu of the window's menu bar dropped on the screen as the user's click on its title, shot and
// closed again; the items shown as "-" go to the report under `key`.
void DesktopCheck::dropEveryMenu(const char* window_name, const std::string& key) {
  // A dropped menu may rebuild the menu bar (its items are made as it drops): every action is looked
  // up again after the event loop ran.
  const auto bar_of = [window_name] {
    QWidget* window = TopWindow(window_name);
    if (!window) throw std::runtime_error(std::string("no window ") + window_name);
    QMenuBar* bar = window->findChild<QMenuBar*>();
    if (!bar) throw std::runtime_error(std::string("no menu bar on ") + window_name);
    return bar;
  };
  const auto title_at = [bar_of](int i) -> QAction* {
    const QList<QAction*> titles = bar_of()->actions();
    return i < titles.size() ? titles[i] : nullptr;
  };
  std::string stray;
  int n = 0;
  for (int i = 0; QAction* title = title_at(i); ++i) {
    // A title without items is a command of its own (Zavřít): dropping it would run it.
    if (!title->isVisible() || !title->menu() || title->menu()->actions().isEmpty()) continue;
    bar_of()->setActiveAction(title);
    Settle();
    QAction* dropped = title_at(i);
    if (!dropped || !dropped->menu()) continue;
    StrayDashes(*dropped->menu(), Shown(*dropped), stray);
    shootDisplay("v-" + key + "-menu" + std::to_string(++n) + ".png");
    dropped->menu()->hide();
    Settle();
  }
  note(key + ".menus", std::to_string(n));
  note(key + ".stray_dashes", stray.empty() ? "none" : stray);
}

std::vector<DesktopCheck::Step> DesktopCheck::viewsScenario(const std::filesystem::path& task) {
  std::vector<Step> steps;
  auto busy = std::make_shared<bool>(false);
  const auto task_window = taskWindowOf(task);
  const auto task_page = [this]() -> pages::frmFilebox1& { return OpenForm<pages::frmFilebox1>(runtime_, "the task page"); };
  // The construction types: their menus, then the layer-conductivity dialog of the first layer row
  // from the Tools menu's auxiliary calculation.
  const TypesOverTaskPage opened = openTypesOverTaskPage(steps, task, [this, busy] {
    Busy looking(busy);
    Settle();
    dropEveryMenu("MDIKalorin", "main");
  });
  steps.push_back({[] { return WaitingForUser("frmFilebox22"); },
                   [this, busy] {
                     {
                       Busy looking(busy);
                       reached("construction_types");
                       Settle();
                       dropEveryMenu("frmFilebox22", "types");
                     }
                     auto& page = *ShownForm<pages::frmFilebox22>(runtime_);
                     (void)page.txtLambda[0].setFocus();
                     vbf::ui::menu(page.skeleton().mnuPomuckyItem[6]);  // returns when the dialog closed
                   }});
  auto dialog_left_top = std::make_shared<std::string>();
  auto dialog_opened = std::make_shared<int>(1);
  steps.push_back({[] { return WaitingForUser("frmVzduch"); },
                   [this, busy] {
                     Busy looking(busy);
                     reached("layer_conductivity");
                     auto& d = *ShownForm<layerconductivity::frmVzduch>(runtime_);
                     const auto shown = [](const vbf::Control& c) { return c.visible() ? "1" : "0"; };
                     for (int tab : {0, 1, 2, 3, 5}) {
                       ClickTab("frmVzduch", d.SSTab3.tabCaption(tab));
                       vbf::TabControl* sub = tab == 0 ? &d.SSTab1 : tab == 3 ? &d.SSTab2 : nullptr;
                       for (int s = 0; s < (sub ? 3 : 1); ++s) {
                         if (sub) ClickTab("frmVzduch", sub->tabCaption(s));
                         Settle();
                         const std::string at = std::to_string(tab) + (sub ? "-" + std::to_string(s) : "");
                         shootScreen("frmVzduch", "v-vzduch-" + at + ".png");
                         note("vzduch." + at + ".drawings", std::string("Shape2:") + shown(d.Shape2[0]) +
                                                                " Shape7:" + shown(d.Shape7[0]) +
                                                                " Shape3:" + shown(d.Shape3[0]) +
                                                                " Line71:" + shown(d.Line71) + " Line72:" +
                                                                shown(d.Line72));
                       }
                     }
                     // The profiles with the air inside them and without: the drawing follows.
                     ClickTab("frmVzduch", d.SSTab3.tabCaption(2));
                     vbf::ui::click(d.chkVzduch);
                     Settle();
                     shootScreen("frmVzduch", "v-vzduch-2-air-switched.png");
                     note("vzduch.2.air_switched.Shape7", shown(d.Shape7[0]));
                   }});
  steps.push_back(moveAndCloseStep("frmVzduch", "cmdZrusit", dialog_left_top, dialog_opened));
  steps.push_back(closedStep("frmVzduch", "cmdZrusit", "frmFilebox22", "frmVzduch", dialog_left_top, dialog_opened));
  closeHeldByBox(steps, opened.types);

  // The energy use of the unheated spaces.
  const HeldWindow use =
      openHeld(steps, {"frmFilebox13", "frmFilebox1", "FB13"}, [task_page] { vbf::ui::click(task_page().cmdGaraze); });
  steps.push_back({[] { return WaitingForUser("frmFilebox13"); },
                   [this, busy] {
                     Busy looking(busy);
                     reached("unheated_use");
                     Settle();
                     shootScreen("frmFilebox13", "v-unheated-use.png");
                   }});
  closeHeldByBox(steps, use);
  closeHeldByBox(steps, opened.task_page);

  // The zone page: every page of its first tab, the solar systems and the use of their energy.
  const HeldWindow zone = openHeld(steps, {"frmFilebox2", "", ""}, [task_window] { openZonePage(task_window()); });
  steps.push_back({[] { return WaitingForUser("frmFilebox2"); },
                   [this, busy] {
                     Busy looking(busy);
                     reached("zone_page");
                     auto& page = *ShownForm<pages::zone::frmFilebox2>(runtime_);
                     Settle();
                     dropEveryMenu("frmFilebox2", "zone");
                     ClickTab("frmFilebox2", page.SSTab3.tabCaption(0));
                     for (int k = 0; k < page.SSTab5.tabs(); ++k) {
                       ClickTab("frmFilebox2", page.SSTab5.tabCaption(k));
                       Settle();
                       shootScreen("frmFilebox2", "v-zone-0-" + std::to_string(k) + ".png");
                     }
                     // What the month grids hold in their first month (each cell must show it whole).
                     for (const char* name : {"grdTi", "grdVetr", "grdOsv", "grdZisky", "grdTV_VP", "grdRH"}) {
                       const auto& grid = page.ctl<vbf::Grid>(name);
                       std::string cells;
                       for (int r = 1; r < grid.rows(); ++r) cells += (r > 1 ? " | " : "") + grid.textMatrix(r, 1);
                       note(std::string("zone.") + name + ".january", cells);
                     }
                     ClickTab("frmFilebox2", page.SSTab3.tabCaption(6));
                     Settle();
                     shootScreen("frmFilebox2", "v-zone-solar.png");
                     ClickTab("frmFilebox2", page.SSTab3.tabCaption(7));
                     for (const auto& [use, file] : {std::pair{"Využití elektřiny z FV systému", "pv"},
                                                     std::pair{"Využití energie z kolektorů", "collectors"}}) {
                       ClickTab("frmFilebox2", use);
                       Settle();
                       shootScreen("frmFilebox2", std::string("v-zone-use-") + file + ".png");
                     }
                     // Maximised: the zone list grows into the window's height; restored, it is as designed.
                     QWidget* window = TopWindow("frmFilebox2");
                     const vbf::Twips list = page.skeleton().list.height();
                     window->showMaximized();
                     Settle();
                     Settle();
                     note("zone.maximised_list_grown", std::to_string(std::lround(page.skeleton().list.height() - list)));
                     shootDisplay("v-zone-maximised.png");
                     window->showNormal();
                     Settle();
                     Settle();
                     note("zone.restored_list_grown", std::to_string(std::lround(page.skeleton().list.height() - list)));
                     note("zone.restored_form", std::to_string(std::lround(page.width())) + "x" +
                                                    std::to_string(std::lround(page.height())));
                     note("zone.restored_window", std::to_string(window->width()) + "x" + std::to_string(window->height()));
                     shootDisplay("v-zone-restored.png");
                   }});
  closeHeldByBox(steps, zone);
  // Calculated at the end, so that the task folder holds the results the graphics module shows.
  steps.push_back({[this, task] { return taskWindowShown(task); },
                   [this, task_window] {
                     calculateAndNote(task_window(), "views");
                     endScenario();
                   }});
  steps.push_back(calculationOptionsStep());
  for (Step& step : steps) step.ready = [busy, ready = step.ready] { return !*busy && ready(); };
  return steps;
}

}  // namespace kalorin
