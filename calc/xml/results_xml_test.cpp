// Tests of the results file's bytes and numbers: golden files of a synthetic document in both decimal
// separators, the general number form (table and an exact round trip of Singles), the tolerant reader,
// the text form of names, and the save that never leaves half a file.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "calc/model/protocol_texts.h"
#include "calc/xml/result_numbers.h"
#include "calc/xml/results_serializer.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using platform::xml::Document;
using platform::xml::Node;

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::filesystem::path Golden(const char* name) {
  return std::filesystem::path(KALORIN_XML_TESTDATA) / name;
}

Node Add(Node parent, const char* name, const std::string& value = {}) {
  auto child = parent.append_element(name);
  EXPECT_TRUE(child.has_value());
  if (!value.empty()) {
    EXPECT_TRUE(child->set_text(value));
  }
  return *child;
}

// A small results document as the writers build it: texts, general and fixed numbers, an empty element
// and Ti_Heating with a value and month children.
Document SyntheticDocument(char separator) {
  Document doc;
  Node root = *doc.create_document_element("Building");
  Add(root, "Version", "2023");
  Add(root, "Name", "D\xc5\xafm\x01" "A&B <1>");  // a control character inside a name
  Add(root, "Volume", GeneralText(0.3f, separator));
  Add(root, "Uem", FixedText(0.456f, 2, separator));
  Add(root, "Empty");
  Node building = Add(root, "evlBuilding");
  Node heating = Add(building, "Ti_Heating", GeneralText(20.5f, separator));
  Add(heating, "Ti_Month1", GeneralText(20.0f, separator));
  Add(heating, "Ti_Month2", GeneralText(21.25f, separator));
  Add(heating, "Ti_Month3", GeneralText(-2.6f, separator));
  Add(building, "Small", GeneralText(1.5e-6, separator));
  return doc;
}

TEST(ResultsSerializer, GoldenFilesInBothSeparators) {
  EXPECT_EQ(SerializeResultsDocument(SyntheticDocument('.')), ReadBytes(Golden("synthetic_point.xml")));
  EXPECT_EQ(SerializeResultsDocument(SyntheticDocument(',')), ReadBytes(Golden("synthetic_comma.xml")));
}

TEST(ResultsSerializer, OutputReadsBackWithTheValueOfAMixedElement) {
  Document back;
  ASSERT_FALSE(back.load_string(SerializeResultsDocument(SyntheticDocument(','))).has_value());
  const Node heating = back.document_element().select_single_node("evlBuilding/Ti_Heating");
  EXPECT_EQ(heating.own_text(), "20,5");
  EXPECT_EQ(xml::TextToFloat(heating.own_text()), 20.5f);
  EXPECT_EQ(back.document_element().select_single_node("Name").text(), "D\xc5\xafm A&B <1>");
}

TEST(GeneralText, Table) {
  struct Case {
    double value;
    char separator;
    const char* text;
  };
  const Case cases[] = {
      {0.0, '.', "0"},
      {1.0, '.', "1"},
      {-1.0, '.', "-1"},
      {100.0, '.', "100"},
      {0.1, '.', "0.1"},
      {123456.789, ',', "123456,789"},
      {static_cast<double>(0.3f), '.', "0.300000011920929"},    // a stored Single widened exactly
      {static_cast<double>(-2.6f), ',', "-2,59999990463257"},
      {0.00001, '.', "0.00001"},                               // the smallest fixed-form value
      {0.0000099999, '.', "9.9999E-6"},
      {1.5e-6, ',', "1,5E-6"},
      {-1.5e-6, '.', "-1.5E-6"},
      {999999999999999.0, '.', "999999999999999"},
      {1e15, '.', "1E15"},
      {1e20, '.', "1E20"},
      {1234567890123456789.0, '.', "1.23456789012346E18"},     // rounded to 15 digits
      {0.1234567890123456, '.', "0.123456789012346"},
  };
  for (const auto& c : cases) EXPECT_EQ(GeneralText(c.value, c.separator), c.text) << c.value;
}

TEST(GeneralText, EverySingleReadsBackExactly) {
  std::mt19937 random(20231);
  int checked = 0;
  while (checked < 200000) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (!std::isfinite(value)) continue;
    ++checked;
    for (const char separator : {'.', ','}) {
      const auto back = ParseResultNumber(GeneralText(value, separator));
      ASSERT_TRUE(back.has_value()) << value;
      ASSERT_EQ(static_cast<float>(*back), value) << GeneralText(value, separator);
    }
  }
}

TEST(ResultNumbers, ReaderAcceptsEitherSeparatorAndWritersGetZeroForText) {
  EXPECT_EQ(ParseResultNumber("1,5"), 1.5);
  EXPECT_EQ(ParseResultNumber("1.5"), 1.5);
  EXPECT_EQ(ParseResultNumber(" -2,25 "), -2.25);
  EXPECT_EQ(ParseResultNumber("1,5E-6"), 1.5e-6);
  EXPECT_EQ(ParseResultNumber("+3"), 3.0);
  for (const char* bad : {"", " ", "abc", "1,2,3", "12abc", "-", "1 2"}) {
    EXPECT_EQ(ParseResultNumber(bad), std::nullopt) << bad;
    EXPECT_EQ(xml::TextToFloat(bad), 0.0f) << bad;
  }
  EXPECT_EQ(xml::TextToFloat("0,300000011920929"), 0.3f);
}

TEST(ResultText, TrimsAndBlanksControlCharacters) {
  EXPECT_EQ(ResultText("  Byt\t1 \r\n"), "Byt 1");
  EXPECT_EQ(ResultText("\x01Kuchy\xc5\x88\x02" "a\x7f"), "Kuchy\xc5\x88 a");
  EXPECT_EQ(ResultText(" \t "), "");
}

TEST(ResultsSave, ReplacesWholeOrLeavesNothing) {
  testsupport::TempDir dir;
  const auto path = dir.path() / "Dum.exm";
  ASSERT_TRUE(SaveResultsDocument(SyntheticDocument('.'), path));
  EXPECT_EQ(ReadBytes(path), ReadBytes(Golden("synthetic_point.xml")));
  ASSERT_TRUE(ReplaceFileContents(path, "new"));
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Dum.exm.part"));

  const auto unwritable = dir.path() / "missing" / "Dum.exm";
  EXPECT_FALSE(SaveResultsDocument(SyntheticDocument('.'), unwritable));
  EXPECT_FALSE(std::filesystem::exists(unwritable));
  // A directory in the way of the rename: the working file is removed, the directory stays.
  const auto blocked = dir.path() / "blocked.exm";
  std::filesystem::create_directories(blocked / "inside");
  EXPECT_FALSE(ReplaceFileContents(blocked, "x"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "blocked.exm.part"));
}

}  // namespace
}  // namespace calc
