// drawn_chart.h: the pieces of the bar charts that windows draw by hand into a picture box on a user
// scale (1000 wide, 600 high, y downwards): the grey frame and grid, the black axes and base line,
// texts placed by their top-left corner or centred, and value labels whose decimals follow the
// value's magnitude. The usage-profile page and the profile catalogue draw their charts from these.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw/canvas.h"

namespace chartdraw {

inline constexpr platform::draw::Color kGridGrey = platform::draw::rgb(192, 192, 192);
inline constexpr platform::draw::Color kAxisBlack{0x000000};

// The plot rectangle in scale units.
struct PlotArea {
  double left, top, right, bottom;
};

// Clears the picture and sets the 1000 x 600 scale and a pen of one pixel.
void StartChart(platform::draw::Canvas& canvas);

// A value label: "##0.00" below 10 in magnitude, "##0.0" below 100, "####0" from 100 up.
[[nodiscard]] std::string MagnitudeLabel(double value, char decimalSeparator);

// Text with its top-left corner at (x, y), and centred on x.
void PrintAt(platform::draw::Canvas& canvas, double x, double y, std::string_view text);
void PrintCentred(platform::draw::Canvas& canvas, double x, double y, std::string_view text);

// The grey outline of the plot (not filled).
void DrawOutline(platform::draw::Canvas& canvas, const PlotArea& plot);
// Grey vertical lines between `columns` equal columns, from the plot's top down to `lineBottom`.
void DrawColumnLines(platform::draw::Canvas& canvas, const PlotArea& plot, int columns, double lineBottom);
// `count` grey horizontal lines from x `from` to the plot's right edge, at y = bottom - step * k for
// k = first .. first + count - 1.
void DrawRowLines(platform::draw::Canvas& canvas, const PlotArea& plot, double from, double step, int first, int count);
// The black x axis along the bottom and y axis along the left edge.
void DrawAxes(platform::draw::Canvas& canvas, const PlotArea& plot);
// A black line two pixels wide across the plot at y (the pen stays two pixels wide).
void DrawBaseLine(platform::draw::Canvas& canvas, const PlotArea& plot, double y);

}  // namespace chartdraw
