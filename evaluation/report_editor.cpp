// report_editor.cpp: the report page as a small editor: its toolbar (save, page setup, print, the
// styles and alignments of the selection, copy and paste as rich text) and the two font boxes, which
// act only once the window was activated.
#include "common/printing/rich_text_editing.h"
#include "evaluation/evaluation_strings.h"
#include "evaluation/evaluation_window.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace evaluation {
namespace {

using vbf::ButtonStyle;

constexpr printing::ToolbarButtonSpec kButtons[] = {
    {"SAVE", ButtonStyle::Default, "Uložit", 2366},
    {"PROP", ButtonStyle::Default, "Stránka", 2377},
    {"PRINT", ButtonStyle::Default, "Tisk", 2367},
    {"FONTS", ButtonStyle::Placeholder, "", 0},
    {"BOLD", ButtonStyle::Check, "T", 2368},
    {"ITALIC", ButtonStyle::Check, "K", 2369},
    {"UNDERLINE", ButtonStyle::Check, "P", 2370},
    {"SEP1", ButtonStyle::Separator, "", 0},
    {"LEFT", ButtonStyle::ButtonGroup, "Vlevo", 2371},
    {"CENTER", ButtonStyle::ButtonGroup, "Střed", 2372},
    {"RIGHT", ButtonStyle::ButtonGroup, "Vpravo", 2373},
    {"SEP2", ButtonStyle::Separator, "", 0},
    {"COPY", ButtonStyle::Default, "Kopírovat", 2375},
    {"PASTE", ButtonStyle::Default, "Vložit", 2376},
};

// The placeholder under the two font boxes.
constexpr vbf::Twips kFontBoxesWidth = 2700;

}  // namespace

void frmCSN::BuildToolbar() {
  printing::BuildFormatToolbar(Toolbar1, ImageList1, kButtons, common::strings(common::Program::Evaluation),
                               kFontBoxesWidth);
}

void frmCSN::Toolbar1_ButtonClick(vbf::ToolButton& button) {
  const std::string& key = button.key;
  if (key == "SAVE") return SaveReport();
  if (key == "PROP") return ShowPageSetup();
  if (key == "PRINT") return PrintReport();
  if (key == "COPY") return CopySelection();
  if (key == "PASTE") return PasteClipboard();
  (void)printing::ApplyFormatButton(txtVysledek, button);
}

void frmCSN::ApplyFontBox(bool size) {
  if (activated_) printing::ApplyFontBox(txtVysledek, size ? cmbFontSize : cmbFontName, size, decimalSeparator_);
}

void frmCSN::CopySelection() {
  vbf::Clipboard& clipboard = host().clipboard();
  clipboard.clear();
  clipboard.setRtf(txtVysledek.selRTF());
}

void frmCSN::PasteClipboard() {
  (void)txtVysledek.setFocus();
  // Only the clipboard's rich text is read: without it the selection is replaced by nothing.
  const std::optional<std::string> rtf = host().clipboard().rtf();
  if (!rtf || !txtVysledek.setSelRTF(*rtf)) txtVysledek.setSelText("");
}

}  // namespace evaluation
