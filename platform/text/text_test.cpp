/*
 * Pins down the text conversions by worked examples: code page bytes and fixed fields, UTF-8
 * decoding, case and cutting, and decimal texts. The tests that format and parse numbers run under
 * a Czech process locale, where a locale-dependent routine would use a comma. Their fixture puts
 * the former locale back, because setlocale changes the whole process and later tests share it.
 */
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <string>

#include "platform/text/cp1250.h"
#include "platform/text/decimal_text.h"
#include "platform/text/fixed_text.h"

namespace platform::text {
namespace {

TEST(Cp1250, CzechLettersRoundTripThroughOneByteEach) {
  const std::string czech = "Příliš žluťoučký kůň úpěl ďábelské ódy – ŠŤŮ€";
  const std::string bytes = cp1250_from_utf8(czech);
  // A "?" put in for a missing letter would also take one byte, so equal lengths alone prove
  // little; the round trip and fits_cp1250 below rule that out.
  EXPECT_EQ(bytes.size(), utf8_length(czech));
  EXPECT_EQ(static_cast<unsigned char>(cp1250_from_utf8("š")[0]), 0x9A);
  EXPECT_EQ(static_cast<unsigned char>(cp1250_from_utf8("ť")[0]), 0x9D);
  EXPECT_EQ(static_cast<unsigned char>(cp1250_from_utf8("ů")[0]), 0xF9);
  EXPECT_EQ(utf8_from_cp1250(bytes), czech);
  EXPECT_TRUE(fits_cp1250(czech));
}

TEST(Cp1250, EveryDefinedByteRoundTrips) {
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
  // never end.
  for (int b = 1; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    const auto decoded = utf8_from_cp1250_strict(one);
    if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) {
      EXPECT_FALSE(decoded) << b;
      EXPECT_EQ(utf8_from_cp1250(one), "?");
    } else {
      ASSERT_TRUE(decoded) << b;
      EXPECT_EQ(cp1250_from_utf8(*decoded), one) << b;
    }
  }
}

TEST(Cp1250, MissingCharactersAndBrokenUtf8BecomeQuestionMarks) {
  struct Case { std::string in, out; };
  // The invalid lead byte is written as two literals because a hex escape takes in every hex digit
  // behind it: "\xFFa" would be one number too large for a char.
  const std::array<Case, 5> cases = {{
      {"a→b", "a?b"},          // arrow: not in the code page
      {"日本", "??"},           // CJK
      {"x\xC3", "x?"},         // truncated sequence
      {"\xFF" "a", "?a"},      // invalid lead byte
      {"😀", "?"},             // four-byte sequence
  }};
  for (const auto& c : cases) {
    EXPECT_EQ(cp1250_from_utf8(c.in), c.out) << c.in;
    EXPECT_FALSE(fits_cp1250(c.in)) << c.in;
  }
}

TEST(Cp1250, SuperscriptsTheCodePageLacksBecomePlainDigits) {
  EXPECT_EQ(cp1250_from_utf8("kg/m³, m², 10⁻⁹ s, x¹⁰"), "kg/m3, m2, 10-9 s, x10");
  EXPECT_FALSE(fits_cp1250("kg/m³"));  // still reported: a stand-in is not the character
  std::array<char, 8> field{};
  // The five converted bytes leave three of the eight for blanks, which the read below trims
  // again.
  write_fixed_text(field, "kg/m³");
  EXPECT_EQ(read_fixed_text(field), "kg/m3");
}

TEST(FixedText, WritesCutsPadsAndTrims) {
  std::array<char, 6> field{};
  write_fixed_text(field, "Kůň");
  EXPECT_EQ(std::string(field.data(), field.size()), std::string("K\xF9\xF2   "));
  EXPECT_EQ(read_fixed_text(field), "Kůň");

  write_fixed_text(field, "Zateplení");  // 9 characters into 6 bytes
  EXPECT_EQ(read_fixed_text(field), "Zatepl");

  // The array still holds "Zatepl" from the write above, so an empty text has to blank all six
  // bytes.
  write_fixed_text(field, "");
  EXPECT_EQ(std::string(field.data(), field.size()), "      ");
  EXPECT_EQ(read_fixed_text(field), "");

  const std::array<char, 6> never_written{'a', 'b', '\0', '\0', '\0', '\0'};
  EXPECT_EQ(read_fixed_text(never_written), "ab");
  // Only the ends are trimmed; the blank between the letters belongs to the text.
  const std::array<char, 6> padded_left{' ', ' ', 'x', ' ', 'y', ' '};
  EXPECT_EQ(read_fixed_text(padded_left), "x y");
}

TEST(FixedText, StrictReadRefusesUndefinedBytes) {
  const std::array<char, 3> bad{'a', '\x81', 'b'};
  EXPECT_FALSE(read_fixed_text_strict(bad));
  EXPECT_EQ(read_fixed_text(bad), "a?b");
}

}  // namespace
}  // namespace platform::text

#include "platform/text/utf8.h"

namespace platform::text {
namespace {

TEST(Utf8, CaseOfCzechAndSlovakLetters) {
  EXPECT_EQ(to_upper("příliš žluťoučký kůň ďábel ľahko ôsmy ŕ ĺ"), "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ĎÁBEL ĽAHKO ÔSMY Ŕ Ĺ");
  EXPECT_EQ(to_lower("ŠŤÁVA ÚPĚL Ň"), "šťáva úpěl ň");
  EXPECT_TRUE(equal_ignoring_case("Šťáva", "ŠŤÁVA"));
  // The second letters differ by their caron, not by case, so folding must keep them apart.
  EXPECT_FALSE(equal_ignoring_case("Šťáva", "Štáva"));
  EXPECT_EQ(to_upper("x\xFFy"), "X\xFFY");  // a stray byte is kept
  // ß (U+00DF) lies just below the range shifted to upper case, while × (U+00D7) lies inside the
  // range shifted to lower case and needs its own exception.
  EXPECT_EQ(upper_code_point(U'ß'), U'ß');
  EXPECT_EQ(lower_code_point(U'×'), U'×');
}

// A name is cut by characters, not bytes: the marker of a list entry is two characters of any width.
TEST(Utf8, FirstCharactersAndTheRestBehindThem) {
  // The marker "¨" takes two bytes, so two characters are three bytes here; a cut after two bytes
  // would leave the blank in the name.
  EXPECT_EQ(first_characters("¨ Okno", 2), "¨ ");
  EXPECT_EQ(after_first_characters("¨ Okno", 2), "Okno");
  EXPECT_EQ(after_first_characters("° Ž", 2), "Ž");
  EXPECT_EQ(after_first_characters("Ž", 2), "");
  EXPECT_EQ(after_first_characters("Stěna", 0), "Stěna");
}

TEST(Utf8, EncodeDecodeRoundTripAcrossLengths) {
  // These take one, two, three and four bytes, so each length branch of the encoder and the
  // decoder runs once.
  for (char32_t cp : {U'a', U'ř', U'€', U'😀'}) {
    std::string s;
    append_utf8(s, cp);
    std::size_t pos = 0;
    EXPECT_EQ(next_code_point(s, pos), cp);
    EXPECT_EQ(pos, s.size());
  }
  std::size_t pos = 0;
  // 0xE2 announces two more bytes but only one follows. The position still moves by one, which
  // leaves 0x82 to be judged by the next call.
  EXPECT_FALSE(next_code_point("\xE2\x82", pos));  // cut sequence
  EXPECT_EQ(pos, 1u);
}

// The process locale set to Czech for one test, as a desktop toolkit sets it from the environment.
class CzechProcessLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // The returned pointer refers to storage that a later setlocale may overwrite, so the name is
    // copied before the locale changes.
    saved_ = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "cs_CZ.UTF-8"), nullptr) << "cs_CZ.UTF-8 missing: run scripts/setup.sh";
  }
  void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

 private:
  std::string saved_;
};

TEST_F(CzechProcessLocale, DecimalTextsKeepThePointAndReadBack) {
  struct Case {
    double value;
    const char* fixed2;
    const char* scientific6;
    const char* general7;
  };
  const Case cases[] = {
      {0.0, "0.00", "0.000000e+00", "0"},
      {2.5, "2.50", "2.500000e+00", "2.5"},
      {-1234.5678, "-1234.57", "-1.234568e+03", "-1234.568"},
      {2.98023223876953e-08, "0.00", "2.980232e-08", "2.980232e-08"},
      {12345678.9, "12345678.90", "1.234568e+07", "1.234568e+07"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fixed_decimal(c.value, 2), c.fixed2);
    EXPECT_EQ(scientific_decimal(c.value, 6), c.scientific6);
    EXPECT_EQ(general_decimal(c.value, 7), c.general7);
    // Sixteen decimals make seventeen significant digits, enough for any double to read back as
    // exactly the same value.
    EXPECT_EQ(parse_decimal(scientific_decimal(c.value, 16)), c.value) << c.fixed2;
  }
  EXPECT_EQ(with_decimal_separator(fixed_decimal(0.125, 3), ','), "0,125");
}

TEST_F(CzechProcessLocale, ParseTakesOnlyWholePointTexts) {
  EXPECT_EQ(parse_decimal("+1.5e3"), 1500.0);
  EXPECT_EQ(parse_decimal("-0.25"), -0.25);
  // Parsing "1,5" stops at the comma and leaves characters over, a leading blank is not skipped,
  // and "+" is empty once its sign is taken off.
  for (const char* bad : {"", "+", "-", "1,5", " 1.5", "1.5 ", "1.5x", "e3"})
    EXPECT_FALSE(parse_decimal(bad).has_value()) << '"' << bad << '"';
}

TEST(DecimalProduct, ComparesTheSevenDigitTextsExactly) {
  struct Case {
    // Singles widen to doubles that are slightly off the decimal number, as in real input; seven
    // digits bring back the text. 0.3300001 thus exceeds 0.75 × 0.44 = 0.33 by one unit of its
    // seventh digit.
    float value, factor, reference;
    bool not_above;
  } cases[] = {
      {0.36f, 0.9f, 0.40f, true},   // equal by hand; the single product 0.9f * 0.40f lies below 0.36f
      {0.36f, 0.9f, 0.39f, false},
      {0.33f, 0.75f, 0.44f, true},
      {0.3300001f, 0.75f, 0.44f, false},
      {-0.36f, 0.9f, -0.40f, true},
      {0.0f, 0.5f, 0.0f, true},
      {1e-30f, 2.0f, 1e10f, true},  // too far apart for a power of ten: compared as they are
      {1e10f, 2.0f, 1e-30f, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(not_above_decimal_product(c.value, c.factor, c.reference), c.not_above)
        << c.value << " <= " << c.factor << " x " << c.reference;
}

}  // namespace
}  // namespace platform::text
