// print_layout.h: the default place of the printed chart on the page: 80 % of the paper width wide
// (limited by 80 % of the height on paper that is not taller than wide), in the ratio 5 : 4, one
// tenth of the paper's width and height from its left and top edges.
#pragma once

#include "common/printing/print_settings.h"

namespace graphics {

[[nodiscard]] printing::PrintArea ChartPrintPageLayout(const vbf::Printer& printer);

}  // namespace graphics
