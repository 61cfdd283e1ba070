// program_services.h: the resistance calculator's lookups as the program provides them: the material
// catalogue window, the construction catalogue (an opaque construction taken), and the layer
// conductivity window pre-filled from the calculator's row.
#pragma once

#include "main/calculators/thermalresistance/resistance_services.h"
#include "main/shell/shell_state.h"
#include "platform/forms/runtime.h"

namespace calculators {

[[nodiscard]] ResistanceCalculatorServices ProgramResistanceServices(vbf::Runtime& rt, shell::ShellState& state);

}  // namespace calculators
