// geometry.cpp: unit conversion and captions.
#include "platform/qt/geometry.h"

#include <cmath>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"

namespace platform::qt {
// Rounds to the nearest pixel, halves away from zero: at 15 twips per pixel, 22 twips give 1 and
// 23 give 2.
int PixelScale::px(vbf::Twips t) const { return static_cast<int>(std::lround(t / twipsPerPixel)); }

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString withoutAccessKey(std::string_view caption) {
    QString out;
    const QString in = qs(caption);
    for (qsizetype i = 0; i < in.size(); ++i) {
        // Steps onto the character after the marker and copies it unexamined, which keeps the
        // second "&" of a pair.
        if (in[i] == '&' && i + 1 < in.size()) ++i;
        else if (in[i] == '&') continue;
        out += in[i];
    }
    return out;
}

}  // namespace platform::qt
