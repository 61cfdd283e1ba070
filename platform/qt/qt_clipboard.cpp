// qt_clipboard.cpp: QClipboard through QMimeData. Setting one kind replaces the others, as the
// system's clipboard does after Clear.
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/qt/qt_image.h"

namespace platform::qt {
namespace {

// Forwards each clipboard call to Qt's application-wide clipboard and holds no state of its own,
// so a QGuiApplication must exist before any method runs.
QClipboard* board() { return QGuiApplication::clipboard(); }

}  // namespace

void QtClipboard::clear() { board()->clear(); }

void QtClipboard::setText(std::string text) { board()->setText(QString::fromStdString(text)); }

void QtClipboard::setRtf(std::string rtf) {
    auto* data = new QMimeData;
    const QByteArray bytes = QByteArray::fromStdString(rtf);
    // The same bytes go under both type names, so a program that looks for just one of them still
    // finds the text.
    data->setData("text/rtf", bytes);
    data->setData("application/rtf", bytes);
    // The clipboard takes ownership of data, so it must not be deleted here.
    board()->setMimeData(data);
}

void QtClipboard::setBitmap(vbf::Bitmap bitmap) { board()->setImage(toQImage(bitmap)); }

// Without text this gives an empty string, whereas rtf() and bitmap() give nullopt.
std::string QtClipboard::text() const { return board()->text().toStdString(); }

std::optional<std::string> QtClipboard::rtf() const {
    const QMimeData* data = board()->mimeData();
    if (!data) return std::nullopt;
    // The first type present wins: with both on the clipboard, "text/rtf" is returned.
    for (const char* type : {"text/rtf", "application/rtf"})
        if (data->hasFormat(type)) return data->data(type).toStdString();
    return std::nullopt;
}

std::optional<vbf::Bitmap> QtClipboard::bitmap() const {
    const QImage image = board()->image();
    if (image.isNull()) return std::nullopt;
    return bitmapFromQImage(image);
}

}  // namespace platform::qt
