// The converters on files: which per-zone files are taken (zone numbers kept, skipped suffixes, wrong
// lengths passed over), the solar files with the new task's location, and the zone file's lengths.
#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

#include "common/records/collector_system_record.h"
#include "common/records/old_u_file_record.h"
#include "common/records/old_zone_record.h"
#include "common/records/zone_record.h"
#include "platform/csv/csv_table.h"
#include "common/records/pv_system_record.h"
#include "common/records/record_file.h"
#include "main/hourly/hourly_zone_header.h"
#include "main/import/envelope_import.h"
#include "main/import/imported_hourly_files.h"
#include "main/import/sub_zone_defaults.h"
#include "main/import/task_data_import.h"
#include "main/import/type_file_import.h"
#include "main/import/zone_import.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace import_previous {
namespace {

namespace fs = std::filesystem;
using namespace common::records;

class FileConverters : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    fs::create_directories(dir.path() / "old");
    fs::create_directories(dir.path() / "new");
  }
  fs::path Old(const std::string& suffix) const { return run.old_file(suffix); }
  fs::path New(const std::string& suffix) const { return run.new_file(suffix); }
  void WriteBytes(const fs::path& path, std::size_t bytes, char fill = 0) {
    std::ofstream(path, std::ios::binary) << std::string(bytes, fill);
  }

  testsupport::TempDir dir;
  ImportRun run{host, (dir.path() / "old" / "Stara.").string(), (dir.path() / "new" / "Nova.").string(), {}, {}};
};

TEST_F(FileConverters, ZoneFilesKeepTheirNumbersAndSkipForeignOnes) {
  WriteBytes(Old("S07"), 3676);
  WriteBytes(Old("S12"), 0);
  WriteBytes(Old("s03"), 2 * 3676);   // the letter in either case
  WriteBytes(Old("STN"), 3676);       // not a zone file
  WriteBytes(Old("S05"), 3677);       // not of the old length
  WriteBytes(Old("O01"), 3516);
  WriteBytes(Old("OPN"), 3516);       // the lock file
  WriteBytes(dir.path() / "old" / "STARA.S09", 3676);  // the task name in other capitals
  ASSERT_TRUE(ImportOpaqueFiles(run));
  ASSERT_TRUE(ImportOpeningFiles(run));
  EXPECT_EQ(fs::file_size(New("S07")), 3676u);
  EXPECT_EQ(fs::file_size(New("S12")), 0u);
  EXPECT_EQ(fs::file_size(New("s03")), 2 * 3676u);
  EXPECT_FALSE(fs::exists(New("STN")));
  EXPECT_FALSE(fs::exists(New("S05")));
  EXPECT_EQ(fs::file_size(New("O01")), 3552u);
  EXPECT_FALSE(fs::exists(New("OPN")));
  EXPECT_EQ(fs::file_size(New("S09")), 3676u);
}

// A task-wide file is found whatever the case of its name, as the task store finds it.
TEST_F(FileConverters, TaskWideFileInLowerCaseIsConverted) {
  WriteBytes(dir.path() / "old" / "stara.dt3", 2 * 9322);
  ASSERT_TRUE(ImportZoneLinkFile(run));
  EXPECT_EQ(fs::file_size(New("DT3")), 2 * 9322u);
}

// An included construction of unknown orientation raises the notice only when its letter's files were
// all converted; a new file that cannot be made gets the file-error prompt before the conversion's own
// message and ends the conversion.
TEST_F(FileConverters, OrientationNoticeOnlyAfterEveryFileOfTheLetter) {
  OpaqueRecord unknown;
  unknown.set_i16("IncludeInCalculation", 1);
  unknown.set_i16("Orientation", 9);
  ASSERT_TRUE(write_records<OpaqueRecordLayout>(Old("S02"), std::vector{unknown}));
  ImportRun lost{host, run.old_base, (dir.path() / "chybi" / "Nova.").string(), {}, {}};
  host.expectMsgBox(vbf::Text("Cesta k souboru neexistuje."), vbf::MsgResult::OK);
  host.expectMsgBox(vbf::Text("Soubor s daty nelze otevřít nebo založit."), vbf::Title("Upozornění"), vbf::MsgResult::OK);
  EXPECT_FALSE(ImportOpaqueFiles(lost));
  EXPECT_FALSE(lost.flags.orientation);

  ASSERT_TRUE(ImportOpaqueFiles(run));
  EXPECT_TRUE(run.flags.orientation);
  const auto converted = read_records<OpaqueRecordLayout>(New("S02"));
  ASSERT_TRUE(converted && converted->size() == 1);
  EXPECT_EQ(converted->front().i16("Orientation"), 0);
}

TEST_F(FileConverters, OpeningIdsRaiseTheLastOpeningId) {
  OldOpeningRecord a, b;
  a.set_f32("OpeningId", 57.0f);
  b.set_f32("OpeningId", 120.0f);
  ASSERT_TRUE(write_records<OldOpeningRecordLayout>(Old("O01"), std::vector{a}));
  ASSERT_TRUE(write_records<OldOpeningRecordLayout>(Old("O02"), std::vector{b}));
  run.last_opening_id = 100.0f;
  ASSERT_TRUE(ImportOpeningFiles(run));
  EXPECT_EQ(run.last_opening_id, 120.0f);
  run.last_opening_id = 200.0f;
  ASSERT_TRUE(ImportOpeningFiles(run));
  EXPECT_EQ(run.last_opening_id, 200.0f);
}

TEST_F(FileConverters, SolarFilesTakeTheNewLocationAndNothingElse) {
  PvSystemRecord pv;
  for (std::size_t i = 0; i < PvSystemRecord::kLength; ++i) pv.mutable_bytes()[i] = static_cast<char>(i % 251);
  ASSERT_TRUE(write_records<PvSystemRecordLayout>(Old("F03"), std::vector{pv, pv}));
  WriteBytes(Old("K03"), 0);
  WriteBytes(Old("KCE"), 6372);
  TaskRecord task;
  task.set_text("NazevLokality", "Brno");
  task.set_f32("ZemSirka", 49.2f);
  task.set_f32("Albedo", 0.2f);
  ASSERT_TRUE(ImportPvSystemFiles(run, task));
  ASSERT_TRUE(ImportCollectorFiles(run, task));
  const auto converted = read_records<PvSystemRecordLayout>(New("F03"));
  ASSERT_TRUE(converted && converted->size() == 2);
  for (const auto& r : *converted) {
    EXPECT_EQ(std::string(r.bytes().data(), 500), "Brno" + std::string(496, ' '));
    EXPECT_FLOAT_EQ(r.f32("Latitude"), 49.2f);
    EXPECT_FLOAT_EQ(r.f32("Albedo"), 0.2f);
    EXPECT_EQ(0, std::memcmp(r.bytes().data() + 508, pv.bytes().data() + 508, PvSystemRecord::kLength - 508));
  }
  EXPECT_EQ(fs::file_size(New("K03")), 0u);
  EXPECT_FALSE(fs::exists(New("KCE")));
}

TEST_F(FileConverters, TaskDataFileTakesItsFirstRecordOrTheDefaults) {
  run.program_folder = dir.path();  // no climate file: the monthly values stay zero
  WriteBytes(Old("DT1"), 0);
  ASSERT_TRUE(ImportTaskDataFile(run));
  auto records = read_records<TaskRecordLayout>(New("DT1"));
  ASSERT_TRUE(records && records->size() == 1);
  EXPECT_EQ(records->front().text("NazevLokality"), kGeneralLocality);
  EXPECT_FLOAT_EQ(records->front().f32("TeNavrhova"), -15.0f);
  EXPECT_FLOAT_EQ(records->front().f32("Te", 0), 0.0f);

  OldTaskRecord first, second;
  first.set_text("NazevBudovy", "První");
  second.set_text("NazevBudovy", "Druhá");
  ASSERT_TRUE(write_records<OldTaskRecordLayout>(Old("DT1"), std::vector{first, second}));
  ASSERT_TRUE(ImportTaskDataFile(run));
  records = read_records<TaskRecordLayout>(New("DT1"));
  ASSERT_TRUE(records && records->size() == 1);
  EXPECT_EQ(records->front().text("NazevBudovy"), "První");

  fs::remove(Old("DT1"));
  ASSERT_TRUE(ImportTaskDataFile(run));
  EXPECT_EQ(fs::file_size(New("DT1")), 0u);

  // An old file of a wrong length is refused and leaves the new one empty; a new file that cannot be
  // made gets the file-error prompt before the conversion's own message.
  WriteBytes(Old("DT1"), OldTaskRecordLayout::kLength + 1);
  host.expectMsgBox(vbf::Text("Import nelze provést - importovaná úloha nemá formát dat z Kalorin 2020/21."),
                    vbf::Title("Upozornění"), vbf::MsgResult::OK);
  EXPECT_FALSE(ImportTaskDataFile(run));
  EXPECT_EQ(fs::file_size(New("DT1")), 0u);
  ImportRun lost{host, run.old_base, (dir.path() / "chybi" / "Nova.").string(), {}, {}};
  host.expectMsgBox(vbf::Text("Cesta k souboru neexistuje."), vbf::MsgResult::OK);
  host.expectMsgBox(vbf::Text("Soubor s daty nelze otevřít nebo založit."), vbf::Title("Upozornění"), vbf::MsgResult::OK);
  EXPECT_FALSE(ImportTaskDataFile(lost));
}

// The task-wide type files: the new file is made first and stays empty whenever the old one is missing,
// empty, of a wrong length or cannot be opened.
TEST_F(FileConverters, TypeFileSkeleton) {
  EXPECT_TRUE(ImportWindowTypeFile(run));  // no old DT7: an empty new one
  EXPECT_EQ(fs::file_size(New("DT7")), 0u);
  WriteBytes(Old("DT7"), 0);
  EXPECT_TRUE(ImportWindowTypeFile(run));
  EXPECT_EQ(fs::file_size(New("DT7")), 0u);
  WriteBytes(Old("DT7"), 2 * 2564, 'x');
  EXPECT_TRUE(ImportWindowTypeFile(run));
  EXPECT_EQ(fs::file_size(New("DT7")), 2 * 2564u);

  WriteBytes(Old("DT7"), 2565);
  host.expectMsgBox(vbf::Text("Import nelze provést - importovaná úloha nemá formát dat z Kalorin 2020/21."),
                    vbf::Title("Upozornění"), vbf::MsgResult::OK);
  EXPECT_FALSE(ImportWindowTypeFile(run));
  EXPECT_EQ(fs::file_size(New("DT7")), 0u);

  // A new file that cannot be made: the file-error prompt, then the conversion's own message.
  ImportRun lost{host, run.old_base, (dir.path() / "chybi" / "Nova.").string(), {}, {}};
  host.expectMsgBox(vbf::Text("Cesta k souboru neexistuje."), vbf::MsgResult::OK);
  host.expectMsgBox(vbf::Text("Soubor s daty nelze otevřít nebo založit."), vbf::MsgResult::OK);
  EXPECT_FALSE(ImportWindowTypeFile(lost));

  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  WriteBytes(Old("DT7"), 2564);
  fs::permissions(Old("DT7"), fs::perms::none);
  host.expectMsgBox(vbf::MsgResult::Cancel);  // the file-error prompt first
  host.expectMsgBox(vbf::Text("Soubor s daty nelze otevřít nebo založit."), vbf::MsgResult::OK);
  EXPECT_FALSE(ImportWindowTypeFile(run));
  fs::permissions(Old("DT7"), fs::perms::owner_all);
  EXPECT_EQ(fs::file_size(New("DT7")), 0u);
}

TEST_F(FileConverters, ZoneFileLengths) {
  // Two zones without sub-zone files: two zone records and two empty sub-zone files.
  ASSERT_TRUE(write_records<OldZoneRecordLayout>(Old("DT2"), std::vector<OldZoneRecord>(2)));
  ASSERT_TRUE(ImportZoneFile(run));
  EXPECT_EQ(run.zone_count, 2);
  EXPECT_EQ(fs::file_size(New("DT2")), 2 * 27875u);
  EXPECT_EQ(fs::file_size(New("D01")), 0u);
  EXPECT_EQ(fs::file_size(New("D02")), 0u);

  // One byte too many: the format message and a failure.
  WriteBytes(Old("DT2"), 27578);
  host.expectMsgBox(vbf::Text("Import nelze provést - importovaná úloha nemá formát dat z Kalorin 2020/21."),
                    vbf::MsgResult::OK);
  EXPECT_FALSE(ImportZoneFile(run));

  // A folder of that name is no zone file: a task without zones.
  fs::remove(Old("DT2"));
  fs::create_directory(Old("DT2"));
  EXPECT_TRUE(ImportZoneFile(run));
  EXPECT_EQ(run.zone_count, 0);
}

// The storage of photovoltaic electricity comes from record 1 of the zone's old U file; a U file of a
// wrong length is passed over without a message and the zone keeps a new zone's storage fields.
TEST_F(FileConverters, PhotovoltaicStorageFromTheOldUFile) {
  OldZoneRecord old;
  old.set_u8("Fotovoltaika", 2);
  ASSERT_TRUE(write_records<OldZoneRecordLayout>(Old("DT2"), std::vector{old, old}));
  OldUFileRecord storage;
  storage.set_i16("PouzitAkumulaci", 1);
  storage.set_text("Oznaceni", "Baterie 10 kWh");
  ASSERT_TRUE(write_records<OldUFileRecordLayout>(Old("U01"), std::vector{storage, OldUFileRecord{}}));
  WriteBytes(Old("U02"), OldUFileRecordLayout::kLength - 1);
  ASSERT_TRUE(ImportZoneFile(run));  // no message box is expected
  const auto zones = read_records<ZoneRecordLayout>(New("DT2"));
  ASSERT_TRUE(zones && zones->size() == 2u);
  EXPECT_EQ((*zones)[0].i16("fv_TypAkumulace"), 1);
  EXPECT_EQ((*zones)[0].text("fv_bat_Oznaceni"), "Baterie 10 kWh");
  const ZoneRecord fresh = ConvertZoneRecord(old, std::nullopt);
  EXPECT_EQ((*zones)[1].i16("fv_TypAkumulace"), fresh.i16("fv_TypAkumulace"));
  EXPECT_EQ((*zones)[1].text("fv_bat_Oznaceni"), fresh.text("fv_bat_Oznaceni"));
}

TEST_F(FileConverters, AZoneWhoseDataCannotBeReadStopsTheHourlyFiles) {
  const TaskRecord task;
  EXPECT_TRUE(WriteImportedZoneHourlyFiles(run, task, 1));  // no zone file: nothing to do, quietly
  std::vector<ZoneRecord> zones(1);
  zones[0].set_f32("V", 123.0f);
  ASSERT_TRUE(write_records<ZoneRecordLayout>(New("DT2"), zones));
  // A zone without a sub-zone file keeps its record as it was and gets no hourly file, quietly.
  EXPECT_TRUE(WriteImportedZoneHourlyFiles(run, task, 1));
  EXPECT_FLOAT_EQ(read_records<ZoneRecordLayout>(New("DT2"))->front().f32("V"), 123.0f);
  EXPECT_FALSE(fs::exists(dir.path() / "new" / "Nova_HodinovaData_Zona01.csv"));
  // A zone beyond the zone file.
  host.expectMsgBox(vbf::Text("Data nelze otevřít."), vbf::Title("Upozornění"), vbf::MsgResult::OK);
  EXPECT_FALSE(WriteImportedZoneHourlyFiles(run, task, 2));
  // A sub-zone file of a wrong length: its format warning, then the data cannot be opened.
  WriteBytes(New("D01"), 100);
  host.expectMsgBox(vbf::Contains("(Dxx) nemají formát verze 2023"), vbf::MsgResult::OK);
  host.expectMsgBox(vbf::Text("Data nelze otevřít."), vbf::MsgResult::OK);
  EXPECT_FALSE(WriteImportedZoneHourlyFiles(run, task, 1));
  // A sub-zone "file" that is a folder cannot be opened.
  fs::remove(New("D01"));
  fs::create_directory(New("D01"));
  host.expectMsgBox(vbf::Contains("Nelze otevřít soubor se vstupními daty"), vbf::MsgResult::OK);
  EXPECT_FALSE(WriteImportedZoneHourlyFiles(run, task, 1));
  // An empty sub-zone file: the zone keeps its record with the derived values cleared, no message.
  fs::remove(New("D01"));
  WriteBytes(New("D01"), 0);
  std::vector<bool> pointer;  // the hourglass while the sub-zones are read, the normal pointer after
  run.busy = [&pointer](bool on) { pointer.push_back(on); };
  EXPECT_TRUE(WriteImportedZoneHourlyFiles(run, task, 1));
  EXPECT_FLOAT_EQ(read_records<ZoneRecordLayout>(New("DT2"))->front().f32("V"), 0.0f);
  EXPECT_EQ(pointer, (std::vector<bool>{true, false}));
}

TEST_F(FileConverters, AnHourlyFileAlreadyThereKeepsWhatTheImportDoesNotWrite) {
  std::vector<ZoneRecord> zones(1);
  ASSERT_TRUE(write_records<ZoneRecordLayout>(New("DT2"), zones));
  SubZoneRecord s = DefaultSubZoneRecord();
  s.set_i16("IncludeInCalculation", 1);
  s.set_f32("Volume", 300.0f);
  s.set_f32("AirVolume", 240.0f);
  s.set_f32("ReferenceFloorSpace", 100.0f);
  s.set_f32("InternalFloorSpace", 100.0f);
  ASSERT_TRUE(write_records<SubZoneRecordLayout>(New("D01"), std::vector{s}));
  const fs::path hourly = dir.path() / "new" / "Nova_HodinovaData_Zona01.csv";
  ASSERT_FALSE(main_hourly::SetHourlyZoneHeader(hourly));
  platform::csv::CsvTable before;
  before.set_has_column_names(true);
  before.set_delimiter(';');
  ASSERT_TRUE(before.load_file(hourly));
  for (int c = 1; c < 69; ++c) before.set_cell(0, c, "keep");  // its hour column and an extra row too
  before.set_cell(4, 0, "5a");
  before.set_cell(8760, 0, "extra");
  ASSERT_TRUE(before.save_file(hourly));

  ASSERT_TRUE(WriteImportedZoneHourlyFiles(run, TaskRecord{}, 1));
  platform::csv::CsvTable after;
  after.set_has_column_names(true);
  after.set_delimiter(';');
  ASSERT_TRUE(after.load_file(hourly));
  EXPECT_EQ(after.cell(4, 0), "5a");
  EXPECT_EQ(after.cell(8760, 0), "extra");
  EXPECT_EQ(after.row_count(), 8761);
  // The two columns after the underpressure inflow are nobody's to write here; the others are all filled.
  EXPECT_EQ(after.cell(0, 67), "keep");
  EXPECT_EQ(after.cell(0, 68), "keep");
  for (int c = 1; c < 67; ++c) EXPECT_NE(after.cell(0, c), "keep") << c;
  EXPECT_EQ(read_records<ZoneRecordLayout>(New("DT2"))->front().f32("V"), 300.0f);
}

}  // namespace
}  // namespace import_previous
