/*
 * Runs the length checks and the results check on small files written to a temporary directory,
 * with a scripted host in place of real message boxes. Each expected warning is queued before the
 * call that raises it, and the recorded messages and beeps are then compared.
 */
#include "main/taskstore/record_length_checks.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace taskstore {
namespace {


// Opening the stream this way truncates, so a second put under the same name replaces the file, as
// the DT1 steps below rely on. Only the size matters to the checks, hence the filler bytes.
void put(const std::filesystem::path& p, std::size_t bytes) { std::ofstream(p, std::ios::binary) << std::string(bytes, 'x'); }

TEST(RecordLengthChecks, MissingAndWholeMultiplesPassOthersWarn) {
  testsupport::TempDir dir;
  const std::string base = (dir.path() / "Dum.").string();
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  // DT4 has not been written, so this covers the missing file; the DT2 of 0 bytes next covers the
  // empty one.
  EXPECT_TRUE(CheckDT4Format(host, base + "DT4"));
  put(base + "DT2", 0);
  EXPECT_TRUE(CheckDT2Format(host, base + "DT2"));
  put(base + "DT1", 64840);
  EXPECT_TRUE(CheckDT1Format(host, base + "DT1"));
  // 64840 bytes were a whole number of records; 32348 are not, and the same path now warns.
  put(base + "DT1", 32348);
  host.expectMsgBox(vbf::MsgResult::OK);
  EXPECT_FALSE(CheckDT1Format(host, base + "DT1"));
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.beeps(), 1);
  EXPECT_EQ(host.messages()[0].text, "Data popisující okrajové podmínky (DT1) nemají formát verze 2023 a novější.");
  EXPECT_EQ(host.messages()[0].title, "Upozornění");
  EXPECT_EQ(host.messages()[0].icon, vbf::MsgIcon::Exclamation);
  put(base + "DT5", 10);
  host.expectMsgBox(vbf::MsgResult::OK);
  EXPECT_FALSE(CheckDT5Format(host, base + "DT5"));
  EXPECT_EQ(host.messages().back().text, "Data popisující technická zařízení v budově (DT5) nemají formát verze 2023 a novější.");
}

TEST(RecordLengthChecks, ZoneZeroChecksEveryZoneAndWarnsPerBadFile) {
  testsupport::TempDir dir;
  const std::string base = (dir.path() / "Dum.").string();
  // Zones 1 and 3 get broken lengths around a good zone 2, which shows that the loop goes on after
  // the first failure: two warnings, not one.
  put(base + "S01", 100);
  put(base + "S02", 3676);
  put(base + "S03", 5);
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  host.expectMsgBox(vbf::MsgResult::OK);
  host.expectMsgBox(vbf::MsgResult::OK);
  EXPECT_FALSE(CheckSxxFormat(host, base, 0, 3));
  EXPECT_EQ(host.messages().size(), 2u);
  // Zone 2 by itself passes although its neighbours are bad, and adds no message.
  EXPECT_TRUE(CheckSxxFormat(host, base, 2, 3));
  put(base + "O05", 7);
  host.expectMsgBox(vbf::MsgResult::OK);
  EXPECT_FALSE(CheckOxxFormat(host, base, 5, 1));  // zone 5 whatever the zone count
  EXPECT_EQ(host.messages().back().text, "Data popisující obalové průsvitné konstrukce (Oxx) nemají formát verze 2023 a novější.");
}

TEST(RecordLengthChecks, CurrentResultFile) {
  testsupport::TempDir dir;
  const auto exm = dir.path() / "Dum.exm";
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  // The rows cover a current version with blanks around it, another version, and a document
  // without the version node.
  struct Row {
    const char* xml;
    bool current;
  } rows[] = {
      {"<Building><DataVersion> 2023.0 </DataVersion></Building>", true},
      {"<Building><DataVersion>2022.0</DataVersion></Building>", false},
      {"<Building><Volume>1</Volume></Building>", false},
  };
  for (const auto& r : rows) {
    std::ofstream(exm, std::ios::binary) << r.xml;
    EXPECT_EQ(IsCurrentResultFile(host, exm.string()), r.current) << r.xml;
  }
  EXPECT_FALSE(IsCurrentResultFile(host, (dir.path() / "nic.exm").string()));
  // None of the failures above may have shown a message.
  EXPECT_TRUE(host.messages().empty());
}

}  // namespace
}  // namespace taskstore
