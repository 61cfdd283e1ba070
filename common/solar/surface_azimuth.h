// surface_azimuth.h: azimuth of a surface from the orientation text of an element record. The Czech
// compass codes: "J" south, "S" north, "V" east, "Z" west and their pairs; "AZIMUT" takes the azimuth
// entered beside the text.
#pragma once

#include <string_view>

namespace common::solar {

// Surface azimuth [deg, south 0, east positive]: "S" 180, "SV" 135, "V" 90, "JV" 45, "J" 0, "JZ" −45,
// "Z" −90, "SZ" −135 (trimmed, letters a–z folded to upper case); "AZIMUT" returns `azimuth`; any other
// text (the horizontal "H" among them) returns 0.
[[nodiscard]] float ParseAzimuth(std::string_view orientation, float azimuth);

// The azimuth of one of the eight compass codes, compared exactly as given (already trimmed and in
// upper case); false for any other text.
[[nodiscard]] bool CompassCodeAzimuth(std::string_view code, float& azimuth);

}  // namespace common::solar
