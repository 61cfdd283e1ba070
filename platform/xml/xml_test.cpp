// Tests of the XML DOM: path selections as the system's readers use them, building and the saved
// layout, and damaged or missing files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/xml/xml_document.h"

namespace platform::xml {
namespace {

const char* kResults =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<Building>\r\n"
    "  <DataVersion>2023.0</DataVersion>\r\n"
    "  <Volume>1234,5</Volume>\r\n"
    "  <evlBuilding>\r\n"
    "    <Ti_Heating>20,1\r\n"
    "      <Ti_Month1>19</Ti_Month1>\r\n"
    "      <Ti_Month2>18</Ti_Month2>\r\n"
    "    </Ti_Heating>\r\n"
    "    <Zones>\r\n"
    "      <TotNumber>2</TotNumber>\r\n"
    "      <Zone1><Name>Byt přízemí</Name></Zone1>\r\n"
    "      <Zone2><Name>Byt &amp; dílna</Name></Zone2>\r\n"
    "    </Zones>\r\n"
    "  </evlBuilding>\r\n"
    "  <Tagged kind=\"a\" second=\"b\">x</Tagged>\r\n"
    "</Building>\r\n";

std::filesystem::path temp_file(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("platform_xml_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir / name;
}

void write_bytes(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(XmlSelect, PathsOfTheSystemsReaders) {
  Document doc;
  ASSERT_FALSE(doc.load_string(kResults));
  Node root = doc.document_element();
  EXPECT_EQ(root.name(), "Building");

  struct Case { const char* path; const char* text; };
  const Case cases[] = {
      {"//Building/DataVersion", "2023.0"},
      {"//Building/Volume", "1234,5"},
      {"//Building/evlBuilding/Zones/TotNumber", "2"},
      {"//Building/evlBuilding/Zones/Zone1/Name", "Byt přízemí"},  // built at run time from a number
      {"//Building/evlBuilding/Zones/Zone2/Name", "Byt & dílna"},
      {"//Zones/Zone2/Name", "Byt & dílna"},
      {"evlBuilding/Zones/TotNumber", "2"},  // relative to the document element
  };
  for (const Case& c : cases) {
    Node n = root.select_single_node(c.path);
    ASSERT_TRUE(n.is_element()) << c.path;
    EXPECT_EQ(n.text(), c.text) << c.path;
  }
  EXPECT_TRUE(root.select_single_node("//Building/evlBuilding/Zones/Zone3/Name").empty());
  EXPECT_TRUE(root.select_single_node("//Building/volume").empty()) << "names are case-sensitive";
}

TEST(XmlSelect, ContextNodeAttributesTextsAndBadPaths) {
  Document doc;
  ASSERT_FALSE(doc.load_string(kResults));
  Node zones = doc.document_element().select_single_node("//Building/evlBuilding/Zones");
  EXPECT_EQ(zones.select_single_node("Zone1/Name").text(), "Byt přízemí");
  EXPECT_EQ(zones.select_nodes("*").nodes.size(), 3u);
  EXPECT_EQ(zones.select_single_node("//DataVersion").text(), "2023.0") << "// starts at the document";

  Node attr = zones.select_single_node("//Tagged/@second");
  EXPECT_EQ(attr.type(), NodeType::Attribute);
  EXPECT_EQ(attr.value(), "b");
  EXPECT_EQ(attr.parent().name(), "Tagged");
  EXPECT_EQ(zones.select_single_node("//DataVersion/text()").type(), NodeType::Text);

  Node tagged = zones.select_single_node("//Tagged");
  EXPECT_EQ(tagged.attribute_count(), 2u);
  EXPECT_EQ(tagged.attribute_at(1)->name, "second");
  EXPECT_FALSE(tagged.attribute_at(2));
  EXPECT_EQ(tagged.attribute("kind"), "a");

  Node heating = zones.select_single_node("//Ti_Heating");
  EXPECT_EQ(heating.own_text(), "20,1");
  EXPECT_EQ(heating.text(), "20,11918");
  EXPECT_EQ(heating.child_count(), 3u) << "the value text counts as a child";
  EXPECT_EQ(heating.first_child().type(), NodeType::Text);

  std::string error;
  EXPECT_TRUE(zones.select_single_node("//Zone[", &error).empty());
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(zones.select_nodes("//Zone[").error);
  EXPECT_TRUE(Node().select_nodes("//Building").error);
}

TEST(XmlDocument, DeclarationIsTheFirstChildAndNodesOutliveAReload) {
  Document doc;
  ASSERT_FALSE(doc.load_string(kResults));
  Node decl = doc.document_node().first_child();
  EXPECT_EQ(decl.type(), NodeType::Declaration);
  EXPECT_EQ(decl.value(), "version=\"1.0\" encoding=\"UTF-8\"");
  EXPECT_EQ(doc.document_node().child_count(), 2u);

  Node old_root = doc.document_element();
  ASSERT_FALSE(doc.load_string("<Other><DataVersion>1</DataVersion></Other>"));
  EXPECT_EQ(old_root.select_single_node("//Building/DataVersion").text(), "2023.0");
  EXPECT_EQ(doc.document_element().name(), "Other");
}

TEST(XmlDocument, DamagedMissingAndEmptyFilesAreReported) {
  Document doc;
  auto missing = doc.load_file(temp_file("does-not-exist.xml"));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code, LoadError::kFileError);

  auto empty_file = temp_file("empty.xml");
  write_bytes(empty_file, "");
  auto empty = doc.load_file(empty_file);
  ASSERT_TRUE(empty);
  EXPECT_NE(empty->code, 0);

  auto damaged_file = temp_file("damaged.exm");
  write_bytes(damaged_file, "<?xml version=\"1.0\"?>\r\n<Building>\r\n  <Volume>1</Volum>\r\n</Building>");
  auto damaged = doc.load_file(damaged_file);
  ASSERT_TRUE(damaged);
  EXPECT_NE(damaged->code, 0);
  EXPECT_EQ(damaged->line, 3u);
  EXPECT_NE(damaged->reason.find("line 3"), std::string::npos);
  EXPECT_TRUE(doc.document_element().empty()) << "a failed load leaves an empty document";

  // Truncations and byte flips of a valid file: every outcome is a document or an error.
  const std::string good = kResults;
  std::mt19937 rng(20231);
  for (int i = 0; i < 400; ++i) {
    std::string bad = good.substr(0, rng() % good.size());
    if (i % 2) {
      bad = good;
      for (int k = 0; k < 3; ++k) bad[rng() % bad.size()] = static_cast<char>(rng() % 256);
    }
    auto err = doc.load_string(bad);
    if (err) {
      EXPECT_NE(err->code, 0);
      EXPECT_TRUE(doc.document_element().empty());
    }
    (void)doc.document_node().select_nodes("//Building/evlBuilding/Zones/Zone1/Name");
  }
}

TEST(XmlBuild, SavedLayoutIsUtf8WithDeclarationAndTwoSpaceIndent) {
  Document doc;
  doc.set_declaration("UTF-8");
  Node root = *doc.create_document_element("Building");
  ASSERT_TRUE(root.append_element("DataVersion")->set_text("2023.0"));
  Node evl = *root.append_element("evlBuilding");
  Node ti = *evl.append_element("Ti_Heating");
  ASSERT_TRUE(ti.set_text("20,1"));
  ASSERT_TRUE(ti.append_element("Ti_Month1")->set_text("19"));
  ASSERT_TRUE(evl.append_element("Name")->set_text("Dům <A> & \"B\""));
  ASSERT_TRUE(root.append_element("ElapsedCalculationTime"));
  Node tagged = *root.append_element("Tagged");
  ASSERT_TRUE(tagged.set_attribute("kind", "a\"b"));

  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<Building>\r\n"
      "  <DataVersion>2023.0</DataVersion>\r\n"
      "  <evlBuilding>\r\n"
      "    <Ti_Heating>20,1\r\n"
      "      <Ti_Month1>19</Ti_Month1>\r\n"
      "    </Ti_Heating>\r\n"
      "    <Name>Dům &lt;A&gt; &amp; \"B\"</Name>\r\n"
      "  </evlBuilding>\r\n"
      "  <ElapsedCalculationTime/>\r\n"
      "  <Tagged kind=\"a&quot;b\"/>\r\n"
      "</Building>\r\n";
  EXPECT_EQ(doc.to_string(), expected);

  auto file = temp_file("saved.exm");
  ASSERT_TRUE(doc.save_file(file));
  Document back;
  ASSERT_FALSE(back.load_file(file));
  EXPECT_EQ(back.to_string(), expected) << "a saved file loads back to the same document";
  EXPECT_EQ(back.document_element().select_single_node("//Ti_Heating").own_text(), "20,1");
  EXPECT_FALSE(doc.save_file(temp_file("no-such-dir") / "x.exm"));
}

TEST(XmlBuild, InvalidNamesAndForeignEncodingsAreRefused) {
  Document doc;
  EXPECT_FALSE(doc.document_node().set_attribute("a", "b"));
  Node root = *doc.create_document_element("Root");
  EXPECT_FALSE(doc.create_document_element("Second")) << "one document element only";
  EXPECT_FALSE(root.append_element("1abc"));
  EXPECT_FALSE(root.append_element("a b"));
  EXPECT_FALSE(root.append_element(""));
  EXPECT_FALSE(root.set_attribute("x y", "1"));
  Node child = *root.append_element("Child");
  EXPECT_TRUE(root.remove_child(child));
  EXPECT_FALSE(root.remove_child(child));
  EXPECT_EQ(doc.to_string({"  ", "\n", false}), "<Root/>\n");

  doc.set_declaration("ISO-8859-1");
  EXPECT_EQ(doc.to_string({"  ", "\n", true}), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root/>\n");
  doc.set_declaration("");
  EXPECT_EQ(doc.to_string({"  ", "\n", true}), "<?xml version=\"1.0\"?>\n<Root/>\n");
}

}  // namespace
}  // namespace platform::xml
