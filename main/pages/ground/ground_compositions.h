// ground_compositions.h: the construction types a ground-contact form takes its floor and basement wall
// from: the task's compositions (base + "DT6") whose thermal resistance can be worked out, with what a
// choice copies into the form (R without surface resistances, U, requirement code, U,N,20 and the
// changed-construction status). Read once per filling of the page's lists.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pages::ground {

struct GroundComposition {
  std::string name;      // the entry text: the trimmed name, or "Konstrukce č. n" for an unnamed type
  float r = 0, u = 0;    // as the lists hold them: R "#0.00#", U "#0.000"
  std::string code;      // "IndivInput" for a type of an older version
  bool hasUN20 = false;  // an older version gives no U,N,20
  float un20 = 0;        // "###0.00#"
  int changeCode = 0;    // the type's changed-construction status 0..4
};

// The offered types in file order. A missing or empty file offers none, a cut-off tail is left out; a type without layer resistance
// or direct U, and one whose corrected U comes to 0 or below (no finite resistance), is not offered.
[[nodiscard]] std::vector<GroundComposition> LoadGroundCompositions(const std::filesystem::path& taskBase);

// The last entry whose name equals the trimmed text; -1 when none does or the text is empty.
[[nodiscard]] int FindComposition(const std::vector<GroundComposition>& list, std::string_view text);

}  // namespace pages::ground
