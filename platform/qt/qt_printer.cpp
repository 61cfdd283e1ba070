// qt_printer.cpp: replaying a finished document's pages with QPainter on a QPrinter: on the printer or
// into the PDF file chosen in the print dialog, on the paper and in the orientation chosen there.
// Nothing is printed into a file the user did not choose: without a printer and without a chosen file
// the document goes nowhere.
#include "platform/qt/qt_printer.h"

#include <QAbstractTextDocumentLayout>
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

// Rich text laid out at the printer's resolution into its rectangle, clipped to it: the model put
// into the item only what fits there, so what is drawn is what the page breaks promise.
void printRichText(QPainter& painter, QPrinter& printer, const vbf::PrintItem& item, const QRectF& rect,
                   double dotsPerTwip) {
    const platform::rtf::ReadResult read = platform::rtf::read_rtf(item.rtf);
    if (!read.document) return;
    QTextDocument text;
    text.documentLayout()->setPaintDevice(&printer);
    text.setDocumentMargin(0);
    fillTextDocument(text, *read.document, dotsPerTwip, RichPictures::Included);
    text.setTextWidth(rect.width());
    painter.save();
    painter.translate(rect.topLeft());
    text.drawContents(&painter, QRectF(0, 0, rect.width(), rect.height()));
    painter.restore();
}

void printItem(QPainter& painter, QPrinter& printer, const vbf::PrintItem& item, double dotsPerTwip) {
    const QRectF rect = toDevice(item.rect, dotsPerTwip);
    if (item.kind == vbf::PrintItem::Kind::Picture) painter.drawImage(rect, toQImage(item.picture));
    else printRichText(painter, printer, item, rect, dotsPerTwip);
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

void QtPrinter::endDoc() {
    Printer::endDoc();
    if (documents().empty()) return;
    const vbf::PrintedDocument& doc = documents().back();
    QPrinter printer(QPrinter::HighResolution);
    if (!chooseTarget(printer, doc)) return;
    if (doc.paperWidth > 0 && doc.paperHeight > 0)
        printer.setPageSize(QPageSize(QSizeF(doc.paperWidth / 20.0, doc.paperHeight / 20.0), QPageSize::Point));
    printer.setCopyCount(std::max(1, doc.copies));
    printer.setPageOrientation(doc.orientation == vbf::Orientation::Landscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const double dotsPerTwip = printer.resolution() / 1440.0;
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        if (p > 0) printer.newPage();
        for (const vbf::PrintItem& item : doc.pages[p].items) printItem(painter, printer, item, dotsPerTwip);
    }
    painter.end();
}

}  // namespace platform::qt
