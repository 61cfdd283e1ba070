// The bundled examples entered through the pages of the headless program, as a new user enters them:
// every file they leave equals the builder's field by field (only the named tolerances), the closing
// leaves what it must, and the calculation module gives both copies the same results. Each example is
// entered once per test binary: closing the zone page rebuilds the hourly files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "common/records/record_file.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_file_name.h"
#include "examples/example_run_support.h"
#include "examples/page_entry_compare.h"
#include "examples/page_entry_driver.h"
#include "examples/page_entry_expectations.h"
#include "examples/page_entry_program.h"
#include "examples/page_entry_results.h"
#include "testsupport/process_run.h"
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

void ExpectSameFiles(const ExampleEntry& example) { ExpectBuildersFields(PageEntry::Entered(example), example); }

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

// A copy of the task's input files in `folder`; its base.
std::string CopyTask(const std::string& base, const fs::path& folder) {
  fs::create_directories(folder);
  const std::string stem = fs::path(base).filename().string();
  for (const auto& entry : fs::directory_iterator(fs::path(base).parent_path()))
    if (entry.is_regular_file() && entry.path().filename().string().rfind(stem, 0) == 0 &&
        entry.path().extension() != ".csv")
      fs::copy_file(entry.path(), folder / entry.path().filename());
  return (folder / stem).string();
}

// The XML results of a module run on the task of `copy`, its hourly files prepared first.
std::map<std::string, std::string> Results(const std::string& copy, const std::string& zones) {
  const fs::path folder = fs::path(copy).parent_path();
  EXPECT_EQ(testsupport::RunProgram({PREPARE_PATH, copy}), 0);
  const fs::path errors = folder.string() + ".stderr";
  EXPECT_EQ(testsupport::RunProgram(ModuleArguments(copy, zones, true, false), errors), 0) << ReadFile(errors);
  std::map<std::string, std::string> xml;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".xml") xml[entry.path().filename().string()] = ReadFile(entry.path());
  return xml;
}

void ExpectSameResults(const ExampleEntry& example, const std::string& zones) {
  const EnteredExample& e = PageEntry::Entered(example);
  ASSERT_EQ(e.error, "");
  // The files carry the user's decimal separator: the programs run under one fixed locale.
  const ScopedLocale fixed("C.UTF-8");
  testsupport::TempDir dir;
  const std::string built_copy = CopyTask(e.built_base, dir.path() / "built");
  const std::string entered_copy = CopyTask(e.entered_base, dir.path() / "entered");
  const auto built = Results(built_copy, zones);
  const auto entered = Results(entered_copy, zones);
  ASSERT_FALSE(built.empty());
  for (const auto& [name, text] : built) {
    ASSERT_TRUE(entered.contains(name)) << name;
    for (const std::string& d : CompareResultsXml(text, entered.at(name), (dir.path() / "built").string(),
                                                  (dir.path() / "entered").string()))
      ADD_FAILURE() << name << ": " << d;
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

TEST(PageEntryComparer, ResultsDifferOnlyBeyondTheToleranceAndOutsideTheExceptions) {
  const std::string a = "<a><u>0,250</u><t>Rodinný dům</t><ElapsedCalculationTime>3</ElapsedCalculationTime>"
                        "<p>/tmp/x/RodinnyDum</p></a>";
  EXPECT_TRUE(CompareResultsXml(a, a, "/tmp/x", "/tmp/x").empty());
  const std::string near = "<a><u>0,251</u><t>Rodinný dům</t><ElapsedCalculationTime>9</ElapsedCalculationTime>"
                           "<p>/tmp/y/RodinnyDum</p></a>";
  EXPECT_TRUE(CompareResultsXml(a, near, "/tmp/x", "/tmp/y").empty());
  const std::string far = "<a><u>0,30</u><t>Rodinny dum</t><ElapsedCalculationTime>9</ElapsedCalculationTime>"
                          "<p>/tmp/y/RodinnyDum</p></a>";
  EXPECT_EQ(CompareResultsXml(a, far, "/tmp/x", "/tmp/y"),
            (std::vector<std::string>{"u #2: 0,250 | 0,30", "t #5: Rodinný dům | Rodinny dum"}));
}

TEST_F(PageEntry, RodinnyDumEnteredThroughThePagesHasTheBuildersFields) { ExpectSameFiles(RodinnyDumEntry()); }
TEST_F(PageEntry, RodinnyDumClosedLeavesTheHourlyFilesAndNoWorkingCopies) { ExpectClosedCleanly(RodinnyDumEntry()); }
TEST_F(PageEntry, RodinnyDumGivesTheBuildersResults) { ExpectSameResults(RodinnyDumEntry(), "01"); }
TEST_F(PageEntry, DvouzonovyDumEnteredThroughThePagesHasTheBuildersFields) { ExpectSameFiles(DvouzonovyDumEntry()); }
TEST_F(PageEntry, DvouzonovyDumClosedLeavesTheHourlyFilesAndNoWorkingCopies) {
  ExpectClosedCleanly(DvouzonovyDumEntry());
}
TEST_F(PageEntry, DvouzonovyDumGivesTheBuildersResults) { ExpectSameResults(DvouzonovyDumEntry(), "02"); }

}  // namespace
}  // namespace examples::entry
