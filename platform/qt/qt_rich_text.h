// qt_rich_text.h: a rich-text document of the protocols as a QTextDocument, for the rich-text box on
// the screen and for the printer: the runs' fonts, sizes, styles and colours, the paragraphs'
// alignment and tab stops, and (when wanted) the pictures at their goal size. Pictures are decoded
// once per picture data and kept; their hexadecimal data is never changed.
#pragma once

#include <QImage>
#include <QTextDocument>

#include "platform/rtf/rtf_document.h"

namespace platform::qt {

enum class RichPictures { Omitted, Included };

// Fills `out` (emptied first) with the document. `unitsPerTwip` converts twips (tab stops, picture
// sizes) into the units of Qt's text layout: 1/15, the units of a 96 dpi screen, which Qt itself
// scales to a printer's resolution.
void fillTextDocument(QTextDocument& out, const platform::rtf::Document& doc, double unitsPerTwip,
                      RichPictures pictures);

// Makes `out`, which shows `shown` (as fillTextDocument filled it), show `doc`: only the paragraphs
// between the equal leading and trailing ones are replaced, so an edit of a long text costs what
// the edited paragraphs cost. A change of the font or colour table fills the whole document again.
void updateTextDocument(QTextDocument& out, const platform::rtf::Document& shown, const platform::rtf::Document& doc,
                        double unitsPerTwip, RichPictures pictures);

// The picture's pixels (metafile with a bitmap, bitmap, PNG, JPEG); a null image when they cannot
// be read.
[[nodiscard]] QImage pictureImage(const platform::rtf::Picture& picture);

}  // namespace platform::qt
