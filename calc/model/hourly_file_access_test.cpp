// Tests of the hourly cell access: row rules of the three kinds of files, the climate derivations, the
// share checks of heating and cooling, and the small routines living beside them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <bit>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "calc/run/fatal_error.h"
#include "calc/model/hourly_file_access.h"
#include "calc/model/zone_data.h"
#include "calc/model/zone_input_share.h"
#include "common/hourly_climate.h"
#include "common/hourly_table_check.h"
#include "testsupport/hourly_zone_file.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

struct RowCase {
  int day, hour;
  int climate, input, result_8763, building;
};

TEST(HourlyFileAccess, RowsOfTheFourFileRules) {
  const RowCase cases[] = {
      {1, 1, 1, 0, 8764, 1},
      {365, 24, 0, 0, 8764, 1},       // hour 8760 is replaced
      {0, 24, 0, 0, 8764, 1},         // day 0 is 31 December
      {0, 5, 8741, 8740, 17504, 8741},
      {-1, 1, 8713, 8712, 17476, 8713},
      {365, 23, 8759, 8758, 17522, 8759},
  };
  for (const auto& c : cases) {
    const int n = HourOfYear(c.day, c.hour);
    EXPECT_EQ(ClimateRow(n), c.climate) << c.day << "/" << c.hour;
    EXPECT_EQ(ZoneInputRow(n), c.input) << c.day << "/" << c.hour;
    EXPECT_EQ(ZoneResultRow(kEvaluatedBlockStart, n), c.result_8763) << c.day << "/" << c.hour;
    EXPECT_EQ(BuildingRow(n), c.building) << c.day << "/" << c.hour;
  }
}

class HourlyFiles1 : public ::testing::Test {
 protected:
  HourlyFiles files;
  HourlyFiles1() {
    files.ClimateCsv.set_has_column_names(true);
    files.ZoneCsv[0] = std::make_unique<platform::csv::CsvTable>();
    files.ZoneCsv[0]->set_has_column_names(true);
  }
  platform::csv::CsvTable& zone() { return *files.ZoneCsv[0]; }
  // Sets the twelve share cells of day 1, hour 1 from column `first` on.
  void SetShares(int first, std::array<float, 12> values) {
    for (int i = 0; i < 12; ++i) (void)zone().set_cell(0, first + i, std::to_string(values[static_cast<std::size_t>(i)]));
  }
};

TEST_F(HourlyFiles1, ClimateHourReadsItsColumnsAndDerivesTheHumidityRatio) {
  const int row = 8741;  // day 0, hour 5
  for (auto [col, text] : std::initializer_list<std::pair<int, const char*>>{
           {3, "20"}, {4, "50,0"}, {13, "1013.25"}, {8, "300"}, {9, "100"}, {10, "450"}, {11, " 3,5 "}})
    (void)files.ClimateCsv.set_cell(row, col, text);
  const auto c = GetClimateHour(files, 0, 5);
  EXPECT_FLOAT_EQ(c.Te, 20.0f);
  EXPECT_FLOAT_EQ(c.RH, 50.0f);
  EXPECT_FLOAT_EQ(c.WindSpeed, 3.5f);
  EXPECT_FLOAT_EQ(c.Direct, 450.0f);
  // By hand: p_sat = 288.68 * 1.298^8.02 = 2338.2 Pa; rho_v = 2338.2 / (462 * 293.15) * 0.5 = 0.008632;
  // rho_a = 101325 / (287 * 293.15) = 1.20433; x = 0.0071676.
  EXPECT_NEAR(c.x, 0.0071676, 2e-6);
  // Without a pressure the air density is 1.
  EXPECT_NEAR(ClimateHumidityRatio(20.0f, 50.0f, 0.0f), 0.008632, 2e-6);
}

// Every outdoor temperature the climate gate lets through gives a finite, non-negative humidity ratio
// (the power law of the saturation pressure has no real value far below the gate's -90 °C).
TEST(ClimateHumidityRatio, FiniteOverTheClimateGatesDomain) {
  const auto rules = common::ClimateColumnRules();
  const auto temperature = std::find_if(rules.begin(), rules.end(), [](const common::HourlyColumnRule& r) {
    return r.first_column == common::kClimateTemperature;
  });
  ASSERT_NE(temperature, rules.end());
  for (float t = temperature->lowest; t <= temperature->highest; t += 0.5f)
    for (float phi : {0.0f, 50.0f, 100.0f})
      for (float pressure : {0.0f, 850.0f, 1013.0f}) {
        const float x = ClimateHumidityRatio(t, phi, pressure);
        EXPECT_TRUE(std::isfinite(x) && x >= 0.0f) << t << " °C, " << phi << " %, " << pressure << " hPa";
      }
}

TEST_F(HourlyFiles1, IlluminanceAndDewPointWhenTheirCellsAreEmpty) {
  (void)files.ClimateCsv.set_cell(0, 3, "20");
  (void)files.ClimateCsv.set_cell(0, 4, "50");
  (void)files.ClimateCsv.set_cell(0, 15, "  ");
  EXPECT_FLOAT_EQ(GetClimateHourIlluminance(files, 365, 24), -100.0f);
  // Magnus: gamma = ln 0.5 + 17.67 * 20 / 263.5 = 0.648029; 243.5 * gamma / (17.67 - gamma) = 9.270 degC.
  EXPECT_NEAR(GetClimateHourDewPoint(files, 365, 24), 9.270, 0.01);
  (void)files.ClimateCsv.set_cell(0, 15, "12000");
  (void)files.ClimateCsv.set_cell(0, 6, "-2,5");
  EXPECT_FLOAT_EQ(GetClimateHourIlluminance(files, 365, 24), 12000.0f);
  EXPECT_FLOAT_EQ(GetClimateHourDewPoint(files, 0, 24), -2.5f);
}

TEST_F(HourlyFiles1, ZoneInputColumnsAndNetNaturalInflow) {
  (void)zone().set_cell(8740, 64, "10.00005");
  (void)zone().set_cell(8740, 66, "10");
  (void)zone().set_cell(8740, 14, "60");
  (void)zone().set_cell(8740, 15, "30");
  (void)zone().set_cell(8740, 30, "25");
  const auto v = GetZoneHourVentilation(files, 1, 0, 5);
  EXPECT_FLOAT_EQ(v.NaturalInflow, 10.00005f);
  EXPECT_FLOAT_EQ(v.NetNaturalInflow, 0.0f);  // below 0.0001
  const auto h = GetZoneHourHumidity(files, 1, 0, 5);
  EXPECT_FLOAT_EQ(h.Minimum, 30.0f);
  EXPECT_FLOAT_EQ(h.Maximum, 60.0f);
  EXPECT_FLOAT_EQ(GetZoneHourInflowShare(files, 1, 0, 5, 3), 25.0f);
  EXPECT_FLOAT_EQ(GetZoneHourAirDeviceShares(files, 1, 0, 5, 2).Inflow, 25.0f);
  EXPECT_FLOAT_EQ(GetZoneHourHeatingShare(files, 1, 0, 5, 2), 0.0f);  // an empty cell reads 0
}

TEST_F(HourlyFiles1, ACellThatIsNotANumberStopsTheRun) {
  (void)zone().set_cell(0, 9, "abc");
  EXPECT_THROW((void)GetZoneHourHotWaterVolume(files, 1, 1, 1), FatalError);
  EXPECT_THROW((void)GetZoneHourSetpoints(files, 2, 1, 1), FatalError);  // zone 2 has no open file
}

TEST_F(HourlyFiles1, HeatingShareChecks) {
  struct Case {
    std::array<float, 12> shares;
    const char* message;  // part of the fatal message, nullptr when the shares pass
  };
  const Case cases[] = {
      {{60, 100, 0, 0, 40, 50, 50, 0, 0, 0, 0, 0}, nullptr},
      {{60, 100, 0, 0, 39.95f, 50, 50, 0, 0, 0, 0, 0}, nullptr},  // totals off by 0.05
      {{60, 100, 0, 0, 39.8f, 50, 50, 0, 0, 0, 0, 0}, "otopných soustav"},
      {{60, 100, 0, 0, 40, 50, 49.9f, 0, 0, 0, 0, 0}, "ve 2. otopné soustavě"},
      {{100, 100, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0}, nullptr},     // system 3 has no share: sources unchecked
      {{100, 100, -5, -7, 0, 0, 0, 0, 0, 0, 0, 0}, nullptr},    // negative 2nd and 3rd sources ignored
      {{100, -10, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "v 1. otopné soustavě"},  // the first is not
  };
  for (const auto& c : cases) {
    SetShares(16, c.shares);
    if (!c.message) {
      EXPECT_NO_THROW((void)GetZoneHourHeatingShares(files, 1, 1, 1));
      continue;
    }
    try {
      (void)GetZoneHourHeatingShares(files, 1, 1, 1);
      ADD_FAILURE() << "no fatal error for " << c.message;
    } catch (const FatalError& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find(c.message), std::string::npos) << text;
      EXPECT_EQ(text.rfind("V zóně č. 1 není dne č. 1 v 1 h součet podílů", 0), 0u) << text;
      EXPECT_NE(text.find("\r\nTakové zadání je nepřípustné, výpočet nelze provést."), std::string::npos);
    }
  }
}

TEST_F(HourlyFiles1, CoolingSharesUseTheirColumnsAndTexts) {
  SetShares(52, {50, 100, 0, 0, 40, 100, 0, 0, 0, 0, 0, 0});
  try {
    (void)GetZoneHourCoolingShares(files, 1, 1, 1);
    FAIL() << "no fatal error";
  } catch (const FatalError& e) {
    EXPECT_NE(std::string(e.what()).find("chladících systémů na dodávce energie na chlazení"), std::string::npos);
  }
}

TEST_F(HourlyFiles1, ShareCellsReadTogetherAgreeWithTheSingleGetters) {
  const int row = 8740;  // day 0, hour 5
  for (int column = 16; column <= 63; ++column) (void)zone().set_cell(row, column, std::to_string(column) + ",5");
  auto expect_agreement = [&] {
    const SystemShares heating = GetZoneHourHeatingShareCells(files, 1, 0, 5, 2);
    const SystemShares hot_water = GetZoneHourHotWaterShareCells(files, 1, 0, 5);
    const SystemShares cooling = GetZoneHourCoolingShareCells(files, 1, 0, 5, 3);
    for (int n = 1; n <= 3; ++n) {
      const auto at = [n](int s) { return static_cast<std::size_t>(4 * (n - 1) + s); };
      EXPECT_EQ(heating[at(0)], n <= 2 ? GetZoneHourHeatingShare(files, 1, 0, 5, n) : 0.0f) << n;
      EXPECT_EQ(hot_water[at(0)], GetZoneHourHotWaterShare(files, 1, 0, 5, n)) << n;
      EXPECT_EQ(cooling[at(0)], GetZoneHourCoolingShare(files, 1, 0, 5, n)) << n;
      for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(heating[at(s)], n <= 2 ? GetZoneHourHeatingSourceShare(files, 1, 0, 5, n, s) : 0.0f) << n << s;
        EXPECT_EQ(hot_water[at(s)], GetZoneHourHotWaterSourceShare(files, 1, 0, 5, n, s)) << n << s;
        EXPECT_EQ(cooling[at(s)], GetZoneHourCoolingSourceShare(files, 1, 0, 5, n, s)) << n << s;
      }
    }
    const DeviceShareCells devices = GetZoneHourHumidityDeviceShares(files, 1, 0, 5);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(devices.humidifier[static_cast<std::size_t>(k - 1)], GetZoneHourHumidifierShare(files, 1, 0, 5, k));
      EXPECT_EQ(devices.dehumidifier[static_cast<std::size_t>(k - 1)], GetZoneHourDehumidifierShare(files, 1, 0, 5, k));
    }
  };
  expect_agreement();  // the first reads parse the columns, the second ones take what is held
  expect_agreement();
  (void)zone().set_cell(row, 45, "7");  // a written cell is read anew
  EXPECT_EQ(GetZoneHourHotWaterShareCells(files, 1, 0, 5)[5], 7.0f);
  (void)zone().set_cell(row, 38, "x");
  EXPECT_THROW((void)GetZoneHourHumidityDeviceShares(files, 1, 0, 5), FatalError);
}

TEST_F(HourlyFiles1, ResultGettersAndTheAnnualUnusedPvElectricity) {
  (void)zone().set_cell(8764, 11, "1500");  // hour 1 of the evaluated block
  EXPECT_FLOAT_EQ(GetZoneResultHeatingNeed(files, 1, 1, 1, kEvaluatedBlockStart), 1500.0f);
  EXPECT_FLOAT_EQ(GetZoneResultHeatingNeed(files, 1, 365, 24, kEvaluatedBlockStart), 1500.0f);

  ZoneArray zones;
  zones.At(1).Zahrnout = true;
  (void)zone().set_cell(8764, 23, "1000");       // hour 1: counted twice
  (void)zone().set_cell(8763 + 8760, 23, "5000");  // hour 8760: never read
  EXPECT_FLOAT_EQ(AnnualUnusedPvElectricity(files, false, 1, zones), 2.0f);
  (void)files.BuildingCsv.set_cell(1, 12, "500");
  (void)files.BuildingCsv.set_cell(2, 12, "250");
  EXPECT_FLOAT_EQ(AnnualUnusedPvElectricity(files, true, 1, zones), 1.25f);
}

TEST(HumidityClassExcess, FollowsTheClassTable) {
  EXPECT_NEAR(HumidityClassExcess(2, 10.0f), 0.00355f, 1e-7);
  EXPECT_FLOAT_EQ(HumidityClassExcess(4, 25.0f), 0.0015f);
  EXPECT_FLOAT_EQ(HumidityClassExcess(0, -5.0f), 0.0021f);
  EXPECT_FLOAT_EQ(HumidityClassExcess(5, 10.0f), 0.0f);
  EXPECT_FLOAT_EQ(HumidityClassExcess(-1, 10.0f), 0.0f);
}

TEST(AvailablePhysicalMemory, IsReported) { EXPECT_GT(AvailablePhysicalMemory(), 0u); }

// The start-up check counts the page cache the kernel gives back on demand: MemAvailable, not MemFree.
TEST(AvailablePhysicalMemory, ReadsTheKernelsEstimateOfAvailableMemory) {
  EXPECT_EQ(MemAvailableBytes("MemTotal:        2000000 kB\nMemFree:           20000 kB\n"
                              "MemAvailable:    1500000 kB\nBuffers:           1000 kB\n"),
            1500000ull * 1024);
  EXPECT_EQ(MemAvailableBytes("MemTotal: 2000000 kB\nMemFree: 20000 kB\n"), std::nullopt);  // an older kernel
  EXPECT_EQ(MemAvailableBytes("MemAvailable: kB\n"), std::nullopt);
}

}  // namespace
}  // namespace calc

namespace calc {
namespace {

// A cell the run wrote (held as a decimal) reads as the same number as that text read from a file,
// over the quick rule's edge (2^24 digits), both separators, signed zeros and a text kept as text.
TEST(CellNumber, WrittenCellsReadAsTheirLoadedText) {
  const char* const texts[] = {"0",          "-0.000",     "21.06",     "-12,345",   "16777.216", "16777.217",
                               "16777216",   "16777217",   "20000.000", "99999,999", "2315.327",  "8760",
                               "-0.001",     "268435.455", "1e3",       "0.1234"};
  for (const char* text : texts) {
    platform::csv::CsvTable written;
    ASSERT_TRUE(written.set_cell(0, 0, text));
    platform::csv::CsvTable loaded;
    loaded.load_text(std::string(text) + "\r\n");
    const float expected = CellNumber(loaded, 0, 0);
    const float read = CellNumber(written, 0, 0);
    EXPECT_EQ(std::signbit(read), std::signbit(expected)) << text;
    EXPECT_EQ(read, expected) << text;
  }
}

// A row read once for its cells gives what CellNumber gives for each of them (bit for bit) and stops on
// a cell that is no number as it does: in lines of a decimal block with empty cells, cells beyond the
// line, numbers beyond the quick rule, a line a text took out of the block, and rows of no block.
TEST(CellNumber, RowReadOnceAsCellByCell) {
  platform::csv::CsvTable table;
  table.reserve_decimal_rows(1, 4, 8, ',');
  const char* const texts[] = {"21,06", "", "-0,000", "16777217", "268435,455", "-12,345"};
  for (int row = 0; row <= 5; ++row)
    for (int column = 0; column < 6; ++column)
      if ((row + column) % 4 != 3) ASSERT_TRUE(table.set_cell(row, column, texts[(row * 5 + column) % 6]));
  ASSERT_TRUE(table.set_cell(3, 2, "text"));
  for (int row = 0; row <= 6; ++row) {
    const RowCellNumbers line(table, row);
    for (int column = -1; column < 10; ++column) {
      float expected = 0;
      bool stops = false;
      try {
        expected = CellNumber(table, row, column);
      } catch (const std::exception&) {
        stops = true;
      }
      if (stops) {
        EXPECT_ANY_THROW((void)line(column)) << row << " " << column;
        continue;
      }
      EXPECT_EQ(std::bit_cast<std::uint32_t>(line(column)), std::bit_cast<std::uint32_t>(expected)) << row << " " << column;
    }
  }
}

}  // namespace
}  // namespace calc

namespace calc {
namespace {

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A zone file with numbers in one column of its hour rows (its last hour row with or without its line
// end), loaded the two ways: whole, the table holding every row's bytes, and with its head, the hour
// rows held as numbers only. Returns the file's text.
struct ZoneFileLoads {
  HourNumbers whole_numbers, numbers;
  std::unique_ptr<platform::csv::CsvTable> whole, table;
  ZoneInputHead head;
};
std::string WriteAndLoadZoneFile(const std::filesystem::path& path, bool last_line_end, ZoneFileLoads& loads) {
  testsupport::WriteHourlyZoneFile(path, [](int hour, int column) {
    return column == 8 ? std::to_string(hour % 7) + ",5" : column == 1 ? "20" : "";
  });
  std::string text = FileText(path);
  if (!last_line_end) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    WriteText(path, text);
  }
  loads.whole = LoadZoneTable(path, loads.whole_numbers);
  loads.table = LoadZoneTable(path, loads.numbers, &loads.head);
  return text;
}

// A zone table whose hour rows are held as numbers only reads and saves as the table that holds their
// bytes: the same numbers, and the same file once a result is written (a file whose last hour row has
// no line end included); a file changed under the run is not saved over.
TEST(ZoneTableWithoutItsRowBytes, ReadsAndSavesAsTheWholeTable) {
  for (const bool last_line_end : {true, false}) {
    SCOPED_TRACE(last_line_end);
    testsupport::TempDir dir;
    const auto path = dir.path() / "Ulohy_HodinovaData_Zona01.csv";
    ZoneFileLoads loads;
    const std::string text = WriteAndLoadZoneFile(path, last_line_end, loads);
    auto& [whole_numbers, numbers, whole, table, head] = loads;
    ASSERT_TRUE(whole && table);
    EXPECT_GT(head.bytes, 0u);
    EXPECT_EQ(table->row_count(), whole->row_count());
    for (int row = 0; row < HourNumbers::kRows; row += 101)
      for (int column = 0; column < 12; ++column)
        ASSERT_EQ(numbers.At(*table, row, column), CellNumber(*whole, row, column)) << row << " " << column;
    for (platform::csv::CsvTable* t : {whole.get(), table.get()}) {
      (void)t->set_cell(kEvaluatedBlockStart, 0, "Hour");
      (void)t->set_cell(kEvaluatedBlockStart + 1, 0, "1");
    }
    const auto whole_path = dir.path() / "whole.csv";
    ASSERT_TRUE(whole->replace_file(whole_path));
    ASSERT_TRUE(SaveZoneTable(path, *table, head, 1));
    EXPECT_EQ(FileText(path), FileText(whole_path));
    // The zone file changed since the load: the run stops, the file stays.
    WriteText(path, "x" + text);
    EXPECT_THROW((void)SaveZoneTable(path, *table, head, 1), FatalError);
    EXPECT_EQ(FileText(path), "x" + text);
  }
}

std::uintmax_t InodeOf(const std::filesystem::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? static_cast<std::uintmax_t>(status.st_ino) : 0;
}

std::uintmax_t InodeOf(const PreparedZoneRows& prepared) {
  struct stat status {};
  return ::fstat(prepared.descriptor(), &status) == 0 ? static_cast<std::uintmax_t>(status.st_ino) : 0;
}

// A save whose input rows were written ahead appends the results to that working file only where it
// holds exactly the rows the save writes (a last hour row without its line end included), and gives the
// file a whole save gives; a working file of other bytes, of another size or none is left and the whole
// file written. A working file a write cut short left goes either way.
TEST(ZoneTableSavedAfterRowsWrittenAhead, TakesOnlyAWorkingFileThatHoldsTheRows) {
  enum class Ahead { Rows, OtherBytes, FewerBytes, None };
  struct Case {
    const char* name;
    bool last_line_end;
    Ahead ahead;
  };
  const Case cases[] = {
      {"the rows", true, Ahead::Rows},
      {"the rows, the last without its line end", false, Ahead::Rows},
      {"a byte of another file", true, Ahead::OtherBytes},
      {"a byte fewer", true, Ahead::FewerBytes},
      {"a byte fewer, the last row without its line end", false, Ahead::FewerBytes},
      {"none", true, Ahead::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    const auto path = dir.path() / "Ulohy_HodinovaData_Zona01.csv";
    ZoneFileLoads loads;
    const std::string text = WriteAndLoadZoneFile(path, c.last_line_end, loads);
    auto& [whole_numbers, numbers, whole, table, head] = loads;
    ASSERT_TRUE(whole && table && head.bytes > 0);
    for (platform::csv::CsvTable* t : {whole.get(), table.get()}) {
      (void)t->set_cell(kEvaluatedBlockStart, 0, "Hour");
      (void)t->set_cell(kEvaluatedBlockStart + 1, 0, "1");
    }
    const auto whole_path = dir.path() / "whole.csv";
    ASSERT_TRUE(whole->replace_file(whole_path));

    PreparedZoneRows prepared;
    if (c.ahead == Ahead::Rows) prepared = PrepareZoneRows(path, head);
    if (c.ahead == Ahead::FewerBytes) prepared = PrepareZoneRows(path, ZoneInputHead{head.bytes - 1, head.fingerprint});
    if (c.ahead == Ahead::OtherBytes) {
      std::string other = text;
      const std::size_t digit = other.find_first_of("123456", head.bytes / 2);
      other[digit] = other[digit] == '1' ? '2' : '1';
      const auto other_path = dir.path() / "other.csv";
      WriteText(other_path, other);
      prepared = PrepareZoneRows(other_path, head);
    }
    EXPECT_EQ(prepared.descriptor() >= 0, c.ahead != Ahead::None);
    const std::uintmax_t ahead_file = InodeOf(prepared);
    WriteText(path.string() + ".part", "cut short");

    ASSERT_TRUE(SaveZoneTable(path, *table, head, 1, prepared));
    EXPECT_EQ(FileText(path), FileText(whole_path));
    EXPECT_EQ(InodeOf(path) == ahead_file, c.ahead == Ahead::Rows);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
  }
}

// The rows written ahead on a thread of their own are each zone's to take once, and leave no file in
// the folder until a save names them; a zone whose file cannot be read has none.
TEST(ZoneTableSavedAfterRowsWrittenAhead, RowsWrittenAheadLeaveTheFolderAsItWas) {
  testsupport::TempDir dir;
  const auto path = dir.path() / "Ulohy_HodinovaData_Zona01.csv";
  testsupport::WriteHourlyZoneFile(path);
  HourNumbers numbers;
  ZoneInputHead head;
  ASSERT_TRUE(LoadZoneTable(path, numbers, &head) && head.bytes > 0);
  ZoneRowsAhead ahead;
  ahead.Start({{1, path, head}, {3, dir.path() / "Ulohy_HodinovaData_Zona03.csv", head}});
  ahead.Wait();
  const auto entries = std::distance(std::filesystem::directory_iterator(dir.path()), {});
  EXPECT_EQ(entries, 1);
  const PreparedZoneRows rows = ahead.Take(1);
  EXPECT_TRUE(rows.Holds(FileText(path).substr(0, head.bytes)));
  EXPECT_EQ(ahead.Take(1).descriptor(), -1);
  EXPECT_EQ(ahead.Take(3).descriptor(), -1);
}

// Rows written ahead that no save takes (a run stopped before its save) are closed with the rows ahead:
// no working file stays open.
TEST(ZoneTableSavedAfterRowsWrittenAhead, RowsNoSaveTookAreClosedWithThem) {
  testsupport::TempDir dir;
  const auto open_files = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
  std::vector<ZoneRowsAhead::Zone> zones;
  for (int zone = 1; zone <= 4; ++zone) {
    const auto path = dir.path() / ("Ulohy_HodinovaData_Zona0" + std::to_string(zone) + ".csv");
    testsupport::WriteHourlyZoneFile(path);
    HourNumbers numbers;
    ZoneInputHead head;
    ASSERT_TRUE(LoadZoneTable(path, numbers, &head) && head.bytes > 0);
    zones.push_back({zone, path, head});
  }
  const auto before = open_files();
  {
    ZoneRowsAhead ahead;
    ahead.Start(zones);
    ahead.Wait();
    EXPECT_EQ(open_files(), before + 4);
  }
  EXPECT_EQ(open_files(), before);
}

// The message a load stops with, or "" for a load that passes.
std::string LoadMessage(const std::filesystem::path& path, HourNumbers& numbers, ZoneInputHead* head,
                        ZoneInputSeat seat = {}) {
  try {
    return LoadZoneTable(path, numbers, head, seat) ? "" : "not read";
  } catch (const FatalError& error) {
    return error.what();
  }
}

// A zone file loaded the run's way (the hour rows left out, read the quick way where they are plain)
// holds every cell as the whole table does, whatever the form of its cells; a bad cell stops the load
// with the message of the whole table's check.
TEST(ZoneTableWithoutItsRowBytes, EveryFormOfFileReadsAsTheWholeTable) {
  struct Case {
    const char* name;
    int hour, column;
    const char* text;
    const char* extra;  // appended to every hour row after its last cell
    bool bad;
    bool left_out;      // the hour rows' bytes left out of the table
  };
  const Case cases[] = {
      {"plain", 5, 8, "0,5", "", false, true},
      {"rows as wide as the column names", 9, 3, "2.25", ";0;1,5", false, true},
      {"rows wider than the column names", 9, 3, "2.25", ";0;0;1,5;", true, false},
      {"a number with blanks", 17, 8, " 4 ", "", false, true},
      {"an exponent", 17, 7, "1e1", "", false, true},
      {"a quoted number", 8760, 12, "\"3\"", "", false, true},
      {"a word in a column past the column names", 2, 1, "20", ";0;0;x", true, false},
      {"not a number", 400, 7, "nan", "", true, false},
      {"outside the domain", 8000, 20, "101", "", true, false},
      {"blank", 1, 9, " ", "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    const auto path = dir.path() / "Ulohy_HodinovaData_Zona01.csv";
    testsupport::WriteHourlyZoneFile(path, [&c](int hour, int column) {
      std::string text = hour == c.hour && column == c.column ? std::string(c.text) : column == 1 ? "20" : "";
      if (column == common::kUnderpressureInflow) text = (text.empty() ? "0" : text) + c.extra;
      return text;
    });
    HourNumbers whole_numbers, numbers;
    const std::string whole_message = LoadMessage(path, whole_numbers, nullptr);
    ZoneInputHead head;
    EXPECT_EQ(LoadMessage(path, numbers, &head), whole_message);
    EXPECT_EQ(!whole_message.empty(), c.bad);
    if (c.bad) continue;
    const auto whole = LoadZoneTable(path, whole_numbers);
    const auto table = LoadZoneTable(path, numbers, &head);
    EXPECT_EQ(head.bytes > 0, c.left_out);
    EXPECT_EQ(table->row_count(), whole->row_count());
    EXPECT_EQ(table->column_count() <= whole->column_count(), true);
    for (int row = 0; row < HourNumbers::kRows; ++row)
      for (const int column : {0, 1, 3, 7, 8, 9, 12, 66, 67, 68, 70})
        ASSERT_EQ(numbers.At(*table, row, column), CellNumber(*whole, row, column)) << row << " " << column;
  }
}

// Loads of the same bytes read their hour rows once: the others take the numbers, also from another
// thread that waits for them; a file that differs reads its own, and a bad file stops as without a share.
TEST(ZoneInputShare, LoadsOfTheSameBytesTakeTheNumbersOfTheFirst) {
  testsupport::TempDir dir;
  const auto write = [&dir](const char* name, const std::string& cell) {
    const auto path = dir.path() / name;
    testsupport::WriteHourlyZoneFile(path, [&cell](int hour, int column) {
      return column == 8 ? std::to_string(hour % 5) + ",5" : column == 2 && hour == 77 ? cell : "";
    });
    return path;
  };
  const auto first = write("a.csv", "26");
  const auto same = write("b.csv", "26");
  const auto other = write("c.csv", "27");
  const auto bad = write("d.csv", "x");
  ZoneInputShare share(2);
  HourNumbers numbers[4];
  ZoneInputHead heads[4];
  std::unique_ptr<platform::csv::CsvTable> tables[4];
  tables[0] = LoadZoneTable(first, numbers[0], &heads[0], {&share});
  std::thread beside([&] { tables[1] = LoadZoneTable(same, numbers[1], &heads[1], {&share}); });
  beside.join();
  tables[2] = LoadZoneTable(other, numbers[2], &heads[2], {&share});
  ASSERT_TRUE(tables[0] && tables[1] && tables[2]);
  EXPECT_EQ(heads[1].fingerprint, heads[0].fingerprint);
  EXPECT_NE(heads[2].fingerprint, heads[0].fingerprint);
  for (int row = 0; row < HourNumbers::kRows; row += 7)
    for (int column = 0; column < 69; ++column)
      ASSERT_EQ(numbers[1].At(*tables[1], row, column), numbers[0].At(*tables[0], row, column)) << row << " " << column;
  EXPECT_EQ(numbers[2].At(*tables[2], 76, 2), 27.0f);
  EXPECT_EQ(numbers[0].At(*tables[0], 76, 2), 26.0f);
  HourNumbers alone;
  ZoneInputHead head;
  EXPECT_EQ(LoadMessage(bad, numbers[3], &heads[3], {&share}), LoadMessage(bad, alone, &head));
  EXPECT_NE(LoadMessage(bad, alone, &head), "");
}

// A load waiting for rows another load is at goes on with what that one leaves: the numbers, or the
// rows to read itself when it left none. Once every side's loading ended, nothing more is shared.
TEST(ZoneInputShare, AWaitingLoadGoesOnWithWhatTheFirstLeaves) {
  const ZoneInputShare::Rows rows{100, 7};
  for (const bool numbers_left : {true, false}) {
    SCOPED_TRACE(numbers_left);
    ZoneInputShare share(2);
    ASSERT_EQ(share.ClaimRows(rows).kind, ZoneInputShare::Kind::LoadAndLeave);
    ZoneInputShare::Claim claim;
    std::thread waiting([&] { claim = share.ClaimRows(rows); });
    HourNumbers::HeldNumbers held;
    held.width = 3;
    share.Leave(rows, numbers_left ? std::optional(held) : std::nullopt);
    waiting.join();
    EXPECT_EQ(claim.kind, numbers_left ? ZoneInputShare::Kind::Take : ZoneInputShare::Kind::Load);
    EXPECT_EQ(claim.numbers.width, numbers_left ? 3 : 0);
  }
  ZoneInputShare share(2);
  ASSERT_EQ(share.ClaimRows(rows).kind, ZoneInputShare::Kind::LoadAndLeave);
  share.Leave(rows, HourNumbers::HeldNumbers{});
  share.LoadingEnded(0);
  share.LoadingEnded(0);  // a side that ends twice still waits for the other
  EXPECT_EQ(share.ClaimRows(rows).kind, ZoneInputShare::Kind::Take);
  share.LoadingEnded(1);
  EXPECT_EQ(share.ClaimRows(rows).kind, ZoneInputShare::Kind::Load);
}

}  // namespace
}  // namespace calc
