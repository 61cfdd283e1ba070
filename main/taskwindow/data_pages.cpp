// data_pages.cpp: the task window's opening of the task page: the page framework's opening protocol
// over the task file, the outputs deleted when the data changed, then the tree and the output status
// refreshed.
#include "main/taskwindow/data_pages.h"

#include <cstdlib>

#include "main/ui/open_data_page.h"
#include "main/shell/calculation_outputs.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/output_status.h"

namespace taskwindow {

bool DataPages::Show(MDIchildHestu& window, const DataPageTarget& target) const {
  const auto page = pages_.find(target.kind);
  if (page == pages_.end() || !page->second) return false;
  return page->second(window, target);
}

bool OpenDataPage(MDIchildHestu& window, const DataPages& pages, const DataPageTarget& target) {
  auto& ctx = window.context();
  vbf::Host& host = ctx.host();
  const std::string base = window.taskBase();
  const bool check_changes = ctx.shell.options.DataChangeCheck;
  bool modified = false;
  // The page is loaded and open under the hourglass: over the main window for the task page itself,
  // over the task window while the task page relays to a page behind it.
  vbf::Form& waiting = target.kind == DataPageKind::Task ? static_cast<vbf::Form&>(ctx.main) : window;
  const auto opening = pages::OpenDataPage(host, base, pages::kTaskPageRow, check_changes, [&] {
    waiting.setMousePointer(vbf::kHourglassPointer);
    modified = pages.Show(window, target);
    waiting.setMousePointer(0);
    // The task file is compared with its working copy under the main window's hourglass.
    if (check_changes) ctx.main.setMousePointer(vbf::kHourglassPointer);
  });
  if (check_changes && opening.opened) ctx.main.setMousePointer(0);
  if (opening.openFailed) return true;
  if (!opening.opened) return false;
  if (check_changes && (modified || opening.changed)) {
    const int zones = std::atoi(window.PZ.caption().c_str());
    (void)shell::DeleteCalculationOutputs(host, base, zones);
    host.doEventsWithoutInput();  // the closed page goes from the screen before the tree is built again
  }
  window.BuildTaskTree();
  ShowOutputStatus(ctx.main.Status, base);
  return false;
}

}  // namespace taskwindow
