// Escaping of user texts, number masks and the saved bytes of the generator's data file.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "main/certificate/data_file.h"
#include "main/certificate/data_number.h"

namespace certificate {
namespace {

// Pins the exact text and bytes of the data file: escaping of user texts, code page and line ends,
// replacement of an existing file on disk, and rounding and grouping of numbers. The expected
// strings spell out UTF-8 or code page 1250 bytes where the two differ.
TEST(DataFileText, UserTextsCannotBreakTheSyntax) {
  EXPECT_EQ(FieldText("  Dům | sklad  "), "Dům \xC2\xA6 sklad");
  EXPECT_EQ(FieldText("$$Konec"), "$ $Konec");
  // CR and LF each become a blank, hence the two blanks between the words.
  EXPECT_EQ(FieldText("první\r\ndruhý"), "první  druhý");
  const std::vector<std::string> lines = {"Popis", "$ $A_podvrh", "a \xC2\xA6 b"};
  EXPECT_EQ(TextLines("Popis\r\n$$A_podvrh\na | b"), lines);
}

TEST(DataFileBytes, CodePage1250WithCrLfAfterEveryLine) {
  DataFile file;
  file.line("$$Konec");
  file.line("Dům \xC2\xA6");
  file.line("");
  // One byte each for "ů" (F9) and the broken bar (A6); the empty line still gets its CR LF.
  EXPECT_EQ(file.bytes(), "$$Konec\r\nD\xF9m \xA6\r\n\r\n");
}

TEST(DataFileBytes, SaveReplacesTheFileAndLeavesNoTemporary) {
  const auto folder = std::filesystem::temp_directory_path() / "certificate_data_file_test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto path = folder / "dum.pd2";
  // Longer than the new content, so a leftover tail would show in the comparison below.
  std::ofstream(path) << "old content that is longer";
  DataFile file;
  file.line("x");
  ASSERT_TRUE(file.save(path));
  std::stringstream read;
  read << std::ifstream(path, std::ios::binary).rdbuf();
  EXPECT_EQ(read.str(), "x\r\n");
  // A single entry in the folder means that the ".tmp" file was renamed and not copied.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  EXPECT_FALSE(file.save(folder / "missing" / "dum.pd2"));
  std::filesystem::remove_all(folder);
}

TEST(DataNumber, MasksWithAndWithoutGrouping) {
  struct Case { float value; const char* mask; char separator; const char* text; };
  // A blank and a no-break space in the mask both group with a no-break space. The last case is an
  // exact half, 0.25, and must go up to 0,3 rather than to the even 0,2.
  const Case cases[] = {
      {1234.56f, "#############0.0", ',', "1234,6"},
      {1234.56f, "#############0.0", '.', "1234.6"},
      {0.0f, "#####0", ',', "0"},
      {0.0f, "###0.00", ',', "0,00"},
      {1234567.0f, "# ##0.0", ',', "1\xC2\xA0" "234\xC2\xA0" "567,0"},
      {-1234.5f, "#\xC2\xA0##0.0", '.', "-1\xC2\xA0" "234.5"},
      {12.345f, "# ##0.00", ',', "12,35"},
      {0.25f, "# ##0.0", ',', "0,3"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDataNumber(c.value, c.mask, c.separator), c.text) << c.mask;
  // The float nearest to 0.345 lies just below it, yet the result must be 0.35 and not 0.34.
  EXPECT_FLOAT_EQ(RoundAsWritten(0.345f, "###0.00"), 0.35f);
}

}  // namespace
}  // namespace certificate
