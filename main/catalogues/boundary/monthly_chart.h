// monthly_chart.h: the small chart of a boundary-condition record's monthly values: the twelve
// temperatures in an upper plot and the twelve relative humidities in a lower plot, each on its own
// range, with the words "Teplota" and "Vlhkost" in a white box between them. Drawn on a 1000 x 1000
// scale from the values read from the month fields (a text that is no number counts as 0).
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/draw/canvas.h"

namespace boundary {

// The y of the twelve points of one curve whose lowest point lies at `bottom` (one grid row above the
// plot's bottom edge); nullopt when the values never left the starting extremes.
std::optional<std::array<double, 12>> MonthlyCurve(const std::array<float, 12>& values, double bottom);

// Clears the canvas and draws the whole chart, the two words of the label box centred in it.
void DrawMonthlyChart(platform::draw::Canvas& canvas, const std::array<float, 12>& temperatures,
                      const std::array<float, 12>& humidities, std::string_view temperature_label,
                      std::string_view humidity_label);

}  // namespace boundary
