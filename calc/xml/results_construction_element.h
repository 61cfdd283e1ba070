// results_construction_element.h: one construction item of the evaluated building in the results file
// (Constr<n> below Constructions): its group, name, identifier, area, U-values, heat transfer
// coefficients, annual heat loss, the temperature of its warm side, the space on its cold side and the
// changed flag. A curtain wall also shows its transparent and opaque parts, the two part rows that the
// construction list keeps right after it.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "calc/protocol/construction_lists.h"
#include "platform/xml/xml_node.h"

namespace calc {

// Group code of a curtain wall, the only group whose items carry part elements.
inline constexpr std::string_view kCurtainWallGroupCode = "CURTAIN_WALL";

// Appends Constr<number> (number from 1) as the last child of constructions, from lists.Rows[position]
// and, for a curtain wall, the part rows at position + 1 and + 2. group_code is one of "EXTERNAL_WALL",
// "ROOF", "FLOOR_EXTERIOR", "CONSTR_GROUND", "CONSTR_UNHEATED_SPACE", "CONSTR_NEIGHBOUR", "WINDOW",
// "CURTAIN_WALL". False when position is outside the rows, number is below 1 or the document refuses
// an element.
[[nodiscard]] bool WriteConstructionXml(platform::xml::Node constructions, const ConstructionLists& lists,
                                        int number, std::size_t position,
                                        std::string_view group_code, char decimal_separator);

}  // namespace calc
