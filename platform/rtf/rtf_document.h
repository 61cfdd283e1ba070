// rtf_document.h: the document model of rich text as the protocols use it: a font table, a colour
// table and paragraphs of runs, each run a text (UTF-8) or a picture with one character format, each
// paragraph with its alignment and tab stops. rtf_reader.h builds it from RTF, rtf_writer.h writes
// it; a rich-text box holds and edits the model.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform::rtf {

struct Font {
  int number = 0;      // \fN
  std::string family;  // the family word as written: "froman", "fswiss", "fnil" ...; may be empty
  std::optional<int> charset;  // \fcharsetN (238 = central European)
  std::optional<int> pitch;    // \fprqN
  std::string name;
  bool operator==(const Font&) const = default;
};

struct Color {
  int red = 0, green = 0, blue = 0;
  bool automatic = false;  // the empty entry ";" (index 0 of the protocols' tables)
  bool operator==(const Color&) const = default;
};

struct CharFormat {
  int font = 0;    // font number (\f)
  int size = 24;   // half points (\fs); 24 = 12 pt
  bool bold = false, italic = false, underline = false, strike = false;
  int color = 0;      // colour table index (\cf); 0 = automatic
  int highlight = 0;  // colour table index (\highlight); 0 = none
  bool operator==(const CharFormat&) const = default;
};

enum class Align { Left, Center, Right, Justify };

// How the text after a tab stands at its stop: begins there (\tx alone), ends there (\tqr), is
// centred on it (\tqc), or has its decimal separator there (\tqdec; a text without one ends there).
enum class TabKind { Left, Right, Center, Decimal };

struct TabStop {
  TabStop(int at = 0, TabKind how = TabKind::Left) : position(at), kind(how) {}  // NOLINT: a plain \txN
  int position;  // twips
  TabKind kind;
  bool operator==(const TabStop&) const = default;
};

struct ParaFormat {
  Align align = Align::Left;
  std::vector<TabStop> tabs;  // the tab stops (\tx with its \tqr, \tqc or \tqdec), in the order given
  bool operator==(const ParaFormat&) const = default;
};

enum class PictureKind { WindowsMetafile, Bitmap, Png, Jpeg, EnhancedMetafile };

struct Picture {
  PictureKind kind = PictureKind::WindowsMetafile;
  int kind_parameter = 0;  // the N of \wmetafileN (mapping mode) and \dibitmapN
  int width = 0, height = 0;            // \picw \pich
  int goal_width = 0, goal_height = 0;  // \picwgoal \pichgoal, twips
  std::optional<int> scale_x, scale_y;  // \picscalex \picscaley, percent
  std::string hex;  // the picture data as hexadecimal text, exactly as read (white space removed)
  bool operator==(const Picture&) const = default;
};

// A text run ("\t" stands for a tab, "\v" for a line break) or a picture, with one format.
struct Run {
  CharFormat format;
  std::string text;
  std::optional<Picture> picture;
  bool operator==(const Run&) const = default;
};

struct Paragraph {
  ParaFormat format;
  std::vector<Run> runs;
  CharFormat mark;  // the character format at the paragraph's end (sets the height of an empty line)
  bool operator==(const Paragraph&) const = default;
};

// Paragraphs are separated by \par; the last one is the text after the last \par (often empty), so a
// document always has at least one paragraph.
struct Document {
  bool ansi = false;                // \ansi in the header
  std::optional<int> code_page;     // \ansicpgN; 8-bit text is read as code page 1250 in any case
  std::optional<int> default_font;  // \deffN
  std::vector<Font> fonts;
  std::vector<Color> colors;
  std::vector<Paragraph> paragraphs{Paragraph{}};
  bool operator==(const Document&) const = default;
};

// The text of the document as a rich-text box gives it: paragraphs joined by CR LF, tabs as "\t",
// pictures left out.
std::string plain_text(const Document& doc);

// A figure of a protocol: a paragraph holding a picture (and tabs only besides), with its caption, the
// text paragraph before it reached over empty paragraphs of a font of at most 6 pt, and its note, the
// text paragraph after it reached over spacer paragraphs only (empty ones of a font of at most 1 pt);
// the paragraphs first..last. Printed, a figure stays on one page; printed without pictures, it is
// left out whole.
struct Figure {
  std::size_t first = 0, last = 0;
  bool operator==(const Figure&) const = default;
};
std::vector<Figure> figures(const Document& doc);

// The font with the number, if the table has one.
const Font* find_font(const Document& doc, int number);

}  // namespace platform::rtf
