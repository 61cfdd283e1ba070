// rich_text_editing.h: what the programs that edit and print rich text (the protocol viewer, the
// evaluation module) share around their rich-text box: the font boxes filled from the screen's fonts,
// the formatting strip (font boxes, bold/italic/underline, alignment group) following the selection,
// the toolbar pictures, and writing the rich text to a file the safe way with the file-error prompt.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/printing/print_settings.h"
#include "common/string_table.h"

#include <functional>

#include "platform/forms/bars.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/rich_text_box.h"
#include "platform/host/host.h"

namespace printing {

// "Arial" first, then the screen's font families (at most `maxFonts`, foundry variants left out), the
// first chosen; the sizes 5 to 48, "6" chosen.
void FillFontBoxes(vbf::Host& host, vbf::ComboBox& fontName, vbf::ComboBox& fontSize,
                   std::size_t maxFonts = static_cast<std::size_t>(-1));

// The strip shows the selection's format: the boxes the one font and size (mixed ones keep the box's
// text), the buttons "BOLD", "ITALIC", "UNDERLINE" pressed when the whole selection has the style,
// and the one alignment of the group "LEFT", "CENTER", "RIGHT" (mixed: none). Nothing is applied back.
void ShowSelectionFormat(const vbf::RichTextBox& box, vbf::ComboBox& fontName, vbf::ComboBox& fontSize,
                         vbf::Toolbar& toolbar, char decimalSeparator);

// One button of a formatting toolbar: its key (also its picture's), style, the caption shown when
// the picture is missing and the number of its tool tip in the program's table (0: none).
struct ToolbarButtonSpec {
  const char* key;
  vbf::ButtonStyle style;
  const char* caption;
  int tooltip;
};

// Adds the buttons with their pictures from the shipped toolbar pictures (images/toolbar/<key>.bmp)
// or, without one, their caption; a placeholder gets `placeholderWidth`. "LEFT" starts pressed.
void BuildFormatToolbar(vbf::Toolbar& toolbar, vbf::ImageList& images, std::span<const ToolbarButtonSpec> buttons,
                        const common::StringTable& texts, vbf::Twips placeholderWidth);

// The toolbar's formatting buttons ("BOLD", "ITALIC", "UNDERLINE", "LEFT", "CENTER", "RIGHT") applied
// to the selection; false for any other button.
bool ApplyFormatButton(vbf::RichTextBox& box, const vbf::ToolButton& button);

// The font box's text applied to the selection: a name as it stands, a size only when it is a usable
// one (a text that is no size changes nothing).
void ApplyFontBox(vbf::RichTextBox& box, const vbf::ComboBox& fontBox, bool size, char decimalSeparator);

// Clicking a font box, or Enter in it, calls apply(size).
void WireFontBoxes(vbf::ComboBox& fontName, vbf::ComboBox& fontSize, std::function<void(bool size)> apply);

// Writes the content (the rich text as the caller ends it) through a temporary file beside the
// target, which then replaces it, so a failure leaves an existing file whole. A failure beeps and shows the file-error
// text of its cause (or `otherFailure` + the path), with Retry where the error allows it; false when
// the file was not written.
bool SaveRichTextFile(vbf::Host& host, const std::string& path, const std::string& content,
                      const std::string& otherFailure, const std::string& title);

// The print dialog for the box (the selection choice preset when there is one, disabled otherwise,
// no page range, no print-to-file box), titled `title` when given, proposing `pdfFile` for printing
// into a file; the copies asked for, nullopt when cancelled.
[[nodiscard]] std::optional<int> AskPrintCopies(vbf::Host& host, const vbf::RichTextBox& box,
                                                const std::string& title, const std::string& pdfFile);

// The foot of every printed page, as the certificate numbers its pages.
inline constexpr const char* kPageNumbers = "Strana %1 z %2";

// Prints the box in the mode of the settings: with their margins each copy as a job of its own with
// the whole text (no pictures); or with the printer's standard margins one job of the selection, or
// of everything when nothing is selected, pictures included. Every page is numbered (kPageNumbers). Margins that leave no room for a line
// end the printing with a warning (`noRoom`, titled `title`); a job the printer could not print ends
// it with the print-error box (PrintFailed).
void PrintRichTextBox(vbf::Host& host, const vbf::RichTextBox& box, const PrintSettings& settings, int copies,
                      const std::string& noRoom, const std::string& title);

// The print-error box: a beep, then "Chyba tisku" with the error icon and the text of the program
// that printed. Returns nothing: printing has ended.
void ShowPrintFailed(vbf::Host& host, const std::string& text);

}  // namespace printing
