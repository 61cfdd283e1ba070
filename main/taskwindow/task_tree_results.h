// task_tree_results.h: the results branch of the task tree: the main results of the last calculation
// per square metre of the reference area, and the number patterns of the window ("##0", "##0.00",
// "####0.0": rounded, the locale's decimal separator, no grouping).
#pragma once

#include <string>

#include "main/taskwindow/result_summary.h"
#include "platform/forms/tree_view.h"

namespace taskwindow {

// The value with `decimals` decimals ("##0", "##0.00"), as the protocols print a single-precision value.
[[nodiscard]] std::string PatternNumber(double value, int decimals, char decimal_separator);

// Adds the nodes of the results branch for a usable summary (or the two nodes of unusable results when
// `usable` is false). Opens the branch when `open_results`, the breakdown when `open_breakdown`.
void AddResultsNodes(vbf::TreeView& tree, const ResultSummary& s, bool usable, bool open_results, bool open_breakdown,
                     char decimal_separator);

}  // namespace taskwindow
