// color.h: colours as the system stores them, 0x00BBGGRR, and the system colours 0x800000nn that
// stand for an entry of the desktop's colour table.
#pragma once

#include <cstdint>

namespace platform::draw {

struct Color {
  uint32_t v = 0;
  friend constexpr bool operator==(Color, Color) = default;
};

// Red, green, blue 0..255 -> 0x00BBGGRR (the classic RGB() function).
constexpr Color rgb(int r, int g, int b) {
  return Color{static_cast<uint32_t>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16))};
}
constexpr int red(Color c) { return static_cast<int>(c.v & 0xFF); }
constexpr int green(Color c) { return static_cast<int>((c.v >> 8) & 0xFF); }
constexpr int blue(Color c) { return static_cast<int>((c.v >> 16) & 0xFF); }

constexpr bool isSystemColor(Color c) { return (c.v & 0xFF000000u) == 0x80000000u; }

// Well-known system colour indices (the low byte of 0x800000nn).
namespace syscolor {
inline constexpr Color ButtonFace{0x8000000F};
inline constexpr Color ButtonText{0x80000012};
inline constexpr Color Window{0x80000005};
inline constexpr Color WindowText{0x80000008};
inline constexpr Color Highlight{0x8000000D};
inline constexpr Color HighlightText{0x8000000E};
inline constexpr Color GrayText{0x80000011};
inline constexpr Color ToolTipBack{0x80000018};
}  // namespace syscolor

// A system colour becomes the RGB value of its entry in a fixed classic desktop table; an unknown
// index becomes black. Any other value keeps its low 24 bits.
Color resolveColor(Color c);

}  // namespace platform::draw
