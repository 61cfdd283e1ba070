// task_menus_commands.cpp: what the items of the task window's menus do. The task commands of the File
// menu and the about box come through the main program's task hooks, the catalogues and the help pages
// through the main window's own commands, the other modules through the module launch; what other
// parts carry out for the task window comes through its context's menu commands.
#include <string>
#include <string_view>

#include "main/shell/evaluation_module.h"
#include "main/shell/options_dialog.h"
#include "main/shell/window_placement.h"
#include "main/taskwindow/calculation_launch.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/module_launch.h"
#include "main/taskwindow/output_status.h"
#include "main/taskwindow/task_menus.h"

namespace taskwindow {
namespace {

// The chart letter of each Graphics item; '\0' for separators.
constexpr char kChartLetters[] = {'r', '\0', 'd', 'm', 'p', '\0', 'b', 'e', 'g', '\0', 'k', 's'};

void RunTaskHook(MDIchildHestu& window, const std::function<void(std::string_view)>& hook, const vbf::Menu& item) {
  if (hook) hook(shell::kTaskExtension);
  else ShowCommandNotAvailable(window.context().host(), item.caption());
}

void RunHook(MDIchildHestu& window, const std::function<void()>& hook, const vbf::Menu& item) {
  if (hook) hook();
  else ShowCommandNotAvailable(window.context().host(), item.caption());
}

void RunCommand(MDIchildHestu& window, const TaskMenuCommand& command, const vbf::Menu& item) {
  if (command) command(window);
  else ShowCommandNotAvailable(window.context().host(), item.caption());
}

// The options dialog opened on its calculation tab.
void ShowCalculationOptions(TaskWindowContext& ctx) {
  shell::frmVolby dialog(ctx.rt, ctx.shell);
  dialog.load();
  shell::PlaceForm(dialog, ctx.shell.placement());
  dialog.SSTab1.setTab(1);
  dialog.show(true);
  // OK and Storno unload the dialog themselves; this covers a dialog that was only hidden.
  if (dialog.loaded()) (void)dialog.unload();
}

}  // namespace

void ShowNotYetAvailable(vbf::Host& host, const std::string& text, const std::string& title) {
  host.beep();
  host.msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, title);
}

void ShowCommandNotAvailable(vbf::Host& host, const std::string& caption) {
  ShowNotYetAvailable(host, "Funkce „" + caption + "“ není bohužel zatím k dispozici.", "Upozornění");
}

void TaskFileMenuClick(MDIchildHestu& window, int index) {
  TaskWindowContext& ctx = window.context();
  const shell::TaskCommandHooks& tasks = ctx.shell.tasks;
  const vbf::Menu& item = window.mnuSouborItem[index];
  switch (index) {
    case 0: RunTaskHook(window, tasks.createNewTask, item); break;
    case 1: RunTaskHook(window, tasks.openTaskWithDialog, item); break;
    case 2: RunTaskHook(window, tasks.openTaskFromStartDialog, item); break;
    case 4: RunHook(window, tasks.importZorodor, item); break;
    case 5: RunHook(window, tasks.importPreviousVersionTask, item); break;
    case 8: (void)window.unload(); break;  // the window's own closing sequence
    case 10: RunCommand(window, ctx.commands.saveTaskAs, item); break;
    case 11: RunCommand(window, ctx.commands.exportTaskToZip, item); break;
    case 13: (void)ctx.main.unload(); break;
    default: break;
  }
}

void TaskCalculationMenuClick(MDIchildHestu& window, int index) {
  TaskWindowContext& ctx = window.context();
  const TaskMenuCommands& commands = ctx.commands;
  const vbf::Menu& item = window.mnuVypocetItem[index];
  const std::string base = window.taskBase();
  switch (index) {
    case 0: CalculateTask(window); return;  // refreshes the output status and the tree itself
    case 5:
      if (!OpenTaskProtocols(ctx.host(), ctx.shell, base)) return;  // a failed run: no refresh
      break;
    case 7: shell::StartEvaluationModule(ctx.host(), ctx.shell, base); break;
    case 8: RunCommand(window, commands.writeReferenceBuildingProtocol, item); break;
    case 12: RunCommand(window, commands.compareVariants, item); break;
    case 15: RunCommand(window, commands.createCertificate, item); break;
    case 16: RunCommand(window, commands.createEnvelopeLabel, item); break;
    case 21: ShowCalculationOptions(ctx); break;
    default: return;
  }
  ShowOutputStatus(ctx.main.Status, base);
}

void TaskGraphicsMenuClick(MDIchildHestu& window, int index) {
  if (index < 0 || index >= static_cast<int>(sizeof kChartLetters) || kChartLetters[index] == '\0') return;
  TaskWindowContext& ctx = window.context();
  StartGraphicsModule(ctx.host(), ctx.shell, window.taskBase(), kChartLetters[index]);
}

void TaskWindowsMenuClick(MDIchildHestu& window, int index) {
  constexpr int kArrangements[] = {0, 1, 3};  // cascade, tile horizontally, arrange icons
  if (index >= 0 && index < 3) window.context().main.arrange(kArrangements[index]);
}

void TaskCatalogueMenuClick(MDIchildHestu& window, int index) {
  TaskWindowContext& ctx = window.context();
  if (index == 7) {
    ShowNotYetAvailable(ctx.host(), "Katalog hodinových profilů užívání není bohužel zatím k dispozici.",
                        "Katalog hodinových profilů");
    return;
  }
  // The same catalogue windows and checks as the main window's Catalogue menu.
  ctx.main.mnuKatalItem_Click(index);
}

void TaskHelpMenuClick(MDIchildHestu& window, int index) {
  TaskWindowContext& ctx = window.context();
  switch (index) {
    case 0:
    case 1: ctx.main.mnuNapovedaItem_Click(index); break;  // the help contents and index
    case 3: StartRequirementsTable(ctx.host(), ctx.shell); break;
    case 5: RunHook(window, ctx.shell.tasks.showAbout, window.mnuHelpItem[index]); break;
    default: break;
  }
}

}  // namespace taskwindow
