// text_metrics.h: how wide and how high a text is in pixels, for a font at a pixel size. The canvas
// measures through this interface so that measuring is deterministic in tests; the desktop's
// renderer supplies one that measures with the real font.
#pragma once

#include <string>
#include <string_view>

namespace platform::draw {

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points, as read back (see Canvas::setFontSize)
  bool bold = false;
  // Italic is drawn with the bold or regular advances (the metrics tables have no italic); the
  // lines of underline and strike-out take no room.
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  friend bool operator==(const Font&, const Font&) = default;
};

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Advance width of a single line of UTF-8 text [px]; emPixels is the font's em height [px].
  virtual double lineWidth(const Font& font, double emPixels, std::string_view utf8) const = 0;
  // Height of one line (ascent + descent) [px].
  virtual double lineHeight(const Font& font, double emPixels) const = 0;
};

// The built-in metric of the bundled sans font (every face name maps to it): fixed per-character
// advances for regular and bold, each rounded to whole pixels, and a line height of the rounded
// ascent plus the rounded descent. Stateless; the same text always measures the same.
const TextMetrics& builtinTextMetrics();

}  // namespace platform::draw
