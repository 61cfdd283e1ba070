// rich_text_editing.h: what the programs that edit and print rich text (the protocol viewer, the
// evaluation module) share around their rich-text box: the font boxes filled from the screen's fonts,
// the formatting strip (font boxes, bold/italic/underline, alignment group) following the selection,
// the toolbar pictures, and writing the rich text to a file the safe way with the file-error prompt.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/bars.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/rich_text_box.h"
#include "platform/host/host.h"

namespace printing {

// "Arial" first, then the screen's font families (at most 26, foundry variants left out), the first
// chosen; the sizes 5 to 48, "6" chosen.
void FillFontBoxes(vbf::Host& host, vbf::ComboBox& fontName, vbf::ComboBox& fontSize);

// The strip shows the selection's format: the boxes the one font and size (mixed ones keep the box's
// text), the buttons "BOLD", "ITALIC", "UNDERLINE" pressed when the whole selection has the style,
// and the one alignment of the group "LEFT", "CENTER", "RIGHT" (mixed: none). Nothing is applied back.
void ShowSelectionFormat(const vbf::RichTextBox& box, vbf::ComboBox& fontName, vbf::ComboBox& fontSize,
                         vbf::Toolbar& toolbar, char decimalSeparator);

// The picture of a toolbar button from the shipped toolbar pictures (images/toolbar/<key>.bmp); false
// when there is none (the caller gives the button a caption instead).
bool SetToolbarPicture(vbf::ToolButton& button, vbf::ImageList& images, std::string_view pictureKey);

// Writes the rich text and a line end through a temporary file beside the target, which then
// replaces it, so a failure leaves an existing file whole. A failure beeps and shows the file-error
// text of its cause (or `otherFailure` + the path), with Retry where the error allows it; false when
// the file was not written.
bool SaveRichTextFile(vbf::Host& host, const std::string& path, const std::string& rtf,
                      const std::string& otherFailure, const std::string& title);

}  // namespace printing
