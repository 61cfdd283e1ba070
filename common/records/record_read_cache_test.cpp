// Tests of holding whole-file reads: every change of a held file, made through the records layer or
// beside it, is seen by the next read.
#include "common/records/record_read_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "common/records/record_file.h"
#include "testsupport/temp_dir.h"

namespace common::records {
namespace {

constexpr std::size_t kLength = 4;

// The records of the file as texts ("" entries never occur: each record is kLength bytes).
std::vector<std::string> Read(const std::filesystem::path& p) {
  auto all = read_all_records(p, kLength);
  EXPECT_TRUE(all) << p;
  std::vector<std::string> texts;
  if (all)
    for (const auto& r : *all) texts.emplace_back(r.begin(), r.end());
  return texts;
}

void WriteText(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

class HeldReads : public ::testing::Test {
 protected:
  HeldReads() { hold_whole_file_reads(true); }
  ~HeldReads() override { hold_whole_file_reads(false); }
  testsupport::TempDir dir;
};

TEST_F(HeldReads, EveryChangeIsSeenByTheNextRead) {
  const auto p = dir.path() / "uloha.S01";
  using Texts = std::vector<std::string>;
  EXPECT_EQ(Read(p), Texts{});  // missing: no records
  WriteText(p, "aaaabbbb");     // created beside the records layer
  EXPECT_EQ(Read(p), (Texts{"aaaa", "bbbb"}));
  EXPECT_EQ(Read(p), (Texts{"aaaa", "bbbb"}));  // held
  {
    // Same size, in place, at once, and through another name of the same file.
    auto file = RecordFile::open(dir.path() / "." / "uloha.S01", kLength, RecordFile::Mode::ReadWrite);
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->write(1, std::string("cccc")));
  }
  EXPECT_EQ(Read(p), (Texts{"cccc", "bbbb"}));
  {
    auto file = RecordFile::open(p, kLength, RecordFile::Mode::ReadOnly);  // served from the held read
    ASSERT_TRUE(file);
    ASSERT_EQ(file->count(), 2u);
    EXPECT_EQ(std::string(file->read(1)->data(), kLength), "cccc");
    EXPECT_FALSE(file->read(3));
    EXPECT_EQ(file->write(1, std::string("xxxx")).error().kind, RecordFileError::Kind::WriteFailed);
  }
  EXPECT_EQ(Read(p), (Texts{"cccc", "bbbb"}));
  const std::string d = "dddd";
  const std::span<const char> one(d.data(), d.size());
  ASSERT_TRUE(write_all_records(p, kLength, std::span<const std::span<const char>>(&one, 1)));
  EXPECT_EQ(Read(p), (Texts{"dddd"}));
  WriteText(p, "eeeeffffgggg");  // rewritten beside the records layer
  EXPECT_EQ(Read(p), (Texts{"eeee", "ffff", "gggg"}));
  std::filesystem::remove(p);
  EXPECT_EQ(Read(p), Texts{});
  EXPECT_EQ(RecordFile::open(p, kLength, RecordFile::Mode::ReadOnly).error().kind, RecordFileError::Kind::NotFound);
  WriteText(p, "hhh");  // not a whole number of records
  const auto refused = read_all_records(p, kLength);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, RecordFileError::Kind::LengthMismatch);
  EXPECT_EQ(refused.error().file_length, 3u);
}

TEST_F(HeldReads, AWriteInPlaceForgetsTheFileUnderEveryNameAndNoOtherFile) {
  const auto p = dir.path() / "uloha.O01";
  const auto other_name = dir.path() / "." / "uloha.O01";
  const auto other_file = dir.path() / "uloha.O02";
  using Texts = std::vector<std::string>;
  WriteText(p, "aaaabbbb");
  WriteText(other_file, "zzzz");
  EXPECT_EQ(Read(p), (Texts{"aaaa", "bbbb"}));
  EXPECT_EQ(Read(other_name), (Texts{"aaaa", "bbbb"}));
  EXPECT_EQ(Read(other_file), Texts{"zzzz"});
  {
    auto file = RecordFile::open(p, kLength, RecordFile::Mode::ReadWrite);
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->write(1, std::string("cccc")));
  }
  EXPECT_EQ(Read(p), (Texts{"cccc", "bbbb"}));
  EXPECT_EQ(Read(other_name), (Texts{"cccc", "bbbb"}));
  EXPECT_EQ(Read(other_file), Texts{"zzzz"});
}

// A file in other letters than the written name is read and replaced as that file, whether holding is
// on or off, and a missing file is made under the written name. Without holding (the main program) a
// file that changes its letters or goes after a look-up is seen by the next one.
TEST(FilesInOtherLetters, AreReadAndReplacedAsTheyStand) {
  for (const bool holding : {false, true}) {
    SCOPED_TRACE(holding);
    hold_whole_file_reads(holding);
    testsupport::TempDir dir;
    const auto written = dir.path() / "Dum.S01";
    WriteText(dir.path() / "dum.s01", "aaaa");
    EXPECT_EQ(Read(written), std::vector<std::string>{"aaaa"});
    const std::vector<char> bytes{'b', 'b', 'b', 'b'};
    const std::span<const char> one[] = {bytes};
    ASSERT_TRUE(write_all_records(written, kLength, one));
    EXPECT_FALSE(std::filesystem::exists(written));
    EXPECT_EQ(Read(dir.path() / "dum.s01"), std::vector<std::string>{"bbbb"});
    EXPECT_EQ(Read(written), std::vector<std::string>{"bbbb"});
    if (!holding) {
      std::filesystem::rename(dir.path() / "dum.s01", dir.path() / "DUM.s01");
      EXPECT_EQ(Read(written), std::vector<std::string>{"bbbb"});
      std::filesystem::remove(dir.path() / "DUM.s01");
    }
    const auto other = dir.path() / "Dum.O01";
    EXPECT_TRUE(Read(other).empty());
    auto made = RecordFile::open(other, kLength, RecordFile::Mode::ReadWrite);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->path(), other);
  }
  hold_whole_file_reads(false);
}

}  // namespace
}  // namespace common::records
