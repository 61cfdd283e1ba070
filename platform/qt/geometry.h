// geometry.h: twips to pixels by the screen's dpi, and the automatic placement of forms that give
// their controls no coordinates (every control at 0,0): the controls then stack top to bottom.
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

// The pixel rectangles of a form's controls when the form gives no coordinates; empty when it does.
[[nodiscard]] std::map<const vbf::Control*, QRect> automaticPlacement(const vbf::Form& form, const PixelScale& scale);

// A caption with the access-key marker "&" removed ("&&" stays one "&"), for widgets that do not
// interpret it.
[[nodiscard]] QString withoutAccessKey(std::string_view caption);
[[nodiscard]] QString qs(std::string_view s);

}  // namespace platform::qt
