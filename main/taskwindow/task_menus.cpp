// task_menus.cpp: the menus of the task window wired to their handlers, the shortcuts, and the enabling
// that each menu applies when it opens; the data button that shares the task page's item.
#include "main/taskwindow/task_menus.h"

#include "common/file_paths.h"
#include "main/taskwindow/data_pages.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/module_launch.h"

namespace taskwindow {
namespace {

// The Calculation items that a minimised task window offers none of.
constexpr int kCalculationCommands[] = {0, 5, 7, 8, 12, 15, 16, 21};

// A minimised active task window offers neither its data, its calculation nor its graphics.
bool ActiveWindowMinimised(const TaskWindowContext& ctx) {
  const vbf::Form* active = ctx.main.activeForm();
  return active != nullptr && active->windowState() == 1;
}

bool ModuleExists(const TaskWindowContext& ctx, const char* module) {
  return common::FileExists(ModulePath(ctx.shell, module));
}

template <class Handler>
void WireItems(MDIchildHestu& window, vbf::ControlArray<vbf::Menu>& items, Handler handler) {
  items.wire([&window, handler](vbf::Menu& m) { m.Click += [&window, handler, &m] { handler(window, m.index()); }; });
}

}  // namespace

void EnableCalculationMenu(MDIchildHestu& window) {
  const TaskWindowContext& ctx = window.context();
  const bool usable = !ActiveWindowMinimised(ctx);
  for (int i : kCalculationCommands) window.mnuVypocetItem[i].setEnabled(usable);
  // The evaluation module is offered only while its program is there; the "CSN" setting may take it away.
  if (usable) window.mnuVypocetItem[7].setEnabled(ModuleExists(ctx, "Kalorin2023CP"));
  window.CheckRequirementsOption();
}

void EnableGraphicsMenu(MDIchildHestu& window) {
  const bool usable = !ActiveWindowMinimised(window.context());
  for (int i : window.mnuGrafikaItem.indexes()) window.mnuGrafikaItem[i].setEnabled(usable);
}

void EnableHelpMenu(MDIchildHestu& window) {
  window.mnuHelpItem[3].setEnabled(ModuleExists(window.context(), "Kalorin2023RQ"));
}

void MDIchildHestu::wireMenus() {
  mnuSouborItem[0].setShortcut("^N");
  mnuSouborItem[1].setShortcut("^O");
  mnuSouborItem[2].setShortcut("^Q");
  mnuVypocetItem[0].setShortcut("^W");
  mnuVypocetItem[7].setShortcut("^E");

  const auto open_task_page = [this] { (void)OpenDataPage(*this, ctx_.pages, {}); };
  imgData.Click += open_task_page;
  mnuDataItem[0].Click += open_task_page;
  mnuDataItem[1].Click += [this] {
    if (ctx_.commands.globalShadingChange) ctx_.commands.globalShadingChange(*this);
    else ShowCommandNotAvailable(ctx_.host(), mnuDataItem[1].caption());
  };
  mnuDataItem[3].Click += [this] {
    if (ctx_.shell.tasks.showOptions) ctx_.shell.tasks.showOptions();
    else ShowCommandNotAvailable(ctx_.host(), mnuDataItem[3].caption());
  };
  mnuData.Click += [this] {
    const bool enabled = !ActiveWindowMinimised(ctx_);
    for (int i : {0, 1, 3}) mnuDataItem[i].setEnabled(enabled);
  };

  mnuVypocet.Click += [this] { EnableCalculationMenu(*this); };
  mnuGrafika.Click += [this] { EnableGraphicsMenu(*this); };
  mnuHelp.Click += [this] { EnableHelpMenu(*this); };

  WireItems(*this, mnuSouborItem, TaskFileMenuClick);
  WireItems(*this, mnuVypocetItem, TaskCalculationMenuClick);
  WireItems(*this, mnuGrafikaItem, TaskGraphicsMenuClick);
  WireItems(*this, mnuOknaItem, TaskWindowsMenuClick);
  WireItems(*this, mnuKatalItem, TaskCatalogueMenuClick);
  WireItems(*this, mnuHelpItem, TaskHelpMenuClick);
  // A recent task is opened by its path, as from the main window (an open one is refused with a notice).
  mnuRecentFile.wire([this](vbf::Menu& m) {
    m.Click += [this, &m] {
      if (m.index() >= 1 && ctx_.shell.tasks.openTaskByPath) ctx_.shell.tasks.openTaskByPath(m.caption());
    };
  });
}

}  // namespace taskwindow
