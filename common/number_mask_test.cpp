/*
 * Pins the digits that number masks produce, with tables of value, mask and expected text and with
 * single calls for rounding, separators, NaN and infinity. One test also holds FormatPattern to
 * the same digits, so a window and a protocol can't show one stored value differently. The tests
 * share only the MaskCase type. The locale test alone changes process state, and it puts the
 * locale back before it ends.
 */
#include "common/number_mask.h"

#include "common/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <stdexcept>

namespace common {
namespace {

struct MaskCase {
  float value;
  const char* mask;
  const char* expected;
};

TEST(FormatNumberMaskTest, MasksAsTheProtocolsUseThem) {
  // The table covers the edges of a mask: -0.0001 rounds to zero and loses its minus, 0.996
  // carries into the integer part, and 0.5 with "#.##" has no "0" before the point, so the result
  // starts with the separator.
  for (const MaskCase& c : {
           MaskCase{2.0f, "###0.0#", "2.0"},        MaskCase{1.256f, "###0.0#", "1.26"},
           MaskCase{1.5f, "##0.00", "1.50"},        MaskCase{0.125f, "###0.00#", "0.125"},
           MaskCase{1.5f, "###0.00#", "1.50"},      MaskCase{90.0f, "####0.0", "90.0"},
           MaskCase{0.2f, "####0.000", "0.200"},    MaskCase{1.0f, "####0.0", "1.0"},
           MaskCase{12345.678f, "###0.0", "12345.7"},  // every integer digit, however few "#"
           MaskCase{1234.6f, "####0", "1235"},      MaskCase{0.0f, "#0", "0"},
           MaskCase{-3.25f, "0.000", "-3.250"},     MaskCase{-0.0001f, "0.00", "0.00"},
           MaskCase{0.04f, "##0.000", "0.040"},     MaskCase{1e-8f, "0.000", "0.000"},
           MaskCase{1.5e10f, "####0", "15000000000"}, MaskCase{0.5f, "#.##", ".5"},
           MaskCase{7.0f, "##0.0#", "7.0"},          MaskCase{0.996f, "0.00", "1.00"},
       })
    EXPECT_EQ(FormatNumberMask(c.value, c.mask, '.'), c.expected) << c.value << " " << c.mask;
}

TEST(FormatNumberMaskTest, SevenSignificantDigitsFirstThenHalfwayAwayFromZero) {
  // 2.25, 0.125 and 2.675 are halfway only in their decimal text; the binary value of 2.675f lies below
  // it, but the seven-digit text decides.
  EXPECT_EQ(FormatNumberMask(2.25f, "0.0", '.'), "2.3");
  // Rounding by floor(x * 10 + 0.5) would give -2.2 here.
  EXPECT_EQ(FormatNumberMask(-2.25f, "0.0", '.'), "-2.3");
  EXPECT_EQ(FormatNumberMask(0.125f, "0.00", '.'), "0.13");
  EXPECT_EQ(FormatNumberMask(2.675f, "0.00", '.'), "2.68");
  // Rounding half to even would give 0.
  EXPECT_EQ(FormatNumberMask(0.5f, "####0", '.'), "1");
  // The carry runs through every digit: 99.5 tenths become 100, so the integer part grows by a
  // digit.
  EXPECT_EQ(FormatNumberMask(9.95f, "0.0", '.'), "10.0");
  // 1/7.67 + 0.02 as a Single: its eighth digit would round the other way.
  EXPECT_EQ(FormatNumberMask(1.0f / 7.67f + 0.02f, "0.000", '.'), "0.150");
}

// The windows' digit patterns show what the protocols print for the same stored value.
TEST(FormatNumberMaskTest, TheWindowsPatternsRoundTheSameWay) {
  for (const MaskCase& c : {
           MaskCase{2.675f, "###0.00", "2,68"}, MaskCase{20.345f, "##0.00#", "20,345"},
           MaskCase{20.345f, "##0.00", "20,35"}, MaskCase{0.125f, "0.00", "0,13"},
           MaskCase{-2.25f, "###0.0", "-2,3"},  MaskCase{1.005f, "fixed", "1,01"},
           MaskCase{0.5f, "#.##", ",5"},        MaskCase{-0.004f, "0.00", "0,00"},
       }) {
    EXPECT_EQ(FormatPattern(c.value, c.mask, ','), c.expected) << c.value << " " << c.mask;
    // "fixed" is a named format, not a digit mask, so it is checked against its literal alone. The
    // string_view makes the comparison one of characters, not of pointers.
    if (std::string_view(c.mask) != "fixed")
      EXPECT_EQ(FormatPattern(c.value, c.mask, ','), FormatNumberMask(c.value, c.mask, ',')) << c.value;
  }
  EXPECT_FALSE(FormatPattern(std::numeric_limits<double>::quiet_NaN(), "0.0", ',').empty());
}

TEST(FormatNumberMaskTest, TheGivenSeparatorWhateverTheProcessLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // A later setlocale call may overwrite the string that the query returned, so it is copied
  // before the locale changes.
  const std::string saved = old ? old : "C";
  std::setlocale(LC_ALL, "cs_CZ.UTF-8");  // may be missing; the result must not depend on it either way
  EXPECT_EQ(FormatNumberMask(6.48f, "##0.000", ','), "6,480");
  EXPECT_EQ(FormatNumberMask(6.48f, "##0.000", '.'), "6.480");
  EXPECT_EQ(FormatNumberMask(20.0f, "####0", ','), "20");
  // EXPECT checks don't leave the test when they fail, so the locale is restored for later tests
  // in either case.
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(FormatNumberMaskTest, AValueThatIsNoNumberHasNoText) {
  EXPECT_THROW((void)FormatNumberMask(std::numeric_limits<float>::infinity(), "0.0", '.'), std::domain_error);
  EXPECT_THROW((void)FormatNumberMask(std::numeric_limits<float>::quiet_NaN(), "0.0", '.'), std::domain_error);
}

TEST(FormatNumberMaskTest, AValueThroughAMaskKeepsItsShownDecimals) {
  EXPECT_FLOAT_EQ(ValueThroughMask(0.0365f, "####0.000"), 0.037f);  // just below halfway as a Single
  EXPECT_FLOAT_EQ(ValueThroughMask(-2.25f, "###0.0"), -2.3f);
  // Seven integer digits use up the whole precision, so the trip through text must give back the
  // same number.
  EXPECT_FLOAT_EQ(ValueThroughMask(1234567.0f, "#0.0#"), 1234567.0f);
  EXPECT_FLOAT_EQ(ValueThroughMask(std::numeric_limits<float>::quiet_NaN(), "0.0"), 0.0f);
}

}  // namespace
}  // namespace common
