// The import as a whole on the fixture task of the previous version: the complete new task opens with
// its notice; every refusal and every failure leaves the target folder byte for byte as it was.
#include "main/import/import_entry.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include <sys/resource.h>

#include "common/program_folder.h"
#include "common/records/record_file.h"
#include "common/records/sub_zone_record.h"
#include "common/records/transparent_record.h"
#include "common/records/zone_record.h"
#include "common/string_table.h"
#include "main/hourly/hourly_zone_header.h"
#include "main/import/task_data_import.h"
#include "main/taskstore/fake_task_windows_test_support.h"
#include "main/taskstore/stored_task_record.h"
#include "main/taskstore/task_file.h"
#include "main/taskwindow/hourly_regeneration.h"
#include "testsupport/headless_host.h"
#include "testsupport/old_task_fixture.h"
#include "testsupport/temp_dir.h"

namespace import_previous {
namespace {

namespace fs = std::filesystem;
using namespace common::records;
using vbf::MsgResult;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Every entry of a folder (hidden ones included) with its contents.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    files[fs::relative(e.path(), folder).string()] = e.is_regular_file() ? Read(e.path()) : "<dir>";
  return files;
}

class ImportEntryTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    fs::create_directories(target);
    fixture = testsupport::WriteOldTaskFixture(dir.path() / "stara");
    env.program_folder = common::program_folder();
    env.decimal_separator = ',';
    directories.DataDirectory = target.string();
  }
  void Choose(const std::string& name, const fs::path& source) {
    session.TaskName = name;
    session.TaskDirectory = target.string();
    session.ImportSourcePath = source.string();
  }
  void ExpectFormatMessage() {
    host.expectMsgBox(vbf::Text("Import nelze provést - importovaná úloha nemá formát dat z Kalorin 2020/21."),
                      vbf::Icon(vbf::MsgIcon::Critical), vbf::Title("Upozornění"), MsgResult::OK);
  }
  // The fixture file base + suffix replaced by `bytes` bytes.
  void Truncate(const std::string& suffix, std::size_t bytes) {
    fs::resize_file(testsupport::OldTaskFile(fixture, suffix), bytes);
  }

  testsupport::TempDir dir;
  fs::path target = dir.path() / "ulohy";
  testsupport::OldTaskFixture fixture;
  ImportEnvironment env;
  platform::settings::SettingsStore settings{dir.path() / "cfg"};
  taskstore::testing::FakeTaskWindows windows;
  taskstore::TaskWindowSlots slots;
  taskstore::TaskSession session;
  taskstore::TaskDirectories directories;
  taskstore::TaskStoreContext ctx{rt, settings, windows, slots, session, directories};
};

TEST_F(ImportEntryTest, FixtureBecomesACompleteTaskThatOpensWithItsNotice) {
  Choose("Nova", fixture.wvx);
  host.expectMsgBox(vbf::Title("Import dat"), vbf::Icon(vbf::MsgIcon::Information),
                    vbf::Contains("Import dat z Kalorin 2020/21 byl úspěšně dokončen."),
                    vbf::Contains("Zadané vlastní profily užívání"), vbf::Contains("orientace na východ"),
                    vbf::Contains("náhradní hodinové profily"), MsgResult::OK);
  ASSERT_TRUE(RunPreviousVersionImport(ctx, env));

  // The new task in place, no staging folder left, the lock and the window as for any opened task.
  const std::string kux = Read(target / "Nova.kux");
  taskstore::TaskFileContents contents;
  ASSERT_FALSE(taskstore::ReadTaskFile(host, target / "Nova.kux", contents, false).failed);
  EXPECT_EQ(contents.comment, "Data importovaná z programu Kalorin 2020/21. Jméno původní úlohy: " + fixture.wvx.string());
  EXPECT_EQ(contents.zone_count, 1);
  EXPECT_EQ(Read(target / "Nova.opn"), kux);
  ASSERT_EQ(windows.windows.size(), 1u);
  EXPECT_EQ(windows.windows.begin()->second.fields.zone_count, "1");
  // The window counts on from the largest id of the converted openings: an opening added next must
  // not take an id an imported one has.
  EXPECT_EQ(windows.windows.begin()->second.fields.opening_id, "3");
  for (const auto& e : fs::directory_iterator(target)) EXPECT_NE(e.path().filename().string()[0], '.');

  for (const auto& [suffix, length] : std::map<std::string, std::uintmax_t>{
           {"DT1", 32420}, {"DT2", 27875}, {"DT3", 9322}, {"DT4", 4615}, {"DT5", 9114}, {"DT6", 22228},
           {"DT7", 2564}, {"DT8", 2626}, {"DT9", 17955}, {"D01", 2 * 17914}, {"O01", 3552}, {"S01", 3676},
           {"C01", 5056}, {"F01", 6824}})
    EXPECT_EQ(fs::file_size(target / ("Nova." + suffix)), length) << suffix;

  const auto sub_zones = read_records<SubZoneRecordLayout>(target / "Nova.D01");
  ASSERT_TRUE(sub_zones && sub_zones->size() == 2);
  EXPECT_EQ((*sub_zones)[0].i16("IncludeInCalculation"), 1);
  EXPECT_EQ((*sub_zones)[0].u8("HeatingSetpoint.Mode"), 2);
  EXPECT_EQ((*sub_zones)[0].u8("StandardProfileNonResidential"), 9);
  EXPECT_FLOAT_EQ((*sub_zones)[0].f32("FloorSpacePerPerson"), 5.4f);
  EXPECT_EQ((*sub_zones)[1].i16("IncludeInCalculation"), 0);
  const auto opening = read_records<TransparentRecordLayout>(target / "Nova.O01");
  EXPECT_EQ(opening->front().i16("Orientation"), 0);

  // The zone record carries the summary of its active sub-zone, and the hourly file exists.
  const auto zone = read_records<ZoneRecordLayout>(target / "Nova.DT2")->front();
  EXPECT_FLOAT_EQ(zone.f32("V"), 300.0f);
  EXPECT_FLOAT_EQ(zone.f32("CistaPodlPlocha"), 90.0f);
  EXPECT_FLOAT_EQ(zone.f32("VypoctenyPocetOsob"), 16.7f);  // 90 m2 / 5.4 m2 per person
  EXPECT_TRUE(fs::exists(target / "Nova_HodinovaData_Zona01.csv"));
  // Values read back from the hourly columns: heated at the profile's set points, naturally ventilated,
  // not dehumidified, the lighting power of the sub-zone.
  EXPECT_GT(zone.f32("vyt_Ti", 1), 15.0f);
  EXPECT_EQ(zone.i16("TypVetrani"), 0);
  EXPECT_FLOAT_EQ(zone.f32("ProcentoPrirozVetrani"), 100.0f);
  EXPECT_FLOAT_EQ(zone.f32("dehum_RH", 7), 100.0f);
  EXPECT_FLOAT_EQ(zone.f32("osv_MernyPrikonOsvetleni"), 0.032f);

  // The previous task is only read.
  EXPECT_EQ(fs::file_size(testsupport::OldTaskFile(fixture, "DT2")), 27577u);
}

TEST_F(ImportEntryTest, HourlyFileEqualsTheTaskWindowsRegeneration) {
  Choose("Nova", fixture.wvx);
  host.expectMsgBox(vbf::Title("Import dat"), MsgResult::OK);
  ASSERT_TRUE(RunPreviousVersionImport(ctx, env));
  const fs::path hourly = target / "Nova_HodinovaData_Zona01.csv";
  const std::string imported = Read(hourly);
  fs::remove(hourly);
  main_hourly::HourlyZoneTask task{host, (target / "Nova.").string(),
                                  taskstore::ReadTaskRecordForOutputs(host, (target / "Nova.").string()), ','};
  taskwindow::CheckZoneHourlyFiles(task);
  EXPECT_EQ(Read(hourly), imported);
}

TEST_F(ImportEntryTest, RefusalsAndFailuresLeaveTheTargetAsItWas) {
  // An existing task of the name, which "Yes" must not lose when the import then fails.
  std::ofstream(target / "Nova.kux", std::ios::binary) << "KalorinCentralDataFile\r\n2023.0\r\nstara\r\n1\r\n0\r\n\r\n\r\n";
  std::ofstream(target / "Nova.DT1", std::ios::binary) << "puvodni";
  const auto before = Snapshot(target);
  const std::string overwrite = "Úloha NOVA již ve zvolené složce existuje!\r\nChcete tuto úlohu přepsat?";

  // A name that leaves the folder.
  Choose("../x", fixture.wvx);
  host.expectMsgBox(vbf::Text("Název souboru je neplatný."), MsgResult::OK);
  EXPECT_FALSE(RunPreviousVersionImport(ctx, env));
  EXPECT_EQ(Snapshot(target), before);
  EXPECT_FALSE(fs::exists(dir.path() / "x.kux"));

  // "No" to overwriting.
  Choose("Nova", fixture.wvx);
  host.expectMsgBox(vbf::Text(overwrite), MsgResult::No);
  EXPECT_FALSE(RunPreviousVersionImport(ctx, env));
  EXPECT_EQ(Snapshot(target), before);

  // "Yes", then the third converter (window types) fails on a file of the wrong length.
  Truncate("DT7", 2565);
  Choose("Nova", fixture.wvx);
  host.expectMsgBox(vbf::Text(overwrite), MsgResult::Yes);
  ExpectFormatMessage();
  EXPECT_FALSE(RunPreviousVersionImport(ctx, env));
  EXPECT_EQ(Snapshot(target), before);

  // The task data file of the wrong length, into a fresh name.
  Truncate("DT1", 32349);
  Choose("Jina", fixture.wvx);
  ExpectFormatMessage();
  EXPECT_FALSE(RunPreviousVersionImport(ctx, env));
  EXPECT_EQ(Snapshot(target), before);
  EXPECT_TRUE(windows.windows.empty());
}

TEST_F(ImportEntryTest, YesReplacesTheWholeExistingTaskOnlyWhenTheImportSucceeds) {
  std::ofstream(target / "Nova.kux", std::ios::binary) << "KalorinCentralDataFile\r\n2023.0\r\nstara\r\n7\r\n0\r\n\r\n\r\n";
  std::ofstream(target / "Nova.S05", std::ios::binary) << "stara zona";
  std::ofstream(target / "Nova_HodinovaData_Zona07.csv", std::ios::binary) << "stara";
  Choose("Nova", fixture.wvx);
  host.expectMsgBox(vbf::Text("Úloha NOVA již ve zvolené složce existuje!\r\nChcete tuto úlohu přepsat?"),
                    MsgResult::Yes);
  host.expectMsgBox(vbf::Title("Import dat"), MsgResult::OK);
  ASSERT_TRUE(RunPreviousVersionImport(ctx, env));
  EXPECT_FALSE(fs::exists(target / "Nova.S05"));
  EXPECT_FALSE(fs::exists(target / "Nova_HodinovaData_Zona07.csv"));
  EXPECT_EQ(fs::file_size(target / "Nova.DT1"), 32420u);
  for (const auto& e : fs::directory_iterator(target)) EXPECT_NE(e.path().filename().string()[0], '.');
}

TEST_F(ImportEntryTest, TargetThatCannotBeWrittenIsRefusedWithoutATrace) {
  // A "folder" that is a file: nothing can be created in it, whoever runs the test.
  std::ofstream(dir.path() / "soubor") << "x";
  const auto before = Snapshot(dir.path());
  Choose("Nova", fixture.wvx);
  session.TaskDirectory = (dir.path() / "soubor").string();
  host.expectMsgBox(vbf::Text("Soubor nelze založit!\r\n\r\nMožná příčina: adresář úloh může být chybný."),
                    MsgResult::OK);
  EXPECT_FALSE(RunPreviousVersionImport(ctx, env));
  EXPECT_EQ(Snapshot(dir.path()), before);
  EXPECT_TRUE(windows.windows.empty());
}

// The hourly files come last and are the largest: a file system that takes no file of their size (a
// size limit stands in for a disk that fills up during the import) gives up the whole import.
TEST_F(ImportEntryTest, AnHourlyFileThatCannotBeWrittenGivesUpTheWholeImport) {
  std::ofstream(target / "Nova.kux", std::ios::binary) << "KalorinCentralDataFile\r\n2023.0\r\nstara\r\n1\r\n0\r\n\r\n\r\n";
  const auto before = Snapshot(target);
  Choose("Nova", fixture.wvx);
  host.expectMsgBox(vbf::Text("Úloha NOVA již ve zvolené složce existuje!\r\nChcete tuto úlohu přepsat?"),
                    MsgResult::Yes);
  host.expectMsgBox(vbf::Text("Nelze vytvořit soubor s hodinovými daty."), MsgResult::OK);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 256 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool imported = RunPreviousVersionImport(ctx, env);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(imported);
  host.verifyDone();
  EXPECT_EQ(Snapshot(target), before);
  EXPECT_TRUE(windows.windows.empty());
}

TEST_F(ImportEntryTest, MissingOldFilesGiveEmptyNewFilesAndAMissingTaskEndsSilently) {
  fs::remove(testsupport::OldTaskFile(fixture, "DT7"));
  fs::remove(testsupport::OldTaskFile(fixture, "DT2"));
  Choose("Nova", fixture.wvx);
  host.expectMsgBox(vbf::Title("Import dat"), MsgResult::OK);
  ASSERT_TRUE(RunPreviousVersionImport(ctx, env));
  EXPECT_EQ(fs::file_size(target / "Nova.DT7"), 0u);
  EXPECT_FALSE(fs::exists(target / "Nova.DT2"));  // no zones: nothing of them is written
  EXPECT_EQ(windows.windows.begin()->second.fields.zone_count, "0");

  Choose("Dalsi", dir.path() / "neni.wvx");
  EXPECT_FALSE(RunPreviousVersionImport(ctx, env));
  EXPECT_FALSE(fs::exists(target / "Dalsi.kux"));
}

TEST(ClosingNoticeTest, ProblemsInTheirOrder) {
  ImportFlags all{true, true, true};
  const std::string text = ClosingNotice(all);
  const auto own = text.find("vlastní profily"), orientation = text.find("'neznámá'"),
             monthly = text.find("měsíčním profilům");
  EXPECT_LT(own, orientation);
  EXPECT_LT(orientation, monthly);
  EXPECT_EQ(ClosingNotice({}), "Import dat z Kalorin 2020/21 byl úspěšně dokončen.");
}

// Each raised problem follows the heading as its two sentences; without the own profiles the monthly
// profiles come before the orientation, with them after it.
TEST(ClosingNoticeTest, EveryCombinationOfProblemsInItsOrder) {
  const auto problem = [](int first) { return "\r\n\r\n" + common::str(first) + "\r\n" + common::str(first + 1); };
  const std::string own = problem(19115), orientation = problem(19117), monthly = problem(20136);
  struct Case {
    ImportFlags flags;  // own profiles, monthly profiles, orientation
    std::string problems;
  };
  const Case cases[] = {{{true, false, false}, own},
                        {{false, true, false}, monthly},
                        {{false, false, true}, orientation},
                        {{true, false, true}, own + orientation},
                        {{false, true, true}, monthly + orientation},
                        {{true, true, false}, own + monthly},
                        {{true, true, true}, own + orientation + monthly}};
  for (const Case& c : cases) {
    EXPECT_EQ(ClosingNotice(c.flags), "Import dat z Kalorin 2020/21 byl úspěšně dokončen.\r\n\r\n"
                                      "Při importu nastaly následující problémy:" + c.problems)
        << c.flags.own_profiles << c.flags.monthly_profiles << c.flags.orientation;
  }
}

// A new task record of the import takes the designers and the energy specialist from the settings: the
// legal form's keys with the designated person (type 1), else the natural person's without one; the
// designers only while their switch is on (the options dialog stores it as -1).
TEST(ImportEnvironmentTest, SettingsFillTheDesignersAndTheSpecialistOfTheNewTask) {
  testsupport::TempDir dir;
  struct Case {
    const char *spec_type, *insert_designer;
    bool insert_specialist;
    const char *name, *person, *designer;
    int16_t type;
  };
  const Case cases[] = {{"1", "-1", true, "Energie s.r.o.", "Ing. Dvořák", "Projekt a.s.", 1},
                        {"0", "-1", true, "Jan Novák", "", "Projekt a.s.", 0},
                        {"2", "0", true, "Jan Novák", "", "", 0},
                        {"1", "1", false, "", "", "Projekt a.s.", 0}};
  for (const Case& c : cases) {
    shell::ShellState state{shell::SettingsStore(dir.path() / "cfg"), dir.path().string()};
    state.options.InsertSpecialist = c.insert_specialist;
    state.options.InsertName = true;
    state.options.UserName = "  Petr  ";
    state.options.InsertDate = false;
    const std::pair<const char*, const char*> settings[] = {
        {"SpecType", c.spec_type},         {"InsertDesigner", c.insert_designer}, {"MainDesigner", " Projekt a.s. "},
        {"SpecNameC", " Energie s.r.o. "}, {"SpecRespPerson", "Ing. Dvořák"},     {"SpecNameP", "Jan Novák "},
        {"SpecAuthorizP", "0815"},         {"SpecAuthorizC", "4711"}};
    for (const auto& [key, value] : settings)
      ASSERT_TRUE(state.store.save(shell::kAppKey, shell::kSettingsSection, key, value));
    const TaskRecord r = DefaultTaskRecord(ImportEnvironmentOf(state).task_defaults);
    EXPECT_EQ(r.text("SpecJmeno"), c.name) << c.spec_type;
    EXPECT_EQ(r.text("SpecUrcenaOsoba"), c.person) << c.spec_type;
    EXPECT_EQ(r.i16("Specialista"), c.type) << c.spec_type;
    EXPECT_EQ(r.text("SpecOpravneni"), c.insert_specialist ? (c.type == 1 ? "4711" : "0815") : "") << c.spec_type;
    EXPECT_EQ(r.text("GeneralniProjektant"), c.designer) << c.insert_designer;
    EXPECT_EQ(r.text("Zpracovatel"), "Petr");
    EXPECT_EQ(r.text("Datum"), "");
  }
}

}  // namespace
}  // namespace import_previous
