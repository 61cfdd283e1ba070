// hourly_cell.h: the number in one cell of the system's hourly CSV files (climate, zone and profile
// files). Files written under either locale are read alike: "." and "," both work as the decimal
// separator. Lenient by design, as every reader of these files is: an empty cell or one that does
// not convert reads as 0, never as an error.
#pragma once

#include <optional>
#include <string_view>

namespace common {

// The cell's text as a single-precision number ("" and unconvertible text give 0).
float HourlyCellNumber(std::string_view text);

// The cell's number rounded to the nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4);
// nullopt when the result does not fit a byte (below 0, above 255) or is not finite.
std::optional<unsigned char> HourlyCellByte(std::string_view text);

}  // namespace common
