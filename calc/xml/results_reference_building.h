// results_reference_building.h: the reference building's section of the results file (refBuilding
// below Building): the mean heating temperature, the included zones with their reference values, the
// heat transfer coefficients and mean transmittances of both reference variants (the requirements of
// 2022 first, then the task's reference level), the constructions and, outside the limited calculation,
// the energy results: heating balance, needs, energy use by purpose, the carriers, primary energy and
// CO2 of the reference building.
//
// The caller runs it once the reference variants are complete: ReferenceBuildingABC then holds the
// variant of the 2022 requirements (a copy of ReferenceBuilding when the task's reference level is 2)
// and the construction lists carry the reference columns.
#pragma once

#include "calc/model/run_context.h"
#include "calc/protocol/construction_lists.h"
#include "calc/xml/results_elements.h"
#include "platform/xml/xml_node.h"

namespace calc {

// Appends refBuilding as the last child of root (Building). False when an element cannot be added.
[[nodiscard]] bool WriteReferenceBuildingResults(platform::xml::Node root, const RunContext& rc,
                                                 const ConstructionLists& lists, char decimal_separator);

// The parts of refBuilding, each below the given refBuilding element.
void WriteReferenceZones(ElementWriter ref_building, const RunContext& rc);
void WriteReferenceHeatTransfer(ElementWriter ref_building, const RunContext& rc);
void WriteReferenceEnergyResults(ElementWriter ref_building, const RunContext& rc);

}  // namespace calc
