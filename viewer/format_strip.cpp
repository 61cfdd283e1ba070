// format_strip.cpp: the toolbar and the font boxes over the protocol shown, each box's change and
// selection handling (modified flag, status bar, the strip mirroring the selection's format) and the
// font dialog. Writing the strip's state applies nothing back to the text; only the user's clicks
// and choices do.
#include <cmath>
#include <filesystem>

#include "common/file_paths.h"
#include "common/number_text.h"
#include "common/program_folder.h"
#include "platform/forms/rich_text_edit.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "viewer/viewer_strings.h"
#include "viewer/viewer_window.h"

namespace viewer {
namespace {

struct ButtonSpec {
  const char* key;
  vbf::ButtonStyle style;
  const char* caption;  // shown when the button's picture is missing
  int tooltip;
};

constexpr ButtonSpec kButtons[] = {
    {"SAVE", vbf::ButtonStyle::Default, "Uložit", 26},
    {"PRINT", vbf::ButtonStyle::Default, "Tisk", 27},
    {"FONTS", vbf::ButtonStyle::Placeholder, "", 0},
    {"BOLD", vbf::ButtonStyle::Check, "T", 28},
    {"ITALIC", vbf::ButtonStyle::Check, "K", 29},
    {"UNDERLINE", vbf::ButtonStyle::Check, "P", 30},
    {"SEP1", vbf::ButtonStyle::Separator, "", 0},
    {"LEFT", vbf::ButtonStyle::ButtonGroup, "Vlevo", 31},
    {"CENTER", vbf::ButtonStyle::ButtonGroup, "Střed", 32},
    {"RIGHT", vbf::ButtonStyle::ButtonGroup, "Vpravo", 33},
    {"SEP2", vbf::ButtonStyle::Separator, "", 0},
    {"CUT", vbf::ButtonStyle::Default, "Vyjmout", 34},
    {"COPY", vbf::ButtonStyle::Default, "Kopírovat", 35},
    {"PASTE", vbf::ButtonStyle::Default, "Vložit", 36},
    {"SEP3", vbf::ButtonStyle::Separator, "", 0},
    {"CSN", vbf::ButtonStyle::Default, "ČSN", 37},
};

constexpr vbf::Twips kFontBoxesWidth = 3500;

// A font size as the size box shows it: whole sizes without decimals.
std::string SizeText(double points, char separator) {
  if (std::abs(points - std::round(points)) < 1e-6) return std::to_string(static_cast<int>(std::lround(points)));
  return common::PlainNumberText(points, separator);
}

}  // namespace

void frmVystup::BuildToolbar() {
  const std::filesystem::path pictures = common::program_folder() / "images" / "toolbar";
  for (const ButtonSpec& spec : kButtons) {
    vbf::ToolButton& b = Toolbar1.addButton(spec.key, {}, spec.style);
    if (spec.style == vbf::ButtonStyle::Placeholder) b.width = kFontBoxesWidth;
    if (!spec.tooltip) continue;
    b.toolTipText = vs(spec.tooltip);
    const std::filesystem::path picture = pictures / (std::string(spec.key) + ".bmp");
    if (common::FileExists(picture)) {
      ImageList1.add(spec.key, picture.string());
      b.image = spec.key;
    } else {
      b.caption = spec.caption;
    }
  }
  Toolbar1.imageList = &ImageList1;
  Toolbar1.button("LEFT").value = true;
}

void frmVystup::Toolbar1_ButtonClick(vbf::ToolButton& button) {
  const std::string& key = button.key;
  if (key == "CUT") return CopySelection(true);
  if (key == "COPY") return CopySelection(false);
  if (key == "PASTE") return PasteClipboard();
  if (key == "SAVE") return SaveShown();
  if (key == "PRINT") return PrintActiveTab();
  if (key == "CSN") return StartEvaluation();
  vbf::RichTextBox* box = activeBox();
  if (!box) return;
  if (key == "LEFT" || key == "CENTER" || key == "RIGHT") {
    box->setSelAlignment(key == "LEFT" ? vbf::RtfAlign::Left : key == "CENTER" ? vbf::RtfAlign::Center : vbf::RtfAlign::Right);
    (void)box->setFocus();
  } else if (key == "BOLD") {
    box->setSelBold(button.value);
  } else if (key == "ITALIC") {
    box->setSelItalic(button.value);
  } else if (key == "UNDERLINE") {
    box->setSelUnderline(button.value);
  }
}

void frmVystup::ApplyFontBox(bool size) {
  if (!windowActive_) return;
  vbf::RichTextBox* box = activeBox();
  if (!box) return;
  if (size) {
    // A text that is no usable size changes nothing.
    const float points = common::TextToNumber(cmbFontSize.text(), decimalSeparator_);
    if (points > 0 && points <= 1638) box->setSelFontSize(points);
  } else {
    box->setSelFontName(cmbFontName.text());
  }
  (void)box->setFocus();
}

void frmVystup::Text_Change(int n) {
  modified_[static_cast<std::size_t>(n - 1)] = true;
  Status.panel("SIZE").text = std::to_string(vbf::richedit::textLength(Text[n].document())) + vs(38);
  if (windowActive_) Status.panel("CHANGE").text = vs(55);
  Status.refresh();
}

void frmVystup::Text_SelChange(int n) {
  const vbf::RichTextBox& box = Text[n];
  mnuFont.setEnabled(box.selLength() > 0);
  if (const auto size = box.selFontSize()) cmbFontSize.setText(SizeText(*size, decimalSeparator_));
  if (const auto name = box.selFontName()) cmbFontName.setText(*name);
  const std::optional<vbf::RtfAlign> align = box.selAlignment();
  Toolbar1.button("LEFT").value = align == vbf::RtfAlign::Left;
  Toolbar1.button("CENTER").value = align == vbf::RtfAlign::Center;
  Toolbar1.button("RIGHT").value = align == vbf::RtfAlign::Right;
  Toolbar1.button("BOLD").value = box.selBold().value_or(false);
  Toolbar1.button("ITALIC").value = box.selItalic().value_or(false);
  Toolbar1.button("UNDERLINE").value = box.selUnderline().value_or(false);
  Toolbar1.refresh();
}

void frmVystup::FontDialog() {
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
  const std::optional<vbf::FontSpec> chosen = host().fontDialog(f);
  if (!chosen) return;
  f = *chosen;
  if (!f.name.empty()) box->setSelFontName(f.name);
  box->setSelFontSize(f.size);
  box->setSelBold(f.bold);
  box->setSelItalic(f.italic);
  box->setSelStrikethru(f.strikethru);
  box->setSelUnderline(f.underline);
  box->setSelColor(f.color);
}

}  // namespace viewer
