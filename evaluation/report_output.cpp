// report_output.cpp: the report leaves the window: the page settings ("PrintC*" keys) and their
// dialog, printing (with the page setup's margins, each copy a job of its own and no pictures, or with
// the printer's standard margins, pictures included) and saving under a name the user chooses.
#include "common/file_paths.h"
#include "common/printing/page_setup_dialog.h"
#include "common/printing/rich_text_editing.h"
#include "evaluation/evaluation_strings.h"
#include "evaluation/evaluation_window.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace evaluation {
namespace {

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
  const std::optional<int> copies =
      printing::AskPrintCopies(host(), txtVysledek, es(2182), printing::PdfBeside(context_.taskBase));
  if (!copies) return;
  txtVysledek.refresh();
  setMousePointer(vbf::kHourglassPointer);
  refresh();
  printing::PrintRichTextBox(host(), txtVysledek, printSettings_, *copies, es(217), es(28));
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
  runtime().setMousePointer(vbf::kHourglassPointer);
  // The rich text and one line end after its closing brace.
  std::string content = txtVysledek.textRTF();
  while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) content.pop_back();
  (void)printing::SaveRichTextFile(host(), path, content + "\r\n", es(216), es(28));
  runtime().setMousePointer(0);
}

}  // namespace evaluation
