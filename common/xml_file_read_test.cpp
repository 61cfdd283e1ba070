/*
 * Runs CXMLFileRead against a small results document written afresh for each test, with a headless
 * host that records message boxes. The tests follow the callers' order of load, Root and path
 * lookups, then cover relative paths, failed loads, child indexes and edits of the file on disk.
 * Quiet failures are checked through fFound and empty results, reported ones through the title and
 * text of the recorded box.
 */
#include "common/xml_file_read.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace common {
namespace {


// Zone2 carries two attributes for lookups by number, and Mixed begins with a text node so that
// child indexes and element positions differ.
constexpr const char* kResults =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<Building><DataVersion> 2023.0 </DataVersion><Volume>512.5</Volume>"
    "<evlBuilding><Zones><TotNumber>2</TotNumber><Zone1><Volume>100</Volume></Zone1>"
    "<Zone2 id=\"z2\" kind=\"b\"><Volume>200</Volume></Zone2></Zones></evlBuilding>"
    "<Mixed>text<Inner>i</Inner></Mixed></Building>";

// The temporary stream closes at the end of the statement, so the content is on disk before the
// next call reads it. Binary mode leaves the "\r\n" of the sample unchanged.
void write(const std::filesystem::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

class XmlReadTest : public testsupport::HeadlessTest {
 protected:
  // Must stay ahead of `file`, whose initializer uses the folder's path; members are initialized
  // in the order of declaration.
  testsupport::TempDir dir;
  std::string file = (dir.path() / "Dum.exm").string();
  CXMLFileRead reader{host};
  void SetUp() override { write(file, kResults); }
};

TEST_F(XmlReadTest, CallersPatternLoadRootAndAbsolutePaths) {
  int32_t err = -1;
  EXPECT_EQ(reader.LoadXMLFile(file, err), "");
  EXPECT_EQ(err, 0);
  EXPECT_EQ(reader.Root(), "Building");
  bool found = false;
  EXPECT_EQ(reader.GetNodeValue("//Building/Volume", false, found), "512.5");
  EXPECT_TRUE(found);
  EXPECT_EQ(reader.GetNodeValue("//Building/evlBuilding/Zones/TotNumber", false, found), "2");
  // Callers build numbered element names this way: the path becomes .../Zones/Zone2/Volume.
  EXPECT_EQ(reader.GetNodeValue("//Building/evlBuilding/Zones/Zone" + std::to_string(2) + "/Volume", false, found), "200");
  EXPECT_EQ(reader.GetNodeValue("//Building/Nic", false, found), "");
  EXPECT_FALSE(found);
  EXPECT_EQ(reader.GetNodeValue("//Building/evlBuilding/Zones/Zone2/@id", false, found), "");  // an attribute
  EXPECT_FALSE(found);
  EXPECT_EQ(reader.GetNodeValue("//Building/Volume/text()", false, found), "");  // a text node
  EXPECT_FALSE(found);
  EXPECT_EQ(reader.GetNodeValue("//[", false, found), "");  // cannot be evaluated
  EXPECT_FALSE(found);
  // None of the misses above may show a box.
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(XmlReadTest, MakeCurrentAndRelativePathsAndAttributes) {
  int32_t err = 0;
  ASSERT_EQ(reader.LoadXMLFile(file, err), "");
  reader.Root();
  bool found = false;
  // Zones becomes the current node, and the relative paths below start from it.
  reader.GetNodeValue("//Building/evlBuilding/Zones", true, found);
  EXPECT_EQ(reader.GetNodeValue("Zone1/Volume", false, found), "100");
  // Attribute numbers follow the order in the text: 1 is id="z2", 2 is kind="b".
  EXPECT_EQ(reader.GetNodeAttributeValue("Zone2", 2, false, found), "b");
  EXPECT_TRUE(found);
  // Zone2 exists but has no third attribute, so the value is empty while found stays true.
  EXPECT_EQ(reader.GetNodeAttributeValue("Zone2", 3, false, found), "");
  EXPECT_TRUE(found);
  // TotNumber, Zone1 and Zone2.
  EXPECT_EQ(reader.GetChildNodeCount(), 3);
}

TEST_F(XmlReadTest, WithoutRootNothingIsFoundAndSecondLoadKeepsTheOldCurrentNode) {
  // Starts as true to show that the lookup resets it even without a document.
  bool found = true;
  EXPECT_EQ(reader.GetNodeValue("//Building/Volume", false, found), "");
  EXPECT_FALSE(found);
  int32_t err = 0;
  ASSERT_EQ(reader.LoadXMLFile(file, err), "");
  reader.Root();
  ASSERT_EQ(reader.LoadXMLString("<Other><Volume>1</Volume></Other>", err), "");
  // The current node still belongs to the first tree, so even an absolute path is answered from
  // there with 512.5. Root then switches to the new document.
  EXPECT_EQ(reader.GetNodeValue("//Building/Volume", false, found), "512.5");
  EXPECT_EQ(reader.Root(), "Other");
  EXPECT_EQ(reader.GetNodeValue("//Other/Volume", false, found), "1");
}

TEST_F(XmlReadTest, LoadFailures) {
  const std::string empty = (dir.path() / "empty.exm").string();
  write(empty, "");
  int32_t err = -1;
  EXPECT_EQ(reader.LoadXMLFile(empty, err), empty + " could not be loaded");
  // An empty file is no parser error: the code is 0 and only the returned text tells of the
  // failure.
  EXPECT_EQ(err, 0);
  EXPECT_TRUE(host.messages().empty());

  // The answer has to be queued before the call, since the box appears during the load.
  host.expectMsgBox(vbf::MsgResult::OK);
  const std::string missing = (dir.path() / "nic.exm").string();
  EXPECT_EQ(reader.LoadXMLFile(missing, err), missing + " could not be loaded");
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].title, "CXMLFileRead.ReadTextFile");
  EXPECT_EQ(host.messages()[0].text, "Error: 53. Soubor nebyl nalezen.");

  // A folder of the file's name is a file error too, not an end of the program.
  host.expectMsgBox(vbf::MsgResult::OK);
  const std::string folder = (dir.path() / "slozka.exm").string();
  std::filesystem::create_directory(folder);
  EXPECT_EQ(reader.LoadXMLFile(folder, err), folder + " could not be loaded");
  ASSERT_EQ(host.messages().size(), 2u);
  EXPECT_EQ(host.messages()[1].title, "CXMLFileRead.ReadTextFile");

  const std::string bad = (dir.path() / "bad.exm").string();
  write(bad, "<Building><a></Building>");
  EXPECT_NE(reader.LoadXMLFile(bad, err), "");
  EXPECT_NE(err, 0);
  // The failed parse still counts as a loaded document, so Root reports that it finds no root
  // element.
  host.expectMsgBox(vbf::MsgResult::OK);
  EXPECT_EQ(reader.Root(), "");
  EXPECT_EQ(host.messages().back().title, "CXMLFileRead.Root");
}

TEST_F(XmlReadTest, ChildNodesCountTextNodesAndMissingAttributesAreReported) {
  int32_t err = 0;
  ASSERT_EQ(reader.LoadXMLFile(file, err), "");
  reader.Root();
  bool found = false;
  reader.GetNodeValue("//Building/Mixed", true, found);
  std::string name, value;
  EXPECT_FALSE(reader.GetChildNode(0, false, name, value));  // the text "text"
  EXPECT_TRUE(reader.GetChildNode(1, false, name, value));
  EXPECT_EQ(name, "Inner");
  host.expectMsgBox(vbf::MsgResult::OK);
  // Inner has no attributes, so number 1 is reported and the call fails, yet the element's name is
  // already filled in.
  EXPECT_FALSE(reader.GetChildNodeAttribute(1, false, 1, name, value));
  EXPECT_EQ(name, "Inner");
  EXPECT_EQ(host.messages().back().title, "CXMLFileRead.GetChildNode");
  EXPECT_EQ(reader.RootNodeCount(), 2);  // declaration and root
  // The first child is the declaration, whose value holds the version.
  EXPECT_NE(reader.FirstChild().find("1.0"), std::string::npos);
}

TEST_F(XmlReadTest, RemoveAndChangeWorkOnTheFile) {
  EXPECT_TRUE(reader.ChangeNodeValue(file, "//Building/Volume", "7"));
  EXPECT_TRUE(reader.RemoveNode(file, "//Building/Mixed"));
  // Nothing matches this path, so the result is false although the file loads.
  EXPECT_FALSE(reader.RemoveNode(file, "//Building/Nic"));
  int32_t err = 0;
  ASSERT_EQ(reader.LoadXMLFile(file, err), "");
  reader.Root();
  bool found = false;
  EXPECT_EQ(reader.GetNodeValue("//Building/Volume", false, found), "7");
  reader.GetNodeValue("//Building/Mixed", false, found);
  EXPECT_FALSE(found);
  const std::string bad = (dir.path() / "bad.xml").string();
  // The element is never closed, so the load fails and the file must keep these exact three
  // characters.
  write(bad, "<a>");
  EXPECT_FALSE(reader.RemoveNode(bad, "//a"));
  std::ifstream in(bad);
  std::string s;
  in >> s;
  EXPECT_EQ(s, "<a>");
}

TEST_F(XmlReadTest, AFileThatCannotBeWrittenBackIsReportedNotASuccess) {
  // Permissions do not stop root, so the save would succeed and the test would prove nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only files";
  // Reading stays allowed: the load and the edit succeed, and only the write back fails.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  host.expectMsgBox(vbf::MsgResult::OK);
  EXPECT_FALSE(reader.ChangeNodeValue(file, "//Building/Volume", "7"));
  // Both editing operations share this title, because the save they have in common reports under
  // it.
  EXPECT_EQ(host.messages().back().title, "CXMLFileRead.GetNodeValue");
  // Searching backwards from position 0 can match only at the start, so this checks the prefix.
  EXPECT_EQ(host.messages().back().text.rfind("Error: ", 0), 0u);
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace common
