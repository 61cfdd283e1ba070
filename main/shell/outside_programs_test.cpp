/*
 * Checks the hexadecimal conversion on short byte sequences and the program start on real
 * processes, so /bin/sh has to exist. The files used lie in temporary folders.
 */
#include "main/shell/outside_programs.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

#include "testsupport/temp_dir.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BytesToHex, TwoLowerCaseDigitsPerByteWithoutSeparators) {
  const std::array<std::uint8_t, 4> bytes = {0, 15, 16, 255};
  EXPECT_EQ(BytesToHex(bytes), "000f10ff");
  const std::array<std::uint8_t, 3> more = {0x0a, 0xab, 0x7f};
  EXPECT_EQ(BytesToHex(more), "0aab7f");
  EXPECT_EQ(BytesToHex({}), "");
}

TEST(ReadFileAsHex, GivesTheFileInHexOrEmptyTextForAnythingElse) {
  testsupport::TempDir dir;
  const fs::path picture = dir.path() / "graf.bmp";
  // The length is given because the data begins with a zero byte, which would end a C string at
  // once.
  std::ofstream(picture, std::ios::binary).write("\x00\x0f\x10\xff", 4);
  const fs::path empty = dir.path() / "prazdny.bmp";
  std::ofstream(empty, std::ios::binary).flush();

  EXPECT_EQ(ReadFileAsHex(picture), "000f10ff");
  EXPECT_EQ(ReadFileAsHex(empty), "");
  EXPECT_EQ(ReadFileAsHex(dir.path() / "chybi.bmp"), "");
  EXPECT_EQ(ReadFileAsHex(dir.path()), "");
}

TEST(RunAndWait, WaitsForTheProgramAndPassesArgumentsUnchangedInTheCallersDirectory) {
  testsupport::TempDir dir;
  const fs::path out = dir.path() / "args.txt";
  const fs::path previous = fs::current_path();
  // Changes the directory of the whole test process, which the child inherits; it is put back
  // right after the call.
  fs::current_path(dir.path());
  // The script sleeps before writing, so the file is only complete if the call waited.
  const bool started = RunAndWait({"/bin/sh", "-c", "sleep 0.2; pwd > \"$0\"; printf '%s\\n' \"$@\" >> \"$0\"",
                                   out.string(), "C:\\DAT\\Dum Novy.", "03", "\"g\"", "; rm -rf x", "$(echo no)"});
  fs::current_path(previous);

  EXPECT_TRUE(started);
  // With "sh -c" the first argument after the script becomes $0, here the output file, and the
  // other five become $@, one line each. canonical() resolves links in the folder's path to match
  // what pwd reports.
  EXPECT_EQ(ReadAll(out), fs::canonical(dir.path()).string() + "\nC:\\DAT\\Dum Novy.\n03\n\"g\"\n; rm -rf x\n$(echo no)\n");
}

TEST(RunAndWait, AMissingProgramReturnsAtOnceWithoutStarting) {
  testsupport::TempDir dir;
  EXPECT_FALSE(RunAndWait({(dir.path() / "Kalorin2023CM_chybi").string(), "x"}));
  EXPECT_FALSE(RunAndWait({"kalorin-program-that-does-not-exist"}));
  // An empty list names no program to start.
  EXPECT_FALSE(RunAndWait({}));
}

}  // namespace
}  // namespace shell
