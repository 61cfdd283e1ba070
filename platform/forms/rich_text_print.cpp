// rich_text_print.cpp: a page of rich text into the printer model, and the page loop.
#include "platform/forms/rich_text_print.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/forms/rich_text_edit.h"
#include "platform/forms/rich_text_layout.h"
#include "platform/rtf/rtf_writer.h"

namespace vbf::richprint {
namespace {

namespace rtf = platform::rtf;

void dropPictures(rtf::Document& doc) {
    for (rtf::Paragraph& p : doc.paragraphs)
        std::erase_if(p.runs, [](const rtf::Run& r) { return r.picture.has_value(); });
}

// The pictures ending a paragraph (after its last text).
std::vector<rtf::Run> trailingPictures(const rtf::Paragraph& p) {
    auto it = p.runs.end();
    while (it != p.runs.begin() && std::prev(it)->picture) --it;
    return {it, p.runs.end()};
}

}  // namespace

rtf::Document withoutFigures(const rtf::Document& doc) {
    rtf::Document out = doc;
    std::vector<bool> drop(doc.paragraphs.size(), false);
    for (const rtf::Figure& f : rtf::figures(doc)) {
        for (std::size_t i = f.first; i <= f.last; ++i) drop[i] = true;
        for (std::size_t i = f.first; i-- > 0 && !drop[i];) {
            const auto& runs = doc.paragraphs[i].runs;
            if (!std::all_of(runs.begin(), runs.end(), [](const rtf::Run& r) {
                    return !r.picture && r.text.find_first_not_of(" \t") == std::string::npos;
                }))
                break;
            drop[i] = true;
        }
    }
    out.paragraphs.clear();
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i)
        if (!drop[i]) out.paragraphs.push_back(doc.paragraphs[i]);
    if (out.paragraphs.empty()) out.paragraphs.emplace_back();
    dropPictures(out);
    return out;
}

rtf::Document pieceOf(const rtf::Document& doc, int start, int end) {
    rtf::Document piece = doc;
    piece.paragraphs = richedit::extract(doc, start, end);
    if (piece.paragraphs.empty()) piece.paragraphs.emplace_back();
    // A piece up to the end of the text keeps the pictures that end it.
    if (end >= richedit::textLength(doc) && trailingPictures(piece.paragraphs.back()).empty())
        for (rtf::Run& r : trailingPictures(doc.paragraphs.back())) piece.paragraphs.back().runs.push_back(std::move(r));
    return piece;
}

int formatRange(const rtf::Document& doc, Printer& printer, RectTwips rect, int first, Pictures pictures) {
    first = std::clamp(first, 0, richedit::textLength(doc));
    rtf::Document rest = pieceOf(doc, first, richedit::textLength(doc));
    if (pictures == Pictures::Omitted) dropPictures(rest);
    const auto lines = richlayout::layOut(rest, rect.width, pictures == Pictures::Included);
    const richlayout::PageFit fit = richlayout::fitPage(lines, rect.height);
    // Up to where the next page starts, so a paragraph's trailing pictures come along; the empty
    // paragraph that a cut after a break leaves at the end is not part of the page.
    rtf::Document page = pieceOf(rest, 0, fit.next);
    if (fit.next > fit.printedEnd && page.paragraphs.size() > 1 && page.paragraphs.back().runs.empty())
        page.paragraphs.pop_back();
    printer.printRtf(rtf::write_rtf(page), rect);
    return first + fit.next;
}

bool printFlowing(const rtf::Document& doc, Printer& printer, RectTwips rect, Pictures pictures) {
    if (!printer.laysOutText()) return false;
    if (pictures == Pictures::Included) {
        printer.printRtfFlow(rtf::write_rtf(doc), rect);
        return true;
    }
    printer.printRtfFlow(rtf::write_rtf(withoutFigures(doc)), rect);
    return true;
}

void printPages(const rtf::Document& doc, Printer& printer, RectTwips rect, Pictures pictures) {
    if (printFlowing(doc, printer, rect, pictures)) return;
    const int length = richedit::textLength(doc);
    int at = 0;
    for (;;) {
        const int next = formatRange(doc, printer, rect, at, pictures);
        if (next >= length || next <= at) return;
        printer.newPage();
        at = next;
    }
}

}  // namespace vbf::richprint
