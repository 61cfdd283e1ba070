// The bundled examples entered through the pages of the headless program, as a new user enters
// them: the committed tasks are that entry (tools: make_entered_examples), so every file a fresh entry
// leaves equals the committed one byte for byte (a difference is named field by field), and the closing
// leaves what it must. Each example is entered once per test binary: closing the zone page rebuilds the
// hourly files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "common/records/record_file.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "examples/example_run_support.h"
#include "examples/page_entry_compare.h"
#include "examples/page_entry_driver.h"
#include "examples/page_entry_expectations.h"
#include "examples/page_entry_program.h"
#include "examples/page_entry_tasks.h"
#include "testsupport/temp_dir.h"

namespace examples::entry {
namespace {

namespace fs = std::filesystem;
namespace rec = common::records;

class PageEntry : public ::testing::Test {
 public:
  // The example entered once for the whole binary, in a folder that lives as long as the binary.
  static const EnteredExample& Entered(const ExampleEntry& example) {
    static std::map<std::string_view, EnteredExample> entered;
    if (auto it = entered.find(example.task); it != entered.end()) return it->second;
    static testsupport::TempDir folder;  // removed when the binary ends
    static auto* host = new vbf::ScriptedHost([](const std::string& m) { ADD_FAILURE() << m; });
    static auto* rt = new vbf::Runtime(*host);
    EnteredExample result = EnterExample(*host, *rt, folder.path() / std::string(example.task), example);
    host->verifyDone();
    return entered.emplace(example.task, std::move(result)).first->second;
  }
};

// The committed task files are those of the entry: the same names, the same bytes. A file that
// differs is named with its fields, so a page that now stores a value differently shows what moved.
void ExpectCommittedTask(const ExampleEntry& example) {
  const EnteredExample& e = PageEntry::Entered(example);
  ASSERT_EQ(e.error, "");
  const auto committed = TaskFiles(fs::path(e.built_base).parent_path(), example.task);
  const auto entered = TaskFiles(fs::path(e.entered_base).parent_path(), example.task);
  std::vector<std::string> committed_names, entered_names;
  for (const fs::path& f : committed) committed_names.push_back(f.filename().string());
  for (const fs::path& f : entered) entered_names.push_back(f.filename().string());
  ASSERT_EQ(committed_names, entered_names) << "run build/examples/make_entered_examples examples";
  bool same = true;
  for (std::size_t i = 0; i < committed.size(); ++i)
    if (ReadFile(committed[i]) != ReadFile(entered[i])) {
      same = false;
      ADD_FAILURE() << committed_names[i] << " differs from its entry: run build/examples/make_entered_examples examples";
    }
  if (same) return;
  for (const FieldDifference& d : CompareTasks(e.built_base, e.entered_base, example.zones, {}))
    ADD_FAILURE() << d.describe();
}

void ExpectClosedCleanly(const ExampleEntry& example) {
  const EnteredExample& e = PageEntry::Entered(example);
  ASSERT_EQ(e.error, "");
  EXPECT_TRUE(e.input_data_changed);
  const fs::path folder = fs::path(e.entered_base).parent_path();
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_NE(entry.path().extension(), ".tst") << entry.path();
  EXPECT_FALSE(fs::exists(e.data_folder / "~~TMP~~.tmp"));
  for (int zone = 1; zone <= example.zones; ++zone) {
    char name[64];
    std::snprintf(name, sizeof name, "_HodinovaData_Zona%02d.csv", zone);
    EXPECT_TRUE(fs::exists(TaskStem(e.entered_base) + name)) << name;
  }
}

// A page that gathers a field into the wrong place: the window type's width stored where its height
// belongs. The comparison names the file, the record, both fields and their values.
TEST(PageEntryComparer, AFieldGatheredIntoTheWrongOffsetIsNamedWithBothValues) {
  const fs::path built = fs::path(EXAMPLES_DIR) / "RodinnyDum" / "RodinnyDum.DT7";
  auto records = *rec::read_records<rec::WindowTypeRecordLayout>(built);
  testsupport::TempDir dir;
  const fs::path wrong = dir.path() / "RodinnyDum.DT7";
  records[1].set_f32("Height", records[1].f32("Width"));
  records[1].set_f32("Width", 0.0f);
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(wrong, records));
  const auto d = CompareRecordFile(rec::Record<rec::WindowTypeRecordLayout>::layout(), "DT7", built, wrong, EntryTolerances());
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].describe(), "RodinnyDum.DT7, record 2, field Width: builder 1.10000002, entered 0");
  EXPECT_EQ(d[1].describe(), "RodinnyDum.DT7, record 2, field Height: builder 2.0999999, entered 1.10000002");
  // A record the entry left out, and a text, are named the same way.
  records.pop_back();
  records[0].set_text("TypeName", "Okno");
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(wrong, records));
  const auto e = CompareRecordFile(rec::Record<rec::WindowTypeRecordLayout>::layout(), "DT7", built, wrong, EntryTolerances());
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].field, "<records>");
  EXPECT_EQ(e[1].describe(), "RodinnyDum.DT7, record 1, field TypeName: builder \"Okno s izolačním trojsklem\", entered \"Okno\"");
}

TEST_F(PageEntry, RodinnyDumCommittedIsItsEntryThroughThePages) { ExpectCommittedTask(RodinnyDumEntry()); }
TEST_F(PageEntry, RodinnyDumClosedLeavesTheHourlyFilesAndNoWorkingCopies) { ExpectClosedCleanly(RodinnyDumEntry()); }
TEST_F(PageEntry, DvouzonovyDumCommittedIsItsEntryThroughThePages) { ExpectCommittedTask(DvouzonovyDumEntry()); }
TEST_F(PageEntry, DvouzonovyDumClosedLeavesTheHourlyFilesAndNoWorkingCopies) {
  ExpectClosedCleanly(DvouzonovyDumEntry());
}
TEST_F(PageEntry, BytovyDumCommittedIsItsEntryThroughThePages) { ExpectCommittedTask(BytovyDumEntry()); }
TEST_F(PageEntry, BytovyDumClosedLeavesTheHourlyFilesAndNoWorkingCopies) { ExpectClosedCleanly(BytovyDumEntry()); }

// The 99-zone task (make_large_task): its flats between the second storey and the top are the zone
// page's copies of the second storey's flats, each under its own name with the envelope and sub-zone
// files of the flat it copies; the top flats, entered page by page, have the roof besides.
TEST_F(PageEntry, TheLargeTasksMiddleFlatsAreCopiesOfTheFirstFlatsUnderTheirOwnNames) {
  const EnteredExample& e = Entered(BytovyDum99Entry());
  ASSERT_EQ(e.error, "");
  const auto zones = rec::read_records<rec::ZoneRecordLayout>(e.entered_base + "DT2");
  ASSERT_TRUE(zones);
  ASSERT_EQ(zones->size(), 99u);
  const auto file = [&e](char kind, int zone) {
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "%c%02d", kind, zone);
    return ReadFile(e.entered_base + suffix);
  };
  for (int zone = 3; zone <= 99; ++zone) {
    const int storey = 2 + (zone - 3) / 2, number = 1 + (zone - 3) % 2;
    EXPECT_EQ((*zones)[zone - 1].text("Nazev"), "Byt " + std::to_string(storey) + ".0" + std::to_string(number));
    if (zone < 5 || zone > 97) continue;
    for (char kind : {'S', 'O', 'J', 'D'})
      EXPECT_EQ(file(kind, zone), file(kind, 2 + number)) << kind << " of zone " << zone;
  }
  EXPECT_GT(file('S', 98).size(), file('S', 4).size());  // the roof of the top middle flat
  EXPECT_GT(file('S', 99).size(), file('S', 3).size());
}
TEST_F(PageEntry, TheLargeTaskClosedLeavesTheHourlyFilesOfAll99Zones) { ExpectClosedCleanly(BytovyDum99Entry()); }

}  // namespace
}  // namespace examples::entry
