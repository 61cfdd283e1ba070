// printer.cpp: the printer model.
#include "platform/host/printer.h"

#include <algorithm>

namespace vbf {

Twips Printer::width() const {
    return orientation == Orientation::Landscape ? paperHeight : paperWidth;
}

Twips Printer::height() const {
    return orientation == Orientation::Landscape ? paperWidth : paperHeight;
}

Twips Printer::printableWidth() const { return std::max<Twips>(0, width() - 2 * offsetLeft); }

Twips Printer::printableHeight() const { return std::max<Twips>(0, height() - 2 * offsetTop); }

PrintedPage& Printer::currentPage() {
    if (pages_.empty()) pages_.emplace_back();
    return pages_.back();
}

void Printer::paintPicture(const Bitmap& picture, RectTwips rect) {
    currentPage().items.push_back({PrintItem::Kind::Picture, rect, picture, {}});
}

void Printer::printRtf(std::string rtf, RectTwips rect) {
    currentPage().items.push_back({PrintItem::Kind::RichText, rect, {}, std::move(rtf)});
}

void Printer::newPage() {
    currentPage();
    pages_.emplace_back();
}

void Printer::endDoc() {
    if (pages_.empty()) return;  // nothing was printed: no document
    done_.push_back({deviceName, orientation, copies, std::move(pages_)});
    pages_.clear();
}

void Printer::killDoc() { pages_.clear(); }

}  // namespace vbf
