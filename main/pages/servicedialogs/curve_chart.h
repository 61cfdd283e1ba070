// curve_chart.h: the small line charts of the equipment dialogs (fan-control factors, heat-pump
// curves): a 1000 x 600 user scale with the plot area (50, 50)-(950, 550), a light grey frame and
// grid (five vertical, seven horizontal lines), black axes, and a polyline two pixels wide.
#pragma once

#include <span>

#include "platform/draw/canvas.h"

namespace servicedialogs {

// Clears the canvas and draws the frame, the grid and the axes.
void DrawCurveChartFrame(platform::draw::Canvas& canvas);

// The curve through points (x[i], y[i]) in user units.
void DrawCurve(platform::draw::Canvas& canvas, std::span<const double> x, std::span<const double> y,
               platform::draw::Color colour);

}  // namespace servicedialogs
