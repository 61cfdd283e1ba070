// qt_rasterizer.cpp: each display-list operation as QPainter calls. The list's pixel coordinates
// are stretched to the target size by the painter's transform; antialiasing stays off so that the
// pixels match the software rasteriser's placement (rounded corners, both line ends drawn).
#include "platform/qt/qt_rasterizer.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <variant>

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_image.h"

namespace platform::qt {
namespace {

using namespace platform::draw;

QColor qcolor(Color c) {
    const Color r = resolveColor(c);
    return QColor(red(r), green(r), blue(r));
}

QPoint rounded(PointPx p) {
    return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

// A picture file's pixels, decoded once per file and change time: picture boxes repaint on every poll.
QImage PictureFile(const std::string& path) {
    static std::mutex guard;
    static std::map<std::string, std::pair<QDateTime, QImage>> cache;
    const std::lock_guard lock(guard);
    const QFileInfo info(QString::fromStdString(path));
    if (!info.exists()) return {};
    auto& entry = cache[path];
    if (entry.second.isNull() || entry.first != info.lastModified())
        entry = {info.lastModified(), QImage(info.filePath())};
    return entry.second;
}

QPen pen(Color c, int width) {
    QPen p(qcolor(c));
    p.setWidth(std::max(1, width));
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

class OpPainter {
public:
    OpPainter(QPainter& p, QRect target) : p_(p), target_(target) {}

    void operator()(const ClearOp& op) {
        p_.save();
        p_.resetTransform();
        p_.fillRect(target_, qcolor(op.color));
        p_.restore();
    }

    void operator()(const LineOp& op) {
        p_.setPen(pen(op.color, op.width));
        const QPoint a = rounded(op.from), b = rounded(op.to);
        if (a == b) p_.drawPoint(a);
        else p_.drawLine(a, b);
    }

    void operator()(const BoxOp& op) {
        // The corners may come in any order (a bar is drawn from its base up). QRect::normalized()
        // would swap them one pixel inwards, so the box is built from the corners' extremes: both
        // corner rows and columns belong to it, whichever way it was given.
        const QPoint a = rounded(op.corner1), b = rounded(op.corner2);
        const QRect r(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                      QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
        // A pixel stands at its whole position and covers half a pixel around it, as the lines and
        // outlines drawn with a pen do; a fill of the same span thus ends where the frame drawn over
        // it ends, also when the drawing is stretched to another size.
        if (op.fill) p_.fillRect(QRectF(r.left() - 0.5, r.top() - 0.5, r.width(), r.height()), qcolor(*op.fill));
        p_.setPen(pen(op.color, op.width));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(r.adjusted(0, 0, -1, -1).normalized());
    }

    void operator()(const CircleOp& op) {
        if (op.radius <= 0) return;
        const QRectF box(op.centre.x - op.radius, op.centre.y - op.radius, 2 * op.radius, 2 * op.radius);
        p_.setPen(pen(op.color, op.width));
        p_.setBrush(op.fill ? QBrush(qcolor(*op.fill)) : QBrush(Qt::NoBrush));
        if (!op.sector) {
            p_.drawEllipse(box);
            return;
        }
        constexpr double kTwoPi = 2 * std::numbers::pi;
        double span = std::fmod(op.end - op.start + 2 * kTwoPi, kTwoPi);
        if (span == 0 && op.end != op.start) span = kTwoPi;
        const auto sixteenths = [](double rad) { return static_cast<int>(std::lround(rad * 180 / std::numbers::pi * 16)); };
        p_.drawPie(box, sixteenths(op.start), sixteenths(span));
    }

    void operator()(const TextOp& op) {
        const QFont font = drawingFont(op.font, op.emPixels);
        p_.setFont(font);
        p_.setPen(qcolor(op.color));
        const QFontMetrics m(font);
        const QString text = QString::fromUtf8(op.text.data(), static_cast<qsizetype>(op.text.size()));
        const QPointF at(std::round(op.topLeft.x), std::round(op.topLeft.y) + m.ascent());
        // The layout placed the text in the width it measured. A device whose glyphs are wider than
        // that measure (a PDF draws the font's exact advances, not whole pixels) would run the text
        // over its box or off the page, so such a line is drawn condensed into the measured width.
        const double drawn = QFontMetricsF(font).horizontalAdvance(text);
        if (op.width > 0 && drawn > op.width + 1) {
            p_.save();
            p_.translate(at);
            p_.scale(op.width / drawn, 1);
            p_.drawText(QPointF(0, 0), text);
            p_.restore();
            return;
        }
        p_.drawText(at, text);
    }

    void operator()(const PictureOp& op) {
        if (!op.image || op.image->empty() || op.size.x == 0 || op.size.y == 0) return;
        const QRectF r = QRectF(op.topLeft.x, op.topLeft.y, op.size.x, op.size.y).normalized();
        QImage src = op.sourceFile.empty() ? QImage() : PictureFile(op.sourceFile);
        if (src.isNull()) src = toQImage(*op.image);
        if (op.size.x < 0 || op.size.y < 0) src = src.mirrored(op.size.x < 0, op.size.y < 0);
        p_.drawImage(r, src);
    }

private:
    QPainter& p_;
    QRect target_;
};

}  // namespace

void paintDisplayList(QPainter& painter, const DisplayList& list, QRect device_area) {
    OpPainter ops(painter, device_area);
    for (const DrawOp& op : list.ops) std::visit(ops, op);
}

QImage QtRasterizer::renderQImage(const DisplayList& list, PixelSize size) const {
    QImage image(std::max(0, size.width), std::max(0, size.height), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (list.size.width > 0 && list.size.height > 0 && list.size != size)
        painter.scale(static_cast<double>(size.width) / list.size.width,
                      static_cast<double>(size.height) / list.size.height);
    OpPainter ops(painter, image.rect());
    for (const DrawOp& op : list.ops) std::visit(ops, op);
    painter.end();
    return image;
}

Image QtRasterizer::render(const DisplayList& list, PixelSize size) const {
    return fromQImage(renderQImage(list, size));
}

std::optional<std::vector<uint8_t>> QtRasterizer::encodePng(const Image& image) const {
    return platform::qt::encodePng(toQImage(image));
}

}  // namespace platform::qt
