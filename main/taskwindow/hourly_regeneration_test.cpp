#include "main/taskwindow/hourly_regeneration.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <filesystem>
#include <utility>
#include <vector>

#include "common/hourly_table_check.h"
#include "common/hourly_zone_columns.h"
#include "common/records/zone_record.h"
#include "main/hourly/zone_hourly_test_support.h"
#include "platform/text/cp1250.h"

namespace taskwindow {
namespace {

using namespace main_hourly::test;
using common::records::at_system;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// Makes every write above `bytes` fail, as a full disk does, for the object's lifetime.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit old_{};
  void (*handler_)(int) = nullptr;
};

class HourlyRegenerationTest : public HourlyTaskTest {
 protected:
  // Zone 1 is excluded from the calculation but has sub-zones, one heating system with a boiler,
  // 250 W of additional gains and 744 MJ of hot-water energy in January. Zone 2 has no sub-zones.
  void SetUp() override {
    builder.task().set_i16("PrvniDen", 0);
    auto& zone = builder.add<ZoneRecordLayout>();
    zone.set_u8("Zahrnout", 0);
    zone.set_u8("Vytapeni", 1);
    zone.set_text("vyt_Zdroj.Nazev", "Kotel", at_system(0, 0));
    zone.set_f32("vyt_PodilZdroje", 100, at_system(0, 0));
    zone.set_f32("PridavnyZisk", 250, 0);
    zone.set_f32("tv_AtypPotreba", 744, 0);
    builder.add<ZoneRecordLayout>().set_u8("Zahrnout", 1);
    AddTwoSubZones(builder, 1);
    builder.write();
  }
  static std::string HeaderLine() {
    std::string line;
    for (int c = 0; c < common::kHourlyZoneInputColumns; ++c)
      line += (c ? ";" : "") + platform::text::cp1250_from_utf8(common::kHourlyZoneColumnNames[c]);
    return line;
  }
  static constexpr const char* kZone1Hour1 =
      "1;23;23;0,875;0;0;0;2,75;0;0,01;0;-6,7;250;1;100;0;"
      "100;100;0;0;0;0;0;0;0;0;0;0;"  // heating
      "0;0;0;0;0;0;0;0;0;0;0;0;"      // air handling, humidification, dehumidification
      "100;0;0;0;0;0;0;0;0;0;0;0;"    // hot water, present by its extra energy, without sources
      "0;0;0;0;0;0;0;0;0;0;0;0;"      // cooling
      "350;0;0";
};

// A zone whose second sub-zone asks for 40 % humidity at least and 35 % at most, humidified and
// dehumidified: the file's rebuild raises the maximum to the minimum and the check says so to its
// caller, which tells the user once; a check that rebuilds nothing says nothing.
TEST_F(HourlyTaskTest, ARaisedMaximumHumidityOfARebuiltFileIsToldToTheCaller) {
  builder.task().set_i16("PrvniDen", 0);
  builder.add<ZoneRecordLayout>();
  builder.add_to_zone<SubZoneRecordLayout>(1, OwnProfileSubZone(100, 50));
  auto& second = builder.add_to_zone<SubZoneRecordLayout>(1, OwnProfileSubZone(300, 150));
  second.set_u8("Humidified", 1);
  second.set_u8("Dehumidified", 1);
  second.set_f32("MinHumidity.Values", 40, 0);
  second.set_f32("MaxHumidity.Values", 35, 0);
  builder.write();
  EXPECT_TRUE(CheckZoneHourlyFiles(task()));
  EXPECT_EQ(at(table(), 100, 14), "30");
  EXPECT_FALSE(CheckZoneHourlyFiles(task()));
}

TEST_F(HourlyRegenerationTest, MissingFilesAreCreatedForEveryZone) {
  CheckZoneHourlyFiles(task());
  const auto lines = Lines(ReadFile(hourly(1)));
  ASSERT_EQ(lines.size(), 8761u);
  EXPECT_EQ(lines[0], HeaderLine());
  EXPECT_EQ(lines[1], kZone1Hour1);
  const auto t = table(1);
  EXPECT_EQ(at(t, 121, 2), "22,5");   // Saturday
  EXPECT_EQ(at(t, 145, 1), "22,5");   // Sunday
  EXPECT_EQ(at(t, 745, 12), "0");     // February
  EXPECT_EQ(at(t, 8760, 0), "8760");

  // Zone 2 has no sub-zones: its schedule columns stay empty, so column 66 is found empty and stays so.
  const auto t2 = table(2);
  EXPECT_EQ(at(t2, 1, 1), "");
  EXPECT_EQ(at(t2, 1, 11), "-6,7");
  EXPECT_EQ(at(t2, 1, 16), "0");
}

// The launch repaints its windows between zones: the first turn comes when zone 1's file is made and
// zone 2's not yet, and every pass turns once per zone.
TEST_F(HourlyRegenerationTest, TurnsComeBetweenZonesOfEveryPass) {
  std::vector<std::pair<bool, bool>> made;  // zone 1's and zone 2's file at each turn
  CheckZoneHourlyFiles(task(), [&] {
    made.emplace_back(std::filesystem::exists(hourly(1)), std::filesystem::exists(hourly(2)));
  });
  ASSERT_EQ(made.size(), 6u);
  EXPECT_EQ(made.front(), std::make_pair(true, false));
  EXPECT_EQ(made[1], std::make_pair(true, true));
}

// The launch's word comes before each file that is written, with the zone and the zone count: every
// zone of a task without files, then zone 2 for its empty underpressure column (which stays empty, so
// only that zone is named again on complete files).
TEST_F(HourlyRegenerationTest, EachFileWrittenIsAnnouncedBeforeIt) {
  struct Announced {
    int zone, zones;
    bool existed;
    bool operator==(const Announced&) const = default;
  };
  std::vector<Announced> announced;
  const auto record = [&](int zone, int zones) {
    announced.push_back({zone, zones, std::filesystem::exists(hourly(zone))});
  };
  CheckZoneHourlyFiles(task(), {}, record);
  EXPECT_EQ(announced, (std::vector<Announced>{{1, 2, false}, {2, 2, false}, {2, 2, true}}));
  announced.clear();
  CheckZoneHourlyFiles(task(), {}, record);
  EXPECT_EQ(announced, (std::vector<Announced>{{2, 2, true}}));
}

TEST_F(HourlyRegenerationTest, ShortFileIsRebuiltUnderItsOwnHeaderAndCompleteFileLeftAlone) {
  CheckZoneHourlyFiles(task());
  const std::string complete = ReadFile(hourly(1));
  ASSERT_GE(complete.size(), kShortHourlyFileBytes);
  CheckZoneHourlyFiles(task());
  EXPECT_EQ(ReadFile(hourly(1)), complete);

  std::ofstream(hourly(1), std::ios::binary) << "Hodina;stará hlavička\r\n1;5\r\n";
  CheckZoneHourlyFiles(task());
  const auto lines = Lines(ReadFile(hourly(1)));
  ASSERT_EQ(lines.size(), 8761u);
  EXPECT_EQ(lines[0], "Hodina;stará hlavička" + std::string(65, ';') +
                          "Underpressure ventilation: flow in through openings [m3/h]");
  EXPECT_EQ(lines[1].substr(0, 5), "1;23;");
  // The rebuild writes the hour numbers too, as the file's creation does: the calculation module
  // refuses every row without its hour, so a rebuild that left them out made the task uncomputable.
  EXPECT_EQ(lines[2].substr(0, 6), "2;23;2");
}

// A complete file cut short, as a crash or a full disk leaves it (its last line cut inside a cell):
// the rebuild makes it again as it was, and the calculation module's check of the input block passes.
TEST_F(HourlyRegenerationTest, FileCutShortIsRebuiltWholeForTheCalculation) {
  CheckZoneHourlyFiles(task());
  const std::string complete = ReadFile(hourly(1));
  for (const std::size_t cut : {std::size_t{200000}, complete.find("\r\n1161;") + 5}) {
    SCOPED_TRACE(cut);
    std::ofstream(hourly(1), std::ios::binary | std::ios::trunc) << complete.substr(0, cut);
    CheckZoneHourlyFiles(task());
    EXPECT_EQ(ReadFile(hourly(1)), complete);
    const auto t = table(1);
    const auto fault = common::CheckHourlyTable(t, common::kHourlyZoneInputRows, common::ZoneInputColumnRules());
    EXPECT_FALSE(fault) << "data row " << fault->data_row << ", column " << fault->column;
  }
}

// Cut inside its column names, the file kept no hour and only part of the names: it is made anew, as a
// missing one is, with the names other programs read it by.
TEST_F(HourlyRegenerationTest, FileCutInsideItsHeaderIsMadeAnew) {
  CheckZoneHourlyFiles(task());
  const std::string complete = ReadFile(hourly(1));
  std::ofstream(hourly(1), std::ios::binary | std::ios::trunc) << complete.substr(0, 100);
  CheckZoneHourlyFiles(task());
  EXPECT_EQ(ReadFile(hourly(1)), complete);
}

TEST_F(HourlyRegenerationTest, DamagedUnderpressureColumnAloneIsRecomputed) {
  CheckZoneHourlyFiles(task());
  auto t = table(1);
  ASSERT_TRUE(t.set_cell(99, 66, "  "));
  ASSERT_TRUE(t.set_cell(99, 7, "keep"));
  ASSERT_TRUE(t.set_column_name(66, "old"));
  ASSERT_TRUE(t.save_file(hourly(1)));
  ASSERT_TRUE(HourlyColumnHasEmptyCell(task(), hourly(1), 66));

  CheckZoneHourlyFiles(task());
  t = table(1);
  EXPECT_EQ(at(t, 100, 66), "0");
  EXPECT_EQ(at(t, 100, 7), "keep");
  EXPECT_EQ(t.column_name(66), "Underpressure ventilation: flow in through openings [m3/h]");
  EXPECT_FALSE(HourlyColumnHasEmptyCell(task(), hourly(1), 66));
}

TEST_F(HourlyRegenerationTest, NoZonesNoFiles) {
  std::ofstream(builder.base().string() + "DT2", std::ios::trunc).close();
  CheckZoneHourlyFiles(task());
  EXPECT_FALSE(std::filesystem::exists(hourly(1)));
}

TEST_F(HourlyRegenerationTest, FileThatCannotBeWrittenIsReportedAndNothingIsLost) {
  // Creating fails: no half-written file is left behind, and the user hears of it once per zone.
  host.expectMsgBox(vbf::Text("Nelze vytvořit soubor s hodinovými daty."), vbf::MsgResult::OK);
  host.expectMsgBox(vbf::Text("Nelze vytvořit soubor s hodinovými daty."), vbf::MsgResult::OK);
  {
    FileSizeLimit full(10000);
    CheckZoneHourlyFiles(task());
  }
  EXPECT_FALSE(std::filesystem::exists(hourly(1)));
  EXPECT_FALSE(std::filesystem::exists(hourly(2)));
  host.verifyDone();

  // Rebuilding a short file fails: the file keeps its content, the input block (written in one load and
  // save) and column 66 each report once.
  const std::string short_file = "Hour;x\r\n1;5\r\n";
  std::ofstream(hourly(1), std::ios::binary) << short_file;
  CheckZoneHourlyFiles(task());  // zone 2 created now
  std::ofstream(hourly(1), std::ios::binary) << short_file;
  host.expectMsgBox(vbf::Text("Nelze vytvořit soubor s hodinovými daty."), vbf::MsgResult::OK);  // input block
  host.expectMsgBox(vbf::Text("Nelze vytvořit soubor s hodinovými daty."), vbf::MsgResult::OK);  // column 66
  {
    FileSizeLimit full(10000);
    CheckZoneHourlyFiles(task());
  }
  EXPECT_EQ(ReadFile(hourly(1)), short_file);
}

}  // namespace
}  // namespace taskwindow
