// The zone files follow inserted, copied and deleted zones; a failing step at any point leaves every
// file of the task byte for byte as it was and no temporary behind.
#include "main/pages/zone/zone_renumbering.h"

#include <gtest/gtest.h>

#include <map>

#include "common/records/zone_link_record.h"
#include "main/pages/zone/zone_links.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "testsupport/temp_dir.h"

namespace pages::zone {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;
using common::records::ZoneLinkRecord;

// Fails the n-th changing step (copy, rename, remove, write), counted from 1; 0 fails none.
class FailingOps : public FileOps {
 public:
  explicit FailingOps(int fail_at) : failAt_(fail_at) {}
  // The && keeps the real operation from running when its step is the failing one, so a failure
  // leaves the disk untouched by that step.
  bool copy(const fs::path& a, const fs::path& b) override { return step() && FileOps::copy(a, b); }
  bool rename(const fs::path& a, const fs::path& b) override { return step() && FileOps::rename(a, b); }
  bool remove(const fs::path& p) override { return step() && FileOps::remove(p); }
  bool write(const fs::path& p, const std::vector<char>& b) override { return step() && FileOps::write(p, b); }
  [[nodiscard]] int steps() const { return steps_; }

 private:
  // Counts first and compares afterwards, so the first step is number 1 and a failAt_ of 0 never
  // matches. Only one step fails: the calls that follow it succeed again, which lets the undo
  // steps do their work.
  bool step() { return ++steps_ != failAt_; }
  int failAt_;
  int steps_ = 0;
};

// Takes zone numbers counted from 1 and stores them counted from 0, so {1, 2} is written as 0 and
// 1, and a 0 in a pair becomes a field of -1.
std::vector<char> Links(std::initializer_list<std::pair<int, int>> pairs) {
  std::vector<char> bytes;
  for (auto [a, b] : pairs) {
    auto r = common::records::new_zone_link_record();
    r.set_i16("FirstZoneIndex", static_cast<int16_t>(a - 1));
    r.set_i16("SecondZoneIndex", static_cast<int16_t>(b - 1));
    bytes.insert(bytes.end(), r.bytes().begin(), r.bytes().end());
  }
  return bytes;
}

// The inverse of Links: adds 1 to both fields. Trailing bytes too few for a whole record are
// ignored.
std::vector<std::pair<int, int>> Zones(const std::vector<char>& file) {
  std::vector<std::pair<int, int>> out;
  for (std::size_t at = 0; at + ZoneLinkRecord::kLength <= file.size(); at += ZoneLinkRecord::kLength) {
    const auto r = ZoneLinkRecord::from_bytes(std::span<const char>(file).subspan(at, ZoneLinkRecord::kLength));
    out.emplace_back(r.i16("FirstZoneIndex") + 1, r.i16("SecondZoneIndex") + 1);
  }
  return out;
}

class ZoneFilesTest : public ::testing::Test {
 protected:
  // Three zones: zone z has "S0z" and the hourly file; zone 2 also "O02"; DT2 and DT3 hold marks.
  void SetUp() override {
    // Each text names the zone it was written for, so after a move the content tells where a file
    // came from.
    for (int z = 1; z <= 3; ++z) {
      Put(task.zoneFile('S', z), "walls of " + std::to_string(z));
      Put(task.hourlyFile(z), "hours of " + std::to_string(z));
    }
    Put(task.zoneFile('O', 2), "windows of 2");
    WriteBytes(task.taskFile("DT2"), std::vector<char>(30, 'A'));
    WriteBytes(task.taskFile("DT3"), Links({{1, 2}, {2, 3}, {1, 3}}));
  }
  void Put(const fs::path& p, const std::string& s) { WriteBytes(p, {s.begin(), s.end()}); }
  // "-" stands for a file that does not exist, which keeps it apart from an empty file, read as
  // "".
  std::string Get(const fs::path& p) {
    const auto b = ReadBytes(p);
    return fs::exists(p) ? std::string(b.begin(), b.end()) : "-";
  }
  // Keyed by file name over the whole folder, so comparing two snapshots also finds a file that
  // was left behind or has gone missing.
  std::map<std::string, std::vector<char>> Snapshot() const {
    std::map<std::string, std::vector<char>> files;
    for (const auto& e : fs::directory_iterator(dir.path())) files[e.path().filename().string()] = ReadBytes(e.path());
    return files;
  }
  // The DT2 step of the page: the file grows or shrinks by a record's worth of marks.
  std::function<bool()> Dt2Step(std::size_t length) {
    // Writes DT2 directly and not through FileOps, so FailingOps does not count it as a step. The
    // mark changes from 'A' to 'B', which makes an unrestored DT2 visible in a snapshot.
    return [this, length] {
      WriteBytes(task.taskFile("DT2"), std::vector<char>(length, 'B'));
      return true;
    };
  }

  // Must stay declared before task, whose initialiser uses its path.
  testsupport::TempDir dir;
  ZoneTaskPaths task{(dir.path() / "Dum.").string()};
};

TEST_F(ZoneFilesTest, InsertingBeforeZoneOneMovesEveryZoneUpAndTheInterfaces) {
  FileOps ops;
  const auto r = InsertZoneFiles(ops, task, 1, 3, Dt2Step(40));
  ASSERT_EQ(r.outcome, ZoneFilesOutcome::Done);
  EXPECT_EQ(Get(task.zoneFile('S', 1)), "-");
  EXPECT_EQ(Get(task.hourlyFile(1)), "-");
  EXPECT_EQ(Get(task.zoneFile('S', 2)), "walls of 1");
  EXPECT_EQ(Get(task.zoneFile('O', 3)), "windows of 2");
  EXPECT_EQ(Get(task.hourlyFile(4)), "hours of 3");
  EXPECT_EQ(Zones(ReadBytes(task.taskFile("DT3"))), (std::vector<std::pair<int, int>>{{2, 3}, {3, 4}, {2, 4}}));
}

TEST_F(ZoneFilesTest, CopyingZoneTwoBehindZoneThreeCopiesAllItsFiles) {
  FileOps ops;
  // Position 4 lies behind the last of three zones, so no file is shifted and the temporaries are
  // simply renamed to number 04.
  const auto r = CopyZoneFiles(ops, task, 2, 3, [&] { return Dt2Step(40)() ? 4 : 0; });
  ASSERT_EQ(r.outcome, ZoneFilesOutcome::Done);
  EXPECT_EQ(Get(task.zoneFile('S', 4)), "walls of 2");
  EXPECT_EQ(Get(task.zoneFile('O', 4)), "windows of 2");
  EXPECT_EQ(Get(task.hourlyFile(4)), "hours of 2");
  EXPECT_EQ(Get(task.zoneFile('O', 2)), "windows of 2");
  for (const auto& t : task.copyTemporaries()) EXPECT_FALSE(fs::exists(t)) << t;
}

TEST_F(ZoneFilesTest, CopyingZoneThreeBeforeZoneOneShiftsTheOriginal) {
  FileOps ops;
  // Position 1 moves the source itself from 3 to 4, so the copy can only come from the temporaries
  // taken before the shift.
  ASSERT_EQ(CopyZoneFiles(ops, task, 3, 3, [&] { return Dt2Step(40)() ? 1 : 0; }).outcome, ZoneFilesOutcome::Done);
  EXPECT_EQ(Get(task.zoneFile('S', 1)), "walls of 3");
  EXPECT_EQ(Get(task.zoneFile('S', 2)), "walls of 1");
  EXPECT_EQ(Get(task.zoneFile('S', 4)), "walls of 3");
}

TEST_F(ZoneFilesTest, ACancelledCopyLeavesNoTemporary) {
  FileOps ops;
  const auto before = Snapshot();
  EXPECT_EQ(CopyZoneFiles(ops, task, 2, 3, [] { return 0; }).outcome, ZoneFilesOutcome::NothingChanged);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ZoneFilesTest, DeletingZoneTwoMovesZoneThreeDownAndKeepsOneInterface) {
  FileOps ops;
  ASSERT_EQ(DeleteZoneFiles(ops, task, 2, 3, Dt2Step(20)).outcome, ZoneFilesOutcome::Done);
  EXPECT_EQ(Get(task.zoneFile('S', 2)), "walls of 3");
  EXPECT_EQ(Get(task.zoneFile('O', 2)), "-");
  EXPECT_EQ(Get(task.hourlyFile(3)), "-");
  // {1, 2} and {2, 3} name the deleted zone and go; {1, 3} stays and becomes {1, 2}.
  EXPECT_EQ(Zones(ReadBytes(task.taskFile("DT3"))), (std::vector<std::pair<int, int>>{{1, 2}}));
  for (const auto& e : fs::directory_iterator(dir.path())) EXPECT_EQ(e.path().string().find("~"), std::string::npos);
}

// Each operation fails at each of its steps in turn; every file ends as before.
TEST_F(ZoneFilesTest, AFailureAtAnyStepUndoesEverything) {
  struct Case {
    const char* name;
    std::function<ZoneFilesResult(FileOps&)> run;
  };
  const Case cases[] = {
      {"insert", [&](FileOps& o) { return InsertZoneFiles(o, task, 1, 3, Dt2Step(40)); }},
      {"copy", [&](FileOps& o) { return CopyZoneFiles(o, task, 2, 3, [&] { return Dt2Step(40)() ? 1 : 0; }); }},
      {"delete", [&](FileOps& o) { return DeleteZoneFiles(o, task, 1, 3, Dt2Step(20)); }},
      {"clear", [&](FileOps& o) { return ClearZoneFiles(o, task, Dt2Step(10)); }},
  };
  for (const Case& c : cases) {
    const auto before = Snapshot();
    // The failing step moves on by one until a run ends Done, that is, until no step the operation
    // depends on is left to fail. The snapshot check after each failure also ensures that the next
    // round starts from the same files.
    for (int fail = 1;; ++fail) {
      FailingOps ops(fail);
      const auto r = c.run(ops);
      if (r.outcome == ZoneFilesOutcome::Done) {
        // Done first seen at 3 or later means that steps 1 and 2 each made a run fail, so the loop
        // did not pass without testing anything.
        EXPECT_GT(fail, 2) << c.name;  // every operation here has several steps
        break;
      }
      EXPECT_EQ(r.outcome, ZoneFilesOutcome::Failed) << c.name << " step " << fail;
      EXPECT_FALSE(r.failedFile.empty()) << c.name << " step " << fail;
      EXPECT_EQ(Snapshot(), before) << c.name << " failing at step " << fail;
    }
    // Put the task back for the next operation.
    for (const auto& e : fs::directory_iterator(dir.path())) fs::remove(e.path());
    // The folder was emptied first, so files that only the successful run created do not reach the
    // next case.
    for (const auto& [name, bytes] : before) WriteBytes(dir.path() / name, bytes);
  }
}

// Runs the two link functions on bytes alone, without files. Inserting at 2 raises zone numbers
// from 2 upwards, so {1, 2} and {2, 3} become {1, 3} and {3, 4}.
TEST(ZoneLinksTest, DeletionAndInsertionRenumberTheInterfaces) {
  struct Case {
    std::vector<char> file;
    int zone;
    bool deleting;
    std::vector<std::pair<int, int>> after;
  };
  const Case cases[] = {
      {Links({{1, 2}, {2, 3}, {1, 3}}), 2, true, {{1, 2}}},
      {Links({{1, 2}, {2, 1}}), 2, true, {{1, 1}}},   // every record touched: one stays, reset
      {Links({{1, 2}, {3, 4}}), 4, true, {{1, 2}}},
      {Links({{1, 2}}), 5, true, {{1, 2}}},           // below the deleted zone: unchanged
      {Links({{1, 2}, {2, 3}}), 2, false, {{1, 3}, {3, 4}}},
      {Links({{0, 2}}), 1, false, {{0, 3}}},          // a zone field of -1 never moves
  };
  for (const Case& c : cases) {
    const auto after = c.deleting ? RemoveZoneLinks(c.file, c.zone) : ShiftZoneLinksUp(c.file, c.zone);
    EXPECT_EQ(Zones(after), c.after) << c.zone << (c.deleting ? " deleted" : " inserted");
  }
  auto partial = Links({{1, 2}, {2, 3}});
  partial.resize(partial.size() + 100, 'x');
  // Deleting zone 1 removes {1, 2} and keeps {2, 3}, so exactly one record length remains once the
  // 100 extra bytes are gone.
  EXPECT_EQ(RemoveZoneLinks(partial, 1).size(), ZoneLinkRecord::kLength);  // the partial record is dropped
}

}  // namespace
}  // namespace pages::zone
