// qt_printer.cpp: replaying a finished document's pages with QPainter on a QPrinter: on the printer or
// into the PDF file chosen in the print dialog, on the paper and in the orientation chosen there.
// Nothing is printed into a file the user did not choose: without a printer and without a chosen file
// the document goes nowhere.
#include "platform/qt/qt_printer.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "platform/qt/qt_image.h"
#include "platform/qt/qt_rich_text.h"
#include "platform/rtf/rtf_reader.h"

namespace platform::qt {
namespace {

QRectF toDevice(const vbf::RectTwips& r, double dotsPerTwip) {
    return QRectF(r.left * dotsPerTwip, r.top * dotsPerTwip, r.width * dotsPerTwip, r.height * dotsPerTwip);
}

// Rich text laid out once at the printer's resolution, with the fonts it is drawn in. The page
// breaks below come from this layout and the pages are drawn from it, so a page ends exactly after
// its last whole line and nothing is wrapped again or clipped.
constexpr double kScreenUnitsPerTwip = 96.0 / 1440.0;

struct LaidOutText {
    QTextDocument text;
    std::vector<platform::rtf::Figure> figures;  // by block number: one block per paragraph

    LaidOutText(QPrinter& printer, const std::string& rtf, double width) {
        text.documentLayout()->setPaintDevice(&printer);
        text.setDocumentMargin(0);
        const platform::rtf::ReadResult read = platform::rtf::read_rtf(rtf);
        // Qt's text layout scales tab stops and picture sizes from the screen's 96 dpi to the
        // printer's own resolution: they are given in those 96-dpi units (15 twips each), as on
        // the screen. In printer dots they would come out the resolution's ratio too far apart.
        if (read.document) fillTextDocument(text, *read.document, kScreenUnitsPerTwip, RichPictures::Included);
        text.setTextWidth(width);
        if (read.document && text.blockCount() == static_cast<int>(read.document->paragraphs.size()))
            figures = platform::rtf::figures(*read.document);
    }

    // The vertical extent of every laid-out line (table cells included), by its top. A figure (a
    // chart with its caption and note) is one span: no page ends inside it.
    std::vector<std::pair<double, double>> lineSpans() {
        std::vector<std::pair<double, double>> spans;
        QAbstractTextDocumentLayout* layout = text.documentLayout();
        std::size_t figure = 0;
        for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
            const QTextLayout* lines = block.layout();
            if (!lines) continue;
            const auto number = static_cast<std::size_t>(block.blockNumber());
            while (figure < figures.size() && figures[figure].last < number) ++figure;
            const bool inFigure = figure < figures.size() && figures[figure].first <= number;
            const double top = layout->blockBoundingRect(block).top();
            for (int i = 0; i < lines->lineCount(); ++i) {
                const QTextLine line = lines->lineAt(i);
                const std::pair<double, double> span{top + line.y(), top + line.y() + line.height()};
                if (inFigure && number > figures[figure].first && !spans.empty()) {
                    spans.back().second = std::max(spans.back().second, span.second);
                } else if (inFigure && i > 0) {
                    spans.back().second = std::max(spans.back().second, span.second);
                } else {
                    spans.push_back(span);
                }
            }
        }
        std::sort(spans.begin(), spans.end());
        return spans;
    }
};

// Where each page of a text of `spans` ends, pages of `height`: at the top of the last line that
// does not fit whole, never inside another line (a table row stays together). A line taller than
// a page gets a page of its own and is cut.
std::vector<double> pageEnds(const std::vector<std::pair<double, double>>& spans, double height) {
    std::vector<double> ends;
    if (height <= 1) {  // no room for any line: one page with what shows of the first
        ends.push_back(spans.empty() ? 0 : spans.back().second);
        return ends;
    }
    double pageTop = 0;
    std::size_t i = 0;
    while (i < spans.size()) {
        double reach = pageTop;  // the bottom of the lines placed so far
        double end = pageTop;
        std::size_t j = i;
        for (; j < spans.size(); ++j) {
            const double top = std::max(spans[j].first, pageTop);
            if (top >= reach - 0.01) end = top;  // a cut here breaks no line
            if (spans[j].second > pageTop + height + 0.01) break;
            reach = std::max(reach, spans[j].second);
        }
        if (j == spans.size()) end = reach;
        if (end <= pageTop + 0.01) end = pageTop + height;  // one line taller than the page
        ends.push_back(end);
        pageTop = end;
        while (i < spans.size() && spans[i].second <= pageTop + 0.01) ++i;
    }
    if (ends.empty()) ends.push_back(0);  // an empty text still makes its page
    return ends;
}

// Called after each sheet is drawn, with the rectangle its text stood in.
using SheetDone = std::function<void(const QRectF& rect)>;

// The font of the page numbers and the strip at the foot of the text's rectangle they take.
QFont pageNumberFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    return font;
}

double pageNumberRoom(QPrinter& printer) {
    const QFontMetricsF metrics(pageNumberFont(), &printer);
    return 2 * metrics.height();
}

// A flowing text over as many pages as its layout needs, from the current page on; `footRoom` at
// the foot of each page's rectangle stays free (for the page number).
void printFlow(QPainter& painter, QPrinter& printer, const vbf::PrintItem& item, const QRectF& whole,
               const SheetDone& sheetDone, double footRoom) {
    const QRectF rect = whole.adjusted(0, 0, 0, -std::min(footRoom, whole.height()));
    LaidOutText laidOut(printer, item.rtf, rect.width());
    double pageTop = 0;
    bool first = true;
    for (const double end : pageEnds(laidOut.lineSpans(), rect.height())) {
        if (!first) {
            sheetDone(whole);
            printer.newPage();
        }
        first = false;
        painter.save();
        painter.translate(rect.left(), rect.top() - pageTop);
        // The text layout draws every line that touches the clip; a pixel less on each side keeps
        // the lines of the neighbouring pages out, also from the PDF's text.
        laidOut.text.drawContents(&painter, QRectF(0, pageTop + 1, rect.width(), std::max(0.0, end - pageTop - 2)));
        painter.restore();
        pageTop = end;
    }
}

// A part of a text the model placed: drawn in its rectangle, clipped to it.
void printRichText(QPainter& painter, QPrinter& printer, const vbf::PrintItem& item, const QRectF& rect) {
    LaidOutText laidOut(printer, item.rtf, rect.width());
    painter.save();
    painter.translate(rect.topLeft());
    laidOut.text.drawContents(&painter, QRectF(0, 0, rect.width(), rect.height()));
    painter.restore();
}

void printItem(QPainter& painter, QPrinter& printer, const vbf::PrintItem& item, double dotsPerTwip,
               const SheetDone& sheetDone, double footRoom) {
    const QRectF rect = toDevice(item.rect, dotsPerTwip);
    switch (item.kind) {
        case vbf::PrintItem::Kind::Picture: painter.drawImage(rect, toQImage(item.picture)); break;
        case vbf::PrintItem::Kind::RichText: printRichText(painter, printer, item, rect); break;
        case vbf::PrintItem::Kind::RichTextFlow: printFlow(painter, printer, item, rect, sheetDone, footRoom); break;
    }
}

// The sheets a page of the model takes: one, or as many as its flowing text needs.
int sheetsOf(QPrinter& printer, const vbf::PrintedPage& page, double dotsPerTwip, double footRoom) {
    int sheets = 1;
    for (const vbf::PrintItem& item : page.items) {
        if (item.kind != vbf::PrintItem::Kind::RichTextFlow) continue;
        const QRectF whole = toDevice(item.rect, dotsPerTwip);
        const QRectF rect = whole.adjusted(0, 0, 0, -std::min(footRoom, whole.height()));
        LaidOutText laidOut(printer, item.rtf, rect.width());
        sheets += static_cast<int>(pageEnds(laidOut.lineSpans(), rect.height()).size()) - 1;
    }
    return sheets;
}

// The page number at the right of the foot of the text's rectangle, inside it as the text is: within
// the margins the user set, or the printer's own.
void drawPageNumber(QPainter& painter, QPrinter& printer, const QRectF& text, const QString& number) {
    painter.save();
    const QFont font = pageNumberFont();
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    // A point inside on each side: the glyphs' own bounds reach a little past the font's metrics.
    const double point = printer.resolution() / 72.0;
    const double baseline = text.bottom() - metrics.descent() - point;
    painter.setPen(Qt::black);
    painter.drawText(QPointF(text.right() - metrics.horizontalAdvance(number) - point, baseline), number);
    painter.restore();
}

// Where the document goes; false when there is nowhere (no printer installed, no file chosen).
bool chooseTarget(QPrinter& printer, const vbf::PrintedDocument& doc) {
    if (!doc.outputFile.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(doc.outputFile));
        return true;
    }
    if (QPrinterInfo::availablePrinters().isEmpty()) return false;
    if (!doc.printerName.empty()) printer.setPrinterName(QString::fromStdString(doc.printerName));
    return true;
}

}  // namespace

QtPrinter::QtPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    deviceName = info.isNull() ? "PDF" : info.printerName().toStdString();
}

vbf::RectTwips QtPrinter::standardArea() const {
    // A PDF file has no unprintable margin; a printer reports its own in its page layout.
    QMarginsF margins;
    if (outputFile.empty() && !QPrinterInfo::availablePrinters().isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        if (deviceName != "PDF") printer.setPrinterName(QString::fromStdString(deviceName));
        QPageLayout layout = printer.pageLayout();
        layout.setUnits(QPageLayout::Point);
        margins = layout.minimumMargins();
    }
    constexpr double kTwipsPerPoint = 20;
    const auto side = [&](double points) { return std::max<vbf::Twips>(kMinimumMargin, points * kTwipsPerPoint); };
    // Full-page printing: positions count from the sheet's corner (offsets are 0 here).
    const vbf::Twips left = side(margins.left()), top = side(margins.top());
    const vbf::Twips right = side(margins.right()), bottom = side(margins.bottom());
    return {left - offsetLeft, top - offsetTop, std::max<vbf::Twips>(0, width() - left - right),
            std::max<vbf::Twips>(0, height() - top - bottom)};
}

bool QtPrinter::endDoc() {
    const std::size_t before = documents().size();
    Printer::endDoc();
    if (documents().size() == before) return true;  // nothing was printed
    const vbf::PrintedDocument& doc = documents().back();
    QPrinter printer(QPrinter::HighResolution);
    if (!chooseTarget(printer, doc)) return false;
    if (doc.paperWidth > 0 && doc.paperHeight > 0)
        printer.setPageSize(QPageSize(QSizeF(doc.paperWidth / 20.0, doc.paperHeight / 20.0), QPageSize::Point));
    printer.setCopyCount(std::max(1, doc.copies));
    printer.setPageOrientation(doc.orientation == vbf::Orientation::Landscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return false;  // a printer that fails to start, a file not writable
    const double dotsPerTwip = printer.resolution() / 1440.0;
    int sheets = 0, sheet = 0;
    const double footRoom = doc.pageNumbers.empty() ? 0 : pageNumberRoom(printer);
    if (!doc.pageNumbers.empty())
        for (const vbf::PrintedPage& page : doc.pages) sheets += sheetsOf(printer, page, dotsPerTwip, footRoom);
    QRectF lastText;
    const SheetDone sheetDone = [&](const QRectF& rect) {
        if (doc.pageNumbers.empty()) return;
        ++sheet;
        drawPageNumber(painter, printer, rect, QString::fromStdString(vbf::PageNumberText(doc.pageNumbers, sheet, sheets)));
    };
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        if (p > 0) printer.newPage();
        // A page of pictures only: its number stands inside the sheet's smallest margin.
        const QRectF sheetRect = printer.pageLayout().fullRectPixels(printer.resolution());
        const double margin = vbf::Printer::kMinimumMargin * dotsPerTwip;
        lastText = sheetRect.adjusted(margin, margin, -margin, -margin);
        for (const vbf::PrintItem& item : doc.pages[p].items) {
            printItem(painter, printer, item, dotsPerTwip, sheetDone, footRoom);
            if (item.kind != vbf::PrintItem::Kind::Picture) lastText = toDevice(item.rect, dotsPerTwip);
        }
        sheetDone(lastText);
    }
    const bool ended = painter.end();
    return ended && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

}  // namespace platform::qt
