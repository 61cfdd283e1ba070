// qt_text_metrics.h: TextMetrics measured with the real (bundled) font through Qt, so that what a
// canvas measures matches what the Qt rasteriser draws. Sizes are in pixels of an exact em
// height, independent of the screen's dpi, so measuring is the same on every machine that has
// the bundled font. Needs a QGuiApplication.
#pragma once

#include "platform/draw/text_metrics.h"

namespace platform::qt {

class QtTextMetrics final : public platform::draw::TextMetrics {
public:
    double lineWidth(const platform::draw::Font& font, double emPixels, std::string_view utf8) const override;
    double lineHeight(const platform::draw::Font& font, double emPixels) const override;
};

}  // namespace platform::qt
