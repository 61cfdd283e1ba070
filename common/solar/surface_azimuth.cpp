// surface_azimuth.cpp: orientation text of an element to the azimuth of its surface.
#include "common/solar/surface_azimuth.h"

#include <string>

namespace common::solar {
namespace {

std::string TrimmedUpper(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  std::string out(text.substr(first, last - first + 1));
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace

// Read for every window and hour: the trimmed code is folded on the stack, since no code it can be
// is longer than "AZIMUT".
float ParseAzimuth(std::string_view orientation, float azimuth) {
  const auto first = orientation.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0.0f;
  const std::string_view trimmed = orientation.substr(first, orientation.find_last_not_of(' ') - first + 1);
  char folded[6];
  if (trimmed.size() > sizeof folded) return 0.0f;
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    const char c = trimmed[i];
    folded[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  const std::string_view code(folded, trimmed.size());
  if (code == "AZIMUT") return azimuth;
  float value = 0.0f;
  return CompassCodeAzimuth(code, value) ? value : 0.0f;
}

float SolarSystemAzimuth(std::string_view code, float azimuth) {
  float value = 0.0f;
  if (!CompassCodeAzimuth(TrimmedUpper(code), value)) return azimuth;
  return value == 180.0f ? value : -value;  // the surface's east-positive azimuth mirrored
}

}  // namespace common::solar
