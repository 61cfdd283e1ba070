/*
 * Builds one small task on disk and reads it back, the central file byte for byte and the record
 * files through their layouts. It thus follows a record from the add calls through the suffix map
 * to the name and content of its file.
 */
#include "testsupport/task_builder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/records/record_file.h"
#include "testsupport/temp_dir.h"

namespace testsupport {
namespace {

using common::records::TaskRecordLayout;

// A small stand-in layout so this test does not depend on the other record types.
struct TinyZoneFileLayout {
  static constexpr std::string_view kName = "Tiny";
  static constexpr std::string_view kFileSuffix = "S";
  // Eight bytes of text and a four-byte float at offset 8 make 12.
  static constexpr std::size_t kLength = 12;
  static constexpr common::records::Field kFields[] = {common::records::text("Nazev", 0, 8),
                                                       common::records::f32("U", 8)};
};

TEST(TaskBuilder, WritesCentralFileTaskRecordAndZoneFiles) {
  TempDir dir;
  TaskBuilder b(dir.path(), "Dům");
  b.task().set_text("NazevBudovy", "Rodinný dům");
  b.add_to_zone<TinyZoneFileLayout>(3).set_text("Nazev", "Stěna");
  // Each add_to_zone appends a record, so S03 gets two: the first holds only the name, the second
  // only U.
  b.add_to_zone<TinyZoneFileLayout>(3).set_f32("U", 0.25f);
  // No DT2 record was added, so the 3 expected in the central file comes from this call alone.
  b.comment("Varianta A").zone_count(3);
  const auto kux = b.write();

  std::ifstream in(kux, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "KalorinCentralDataFile\r\n2023.0\r\nVarianta A\r\n3\r\n0\r\nINPUT\r\n\r\n");

  auto task = common::records::read_records<TaskRecordLayout>(dir.path() / "Dům.DT1");
  ASSERT_TRUE(task);
  ASSERT_EQ(task->size(), 1u);
  EXPECT_EQ((*task)[0].text("NazevBudovy"), "Rodinný dům");

  auto walls = common::records::read_records<TinyZoneFileLayout>(dir.path() / "Dům.S03");
  ASSERT_TRUE(walls);
  ASSERT_EQ(walls->size(), 2u);
  EXPECT_EQ((*walls)[0].text("Nazev"), "Stěna");
  EXPECT_FLOAT_EQ((*walls)[1].f32("U"), 0.25f);
  EXPECT_THROW(TaskBuilder::zone_suffix("S", 100), std::out_of_range);
}

}  // namespace
}  // namespace testsupport
