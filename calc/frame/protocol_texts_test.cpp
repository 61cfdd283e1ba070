// Tests of the number texts of protocols and XML and the standard profile names.
#include <gtest/gtest.h>

#include "calc/frame/protocol_texts.h"

namespace calc {
namespace {

// Checks the formats close to their switching points: 0.000009 against 0.00002 for the zero test,
// and 99998.5 against 99999 for the step from three decimals to two. The negative case fixes that
// magnitude is judged with the sign.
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

// One string is carried through the whole test, so each rejected number has to leave the text of
// the step before it.
TEST(ProtocolTexts, ProfileNames) {
  std::string name = "beze změny";
  // With 46 names the last valid number is 45, so 46 is the first one refused.
  UsageProfileName(46, name);
  EXPECT_EQ(name, "beze změny");
  UsageProfileName(45, name);
  EXPECT_EQ(name, "Ost.provozy - obecný profil");
  // 3 is a valid number for UsageProfileName but lies past the residential names.
  ResidentialProfileName(3, name);
  EXPECT_EQ(name, "Ost.provozy - obecný profil");
  ResidentialProfileName(1, name);
  EXPECT_EQ(name, "Obytné zóny - BD - byt");
}

}  // namespace
}  // namespace calc
