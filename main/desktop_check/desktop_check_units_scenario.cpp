// desktop_check_units_scenario.cpp: the units scenario of the desktop check (see desktop_check.h): the
// task window with a long comment wrapped in its box and the tree's "Ti = ... °C" in its shot; the
// walls of zone 1 from the tree with a 35° slope typed and the sky view factor that follows it; the
// page moved, resized, shot and closed by its close box through the window manager (it asks as
// "Zavřít" does). The program closes afterwards.
#include "main/desktop_check/desktop_check.h"
#include "main/pages/opaque/frm_filebox3.h"
#include "platform/forms/ui.h"
#include "main/desktop_check/desktop_check_screen.h"

#include <QApplication>
#include <string>

namespace kalorin {
namespace {

using namespace screen;

}  // namespace

std::vector<DesktopCheck::Step> DesktopCheck::unitsScenario(const std::filesystem::path& task) {
  std::vector<Step> steps;
  const auto task_window = taskWindowOf(task);
  steps.push_back({[this, task] { return taskWindowShown(task); },
                   [this, task_window] {
                     reached("task_window");
                     auto& w = task_window();
                     w.txtKomentar.setText("Rodinný dům se dvěma podlažími, zateplený kontaktním systémem, "
                                           "s plochou i šikmou střechou a s tepelným čerpadlem");
                     Settle();
                     shoot("MDIKalorin", "u1-task-window.png");
                   }});
  const HeldWindow walls =
      openHeld(steps, {"frmFilebox3", "", ""}, [task_window] { OpenFromTree(task_window(), "Steny1"); });
  steps.push_back({[] { return WaitingForUser("frmFilebox3"); },
                   [this] {
                     reached("walls");
                     auto& page = *ShownForm<pages::frmFilebox3>(runtime_);
                     vbf::ui::click(page.txtSklon);
                     page.txtSklon.setText("35");
                     note("sky_view_35", page.txtFsky.text());  // the next step's shot shows it
                   }});
  closeHeldByBox(steps, walls);
  steps.push_back({[] { return QApplication::activeModalWidget() == nullptr; }, [this] { endScenario(); }});
  return steps;
}

}  // namespace kalorin
