// geometry.h: twips to pixels by the screen's dpi. Every form gives its controls their designed
// geometry (platform/forms/form_layout.h); the renderer places them exactly there.
#pragma once

#include <QRect>
#include <QString>
#include <map>
#include <string_view>

#include "platform/host/host_types.h"

namespace vbf {
class Control;
class Form;
}  // namespace vbf

namespace platform::qt {

struct PixelScale {
    double twipsPerPixel = 15.0;
    [[nodiscard]] int px(vbf::Twips t) const;
    [[nodiscard]] vbf::Twips twips(int pixels) const { return pixels * twipsPerPixel; }
};

// A caption with the access-key marker "&" removed ("&&" stays one "&"), for widgets that do not
// interpret it.
[[nodiscard]] QString withoutAccessKey(std::string_view caption);
[[nodiscard]] QString qs(std::string_view s);

}  // namespace platform::qt
