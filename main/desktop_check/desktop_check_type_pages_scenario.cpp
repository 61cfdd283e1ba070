// desktop_check_type_pages_scenario.cpp: the type-pages scenario of the desktop check (see
// desktop_check.h): the task page opened from the task window, and over it the construction-type
// page (shot as it opens, with a directly entered U, and with the required-U window its requirement
// button opens, left with Storno), the window-type page and the curtain-wall-type page (its
// requirement tab and the required-U window of its ČSN button), each moved, resized and closed by its
// close box through the window manager; then the windows page and the ground page of zone 1 from the
// tree, likewise. The program closes afterwards.
#include "main/desktop_check/desktop_check.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/pages/curtainwalltypes/frm_filebox28.h"
#include "main/pages/task/frm_filebox1.h"
#include "main/pages/zoneinterfaces/frm_filebox11.h"
#include "platform/forms/ui.h"
#include "main/desktop_check/desktop_check_screen.h"

#include <QApplication>
#include <string>

namespace kalorin {
namespace {

using namespace screen;

}  // namespace

std::vector<DesktopCheck::Step> DesktopCheck::typePagesScenario(const std::filesystem::path& task) {
  std::vector<Step> steps;
  const auto task_window = taskWindowOf(task);
  const auto task_page = [this]() -> pages::frmFilebox1& { return OpenForm<pages::frmFilebox1>(runtime_, "the task page"); };
  // The construction types: as they open, with a directly entered U, the required-U window.
  const TypesOverTaskPage opened = openTypesOverTaskPage(steps, task, {});
  steps.push_back({[] { return WaitingForUser("frmFilebox22"); },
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
  steps.push_back({[] { return WaitingForUser("frmUrq_Urc"); },
                   [this] {
                     reached("required_u");
                     Settle();
                     shoot("frmUrq_Urc", "t3-required-u.png");
                     PressButton("frmUrq_Urc", "cmdZrusit");
                   }});
  closeHeldByBox(steps, opened.types);
  // The window types and the curtain-wall types.
  sweepWindow(steps, {"frmFilebox23", "FB23", [task_page] { vbf::ui::click(task_page().cmdOkna); }, {kByCloseBox},
                      "frmFilebox1"});
  // The curtain-wall types: the requirement tab and the required-U window its ČSN button opens.
  const HeldWindow curtain = openHeld(steps, {"frmFilebox28", "frmFilebox1", "FB28"},
                                      [task_page] { vbf::ui::click(task_page().cmdLOP); });
  steps.push_back({[] { return WaitingForUser("frmFilebox28"); },
                   [this] {
                     reached("curtain_wall_types");
                     // Chosen on the screen as the user clicks it: the screen follows the page after a
                     // user's action.
                     ClickTab("frmFilebox28", ShownForm<pages::frmFilebox28>(runtime_)->SSTab1.tabCaption(1));
                     Settle();
                     shoot("frmFilebox28", "t4-curtain-wall-requirement.png");
                     PressButton("frmFilebox28", "cmdCSN");
                   }});
  steps.push_back({[] { return WaitingForUser("frmUrq_Urc"); },
                   [this] {
                     reached("curtain_wall_required_u");
                     Settle();
                     shoot("frmUrq_Urc", "t5-curtain-wall-required-u.png");
                     PressButton("frmUrq_Urc", "cmdZrusit");
                   }});
  closeHeldByBox(steps, curtain);
  closeHeldByBox(steps, opened.task_page);

  // The windows and the ground constructions of zone 1 from the tree.
  for (const auto& [form, node] : {std::pair{"frmFilebox4", "Okna1"}, std::pair{"frmFilebox5", "Podl1"}})
    sweepWindow(steps, {form, "", [task_window, key = std::string(node)] { OpenFromTree(task_window(), key); },
                        {kByCloseBox}});
  steps.push_back({[] { return QApplication::activeModalWidget() == nullptr; }, [this] { endScenario(); }});
  return steps;
}

// A task of two zones: the zone-interface page over the task page, a copy of its form added from the
// add toolbar, then moved, resized and closed by its close box through the window manager.
std::vector<DesktopCheck::Step> DesktopCheck::zoneInterfacesScenario(const std::filesystem::path& task) {
  std::vector<Step> steps;
  const auto task_window = taskWindowOf(task);
  steps.push_back({[this, task] { return taskWindowShown(task); }, [this] { reached("task_window"); }});
  const HeldWindow task_page =
      openHeld(steps, {"frmFilebox1", "", "FB1"}, [task_window] { vbf::ui::click(task_window().imgData); });
  const HeldWindow interfaces = openHeld(steps, {"frmFilebox11", "frmFilebox1", "FB11"}, [this] {
    vbf::ui::click(OpenForm<pages::frmFilebox1>(runtime_, "the task page").cmdSpoje);
  });
  steps.push_back({[] { return WaitingForUser("frmFilebox11"); },
                   [this] {
                     reached("zone_interfaces");
                     auto& page = *ShownForm<pages::frmFilebox11>(runtime_);
                     vbf::Toolbar& add = page.skeleton().tlbAdd;
                     add.clickMenu(add.button("ADD").menu("Copy"));
                   }});
  // The copy shown, in a step of its own: a step that settled here would let the next one close the
  // window inside it.
  steps.push_back({[] { return WaitingForUser("frmFilebox11"); },
                   [this] {
                     note("zone_interfaces.forms_after_copy",
                          std::to_string(ShownForm<pages::frmFilebox11>(runtime_)->FormCount()));
                     shoot("frmFilebox11", "i1-zone-interfaces-copy.png");
                   }});
  closeHeldByBox(steps, interfaces);
  closeHeldByBox(steps, task_page);
  steps.push_back({[] { return QApplication::activeModalWidget() == nullptr; }, [this] { endScenario(); }});
  return steps;
}

}  // namespace kalorin
