/*
 * Draws a window as nested rectangles from a picture number alone. SchemePicture packs sashes and
 * transoms into that number and ArrangementOf unpacks it for DrawWindowScheme, so the two mappings
 * have to change together. The drawing lays the profile colour down first and the glass over it;
 * what stays uncovered reads as frame and transoms.
 */
#include "main/pages/windowtypes/window_scheme.h"

namespace windowtypes {
namespace {

using platform::draw::Color;
using platform::draw::rgb;

constexpr Color kFrame = rgb(90, 90, 90);
constexpr Color kProfile = rgb(235, 235, 235);
constexpr Color kGlass = rgb(190, 225, 245);

struct Arrangement {
  int sashes, transoms;
};

// Inverse of SchemePicture: picture 5 gives 5 / 2 + 1 = 3 sashes and 1 transom, picture 12 gives 4
// / 2 + 1 = 3 sashes and 2 transoms.
Arrangement ArrangementOf(int picture) {
  if (picture < 8) return {picture / 2 + 1, picture % 2};
  return {(picture - 8) / 2 + 1, picture % 2 == 0 ? 2 : 3};
}

}  // namespace

int SchemePicture(int sashes, int transoms) {
  const int s = sashes - 1;
  if (transoms <= 1) return 2 * s + transoms;
  return 8 + 2 * s + (transoms == 2 ? 0 : 1);
}

void DrawWindowScheme(platform::draw::Canvas& canvas, int picture) {
  const auto [sashes, transoms] = ArrangementOf(picture);
  // A user scale of 100 x 100 with the window drawn inside a margin, whatever the box's size.
  canvas.cls();
  canvas.scale(0, 0, 100, 100);
  constexpr double kMargin = 6, kFrameWidth = 5, kSashFrame = 3;
  const double left = kMargin, top = kMargin, right = 100 - kMargin, bottom = 100 - kMargin;
  canvas.fillBox(left, top, right, bottom, kProfile);
  canvas.box(left, top, right, bottom, kFrame);
  const double inner = kFrameWidth;
  const double sashWidth = (right - left - 2 * inner) / sashes;
  for (int s = 0; s < sashes; ++s) {
    const double x1 = left + inner + s * sashWidth, x2 = x1 + sashWidth;
    const double y1 = top + inner, y2 = bottom - inner;
    canvas.box(x1, y1, x2, y2, kFrame);
    // The glazing between the transoms of the sash.
    const double paneHeight = (y2 - y1 - 2 * kSashFrame) / (transoms + 1);
    for (int t = 0; t <= transoms; ++t) {
      const double py1 = y1 + kSashFrame + t * paneHeight, py2 = py1 + paneHeight;
      // Panes after the first start 1.2 units lower, so a strip of profile colour shows through as
      // the transom.
      const double gap = t == 0 ? 0 : 1.2;  // the transom's own width
      canvas.fillBox(x1 + kSashFrame, py1 + gap, x2 - kSashFrame, py2, kGlass);
      canvas.box(x1 + kSashFrame, py1 + gap, x2 - kSashFrame, py2, kFrame);
    }
  }
}

}  // namespace windowtypes
