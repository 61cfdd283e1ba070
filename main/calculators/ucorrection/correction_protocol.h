// correction_protocol.h: the RTF protocol of the systematic-bridge calculation (EN ISO 6946, 6.7.2):
// the inputs of each section, the limits R'T and R''T, the resulting R and U, the comparison value of
// ČSN 73 0540-4 (1994) and a warning when the limits lie more than 25 % apart.
#pragma once

#include <string>

#include "main/calculators/ucorrection/section_bridges.h"

namespace calculators {

// The protocol's lines (UTF-8, each ended by CR LF); `programLine` is the program's name, version and
// edition of the last line.
[[nodiscard]] std::string CorrectionProtocolText(const SectionInputs& in, const SectionLayerTable& table,
                                                 const std::string& programLine, char separator);

}  // namespace calculators
