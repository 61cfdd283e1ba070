// print_rich_text.h: printing the whole content of a rich-text box as one print job inside margins
// measured from the paper's edges. The box lays its text out page by page into the drawing rectangle
// (its format-range call); this drives the page loop. Pictures are not printed this way: a caller
// that wants them lets the box print itself with the printer's standard margins (selPrint).
#pragma once

#include "common/printing/print_settings.h"
#include "platform/forms/rich_text_box.h"
#include "platform/host/printer.h"

namespace printing {

enum class PrintOutcome {
  Printed,
  // The margins leave no room for a line: the job was ended after the pages that did fit (the
  // caller tells the user).
  NoRoom,
  // The printer could not print the job (no printer, a printer error, a file it cannot write).
  Failed,
};

// One copy as one job: every page that the text needs, then the end of the job. The selection of
// the box is neither used nor changed.
[[nodiscard]] PrintOutcome PrintRichTextWithMargins(const vbf::RichTextBox& box, vbf::Printer& printer,
                                                    const PrintMargins& margins);

// The drawing rectangle of the margins, relative to the printable area's top-left corner.
[[nodiscard]] vbf::RectTwips DrawingRectangle(const vbf::Printer& printer, const PrintMargins& margins);

}  // namespace printing
