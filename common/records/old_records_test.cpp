// The previous version's record layouts that the import reads: every field readable and writable on
// its own, a file round trip, and the moves onto the current layouts copying exactly their bytes.
#include <gtest/gtest.h>

#include "common/records/old_curtain_wall_record.h"
#include "common/records/old_opening_record.h"
#include "common/records/old_sub_zone_record.h"
#include "common/records/old_task_record.h"
#include "common/records/old_u_file_record.h"
#include "common/records/old_usage_profile_record.h"
#include "common/records/old_zone_record.h"
#include "common/records/record_checks.h"
#include "testsupport/temp_dir.h"

namespace common::records {
namespace {

TEST(OldRecords, EveryLayoutIsSound) {
  testsupport::TempDir dir;
  testing::expect_sound_record_type<OldTaskRecordLayout>(dir.path());
  testing::expect_sound_record_type<OldZoneRecordLayout>(dir.path());
  testing::expect_sound_record_type<OldSubZoneRecordLayout>(dir.path());
  testing::expect_sound_record_type<OldUFileRecordLayout>(dir.path());
  testing::expect_sound_record_type<OldUsageProfileRecordLayout>(dir.path());
  testing::expect_sound_record_type<OldOpeningRecordLayout>(dir.path());
  testing::expect_sound_record_type<OldCurtainWallRecordLayout>(dir.path());
}

TEST(OldRecords, MovesCopyTheirBlocksAndNothingElse) {
  OldTaskRecord old;
  for (std::size_t i = 0; i < OldTaskRecord::kLength; ++i) old.mutable_bytes()[i] = static_cast<char>(1 + i % 13);
  TaskRecord r;
  apply_moves(old, r, kOldTaskRecordMoves);
  std::size_t copied = 0;
  for (char c : r.bytes()) copied += c != 0;
  // Texts of 150 + 100 + 100 + 20 + 100, three Integers, six Singles and the 15,806-byte block.
  EXPECT_EQ(copied, 470u + 6u + 24u + 15806u);
  EXPECT_EQ(0, std::memcmp(r.bytes().data() + 814, old.bytes().data() + 1142, 15806));
}

}  // namespace
}  // namespace common::records
