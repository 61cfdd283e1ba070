// qt_printer.cpp: replaying a finished document's pages with QPainter on a QPrinter.
#include "platform/qt/qt_printer.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "platform/qt/qt_image.h"
#include "platform/rtf/rtf_document.h"
#include "platform/rtf/rtf_reader.h"

namespace platform::qt {
namespace {

QRectF toDevice(const vbf::RectTwips& r, double dotsPerTwipX, double dotsPerTwipY) {
    return QRectF(r.left * dotsPerTwipX, r.top * dotsPerTwipY, r.width * dotsPerTwipX, r.height * dotsPerTwipY);
}

void printItem(QPainter& painter, const vbf::PrintItem& item, double sx, double sy) {
    const QRectF rect = toDevice(item.rect, sx, sy);
    if (item.kind == vbf::PrintItem::Kind::Picture) {
        painter.drawImage(rect, toQImage(item.picture));
        return;
    }
    const platform::rtf::ReadResult read = platform::rtf::read_rtf(item.rtf);
    const std::string text = read.document ? platform::rtf::plain_text(*read.document) : item.rtf;
    painter.drawText(rect, Qt::TextWordWrap, QString::fromStdString(text));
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
    if (!outputFile_.isEmpty() || QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile_.isEmpty()
                                      ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                                            "/tisk.pdf"
                                      : outputFile_);
    } else if (!doc.printerName.empty()) {
        printer.setPrinterName(QString::fromStdString(doc.printerName));
    }
    printer.setCopyCount(std::max(1, doc.copies));
    printer.setPageOrientation(doc.orientation == vbf::Orientation::Landscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const double sx = printer.resolution() / 1440.0, sy = printer.resolution() / 1440.0;
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        if (p > 0) printer.newPage();
        for (const vbf::PrintItem& item : doc.pages[p].items) printItem(painter, item, sx, sy);
    }
    painter.end();
}

}  // namespace platform::qt
