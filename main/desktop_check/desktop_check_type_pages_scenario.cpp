// desktop_check_type_pages_scenario.cpp: the type-pages scenario of the desktop check (see
// desktop_check.h): the task page opened from the task window, and over it the construction-type
// page (shot as it opens, with a directly entered U, and with the required-U window its requirement
// button opens, left with Storno), the window-type page and the curtain-wall-type page, each moved,
// resized and closed by its close box through the window manager; then the windows page and the
// ground page of zone 1 from the tree, likewise. The program closes afterwards.
#include "main/desktop_check/desktop_check.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/pages/task/frm_filebox1.h"
#include "platform/forms/ui.h"
#include "main/desktop_check/desktop_check_screen.h"

#include <QApplication>
#include <memory>
#include <stdexcept>
#include <string>

namespace kalorin {
namespace {

using namespace screen;

constexpr const char* kByCloseBox = "closebox";  // the way of closing moveAndCloseStep knows

bool Waiting(const char* name) {
  QWidget* window = TopWindow(name);
  QWidget* modal = QApplication::activeModalWidget();
  return window != nullptr && (modal == nullptr || modal == window);
}

}  // namespace

std::vector<DesktopCheck::Step> DesktopCheck::typePagesScenario(const std::filesystem::path& task) {
  std::vector<Step> steps;
  const std::string caption = task.filename().string();
  const auto task_window = [this, caption]() -> taskwindow::MDIchildHestu& { return OpenTaskWindow(runtime_, caption); };
  const auto task_page = [this]() -> pages::frmFilebox1& { return OpenForm<pages::frmFilebox1>(runtime_, "the task page"); };
  steps.push_back({[this, task] { return taskWindowShown(task); }, [this] { reached("task_window"); }});
  auto page_left_top = std::make_shared<std::string>();
  auto page_opened = std::make_shared<int>(0);
  steps.push_back(openStep("frmFilebox1", "", [task_window] { vbf::ui::click(task_window().imgData); }, page_opened));

  // The construction types: as they open, with a directly entered U, the required-U window.
  auto types_left_top = std::make_shared<std::string>();
  auto types_opened = std::make_shared<int>(0);
  steps.push_back(openStep("frmFilebox22", "frmFilebox1", [task_page] { vbf::ui::click(task_page().cmdKce); },
                           types_opened));
  steps.push_back({[] { return Waiting("frmFilebox22"); },
                   [this] {
                     reached("construction_types");
                     auto& page = *ShownForm<pages::frmFilebox22>(runtime_);
                     Settle();
                     shoot("frmFilebox22", "t1-construction-types.png");
                     note("construction_types.uref", page.lblUref.caption());
                     RestMouseOn("frmFilebox22", "lblUrq");  // the source of the required value
                     shootDisplay("t1-construction-types-tip.png");  // the tip reaches beyond the window
                     vbf::ui::choose(page.Combo3, 1);
                     Settle();
                     shoot("frmFilebox22", "t2-construction-types-direct-u.png");
                     note("construction_types.direct_table_shown", page.txtNazev[0].visible() ? "1" : "0");
                     vbf::ui::choose(page.Combo3, 0);
                     Settle();
                     PressButton("frmFilebox22", "cmdCSN");  // the required-U window (next step)
                   }});
  steps.push_back({[] { return Waiting("frmUrq_Urc"); },
                   [this] {
                     reached("required_u");
                     Settle();
                     shoot("frmUrq_Urc", "t3-required-u.png");
                     PressButton("frmUrq_Urc", "cmdZrusit");
                   }});
  steps.push_back(moveAndCloseStep("frmFilebox22", kByCloseBox, types_left_top, types_opened));
  steps.push_back(closedStep("frmFilebox22", kByCloseBox, "frmFilebox1", "FB22", types_left_top, types_opened));
  // The window types and the curtain-wall types.
  sweepWindow(steps, {"frmFilebox23", "FB23", [task_page] { vbf::ui::click(task_page().cmdOkna); }, {kByCloseBox},
                      "frmFilebox1"});
  sweepWindow(steps, {"frmFilebox28", "FB28", [task_page] { vbf::ui::click(task_page().cmdLOP); }, {kByCloseBox},
                      "frmFilebox1"});
  steps.push_back(moveAndCloseStep("frmFilebox1", kByCloseBox, page_left_top, page_opened));
  steps.push_back(closedStep("frmFilebox1", kByCloseBox, "", "FB1", page_left_top, page_opened));

  // The windows and the ground constructions of zone 1 from the tree.
  for (const auto& [form, node] : {std::pair{"frmFilebox4", "Okna1"}, std::pair{"frmFilebox5", "Podl1"}}) {
    const std::string form_name = form, node_key = node;
    sweepWindow(steps, {form_name, "",
                        [task_window, node_key] {
                          auto& w = task_window();
                          vbf::Node* n = w.TreeView1.findNode(node_key);
                          if (!n) throw std::runtime_error("the tree has no " + node_key);
                          w.TreeView1.setSelectedItem(n);
                          w.TreeView1_DblClick();
                        },
                        {kByCloseBox}});
  }
  steps.push_back({[] { return QApplication::activeModalWidget() == nullptr; }, [this] { endScenario(); }});
  return steps;
}

}  // namespace kalorin
