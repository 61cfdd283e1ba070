// print_rich_text.cpp: the page loop of printing with margins.
#include "common/printing/print_rich_text.h"

#include "platform/forms/rich_text_edit.h"
#include "platform/forms/rich_text_print.h"

namespace printing {

vbf::RectTwips DrawingRectangle(const vbf::Printer& printer, const PrintMargins& m) {
  const double left = m.left - printer.offsetLeft, top = m.top - printer.offsetTop;
  const double right = (printer.width() - m.right) - printer.offsetLeft;
  const double bottom = (printer.height() - m.bottom) - printer.offsetTop;
  return {left, top, right - left, bottom - top};
}

PrintOutcome PrintRichTextWithMargins(const vbf::RichTextBox& box, vbf::Printer& printer, const PrintMargins& margins) {
  const vbf::RectTwips rect = DrawingRectangle(printer, margins);
  if (printer.laysOutText()) {
    if (rect.width <= 0 || rect.height <= 0) return PrintOutcome::NoRoom;
    (void)vbf::richprint::printFlowing(box.document(), printer, rect, vbf::richprint::Pictures::Omitted);
    return printer.endDoc() ? PrintOutcome::Printed : PrintOutcome::Failed;
  }
  // Without pictures a chart's caption and note go with it.
  const platform::rtf::Document text = vbf::richprint::withoutFigures(box.document());
  const int length = vbf::richedit::textLength(text);
  int first = 0;
  for (;;) {
    const int next = (rect.width > 0 && rect.height > 0)
                         ? vbf::richprint::formatRange(text, printer, rect, first, vbf::richprint::Pictures::Omitted)
                         : first;
    if (next >= length) break;
    // A page that takes not even one line would repeat for ever: the job ends here.
    if (next <= first) {
      printer.endDoc();
      return PrintOutcome::NoRoom;
    }
    first = next;
    printer.newPage();
  }
  return printer.endDoc() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace printing
