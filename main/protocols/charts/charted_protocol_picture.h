// charted_protocol_picture.h: one chart of the calculation protocol as the RTF picture line that the
// charted protocol inserts: a Windows metafile holding one stretched 24-bit bitmap of 516 x 303 pixels,
// shown at 8000 x 4500 twips, written as lower-case hexadecimal text.
#pragma once

#include <string>

#include "platform/draw/canvas.h"
#include "platform/draw/image.h"
#include "platform/draw/raster.h"

namespace taskwindow {

// The picture area every protocol chart is drawn on, in pixels.
inline constexpr platform::draw::PixelSize kProtocolChartSize{516, 303};

// "\tab {\pict\wmetafile8\picw13650\pich8015\picwgoal8000\pichgoal4500 <metafile hex>}". The image
// must have kProtocolChartSize; its rows go bottom first, blue-green-red, as in a bitmap file.
[[nodiscard]] std::string EmbeddedChartPicture(const platform::draw::Image& image);

// The drawing of the canvas rendered at kProtocolChartSize and turned into the picture line.
[[nodiscard]] std::string EmbeddedChartPicture(const platform::draw::Canvas& canvas,
                                               const platform::draw::Rasterizer& rasterizer);

}  // namespace taskwindow
