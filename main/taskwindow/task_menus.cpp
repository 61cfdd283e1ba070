// task_menus.cpp: the menus of the task window, and the data button that shares the task page's item.
#include "main/taskwindow/data_pages.h"
#include "main/taskwindow/mdichild_hestu.h"

namespace taskwindow {

void MDIchildHestu::wireMenus() {
  mnuVypocet.Click += [this] { CheckRequirementsOption(); };
  const auto open_task_page = [this] { (void)OpenDataPage(*this, ctx_.pages, {}); };
  imgData.Click += open_task_page;
  mnuDataItem[0].Click += open_task_page;
  // A minimised active task window offers none of the data items.
  mnuData.Click += [this] {
    const vbf::Form* active = ctx_.main.activeForm();
    const bool enabled = active == nullptr || active->windowState() != 1;
    for (int i : {0, 1, 3}) mnuDataItem[i].setEnabled(enabled);
  };
}

}  // namespace taskwindow
