// printer.cpp: the printer model.
#include "platform/host/printer.h"

#include <algorithm>
#include <utility>

namespace vbf {

// The paper's sides are stored as they lie in portrait and swapped only on reading, so changing
// the orientation never touches them.
Twips Printer::width() const {
    return orientation == Orientation::Landscape ? paperHeight : paperWidth;
}

Twips Printer::height() const {
    return orientation == Orientation::Landscape ? paperWidth : paperHeight;
}

Twips Printer::printableWidth() const { return std::max<Twips>(0, width() - 2 * offsetLeft); }

Twips Printer::printableHeight() const { return std::max<Twips>(0, height() - 2 * offsetTop); }

// The result is measured from the printable area's corner, not the paper's. With an offset of 300
// and a minimum margin of 700, left is 400; an offset above the minimum gives 0.
RectTwips Printer::standardArea() const {
    const Twips side = std::max(offsetLeft, kMinimumMargin), head = std::max(offsetTop, kMinimumMargin);
    return {side - offsetLeft, head - offsetTop, std::max<Twips>(0, width() - 2 * side),
            std::max<Twips>(0, height() - 2 * head)};
}

// An empty printer name or an incomplete paper size keeps the present setting, but an empty
// outputFile is taken over and leads back to the printer.
void Printer::applyChoice(const PrintSpec& chosen) {
    if (!chosen.printerName.empty()) deviceName = chosen.printerName;
    outputFile = chosen.outputFile;
    if (chosen.paperWidth > 0 && chosen.paperHeight > 0) {
        paperWidth = chosen.paperWidth;
        paperHeight = chosen.paperHeight;
    }
    orientation = chosen.orientation;
    copies = std::max(1, chosen.copies);
}

// Pages begin with the first item printed, which is how endDoc recognises an empty document.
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

void Printer::printRtfFlow(std::string rtf, RectTwips rect) {
    currentPage().items.push_back({PrintItem::Kind::RichTextFlow, rect, {}, std::move(rtf)});
}

void Printer::newPage() {
    // Makes sure the page being left exists, so a call before any printing yields a blank first
    // page.
    currentPage();
    pages_.emplace_back();
}

bool Printer::endDoc() {
    if (pages_.empty()) return true;  // nothing was printed: no document
    done_.push_back({deviceName, outputFile, paperWidth, paperHeight, orientation, copies, std::move(pages_), pageNumbers});
    // A moved-from vector has no guaranteed content, so it is emptied explicitly for the next
    // document.
    pages_.clear();
    pageNumbers.clear();
    return true;
}

void Printer::killDoc() {
    pages_.clear();
    pageNumbers.clear();
}

// Replaces the first occurrence of each mark: "%1/%2" with page 3 of 12 gives "3/12".
std::string PageNumberText(const std::string& pattern, int page, int count) {
    std::string text = pattern;
    for (const auto& [mark, value] : {std::pair<std::string, int>{"%1", page}, {"%2", count}})
        if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), std::to_string(value));
    return text;
}

}  // namespace vbf
