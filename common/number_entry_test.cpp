#include <gtest/gtest.h>

#include "common/number_text.h"
#include "testsupport/headless_host.h"

namespace common {
namespace {


TEST(CheckValueLimits, WarnsOnlyOutsideAndWritesTheLimitsByTheLocale) {
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  CheckValueLimits(host, "U", 1.0f, 0.0f, 1.0f, ',');
  EXPECT_TRUE(host.messages().empty());
  host.expectMsgBox(vbf::MsgResult::OK);
  CheckValueLimits(host, "Součinitel U", 5.0f, 0.1f, 1.5f, ',');
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].title, "Kontrola hodnot");
  EXPECT_EQ(host.messages()[0].icon, vbf::MsgIcon::Exclamation);
  EXPECT_EQ(host.messages()[0].text,
            "Zadaná hodnota  Součinitel U  leží mimo běžné fyzikální meze:  ( 0,1 ; 1,5 ).\r\n\r\nPoznámka:\r\n"
            "Toto okénko upozorňuje pouze na možnou chybu. Pokud jste si jisti tím, že zadaná hodnota je správná, "
            "a pokud ji ponecháte ve formuláři, program s ní bude až na výjimky počítat.");
}

struct KeyCase {
  const char* text;
  int caret;
  int sel;
  char key;
  char sep;
  bool passes;
};

TEST(FilterNumericKey, DigitsSeparatorAndLeadingMinusOnly) {
  const KeyCase cases[] = {
      {"", 0, 0, '-', ',', true},     // minus at the start of an empty field
      {"5", 1, 0, '-', ',', false},   // minus after a digit
      {"-5", 0, 0, '7', ',', false},  // nothing in front of a minus sign
      {"-5", 1, 0, '7', ',', true},
      {"12", 2, 0, ',', ',', true},   // the locale's separator
      {"12", 2, 0, '.', ',', false},  // the other separator
      {"12", 2, 0, '.', '.', true},
      {"12", 2, 0, 'a', ',', false},
      {"12", 0, 2, '-', ',', true},   // whole text selected: the minus replaces it
      {"12", 2, 0, '\b', ',', true},  // control keys pass
  };
  for (const auto& c : cases) {
    vbf::ScriptedHost host{testsupport::gtestFailureSink()};
    NumberFieldState f{c.text, c.caret, c.sel};
    int key = c.key;
    FilterNumericKey(host, f, key, c.sep);
    EXPECT_EQ(key != 0, c.passes) << c.text << " key " << c.key;
    EXPECT_EQ(host.beeps(), c.passes ? 0 : 1) << c.text << " key " << c.key;
  }
}

TEST(RemoveSecondSeparator, DeletesTheExtraSeparatorOnKeyRelease) {
  NumberFieldState f{"1,2,", 4, 0};  // the second "," has just been typed (it passed the filter)
  RemoveSecondSeparator(f, ',');
  EXPECT_EQ(f.text, "1,2");
  EXPECT_EQ(f.sel_start, 3);
  RemoveSecondSeparator(f, ',');
  EXPECT_EQ(f.text, "1,2");
  NumberFieldState at_start{",1,", 0, 0};
  RemoveSecondSeparator(at_start, ',');
  EXPECT_EQ(at_start.text, ",1,");
  SelectAllText(f);
  EXPECT_EQ(f.sel_start, 0);
  EXPECT_EQ(f.sel_length, 3);
}

}  // namespace
}  // namespace common
