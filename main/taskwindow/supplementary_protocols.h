// supplementary_protocols.h: the protocols the main program adds after a successful calculation, with
// the progress window frmInfoChart: the five protocols of the task's input data, then the protocol of
// the solar collectors and the one of the photovoltaic systems. Writers that fail are named in one
// notice at the end; the others are written whatever became of them.
#pragma once

#include <string>

namespace taskwindow {

struct TaskWindowContext;

struct SupplementaryProtocols {
  bool input = false;  // the protocols of the task's input data
  bool solar = false;  // the hourly protocols of the solar systems
};

void WriteSupplementaryProtocols(TaskWindowContext& ctx, const std::string& task_base,
                                 const SupplementaryProtocols& which);

}  // namespace taskwindow
