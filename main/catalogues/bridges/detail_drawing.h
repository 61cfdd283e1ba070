// detail_drawing.h: the scheme of a detail in a square of 2900 x 2900 units (y downwards): the regions
// scaled to fit 2700 and centred, model x growing to the left and model y upwards; each region filled
// in its palette colour and outlined in black, one of them hatched; or all regions grey with the
// segments of one condition group (red above 0 degC, blue otherwise). A detail without extent in a
// direction draws nothing and hits nothing.
#pragma once

#include <optional>

#include "main/catalogues/bridges/detail_model.h"
#include "platform/draw/canvas.h"
#include "platform/draw/color.h"

namespace bridges {

inline constexpr double kSchemeSize = 2900, kSchemeFit = 2700;

platform::draw::Color PaletteColour(int index);  // the standard 16 colours

struct SchemeBox {
  double left, top, width, height;
};

class SchemeTransform {
 public:
  // nullopt when the regions have no extent in one direction (or there is none).
  static std::optional<SchemeTransform> Of(const DetailModel& m);
  [[nodiscard]] double px(float x) const;
  [[nodiscard]] double py(float y) const;
  [[nodiscard]] SchemeBox box(const DetailRegion& r) const;

 private:
  double minX_ = 0, minY_ = 0, spanX_ = 0, spanY_ = 0, scale_ = 0;
};

// The highest region whose box holds the point (borders included), -1 for none.
int HitTestRegion(const DetailModel& m, double x, double y);

// Clears the canvas, sets its 2900 scale and draws; false when nothing could be drawn.
bool DrawRegions(platform::draw::Canvas& c, const DetailModel& m, int hatched);
bool DrawConditionGroup(platform::draw::Canvas& c, const DetailModel& m, int group);

}  // namespace bridges
