// desktop_check_units_scenario.cpp: the units scenario of the desktop check (see desktop_check.h): the
// task window with a long comment wrapped in its box and the tree's "Ti = ... °C" in its shot; the
// walls of zone 1 from the tree with a 35° slope typed and the sky view factor that follows it; the
// page moved, resized, shot and closed by its close box through the window manager (it asks as
// "Zavřít" does). The program closes afterwards.
#include "main/desktop_check/desktop_check.h"
#include "main/desktop_check/desktop_check_screen.h"
#include "main/pages/opaque/frm_filebox3.h"
#include "platform/forms/ui.h"

#include <QApplication>
#include <memory>
#include <stdexcept>
#include <string>

namespace kalorin {
namespace {

using namespace screen;

constexpr const char* kClosedByItsBox = "closebox";

bool UnitsPageShownAlone(const char* name) {
  QWidget* window = TopWindow(name);
  QWidget* modal = QApplication::activeModalWidget();
  return window != nullptr && (modal == nullptr || modal == window);
}

}  // namespace

std::vector<DesktopCheck::Step> DesktopCheck::unitsScenario(const std::filesystem::path& task) {
  std::vector<Step> steps;
  const std::string caption = task.filename().string();
  const auto task_window = [this, caption]() -> taskwindow::MDIchildHestu& { return OpenTaskWindow(runtime_, caption); };
  steps.push_back({[this, task] { return taskWindowShown(task); },
                   [this, task_window] {
                     reached("task_window");
                     auto& w = task_window();
                     w.txtKomentar.setText("Rodinný dům se dvěma podlažími, zateplený kontaktním systémem, "
                                           "s plochou i šikmou střechou a s tepelným čerpadlem");
                     Settle();
                     shoot("MDIKalorin", "u1-task-window.png");
                   }});
  auto left_top = std::make_shared<std::string>();
  auto opened = std::make_shared<int>(0);
  steps.push_back(openStep("frmFilebox3", "",
                           [task_window] {
                             auto& w = task_window();
                             vbf::Node* n = w.TreeView1.findNode("Steny1");
                             if (!n) throw std::runtime_error("the tree has no Steny1");
                             w.TreeView1.setSelectedItem(n);
                             w.TreeView1_DblClick();
                           },
                           opened));
  steps.push_back({[] { return UnitsPageShownAlone("frmFilebox3"); },
                   [this] {
                     reached("walls");
                     auto& page = *ShownForm<pages::frmFilebox3>(runtime_);
                     vbf::ui::click(page.txtSklon);
                     page.txtSklon.setText("35");
                     note("sky_view_35", page.txtFsky.text());  // the next step's shot shows it
                   }});
  steps.push_back(moveAndCloseStep("frmFilebox3", kClosedByItsBox, left_top, opened));
  steps.push_back(closedStep("frmFilebox3", kClosedByItsBox, "", "", left_top, opened));
  steps.push_back({[] { return QApplication::activeModalWidget() == nullptr; }, [this] { endScenario(); }});
  return steps;
}

}  // namespace kalorin
