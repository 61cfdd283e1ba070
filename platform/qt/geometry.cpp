// geometry.cpp: unit conversion and automatic placement.
#include "platform/qt/geometry.h"

#include <cmath>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"

namespace platform::qt {
namespace {
constexpr int kMargin = 8;
constexpr int kGap = 6;

bool placed(const vbf::Control& c) { return dynamic_cast<const vbf::Menu*>(&c) == nullptr; }
}  // namespace

int PixelScale::px(vbf::Twips t) const { return static_cast<int>(std::lround(t / twipsPerPixel)); }

std::map<const vbf::Control*, QRect> automaticPlacement(const vbf::Form& form, const PixelScale& scale) {
    std::map<const vbf::Control*, QRect> out;
    int count = 0;
    for (const vbf::Control* c : form.controls()) {
        if (!placed(*c) || c->container()) continue;
        if (c->left() != 0 || c->top() != 0) return {};
        ++count;
    }
    if (count < 2) return {};
    int y = kMargin;
    for (const vbf::Control* c : form.controls()) {
        if (!placed(*c) || c->container()) continue;
        const QRect r(kMargin, y, scale.px(c->width()), scale.px(c->height()));
        out[c] = r;
        y += r.height() + kGap;
    }
    return out;
}

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString withoutAccessKey(std::string_view caption) {
    QString out;
    const QString in = qs(caption);
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '&' && i + 1 < in.size()) ++i;
        else if (in[i] == '&') continue;
        out += in[i];
    }
    return out;
}

}  // namespace platform::qt
