// format_strip.cpp: the toolbar and the font boxes over the protocol shown, each box's change and
// selection handling (modified flag, status bar, the strip mirroring the selection's format) and the
// font dialog. Writing the strip's state applies nothing back to the text; only the user's clicks
// and choices do.
#include "common/printing/rich_text_editing.h"
#include "platform/forms/rich_text_edit.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "viewer/viewer_strings.h"
#include "viewer/viewer_window.h"

namespace viewer {
namespace {

using vbf::ButtonStyle;

// The keys in this table tie the strip together: BuildToolbar creates the buttons from it, and
// Toolbar1_ButtonClick picks the action by the same key. Format changes flow from the strip to the
// active box, while Text_Change and Text_SelChange carry a box's state back to the status bar, the
// font menu and the strip. A key renamed here must be renamed in the click handler too.
constexpr printing::ToolbarButtonSpec kButtons[] = {
    {"SAVE", ButtonStyle::Default, "Uložit", 26},
    {"PRINT", ButtonStyle::Default, "Tisk", 27},
    {"FONTS", ButtonStyle::Placeholder, "", 0},
    {"BOLD", ButtonStyle::Check, "T", 28},
    {"ITALIC", ButtonStyle::Check, "K", 29},
    {"UNDERLINE", ButtonStyle::Check, "P", 30},
    {"SEP1", ButtonStyle::Separator, "", 0},
    {"LEFT", ButtonStyle::ButtonGroup, "Vlevo", 31},
    {"CENTER", ButtonStyle::ButtonGroup, "Střed", 32},
    {"RIGHT", ButtonStyle::ButtonGroup, "Vpravo", 33},
    {"SEP2", ButtonStyle::Separator, "", 0},
    {"CUT", ButtonStyle::Default, "Vyjmout", 34},
    {"COPY", ButtonStyle::Default, "Kopírovat", 35},
    {"PASTE", ButtonStyle::Default, "Vložit", 36},
    {"SEP3", ButtonStyle::Separator, "", 0},
    {"CSN", ButtonStyle::Default, "ČSN", 37},
};

constexpr vbf::Twips kFontBoxesWidth = 3500;

}  // namespace

void frmVystup::BuildToolbar() {
  printing::BuildFormatToolbar(Toolbar1, ImageList1, kButtons, common::strings(common::Program::Viewer),
                               kFontBoxesWidth);
}

// The compared keys are commands that work even when activeBox() gives no box to format. Any other
// key, such as BOLD or LEFT, falls through to ApplyFormatButton and needs a box.
void frmVystup::Toolbar1_ButtonClick(vbf::ToolButton& button) {
  const std::string& key = button.key;
  if (key == "CUT") return CopySelection(true);
  if (key == "COPY") return CopySelection(false);
  if (key == "PASTE") return PasteClipboard();
  if (key == "SAVE") return SaveShown();
  if (key == "PRINT") return PrintActiveTab();
  if (key == "CSN") return StartEvaluation();
  if (vbf::RichTextBox* box = activeBox()) (void)printing::ApplyFormatButton(*box, button);
}

void frmVystup::ApplyFontBox(bool size) {
  // Changes of the font boxes while the window is not active are ignored, so filling them does not
  // reformat the text.
  if (!windowActive_) return;
  if (vbf::RichTextBox* box = activeBox()) printing::ApplyFontBox(*box, size ? cmbFontSize : cmbFontName, size, decimalSeparator_);
}

void frmVystup::Text_Change(int n) {
  // Boxes are numbered from 1 and the flags from 0: box 1 sets modified_[0]. The flag is set even
  // while the window is inactive; only the CHANGE panel waits for windowActive_.
  modified_[static_cast<std::size_t>(n - 1)] = true;
  Status.panel("SIZE").text = std::to_string(vbf::richedit::textLength(Text[n].document())) + vs(38);
  if (windowActive_) Status.panel("CHANGE").text = vs(55);
  Status.refresh();
}

void frmVystup::Text_SelChange(int n) {
  const vbf::RichTextBox& box = Text[n];
  // The font menu item needs selected text; a bare caret disables it.
  mnuFont.setEnabled(box.selLength() > 0);
  printing::ShowSelectionFormat(box, cmbFontName, cmbFontSize, Toolbar1, decimalSeparator_);
}

void frmVystup::FontDialog() {
  // f refers to the member, so the presets taken from the selection stay for the next use even
  // when the dialog is cancelled.
  vbf::RichTextBox* box = activeBox();
  if (!box) return;
  vbf::FontSpec& f = fontDialogValues_;
  // Each value the selection has as one value presets the dialog; the others keep the last use's.
  if (const auto v = box->selFontName()) f.name = *v;
  if (const auto v = box->selFontSize()) f.size = *v;
  if (const auto v = box->selBold()) f.bold = *v;
  if (const auto v = box->selItalic()) f.italic = *v;
  if (const auto v = box->selUnderline()) f.underline = *v;
  if (const auto v = box->selStrikethru()) f.strikethru = *v;
  if (const auto v = box->selColor()) f.color = *v;
  const std::optional<vbf::FontSpec> chosen = host().fontDialog(f, vs(53), true);
  if (!chosen) return;
  f = *chosen;
  // An empty name leaves the selection's fonts alone, but the other values are all applied. A
  // selection of mixed sizes therefore gets one size once the dialog is confirmed, even if the
  // user changed only the colour.
  if (!f.name.empty()) box->setSelFontName(f.name);
  box->setSelFontSize(f.size);
  box->setSelBold(f.bold);
  box->setSelItalic(f.italic);
  box->setSelStrikethru(f.strikethru);
  box->setSelUnderline(f.underline);
  box->setSelColor(f.color);
}

}  // namespace viewer
