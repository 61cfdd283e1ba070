/*
 * Runs the record file functions against real files in a temporary directory that each test makes
 * for itself, and checks both the typed error and what is left on disk afterwards. Files of a
 * given length are laid down with a plain stream, beside the records layer, so that lengths it
 * would refuse can exist at all. Most tests use records of 4 or 10 bytes, whose counts and file
 * sizes are easy to work out by hand; the others take the real task record layout.
 */
#include "common/records/record_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "common/records/task_record.h"
#include "testsupport/temp_dir.h"

namespace common::records {
namespace {

using Kind = RecordFileError::Kind;

// The stream is a temporary, so it is closed at the end of the statement and the size on disk is
// already n when the caller looks. An existing file is cut to nothing first, which lets the loops
// use one path again.
void write_bytes(const std::filesystem::path& p, std::size_t n, char fill = 'a') {
  std::ofstream(p, std::ios::binary) << std::string(n, fill);
}

TEST(RecordFile, RefusesLengthsThatAreNotAMultiple) {
  testsupport::TempDir dir;
  const auto p = dir.path() / "uloha.DT1";
  // One byte, one short of a record and one past it. Length 0 is not in the list because an empty
  // file is valid and holds no records.
  for (std::size_t len : {std::size_t{1}, TaskRecord::kLength - 1, TaskRecord::kLength + 1}) {
    write_bytes(p, len);
    auto f = RecordFile::open(p, TaskRecord::kLength, RecordFile::Mode::ReadWrite);
    ASSERT_FALSE(f) << len;
    EXPECT_EQ(f.error().kind, Kind::LengthMismatch);
    EXPECT_EQ(f.error().file_length, len);
    EXPECT_EQ(std::filesystem::file_size(p), len) << "a refused file is left as it was";
    EXPECT_EQ(record_count(p, TaskRecord::kLength).error().kind, Kind::LengthMismatch);
  }
}

TEST(RecordFile, WholeRecordsLeaveACutOffTailOut) {
  testsupport::TempDir dir;
  const auto p = dir.path() / "uloha.DT7";
  // 25 bytes at 10 a record give 2 whole records and a tail of 5 that is dropped; 9 bytes give
  // none.
  for (const auto& [len, whole] : {std::pair<std::size_t, std::size_t>{0, 0}, {9, 0}, {20, 2}, {25, 2}}) {
    write_bytes(p, len);
    const auto records = read_whole_records(p, 10);
    ASSERT_TRUE(records) << len;
    EXPECT_EQ(records->size(), whole) << len;
    EXPECT_EQ(std::filesystem::file_size(p), len) << "the file is only read";
  }
  EXPECT_TRUE(read_whole_records(dir.path() / "none", 10)->empty());
  // A folder is an error, unlike a missing file, which counts as having no records.
  EXPECT_EQ(read_whole_records(dir.path(), 10).error().kind, Kind::OpenFailed);
}

TEST(RecordFile, MissingEmptyAndFolderPaths) {
  testsupport::TempDir dir;
  EXPECT_EQ(RecordFile::open(dir.path() / "none", 10, RecordFile::Mode::ReadOnly).error().kind, Kind::NotFound);
  EXPECT_EQ(*record_count(dir.path() / "none", 10), 0u);
  EXPECT_TRUE(read_all_records(dir.path() / "none", 10)->empty());
  EXPECT_EQ(RecordFile::open(dir.path(), 10, RecordFile::Mode::ReadOnly).error().kind, Kind::OpenFailed);
  auto created = RecordFile::open(dir.path() / "new", 10, RecordFile::Mode::ReadWrite);
  ASSERT_TRUE(created);
  EXPECT_EQ(created->count(), 0u);
}

TEST(RecordFile, ReadWriteAppendAndRange) {
  testsupport::TempDir dir;
  auto f = RecordFile::open(dir.path() / "x", 4, RecordFile::Mode::ReadWrite);
  ASSERT_TRUE(f);
  const std::string a = "aaaa", b = "bbbb", c = "cccc";
  ASSERT_TRUE(f->append(a));
  ASSERT_TRUE(f->write(2, b));
  // With two records held, write takes 1 to 3; record 4 would leave record 3 undefined.
  EXPECT_EQ(f->write(4, c).error().kind, Kind::OutOfRange);  // no holes
  EXPECT_EQ(f->write(0, c).error().kind, Kind::OutOfRange);
  // Seven bytes for a 4-byte record: a wrong size is reported with the same kind as a wrong
  // number.
  EXPECT_EQ(f->write(1, std::string("toolong")).error().kind, Kind::OutOfRange);
  ASSERT_TRUE(f->write(1, c));
  EXPECT_EQ(f->count(), 2u);
  EXPECT_EQ(std::string(f->read(1)->data(), 4), c);
  EXPECT_EQ(std::string(f->read(2)->data(), 4), b);
  EXPECT_EQ(f->read(3).error().kind, Kind::OutOfRange);
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "x"), 8u);
}

// Replacing a whole file keeps its mode, whatever the umask of the rewrite.
TEST(RecordFile, RewritesKeepTheMode) {
  testsupport::TempDir dir;
  const auto p = dir.path() / "uloha.DT6";
  write_bytes(p, 4);
  namespace fs = std::filesystem;
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(p, mode);
  // The umask belongs to the whole process, so it is put back before the ASSERT, which could leave
  // the test early. Under 077 a new file gets no group or other bits, so 0644 can only come from
  // the replaced file.
  const mode_t umask_before = ::umask(077);  // a rewrite under a strict umask
  const std::string record = "cccc";
  const std::span<const char> one(record.data(), record.size());
  const auto written = write_all_records(p, 4, std::span<const std::span<const char>>(&one, 1));
  ::umask(umask_before);
  ASSERT_TRUE(written);
  EXPECT_EQ(fs::status(p).permissions(), mode);
}

TEST(RecordFile, ReservedTailSurvivesARewriteOfTheTypedFields) {
  testsupport::TempDir dir;
  const auto p = dir.path() / "uloha.DT1";
  TaskRecord imported;
  // The pattern stays within 0 to 127, so it compares the same whether char is signed or not. Byte
  // 16628 gets 116, and the values wrap to 0 at 16640.
  for (std::size_t i = 16628; i < TaskRecord::kLength; ++i) imported.mutable_bytes()[i] = static_cast<char>(i & 0x7F);
  ASSERT_TRUE(write_records<TaskRecordLayout>(p, std::vector{imported}));

  auto f = RecordFile::open(p, TaskRecord::kLength, RecordFile::Mode::ReadWrite);
  ASSERT_TRUE(f);
  auto rec = f->read_record<TaskRecordLayout>(1);
  ASSERT_TRUE(rec);
  rec->set_text("NazevBudovy", "Bytový dům Šťáhlavy");
  ASSERT_TRUE(f->write_record(1, *rec));
  auto back = f->read_record<TaskRecordLayout>(1);
  EXPECT_EQ(back->text("NazevBudovy"), "Bytový dům Šťáhlavy");
  for (std::size_t i = 16628; i < TaskRecord::kLength; ++i) ASSERT_EQ(back->bytes()[i], static_cast<char>(i & 0x7F));
}

TEST(RecordFile, FailedWholeFileWriteKeepsTheOldFile) {
  testsupport::TempDir dir;
  const auto p = dir.path() / "x";
  write_bytes(p, 8, 'o');
  const std::string good = "gggg", bad = "b";
  // The valid record comes first, so one bad record later in the list must fail the whole write.
  const std::vector<std::span<const char>> recs{good, bad};
  auto r = write_all_records(p, 4, recs);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, Kind::WriteFailed);
  std::ifstream in(p, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "oooooooo");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.~new"));
}

}  // namespace
}  // namespace common::records
