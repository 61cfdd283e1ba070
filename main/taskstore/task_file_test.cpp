/*
 * Runs WriteTaskFile, ReadTaskFile and GetMaxOpeningId on real files in a temporary folder and
 * compares the results with exact bytes, field values and recorded messages. Most tests write a
 * file, either through the writer or as raw bytes, and then read it back. The host stands in for
 * the user: answers to expected message boxes are scripted before the call, and the messages shown
 * are examined after it.
 */
#include "main/taskstore/task_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/records/transparent_record.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace taskstore {
namespace {

using common::records::TransparentRecordLayout;

// Binary mode keeps CR LF as two bytes on every platform, so the expected strings can spell out
// the line ends.
std::string read_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream is closed at the end of the statement, so the whole content is on disk
// before the next call opens the file. Earlier content is replaced.
void write_bytes(const std::filesystem::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

class TaskFileTest : public testsupport::HeadlessTest {
 protected:
  testsupport::TempDir dir;
  // Initialised from dir, so it must stay declared after it.
  std::filesystem::path kux = dir.path() / "Dum.kux";
};

TEST_F(TaskFileTest, WritesItsLinesAndReadsThemBack) {
  // The values exercise three conversions at once: outer blanks of the comment are trimmed,
  // accented letters become single bytes of code page 1250 (ý is FD, ů is F9, í is ED), and the CR
  // LF inside the second signature becomes two blanks.
  TaskFileContents c{"  Rodinný dům  ", 3, 0.0f, true, "Varianta A", {"123456.0", "/podpisy/první.jpg", "/p\r\n2.jpg"}};
  ASSERT_TRUE(WriteTaskFile(host, kux, c));
  EXPECT_EQ(read_bytes(kux), "KalorinCentralDataFile\r\n2023.0\r\nRodinn\xFD d\xF9m\r\n3\r\n0\r\nZORODOR\r\nVarianta A\r\n"
                             "123456.0\r\n/podpisy/prvn\xED.jpg\r\n/p  2.jpg\r\n");
  TaskFileContents back;
  const auto st = ReadTaskFile(host, kux, back, true);
  EXPECT_FALSE(st.wrong_format);
  EXPECT_FALSE(st.failed);
  EXPECT_EQ(back.comment, "Rodinný dům");
  EXPECT_EQ(back.zone_count, 3);
  EXPECT_TRUE(back.mark);
  EXPECT_EQ(back.last_line, "Varianta A");
  EXPECT_EQ(back.certificate, (CertificateChoices{"123456.0", "/podpisy/první.jpg", "/p  2.jpg"}));
  EXPECT_TRUE(host.messages().empty());
  // A file of seven lines, as written before the certificate's choices were kept, keeps none.
  write_bytes(kux, "KalorinCentralDataFile\r\n2023.0\r\nk\r\n2\r\n0\r\nINPUT\r\n/u/Var.kux\r\n");
  // back still holds the certificate from the first read, so the comparison below also shows that
  // reading a seven-line file clears those three fields instead of keeping the old ones.
  ASSERT_FALSE(ReadTaskFile(host, kux, back, true).failed);
  EXPECT_EQ(back.last_line, "/u/Var.kux");
  EXPECT_EQ(back.certificate, CertificateChoices{});
}

TEST_F(TaskFileTest, ShortLastLineIsWrittenEmpty) {
  // Three characters fall below the limit of four and leave an empty line; the four of "abcd" are
  // kept.
  ASSERT_TRUE(WriteTaskFile(host, kux, {"", 1, 0.0f, false, "abc"}));
  EXPECT_TRUE(read_bytes(kux).ends_with("INPUT\r\n\r\n"));
  ASSERT_TRUE(WriteTaskFile(host, kux, {"", 1, 0.0f, false, "abcd"}));
  EXPECT_TRUE(read_bytes(kux).ends_with("INPUT\r\nabcd\r\n")) << "nothing kept for the certificate: seven lines";
  // A line break pasted into the comment or the last line must not shift the lines after it.
  ASSERT_TRUE(WriteTaskFile(host, kux, {"první\r\ndruhá", 2, 0.0f, false, "Var\nB"}));
  TaskFileContents back;
  ASSERT_FALSE(ReadTaskFile(host, kux, back, false).failed);
  EXPECT_EQ(back.comment, "první  druhá");
  EXPECT_EQ(back.zone_count, 2);
  EXPECT_EQ(back.last_line, "Var B");
}

TEST_F(TaskFileTest, HeaderCaseAndBlanksAreAcceptedOtherVersionsAreNot) {
  // The version is compared as text, so "2023.00" is refused although it is the same number. The
  // foreign file has only two lines and still counts as wrong format without failed: the header
  // decides before the missing lines matter. The empty file sets both flags.
  struct Row {
    std::string content;
    bool wrong_format;
    bool failed;
  } rows[] = {
      {"  kalorincentraldatafile \r\n 2023.0 \r\nk\r\n2\r\n0\r\ninput\r\n", false, false},  // six lines
      {"KalorinCentralDataFile\r\n2023.00\r\nk\r\n2\r\n0\r\nINPUT\r\n\r\n", true, false},
      {"KalorinCentralDataFile\r\n2022.0\r\nk\r\n2\r\n0\r\nINPUT\r\n\r\n", true, false},
      {"CizíSoubor\r\n2023.0\r\n", true, false},
      {"KalorinCentralDataFile\r\n2023.0\r\nk\r\n2\r\n0\r\n", false, true},  // five lines
      {"KalorinCentralDataFile\r\n2023.0\r\nk\r\ndvě\r\n0\r\nINPUT\r\n", false, true},
      {"", true, true},
  };
  for (const auto& r : rows) {
    write_bytes(kux, r.content);
    // A new host for each row keeps the message count to that row alone.
    vbf::ScriptedHost h{testsupport::gtestFailureSink()};
    if (r.wrong_format) h.expectMsgBox(vbf::MsgResult::OK);
    TaskFileContents c;
    c.zone_count = 9;
    const auto st = ReadTaskFile(h, kux, c, true);
    EXPECT_EQ(st.wrong_format, r.wrong_format) << r.content;
    EXPECT_EQ(st.failed, r.failed) << r.content;
    EXPECT_EQ(h.messages().size(), r.wrong_format ? 1u : 0u) << r.content;
    h.verifyDone();
  }
}

TEST_F(TaskFileTest, WrongFormatMessageAndMissingFile) {
  host.expectMsgBox(vbf::MsgResult::OK);
  TaskFileContents c;
  // A missing file sets both flags, yet the reader shows only the format message; the text for
  // failed is left to the caller.
  const auto st = ReadTaskFile(host, dir.path() / "Nic.kux", c, true);
  EXPECT_TRUE(st.wrong_format);
  EXPECT_TRUE(st.failed);
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.beeps(), 1);
  EXPECT_EQ(host.messages()[0].icon, vbf::MsgIcon::Critical);
  EXPECT_EQ(host.messages()[0].title, "Upozornění");
  EXPECT_EQ(host.messages()[0].text,
            "Úlohu nelze otevřít, protože nebyla vytvořena v Kalorinu 2023 a novější.\r\n\r\n"
            "Jde-li o data z verze 2020, můžete je částečně importovat s pomocí funkce 'Soubor - Import dat z "
            "programu Kalorin 2020'.");
  // This host has no answers scripted, and with show_messages false the same missing file is
  // reported through the flag alone.
  vbf::ScriptedHost quiet{testsupport::gtestFailureSink()};
  EXPECT_TRUE(ReadTaskFile(quiet, dir.path() / "Nic.kux", c, false).wrong_format);
  EXPECT_TRUE(quiet.messages().empty());
}

TEST_F(TaskFileTest, OpeningIdentifierFollowsTheOpeningFiles) {
  testsupport::TaskBuilder b(dir.path(), "Dum");
  b.add_to_zone<TransparentRecordLayout>(1).set_f32("OpeningId", 5.0f);
  b.add_to_zone<TransparentRecordLayout>(1).set_f32("OpeningId", 7.0f);
  b.add_to_zone<TransparentRecordLayout>(2).set_f32("OpeningId", 3.0f);
  b.write();
  // Four bytes of 7F read as a float give about 3.4e38, so if this file were counted it would beat
  // every real identifier.
  write_bytes(dir.path() / "Dum.O03", std::string(100, '\x7f'));  // wrong length: skipped
  write_bytes(dir.path() / "Dum.O04", "");                         // empty: contributes nothing
  // Ignoring case, this name also begins with "Dum.O", but no two digits follow.
  write_bytes(dir.path() / "Dum.out", std::string(3552, '\x7f'));  // the protocol: skipped
  ASSERT_TRUE(WriteTaskFile(host, kux, {"", 2, 12.0f, false, ""}));
  EXPECT_EQ(GetMaxOpeningId(kux.string()), 7.0f);
  TaskFileContents c;
  EXPECT_FALSE(ReadTaskFile(host, kux, c, true).failed);
  // The file stores 12 while the largest identifier in the opening files is 7 (of 5, 7 and 3), and
  // the opening files win.
  EXPECT_EQ(c.opening_id, 7.0f);

  testsupport::TempDir empty;
  const auto kux2 = empty.path() / "Dum.kux";
  ASSERT_TRUE(WriteTaskFile(host, kux2, {"", 2, 12.0f, false, ""}));
  EXPECT_FALSE(ReadTaskFile(host, kux2, c, true).failed);
  // Without opening files the result is 0, neither the stored 12 nor the 7 left in c by the
  // previous read.
  EXPECT_EQ(c.opening_id, 0.0f);
}

TEST_F(TaskFileTest, WriteIntoAMissingFolderPromptsWarnsAndFails) {
  host.expectMsgBox(vbf::MsgResult::OK);  // "Cesta k souboru neexistuje."
  host.expectMsgBox(vbf::MsgResult::OK);  // text 306
  EXPECT_FALSE(WriteTaskFile(host, dir.path() / "nic" / "Dum.kux", {}));
  // The order matters: first the file-error prompt with the cause, then the general warning about
  // writing.
  ASSERT_EQ(host.messages().size(), 2u);
  EXPECT_EQ(host.messages()[0].text, "Cesta k souboru neexistuje.");
  EXPECT_EQ(host.messages()[1].text, "Chyba při zápisu úlohy na disk!\r\n");
}

}  // namespace
}  // namespace taskstore
