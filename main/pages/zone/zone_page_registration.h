// zone_page_registration.h: the zone page in the program: opened from the task window (a zone of the
// tree) through the opening protocol of its file, with the task window's hourly column writers and
// the task index file rewritten with the zone count when it closes.
#pragma once

#include "main/pages/framework/page_services.h"
#include "main/taskwindow/data_pages.h"
#include "main/taskwindow/task_window_context.h"

namespace pages::zone {

// The answers and services the zone page shares with the other pages of the program.
struct ZonePageServices {
  explicit ZonePageServices(shell::ShellState& shell) : services{shell, globals, {}} {}
  ZonePageServices(const ZonePageServices&) = delete;
  ZonePageServices& operator=(const ZonePageServices&) = delete;

  PageGlobals globals;
  PageServices services;
};

// Shows the zone page modally at zone `start_zone` (-1: the first); true when the zone file changed.
bool ShowZonePage(vbf::Runtime& rt, PageServices& services, taskwindow::MDIchildHestu& window, int start_zone);

void RegisterZonePage(taskwindow::TaskWindowContext& windows, PageServices& services);

}  // namespace pages::zone
