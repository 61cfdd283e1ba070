// The check of user text that becomes a file or folder name: a table of accepted and refused names,
// and the joined path that must stay in its folder.
#include "common/file_name_check.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(FileNameCheck, AcceptsOneEntryNameAndRefusesEverythingThatLeavesOrBreaksTheFolder) {
  struct Case {
    std::string_view name;
    bool valid;
  };
  const Case cases[] = {
      {"Rodinný dům", true}, {"a.b", true}, {"...", true}, {"x?", true}, {"..a", true},
      {"", false}, {".", false}, {"..", false}, {"a/b", false}, {"../x", false}, {"a\\b", false},
      {"C:x", false}, {"a\tb", false}, {std::string_view("a\0b", 3), false}, {"a\x7f", false}, {"\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(IsValidFileName(c.name), c.valid);
    const auto joined = JoinCheckedName("/data/ulohy", c.name);
    EXPECT_EQ(joined.has_value(), c.valid);
    if (joined) EXPECT_EQ(joined->parent_path(), "/data/ulohy");
  }
  EXPECT_EQ(JoinCheckedName("/data/ulohy/", "Dum"), std::filesystem::path("/data/ulohy/Dum"));
  EXPECT_EQ(JoinCheckedName("relativni", "Dum"), std::filesystem::path("relativni/Dum"));
}

}  // namespace
}  // namespace common
