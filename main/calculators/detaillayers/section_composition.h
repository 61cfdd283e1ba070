// section_composition.h: the compositions of the sections of a construction detail (up to four, 15
// rows each) and the exchange with frmSkladba that edits one of them. Only the rows in use enter a
// calculation; the others keep their values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "main/calculators/detaillayers/frm_skladba.h"

namespace detaillayers {

struct DetailLayerRow {
  int16_t inUse = 0;
  std::string name;
  float thickness = 0;  // d [m]
  float lambda = 0;     // [W/(m·K)]
};
using SectionComposition = std::array<DetailLayerRow, kLayerRows>;

// True when a row is in use with a positive thickness and conductivity.
[[nodiscard]] bool HasUsableLayer(const SectionComposition& rows);

// Section `section` (1..4) edited in a fresh frmSkladba: section 1 without a usable layer starts as a
// copy of the page's rows; OK brings the rows back as the dialog shows them, Storno leaves them as
// they were. True when the rows were taken back.
bool EditSectionComposition(vbf::Runtime& rt, shell::ShellState& state, int section, SectionComposition& rows,
                            const PageLayerSource& page);

}  // namespace detaillayers
