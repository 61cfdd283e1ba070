// supplementary_protocols.h: the protocols the main program adds after a successful calculation, with
// the progress window frmInfoChart: the five protocols of the task's input data, then the protocol of
// the solar collectors and the one of the photovoltaic systems, last the charts put into the
// calculation protocol. Writers that fail are named in one notice at the end; the others are written
// whatever became of them.
#pragma once

#include <functional>
#include <string>

namespace taskwindow {

struct TaskWindowContext;

struct SupplementaryProtocols {
  bool input = false;  // the protocols of the task's input data
  bool solar = false;  // the hourly protocols of the solar systems
  bool charts = false;  // the charts in the calculation protocol
  // Only the average heat transmittance was computed: neither the solar protocols nor the charts are
  // made, though their steps still count on the bar.
  bool transmittanceOnly = false;
  std::function<void()> embedCharts;  // puts the charts into the calculation protocol
};

void WriteSupplementaryProtocols(TaskWindowContext& ctx, const std::string& task_base,
                                 const SupplementaryProtocols& which);

}  // namespace taskwindow
