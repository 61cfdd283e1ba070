// protocol_print.cpp: the print settings of the viewer, the printer setup, the page setup and printing
// the tab shown: with the margins of the page setup (each copy a job of its own, no pictures), or with
// the printer's standard margins (one job with the copy count, pictures included).
#include "common/printing/page_setup_dialog.h"
#include "common/printing/print_rich_text.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "viewer/viewer_strings.h"
#include "viewer/viewer_window.h"

namespace viewer {
namespace {

constexpr int kHourglass = 11;
// Print dialog options: no print-to-file box, no page range; the selection preset or disabled.
constexpr long kNoPageNumsNoPrintToFile = 1048576 + 8;
constexpr long kSelection = 1;
constexpr long kNoSelection = 4;
constexpr long kPrintSetup = 64;

}  // namespace

void frmVystup::LoadPrintSettings() {
  printSettings_ = printing::LoadPrintSettings(context_.store, printing::kViewerPrintKeys, host().printer());
}

void frmVystup::PrinterSetup() {
  vbf::Printer& printer = host().printer();
  vbf::PrintSpec spec{printer.deviceName, printer.copies, 0, 0, printer.orientation, kPrintSetup};
  if (!host().printDialog(spec, true)) return;
  (void)printing::FollowPrinterOrientation(printSettings_, printer);
}

void frmVystup::PageSetup() {
  printing::frmPageSetup dialog(runtime(), printing::ViewerPageSetup(),
                                printing::PageSetupContext{printSettings_, context_.store, decimalSeparator_});
  dialog.open();
}

void frmVystup::PrintActiveTab() {
  vbf::RichTextBox* box = activeBox();
  if (!box) return;
  vbf::Printer& printer = host().printer();
  const long selection = box->selLength() > 0 ? kSelection : kNoSelection;
  const vbf::PrintSpec spec{printer.deviceName, 1, 0, 0, printer.orientation, kNoPageNumsNoPrintToFile | selection};
  const std::optional<vbf::PrintSpec> chosen = host().printDialog(spec, false);
  if (!chosen) return;
  const int copies = std::max(1, chosen->copies);
  box->refresh();
  setMousePointer(kHourglass);
  Status.panel("PRINT").text = vs(48);
  Status.refresh();
  refresh();
  if (printSettings_.margins) {
    const printing::PrintMargins margins = printing::MarginsOf(printSettings_.area, printer);
    printer.copies = 1;
    for (int copy = 0; copy < copies; ++copy) {
      if (printing::PrintRichTextWithMargins(*box, printer, margins) == printing::PrintOutcome::NoRoom) {
        host().beep();
        host().msgBox(vs(kTextNoRoomForText), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, vs(154));
        break;
      }
    }
  } else {
    printer.copies = copies;
    box->selPrint(printer);
    printer.endDoc();
  }
  Status.panel("PRINT").text.clear();
  Status.refresh();
  setMousePointer(0);
}

}  // namespace viewer
