// window_type_list.h: the task's window and door types (base + "DT7") as the new-opening page offers
// them: one entry per type with a U above 0, in file order, with what the opening takes over when the
// type is chosen. The file is read once per building of the list; a trailing partial record is not read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pages::openings {

struct WindowTypeEntry {
  int record = 0;
  std::string name;                  // trimmed; "Konstrukce č. <record>" for a blank name
  float uw = 0;
  std::optional<float> width, height, glazingFactor;  // none: the type gives U without dimensions
  float g = 0, slope = 90, emissivity = 0.9f;
  std::string code;                  // "IndivInput" for types of an older version
  float un20 = 0;                    // 0: none
  int change = 0;
};

[[nodiscard]] std::vector<WindowTypeEntry> LoadWindowTypes(const std::filesystem::path& taskBase);

}  // namespace pages::openings
