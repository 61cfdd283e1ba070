// protocol_print.cpp: the print settings of the viewer, the printer setup, the page setup and printing
// the tab shown: with the margins of the page setup (each copy a job of its own, no pictures), or with
// the printer's standard margins (one job with the copy count, pictures included).
#include "common/printing/page_setup_dialog.h"
#include "common/printing/rich_text_editing.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "viewer/viewer_strings.h"
#include "viewer/viewer_window.h"

namespace viewer {
namespace {

constexpr long kPrintSetup = 64;

}  // namespace

void frmVystup::LoadPrintSettings() {
  printSettings_ = printing::LoadPrintSettings(context_.store, printing::kViewerPrintKeys, host().printer());
}

void frmVystup::PrinterSetup() {
  vbf::Printer& printer = host().printer();
  vbf::PrintSpec spec{printer.deviceName, printer.copies, 0, 0, printer.orientation, kPrintSetup};
  spec.title = vs(54);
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
  const int tab = SSTab1.tab();
  const std::string document = tab >= 0 && tab < kTabCount ? paths_[static_cast<std::size_t>(tab)] : paths_[0];
  const std::optional<int> copies = printing::AskPrintCopies(host(), *box, vs(27), printing::PdfBeside(document));
  if (!copies) return;
  box->refresh();
  setMousePointer(vbf::kHourglassPointer);
  Status.panel("PRINT").text = vs(48);
  Status.refresh();
  refresh();
  printing::PrintRichTextBox(host(), *box, printSettings_, *copies, vs(kTextNoRoomForText), vs(154));
  Status.panel("PRINT").text.clear();
  Status.refresh();
  setMousePointer(0);
}

}  // namespace viewer
