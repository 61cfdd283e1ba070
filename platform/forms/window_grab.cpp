// window_grab.cpp: composing a form's client area from its controls.
#include "platform/forms/window_grab.h"

#include <cmath>

#include "platform/draw/raster.h"
#include "platform/forms/chart_control.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/runtime.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/host/host.h"

namespace vbf {
namespace {

namespace draw = platform::draw;
constexpr double kTwipsPerInch = 1440.0;

// A system colour (0x800000nn) has no red, green and blue of its own, so form and control colours
// are resolved here before they reach a pixel.
draw::Color resolved(Color c) { return draw::resolveColor(draw::Color{c.v}); }

struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// Holds the image of one grab while the controls are painted over each other. The constructor
// sizes it and fills it with the form's background, then compose walks the containers from the
// form inwards. Positions stay in client twips during the walk and become image pixels only at the
// paint call.
class Composer {
public:
    Composer(const Form& form, RectTwips rect)
        : form_(form), rasterizer_(form.runtime().rasterizer()) {
        const ScreenInfo screen = form.runtime().host().screen();
        perPixelX_ = screen.twipsPerPixelX > 0 ? screen.twipsPerPixelX : 15;
        perPixelY_ = screen.twipsPerPixelY > 0 ? screen.twipsPerPixelY : 15;
        originX_ = rect.left;
        originY_ = rect.top;
        // Needs the pixel scale set above, since pixelsX and pixelsY divide by it: 4500 by 3000
        // twips at 15 per pixel give 300 by 200 pixels.
        image_ = draw::Image({pixelsX(rect.width), pixelsY(rect.height)}, resolved(form.backColor()));
    }

    draw::Image compose() {
        paintChildrenOf(nullptr, 0, 0);
        // Moves the member out, so a Composer composes once.
        return std::move(image_);
    }

private:
    int pixelsX(Twips t) const { return static_cast<int>(std::lround(t / perPixelX_)); }
    int pixelsY(Twips t) const { return static_cast<int>(std::lround(t / perPixelY_)); }

    // Controls shown in the client area (menus and common dialogs have no box there).
    static bool hasBox(const Control& c) {
        return !dynamic_cast<const Menu*>(&c) && !dynamic_cast<const CommonDialog*>(&c) &&
               !dynamic_cast<const LineCtl*>(&c);
    }

    // x, y: the client position [twips] of the container's inner corner.
    void paintChildrenOf(const Control* container, Twips x, Twips y) {
        // Each level scans the form's whole list for its own children, nullptr standing for the
        // form itself. A container's contents are painted right after it, before its next sibling.
        for (const Control* c : form_.controls()) {
            // Skipping here also skips the recursion, so whatever a hidden container holds
            // disappears with it.
            if (c->container() != container || !c->visible() || !hasBox(*c)) continue;
            const Twips left = x + c->left(), top = y + c->top();
            paint(*c, {pixelsX(left - originX_), pixelsY(top - originY_), pixelsX(c->width()), pixelsY(c->height())});
            const auto* box = dynamic_cast<const PictureBox*>(c);
            // A bordered picture box places its children one pixel further in. With the box at
            // 1500 and a child at 150, the child starts at 1500 + 15 + 150 = 1665 twips, pixel
            // 111.
            const Twips border = box && box->borderStyle != 0 ? perPixelX_ : 0;
            paintChildrenOf(c, left + border, top + border);
        }
    }

    void paint(const Control& c, PixelRect at) {
        // Shapes return before the background fill below, so one with a fillStyle other than 0
        // lets what lies beneath show through its outline.
        if (const auto* shape = dynamic_cast<const Shape*>(&c)) {
            if (shape->fillStyle == 0) fill(at, resolved(shape->fillColor));
            outline(at, resolved(shape->borderColor));
            return;
        }
        fill(at, resolved(c.backColor()));
        if (const auto* box = dynamic_cast<const PictureBox*>(&c)) {
            const int border = box->borderStyle != 0 ? 1 : 0;
            if (border) outline(at, draw::rgb(0, 0, 0));
            const draw::Canvas& canvas = box->canvas();
            // Shifted by the border, because the canvas would otherwise cover the top and left
            // edges just drawn.
            blit(rasterizer_.render(canvas.displayList(), canvas.pixelSize()), at.left + border, at.top + border);
        } else if (const auto* chart = dynamic_cast<const Chart*>(&c)) {
            blit(rasterizer_.render(chart->drawing(), chart->pixelSize()), at.left, at.top);
        } else if (const auto* label = dynamic_cast<const Label*>(&c)) {
            text(c, at, label->caption(), label->alignment() == 2 ? 2 : label->alignment() == 1 ? 1 : 0, false);
        } else if (const auto* box = dynamic_cast<const TextBox*>(&c)) {
            // Stays as the frame of an empty text box, for which text() returns early.
            outline(at, draw::rgb(128, 128, 128));
            text(c, at, box->text(), box->alignment, true);
        }
    }

    // A caption or a text box's text in the control's font and colours: alignment 0 left, 1 right,
    // 2 centre; a text box's one line is centred vertically.
    void text(const Control& c, PixelRect at, const std::string& content, int alignment, bool centreVertically) {
        if (content.empty() || at.width <= 0 || at.height <= 0) return;
        // The canvas is as large as the box, so text too long for it is cut off at its edges. At
        // 15 twips per pixel the resolution is 96 pixels per inch.
        draw::Canvas canvas({at.width, at.height}, kTwipsPerInch / perPixelX_);
        // The blit below is opaque and replaces the whole box, so the canvas has to carry the
        // control's background too.
        canvas.setBackColor(resolved(c.backColor()));
        canvas.setForeColor(resolved(c.foreColor()));
        canvas.setFontName(c.font().name);
        canvas.setFontSize(c.font().size);
        canvas.setFontBold(c.font().bold);
        // Measuring and positioning below mix text sizes with at.width and at.height, which are
        // pixels. Font and scale must therefore be set before textWidth is asked.
        canvas.setScaleMode(draw::ScaleMode::Pixels);
        const double width = canvas.textWidth(content), height = canvas.textHeight(content);
        // In a box 100 pixels wide, a text of 40 starts at 30 when centred, at 58 when
        // right-aligned and at 2 otherwise.
        canvas.setCurrentX(alignment == 2 ? (at.width - width) / 2 : alignment == 1 ? at.width - width - 2 : 2);
        canvas.setCurrentY(centreVertically ? (at.height - height) / 2 : 0);
        canvas.print(content);
        blit(rasterizer_.render(canvas.displayList(), canvas.pixelSize()), at.left, at.top);
        // The blit has just painted over the frame, so it is drawn again.
        if (dynamic_cast<const TextBox*>(&c)) outline(at, draw::rgb(128, 128, 128));
    }

    // Coordinates are passed on unclipped; they are negative for a control above or left of the
    // grabbed rectangle.
    void fill(PixelRect r, draw::Color color) {
        for (int y = r.top; y < r.top + r.height; ++y)
            for (int x = r.left; x < r.left + r.width; ++x) image_.setPixel(x, y, color);
    }

    void outline(PixelRect r, draw::Color color) {
        for (int x = r.left; x < r.left + r.width; ++x) {
            image_.setPixel(x, r.top, color);
            // The last row lies inside the box: top 100 and height 103 put it at 202.
            image_.setPixel(x, r.top + r.height - 1, color);
        }
        for (int y = r.top; y < r.top + r.height; ++y) {
            image_.setPixel(r.left, y, color);
            image_.setPixel(r.left + r.width - 1, y, color);
        }
    }

    void blit(const draw::Image& picture, int left, int top) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) image_.setPixel(left + x, top + y, picture.pixel(x, y));
    }

    const Form& form_;
    const draw::Rasterizer& rasterizer_;
    double perPixelX_ = 15, perPixelY_ = 15;
    Twips originX_ = 0, originY_ = 0;
    draw::Image image_;
};

}  // namespace

draw::Image grabClient(const Form& form, RectTwips rect) { return Composer(form, rect).compose(); }

Bitmap bitmapOf(const draw::Image& image) {
    Bitmap b;
    b.width = image.width();
    b.height = image.height();
    b.pixels.reserve(static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const draw::Color c = image.pixel(x, y);
            // Packs red highest, the reverse of the form's 0x00BBGGRR colours: pure red becomes
            // 0xFF0000.
            b.pixels.push_back(static_cast<std::uint32_t>(draw::red(c)) << 16 |
                               static_cast<std::uint32_t>(draw::green(c)) << 8 |
                               static_cast<std::uint32_t>(draw::blue(c)));
        }
    return b;
}

}  // namespace vbf
