// interface_types.h: the construction types a zone-interface row can take: the task's compositions
// (DT6) by name, its window and door types (DT7) behind "¨ " and its curtain-wall types (DT8) behind
// "° ", each with what a row copies from it. Each type file is read once per building of the list.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pages::zoneinterfaces {

enum class InterfaceTypeKind { Composition, Window, CurtainWall };

struct InterfaceTypeChoice {
  InterfaceTypeKind kind;
  int record;        // the type's record number in its file, from 1
  std::string text;  // the list entry, with its prefix; what the row stores
  float u;
  std::string code;  // requirement code ("IndivInput" for compositions and windows of older versions)
  // Curtain walls: the transparent and opaque areas and their U,N,20; 0 for the other kinds.
  float areaTransparent = 0, areaOpaque = 0, un20Transparent = 0, un20Opaque = 0;
  int changeCode = 0;
};

// Compositions with a U above 0 (stored, or from the counted layers of the first fifteen), then window
// and curtain-wall types with a U above 0. A missing or unreadable file adds nothing; a cut-off last
// record is none.
[[nodiscard]] std::vector<InterfaceTypeChoice> LoadInterfaceTypeChoices(const std::filesystem::path& taskBase);

// The last entry whose text equals the trimmed name exactly; -1 when none does.
[[nodiscard]] int FindTypeChoice(const std::vector<InterfaceTypeChoice>& choices, std::string_view name);

}  // namespace pages::zoneinterfaces
