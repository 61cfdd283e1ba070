#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/zip/zip_archive.h"

namespace platform::zip {
namespace {

namespace fs = std::filesystem;

// Runs a program and returns what it printed (stdout), for the unzip tool's view of an archive.
std::string output_of(std::vector<std::string> args) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 1);
    ::close(fds[0]);
    ::close(fds[1]);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
  ::close(fds[0]);
  ::waitpid(pid, nullptr, 0);
  return out;
}

class ZipArchiveTest : public ::testing::Test {
 protected:
  ZipArchiveTest() {
    std::string pattern = (fs::temp_directory_path() / "ziptestXXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
  }
  ~ZipArchiveTest() override { fs::remove_all(folder_); }

  fs::path file(const std::string& name, const std::string& content) {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  static std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  fs::path folder_;
};

TEST_F(ZipArchiveTest, FilesUnderTheirNamesAreListedAndExtractedByUnzip) {
  const std::string binary("\x00\x01\xff\r\n", 5);
  const std::string hourly = "Hour;A;\r\n1;0,5;\r\n";
  const fs::path archive_path = folder_ / "Dům.zip";
  ZipError error;
  auto archive = ZipArchive::create(archive_path, error);
  ASSERT_TRUE(archive) << error.message;
  ASSERT_TRUE(archive->add_file(file("Dům.kux", "index"), "Dům.kux"));
  ASSERT_TRUE(archive->add_file(file("data.bin", binary), "DumDT1"));
  ASSERT_TRUE(archive->add_file(file("z.csv", hourly), "Dum_HodinovaData_Zona01.csv"));
  EXPECT_EQ(archive->entry_count(), 3);
  ASSERT_TRUE(archive->close()) << archive->last_error().message;

  const std::string listing = output_of({"unzip", "-l", archive_path.string()});
  EXPECT_NE(listing.find("Dům.kux"), std::string::npos) << listing;
  EXPECT_NE(listing.find("DumDT1"), std::string::npos) << listing;
  EXPECT_NE(listing.find("Dum_HodinovaData_Zona01.csv"), std::string::npos) << listing;
  EXPECT_NE(listing.find("3 files"), std::string::npos) << listing;
  EXPECT_EQ(output_of({"unzip", "-p", archive_path.string(), "DumDT1"}), binary);
  EXPECT_EQ(output_of({"unzip", "-p", archive_path.string(), "Dum_HodinovaData_Zona01.csv"}), hourly);
}

TEST_F(ZipArchiveTest, CreateReplacesAnExistingFile) {
  const fs::path archive_path = file("task.zip", "not an archive at all");
  ZipError error;
  auto archive = ZipArchive::create(archive_path, error);
  ASSERT_TRUE(archive) << error.message;
  EXPECT_EQ(archive->entry_count(), 0);
  ASSERT_TRUE(archive->add_file(file("a.txt", "a"), "a.txt"));
  ASSERT_TRUE(archive->close());
  EXPECT_NE(output_of({"unzip", "-l", archive_path.string()}).find("1 file"), std::string::npos);
}

TEST_F(ZipArchiveTest, ArchiveWithoutEntriesIsTheEmptyArchive) {
  const fs::path archive_path = folder_ / "empty.zip";
  ZipError error;
  auto archive = ZipArchive::create(archive_path, error);
  ASSERT_TRUE(archive);
  ASSERT_TRUE(archive->close());
  const std::string expected = std::string("PK\x05\x06", 4) + std::string(18, '\0');
  EXPECT_EQ(read_file(archive_path), expected);
}

TEST_F(ZipArchiveTest, MissingSourceAndDuplicateNameAreRefused) {
  const fs::path archive_path = folder_ / "t.zip";
  ZipError error;
  auto archive = ZipArchive::create(archive_path, error);
  ASSERT_TRUE(archive);
  EXPECT_FALSE(archive->add_file(folder_ / "missing", "missing"));
  EXPECT_NE(archive->last_error().code, 0);
  EXPECT_FALSE(archive->add_file(folder_, "folder"));
  ASSERT_TRUE(archive->add_file(file("a", "1"), "same"));
  EXPECT_FALSE(archive->add_file(file("b", "2"), "same"));
  EXPECT_FALSE(archive->last_error().message.empty());
  EXPECT_EQ(archive->entry_count(), 1);
  ASSERT_TRUE(archive->close());
  EXPECT_FALSE(archive->close());
  EXPECT_FALSE(archive->add_file(folder_ / "a", "late"));
  EXPECT_EQ(output_of({"unzip", "-p", archive_path.string(), "same"}), "1");
}

TEST_F(ZipArchiveTest, AddingToAnExistingArchiveKeepsItsEntries) {
  const fs::path archive_path = folder_ / "t.zip";
  ZipError error;
  {
    auto archive = ZipArchive::create(archive_path, error);
    ASSERT_TRUE(archive && archive->add_file(file("a", "1"), "a") && archive->close());
  }
  auto archive = ZipArchive::open_for_adding(archive_path, error);
  ASSERT_TRUE(archive) << error.message;
  EXPECT_EQ(archive->entry_count(), 1);
  ASSERT_TRUE(archive->add_file(file("b", "2"), "b"));
  EXPECT_EQ(archive->entry_count(), 2);
  ASSERT_TRUE(archive->close());
  EXPECT_NE(output_of({"unzip", "-l", archive_path.string()}).find("2 files"), std::string::npos);

  EXPECT_FALSE(ZipArchive::open_for_adding(file("junk.zip", "not an archive"), error));
  EXPECT_NE(error.code, 0);
  EXPECT_FALSE(error.message.empty());
}

TEST_F(ZipArchiveTest, ArchiveNotClosedLeavesTheFileAsItWas) {
  const fs::path archive_path = file("keep.zip", "old content");
  {
    ZipError error;
    auto archive = ZipArchive::create(archive_path, error);
    ASSERT_TRUE(archive && archive->add_file(file("a", "1"), "a"));
  }
  EXPECT_EQ(read_file(archive_path), "old content");
}

TEST_F(ZipArchiveTest, UnwritablePathFailsWithAnError) {
  ZipError error;
  auto archive = ZipArchive::create(folder_ / "no folder" / "x.zip", error);
  if (archive) {  // the library may only find out when it writes
    ASSERT_TRUE(archive->add_file(file("a", "1"), "a"));
    EXPECT_FALSE(archive->close());
    error = archive->last_error();
  }
  EXPECT_NE(error.code, 0);
  EXPECT_FALSE(error.message.empty());
}

}  // namespace
}  // namespace platform::zip
