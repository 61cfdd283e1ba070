// task_window_buttons.cpp: the output buttons of the task window.
#include "main/taskwindow/calculation_launch.h"
#include "main/taskwindow/mdichild_hestu.h"

namespace taskwindow {

void MDIchildHestu::wireOutputButtons() {
  imgVypocet.Click += [this] { CalculateTask(*this); };
}

}  // namespace taskwindow
