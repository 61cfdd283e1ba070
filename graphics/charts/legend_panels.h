// legend_panels.h: the legend panels beside the charts (frmLegenda, frmLegendaRef): a white box
// with a user scale of 100 x 500, the building's name as title over a rule, and the lines and
// coloured boxes of each chart's legend, in a font fitted so that about fifteen lines fill the panel.
// Also the date text of the annual courses' time axis.
#pragma once

#include <string>
#include <string_view>

#include "graphics/charts/chart_tab.h"
#include "platform/draw/canvas.h"
#include "platform/forms/picture_box.h"

namespace graphics {

// The largest font size (points, in steps of 0.5 down from target/20) whose "A" is not higher than
// `target` (in the canvas's current scale). The canvas's font size and scale mode are kept.
double FitFontSize(platform::draw::Canvas& canvas, double target);

// Clears the panel (unless `clear` is false), fits the font, sets the legend scale and white.
void PrepareLegendPanel(vbf::PictureBox& panel, bool clear = true);

// The legend title: the whole name in capitals (the panel breaks or shrinks it to fit). The heat-flow
// variant drops the name's outer blanks.
std::string LegendTitle(std::string_view name);
std::string LegendTitleTrimmed(std::string_view name);

// One line at x and line number (0 is y 5; otherwise line x the height of "zk"). A text that would
// run past the panel's right edge is printed in a smaller type, so that all of it is seen (the
// substitute face is wider than the designed one, and a taller panel fits a larger type to the same
// width); its place stays that of the panel's type, level with the legend's boxes.
void PrintLegendLine(vbf::PictureBox& panel, double x, double line, std::string_view text);

// A black rule across the panel at y.
void LegendRule(vbf::PictureBox& panel, double y);

// The title at x 5, line 0.2 and its rule at y 50 (the legend panels of the delivered-energy charts).
void DrawLegendHead(vbf::PictureBox& panel, std::string_view buildingName);
// The title at x 2, line 0 and its rule (the panels of the chart-control charts).
void DrawLegendHeadAt2(vbf::PictureBox& panel, std::string_view buildingName);

// The delivered-energy legend of the daily and monthly charts.
void DrawDeliveredEnergyLegend(vbf::PictureBox& panel, std::string_view buildingName);
// The primary-energy legend with the annual sum [kWh]; the reference panel adds three lines.
void DrawPrimaryEnergyLegend(vbf::PictureBox& panel, std::string_view buildingName, float annualKWh, bool reference,
                             char decimalSeparator);
// The heat-flow legend frame (the caller clears the panel first).
void DrawHeatFlowLegendFrame(vbf::PictureBox& panel, std::string_view buildingName);

// "1. 1. 0:00" ... "31. 12. 24:00": day counted from 0, at its start or its end.
std::string DayDateText(int day, bool atStart);

}  // namespace graphics
