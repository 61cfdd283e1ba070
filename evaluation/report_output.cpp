// report_output.cpp: the report leaves the window: the page settings ("PrintC*" keys) and their
// dialog, printing (with the page setup's margins, each copy a job of its own and no pictures, or with
// the printer's standard margins, pictures included) and saving under a name the user chooses.
#include "common/file_paths.h"
#include "common/printing/page_setup_dialog.h"
#include "common/printing/print_rich_text.h"
#include "common/printing/rich_text_editing.h"
#include "evaluation/evaluation_strings.h"
#include "evaluation/evaluation_window.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace evaluation {
namespace {

constexpr int kHourglass = 11;
// Print dialog options: no print-to-file box, no page range; the selection preset or disabled.
constexpr long kNoPageNumsNoPrintToFile = 1048576 + 8;
constexpr long kSelection = 1;
constexpr long kNoSelection = 4;
constexpr long kOverwritePromptHideReadOnlyNoChangeDir = 14;

printing::PageSetupVariant EvaluationPageSetup() {
  printing::PageSetupTexts texts{es(2377), es(505), es(506), es(507), es(508), es(500),
                                 es(501),  es(502), es(503), es(504), es(509), es(116)};
  return {printing::kEvaluationPrintKeys, std::move(texts), true};
}

}  // namespace

void frmCSN::LoadPageSettings() {
  printSettings_ = printing::LoadPrintSettings(context_.store, printing::kEvaluationPrintKeys, host().printer());
}

void frmCSN::ShowPageSetup() {
  printing::frmPageSetup dialog(runtime(), EvaluationPageSetup(),
                                printing::PageSetupContext{printSettings_, context_.store, decimalSeparator_});
  dialog.open();
}

void frmCSN::PrintReport() {
  vbf::Printer& printer = host().printer();
  const long selection = txtVysledek.selLength() > 0 ? kSelection : kNoSelection;
  vbf::PrintSpec spec;
  spec.printerName = printer.deviceName;
  spec.orientation = printer.orientation;
  spec.flags = kNoPageNumsNoPrintToFile | selection;
  const std::optional<vbf::PrintSpec> chosen = host().printDialog(spec, false);
  if (!chosen) return;
  const int copies = std::max(1, chosen->copies);
  txtVysledek.refresh();
  setMousePointer(kHourglass);
  refresh();
  if (printSettings_.margins) {
    // Every copy the whole report, whatever is selected.
    const printing::PrintMargins margins = printing::MarginsOf(printSettings_.area, printer);
    printer.copies = 1;
    for (int copy = 0; copy < copies; ++copy) {
      if (printing::PrintRichTextWithMargins(txtVysledek, printer, margins) == printing::PrintOutcome::NoRoom) {
        host().beep();
        host().msgBox(es(217), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, es(28));
        break;
      }
    }
  } else {
    printer.copies = copies;
    txtVysledek.selPrint(printer);
    printer.endDoc();
  }
  setMousePointer(0);
}

std::string frmCSN::AskSavePath() {
  // The data folder the main program keeps; without it the task's own folder (the program's folder
  // is not writable).
  std::string folder = context_.store.get(printing::kApplicationKey, "Data Directory", "Directory");
  if (folder.empty() || !common::DirectoryExists(folder)) folder = common::SplitPath(context_.taskBase).directory;
  vbf::FileDialogSpec spec;
  spec.kind = vbf::FileDialogKind::Save;
  spec.filter = es(2378);
  while (!spec.filter.empty() && spec.filter.back() == '|') spec.filter.pop_back();
  spec.filterIndex = 1;
  spec.title = es(2379);
  spec.initDir = folder;
  spec.flags = kOverwritePromptHideReadOnlyNoChangeDir;
  return host().fileDialog(spec).value_or("");
}

void frmCSN::SaveReport() {
  const std::string path = AskSavePath();
  if (path.empty()) return;
  runtime().setMousePointer(kHourglass);
  (void)printing::SaveRichTextFile(host(), path, txtVysledek.textRTF(), es(216), es(28));
  runtime().setMousePointer(0);
}

}  // namespace evaluation
