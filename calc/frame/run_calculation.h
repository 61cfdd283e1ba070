// run_calculation.h: the calculation sequence as far as the module has it: the memory check, the clocks,
// the error marker of an earlier run, the deletion of earlier outputs, the task record and the check of
// every record file, and the end of the run.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/frame/run_context.h"

namespace calc {

// Smallest available physical memory for a run [bytes].
inline constexpr std::uint64_t kMinimumAvailableMemory = 36'000'000;
inline constexpr const char* kLowMemoryMessage =
    "Dostupná kapacita paměti je nižší než 34 MB, výpočet bohužel nelze spustit.";
inline constexpr const char* kEndOfCalculationText = "Ukončení výpočtu";

// Available physical memory of the machine, when the system tells it.
[[nodiscard]] std::optional<std::uint64_t> AvailablePhysicalMemory();

// The whole run on the worker thread; fatal errors leave as FatalError.
void RunCalculation(RunContext& context);

}  // namespace calc
