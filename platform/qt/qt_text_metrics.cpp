// qt_text_metrics.cpp: measuring with QFontMetrics (whole pixels, as the rasteriser places text).
#include "platform/qt/qt_text_metrics.h"

#include <QFontMetrics>
#include <QString>

#include "platform/qt/qt_font.h"

namespace platform::qt {

double QtTextMetrics::lineWidth(const platform::draw::Font& font, double emPixels, std::string_view utf8) const {
    const QFontMetrics m(drawingFont(font, emPixels));
    return m.horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

double QtTextMetrics::lineHeight(const platform::draw::Font& font, double emPixels) const {
    const QFontMetrics m(drawingFont(font, emPixels));
    return m.ascent() + m.descent();
}

}  // namespace platform::qt
