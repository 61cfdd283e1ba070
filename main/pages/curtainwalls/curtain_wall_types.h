// curtain_wall_types.h: the curtain-wall types the page offers, from the task's base + "DT8": one entry
// per type with a section U above 0, a positive section area and non-negative part U-values, its text
// the trimmed name or "Konstrukce č. n", and its values rounded through the patterns the page keeps
// them with. The type choice copies them into a form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pages::curtainwalls {

struct CurtainWallTypeChoice {
  std::string text;
  float sectionU = 0, slope = 0, areaTransparent = 0, areaOpaque = 0, uTransparent = 0, uOpaque = 0, g = 0,
        glazingFactor = 0, jointLength = 0, jointPermeability = 0, width = 0, emissivityGlazing = 0,
        emissivityPanel = 0;
  std::string code;
  float un20Transparent = 0, un20Opaque = 0;
  int changeCode = 0;
  float absorptance = 0.6f;
};

[[nodiscard]] std::vector<CurtainWallTypeChoice> LoadCurtainWallTypes(const std::string& task_base);

// The index of the last entry whose trimmed text equals the trimmed name (case counts), or -1.
[[nodiscard]] int FindTypeEntry(const std::vector<CurtainWallTypeChoice>& types, std::string_view name);

}  // namespace pages::curtainwalls
