// print_layout.cpp: the default print layout of a chart.
#include "graphics/output/print_layout.h"

#include <cstdint>

namespace graphics {

printing::PrintArea ChartPrintPageLayout(const vbf::Printer& printer) {
  const double pw = printer.width(), ph = printer.height();
  // The cast cuts the width to whole tenths of a unit.
  double width = static_cast<double>(static_cast<int32_t>(pw * 8)) / 10;
  double height = width * 4 / 5;
  // On paper 297 by 210 the width 237.6 would need a height of 190.08, above the limit of 168, so
  // the chart becomes 210 by 168.
  if (pw >= ph && ph * 8 / 10 < height) {
    height = ph * 8 / 10;
    width = height * 5 / 4;
  }
  return {static_cast<float>(pw / 10), static_cast<float>(ph / 10), static_cast<float>(width),
          static_cast<float>(height)};
}

}  // namespace graphics
