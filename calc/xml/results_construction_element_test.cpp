// Tests of the Constr<n> element: the exact bytes of a curtain wall with its two parts under the decimal
// comma, the fixed forms in both separators with a control character in a name, and the cases in which
// a curtain wall shows no parts (too near the end of the list, another group code, the code in another
// letter case) or shows them (the code with blanks around it, a marker in another letter case).
#include "calc/xml/results_construction_element.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/xml/results_serializer.h"
#include "platform/xml/xml_document.h"

namespace calc {
namespace {

using platform::xml::Document;
using platform::xml::Node;

ConstructionRow Row(const std::string& group, const std::string& name, const std::string& id, float a, float u) {
  ConstructionRow row;
  row.Group = group;
  row.Name = name;
  row.Id = id;
  row.A = a;
  row.U = u;
  row.Boundary = "EXT";
  row.Ti = 20;
  return row;
}

// A window, a curtain wall and its two part rows.
ConstructionLists CurtainWallList() {
  ConstructionLists lists;
  lists.Rows.push_back(Row("Výplně otvorů", "Okno", "VO1", 2, 1.2f));
  ConstructionRow wall = Row("Lehký obvodový plášť", "LOP A", "LP1", 1234.567f, 0.2f);
  wall.Uref = 0.6f;
  wall.Urq = 0.3f;
  wall.Urc = 0.2f;
  wall.UN20 = 0.3f;
  wall.Ht = 246.9134f;
  wall.HtN20 = 370.37f;
  wall.Loss = 12345.678f;
  wall.Changed = 1;
  lists.Rows.push_back(wall);
  ConstructionRow transparent = Row("Lehký obvodový plášť", "LOP A - @#$TRANSPARENT@#$", "", 800.5f, 0.7f);
  transparent.Ht = 560.35f;
  lists.Rows.push_back(transparent);
  lists.Rows.push_back(Row("Lehký obvodový plášť", "LOP A - @#$OPAQUE@#$", "", 434.067f, 0.25f));
  return lists;
}

Node Constructions(Document& doc) { return *doc.create_document_element("Constructions"); }

TEST(ConstructionElement, CurtainWallWithItsPartsByteForByte) {
  Document doc;
  ASSERT_TRUE(WriteConstructionXml(Constructions(doc), CurtainWallList(), 7, 1, "CURTAIN_WALL", ','));
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<Constructions>\r\n"
      "  <Constr7>\r\n"
      "    <GroupCode>CURTAIN_WALL</GroupCode>\r\n"
      "    <GroupName>Lehký obvodový plášť</GroupName>\r\n"
      "    <Name>LOP A</Name>\r\n"
      "    <ID>LP1</ID>\r\n"
      "    <Area>1234,57</Area>\r\n"
      "    <U>0,200</U>\r\n"
      "    <Uref>0,600</Uref>\r\n"
      "    <Urq>0,300</Urq>\r\n"
      "    <Urc>0,200</Urc>\r\n"
      "    <UN20>0,300</UN20>\r\n"
      "    <Ht>246,913</Ht>\r\n"
      "    <HtN20>370,370</HtN20>\r\n"
      "    <AnnualHeatLoss>12345,680</AnnualHeatLoss>\r\n"  // a Single keeps 7 digits
      "    <Ti>20,0</Ti>\r\n"
      "    <Exterior>EXT</Exterior>\r\n"
      "    <Modified>1</Modified>\r\n"
      "    <Transparent_Part>\r\n"
      "      <Area>800,500</Area>\r\n"
      "      <U>0,700</U>\r\n"
      "      <Uref>0,000</Uref>\r\n"
      "      <UN20>0,000</UN20>\r\n"
      "      <Ht>560,350</Ht>\r\n"
      "      <HtN20>0,000</HtN20>\r\n"
      "    </Transparent_Part>\r\n"
      "    <Opaque_Part>\r\n"
      "      <Area>434,067</Area>\r\n"
      "      <U>0,250</U>\r\n"
      "      <Uref>0,000</Uref>\r\n"
      "      <UN20>0,000</UN20>\r\n"
      "      <Ht>0,000</Ht>\r\n"
      "      <HtN20>0,000</HtN20>\r\n"
      "    </Opaque_Part>\r\n"
      "  </Constr7>\r\n"
      "</Constructions>\r\n";
  EXPECT_EQ(SerializeResultsDocument(doc), expected);
}

TEST(ConstructionElement, PointSeparatorAndAControlCharacterInAName) {
  ConstructionLists lists = CurtainWallList();
  lists.Rows[0].Name = " Okno\tdvojité ";
  lists.Rows[0].A = 1234.567f;
  lists.Rows[0].U = 0.2f;
  Document doc;
  ASSERT_TRUE(WriteConstructionXml(Constructions(doc), lists, 1, 0, "WINDOW", '.'));
  const Node constr = doc.document_element().select_single_node("Constr1");
  EXPECT_EQ(constr.select_single_node("Name").text(), "Okno dvojité");
  EXPECT_EQ(constr.select_single_node("Area").text(), "1234.57");
  EXPECT_EQ(constr.select_single_node("U").text(), "0.200");
  EXPECT_EQ(constr.select_single_node("Ti").text(), "20.0");
  EXPECT_EQ(constr.select_single_node("Modified").text(), "0");
  EXPECT_EQ(constr.child_count(), 16u);
}

TEST(ConstructionElement, WhenACurtainWallShowsItsParts) {
  struct Case {
    const char* label;
    std::size_t rows;       // rows of the list kept
    const char* group_code;
    const char* transparent_name;
    std::size_t parts;
  };
  const std::vector<Case> cases{
      {"both part rows follow", 4, "CURTAIN_WALL", "LOP A - @#$TRANSPARENT@#$", 2},
      {"blanks around the code", 4, " CURTAIN_WALL ", "LOP A - @#$TRANSPARENT@#$", 2},
      {"marker in lower case", 4, "CURTAIN_WALL", "LOP A - @#$transparent@#$", 2},
      {"code in lower case", 4, "curtain_wall", "LOP A - @#$TRANSPARENT@#$", 0},
      {"another group", 4, "EXTERNAL_WALL", "LOP A - @#$TRANSPARENT@#$", 0},
      {"second to last", 3, "CURTAIN_WALL", "LOP A - @#$TRANSPARENT@#$", 0},
      {"last", 2, "CURTAIN_WALL", "LOP A - @#$TRANSPARENT@#$", 0},
      {"a row without a marker", 4, "CURTAIN_WALL", "LOP B", 1},
  };
  for (const Case& c : cases) {
    ConstructionLists lists = CurtainWallList();
    lists.Rows[2].Name = c.transparent_name;
    lists.Rows.resize(c.rows);
    Document doc;
    ASSERT_TRUE(WriteConstructionXml(Constructions(doc), lists, 2, 1, c.group_code, '.')) << c.label;
    const Node constr = doc.document_element().select_single_node("Constr2");
    EXPECT_EQ(constr.child_count(), 16 + c.parts) << c.label;
    if (c.parts == 1) {
      EXPECT_TRUE(constr.select_single_node("Opaque_Part")) << c.label;
      EXPECT_EQ(constr.select_single_node("Opaque_Part/Area").text(), "434.067") << c.label;
    }
  }
}

TEST(ConstructionElement, PositionOutsideTheListIsRefused) {
  Document doc;
  const Node constructions = Constructions(doc);  // a document has one root: made once
  EXPECT_FALSE(WriteConstructionXml(constructions, CurtainWallList(), 1, 4, "WINDOW", '.'));
  EXPECT_FALSE(WriteConstructionXml(constructions, CurtainWallList(), 0, 0, "WINDOW", '.'));
  EXPECT_FALSE(doc.document_element().has_children());
}

}  // namespace
}  // namespace calc
