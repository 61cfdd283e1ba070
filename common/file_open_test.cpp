/*
 * Checks the path from an errno to a file-error code, to the prompt, to what an opener returns.
 * The tests script the answer to each message box on a ScriptedHost before the call, then inspect
 * the messages it recorded. Most errno values are handed in directly; the opener tests use real
 * files and folders in a temporary directory.
 */
#include "common/file_open.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <unistd.h>

#include "common/file_error.h"
#include "common/string_table.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace common {
namespace {

namespace fe = file_error;

TEST(FileErrorCode, PlatformErrorsMapOntoTheSystemsCodes) {
  testsupport::TempDir dir;
  const auto in_dir = dir.path() / "x.txt";
  // The folder "nic" is never created, so the same ENOENT gives 76 (path not found) here and 53
  // (file not found) for in_dir.
  const auto in_missing_dir = dir.path() / "nic" / "x.txt";
  struct Row {
    int err;
    std::filesystem::path path;
    int code;
  } rows[] = {
      {ENOENT, in_dir, fe::kFileNotFound},        {ENOENT, in_missing_dir, fe::kPathNotFound},
      {ENOTDIR, in_dir, fe::kPathNotFound},       {EACCES, in_dir, fe::kPermissionDenied},
      {EROFS, in_dir, fe::kPermissionDenied},     {ENOSPC, in_dir, fe::kDiskFull},
      {EBUSY, in_dir, fe::kFileAlreadyOpen},      {ETXTBSY, in_dir, fe::kFileAlreadyOpen},
      {EIO, in_dir, fe::kDeviceIoError},          {ENXIO, in_dir, fe::kDeviceUnavailable},
      {ENAMETOOLONG, in_dir, fe::kBadFileName},   {EISDIR, in_dir, fe::kPathFileAccessError},
      {ENOENT, "", fe::kBadFileNameOrNumber},
  };
  // The row with the empty path shows that the path is tested before the errno: ENOENT gives 52
  // there, not 53 or 76.
  for (const auto& r : rows) EXPECT_EQ(FileErrorCodeFromErrno(r.err, r.path), r.code) << r.err << " " << r.path;
}

// Codes and text ids stand here as plain numbers, so a changed constant in file_error or a changed
// row in kPrompts fails the test.
TEST(FileErrorPrompt, ShowsTheTextOfTheCodeAndOnlyDeviceUnavailableCanRetry) {
  struct Row {
    int code;
    int text_id;  // 0: no box
    vbf::MsgButtons buttons;
  } rows[] = {
      {52, 71, vbf::MsgButtons::OK}, {64, 71, vbf::MsgButtons::OK}, {54, 73, vbf::MsgButtons::OK},
      {55, 74, vbf::MsgButtons::OK}, {57, 70, vbf::MsgButtons::OK}, {61, 70, vbf::MsgButtons::OK},
      {62, 75, vbf::MsgButtons::OK}, {68, 68, vbf::MsgButtons::RetryCancel},
      {71, 69, vbf::MsgButtons::OK}, {76, 72, vbf::MsgButtons::OK},
      {70, 39690, vbf::MsgButtons::OK}, {67, 39691, vbf::MsgButtons::OK},
      {53, 0, vbf::MsgButtons::OK},  {75, 0, vbf::MsgButtons::OK}, {99, 0, vbf::MsgButtons::OK},
  };
  for (const auto& r : rows) {
    vbf::ScriptedHost host{testsupport::gtestFailureSink()};
    // Codes 53 and 75 are known but have no row in kPrompts, and 99 is no code at all; the three
    // must look the same to the caller.
    if (r.text_id == 0) {
      EXPECT_EQ(FileErrorPrompt(host, r.code), FileErrorAction::NotAFileError) << r.code;
      EXPECT_TRUE(host.messages().empty());
      continue;
    }
    host.expectMsgBox(r.buttons == vbf::MsgButtons::RetryCancel ? vbf::MsgResult::Retry : vbf::MsgResult::OK);
    const auto action = FileErrorPrompt(host, r.code);
    // Only the answer Retry leads to another try; the OK of a one-button box counts as giving up.
    EXPECT_EQ(action, r.code == 68 ? FileErrorAction::Retry : FileErrorAction::GiveUp) << r.code;
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].text, str(r.text_id));
    // An empty string on both sides would pass the comparison above, so the text is also checked
    // to be there.
    EXPECT_FALSE(host.messages()[0].text.empty()) << r.code;
    EXPECT_EQ(host.messages()[0].title, "Upozornění");
    EXPECT_EQ(host.messages()[0].buttons, r.buttons);
    EXPECT_EQ(host.messages()[0].icon, vbf::MsgIcon::Exclamation);
  }
}

// Every errno class of the system's file errors ends in a prompt; a missing file (which the openers
// treat as "not there yet") and the rest (a folder where a file should be, a link loop: their callers
// say what failed) are left to the callers.
TEST(FileErrorPrompt, EveryErrnoClassOfTheFileErrorsIsPrompted) {
  testsupport::TempDir dir;
  const auto in_dir = dir.path() / "x.txt";
  const int errs[] = {ENOTDIR, EACCES, EPERM,  EROFS,        ENOSPC, EBUSY,  ETXTBSY, EIO,
                      ENXIO,   ENODEV, EINVAL, EILSEQ, ENAMETOOLONG, EMFILE, ENFILE};
  for (int err : errs) {
    vbf::ScriptedHost host{testsupport::gtestFailureSink()};
    // ENXIO and ENODEV bring up the Retry/Cancel box, yet OK serves for them too: any answer but
    // Retry gives GiveUp, and the test only rules out NotAFileError.
    host.expectMsgBox(vbf::MsgResult::OK);
    const int code = FileErrorCodeFromErrno(err, in_dir);
    EXPECT_NE(FileErrorPrompt(host, code), FileErrorAction::NotAFileError) << err;
    ASSERT_EQ(host.messages().size(), 1u) << err;
    EXPECT_FALSE(host.messages()[0].text.empty()) << err;
  }
  // The folder of in_dir exists, so ENOENT means code 53 here. With a missing folder it would be
  // 76, which does have a prompt.
  for (int err : {ENOENT, EISDIR, ELOOP}) {
    vbf::ScriptedHost host{testsupport::gtestFailureSink()};
    EXPECT_EQ(FileErrorPrompt(host, FileErrorCodeFromErrno(err, in_dir)), FileErrorAction::NotAFileError) << err;
    EXPECT_TRUE(host.messages().empty());
  }
}

// Both opens fail with ENOENT; the folder makes the difference. The input's folder exists, which
// gives the silent code 53, while the output's folder is missing, which gives 76 and its message.
TEST(FileOpeners, MissingInputIsSilentMissingFolderForOutputIsReported) {
  testsupport::TempDir dir;
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  EXPECT_FALSE(OpenInputFile(host, dir.path() / "nic.txt"));
  EXPECT_TRUE(host.messages().empty());

  host.expectMsgBox(vbf::MsgResult::OK);
  EXPECT_FALSE(OpenOutputFile(host, dir.path() / "nic" / "x.txt"));
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].text, "Cesta k souboru neexistuje.");
}

TEST(FileOpeners, TextLinesRoundTripWithCrLf) {
  testsupport::TempDir dir;
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  const auto path = dir.path() / "a.txt";
  {
    auto out = OpenOutputFile(host, path);
    ASSERT_TRUE(out);
    out->WriteLine("první");
    out->WriteLine("");
    // Close() is checked because buffered text may reach the disk only at the flush, where a
    // failed write would first show.
    EXPECT_TRUE(out->Close());
  }
  // Read in binary and apart from TextInputFile, so the CR LF pairs are seen as stored and a
  // mistake shared by writer and reader cannot hide.
  std::ifstream raw(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(raw)), {});
  EXPECT_EQ(bytes, "první\r\n\r\n");
  auto in = OpenInputFile(host, path);
  ASSERT_TRUE(in);
  EXPECT_EQ(in->ReadLine(), "první");
  EXPECT_EQ(in->ReadLine(), "");
  // The CR LF that ends the second line starts no third one: the empty line reads as "", and only
  // then comes nullopt.
  EXPECT_EQ(in->ReadLine(), std::nullopt);
}

// Relies on the default mode, ReadWrite; with ReadOnly a missing file is an error and is not
// created.
TEST(FileOpeners, RandomFileOnANewPathCreatesAnEmptyFile) {
  testsupport::TempDir dir;
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  const auto path = dir.path() / "u.DT2";
  auto f = OpenRandomFile(host, path, 100);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->count(), 0u);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

// ENXIO maps to code 68, the one code whose box offers Retry, so it drives the loop in
// OpenWithPrompt. An int stands in for the opened file, which lets the lambda decide when a try
// succeeds.
TEST(FileOpeners, RetryRepeatsTheOpeningAndCancelGivesUp) {
  testsupport::TempDir dir;
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  host.expectMsgBox(vbf::MsgResult::Retry);
  host.expectMsgBox(vbf::MsgResult::Cancel);
  int attempts = 0;
  auto r = detail::OpenWithPrompt<int>(host, dir.path() / "x", [&]() -> detail::Attempt<int> {
    ++attempts;
    return {std::nullopt, ENXIO};
  });
  EXPECT_FALSE(r);
  // The first try fails and is answered Retry, the second fails and is answered Cancel: two tries,
  // two boxes, no third try.
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(host.messages().size(), 2u);

  vbf::ScriptedHost again{testsupport::gtestFailureSink()};
  again.expectMsgBox(vbf::MsgResult::Retry);
  attempts = 0;
  r = detail::OpenWithPrompt<int>(again, dir.path() / "x", [&]() -> detail::Attempt<int> {
    // Fails once, then succeeds, so the single scripted Retry is enough and the value 7 of the
    // second try comes back.
    if (++attempts == 1) return {std::nullopt, ENXIO};
    return {7, 0};
  });
  EXPECT_EQ(r, 7);
}

TEST(FileOpeners, WriteToAReadOnlyFolderSaysSoAndGivesUp) {
  // Root may write to the folder whatever its permission bits say, so the open would succeed and
  // no box would appear.
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores permissions";
  testsupport::TempDir dir;
  // Read and search rights stay, write is taken away: creating x.txt then fails with EACCES, which
  // becomes code 70 and text 39690.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  host.expectMsgBox(vbf::MsgResult::OK);
  EXPECT_FALSE(OpenOutputFile(host, dir.path() / "x.txt"));
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].text, str(39690));
  // Entries of a folder without write permission cannot be removed, so the rights are given back
  // before dir goes out of scope.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
}

TEST(ShowWarning, BeepsAndJoinsMessageAndDetail) {
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  host.expectMsgBox(vbf::MsgResult::OK);
  ShowWarning(host, "Zpráva", "");
  EXPECT_EQ(host.beeps(), 1);
  ASSERT_EQ(host.messages().size(), 1u);
  // The CR LF is added even when the detail is empty.
  EXPECT_EQ(host.messages()[0].text, "Zpráva\r\n");
  EXPECT_EQ(host.messages()[0].title, "Upozornění");
}

}  // namespace
}  // namespace common
