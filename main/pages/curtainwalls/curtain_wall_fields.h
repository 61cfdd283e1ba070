// curtain_wall_fields.h: the number boxes of the curtain-wall page as data: which record field each
// txtNumber and txtNum member shows, with the pattern it is shown with, and for the editable txtNumber
// members the pattern on leaving, the usual limits, the clamping and the name in the limits warning.
#pragma once

#include <span>
#include <string_view>

namespace pages::curtainwalls {

enum class Clamp {
  None,
  ZeroToOne,  // below 0 becomes "0", above 1 becomes "1"
  NoNegative  // below 0 becomes "0"
};

struct NumberField {
  int index;
  std::string_view field;        // CurtainWallRecord field
  std::string_view showPattern;  // when a form is shown
  bool editable = false;
  std::string_view leavePattern = {};
  float lower = 0, upper = 0;
  Clamp clamp = Clamp::None;
  int nameText = 0;              // the quantity in the limits warning; 0: the field never keeps a marker
  bool refreshesRow = false;     // a change refreshes the selected overview row
  int helpTag = 0;
};

// txtNumber members that exist, in the order a form shows them.
[[nodiscard]] std::span<const NumberField> CurtainWallNumbers();
// txtNum members 0..15 (display only, filled by the type choice and the record).
[[nodiscard]] std::span<const NumberField> CurtainWallTypeValues();
[[nodiscard]] const NumberField* FindNumberField(int index);

// The keys under "LastDataBlinds" that remember txtNumber members 4, 6, 21 and 33; "" for others.
[[nodiscard]] std::string_view RememberedKeyOf(int index);

}  // namespace pages::curtainwalls
