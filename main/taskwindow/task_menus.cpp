// task_menus.cpp: the menus of the task window.
#include "main/taskwindow/mdichild_hestu.h"

namespace taskwindow {

void MDIchildHestu::wireMenus() {
  mnuVypocet.Click += [this] { CheckRequirementsOption(); };
}

}  // namespace taskwindow
