// Tests of the number texts of protocols and XML and the standard profile names.
#include <gtest/gtest.h>

#include "calc/model/protocol_texts.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace calc {
namespace {

TEST(ProtocolTexts, NumberFormatsOnACzechSystem) {
  struct Case {
    std::string got, expected;
  };
  const Case cases[] = {
      {FormatOrDashes3(0.000009f, ','), "-----"},
      {FormatOrDashes3(0.00002f, ','), "0,000"},
      {FormatOrDashes2(-0.000009f, ','), "-----"},
      {FormatOrDashes(" kW", 0.0f, ','), "-----"},
      {FormatOrDashes(" kW", 12.3456f, ','), "12,346 kW"},
      {FormatOrText("nezadáno", 0.0f, ','), "nezadáno"},
      {FormatIntOrDashes(" h", 0.0f, ','), "---"},
      {FormatIntOrDashes(" h", 2499.6f, ','), "2500 h"},
      {FormatValueUnit(" kWh", "-", 150000.0f, ','), "150000,00 kWh"},
      {FormatValueUnit(" kWh", "-", 99998.5f, ','), "99998,500 kWh"},
      {FormatValueUnit(" kWh", "-", 99999.0f, ','), "99999,00 kWh"},
      {FormatValueUnit(" kWh", "-", 5000000.0f, ','), "5000000,0 kWh"},
      {FormatValueUnit(" kWh", "-", 0.0f, ','), "-"},
      {FormatValueUnit2(" kWh", "-", 150.25f, ','), "150,25 kWh"},
      {FormatValueUnit2("", "-", -5000.0f, ','), "-5000,000"},
      {FormatValueUnit2("", "-", 20000.4f, '.'), "20000"},
      {CommaToPoint("1,5"), "1.5"},
      {CommaToPoint("1,234,5"), "1.234,5"},
      {EscapeQuotes("a'b'c"), "a\"b\"c"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

// A half of the last decimal, in the value's seven digits, goes away from zero as a hand calculation
// rounds it, whether the binary value next to it lies above or below: by either way of writing the text.
TEST(ProtocolTexts, HalvesOfTheLastDecimalGoAwayFromZero) {
  struct Case {
    float x;
    int decimals;
    const char* expected;
  };
  const Case cases[] = {
      {2.5f, 0, "3"},          {-2.5f, 0, "-3"},          {10.125f, 2, "10,13"},  {0.125f, 2, "0,13"},
      {0.0045f, 3, "0,005"},   {0.0025f, 3, "0,003"},     {-0.0045f, 3, "-0,005"}, {241.5f, 0, "242"},
      {999.9995f, 3, "1000,000"}, {0.0004f, 3, "0,000"},  {12.3444f, 3, "12,344"}, {1234567.5f, 0, "1234568"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FixedText(c.x, c.decimals, ','), c.expected) << c.x;
    EXPECT_EQ(FixedTextByConversion(c.x, c.decimals, ','), c.expected) << c.x;
  }
  EXPECT_EQ(FormatValueUnit2(" m2", "-", 10.125f, ','), "10,125 m2");
  EXPECT_EQ(FormatOrDashes2(10.125f, ','), "10,13");
}

// The quick way of FixedText must give every byte the exact conversions give: a sweep over the float
// range the results hold, both signs, and the values where a rounding step meets a half or a carry.
TEST(ProtocolTexts, FixedTextAgreesWithTheExactConversions) {
  const float special[] = {0.0f, -0.0f, 0.5f, 1.5f, 2.5f, 0.125f, 0.0625f, 0.0005f, 0.0015f, 1.0005f, 99.9995f,
                           12345.5f, 1234567.5f, 999999.94f, 999999.96f, 9999999.0f, 9999999.5f, 9999999.6f, 1e7f,
                           1.234567e-12f, 5e-8f, 1e-30f, 3e38f, std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
  for (const float x : special)
    for (int decimals = 0; decimals <= 4; ++decimals)
      for (const float v : {x, -x}) EXPECT_EQ(FixedText(v, decimals, ','), FixedTextByConversion(v, decimals, ',')) << v;
  int differences = 0;
  for (std::uint32_t bits = std::bit_cast<std::uint32_t>(1e-9f); bits < std::bit_cast<std::uint32_t>(2e7f); bits += 1009) {
    const float x = std::bit_cast<float>(bits);
    for (int decimals : {0, 1, 2, 3, 6})
      for (const float v : {x, -x})
        if (FixedText(v, decimals, '.') != FixedTextByConversion(v, decimals, '.') && ++differences < 10)
          ADD_FAILURE() << v << " with " << decimals << " decimals: " << FixedText(v, decimals, '.') << " against "
                        << FixedTextByConversion(v, decimals, '.');
  }
  EXPECT_EQ(differences, 0);
}

TEST(ProtocolTexts, ProfileNames) {
  std::string name = "beze změny";
  UsageProfileName(46, name);
  EXPECT_EQ(name, "beze změny");
  UsageProfileName(45, name);
  EXPECT_EQ(name, "Ost.provozy - obecný profil");
  ResidentialProfileName(3, name);
  EXPECT_EQ(name, "Ost.provozy - obecný profil");
  ResidentialProfileName(1, name);
  EXPECT_EQ(name, "Obytné zóny - BD - byt");
}

}  // namespace
}  // namespace calc
