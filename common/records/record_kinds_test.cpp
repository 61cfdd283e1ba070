/*
 * Holds the table of record kinds to names, suffixes and lengths written out by hand, then puts
 * each layout through a shared check with a real file. The typed tests need a list of types while
 * the table holds values, so the layouts are named twice; the last test compares the two by name.
 * A new kind therefore has to be added to the table, to the expected rows and to the type list.
 */
#include "common/records/record_kinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/records/record_checks.h"
#include "testsupport/temp_dir.h"

namespace common::records {
namespace {

// The record lengths every program of the system relies on.
TEST(RecordKinds, EveryFileKindHasItsLengthAndSuffix) {
  // Rows are matched by position, so they follow the table: the task-wide kinds first, then the
  // per-zone ones in their order there.
  struct Expected { std::string_view name, suffix; std::size_t length; };
  const Expected expected[] = {
      {"TaskRecord", "DT1", 32420},           {"ZoneRecord", "DT2", 27875},
      {"ZoneLinkRecord", "DT3", 9322},        {"UnheatedSpaceUseRecord", "DT4", 4615},
      {"EquipmentRecord", "DT5", 9114},       {"CompositionRecord", "DT6", 22228},
      {"WindowTypeRecord", "DT7", 2564},      {"CurtainWallTypeRecord", "DT8", 2626},
      {"UsageProfileRecord", "DT9", 17955},   {"OpaqueRecord", "S", 3676},
      {"TransparentRecord", "O", 3552},       {"CurtainWallRecord", "C", 5056},
      {"FloorRecord", "P", 5238},             {"UnheatedSpaceRecord", "Z", 23754},
      {"ThermalBridgeRecord", "J", 6100},     {"PvSystemRecord", "F", 6824},
      {"CollectorSystemRecord", "K", 6372},   {"SubZoneRecord", "D", 17914},
      {"SolarConstructionRecord", "T", 3358},
  };
  std::vector<RecordKind> all(kTaskWideRecordKinds.begin(), kTaskWideRecordKinds.end());
  all.insert(all.end(), kZoneRecordKinds.begin(), kZoneRecordKinds.end());
  // Must stop the test on a mismatch, since the loop indexes both lists with one counter and would
  // run past the shorter one.
  ASSERT_EQ(all.size(), std::size(expected));
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].layout.name, expected[i].name);
    EXPECT_EQ(all[i].suffix, expected[i].suffix) << expected[i].name;
    EXPECT_EQ(all[i].layout.length, expected[i].length) << expected[i].name;
    // A one-character suffix marks a per-zone file: "S" gives true, "DT1" gives false.
    EXPECT_EQ(all[i].per_zone, expected[i].suffix.size() == 1);
    EXPECT_TRUE(is_contiguous(all[i].layout.fields, all[i].layout.length)) << expected[i].name;
  }
}

// Every layout of the table: contiguous up to its length, every field keeping a value of its own, and
// the record coming back from a record file byte for byte.
template <class L>
class EveryLayout : public ::testing::Test {};

using AllLayouts = ::testing::Types<
    TaskRecordLayout, ZoneRecordLayout, ZoneLinkRecordLayout, UnheatedSpaceUseRecordLayout, EquipmentRecordLayout,
    CompositionRecordLayout, WindowTypeRecordLayout, CurtainWallTypeRecordLayout, UsageProfileRecordLayout,
    OpaqueRecordLayout, TransparentRecordLayout, CurtainWallRecordLayout, FloorRecordLayout, UnheatedSpaceRecordLayout,
    ThermalBridgeRecordLayout, PvSystemRecordLayout, CollectorSystemRecordLayout, SubZoneRecordLayout,
    SolarConstructionRecordLayout>;

// Gives each typed test the name of its layout instead of a bare index, so a failure shows which
// one broke.
struct LayoutName {
  template <class L>
  static std::string GetName(int) {
    return std::string(L::kName);
  }
};

TYPED_TEST_SUITE(EveryLayout, AllLayouts, LayoutName);

TYPED_TEST(EveryLayout, KeepsEveryFieldThroughARecordFile) {
  testsupport::TempDir dir;
  testing::expect_sound_record_type<TypeParam>(dir.path());
}

// The typed list above and the table of file kinds name the same layouts.
TEST(RecordKinds, EveryKindIsInTheRoundTripList) {
  std::set<std::string_view> listed;
  // The null pointer only carries the type from which L... is deduced and is never dereferenced;
  // the fold then inserts one name for each layout.
  [&]<class... L>(::testing::Types<L...>*) { (listed.insert(L::kName), ...); }(static_cast<AllLayouts*>(nullptr));
  std::set<std::string_view> kinds;
  for (const RecordKind& k : kTaskWideRecordKinds) kinds.insert(k.layout.name);
  for (const RecordKind& k : kZoneRecordKinds) kinds.insert(k.layout.name);
  // Sets drop duplicates, so this catches a name missing on either side but not one listed twice.
  EXPECT_EQ(listed, kinds);
}

}  // namespace
}  // namespace common::records
