// qt_image.cpp: pixel-by-pixel conversions and the PNG codec of Qt; BMP goes through the drawing
// layer's own writer so that both paths write the same files.
#include "platform/qt/qt_image.h"

#include <QBitmap>
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/draw/bmp.h"
#include "platform/draw/color.h"

namespace platform::qt {

// Converts pictures among the drawing layer's three-byte pixels, the clipboard's 32-bit pixels and
// QImage, saves them, and loads image-list icons. The four conversions all go through
// Format_RGB32, so no alpha survives them, and rows are reached by scan line. Saving anything but
// a BMP chains the first conversion, the PNG encoder and a file write that replaces the target
// only at the end. Icons take a separate path: read from disk on first request, then served from a
// process-wide map.
QImage toQImage(const platform::draw::Image& image) {
    QImage out(image.width(), image.height(), QImage::Format_RGB32);
    const auto& rgb = image.rgbBytes();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Three bytes per pixel and no padding between rows: at width 4, the pixel x = 2, y =
            // 1 starts at byte (4 + 2) * 3 = 18.
            const std::size_t i = (static_cast<std::size_t>(y) * image.width() + x) * 3;
            line[x] = qRgb(rgb[i], rgb[i + 1], rgb[i + 2]);
        }
    }
    return out;
}

platform::draw::Image fromQImage(const QImage& image) {
    // Converting first makes the QRgb cast below valid whatever pixel format the caller passes.
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    platform::draw::Image out({src.width(), src.height()}, platform::draw::Color{0});
    for (int y = 0; y < src.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x)
            out.setPixel(x, y, platform::draw::rgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
    }
    return out;
}

// Clipboard pixels carry the colour in their low 24 bits; the top byte is filled because
// Format_RGB32 expects 0xFF there, so 0x00102030 becomes 0xFF102030.
QImage toQImage(const vbf::Bitmap& bitmap) {
    QImage out(bitmap.width, bitmap.height, QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < bitmap.width; ++x)
            line[x] = 0xFF000000u | bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x];
    }
    return out;
}

// Clears the top byte that the opposite conversion sets, so a bitmap whose top bytes are zero
// survives the round trip unchanged.
vbf::Bitmap bitmapFromQImage(const QImage& image) {
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    vbf::Bitmap out{src.width(), src.height(), {}};
    out.pixels.reserve(static_cast<std::size_t>(src.width()) * src.height());
    for (int y = 0; y < src.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) out.pixels.push_back(line[x] & 0x00FFFFFFu);
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> encodePng(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return std::nullopt;
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool savePicture(const platform::draw::Image& image, const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    // The parameter is unsigned char because std::tolower is undefined for negative char values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    // Any other extension, or none at all, falls through to PNG.
    if (ext == ".bmp") return platform::draw::saveBmp(image, path);
    const auto png = encodePng(toQImage(image));
    if (!png) return false;
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so the early
    // returns below leave an existing picture untouched.
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(reinterpret_cast<const char*>(png->data()), static_cast<qint64>(png->size())) !=
        static_cast<qint64>(png->size()))
        return false;
    return file.commit();
}

namespace {

QIcon LoadListIcon(const std::string& picture, bool use_mask, vbf::Color mask_color) {
    const QImage image(QString::fromStdString(picture));
    if (image.isNull()) return {};
    QPixmap pixmap = QPixmap::fromImage(image);
    if (use_mask) {
        const platform::draw::Color m{mask_color.v};
        const QColor mask(platform::draw::red(m), platform::draw::green(m), platform::draw::blue(m));
        // Only pixels equal to the mask colour turn transparent; a shade one step off stays
        // visible.
        pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(mask.rgb(), Qt::MaskInColor)));
    }
    return QIcon(pixmap);
}

}  // namespace

QIcon imageListIcon(const vbf::ImageList* list, std::string_view keyOrIndex) {
    const vbf::ListImage* listed = list ? list->find(keyOrIndex) : nullptr;
    if (!listed) return {};
    // A list's pictures are the program's own files, shown on row after row (a tree of a thousand
    // nodes names a dozen): each is read and masked once and shared by its rows.
    // Kept until the process ends and never destroyed: its pictures would otherwise go after the
    // application object, which they must not outlive.
    static auto& loaded = *new std::map<std::tuple<std::string, bool, std::uint32_t>, QIcon>;
    // The mask settings belong to the key: two lists showing one file with different mask colours
    // need two icons.
    const auto key = std::make_tuple(listed->picture, list->useMaskColor, static_cast<std::uint32_t>(list->maskColor.v));
    auto found = loaded.find(key);
    // An unreadable picture is stored too, as a null icon, so its file is not tried again in this
    // process.
    if (found == loaded.end()) found = loaded.emplace(key, LoadListIcon(listed->picture, list->useMaskColor, list->maskColor)).first;
    return found->second;
}

}  // namespace platform::qt
