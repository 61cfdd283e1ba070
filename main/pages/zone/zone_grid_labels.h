// zone_grid_labels.h: the display names of the codes the zone page keeps in its equipment grids and
// construction lists (energy carriers, kinds of heat source, cooling-source types, fan types, collector
// types, orientations, requirement types). An unknown code gives the empty text; an unknown
// orientation "Neznámá".
#pragma once

#include <string>
#include <string_view>

namespace pages::zone {

[[nodiscard]] std::string EnergyCarrierLabel(int code);      // 0..13
[[nodiscard]] std::string HeatSourceKindLabel(int code);     // 0..3
[[nodiscard]] std::string CoolingSourceTypeLabel(int code);  // 0..12
[[nodiscard]] std::string FanTypeLabel(int code);            // 0..5
[[nodiscard]] std::string CollectorTypeLabel(int code);      // 0..4
[[nodiscard]] std::string OrientationLabel(int code);        // 0..8
[[nodiscard]] std::string ConstructionTypeLabel(std::string_view code);

// The carrier a list shows: its label, or for the general carrier (13) the user's own name; trimmed.
[[nodiscard]] std::string CarrierShown(int code, std::string_view ownName);

}  // namespace pages::zone
