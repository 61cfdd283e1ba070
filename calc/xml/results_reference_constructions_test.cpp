// Tests of refBuilding/Constructions: the group order whatever the list order, group names matched
// trimmed and case-sensitively, curtain-wall parts left out, the reference values and their forms.
#include "calc/xml/results_reference_constructions.h"

#include <gtest/gtest.h>

#include "calc/protocol/construction_list_elements.h"
#include "platform/xml/xml_document.h"

namespace calc {
namespace {

using platform::xml::Document;

// Checks the constructions section by building rows by hand, writing them below an empty
// refBuilding and reading the texts back. Row fills in the names and a fixed boundary, Written
// runs the writer and expects success, and At reads one text below Constructions. Numeric fields
// not set by a test keep the defaults of ConstructionRow.
ConstructionRow Row(std::string group, std::string name) {
  ConstructionRow r;
  r.Group = std::move(group);
  r.Name = std::move(name);
  r.Boundary = "EXT";
  return r;
}

Document Written(const std::vector<ConstructionRow>& rows, char separator = '.') {
  Document doc;
  auto ref = doc.create_document_element("refBuilding");
  ConstructionLists lists;
  lists.Rows = rows;
  EXPECT_TRUE(WriteReferenceConstructions(*ref, lists, separator));
  return doc;
}

std::string At(const Document& doc, const std::string& path) {
  return doc.document_element().select_single_node("Constructions/" + path).text();
}

TEST(ReferenceConstructions, EmptyListsGiveOnlyTheCount) {
  const Document doc = Written({});
  // The single child is TotNumber, so the section and its count exist even without rows.
  EXPECT_EQ(doc.document_element().select_single_node("Constructions").child_count(), 1u);
  EXPECT_EQ(At(doc, "TotNumber"), "0");
}

TEST(ReferenceConstructions, GroupsInFileOrderWithoutCurtainWallParts) {
  // The rows stand in a different order from the expected output: walls come first, then openings,
  // then the curtain wall. Of the nine rows three drop out, the two curtain-wall parts and the
  // group in another letter case, which leaves six. Within a group the order of the list is kept,
  // so "Okno" comes before "Dveře".
  std::vector<ConstructionRow> rows{
      Row(kGroupOpenings, "Okno"),
      Row(std::string(kGroupExternalWalls) + "  ", "Stěna 1"),  // trailing blanks still match
      Row(kGroupCurtainWalls, "LOP"),
      Row(kGroupCurtainWalls, std::string("LOP") + kTransparentPartSuffix),
      Row(kGroupCurtainWalls, "LOP - @#$opaque@#$"),  // the part marker in other letter case
      Row(kGroupExternalWalls, "Stěna 2"),
      Row("stěny vnější", "Jiná velikost písmen"),  // another letter case: not a group
      Row(kGroupExternalWalls, "Stěna 3"),
      Row(std::string("\t") + kGroupOpenings + "\r\n", "Dveře"),  // control characters at the ends still match
  };
  // Row 1 becomes Constr1. The two coefficients differ, so swapped columns would show, and 12.346
  // tests the rounding to 12.35.
  rows[1].A = 12.346f, rows[1].Uref = 0.3f, rows[1].Ti = 20, rows[1].Ht_ref = 3.7f, rows[1].Ht_ABC = 2.5f;
  const Document doc = Written(rows);
  struct Case { const char* path; const char* text; };
  // GroupName is expected without the blanks and control characters that rows 1 and 8 carry at the
  // ends.
  for (const Case c : {Case{"Constr1/GroupCode", "EXTERNAL_WALL"}, {"Constr1/GroupName", "Stěny vnější"},
                       {"Constr1/Name", "Stěna 1"}, {"Constr1/Area", "12.35"}, {"Constr1/Uref", "0.300"},
                       {"Constr1/HtRef_NZEB2022", "2.500"}, {"Constr1/HtRef", "3.700"}, {"Constr1/Ti", "20.0"},
                       {"Constr1/Exterior", "EXT"}, {"Constr2/Name", "Stěna 2"}, {"Constr3/Name", "Stěna 3"},
                       {"Constr4/GroupCode", "WINDOW"}, {"Constr5/GroupCode", "WINDOW"},
                       {"Constr5/Name", "Dveře"}, {"Constr5/GroupName", "Výplně otvorů"},
                       {"Constr6/GroupCode", "CURTAIN_WALL"}, {"Constr6/Name", "LOP"}, {"TotNumber", "6"}})
    EXPECT_EQ(At(doc, c.path), c.text) << c.path;
  // Confirms that no element exists beyond the count given in TotNumber.
  EXPECT_FALSE(doc.document_element().select_single_node("Constructions/Constr7"));
}

TEST(ReferenceConstructions, CoefficientsNeverAddedAreWrittenAsZero) {
  // Neither coefficient is set, so both must appear as a formatted zero with the chosen separator,
  // not as an empty text.
  const Document doc = Written({Row(kGroupRoofs, "Střecha")}, ',');
  EXPECT_EQ(At(doc, "Constr1/HtRef"), "0,000");
  EXPECT_EQ(At(doc, "Constr1/HtRef_NZEB2022"), "0,000");
}

}  // namespace
}  // namespace calc
