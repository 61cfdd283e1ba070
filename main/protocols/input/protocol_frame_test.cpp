// The frame the five writers share, shown through the constructions writer: which records count, what
// happens to the type file and to an older protocol, and the failures.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <limits>

#include "common/records/composition_record.h"
#include "common/records/opaque_record.h"
#include "main/protocols/input/constructions_protocol.h"
#include "main/protocols/input/protocols_test_support.h"

namespace protocols {
namespace {

namespace fs = std::filesystem;
using common::records::CompositionRecord;
using common::records::CompositionRecordLayout;
using common::records::OpaqueRecordLayout;

constexpr const char* kOut = "_Konstrukce.out";

// The tests fill `task` in memory, put it on disk with task.write() and only then run the writer;
// changes to the files themselves come after task.write().
class FrameTest : public testing::ProtocolTest {
 protected:
  // A composition of one 0.3 m layer of lambda 0.04.
  CompositionRecord& Composition(const std::string& name) {
    CompositionRecord& c = task.add<CompositionRecordLayout>(common::records::new_composition_record());
    c.set_text("Nazev", name);
    // This is the indexed field "Pouzit", not "Pouzito", the in-use mark that the frame rewrites.
    c.set_i16("Pouzit", 1, 0);
    c.set_text("NazevVrstvy", "Minerální vlna", 0);
    c.set_f32("D", 0.3f, 0);
    c.set_f32("La", 0.04f, 0);
    c.set_f32("Rsi", 0.13f);
    c.set_f32("Rse", 0.04f);
    return c;
  }
  // Puts an opaque record into zone 1 that names the composition. This reference is what makes the
  // scan count the composition as used, so the name must equal the one given to Composition.
  void UsedByOpaque(const std::string& name) { task.add_to_zone<OpaqueRecordLayout>(1).set_text("TypeName", name); }
};

TEST_F(FrameTest, OnlyRecordsInUseArePrintedAndOnlyTheirMarksChangeInTheTypeFile) {
  // Both marks start out opposite to the real use, so the run has to change each of them: A from 0
  // to 1 and B from 1 to 0.
  Composition("Stěna A").set_i16("Pouzito", 0);
  Composition("Stěna B").set_i16("Pouzito", 1);  // marked in an earlier run, used by nothing now
  UsedByOpaque("Stěna A");
  // The blanks on both sides check that the building name is printed trimmed.
  task.task().set_text("NazevBudovy", "  Rodinný dům  ");
  task.write();
  // Two whole records and a partial one: the partial bytes are not a record and stay as they are.
  const fs::path dt6 = task.base().string() + "DT6";
  std::ofstream(dt6, std::ios::binary | std::ios::app) << std::string(100, 'x');
  const std::string before = testing::ReadBytes(dt6);

  EXPECT_EQ(WriteConstructionsProtocol(Run()), ProtocolOutcome::Written);
  const auto lines = Lines(kOut);
  EXPECT_TRUE(Has(lines, "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab Hodnocená budova: \\tab \\plain\\f5\\fs22\\b\\ql\\ulnone Rodinný dům"));
  EXPECT_TRUE(HasPart(lines, "Název konstrukce: \\tab \\plain\\f5\\fs22\\b\\ql\\ulnone Stěna A"));
  EXPECT_FALSE(HasPart(lines, "Stěna B"));
  EXPECT_EQ(lines.back(), "\\par }");

  const std::string after = testing::ReadBytes(dt6);
  // A fatal check, because the loop below indexes both strings up to the size of `after`.
  ASSERT_EQ(after.size(), before.size());
  const std::size_t mark =  // "Pouzito" of record 1; record 2 adds the record length
      CompositionRecordLayout::kFields[common::records::find_field(CompositionRecordLayout::kFields, "Pouzito")].offset;
  for (std::size_t i = 0; i < after.size(); ++i) {
    // The mark is a 16-bit field, so two bytes may differ in each record: those at mark and mark +
    // 1, and the same pair one record length later.
    const bool in_use_field = (i >= mark && i < mark + 2) || (i >= mark + CompositionRecord::kLength &&
                                                               i < mark + CompositionRecord::kLength + 2);
    // ASSERT stops at the first wrong byte; a shifted file would otherwise report nearly every
    // byte after it.
    if (!in_use_field) ASSERT_EQ(after[i], before[i]) << "byte " << i;
  }
  // Only the first byte is compared: the low one of the 16-bit mark in little-endian order.
  EXPECT_EQ(after[mark], 1);
  EXPECT_EQ(after[mark + CompositionRecord::kLength], 0);
}

// No record names the composition, so its mark becomes 0 and nothing is selected. The writer
// learns this only after its loop, with the working file already written, which is why ".part" is
// checked as well.
TEST_F(FrameTest, NothingInUseLeavesNoProtocolAndDeletesAnOlderOne) {
  Composition("Stěna A");
  task.write();
  std::ofstream(Output("_konstrukce.OUT")) << "old";  // an earlier run's, in another letter case
  EXPECT_EQ(WriteConstructionsProtocol(Run()), ProtocolOutcome::NoneInUse);
  EXPECT_FALSE(fs::exists(Output("_konstrukce.OUT")));
  EXPECT_FALSE(fs::exists(Output(kOut)));
  EXPECT_FALSE(fs::exists(Output(std::string(kOut) + ".part")));
}

TEST_F(FrameTest, AMissingOrShortTypeFileGivesNoProtocolAndDeletesAnOlderOne) {
  task.write();
  // An empty file and one a byte short of a record both hold zero whole records. The value 99999
  // is no length but stands for the missing file.
  for (const std::size_t length : {std::size_t{0}, CompositionRecord::kLength - 1, std::size_t{99999}}) {
    if (length == 99999) {
      fs::remove(task.base().string() + "DT6");
    } else {
      std::ofstream(task.base().string() + "DT6", std::ios::binary) << std::string(length, '\0');
    }
    // Written again in each round, since the round before deleted it.
    std::ofstream(Output(kOut)) << "old";
    EXPECT_EQ(WriteConstructionsProtocol(Run()), ProtocolOutcome::NoneInUse) << length;
    EXPECT_FALSE(fs::exists(Output(kOut))) << length;
  }
}

TEST_F(FrameTest, AMissingTaskRecordGives3065AndCreatesNothing) {
  Composition("Stěna A");
  UsedByOpaque("Stěna A");
  task.write();
  fs::remove(task.base().string() + "DT1");
  // The only box expected: a file that is not found is never opened, so there is no file-error
  // prompt.
  host.expectMsgBox(vbf::Text("Nelze otevřít soubor se vstupními daty - přesvědčte se, zda vstupní data existují."),
                    vbf::Title("Upozornění"), vbf::Icon(vbf::MsgIcon::Critical), vbf::MsgResult::OK);
  EXPECT_EQ(WriteConstructionsProtocol(Run()), ProtocolOutcome::Failed);
  // The failed attempt to read must not leave an empty task record behind.
  EXPECT_FALSE(fs::exists(task.base().string() + "DT1"));
  EXPECT_FALSE(fs::exists(Output(kOut)));
  EXPECT_EQ(host.beeps(), 1);
}

TEST_F(FrameTest, ATaskRecordThatCannotBeOpenedGivesTheFilePromptThen3065) {
  Composition("Stěna A");
  UsedByOpaque("Stěna A");
  task.write();
  // A socket stands in the task record's place: it is there, but no file can be opened on it.
  const std::string dt1 = task.base().string() + "DT1";
  // bind creates the socket's directory entry itself and fails if the path already exists.
  fs::remove(dt1);
  const int socket_fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // One byte less than the array keeps the terminating zero from the zeroed structure. A longer
  // path would be cut short and the socket bound elsewhere, so the task's directory must have a
  // short path.
  std::strncpy(address.sun_path, dt1.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("Zařízení není připraveno."));  // the file-error prompt
  host.expectMsgBox(vbf::Text("Nelze otevřít soubor se vstupními daty - přesvědčte se, zda vstupní data existují."),
                    vbf::Title("Upozornění"), vbf::Icon(vbf::MsgIcon::Critical), vbf::MsgResult::OK);
  EXPECT_EQ(WriteConstructionsProtocol(Run()), ProtocolOutcome::Failed);
  EXPECT_FALSE(fs::exists(Output(kOut)));
  close(socket_fd);
  // Closing a socket leaves its entry in the file system, so it is removed by hand.
  fs::remove(dt1);
}

TEST_F(FrameTest, AProtocolThatCannotBeCreatedGives19853) {
  Composition("Stěna A");
  UsedByOpaque("Stěna A");
  task.write();
  // A directory of that name blocks the working file. By then the type file has already been
  // stored with its new marks; only the protocol is missing.
  fs::create_directories(Output(std::string(kOut) + ".part"));  // the working file cannot be made
  host.expectMsgBox(vbf::Contains("Nelze založit soubor"), vbf::Title("Upozornění"), vbf::Icon(vbf::MsgIcon::Critical),
                    vbf::MsgResult::OK);
  EXPECT_EQ(WriteConstructionsProtocol(Run()), ProtocolOutcome::Failed);
  EXPECT_FALSE(fs::exists(Output(kOut)));
}

TEST_F(FrameTest, TheGreyFlagChoosesTheGreyColourTable) {
  Composition("Stěna A");
  UsedByOpaque("Stěna A");
  task.write();
  // Both values are run, so the check on the colour table must come out true once and false once.
  // The second round also replaces the protocol left by the first.
  for (const bool grey : {true, false}) {
    ProtocolRun run = Run();
    run.grey = grey;
    ASSERT_EQ(WriteConstructionsProtocol(run), ProtocolOutcome::Written);
    EXPECT_EQ(Lines(kOut).at(3).starts_with("{\\colortbl ;\\red80\\green80\\blue80;"), grey);
  }
}

TEST_F(FrameTest, AValueThatIsNoNumberEndsTheWriterWithoutAProtocol) {
  // The infinite value raises an exception inside the writer, which WriteInputProtocol turns into
  // Failed after deleting the protocol and its working file. No message box is expected.
  Composition("Stěna A").set_f32("Rsi", std::numeric_limits<float>::infinity());
  UsedByOpaque("Stěna A");
  task.write();
  EXPECT_EQ(WriteConstructionsProtocol(Run()), ProtocolOutcome::Failed);
  EXPECT_FALSE(fs::exists(Output(kOut)));
  EXPECT_FALSE(fs::exists(Output(std::string(kOut) + ".part")));
}

}  // namespace
}  // namespace protocols
