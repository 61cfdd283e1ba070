// The protocols of the bundled example tasks, byte for byte against golden files (testsupport/data/
// protocols), with the user's decimal comma and under the Czech process locale as well: the locale must
// change nothing. Set KALORIN_UPDATE_GOLDEN=1 to write the golden files afresh (then read them).
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/records/composition_record.h"
#include "common/records/equipment_record.h"
#include "common/records/window_type_record.h"
#include "main/protocols/input/input_protocols.h"
#include "main/protocols/input/protocols_test_support.h"
#include "platform/rtf/rtf_reader.h"

namespace protocols {
namespace {

namespace fs = std::filesystem;
using namespace common::records;

// The five files CheckGoldens looks at after each run. A protocol whose ending is not listed here
// would go uncompared.
constexpr const char* kSuffixes[] = {"_Konstrukce.out", "_Okna.out", "_LOP.out", "_TZB.out", "_ProfilyUzivani.out"};

// The test data folder is given by the environment the test runs in (ctest sets it).
fs::path Golden(const std::string& file) {
  // getenv gives null for an unset variable, and a path cannot be built from null, so a readable
  // placeholder takes its place. CheckGoldens asserts that the variable is set before it compares
  // anything.
  const char* data = std::getenv("KALORIN_TEST_DATA");
  return fs::path(data ? data : "KALORIN_TEST_DATA-not-set") / "protocols" / file;
}

// Works on a copy in a temporary folder, because a run writes its protocols beside the task and
// also changes the task's DT files. The parameter is both the folder name of an example and the
// base name of its files.
class ExampleProtocolsTest : public testsupport::HeadlessTest, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string CopyExample() {
    for (const auto& entry : fs::directory_iterator(fs::path(EXAMPLES_DIR) / GetParam()))
      fs::copy_file(entry.path(), dir.path() / entry.path().filename());
    // The base path keeps its trailing dot, so a test appends the bare extension: for "RodinnyDum"
    // it ends in "RodinnyDum." and base + "DT5" names RodinnyDum.DT5.
    return (dir.path() / (std::string(GetParam()) + ".")).string();
  }
  void CheckGoldens() {
    ASSERT_NE(std::getenv("KALORIN_TEST_DATA"), nullptr) << "run the test through ctest";
    for (const char* suffix : kSuffixes) {
      const std::string name = std::string(GetParam()) + suffix;
      const fs::path written = dir.path() / name;
      // Only protocols that were really written are copied. An absent one adds no golden file,
      // which keeps its absence part of the expectation below.
      if (std::getenv("KALORIN_UPDATE_GOLDEN") && fs::exists(written))
        fs::copy_file(written, Golden(name), fs::copy_options::overwrite_existing);
      // No golden file means the example must not produce this protocol at all, so the absence is
      // checked instead of the content.
      if (!fs::exists(Golden(name))) {
        EXPECT_FALSE(fs::exists(written)) << name;
        continue;
      }
      EXPECT_EQ(testing::ReadBytes(written), testing::ReadBytes(Golden(name))) << name;
    }
  }
  testsupport::TempDir dir;
};

// Bytes of the two files differ only inside the given field of each record.
template <class L>
void OnlyFieldChanged(const fs::path& original, const fs::path& rewritten, std::string_view field) {
  const std::string a = testing::ReadBytes(original);
  const std::string b = testing::ReadBytes(rewritten);
  // Equal sizes come first: the loop indexes both strings by the length of the first.
  ASSERT_EQ(a.size(), b.size());
  const Field& f = L::kFields[find_field(L::kFields, field)];
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The files are taken as records laid end to end, so the remainder is the position within a
    // record. With a record length of 100 and a field at 10 to 12, bytes 10, 11, 110 and 111 are
    // skipped and all others must match.
    const std::size_t in_record = i % L::kLength;
    if (in_record >= f.offset && in_record < f.end()) continue;
    ASSERT_EQ(a[i], b[i]) << rewritten << " byte " << i;
  }
}

TEST_P(ExampleProtocolsTest, TheProtocolsAndInUseMarksOfTheExample) {
  const std::string base = CopyExample();
  // A usage-profiles protocol of an earlier run: the example has no profiles of its own.
  std::ofstream(dir.path() / (std::string(GetParam()) + "_ProfilyUzivani.out")) << "old";
  // The comma is the user's decimal separator. The two empty arguments are the progress callbacks,
  // which the run skips when they are empty.
  const std::vector<int> failed = WriteInputProtocols({host, base, false, ',', {}}, {}, {});
  EXPECT_TRUE(failed.empty());
  for (const char* written : {"_Konstrukce.out", "_Okna.out", "_TZB.out"})
    EXPECT_TRUE(fs::exists(dir.path() / (std::string(GetParam()) + written))) << written;
  // The "old" usage-profiles file planted before the run must be gone, so that a leftover cannot
  // pass for a result of this run.
  for (const char* absent : {"_LOP.out", "_ProfilyUzivani.out"})
    EXPECT_FALSE(fs::exists(dir.path() / (std::string(GetParam()) + absent))) << absent;
  CheckGoldens();

  // The untouched example is compared with the copy the run has rewritten: one in-use field may
  // differ in each of the three files.
  const fs::path example = fs::path(EXAMPLES_DIR) / GetParam() / GetParam();
  OnlyFieldChanged<EquipmentRecordLayout>(example.string() + ".DT5", base + "DT5", "InUse");
  OnlyFieldChanged<CompositionRecordLayout>(example.string() + ".DT6", base + "DT6", "Pouzito");
  OnlyFieldChanged<WindowTypeRecordLayout>(example.string() + ".DT7", base + "DT7", "Used");
}

TEST_P(ExampleProtocolsTest, TheCzechProcessLocaleChangesNoByte) {
  const std::string base = CopyExample();
  // Copied into a string because a later setlocale call may overwrite the text behind the returned
  // pointer.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "cs_CZ.UTF-8");
  const std::vector<int> failed = WriteInputProtocols({host, base, false, ',', {}}, {}, {});
  // The locale belongs to the whole process, so it is put back before the checks, and the
  // comparison and later tests run under the former one.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_TRUE(failed.empty());
  CheckGoldens();
}

TEST_P(ExampleProtocolsTest, TheProtocolsReadAsRichTextWithTheirTitlesAndNames) {
  const std::string base = CopyExample();
  ASSERT_TRUE(WriteInputProtocols({host, base, false, ',', {}}, {}, {}).empty());
  struct Expected {
    const char* suffix;
    const char* title;
  };
  for (const Expected& e : {Expected{"_Konstrukce.out", "SKLADBY NEPRŮSVITNÝCH OBALOVÝCH KONSTRUKCÍ"},
                            Expected{"_Okna.out", "PŘEHLED ZADANÝCH PARAMETRŮ VÝPLNÍ OTVORŮ"},
                            Expected{"_TZB.out", "DETAILNÍ PARAMETRY ZADANÝCH TYPŮ TECHNICKÝCH"}}) {
    const auto read = platform::rtf::read_rtf(testing::ReadBytes(dir.path() / (std::string(GetParam()) + e.suffix)));
    // Stops the test here, since the document is dereferenced on the next line.
    ASSERT_TRUE(read.document) << e.suffix;
    const std::string text = platform::rtf::plain_text(*read.document);
    EXPECT_NE(text.find(e.title), std::string::npos) << e.suffix;
    EXPECT_NE(text.find("Hodnocená budova:"), std::string::npos) << e.suffix;
    EXPECT_EQ(read.document->colors.size(), 7u) << e.suffix;
  }
  const auto constructions = platform::rtf::read_rtf(testing::ReadBytes(dir.path() / (std::string(GetParam()) + "_Konstrukce.out")));
  // The loop above has already ended the test if this protocol could not be read, so the document
  // is present here.
  const std::string text = platform::rtf::plain_text(*constructions.document);
  EXPECT_NE(text.find("Název konstrukce: \tObvodová stěna z pórobetonu se zateplením"), std::string::npos);
  EXPECT_NE(text.find("Součinitel prostupu tepla konstrukce U:"), std::string::npos);
}

// Each name runs through all three tests. A new example needs a folder of that name under
// EXAMPLES_DIR, files that carry the same name, and its golden files.
INSTANTIATE_TEST_SUITE_P(Examples, ExampleProtocolsTest, ::testing::Values("RodinnyDum", "DvouzonovyDum"));

}  // namespace
}  // namespace protocols
