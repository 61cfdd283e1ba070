/*
 * Drives CXMLFileCreate against a headless host and checks what it produces through real files in
 * a temporary folder. Documents are built and saved by one instance and then judged by their raw
 * bytes or by a second instance that opens the file, so a value counts only once it has survived
 * the save. The failure test queues each expected message box on the host before the call that
 * shows it, then checks the empty element or text that call returns.
 */
#include "common/xml_file_create.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace common {
namespace {

// Binary mode keeps the saved bytes as they are, so the declaration can be compared from the very
// first character.
std::string read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class XmlCreateTest : public testsupport::HeadlessTest {
 protected:
  testsupport::TempDir dir;
  CXMLFileCreate writer{host};
};

TEST_F(XmlCreateTest, EmptyDocumentWithDeclarationIsSaved) {
  // Encoding 2 asks for the UTF-8 declaration; the root stays childless and is therefore expected
  // in its short form.
  writer.InitializeDocument("Building", 2);
  const auto file = dir.path() / "a.xml";
  EXPECT_TRUE(writer.SaveDocument(file.string()));
  const std::string text = read(file);
  EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text;
  EXPECT_NE(text.find("<Building/>"), std::string::npos) << text;
  // The folder "nic" was never created, so the save has nowhere to write.
  EXPECT_FALSE(writer.SaveDocument((dir.path() / "nic" / "a.xml").string()));  // quiet failure
}

TEST_F(XmlCreateTest, ElementsTakeTextOrAttributesAsTheOperationSays) {
  writer.InitializeDocument("Building", 0);
  auto zone = writer.AddRootElement("Zone", "id", "1");
  writer.AddElementItem(zone, "Name", "", "Obývák");
  writer.AddElementItem(zone, "Empty", "", "");
  // Attribute "a" has a name but an empty value, and is set all the same.
  writer.AddElementItem_2Attribs(zone, "Two", "a", "", "b", "2");
  // The text comes before the attribute's value in the argument list: "21.5" becomes the text and
  // "°C" goes into "unit".
  writer.AddElementItemExpanded(zone, "Exp", "unit", "21.5", "°C");
  // The second attribute name is empty, so that pair is skipped and "Exp2" ends with one
  // attribute, x="1", and the text "t".
  writer.AddElementItemExpanded_2(zone, "Exp2", "x", "", "t", "1", "");
  writer.AddRootElementExpanded("Tail", "k", "", "");
  const auto file = dir.path() / "b.xml";
  ASSERT_TRUE(writer.SaveDocument(file.string()));

  CXMLFileCreate reread{host};
  // Starting from -1 shows that the load itself writes 0.
  int32_t err = -1;
  EXPECT_EQ(reread.OpenXMLFile(file.string(), err), "");
  EXPECT_EQ(err, 0);
  EXPECT_EQ(reread.GetNode("//Zone").attribute("id"), "1");
  EXPECT_EQ(reread.GetNode("//Zone/Name").text(), "Obývák");
  EXPECT_EQ(reread.GetNode("//Zone/Empty").child_count(), 0u);
  EXPECT_EQ(reread.GetNode("//Two").attribute("a"), "");
  EXPECT_EQ(reread.GetNode("//Two").attribute("b"), "2");
  EXPECT_EQ(reread.GetNode("//Exp").text(), "21.5");
  EXPECT_EQ(reread.GetNode("//Exp").attribute("unit"), "°C");
  EXPECT_EQ(reread.GetNode("//Exp2").attribute("x"), "1");
  EXPECT_EQ(reread.GetNode("//Exp2").attribute_count(), 1u);
  EXPECT_EQ(reread.GetNode("//Tail").attribute("k"), "");
  EXPECT_TRUE(reread.GetNode("//Missing").empty());
}

TEST_F(XmlCreateTest, FailuresShowTheOperationsBoxAndReturnEmpty) {
  const auto file = dir.path() / "c.xml";
  std::ofstream(file) << "<Building><A>1</A></Building>";
  int32_t err = 0;
  // GetNode reports under the title of AddElementItem, which is why that name is expected here.
  host.expectMsgBox(vbf::Title("CXMLFileCreate.AddElementItem"), vbf::Text("Error: 91. Object variable not set."),
                    vbf::MsgResult::OK);
  EXPECT_TRUE(writer.GetNode("//A").empty());  // no document yet
  EXPECT_EQ(writer.OpenXMLFile(file.string(), err), "");
  EXPECT_EQ(writer.GetNode("//A").text(), "1");
  // Only the start of the text is fixed here, while the icon is checked to be none.
  host.expectMsgBox(vbf::Title("CXMLFileCreate.AddElementItem"), vbf::Contains("Error: "),
                    vbf::Icon(vbf::MsgIcon::None), vbf::MsgResult::OK);
  EXPECT_TRUE(writer.AddRootElement("X", "", "").empty());  // no root after opening a file

  writer.InitializeDocument("Building", 2);
  // AddRootElement_2Attribs reports under the name of the operation for items. The space in "bad
  // name" makes it an illegal XML name.
  host.expectMsgBox(vbf::Title("CXMLFileCreate.AddElementItem_2Attribs"), vbf::MsgResult::OK);
  EXPECT_TRUE(writer.AddRootElement_2Attribs("X", "bad name", "1", "", "").empty());
  host.expectMsgBox(vbf::Title("CXMLFileCreate.AddElementItem"), vbf::MsgResult::OK);
  // An XML name cannot begin with a digit.
  EXPECT_TRUE(writer.AddRootElement("1bad", "", "").empty());
  EXPECT_TRUE(writer.GetNode("//X").empty());  // a bad attribute name appends nothing

  // The test read of a missing file reports as the reader's does.
  host.expectMsgBox(vbf::Title("CXMLFileRead.ReadTextFile"), vbf::Text("Error: 53. Soubor nebyl nalezen."),
                    vbf::MsgResult::OK);
  EXPECT_EQ(writer.OpenXMLFile((dir.path() / "nic.xml").string(), err),
            (dir.path() / "nic.xml").string() + " could not be loaded");
  // The end tag of "a" arrives while "b" is still open, so the parser refuses the text and gives a
  // code other than 0.
  std::ofstream(dir.path() / "bad.xml") << "<a><b></a>";
  EXPECT_EQ(writer.OpenXMLFile((dir.path() / "bad.xml").string(), err).empty(), false);
  EXPECT_NE(err, 0);
}

}  // namespace
}  // namespace common
