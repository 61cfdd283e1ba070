// rich_text_print.h: printing rich text page by page. A page takes the lines of the text that fit
// into a drawing rectangle, laid out at the rectangle's width with the built-in text metrics (in
// twips, so the page breaks are the same on every machine); the printer model receives the part
// that fit as RTF placed in that rectangle. Positions count the characters of the box's Text
// (a paragraph break two, a picture none), as the rich-text box's selection does.
#pragma once

#include "platform/host/printer.h"
#include "platform/rtf/rtf_document.h"

namespace vbf::richprint {

enum class Pictures { Omitted, Included };

// Prints on the printer's current page the text from `first` that fits into `rect` and returns
// the position of the first character that did not fit (the text's length when all of it did).
// The part is always recorded, so an empty text still makes a page. When not even one line fits,
// the result is `first`: a page loop must stop then instead of starting new pages without end.
// Omitted pictures take no room; included ones take their height in their line.
[[nodiscard]] int formatRange(const platform::rtf::Document& doc, Printer& printer, RectTwips rect,
                              int first, Pictures pictures);

// Prints the whole document from the top of the rectangle, a new page for each page full, as long
// as every page takes at least one line. Ends no document: the caller does (Printer::endDoc).
// A printer that lays text out itself gets the whole text at once and breaks its pages itself.
void printPages(const platform::rtf::Document& doc, Printer& printer, RectTwips rect, Pictures pictures);

// For a printer that lays text out itself: gives it the whole document (pictures as asked) and
// returns true. Any other printer gets nothing and the result is false.
bool printFlowing(const platform::rtf::Document& doc, Printer& printer, RectTwips rect, Pictures pictures);

// The document printed without pictures: every figure (rtf::figures: a picture with its caption
// and note) left out whole, with the empty lines that led up to it; any other picture dropped.
[[nodiscard]] platform::rtf::Document withoutFigures(const platform::rtf::Document& doc);

// The part of a document between two positions as a document of its own (same font and colour
// tables); always at least one paragraph.
[[nodiscard]] platform::rtf::Document pieceOf(const platform::rtf::Document& doc, int start, int end);

}  // namespace vbf::richprint
