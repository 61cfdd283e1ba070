// report_editor.cpp: the report page as a small editor: its toolbar (save, page setup, print, the
// styles and alignments of the selection, copy and paste as rich text) and the two font boxes, which
// act only once the window was activated.
#include "common/number_text.h"
#include "common/printing/rich_text_editing.h"
#include "evaluation/evaluation_strings.h"
#include "evaluation/evaluation_window.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace evaluation {
namespace {

struct ButtonSpec {
  const char* key;
  vbf::ButtonStyle style;
  const char* caption;  // shown when the button's picture is missing
  int tooltip;
};

constexpr ButtonSpec kButtons[] = {
    {"SAVE", vbf::ButtonStyle::Default, "Uložit", 2366},
    {"PROP", vbf::ButtonStyle::Default, "Stránka", 2377},
    {"PRINT", vbf::ButtonStyle::Default, "Tisk", 2367},
    {"FONTS", vbf::ButtonStyle::Placeholder, "", 0},
    {"BOLD", vbf::ButtonStyle::Check, "T", 2368},
    {"ITALIC", vbf::ButtonStyle::Check, "K", 2369},
    {"UNDERLINE", vbf::ButtonStyle::Check, "P", 2370},
    {"SEP1", vbf::ButtonStyle::Separator, "", 0},
    {"LEFT", vbf::ButtonStyle::ButtonGroup, "Vlevo", 2371},
    {"CENTER", vbf::ButtonStyle::ButtonGroup, "Střed", 2372},
    {"RIGHT", vbf::ButtonStyle::ButtonGroup, "Vpravo", 2373},
    {"SEP2", vbf::ButtonStyle::Separator, "", 0},
    {"COPY", vbf::ButtonStyle::Default, "Kopírovat", 2375},
    {"PASTE", vbf::ButtonStyle::Default, "Vložit", 2376},
};

constexpr vbf::Twips kFontBoxesWidth = 2700;

}  // namespace

void frmCSN::BuildToolbar() {
  for (const ButtonSpec& spec : kButtons) {
    vbf::ToolButton& b = Toolbar1.addButton(spec.key, {}, spec.style);
    if (spec.style == vbf::ButtonStyle::Placeholder) b.width = kFontBoxesWidth;
    if (!spec.tooltip) continue;
    b.toolTipText = es(spec.tooltip);
    if (!printing::SetToolbarPicture(b, ImageList1, spec.key)) b.caption = spec.caption;
  }
  Toolbar1.imageList = &ImageList1;
  Toolbar1.button("LEFT").value = true;
}

void frmCSN::Toolbar1_ButtonClick(vbf::ToolButton& button) {
  const std::string& key = button.key;
  if (key == "SAVE") return SaveReport();
  if (key == "PROP") return ShowPageSetup();
  if (key == "PRINT") return PrintReport();
  if (key == "COPY") return CopySelection();
  if (key == "PASTE") return PasteClipboard();
  if (key == "LEFT" || key == "CENTER" || key == "RIGHT") {
    txtVysledek.setSelAlignment(key == "LEFT"     ? vbf::RtfAlign::Left
                                : key == "CENTER" ? vbf::RtfAlign::Center
                                                  : vbf::RtfAlign::Right);
    (void)txtVysledek.setFocus();
  } else if (key == "BOLD") {
    txtVysledek.setSelBold(button.value);
  } else if (key == "ITALIC") {
    txtVysledek.setSelItalic(button.value);
  } else if (key == "UNDERLINE") {
    txtVysledek.setSelUnderline(button.value);
  }
}

void frmCSN::ApplyFontBox(bool size) {
  if (!activated_) return;
  if (size) {
    // A text that is no usable size changes nothing.
    const float points = common::TextToNumber(cmbFontSize.text(), decimalSeparator_);
    if (points > 0 && points <= 1638) txtVysledek.setSelFontSize(points);
  } else {
    txtVysledek.setSelFontName(cmbFontName.text());
  }
  (void)txtVysledek.setFocus();
}

void frmCSN::CopySelection() {
  vbf::Clipboard& clipboard = host().clipboard();
  clipboard.clear();
  clipboard.setRtf(txtVysledek.selRTF());
}

void frmCSN::PasteClipboard() {
  (void)txtVysledek.setFocus();
  const std::optional<std::string> rtf = host().clipboard().rtf();
  if (rtf) (void)txtVysledek.setSelRTF(*rtf);
}

}  // namespace evaluation
