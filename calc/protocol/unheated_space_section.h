// unheated_space_section.h: the protocol section "PARAMETRY NEVYTÁPĚNÉHO PROSTORU Č." that shows, for
// every unheated space of the task's energy-use file, its lighting, its ventilation device and its
// other electricity with the yearly delivered energies of the building variant.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "calc/model/run_context.h"
#include "calc/hourly/unheated_space_results.h"

namespace calc {

// The lines of one space in building variant 1..3, numbers with `separator`.
[[nodiscard]] std::vector<std::string> UnheatedSpaceUseSectionLines(const UnheatedSpaceUse& use, int variant,
                                                                    char separator);

// Appends the lines of every space, in order, to the open protocol, with the user's decimal
// separator. The evaluated and the reference building write (variants 1 and 2); the reference
// building for NZEB 2022 writes no protocol. A write failure throws FatalError.
void WriteUnheatedSpaceUseSection(const RunContext& rc, int variant, std::span<const UnheatedSpaceUse> uses);

}  // namespace calc
