// task_tree.cpp: the tree of the task's contents.
#include "main/taskwindow/mdichild_hestu.h"

namespace taskwindow {

void MDIchildHestu::BuildTaskTree() { TreeView1.clear(); }

void MDIchildHestu::TreeView1_DblClick() {}

}  // namespace taskwindow
