// results_reference_constructions.h: the constructions of the reference building in the results file
// (refBuilding/Constructions). The rows of the construction lists are chosen and ordered as for the
// evaluated building (group by group, curtain-wall parts left to the curtain wall, rows of no group left
// out); each carries the reference U-value and the heat transfer coefficients of both reference variants.
#pragma once

#include <cstddef>
#include <string_view>

#include "calc/protocol/construction_lists.h"
#include "platform/xml/xml_node.h"

namespace calc {

// Constr<number> below constructions for one row of the lists.
[[nodiscard]] bool WriteReferenceConstruction(platform::xml::Node constructions, int number, const ConstructionRow& row,
                                              std::string_view group_code, char decimal_separator);

// Appends Constructions with Constr1.. and TotNumber below the reference building's element.
[[nodiscard]] bool WriteReferenceConstructions(platform::xml::Node ref_building, const ConstructionLists& lists,
                                               char decimal_separator);

}  // namespace calc
