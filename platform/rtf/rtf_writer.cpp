// rtf_writer.cpp: serialises the document model.
#include "platform/rtf/rtf_writer.h"

#include "platform/text/utf8.h"

#include <cstdint>

#include "platform/rtf/rtf_code_page.h"
#include "platform/text/cp1250.h"

namespace platform::rtf {
namespace {

// The default covers a left stop, which has no kind word. Callers must skip it, since word("")
// would put out a lone backslash that joins the next one into an escaped backslash.
const char* tab_kind_word(TabKind k) {
  switch (k) {
    case TabKind::Right: return "tqr";
    case TabKind::Center: return "tqc";
    case TabKind::Decimal: return "tqdec";
    default: return "";
  }
}

const char* align_word(Align a) {
  switch (a) {
    case Align::Center: return "qc";
    case Align::Right: return "qr";
    case Align::Justify: return "qj";
    default: return "ql";
  }
}

const char* picture_word(PictureKind k) {
  switch (k) {
    case PictureKind::Bitmap: return "dibitmap";
    case PictureKind::Png: return "pngblip";
    case PictureKind::Jpeg: return "jpegblip";
    case PictureKind::EnhancedMetafile: return "emfblip";
    default: return "wmetafile";
  }
}

// Serves for one document: the output, the delimiter flag and the formats last written build up in
// its members, and run() moves the text out at the end.
class Writer {
 public:
  std::string run(const Document& doc) {
    // Text in the default font then needs no \f.
    cf_.font = doc.default_font.value_or(0);
    out_ += "{\\rtf1";
    if (doc.ansi) word("ansi");
    if (doc.code_page) word("ansicpg", *doc.code_page);
    if (doc.default_font) word("deff", *doc.default_font);
    line();
    if (!doc.fonts.empty()) font_table(doc);
    if (!doc.colors.empty()) color_table(doc);
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
      if (i) {
        line();
        // The space here already delimits \par, so pending_space_ stays false after line(); a
        // second space would become text.
        out_ += "\\par ";  // the protocols' style: each paragraph break starts a line
      }
      paragraph(doc.paragraphs[i]);
    }
    out_ += "}\r\n";
    return std::move(out_);
  }

 private:
  void font_table(const Document& doc) {
    out_ += "{\\fonttbl";
    for (const Font& f : doc.fonts) {
      out_ += "{";
      word("f", f.number);
      if (!f.family.empty()) word(f.family);
      if (f.charset) word("fcharset", *f.charset);
      if (f.pitch) word("fprq", *f.pitch);
      out_ += ' ';
      // The space just written ends the last control word; leaving the flag set would put another
      // space into the font name.
      pending_space_ = false;
      escaped(f.name);
      out_ += ";}";
    }
    out_ += "}";
    line();
  }

  void color_table(const Document& doc) {
    out_ += "{\\colortbl ";
    for (const Color& c : doc.colors) {
      if (!c.automatic) {
        word("red", c.red);
        word("green", c.green);
        word("blue", c.blue);
      }
      // An automatic colour is a bare semicolon. It must still be written, because \cf and
      // \highlight pick colours by position.
      out_ += ';';
      pending_space_ = false;
    }
    out_ += "}";
    line();
  }

  void paragraph(const Paragraph& p) {
    if (!(p.format == pf_)) {
      // \pard resets the whole paragraph format, so all tab stops follow again, and left alignment
      // needs no word.
      word("pard");
      for (const TabStop& t : p.format.tabs) {
        if (t.kind != TabKind::Left) word(tab_kind_word(t.kind));
        word("tx", t.position);
      }
      if (p.format.align != Align::Left) word(align_word(p.format.align));
      pf_ = p.format;
    }
    for (const Run& r : p.runs) {
      format(r.format);
      if (r.picture) {
        picture(*r.picture);
      } else {
        escaped(r.text);
      }
    }
    // The mark's format is in force when the next \par comes, so an empty paragraph keeps its size
    // too.
    format(p.mark);
  }

  void format(const CharFormat& f) {
    if (f.font != cf_.font) word("f", f.font);
    if (f.size != cf_.size) word("fs", f.size);
    if (f.bold != cf_.bold) f.bold ? word("b") : word("b", 0);
    if (f.italic != cf_.italic) f.italic ? word("i") : word("i", 0);
    if (f.underline != cf_.underline) f.underline ? word("ul") : word("ulnone");
    if (f.strike != cf_.strike) f.strike ? word("strike") : word("strike", 0);
    if (f.color != cf_.color) word("cf", f.color);
    if (f.highlight != cf_.highlight) word("highlight", f.highlight);
    // cf_ must match what a reader holds at this point. Going from bold in colour 1 to the
    // defaults gives \b0\cf0 and nothing else.
    cf_ = f;
  }

  void picture(const Picture& p) {
    plain("{");
    word("pict");
    // Only these two kinds carry a number in their control word.
    if (p.kind == PictureKind::WindowsMetafile || p.kind == PictureKind::Bitmap) {
      word(picture_word(p.kind), p.kind_parameter);
    } else {
      word(picture_word(p.kind));
    }
    if (p.scale_x) word("picscalex", *p.scale_x);
    if (p.scale_y) word("picscaley", *p.scale_y);
    word("picw", p.width);
    word("pich", p.height);
    word("picwgoal", p.goal_width);
    word("pichgoal", p.goal_height);
    out_ += ' ';
    out_ += p.hex;
    out_ += '}';
    // The closing brace delimits by itself; a space left pending from \pichgoal would show up as
    // text after the picture.
    pending_space_ = false;
  }

  void escaped(const std::string& utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
      // This call also advances i, as the loop has no step of its own. Malformed UTF-8 becomes
      // U+FFFD.
      const char32_t c = platform::text::next_code_point(utf8, i).value_or(0xFFFD);
      if (c == '\t') {
        word("tab");
      } else if (c == '\v') {
        word("line");
      } else if (c >= 0x20 && c < 0x7F) {
        plain(escape_text(std::string(1, static_cast<char>(c))));
      } else if (c >= 0x80) {
        non_ascii(c);
      }
    }
  }

  void non_ascii(char32_t c) {
    std::string utf8;
    platform::text::append_utf8(utf8, c);
    if (text::fits_cp1250(utf8)) {
      static constexpr char kHex[] = "0123456789abcdef";
      // The fit check makes [0] valid. The unsigned cast keeps bytes from 0x80 up from giving a
      // negative index: Ž is 0x8e, so digits 8 and 14 give \'8e.
      const auto b = static_cast<unsigned char>(text::cp1250_from_utf8(utf8)[0]);
      plain(std::string{'\\', '\'', kHex[b >> 4], kHex[b & 15]});
      return;
    }
    plain(unicode_escape(c));
  }

  void word(std::string_view w) {
    out_ += '\\';
    out_ += w;
    // The space is put off until text follows, since another control word needs none. Without it,
    // \fs28 before the text "5" would read as \fs285.
    pending_space_ = true;
  }

  void word(std::string_view w, int value) {
    word(w);
    out_ += std::to_string(value);
  }

  void plain(const std::string& s) {
    if (pending_space_) out_ += ' ';
    pending_space_ = false;
    out_ += s;
  }

  void line() {
    out_ += "\r\n";
    pending_space_ = false;
  }

  std::string out_;
  bool pending_space_ = false;
  CharFormat cf_;
  ParaFormat pf_;
};

}  // namespace

std::string write_rtf(const Document& doc) { return Writer().run(doc); }

}  // namespace platform::rtf
