// supplementary_protocols.h: the protocols the main program adds after a successful calculation, with
// the progress window frmInfoChart: the five protocols of the task's input data. Writers that fail are
// named in one notice at the end; the others are written whatever became of them.
#pragma once

#include <string>

namespace taskwindow {

struct TaskWindowContext;

void WriteSupplementaryProtocols(TaskWindowContext& ctx, const std::string& task_base);

}  // namespace taskwindow
