#include "common/task_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testsupport/temp_dir.h"

namespace common {
namespace {

namespace fs = std::filesystem;

// On a file system that tells letter case apart, a reader finds each file under the name its writer
// gives it, and one brought in other letters by a copy; the written name wins when both stand.
TEST(TaskFiles, FindsEachFileUnderTheNameItsWriterGivesAndInOtherLetters) {
  struct Case {
    TaskFile kind;
    const char* written;
    const char* copied;
  };
  const Case cases[] = {
      {TaskFile::kRecord, "Dum.DT1", "Dum.dt1"},          {TaskFile::kResults, "Dum.exm", "DUM.EXM"},
      {TaskFile::kProtocol, "Dum.out", "Dum.OUT"},        {TaskFile::kFailedRunMarker, "Dum.err", "Dum.ERR"},
      {TaskFile::kCertificateData, "Dum.pd5", "Dum.PD5"}, {TaskFile::kLabelData, "Dum.pd2", "dum.Pd2"},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    const std::string base = (dir.path() / "Dum.").string();
    EXPECT_EQ(TaskFilePath(base, c.kind), dir.path() / c.written);
    EXPECT_EQ(FindTaskFile(base, c.kind), std::nullopt) << c.written;
    std::ofstream(dir.path() / c.copied) << "copy";
    EXPECT_EQ(FindTaskFile(base, c.kind), dir.path() / c.copied) << c.written;
    std::ofstream(dir.path() / c.written) << "written";
    EXPECT_EQ(FindTaskFile(base, c.kind), dir.path() / c.written) << c.written;
  }
  testsupport::TempDir dir;
  fs::create_directory(dir.path() / "Dum.exm");  // a directory is no file
  EXPECT_EQ(FindTaskFile((dir.path() / "Dum.").string(), TaskFile::kResults), std::nullopt);
  EXPECT_EQ(FindTaskFile("", TaskFile::kResults), std::nullopt);
}

TEST(TaskFiles, RemovesEverySpellingOfItsTaskOnly) {
  testsupport::TempDir dir;
  for (const char* name : {"Dum.err", "Dum.ERR", "DUM.err", "Dum2.err", "Dum.exm"}) std::ofstream(dir.path() / name);
  EXPECT_TRUE(RemoveTaskFileInAnyCase((dir.path() / "dum.").string(), TaskFile::kFailedRunMarker));
  for (const char* gone : {"Dum.err", "Dum.ERR", "DUM.err"}) EXPECT_FALSE(fs::exists(dir.path() / gone)) << gone;
  for (const char* kept : {"Dum2.err", "Dum.exm"}) EXPECT_TRUE(fs::exists(dir.path() / kept)) << kept;
  EXPECT_TRUE(RemoveTaskFileInAnyCase((dir.path() / "Dum.").string(), TaskFile::kFailedRunMarker)) << "none left";
  EXPECT_TRUE(RemoveTaskFileInAnyCase((dir.path() / "chybi" / "Dum.").string(), TaskFile::kFailedRunMarker));
}

}  // namespace
}  // namespace common
