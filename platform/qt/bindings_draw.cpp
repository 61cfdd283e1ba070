// bindings_draw.cpp: picture boxes (their canvas's display list rasterised at the widget's size,
// over the loaded picture; a container for other controls), shapes and lines. Drawing on a canvas
// tells nobody, so a visible picture box looks at its canvas's revision when polled and repaints
// when the drawing changed, and when the runtime asks (Refresh).
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <cstdint>

#include "platform/draw/color.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/ui.h"
#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/form_window.h"
#include "platform/qt/geometry.h"
#include "platform/qt/qt_rasterizer.h"

namespace platform::qt {
namespace {

// Paints through its binding, which it outlives by a turn of the event loop when it is left to
// deleteLater: the callbacks look whether the binding is still there.
class PaintedWidget : public QWidget {
public:
    PaintedWidget(QWidget* parent, std::function<void(QPainter&, QRect)> paint)
        : QWidget(parent), paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paint_(p, rect());
    }

private:
    std::function<void(QPainter&, QRect)> paint_;
};

class PictureBinding : public Binding {
public:
    PictureBinding(vbf::PictureBox& pb, FormWindow& w, QWidget* parent) : Binding(pb, w) {
        attach(new PaintedWidget(parent, [self = QPointer<PictureBinding>(this)](QPainter& p, QRect r) {
            if (self) self->paint(p, r);
        }));
    }
    // An idle box is not painted again: only a drawing or a border changed since it was painted.
    void poll() override {
        if (widget() && widget()->isVisible() && (pb_().canvas().revision() != paintedRevision_ ||
                                                  pb_().borderStyle != paintedBorder_))
            widget()->update();
    }

protected:
    // A strip aligned at the top of an MDI frame lies above the children's area.
    std::optional<QRect> placement() const override {
        const std::optional<QRect> rect = Binding::placement();
        if (rect && pb_().align == 1 && window().mdiArea() && !pb_().container()) window().reserveMdiTop(rect->height());
        return rect;
    }
    void pullOwn(std::string_view p) override {
        if (p.empty() || p == "Picture") picture_ = pb_().picture().empty() ? QPixmap() : QPixmap(qs(pb_().picture()));
        widget()->update();
    }
    // A click raises MouseUp before Click, as the button's release gives them.
    bool eventFilter(QObject* watched, QEvent* e) override {
        const bool release = !pulling() && !window().syncing() && watched == widget() &&
                             e->type() == QEvent::MouseButtonRelease;
        const QPointer<PictureBinding> alive(this);
        const bool handled = Binding::eventFilter(watched, e);
        if (release && alive) act([this] { vbf::ui::click(pb_()); });
        return handled;
    }

private:
    void paint(QPainter& p, QRect r) {
        const platform::draw::Canvas& canvas = pb_().canvas();
        p.fillRect(r, qcolor(vbf::Color{canvas.backColor().v}));
        if (!picture_.isNull()) p.drawPixmap(0, 0, picture_);
        if (!canvas.displayList().ops.empty()) p.drawImage(0, 0, drawing(canvas, r.size()));
        if (pb_().borderStyle == 1) {
            p.setPen(Qt::darkGray);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        paintedRevision_ = canvas.revision();
        paintedBorder_ = pb_().borderStyle;
    }

    // The canvas rasterised at the widget's size, drawn again only when the drawing or the size
    // changed: a chart of many points costs its rasterising once, not on every paint.
    const QImage& drawing(const platform::draw::Canvas& canvas, QSize size) {
        if (drawnRevision_ != canvas.revision() || drawnSize_ != size || drawn_.isNull()) {
            drawn_ = QtRasterizer().renderQImage(canvas.displayList(), {size.width(), size.height()});
            drawnRevision_ = canvas.revision();
            drawnSize_ = size;
        }
        return drawn_;
    }

    [[nodiscard]] vbf::PictureBox& pb_() const { return model<vbf::PictureBox>(); }
    QPixmap picture_;
    QImage drawn_;
    std::uint64_t drawnRevision_ = 0;
    QSize drawnSize_;
    std::uint64_t paintedRevision_ = 0;
    int paintedBorder_ = -1;
};

// A shape's or a line's look: plain fields that tell nobody when set, compared when polled so that
// an unchanged one is not painted again.
struct DrawnLook {
    std::array<std::int64_t, 6> values{};
    bool operator==(const DrawnLook&) const = default;
};

class ShapeBinding : public Binding {
public:
    ShapeBinding(vbf::Shape& s, FormWindow& w, QWidget* parent) : Binding(s, w) {
        attach(new PaintedWidget(parent, [self = QPointer<ShapeBinding>(this)](QPainter& p, QRect r) {
            if (self) self->paint(p, r);
        }));
        widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void poll() override {
        if (look() != painted_) widget()->update();
    }

protected:
    void pullOwn(std::string_view) override { widget()->update(); }

private:
    void paint(QPainter& p, QRect r) {
        p.setPen(qcolor(s_().borderColor));
        p.setBrush(s_().fillStyle == 0 ? QBrush(qcolor(s_().fillColor)) : QBrush(Qt::NoBrush));
        const QRect box = r.adjusted(0, 0, -1, -1);
        if (s_().shape == 2 || s_().shape == 3) p.drawEllipse(box);
        else p.drawRect(box);
        painted_ = look();
    }
    [[nodiscard]] DrawnLook look() const {
        return {{s_().fillColor.v, s_().fillStyle, s_().borderColor.v, s_().shape, 0, 0}};
    }
    [[nodiscard]] vbf::Shape& s_() const { return model<vbf::Shape>(); }
    std::optional<DrawnLook> painted_;
};

class LineBinding : public Binding {
public:
    LineBinding(vbf::LineCtl& l, FormWindow& w, QWidget* parent) : Binding(l, w) {
        attach(new PaintedWidget(parent, [self = QPointer<LineBinding>(this)](QPainter& p, QRect) {
            if (self) self->paint(p);
        }));
        widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void poll() override {
        if (const auto r = placement(); r && widget()->geometry() != *r) widget()->setGeometry(*r);
        if (look() != painted_) widget()->update();
    }

protected:
    // The line's bounding box in the container (the end points are its geometry).
    std::optional<QRect> placement() const override {
        const PixelScale& s = window().scale();
        return QRect(QPoint(s.px(std::min(l_().x1, l_().x2)), s.px(std::min(l_().y1, l_().y2))),
                     QPoint(s.px(std::max(l_().x1, l_().x2)), s.px(std::max(l_().y1, l_().y2))));
    }
    void pullOwn(std::string_view) override { widget()->update(); }

private:
    void paint(QPainter& p) {
        const PixelScale& s = window().scale();
        const QPoint origin = widget()->geometry().topLeft();
        p.setPen(qcolor(l_().borderColor));
        p.drawLine(QPoint(s.px(l_().x1), s.px(l_().y1)) - origin, QPoint(s.px(l_().x2), s.px(l_().y2)) - origin);
        painted_ = look();
    }
    [[nodiscard]] DrawnLook look() const { return {{l_().x1, l_().y1, l_().x2, l_().y2, l_().borderColor.v, 0}}; }
    [[nodiscard]] vbf::LineCtl& l_() const { return model<vbf::LineCtl>(); }
    std::optional<DrawnLook> painted_;
};

}  // namespace

std::unique_ptr<Binding> makeDrawBinding(vbf::Control& c, FormWindow& w, QWidget* parent) {
    if (auto* pb = dynamic_cast<vbf::PictureBox*>(&c)) return std::make_unique<PictureBinding>(*pb, w, parent);
    if (auto* s = dynamic_cast<vbf::Shape*>(&c)) return std::make_unique<ShapeBinding>(*s, w, parent);
    if (auto* l = dynamic_cast<vbf::LineCtl*>(&c)) return std::make_unique<LineBinding>(*l, w, parent);
    return nullptr;
}

}  // namespace platform::qt
