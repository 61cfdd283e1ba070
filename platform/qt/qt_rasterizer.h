// qt_rasterizer.h: the desktop's Rasterizer: draws a display list with QPainter into an image of
// an exact pixel size, with antialiasing off so that lines and boxes land on the same pixels as
// the software rasteriser, and text in the bundled font at each operation's em height. Works
// without a display (Qt's offscreen platform); needs a QGuiApplication for the text.
#pragma once

#include <QImage>
#include <QPainter>

#include "platform/draw/raster.h"

namespace platform::qt {

// Paints the list's operations with the painter's current transform; a clearing operation fills
// `device_area` (device coordinates). What the PDF sink shares with the rasteriser.
void paintDisplayList(QPainter& painter, const platform::draw::DisplayList& list, QRect device_area);

class QtRasterizer final : public platform::draw::Rasterizer {
public:
    using Rasterizer::render;
    [[nodiscard]] platform::draw::Image render(const platform::draw::DisplayList& list,
                                               platform::draw::PixelSize size) const override;
    [[nodiscard]] std::optional<std::vector<uint8_t>> encodePng(const platform::draw::Image& image) const override;

    // The same drawing as a QImage (what a picture box paints on screen).
    [[nodiscard]] QImage renderQImage(const platform::draw::DisplayList& list,
                                      platform::draw::PixelSize size) const;
};

}  // namespace platform::qt
