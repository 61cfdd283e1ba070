// chart_layout.h: draws a chart model onto a canvas: title at the top, footnote at the bottom,
// legend at the right, the plot in the rest. Bars are grouped by data point with one bar per
// series (3D bars get a top face and a darker right face going back); a pie chart draws one pie
// per data point with one slice per series. Patterned fills become hatch lines in the pattern
// colour on bars and legend swatches; pie slices are filled plain.
#pragma once

#include "platform/draw/canvas.h"
#include "platform/draw/chart.h"

namespace platform::draw {

// Clears the canvas to its background and draws the chart over the whole inner area. The canvas is
// left in pixel scale mode.
void drawChart(const Chart& chart, Canvas& canvas);

// The hatch a pattern code stands for; 0 when the fill is plain.
struct Hatch {
  int directions = 0;  // bit 0 horizontal, 1 vertical, 2 rising diagonal, 3 falling diagonal
  int spacing = 4;     // [px]
  friend bool operator==(Hatch, Hatch) = default;
};
Hatch hatchFor(const SeriesStyle& style);

}  // namespace platform::draw
