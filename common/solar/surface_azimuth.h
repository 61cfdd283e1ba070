// surface_azimuth.h: azimuth of a surface from the orientation text of an element record. The Czech
// compass codes: "J" south, "S" north, "V" east, "Z" west and their pairs; "AZIMUT" takes the azimuth
// entered beside the text.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace common::solar {

// Surface azimuth [deg, south 0, east positive]: "S" 180, "SV" 135, "V" 90, "JV" 45, "J" 0, "JZ" −45,
// "Z" −90, "SZ" −135 (trimmed, letters a–z folded to upper case); "AZIMUT" returns `azimuth`; any other
// text (the horizontal "H" among them) returns 0.
[[nodiscard]] float ParseAzimuth(std::string_view orientation, float azimuth);

// Azimuth of the plane of a solar system (photovoltaic panels, collectors) [deg, south 0, WEST positive,
// solar_plane.h's convention]: "J" 0, "JZ" 45, "Z" 90, "SZ" 135, "S" 180, "JV" −45, "V" −90, "SV" −135
// (trimmed, any case); any other code returns `azimuth` unchanged.
[[nodiscard]] float SolarSystemAzimuth(std::string_view code, float azimuth);

// The eight compass codes and their azimuths [deg].
inline constexpr std::array<std::pair<std::string_view, float>, 8> kCompassCodes = {{
    {"S", 180.0f}, {"SV", 135.0f}, {"V", 90.0f}, {"JV", 45.0f},
    {"J", 0.0f}, {"JZ", -45.0f}, {"Z", -90.0f}, {"SZ", -135.0f},
}};

// The azimuth of one of the eight compass codes, compared exactly as given (already trimmed, letter
// case as stored); false for any other text. Inline so that callers need no link to this library.
[[nodiscard]] constexpr bool CompassCodeAzimuth(std::string_view code, float& azimuth) {
  for (const auto& [text, value] : kCompassCodes) {
    if (code == text) {
      azimuth = value;
      return true;
    }
  }
  return false;
}

}  // namespace common::solar
