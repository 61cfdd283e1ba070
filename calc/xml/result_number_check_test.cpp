// Tests of the last guard of a results document: a value that is no number never reaches a saved file.
#include <gtest/gtest.h>

#include "calc/run/fatal_error.h"
#include "calc/xml/result_number_check.h"
#include "platform/xml/xml_document.h"

namespace calc {
namespace {

TEST(ResultNumberCheck, NamesTheFirstElementThatIsNoNumber) {
  struct Case {
    const char* text;
    bool refused;
  };
  // Refusal depends on the words, not on whether the text parses as a number: a class letter, an
  // empty text and a decimal comma must all pass. The refused cases vary letter case, sign and
  // surrounding blanks.
  const Case cases[] = {{"65,3", false}, {"-0.5", false}, {"A", false}, {"", false},          {"NAN", true},
                        {"INF", true},   {"-INF", true},  {"nan", true}, {"-nan", true},      {" inf ", true},
                        {"Infinity", true}};
  for (const Case& c : cases) {
    platform::xml::Document document;
    auto root = document.create_document_element("Building");
    ASSERT_TRUE(root);
    auto building = root->append_element("evlBuilding");
    // An ordinary text in an earlier sibling has to be passed over before the tested element is
    // reached.
    ASSERT_TRUE(building && building->append_element("Name")->set_text("Rodinný dům"));
    auto need = building->append_element("QHnd_Annual");
    ASSERT_TRUE(need && need->set_text(c.text));
    const auto found = FirstElementThatIsNoNumber(document.document_element());
    EXPECT_EQ(found.has_value(), c.refused) << c.text;
    // The expected path begins at the child, without the root's "Building".
    if (found) EXPECT_EQ(*found, "evlBuilding/QHnd_Annual");
    if (c.refused) EXPECT_THROW(RequireNumbersOnly(document.document_element(), "a.exm"), FatalError) << c.text;
  }
}

}  // namespace
}  // namespace calc
