// qt_printer.h: the printer model printing each finished document through QPrinter: to the printer
// chosen in the print dialog, or to the PDF file chosen there. Pictures are stretched into their
// rectangles; rich text is drawn with its fonts, styles, colours, alignment, tab stops and pictures.
#pragma once

#include "platform/host/printer.h"

namespace platform::qt {

class QtPrinter final : public vbf::Printer {
public:
    QtPrinter();
    [[nodiscard]] bool laysOutText() const override { return true; }
    // The chosen printer's page margins from Qt's page layout, at least kMinimumMargin.
    [[nodiscard]] vbf::RectTwips standardArea() const override;
    bool endDoc() override;
};

}  // namespace platform::qt
