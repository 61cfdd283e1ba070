// Showing and storing the task record: a new task, the example tasks without input, and a stored
// record compared field by field after the user's changes.
#include <gtest/gtest.h>

#include <set>

#include "common/task_run_lock.h"
#include "main/pages/task/task_page_test_fixture.h"
#include "main/shell/user_settings.h"

namespace pages::testing {
namespace {

// The fields the page derives itself when it shows a record: never taken from the record.
const std::set<std::string_view> kDerived{"Verze", "Te", "RH", "Sol"};

std::vector<char> FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names of the fields of a and b that differ.
std::set<std::string> DifferentFields(const TaskRecord& a, const TaskRecord& b) {
  std::set<std::string> out;
  for (const auto& f : TaskRecord::layout().fields) {
    const auto x = a.bytes().subspan(f.offset, f.bytes());
    const auto y = b.bytes().subspan(f.offset, f.bytes());
    if (!std::equal(x.begin(), x.end(), y.begin())) out.insert(std::string(f.name));
  }
  return out;
}

using TaskPageRecordTest = TaskPageTest;

// The examples hold the monthly climate values the page derives on display, so nothing changes.
TEST_F(TaskPageRecordTest, ExampleTasksRewriteTheirRecordUnchanged) {
  for (const char* name : {"RodinnyDum", "DvouzonovyDum"}) {
    const fs::path source = fs::path(KALORIN_EXAMPLES) / name / (std::string(name) + ".DT1");
    fs::copy_file(source, Base(name) + "DT1");
    Open(Base(name));
    Close();
    const auto before = TaskRecord::from_bytes(FileBytes(source));
    const auto after = ReadRecord(Base(name));
    EXPECT_EQ(DifferentFields(before, after), std::set<std::string>{}) << name;
    EXPECT_NEAR(after.f32("Te", 0), -1.5, 3.0) << "January mean of the uniform data";
    EXPECT_EQ(FileBytes(Base(name) + "DT1").size(), 32420u);
  }
}

TEST_F(TaskPageRecordTest, NewTaskGetsOneRecordWithTheDefaultsBeforeTheUserSeesThePage) {
  state.options.InsertName = true;
  state.options.UserName = "Ing. Novák";
  state.options.InsertDate = true;
  auto& p = Open(Base());
  EXPECT_TRUE(p.TaskFileWasEmpty());
  const auto stored = ReadRecord(Base());
  EXPECT_EQ(stored.text("Zpracovatel"), "") << "the settings reach the file only at the next store";
  EXPECT_EQ(stored.i16("Uroven"), 2);
  EXPECT_EQ(stored.f32("TeNavrhova"), -15.0f);
  EXPECT_EQ(p.txtString[2].text(), "Ing. Novák");
  EXPECT_EQ(p.txtString[3].text(), "18.12.2023");
  EXPECT_EQ(p.txtNumber[0].text(), "49,74");
  EXPECT_EQ(p.txtNumber[3].text(), "-15,0");
  EXPECT_EQ(p.txtString[4].text(), "obecná lokalita (jednotná smluvní klimatická data pro ČR)");
  Close();
  const auto closed = ReadRecord(Base());
  EXPECT_EQ(closed.text("Zpracovatel"), "Ing. Novák");
  EXPECT_EQ(closed.text("Datum"), "18.12.2023");
  for (std::size_t i = 0; i < 792; ++i) ASSERT_EQ(closed.bytes()[16628 + i], '\0');
}

TEST_F(TaskPageRecordTest, StoredRecordMatchesTheBuilderFieldByFieldAfterTheUsersChanges) {
  testsupport::TaskBuilder b(dir.path(), "Dum");
  auto& r = b.task();
  r.set_text("NazevBudovy", "Rodinný dům");
  r.set_text("Obec", "Ostrava");
  r.set_i16("TypBudovy", 2);
  r.set_text("TypVyuziti", "Budova pro sport");
  r.set_i16("Pozadavek", 4);
  r.set_i16("TP", 1, 2);
  r.set_i16("Specialista", 1);
  r.set_text("SpecJmeno", "Energie s.r.o.");
  r.set_f32("Teren", 2.0f);
  r.set_text("RezervaTexty", "carried as read", 3);
  r.set_text("ICProjektanta", "12345678");
  b.write();
  // Empty designer fields are taken from the settings; a stored one stays.
  for (const auto& [key, value] : {std::pair{"InsertDesigner", "1"}, {"MainDesigner", " Projekt a.s. "},
                                   {"ID_MainDesigner", "999"}})
    (void)state.store.save(shell::kAppKey, shell::kSettingsSection, key, value);
  auto& p = Open(Base());
  EXPECT_EQ(p.txtString[19].text(), "Projekt a.s.");
  EXPECT_EQ(p.txtString[20].text(), "12345678");
  EXPECT_EQ(p.txtString[21].text(), "");
  EXPECT_EQ(p.cmbTeren.text(), "městská zástavba");
  EXPECT_TRUE(p.Frame9.visible()) << "legal person";
  vbf::ui::type(p.txtString[0], "Řadový dům");
  vbf::ui::click(p.txtString[1]);
  Close();
  auto expected = r;
  expected.set_text("NazevBudovy", "Řadový dům");
  expected.set_text("GeneralniProjektant", "Projekt a.s.");
  const auto stored = ReadRecord(Base());
  std::set<std::string> differ = DifferentFields(expected, stored);
  for (const auto& name : kDerived) differ.erase(std::string(name));
  EXPECT_TRUE(differ.empty()) << *differ.begin();
}

// Closed while a run holds the task: the page says once that it cannot store, and "Storno" closes it
// without the change, which the next opening after the run does not show.
TEST_F(TaskPageRecordTest, ClosedDuringARunSaysOnceThatItCannotStore) {
  testsupport::TaskBuilder b(dir.path(), "Dum");
  b.task().set_text("NazevBudovy", "Rodinný dům");
  b.write();
  vbf::ui::type(Open(Base()).txtString[0], "Řadový dům");
  {
    auto lock = common::TaskRunLock::Take(Base());
    ASSERT_TRUE(lock.has_value());
    host.expectMsgBox(vbf::Contains("Pro tuto úlohu právě probíhá výpočet"), vbf::MsgResult::Cancel);
    Close();
    host.verifyDone();  // a second box would be unexpected and fail here
    EXPECT_FALSE(page->loaded());
  }
  EXPECT_EQ(ReadRecord(Base()).text("NazevBudovy"), "Rodinný dům");
  EXPECT_EQ(Open(Base()).txtString[0].text(), "Rodinný dům");
}

TEST_F(TaskPageRecordTest, ListIndexBeyondItsListShowsNoChoiceAndKeepsTheStoredValue) {
  testsupport::TaskBuilder b(dir.path(), "Dum");
  b.task().set_i16("OchranaUzemi", 7);
  b.task().set_i16("EP", 9, 1);
  b.write();
  auto& p = Open(Base());
  EXPECT_EQ(p.cmbOchranaUzemi.listIndex(), -1);
  Close();
  const auto stored = ReadRecord(Base());
  EXPECT_EQ(stored.i16("OchranaUzemi"), 7);
  EXPECT_EQ(stored.i16("EP", 1), 9);
}

TEST_F(TaskPageRecordTest, NumbersAreShownWithTheLocalesSeparatorAndStoredLocaleFree) {
  testsupport::TaskBuilder b(dir.path(), "Dum");
  b.task().set_f32("CasovePasmo", 1.0f);
  b.write();
  for (const bool dot : {false, true}) {
    state.DecimalPointIsDot = dot;
    auto& p = Open(Base());
    EXPECT_EQ(p.txtNumber[3].text(), dot ? "-15.0" : "-15,0");
    EXPECT_EQ(p.txtNumber[6].text(), "1");
    EXPECT_EQ(p.txtNumber[2].text(), dot ? "3.3" : "3,3");
    Close();
    EXPECT_FLOAT_EQ(ReadRecord(Base()).f32("RychlostVetru"), 3.3f);
  }
}

}  // namespace
}  // namespace pages::testing
