// surface_azimuth.cpp: orientation text of an element to the azimuth of its surface.
#include "common/solar/surface_azimuth.h"

#include <cstddef>

namespace common::solar {
namespace {

constexpr std::size_t kLongestCode = 6;  // "AZIMUT", the longest code there is

// The text trimmed of blanks with a-z folded to upper case, in `folded`; empty for a text too long to
// be a code. Read for every window and hour, so nothing is allocated.
std::string_view FoldedCode(std::string_view text, char (&folded)[kLongestCode]) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.size() > kLongestCode) return {};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    folded[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return {folded, text.size()};
}

}  // namespace

float ParseAzimuth(std::string_view orientation, float azimuth) {
  char folded[kLongestCode];
  const std::string_view code = FoldedCode(orientation, folded);
  if (code == "AZIMUT") return azimuth;
  float value = 0.0f;
  return CompassCodeAzimuth(code, value) ? value : 0.0f;
}

float SolarSystemAzimuth(std::string_view code, float azimuth) {
  char folded[kLongestCode];
  float value = 0.0f;
  if (!CompassCodeAzimuth(FoldedCode(code, folded), value)) return azimuth;
  return value == 180.0f ? value : -value;  // the surface's east-positive azimuth mirrored
}

}  // namespace common::solar
