// text_metrics.cpp: the built-in metric of the bundled sans font. Advances are in thousandths of
// the em; Czech and other accented letters take the advance of their base letter.
#include "platform/draw/text_metrics.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace platform::draw {
namespace {

// Advances of the printable ASCII characters 32..126 [1/1000 em].
constexpr std::array<uint16_t, 95> kRegular = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // ' '../
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0..?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @..O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P.._
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // `..o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};      // p..~

// Same order as kRegular, character minus 32, so one index serves both: 'b' is entry 66, 611 here
// and 556 there.
constexpr std::array<uint16_t, 95> kBold = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};

// Fractions of the em, rounded separately in lineHeight.
constexpr double kAscent = 0.905;   // [em]
constexpr double kDescent = 0.212;  // [em]
// Used for any character the tables do not know, including the replacement character for malformed
// bytes; it equals the advance of a digit.
constexpr uint16_t kDefaultAdvance = 556;

// base must be printable ASCII, because advanceOf subtracts 32 from it without a check.
struct BaseLetter {
  char32_t accented;
  char base;
};

// Accented letters of the Central European code page and their base letters.
constexpr BaseLetter kBaseLetters[] = {
    {U'á', 'a'}, {U'ä', 'a'}, {U'â', 'a'}, {U'ă', 'a'}, {U'ą', 'a'}, {U'č', 'c'}, {U'ć', 'c'},
    {U'ç', 'c'}, {U'ď', 'd'}, {U'đ', 'd'}, {U'é', 'e'}, {U'ě', 'e'}, {U'ë', 'e'}, {U'ę', 'e'},
    {U'í', 'i'}, {U'î', 'i'}, {U'ĺ', 'l'}, {U'ľ', 'l'}, {U'ł', 'l'}, {U'ň', 'n'}, {U'ń', 'n'},
    {U'ó', 'o'}, {U'ô', 'o'}, {U'ö', 'o'}, {U'ő', 'o'}, {U'ř', 'r'}, {U'ŕ', 'r'}, {U'š', 's'},
    {U'ś', 's'}, {U'ş', 's'}, {U'ť', 't'}, {U'ţ', 't'}, {U'ú', 'u'}, {U'ů', 'u'}, {U'ü', 'u'},
    {U'ű', 'u'}, {U'ý', 'y'}, {U'ž', 'z'}, {U'ź', 'z'}, {U'ż', 'z'}, {U'Á', 'A'}, {U'Ä', 'A'},
    {U'Â', 'A'}, {U'Ă', 'A'}, {U'Ą', 'A'}, {U'Č', 'C'}, {U'Ć', 'C'}, {U'Ç', 'C'}, {U'Ď', 'D'},
    {U'Đ', 'D'}, {U'É', 'E'}, {U'Ě', 'E'}, {U'Ë', 'E'}, {U'Ę', 'E'}, {U'Í', 'I'}, {U'Î', 'I'},
    {U'Ĺ', 'L'}, {U'Ľ', 'L'}, {U'Ł', 'L'}, {U'Ň', 'N'}, {U'Ń', 'N'}, {U'Ó', 'O'}, {U'Ô', 'O'},
    {U'Ö', 'O'}, {U'Ő', 'O'}, {U'Ř', 'R'}, {U'Ŕ', 'R'}, {U'Š', 'S'}, {U'Ś', 'S'}, {U'Ş', 'S'},
    {U'Ť', 'T'}, {U'Ţ', 'T'}, {U'Ú', 'U'}, {U'Ů', 'U'}, {U'Ü', 'U'}, {U'Ű', 'U'}, {U'Ý', 'Y'},
    {U'Ž', 'Z'}, {U'Ź', 'Z'}, {U'Ż', 'Z'}, {U'ß', 's'}};

// Next code point of a UTF-8 text; a malformed byte counts as one character of its own.
char32_t nextCodePoint(std::string_view s, size_t& i) {
  // char may be signed; without the cast, bytes from 0x80 up would turn negative and fail the
  // tests on the leading bits.
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  // Number of continuation bytes announced by the lead byte, or -1 if it cannot start a sequence:
  // 0xC5 >> 5 is 6, so one more byte follows.
  int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
  if (extra == 0) {
    ++i;
    return b0;
  }
  // Also taken when the text ends inside a sequence. Only the lead byte is consumed.
  if (extra < 0 || i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // Masks off the length bits, leaving 5, 4 or 3 bits of payload. For 'Ž', bytes C5 BD, 5 is
  // shifted by 6 and joined with 0x3D to give 0x17D.
  char32_t cp = b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      // Skips the lead byte alone, so the byte that broke the sequence is read again as a
      // character of its own.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Every path moves i forward by at least one, which is what ends the loop in lineWidth.
  i += extra + 1;
  return cp;
}

// ASCII is looked up directly; only other characters pay for the linear search through
// kBaseLetters.
uint16_t advanceOf(char32_t cp, bool bold) {
  const auto& table = bold ? kBold : kRegular;
  if (cp >= 32 && cp <= 126) return table[cp - 32];
  for (const auto& entry : kBaseLetters)
    if (entry.accented == cp) return table[static_cast<unsigned char>(entry.base) - 32];
  if (cp == 0xA0) return table[0];  // no-break space
  return kDefaultAdvance;
}

class BuiltinTextMetrics final : public TextMetrics {
 public:
  // Of the font only bold matters. There is no kerning, so widths add up when a text is split
  // between characters.
  double lineWidth(const Font& font, double emPixels, std::string_view utf8) const override {
    double width = 0;
    for (size_t i = 0; i < utf8.size();) {
      char32_t cp = nextCodePoint(utf8, i);
      // Line breaks have no width; without this they would get the default advance.
      if (cp == U'\r' || cp == U'\n') continue;
      // Rounded per character, not per line: "zk" at 11 pixels is 5.5 + 5.5, which gives 6 + 6 =
      // 12 and not 11.
      width += std::round(advanceOf(cp, font.bold) * emPixels / 1000.0);
    }
    return width;
  }
  double lineHeight(const Font&, double emPixels) const override {
    // Rounding the parts differs from rounding the sum: at 12 pixels 10.86 and 2.544 give 11 + 3 =
    // 14, while 13.404 would give 13.
    return std::round(kAscent * emPixels) + std::round(kDescent * emPixels);
  }
};

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const TextMetrics& builtinTextMetrics() {
  static const BuiltinTextMetrics metrics;
  return metrics;
}

}  // namespace platform::draw
