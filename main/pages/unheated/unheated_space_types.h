// unheated_space_types.h: the task's types an unheated space's rows take: compositions (DT6) for the
// opaque rows and the approximate construction, window types (DT7, "¨ " before the name) and
// curtain-wall types (DT8, "° ") for the opening rows and the approximate construction. The lists are
// the ones the opaque page and the zone-interface page build, read once per building of the lists.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/pages/opaque/construction_type_list.h"
#include "main/pages/zoneinterfaces/interface_types.h"

namespace pages::unheated {

using OpaqueTypeEntry = opaque::ConstructionTypeEntry;
// A window or curtain-wall type as an opening row takes it.
struct GlazedTypeEntry : zoneinterfaces::InterfaceTypeChoice {
  // The entry of the opening rows' pickers, which is what a row stores: a window type by its name
  // alone, a curtain-wall type with its "° " (the list of the approximate construction keeps `text`).
  std::string picker;
  float g = 0, emissivity = 0;
  std::optional<float> area;         // of one window or section; nullopt: the type fixes none
  std::optional<float> glazedShare;  // the glazing factor; nullopt: the type fixes none
  float un20 = 0;                    // the type's own U,N,20 (curtain walls: weighted by their parts' areas)
};

// The area-weighted U,N,20 of a curtain wall's transparent and opaque parts; 0 without area.
[[nodiscard]] float CurtainWallUN20(float areaTransparent, float areaOpaque, float un20Transparent, float un20Opaque);

// The window and curtain-wall types with a U above 0, windows first.
[[nodiscard]] std::vector<GlazedTypeEntry> LoadGlazedTypes(const std::filesystem::path& taskBase);

// The task's type files (base + "DT6", "DT7", "DT8") that are there but cannot be read: their types
// are missing from the lists, which hold the other files' types in full.
[[nodiscard]] std::vector<std::filesystem::path> UnreadableTypeFiles(const std::filesystem::path& taskBase);

// The message naming an unreadable type file.
[[nodiscard]] std::string UnreadableTypeFileMessage(const std::filesystem::path& file);

// The last entry of a list whose trimmed text equals the trimmed name (case counts); -1 when none does.
[[nodiscard]] int FindEntry(const std::vector<std::string>& entries, std::string_view name);

}  // namespace pages::unheated
