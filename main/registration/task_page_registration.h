// task_page_registration.h: the data pages' share of the program: the answers the pages share, their
// services, the table of pages that exist, and the task page registered in the task windows' page
// table for every jump (the general data, a type page, a zone, an envelope page of a zone).
#pragma once

#include <chrono>
#include <functional>

#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "main/pages/task/frm_filebox1.h"
#include "main/taskwindow/task_window_context.h"

namespace pages {

struct ProgramPages {
  explicit ProgramPages(shell::ShellState& shell) : services{shell, globals, {}} {}
  ProgramPages(const ProgramPages&) = delete;
  ProgramPages& operator=(const ProgramPages&) = delete;

  PageGlobals globals;
  PageServices services;
  PageOpeners openers;
  // Today's date for the pages (the task page's default requirement level and date); unset, the
  // system clock. Tests fix it so that a task entered today matches one built for a known year.
  std::function<std::chrono::year_month_day()> today;
};

// The task page's context for a task with the program's dialogs (the hourly climate catalogue in use
// mode, the design outdoor temperature by district) and today's date.
[[nodiscard]] TaskPageContext MakeTaskPageContext(vbf::Runtime& rt, ProgramPages& pages, std::string task_base,
                                                  std::string zone_count, std::string opening_id);

// Shows the task page modally with the hand-over of the target; true when a page file changed.
bool ShowTaskPage(vbf::Runtime& rt, ProgramPages& pages, TaskPageContext context,
                  const taskwindow::DataPageTarget& target);

void RegisterTaskPage(taskwindow::TaskWindowContext& windows, ProgramPages& pages);

}  // namespace pages
