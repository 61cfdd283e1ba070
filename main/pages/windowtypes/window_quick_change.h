// window_quick_change.h: the two quick changes of many window types at once, on the records of the
// type file: whole windows (a new U and g, and possibly a new name, for the types whose U is entered
// directly) and frame and glazing values (a value the types hold replaced by another, the U of the
// types calculated from their parts recalculated).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/records/window_type_record.h"

namespace windowtypes {

// --- Whole windows -------------------------------------------------------------------------------

// The names the choice offers: each type with a directly entered U, trimmed, the first of a name
// (compared trimmed, any case) in file order.
[[nodiscard]] std::vector<std::string> DirectlyEnteredNames(const std::vector<common::records::WindowTypeRecord>& types);

// A type's name against the chosen text, both trimmed and in upper case: equal, or (containing)
// holding the text.
[[nodiscard]] bool NameMatches(std::string_view name, std::string_view text, bool containing);

struct WholeWindowChange {
  std::string text;         // the chosen name or part of a name
  bool all = false;         // every directly entered type, whatever its name
  bool containing = false;  // names holding the text, else the equal name
  std::optional<std::string> newName;  // the types renamed (only when the name is not kept)
  float u = 0, g = 0;
  int target = 0;  // 0: every form; else the one form number (1-based)
};

// Applies the change to the directly entered types of the target (their U, which is also their U at
// the standard size, and g); returns how many changed.
int ApplyWholeWindowChange(std::vector<common::records::WindowTypeRecord>& types, const WholeWindowChange& change);

// --- Frame and glazing values --------------------------------------------------------------------

// The six quantities of the change, in the dialog's row order.
enum FrameGlazingQuantity { kGlazingU, kFrameU, kEdgePsi, kSecondGlazingU, kSecondEdgePsi, kDeclaredU, kQuantities };

// The values each quantity holds in the types (above 0, each once within 0.0001 of the texts already
// listed, as the lists show them: "###0.00#"), in the order of their first occurrence.
[[nodiscard]] std::array<std::vector<std::string>, kQuantities> OfferedFrameGlazingValues(
    const std::vector<common::records::WindowTypeRecord>& types, char decimalSeparator);

struct FrameGlazingRequest {
  std::array<std::optional<std::pair<float, float>>, kQuantities> replace;  // old -> new
  std::optional<float> g;  // the new g of the types whose glazing U is replaced
};

// Replaces the requested values (each within 0.0001 of its old value, rounded to four decimals) in the
// quantities each type uses and recalculates the U of changed types calculated from their parts;
// returns the number of values changed.
int ApplyFrameGlazingChange(std::vector<common::records::WindowTypeRecord>& types, const FrameGlazingRequest& request);

}  // namespace windowtypes
