// clipboard.cpp: the clipboard model. Putting one format there replaces what was there before,
// as on the desktop.
#include "platform/host/clipboard.h"

namespace vbf {

void Clipboard::clear() {
    text_.reset();
    rtf_.reset();
    bitmap_.reset();
}

void Clipboard::setText(std::string text) {
    clear();
    text_ = std::move(text);
}

void Clipboard::setRtf(std::string rtf) {
    // Rich text comes with its plain text only when the caller sets both; the system sets RTF alone.
    clear();
    rtf_ = std::move(rtf);
}

void Clipboard::setBitmap(Bitmap bitmap) {
    clear();
    bitmap_ = std::move(bitmap);
}

std::string Clipboard::text() const { return text_.value_or(std::string{}); }
std::optional<std::string> Clipboard::rtf() const { return rtf_; }
std::optional<Bitmap> Clipboard::bitmap() const { return bitmap_; }

}  // namespace vbf
