// protocol_columns.cpp: measuring protocol texts and writing the stops of a table.
#include "calc/protocol/protocol_columns.h"

#include <cmath>

#include "platform/draw/text_metrics.h"

namespace calc {

double ProtocolTextTwips(std::string_view utf8, ProtocolFont font) {
  platform::draw::Font face;
  face.name = "Arial CE";  // the protocols' font 5
  face.size = font.half_points / 2.0;
  face.bold = font.bold;
  // The em in twips gives the advance in twips.
  return platform::draw::builtinTextMetrics().lineWidth(face, font.half_points * 10.0, utf8);
}

std::string_view IntegerPart(std::string_view value, char separator) {
  for (std::size_t i = 1; i < value.size(); ++i)
    if (value[i] == separator && value[i - 1] >= '0' && value[i - 1] <= '9') return value.substr(0, i);
  return value;
}

std::string ProtocolStopsLine(const std::vector<ProtocolStop>& stops) {
  std::string line = "\\pard\\tx0\\tx300";
  for (const ProtocolStop& stop : stops)
    line += std::string(stop.kind) + "\\tx" + std::to_string(static_cast<long>(std::ceil(stop.twips / 10.0)) * 10);
  return line;
}

}  // namespace calc
