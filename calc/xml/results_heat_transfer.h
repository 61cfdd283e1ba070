// results_heat_transfer.h: the heat transfer sections of the evaluated building in the results file:
// the building's coefficients (HeatTransferCoeffs), its constructions (Constructions, written group by
// group in a fixed order, whatever the order of the construction list) and the annual heat loss of each
// group, which the energy balance reports. The mean transmittance is written by results_document.h.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "calc/protocol/building_coefficients.h"
#include "calc/protocol/construction_list_elements.h"
#include "calc/protocol/construction_lists.h"
#include "calc/xml/results_elements.h"
#include "platform/xml/xml_node.h"

namespace calc {

// The eight construction groups in the order of the results file: the list's group title and the
// file's group code.
struct ConstructionGroup {
  const char* Title;
  const char* Code;
};
inline constexpr std::array<ConstructionGroup, 8> kConstructionGroups{{
    {kGroupExternalWalls, "EXTERNAL_WALL"},
    {kGroupRoofs, "ROOF"},
    {kGroupFloorsOverExterior, "FLOOR_EXTERIOR"},
    {kGroupGround, "CONSTR_GROUND"},
    {kGroupUnheatedSpaces, "CONSTR_UNHEATED_SPACE"},
    {kGroupNeighbourBuilding, "CONSTR_NEIGHBOUR"},
    {kGroupOpenings, "WINDOW"},
    {kGroupCurtainWalls, "CURTAIN_WALL"},
}};

// Annual heat loss of the constructions of each group [kWh], in the order of kConstructionGroups.
using ConstructionGroupLosses = std::array<float, 8>;

// Writes one construction: appends Constr<number> below constructions for the row at position (0-based)
// of the construction list, with the row's group code.
using ConstructionWriter = std::function<void(platform::xml::Node constructions, int number, std::size_t position,
                                              std::string_view group_code)>;

// An element `name` below parent with the coefficients of building variant 1, 2 or 3: H, Hv and Ht with
// Ht, Hd, Hg, Hu, Hc, Hs (always 0) and Htj, every value in fixed(3).
void WriteBuildingCoefficients(ElementWriter parent, std::string_view name, const BuildingZones& b, int variant);

// HeatTransferCoeffs below evlBuilding with the evaluated building's coefficients.
[[nodiscard]] bool WriteHeatTransferCoefficients(platform::xml::Node evl_building, const BuildingZones& b,
                                                 char decimal_separator);

// Constructions below evlBuilding: one element per row of the eight groups, group by group in list order
// (the part rows of a curtain wall are left to the curtain wall's own element), then TotNumber. Returns
// the groups' annual losses; `ok` turns false when an element could not be added.
[[nodiscard]] ConstructionGroupLosses WriteConstructionsSection(platform::xml::Node evl_building,
                                                                const ConstructionLists& lists,
                                                                const ConstructionWriter& write_construction,
                                                                bool& ok);

}  // namespace calc
