// results_panel_window.cpp: the results panel's pictures and tooltips on the task window.
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/results_panel.h"

namespace taskwindow {

void MDIchildHestu::ShowResultsPanel(int16_t mode, int16_t requirement) {
  for (int i = 0; i < 4; ++i) TaskToolTip.ToolText(pnlResult[i], "");
  const ResultsPanel panel = ComputeResultsPanel(ctx_.host(), taskBase(), mode, requirement, ctx_.shell.decimalSeparator());
  for (int i = 0; i < 4; ++i) {
    Image3[i].setPicture(IndicatorPicture(panel.states[static_cast<std::size_t>(i)]));
    TaskToolTip.ToolText(pnlResult[i], panel.tooltips[static_cast<std::size_t>(i)]);
  }
}

}  // namespace taskwindow
