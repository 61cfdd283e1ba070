// construction_type_list.h: the task's construction types (base + "DT6") as the opaque page offers
// them: one entry per type whose U can be determined, in file order, with the values the page takes
// over when the user picks the type. The file is read once per building of the list.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pages::opaque {

struct ConstructionTypeEntry {
  int record = 0;          // the type's record number in DT6, from 1
  std::string name;        // trimmed; "Konstrukce č. <record>" for a blank name
  float u = 0;             // W/(m2K)
  bool givenU = false;     // U entered with the type, not computed from its layers
  float emissivity = 0.9f;
  bool doubleSkin = false;
  std::string code;        // requirement-type code, trimmed
  float un20 = 0;          // 0: none stored with the type
  float absorptance = 0.6f;
  int change = 0;          // the type's change indicator
};

// A missing or empty file, or one that cannot be read, gives no entries (never a part of them).
[[nodiscard]] std::vector<ConstructionTypeEntry> LoadConstructionTypes(const std::filesystem::path& taskBase);

// Index of the last entry whose name equals the trimmed name exactly; -1 when none does.
[[nodiscard]] int FindConstructionTypeIndex(const std::vector<ConstructionTypeEntry>& types, std::string_view name);

// The emissivity of a type: the stored one inside (0, 1); 0.9 for a direct U; for a layered type the
// value its external surface resistance implies (0.9 for the standard resistances).
[[nodiscard]] float TypeEmissivity(float stored, bool directU, float rsi, float rse);

}  // namespace pages::opaque
