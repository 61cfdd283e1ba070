// subzone_charts.h: the two charts of the sub-zone page for the quantity of the overview's tab: the
// day courses of a working day and of a Sunday (hours 1..24, two lines), and the monthly averages as
// twelve bars. Both on the 1000 x 600 scale of the drawn charts (common/charts/drawn_chart.h).
#pragma once

#include <array>

#include "platform/draw/canvas.h"

namespace pages::subzones {

void DrawDayCourses(platform::draw::Canvas& canvas, const std::array<float, 24>& weekday,
                    const std::array<float, 24>& sunday, platform::draw::Color colour, char decimalSeparator);

void DrawMonthlyBars(platform::draw::Canvas& canvas, const std::array<float, 12>& months, platform::draw::Color colour,
                     char decimalSeparator);

}  // namespace pages::subzones
