// rtf_reader.cpp: a tokenizer and a group-state machine that builds the document model.
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/hex_digit.h"

#include <cctype>
#include <charconv>
#include <utility>
#include <vector>

#include "platform/text/cp1250.h"
#include "platform/text/utf8.h"

namespace platform::rtf {
namespace {

constexpr int kNoCharacter = -100000;  // below the escape's range
constexpr char32_t kReplacement = 0xFFFD;  // what a unicode escape that is no character reads as

// Where the current group's bytes and control words go. Skip drops both until the group closes.
enum class Destination { Text, FontTable, ColorTable, Picture, Skip };

// What a group inherits and gives back: '{' saves a copy and '}' restores it, so a format or
// destination set inside a group ends with it. uc is the number of fallback characters that follow
// each unicode escape.
struct GroupState {
  Destination dest = Destination::Text;
  CharFormat cf;
  ParaFormat pf;
  TabKind next_tab = TabKind::Left;  // the kind the next \tx takes
  int uc = 1;
};

// Groups whose content is not text of the document, dropped even without a preceding \*.
// nonshppict repeats a picture for older readers, so reading it too would show the picture twice;
// falt and panose would otherwise mix into the font's name.
bool is_skipped_destination(std::string_view w) {
  static constexpr std::string_view kSkipped[] = {
      "stylesheet", "info",     "header",    "headerl",    "headerr",    "headerf",   "footer",
      "footerl",    "footerr",  "footerf",   "fldinst",    "nonshppict", "listtable", "listoverridetable",
      "rsidtbl",    "generator", "xmlnstbl", "themedata", "colorschememapping", "latentstyles",
      "datastore",  "footnote", "object",    "pntext",     "pntxta",     "pntxtb",    "revtbl",
      "falt",       "panose",   "blipuid"};
  for (std::string_view s : kSkipped) {
    if (w == s) return true;
  }
  return false;
}

// Reads the input once from left to right. step() sends each character to a group, control or text
// handler; control words change st_, and st_.dest decides what the bytes after them mean. Text
// gathers in paragraph_, which finish_paragraph() moves into doc_. An instance serves one run(),
// because the document is moved out at the end.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}

  ReadResult run() {
    std::size_t start = 0;
    while (start < in_.size() && std::isspace(static_cast<unsigned char>(in_[start]))) ++start;
    if (in_.substr(start, 5) != "{\\rtf") return {std::nullopt, ReadError{"The text does not begin with {\\rtf."}};
    pos_ = start;
    // A new Document already holds one empty paragraph. It is removed here because
    // finish_paragraph() below adds the last one itself, even when it is empty.
    doc_.paragraphs.clear();
    while (pos_ < in_.size() && !done_) step();
    // Input that ends before its closing brace still gives a document, with the text waiting in
    // bytes_ added here.
    flush_bytes();
    finish_paragraph();
    return {std::move(doc_), std::nullopt};
  }

 private:
  void step() {
    const char c = in_[pos_++];
    switch (c) {
      case '{': open_group(); break;
      case '}': close_group(); break;
      case '\\': control(); break;
      case '\r':
      case '\n': break;
      case '\t': flush_bytes(); text_utf8("\t"); break;
      default: text_byte(c);
    }
  }

  void open_group() {
    // The waiting bytes belong to the outer group and must become text before the inner one
    // changes the format.
    flush_bytes();
    skip_ = 0;
    stack_.push_back(st_);
  }

  void close_group() {
    flush_bytes();
    skip_ = 0;
    // The outermost '{' has pushed one state, so the brace that finds only that one left closes
    // the document.
    if (stack_.size() <= 1) {
      done_ = true;  // the end of the document; anything after it is ignored
      return;
    }
    const Destination closing = st_.dest;
    st_ = stack_.back();
    stack_.pop_back();
    // Only the brace that leaves the picture destination completes the picture; a group nested
    // inside \pict does not. The outer state is already restored, so the run takes the format of
    // the surrounding text.
    if (closing == Destination::Picture && st_.dest != Destination::Picture) finish_picture();
  }

  void control() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (std::isalpha(static_cast<unsigned char>(c))) {
      control_word();
      return;
    }
    ++pos_;
    switch (c) {
      case '\'': hex_escape(); break;
      case '\\':
      case '{':
      case '}': text_byte(c); break;
      case '~': symbol(0xA0); break;
      case '_': symbol(0x2011); break;
      case '*': ignorable_ = true; break;
      case '\r':
      case '\n': word("par", false, 0); break;
      default: break;  // \- (optional hyphen) and unknown symbols
    }
  }

  void hex_escape() {
    if (pos_ + 2 > in_.size()) return;
    const int hi = hex_value(in_[pos_]), lo = hex_value(in_[pos_ + 1]);
    pos_ += 2;
    // Going through text_byte() makes a whole \'hh count as one fallback character after a unicode
    // escape.
    if (hi >= 0 && lo >= 0) text_byte(static_cast<char>(hi * 16 + lo));
  }

  void control_word() {
    const std::size_t start = pos_;
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_]))) ++pos_;
    const std::string_view name = in_.substr(start, pos_ - start);
    const std::size_t num_start = pos_;
    if (pos_ < in_.size() && in_[pos_] == '-') ++pos_;
    while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) ++pos_;
    int value = 0;
    // A lone '-' or a number too large for int counts as no value, and value stays 0.
    const bool has_value = pos_ > num_start &&
                           std::from_chars(in_.data() + num_start, in_.data() + pos_, value).ec == std::errc();
    // One space ends the control word and belongs to it; a second one is text.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    // Has to precede word(): the bytes read so far take the format in force before this word
    // changes it.
    flush_bytes();
    word(name, has_value, value);
  }

  void word(std::string_view w, bool has_value, int value) {
    // The \* mark holds for one word only, so it is cleared even when the word is then skipped.
    const bool ignorable = ignorable_;
    ignorable_ = false;
    if (w != "u") skip_ = 0;
    if (st_.dest == Destination::Skip) return;
    if (w == "fonttbl") return set_dest(Destination::FontTable);
    if (w == "colortbl") return set_dest(Destination::ColorTable);
    if (w == "pict") return start_picture();
    // Returning before the ignorable checks keeps the content of {\*\shppict ...} in spite of its
    // mark.
    if (w == "shppict" || w == "fldrslt") return;  // their content is the document's own
    if (is_skipped_destination(w) || (ignorable && st_.dest != Destination::Text)) {
      return set_dest(Destination::Skip);
    }
    switch (st_.dest) {
      case Destination::FontTable: return font_word(w, has_value, value);
      case Destination::ColorTable: return color_word(w, value);
      case Destination::Picture: return picture_word(w, has_value, value);
      default: break;
    }
    // An unknown word drops the rest of its group only when marked with \*; without the mark just
    // the word is ignored and the text after it stays.
    if (!text_word(w, has_value, value) && ignorable) set_dest(Destination::Skip);
  }

  void set_dest(Destination d) { st_.dest = d; }

  // Control words of the document text; false for a word not understood.
  bool text_word(std::string_view w, bool has_value, int v) {
    CharFormat& cf = st_.cf;
    ParaFormat& pf = st_.pf;
    // \b and \b1 switch on, \b0 switches off.
    const bool on = !has_value || v != 0;
    // Here and below the comma expression does the work and then yields true, for a word
    // understood.
    if (w == "par") return finish_paragraph(), true;
    if (w == "tab") return text_utf8("\t"), true;
    if (w == "line") return text_utf8("\v"), true;
    if (w == "pard") return pf = ParaFormat{}, st_.next_tab = TabKind::Left, true;
    if (w == "plain") return cf = default_format(), true;
    if (w == "f") return cf.font = v, true;
    if (w == "fs") return cf.size = has_value ? v : 24, true;
    if (w == "b") return cf.bold = on, true;
    if (w == "i") return cf.italic = on, true;
    if (w == "ul") return cf.underline = on, true;
    if (w == "ulnone") return cf.underline = false, true;
    if (w == "strike") return cf.strike = on, true;
    if (w == "cf") return cf.color = v, true;
    if (w == "highlight") return cf.highlight = v, true;
    if (w == "ql") return pf.align = Align::Left, true;
    if (w == "qc") return pf.align = Align::Center, true;
    if (w == "qr") return pf.align = Align::Right, true;
    if (w == "qj") return pf.align = Align::Justify, true;
    if (w == "tqr") return st_.next_tab = TabKind::Right, true;
    if (w == "tqc") return st_.next_tab = TabKind::Center, true;
    if (w == "tqdec") return st_.next_tab = TabKind::Decimal, true;
    // The pending kind serves one stop: \tqr\tx5000\tx7000 gives a right stop at 5000 and a left
    // one at 7000.
    if (w == "tx") return pf.tabs.emplace_back(v, std::exchange(st_.next_tab, TabKind::Left)), true;
    if (w == "uc") return st_.uc = v, true;
    if (w == "u") return unicode(has_value, v), true;
    if (w == "ansi") return doc_.ansi = true, true;
    if (w == "ansicpg") return doc_.code_page = v, true;
    // The current format changes too, so that text before the first \f already has the default
    // font.
    if (w == "deff") return doc_.default_font = v, st_.cf.font = v, true;
    static constexpr std::pair<std::string_view, char32_t> kSymbols[] = {
        {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
        {"bullet", 0x2022}, {"endash", 0x2013}, {"emdash", 0x2014}};
    for (auto [name, code] : kSymbols) {
      if (w == name) return symbol(code), true;
    }
    return false;
  }

  CharFormat default_format() const {
    CharFormat cf;
    cf.font = doc_.default_font.value_or(0);
    return cf;
  }

  void font_word(std::string_view w, bool has_value, int v) {
    if (w == "f") {
      font_ = Font{};
      font_.number = v;
      font_open_ = true;
    } else if (w == "fcharset" && has_value) {
      font_.charset = v;
    } else if (w == "fprq" && has_value) {
      font_.pitch = v;
    } else if (w.size() > 1 && w[0] == 'f' && !has_value) {
      font_.family = std::string(w);
    }
  }

  void color_word(std::string_view w, int v) {
    if (w == "red") color_.red = v;
    else if (w == "green") color_.green = v;
    else if (w == "blue") color_.blue = v;
    else return;
    // Tells black, \red0\green0\blue0;, from the empty entry, which has the same zero values but
    // means automatic.
    color_set_ = true;
  }

  void start_picture() {
    set_dest(Destination::Picture);
    picture_ = Picture{};
  }

  void picture_word(std::string_view w, bool has_value, int v) {
    if (w == "wmetafile") picture_.kind = PictureKind::WindowsMetafile, picture_.kind_parameter = v;
    else if (w == "dibitmap") picture_.kind = PictureKind::Bitmap, picture_.kind_parameter = v;
    else if (w == "pngblip") picture_.kind = PictureKind::Png;
    else if (w == "jpegblip") picture_.kind = PictureKind::Jpeg;
    else if (w == "emfblip") picture_.kind = PictureKind::EnhancedMetafile;
    else if (w == "picw") picture_.width = v;
    else if (w == "pich") picture_.height = v;
    else if (w == "picwgoal") picture_.goal_width = v;
    else if (w == "pichgoal") picture_.goal_height = v;
    else if (w == "picscalex" && has_value) picture_.scale_x = v;
    else if (w == "picscaley" && has_value) picture_.scale_y = v;
  }

  void finish_picture() {
    Run run;
    run.format = st_.cf;
    run.picture = std::move(picture_);
    paragraph_.runs.push_back(std::move(run));
  }

  // One byte of text: 8-bit bytes are code page 1250 and wait in bytes_ until something else comes.
  void text_byte(char c) {
    if (skip_ > 0) {
      --skip_;
      return;
    }
    switch (st_.dest) {
      case Destination::Text: bytes_ += c; break;
      case Destination::FontTable: font_byte(c); break;
      case Destination::ColorTable:
        if (c == ';') {
          color_.automatic = !color_set_;
          doc_.colors.push_back(color_);
          color_ = Color{};
          color_set_ = false;
        }
        break;
      case Destination::Picture:
        // Line breaks and spaces between the digits are no hexadecimal digits and fall out here.
        if (hex_value(c) >= 0) picture_.hex += c;
        break;
      case Destination::Skip: break;
    }
  }

  void font_byte(char c) {
    if (c != ';') {
      font_name_ += c;
      return;
    }
    // A ';' with no \f before it adds no font. The name is converted once, when complete.
    if (font_open_) {
      font_.name = text::utf8_from_cp1250(font_name_);
      doc_.fonts.push_back(font_);
    }
    font_ = Font{};
    font_name_.clear();
    font_open_ = false;
  }

  // Turns the waiting bytes into text in the current format, so it must run before st_ changes.
  void flush_bytes() {
    if (bytes_.empty()) return;
    const std::string utf8 = text::utf8_from_cp1250(bytes_);
    bytes_.clear();
    add_text(utf8);
  }

  void text_utf8(std::string_view utf8) {
    if (st_.dest != Destination::Text) return;
    // Bytes read earlier must come first, or the symbol would overtake them.
    flush_bytes();
    add_text(utf8);
  }

  void symbol(char32_t c) {
    std::string s;
    platform::text::append_utf8(s, c);
    text_utf8(s);
  }

  // The unicode escape: a signed 16-bit number, UTF-16 surrogate pairs as two of them. A number outside
  // that range (or none) or a surrogate without its partner is no character and reads as U+FFFD.
  void unicode(bool has_value, int v) {
    unicode_character(has_value ? v : kNoCharacter);
    // The character went in through add_text(), which ignores skip_; only the bytes that follow
    // are counted off.
    skip_ = st_.uc;
  }

  void unicode_character(int v) {
    // Values above 32767 are accepted as unsigned units: 61623 and -3913 are the same character.
    if (v < -32768 || v > 65535) return symbol(kReplacement);
    const auto c = static_cast<char32_t>(v < 0 ? v + 65536 : v);
    if (c >= 0xD800 && c <= 0xDBFF) {
      // A high surrogate waits for the next escape. If that is another high one, the first becomes
      // U+FFFD, and it is cleared beforehand so that add_text() does not report it again.
      if (std::exchange(high_surrogate_, 0)) symbol(kReplacement);
      high_surrogate_ = c;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      const char32_t high = std::exchange(high_surrogate_, 0);
      // The pair -10179, -8704 is 0xD83D, 0xDE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      symbol(high ? 0x10000 + ((high - 0xD800) << 10) + (c - 0xDC00) : kReplacement);
    } else {
      symbol(c);
    }
  }

  void add_text(std::string_view utf8) {
    if (utf8.empty()) return;
    // The exchange clears the surrogate first, so the inner call finds none and the recursion ends
    // after one level.
    if (std::exchange(high_surrogate_, 0)) add_text("\xEF\xBF\xBD");  // a high surrogate left alone
    std::vector<Run>& runs = paragraph_.runs;
    // Text in an unchanged format extends the last run, so runs split only at a format change or a
    // picture.
    if (!runs.empty() && !runs.back().picture && runs.back().format == st_.cf) {
      runs.back().text += utf8;
    } else {
      runs.push_back(Run{st_.cf, std::string(utf8), std::nullopt});
    }
  }

  void finish_paragraph() {
    // The paragraph takes the format in force at its end. st_.pf stays as it is, so the next
    // paragraph inherits alignment and tabs until \pard.
    paragraph_.format = st_.pf;
    paragraph_.mark = st_.cf;
    doc_.paragraphs.push_back(std::move(paragraph_));
    paragraph_ = Paragraph{};
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  bool done_ = false;
  bool ignorable_ = false;
  int skip_ = 0;
  char32_t high_surrogate_ = 0;
  std::vector<GroupState> stack_;
  GroupState st_;
  Document doc_;
  Paragraph paragraph_;
  // Filled only for the Text destination; font names gather in font_name_ and picture digits in
  // picture_.hex.
  std::string bytes_;
  Font font_;
  std::string font_name_;
  bool font_open_ = false;
  Color color_;
  bool color_set_ = false;
  Picture picture_;
};

}  // namespace

// The reader only views rtf, which has to last for this call; the result holds its own copies.
ReadResult read_rtf(std::string_view rtf) { return Reader(rtf).run(); }

}  // namespace platform::rtf
