// Tests of the type names without the kind prefix: the prefix the page writes is dropped, a name of the
// full 150 bytes keeps its last 148, an index past the end throws.
#include "common/records/unheated_space_type_name.h"

#include <gtest/gtest.h>

#include <string>

namespace common::records {
namespace {

TEST(UnheatedSpaceTypeName, DropsThePrefixOfTheSingleAndTheGlazedItems) {
  UnheatedSpaceRecord r = new_unheated_space_record();
  r.set_text("ApproxTypeName", "¨ Okno dřevěné");
  r.set_text("GlazedName_i", "° LOP hliník", 9);
  EXPECT_EQ(type_name_without_prefix(r, "ApproxTypeName"), "Okno dřevěné");
  EXPECT_EQ(type_name_without_prefix(r, "GlazedName_i", 9), "LOP hliník");
  EXPECT_EQ(type_name_without_prefix(r, "GlazedName_i", 0), "");
}

TEST(UnheatedSpaceTypeName, KeepsTheLast148BytesOfAFullField) {
  UnheatedSpaceRecord r = new_unheated_space_record();
  const std::string tail(148, 'x');
  r.set_text("GlazedName_i", "ab" + tail, 3);
  EXPECT_EQ(type_name_without_prefix(r, "GlazedName_i", 3), tail);
  EXPECT_THROW((void)type_name_without_prefix(r, "GlazedName_i", 10), std::out_of_range);
}

}  // namespace
}  // namespace common::records
