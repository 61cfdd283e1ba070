// qt_printer.h: the printer model printing each finished document through QPrinter: to the
// printer chosen in the print dialog, or to a PDF file when an output file is set (or no printer
// is installed). Pictures are stretched into their rectangles; rich text is laid out as plain text.
#pragma once

#include <QString>

#include "platform/host/printer.h"

namespace platform::qt {

class QtPrinter final : public vbf::Printer {
public:
    QtPrinter();
    // A PDF file to print into instead of a printer; empty = the printer.
    void setOutputFile(QString path) { outputFile_ = std::move(path); }
    void endDoc() override;

private:
    QString outputFile_;
};

}  // namespace platform::qt
