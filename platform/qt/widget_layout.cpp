#include "platform/qt/widget_layout.h"

#include <QWidget>
#include <stdexcept>
#include <string>

#include "platform/qt/geometry.h"
#include "platform/qt/qt_font.h"

namespace platform::qt {
namespace {
constexpr vbf::Twips kFormBorders = 120;  // both borders, as the runtime counts them
// The caption the runtime assumes when the desktop tells none, so a table reads the same here.
constexpr vbf::Twips kFormCaption = vbf::ScreenInfo{}.captionHeight;
}  // namespace

void applyWidgetLayout(QWidget& window, const vbf::FormLayout& layout) {
    const PixelScale scale;
    registerBundledFonts();
    QFont font(familyFor(layout.fontName));
    font.setPointSizeF(layout.fontSize);
    window.setFont(font);
    for (const vbf::ControlPlacement& p : layout.controls) {
        auto* child = window.findChild<QWidget*>(qs(p.control));
        if (child == nullptr)
            throw std::logic_error("layout of " + std::string(layout.form) + " names no control " + std::string(p.control));
        child->setGeometry(scale.px(p.left), scale.px(p.top), scale.px(p.width), scale.px(p.height));
    }
    if (layout.width > 0 && layout.height > 0)
        window.setFixedSize(scale.px(layout.width - kFormBorders), scale.px(layout.height - kFormBorders - kFormCaption));
}

}  // namespace platform::qt
