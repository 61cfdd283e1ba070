/*
 * Runs the path helpers, and the look-ups that ignore case, against real files. Each test that
 * needs the disk makes its own TempDir and fills it through write, so no test depends on another's
 * files. Several fixtures hold names that differ in letter case alone, and their expectations need
 * a file system that keeps such names apart.
 */
#include "common/file_paths.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/file_name_lookup.h"
#include "testsupport/temp_dir.h"

namespace common {
namespace {

void write(const std::filesystem::path& p, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the next line of a test already
  // sees the whole file. Binary mode keeps the byte count equal to the string's length.
  std::ofstream(p, std::ios::binary) << bytes;
}

TEST(FilePaths, ExistenceTestsTellFilesFromFolders) {
  testsupport::TempDir dir;
  const auto file = dir.path() / "a.txt";
  write(file, "abc");
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(dir.path()));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(dir.path() / "nic"));
  EXPECT_TRUE(DirectoryExists(dir.path()));
  EXPECT_FALSE(DirectoryExists(file));
  EXPECT_FALSE(DirectoryExists(""));
  EXPECT_EQ(FileSize(file), 3u);
  // A folder gives 0 because FileSize asks FileExists first.
  EXPECT_EQ(FileSize(dir.path()), 0u);
}

TEST(FilePaths, ReadFileBytesFromAnOffset) {
  testsupport::TempDir dir;
  const auto file = dir.path() / "a.txt";
  // The explicit length 5 keeps the zero byte and what follows; the bare literal would end after
  // "ab".
  write(file, std::string("ab\0cd", 5));
  EXPECT_EQ(ReadFileBytes(file), std::string("ab\0cd", 5));
  EXPECT_EQ(ReadFileBytes(file, 3), "cd");
  // Offsets at the end (5) and past it (9) give an empty string, whereas a folder or a missing
  // file gives nullopt.
  EXPECT_EQ(ReadFileBytes(file, 5), "");
  EXPECT_EQ(ReadFileBytes(file, 9), "");
  EXPECT_EQ(ReadFileBytes(dir.path()), std::nullopt);
  EXPECT_EQ(ReadFileBytes(dir.path() / "nic"), std::nullopt);
}

TEST(FilePaths, FilesAreEqualByLengthAndOptionallyBytes) {
  testsupport::TempDir dir;
  const auto a = dir.path() / "a", b = dir.path() / "b", c = dir.path() / "c", d = dir.path() / "d";
  write(a, "12345");
  write(b, "12345");
  write(c, "12346");
  write(d, "1234");
  EXPECT_TRUE(FilesAreEqual(a, b, false));
  EXPECT_TRUE(FilesAreEqual(a, b, true));
  // "12345" and "12346" have the same length, so they differ only once the bytes are compared.
  EXPECT_TRUE(FilesAreEqual(a, c, false));
  EXPECT_FALSE(FilesAreEqual(a, c, true));
  EXPECT_FALSE(FilesAreEqual(a, d, false));
  EXPECT_FALSE(FilesAreEqual(a, dir.path() / "nic", false));
}

TEST(FilePaths, MoveReplacesTheTargetButNotItself) {
  testsupport::TempDir dir;
  const auto src = (dir.path() / "Src.txt").string(), dst = (dir.path() / "dst.txt").string();
  write(src, "new");
  write(dst, "old");
  MoveFileReplacing(src, (dir.path() / "SRC.TXT").string());  // same path in other case: nothing
  // Without the check for equal path text, a file system that respects case would have renamed the
  // file and src would be gone.
  EXPECT_TRUE(FileExists(src));
  MoveFileReplacing(src, dst);
  EXPECT_FALSE(FileExists(src));
  EXPECT_EQ(FileSize(dst), 3u);
  // "new" and "old" are both 3 bytes long, so only the content shows which file survived.
  std::ifstream in(dst);
  std::string s;
  in >> s;
  EXPECT_EQ(s, "new");
  DeleteFileIfExists(dst);
  // The second call meets a missing file and must pass quietly.
  DeleteFileIfExists(dst);
  EXPECT_FALSE(FileExists(dst));
}

// The expected texts hold where the native separator is "/".
TEST(FilePaths, JoinAndSplit) {
  EXPECT_EQ(JoinPath("x.txt", "/data/"), "/data/x.txt");
  EXPECT_EQ(JoinPath("x.txt", "/data"), "/data/x.txt");
  EXPECT_EQ(JoinPath("x.txt", ""), "/x.txt");
  EXPECT_EQ(SplitPath("/a/b.txt").file_name, "b.txt");
  EXPECT_EQ(SplitPath("/a/b.txt").directory, "/a");
  EXPECT_EQ(SplitPath("/b.txt").directory, "");
  EXPECT_EQ(SplitPath("b.txt").file_name, "b.txt");
  EXPECT_EQ(SplitPath("b.txt").directory, "");
}

TEST(FilePaths, CaseInsensitiveComparisonAndLookup) {
  // Letters already in upper case and the underscores must come through unchanged.
  EXPECT_EQ(UpperCaseText("_EŠOB_čsn ěščřžýáíéůú"), "_EŠOB_ČSN ĚŠČŘŽÝÁÍÉŮÚ");
  EXPECT_TRUE(SamePathText(" /Data/Úloha.kux ", "/data/ÚLOHA.KUX"));
  testsupport::TempDir dir;
  write(dir.path() / "Dum_REFERENCE.out", "x");
  // The answer carries the spelling found on the disk, not the one asked for.
  EXPECT_EQ(FindFileIgnoringCase(dir.path() / "Dum_reference.out"), dir.path() / "Dum_REFERENCE.out");
  EXPECT_EQ(FindFileIgnoringCase(dir.path() / "Dum_REFERENCE.out"), dir.path() / "Dum_REFERENCE.out");
  EXPECT_EQ(FindFileIgnoringCase(dir.path() / "Dum_placeneenergie.out"), std::nullopt);
  std::filesystem::create_directory(dir.path() / "Slozka");
  EXPECT_EQ(FindFileIgnoringCase(dir.path() / "slozka"), std::nullopt);  // directories are no files
  EXPECT_EQ(FindFileIgnoringCase(dir.path() / "Slozka"), std::nullopt);
}

// A folder listed once answers each look-up as FindFileIgnoringCase does.
TEST(FilePaths, AFolderListedOnceFindsWhatTheLookUpFinds) {
  testsupport::TempDir dir;
  // "Dum.s01" and "Dum.S01" are two files here, which lets the test ask for an exact spelling and
  // for an ambiguous one.
  for (const char* name : {"Dum.O01", "Dum.s01", "Dum.S01", "Dum_REFERENCE.out"}) write(dir.path() / name, "x");
  std::filesystem::create_directory(dir.path() / "Dum.P01");
  std::filesystem::create_directory(dir.path() / "jinde");
  write(dir.path() / "jinde" / "Dum.C01", "x");
  const FolderFiles files(dir.path());
  // Mixes exact and differing case with a folder (Dum.P01), a missing name (Dum.J01) and a file in
  // a subfolder of the listed folder.
  for (const auto& asked : {dir.path() / "Dum.O01", dir.path() / "dum.o01", dir.path() / "DUM.S01", dir.path() / "Dum.s01",
                            dir.path() / "Dum_reference.OUT", dir.path() / "Dum.P01", dir.path() / "Dum.J01",
                            dir.path() / "jinde" / "dum.c01"}) {
    EXPECT_EQ(files.find(asked), FindFileIgnoringCase(asked)) << asked;
  }
  // Neither file is spelt "dum.s01", so the order decides: "S" sorts before "s".
  EXPECT_EQ(files.find(dir.path() / "dum.s01"), dir.path() / "Dum.S01");  // the first in name order
  EXPECT_EQ(files.find(dir.path() / "Dum.J01"), std::nullopt);
}

TEST(FilePaths, DeleteAndMoveFindTheirFilesIgnoringCase) {
  testsupport::TempDir dir;
  const auto p = [&](const char* name) { return (dir.path() / name).string(); };
  write(p("Dum_REFERENCE.out"), "nove");
  write(p("Novy_reference.out"), "stare");
  MoveFileIgnoringCase(p("Dum_reference.out"), p("Novy_Reference.out"));  // replaces the old target
  EXPECT_FALSE(FileExists(p("Dum_REFERENCE.out")));
  // The old spelling is gone and the moved file bears the target name exactly as it was passed.
  EXPECT_FALSE(FileExists(p("Novy_reference.out")));
  ASSERT_TRUE(FileExists(p("Novy_Reference.out")));
  // "nove" has 4 bytes and "stare" 5, so the size proves that the source's content replaced the
  // target's.
  EXPECT_EQ(FileSize(p("Novy_Reference.out")), 4u);

  MoveFileIgnoringCase(p("Novy_Reference.out"), " " + p("NOVY_REFERENCE.OUT") + " ");  // the same file: untouched
  EXPECT_TRUE(FileExists(p("Novy_Reference.out")));
  MoveFileIgnoringCase(p("Chybi.out"), p("Novy_Reference.out"));  // no source: the target stays
  EXPECT_TRUE(FileExists(p("Novy_Reference.out")));

  DeleteFileIgnoringCase(p("NOVY_reference.OUT"));
  EXPECT_FALSE(FileExists(p("Novy_Reference.out")));
  DeleteFileIgnoringCase(p("NOVY_reference.OUT"));  // nothing left: no error
}

}  // namespace
}  // namespace common
