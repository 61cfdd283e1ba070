// rich_text_edit.h: editing a rich-text document (platform/rtf) by character positions, as a
// rich-text box's selection addresses it. Positions count the characters of the box's Text:
// paragraphs joined by CR LF (two positions), pictures taking none. Edits split runs where a range
// starts or ends and merge neighbouring runs of one format afterwards, so the runs stay minimal.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtf/rtf_document.h"

namespace vbf::richedit {

using platform::rtf::CharFormat;
using platform::rtf::Document;
using platform::rtf::Paragraph;
using platform::rtf::ParaFormat;

// The number of positions of the document's Text.
[[nodiscard]] int textLength(const Document& doc);

// The format a character typed at pos takes: that of the character before it in its paragraph,
// else of the paragraph's first run, else the paragraph's end mark.
[[nodiscard]] CharFormat formatAt(const Document& doc, int pos);

// The formats of the text between start and end (each run part once, in order); empty when the
// range holds no text.
[[nodiscard]] std::vector<CharFormat> formatsIn(const Document& doc, int start, int end);
// Changes the format of the text between start and end (and the end mark of every paragraph whose
// break lies inside the range).
void applyFormat(Document& doc, int start, int end, const std::function<void(CharFormat&)>& change);

// A position between the CR and the LF of a break becomes the end of its paragraph.
[[nodiscard]] int snapOutOfBreak(const Document& doc, int pos);

// The indices of the first and last paragraph the range touches.
struct ParagraphSpan {
    std::size_t first = 0, last = 0;
};
[[nodiscard]] ParagraphSpan paragraphsIn(const Document& doc, int start, int end);

// Replaces the range by text in the given format; CR LF, CR or LF in it break paragraphs.
void replaceText(Document& doc, int start, int end, std::string_view text, const CharFormat& format);
// Replaces the range by the paragraphs of another piece (its formats already in this document's
// font and colour numbers).
void replaceWithParagraphs(Document& doc, int start, int end, std::vector<Paragraph> piece);
// The range as paragraphs of its own (the first and last cut at the range).
[[nodiscard]] std::vector<Paragraph> extract(const Document& doc, int start, int end);

// The number of characters of a UTF-8 text, and the byte where character n starts.
[[nodiscard]] int characterCount(std::string_view utf8);
[[nodiscard]] std::size_t byteOfCharacter(std::string_view utf8, int n);

}  // namespace vbf::richedit
