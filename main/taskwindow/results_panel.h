// results_panel.h: the four indicators of the task window's results panel (Uem, total delivered
// energy, primary energy, modified elements) with the verdicts of the last calculation against decree
// 264/2020 and the tooltips that explain them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/host/host.h"

namespace taskwindow {

enum class IndicatorState { Fulfilled = 1, NotFulfilled = 2, NoRequirement = 3, NotEvaluable = 4 };

struct ResultsPanel {
  std::array<IndicatorState, 4> states{IndicatorState::Fulfilled, IndicatorState::Fulfilled,
                                       IndicatorState::Fulfilled, IndicatorState::Fulfilled};
  std::array<std::string, 4> tooltips;
};

// Mode 0: no usable results, the pictures follow the requirement choice of the task record; mode 1:
// that choice is out of range; mode 2: the results' own requirement and assessment decide.
[[nodiscard]] ResultsPanel ComputeResultsPanel(vbf::Host& host, const std::string& task_base, int16_t mode,
                                               int16_t requirement, char decimal_separator);

// The shipped picture file of a state (a 16x16 disc on the mask colour).
[[nodiscard]] std::string IndicatorPicture(IndicatorState state);

}  // namespace taskwindow
