// The three builders of a zone's hourly file write the same cells: the zone page's builder after a
// change of the sub-zones, the page's closing rebuild of a deleted file, and the task window's
// regeneration before a calculation. The table runs over the bundled examples and a small task whose
// zones have one, two and three sub-zones (residential with persons from the floor area, other than
// residential, humidified and dehumidified). Each zone's file is also held against its golden record,
// golden/hourly_builders.txt: per task and zone the size and a 64-bit FNV-1a digest of its bytes.
// To record it again after a deliberate change, run with KALORIN_GOLDEN_OUT=<folder>.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "main/hourly/hourly_zone_header.h"
#include "main/hourly/system_shares.h"
#include "main/hourly/zone_columns_rebuild.h"
#include "main/hourly/test_sub_zone.h"
#include "main/hourly/zone_hourly_test_support.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "main/taskstore/stored_task_record.h"
#include "main/taskwindow/hourly_regeneration.h"
#include "platform/host/scripted_host.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"

namespace pages::zone {
namespace {

namespace fs = std::filesystem;
using common::records::SubZoneRecord;
using common::records::SubZoneRecordLayout;
using common::records::ZoneRecord;
using common::records::ZoneRecordLayout;
using testing::CompleteZone;

constexpr int kHours = 8760, kColumns = 69;
constexpr int kFirstShare = 16, kLastShare = 63;  // the systems' shares: not the page builder's columns

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Digest(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// ---- The small task: zone 1 of one sub-zone, zone 2 of two, zone 3 of three ----

// An included own-profile sub-zone with constant schedules.
SubZoneRecord SubZone(const char* name, uint8_t kind, float volume, float area) {
  SubZoneRecord r = main_hourly::test::OwnProfileSubZone(volume, area);
  r.set_text("Name", name);
  r.set_u8("SubZoneKind", kind);
  r.set_f32("DesignInternalTemperature", 20);
  r.set_f32("HeatingSetpoint.Values", 20, 0);
  r.set_f32("CoolingSetpoint.Values", 26, 0);
  r.set_f32("NaturalVentilation.Values", 0.5f, 0);
  r.set_f32("PeopleGains.Values", 3, 0);
  r.set_f32("ApplianceGains.Values", 2.5f, 0);
  r.set_f32("MoistureProduction.Values", 1.5f, 0);
  return r;
}

// Residential, persons from the floor area per person with its dwellings, its own hot water.
SubZoneRecord Dwelling(float area, float per_person, float dwellings, float own_hot_water) {
  SubZoneRecord r = SubZone("Byt", common::records::sub_zone::kResidential, 2.6f * area, area);
  main_hourly::test::SetPersonsFromFloorArea(r, per_person, dwellings, own_hot_water);
  r.set_f32("HotWater.DrawOffShares", 100, 0);
  // Working days 21 °C by day and 18 at night, weekends 20 all day.
  r.set_u8("HeatingSetpoint.Mode", 2);
  for (int h = 0; h < 24; ++h) {
    r.set_f32("HeatingSetpoint.DayProfiles", h >= 6 && h < 22 ? 21.0f : 18.0f, h);
    r.set_f32("HeatingSetpoint.DayProfiles", 20, 24 + h);
    r.set_f32("HeatingSetpoint.DayProfiles", 20, 48 + h);
  }
  return r;
}

// Other than residential, its persons entered.
SubZoneRecord Other(const char* name, float volume, float area, float persons) {
  SubZoneRecord r = SubZone(name, common::records::sub_zone::kNonResidential, volume, area);
  r.set_u8("PersonsMode", 1);
  r.set_f32("MaxPersons", persons);
  return r;
}

// An office cooled below the heating set point in winter months.
SubZoneRecord Office() {
  SubZoneRecord r = Other("Kancelář", 180, 60, 6);
  r.set_f32("DesignInternalTemperature", 22);
  r.set_f32("HeatingSetpoint.Values", 22, 0);
  r.set_u8("CoolingSetpoint.Mode", 1);
  for (int m = 1; m <= 12; ++m) r.set_f32("CoolingSetpoint.Values", m >= 4 && m <= 9 ? 25.0f : 10.0f, m);
  r.set_f32("ApplianceGains.Values", 12, 0);
  return r;
}

// Humidified and dehumidified; the required maximum lies below the minimum in winter.
SubZoneRecord ConditionedStore() {
  SubZoneRecord r = Other("Archiv", 90, 30, 1);
  r.set_u8("Humidified", 1);
  r.set_u8("Dehumidified", 1);
  r.set_u8("MinHumidity.Mode", 1);
  for (int m = 1; m <= 12; ++m) r.set_f32("MinHumidity.Values", m <= 3 || m >= 11 ? 50.0f : 35.0f, m);
  r.set_f32("MaxHumidity.Values", 45, 0);
  return r;
}

// The zone record's own inputs of columns 11 to 13: supply-air differences, further gains, extra hot water.
ZoneRecord ZoneWithMonthlyInputs(const std::string& name, float scale) {
  ZoneRecord r = CompleteZone(name);
  r.set_u8("Vymenik", 1);
  for (std::size_t m = 0; m < 12; ++m) {
    r.set_f32("IntPrirozVetraniMimoProvoz_m", 0.5f * scale * static_cast<float>(m), m);
    r.set_f32("PridavnyZisk", 100.0f * scale + static_cast<float>(m), m);
    r.set_f32("tv_AtypPotreba", 72.0f * scale * static_cast<float>(m % 3), m);
  }
  return r;
}

void WriteSubZoneTask(testing::ZonePageTask& task, testsupport::TaskBuilder& builder) {
  builder.task().set_i16("PrvniDen", 2);  // 1 January a Wednesday
  for (int zone = 1; zone <= 3; ++zone) builder.add<ZoneRecordLayout>();
  builder.add_to_zone<SubZoneRecordLayout>(1, Dwelling(150, 40, 1, 30));
  builder.add_to_zone<SubZoneRecordLayout>(2, Dwelling(120, 30, 2, 80));
  builder.add_to_zone<SubZoneRecordLayout>(2, Office());
  builder.add_to_zone<SubZoneRecordLayout>(3, Dwelling(300, 30, 1, 0));
  builder.add_to_zone<SubZoneRecordLayout>(3, Office());
  builder.add_to_zone<SubZoneRecordLayout>(3, ConditionedStore());
  builder.write();
  task.WriteZones({ZoneWithMonthlyInputs("Byt", 1), ZoneWithMonthlyInputs("Byt a kancelář", 2),
                   ZoneWithMonthlyInputs("Byt, kancelář a archiv", 3)});
}

// ---- The table ----

struct BuilderTask {
  const char* name;
  const char* example;         // a bundled example copied in, or nullptr for the small task
  std::vector<int> raises;     // per zone: the boxes the page shows of raised values (0 or 1)
};

const BuilderTask kTasks[] = {
    {"RodinnyDum", "RodinnyDum", {0}},
    {"DvouzonovyDum", "DvouzonovyDum", {0, 0}},
    {"BytovyDum", "BytovyDum", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Podzony", nullptr, {0, 1, 1}},
};

class ZoneHourlyBuildersTest : public testsupport::HeadlessTest, public ::testing::WithParamInterface<BuilderTask> {
 protected:
  void SetUp() override {
    const BuilderTask& t = GetParam();
    if (t.example == nullptr) {
      WriteSubZoneTask(task, builder);
    } else {
      const fs::path folder = fs::path(KALORIN_EXAMPLES_DIR) / t.example;
      const std::string prefix = std::string(t.example) + ".";
      for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(prefix, 0) == 0)
          fs::copy_file(entry.path(), task.base + file.substr(prefix.size()), fs::copy_options::overwrite_existing);
      }
      task.zoneCount = static_cast<int16_t>(fs::file_size(task.base + "DT2") / ZoneRecord::kLength);
    }
    ASSERT_EQ(static_cast<std::size_t>(task.zoneCount), t.raises.size());
    task.state.options.CheckFormsOnClose = false;
    hourly = std::make_shared<main_hourly::HourlyZoneTask>(main_hourly::HourlyZoneTask{
        host, task.base, taskstore::ReadTaskRecordForOutputs(host, task.base), task.services().decimalSeparator()});
  }

  int zones() const { return task.zoneCount; }
  fs::path File(int zone) const { return hourly->hourly_file(zone); }
  // Each zone's file moved aside under `suffix`.
  void MoveFilesAside(const char* suffix) {
    for (int zone = 1; zone <= zones(); ++zone) fs::rename(File(zone), Aside(zone, suffix));
  }
  fs::path Aside(int zone, const char* suffix) const { return File(zone).string() + suffix; }

  // The page on `zone`; with `closing` it rebuilds missing files when it closes, as the program's page does.
  std::unique_ptr<frmFilebox2> Page(int zone, bool closing) {
    ZonePageContext context = task.context();
    context.startZone = zone;
    context.hourlyTask = hourly;
    if (closing) {
      context.createHourlyFile = [this](int z) { return !main_hourly::SetHourlyZoneHeader(hourly->hourly_file(z)); };
      context.rebuildHourlyFile = [this](const ZoneRecord& r, int z) { main_hourly::RebuildZoneColumns(*hourly, r, z); };
      context.rebuildHourlyShares = [this](const ZoneRecord& r, int z, const std::function<void(double)>& part) {
        main_hourly::WriteSystemShareColumns(*hourly, r, z, part);
      };
    }
    auto page = std::make_unique<frmFilebox2>(rt, task.services(), std::move(context));
    page->show();
    host.idle();
    return page;
  }

  // The page builds every zone as after a change of its sub-zones and stores it.
  void BuildOnThePage() {
    for (int zone = 1; zone <= zones(); ++zone) {
      auto page = Page(zone, false);
      EXPECT_EQ(page->CurrentForm(), zone);
      if (GetParam().raises[static_cast<std::size_t>(zone - 1)] != 0) host.expectMsgBox(vbf::Title("Nepřípustné zadání"));
      page->BuildZoneHourlyData();
      ASSERT_TRUE(fs::exists(File(zone))) << "zone " << zone;
      ASSERT_TRUE(page->unload());
    }
  }

  static void ExpectSameCells(const fs::path& expected, const fs::path& actual, bool shares, const char* builder,
                              int zone) {
    platform::csv::CsvTable a, b;
    ASSERT_TRUE(main_hourly::LoadHourlyTable(a, expected));
    ASSERT_TRUE(main_hourly::LoadHourlyTable(b, actual));
    ASSERT_EQ(a.row_count(), b.row_count()) << builder << ", zone " << zone;
    for (int row = 0; row < kHours; ++row)
      for (int column = 0; column < kColumns; ++column)
        if (shares || column < kFirstShare || column > kLastShare)
          ASSERT_EQ(a.cell(row, column), b.cell(row, column))
              << builder << ", zone " << zone << ", hour " << row + 1 << ", column " << column;
  }

  testing::ZonePageTask task;
  testsupport::TaskBuilder builder{task.tasks, "Dum"};
  std::shared_ptr<main_hourly::HourlyZoneTask> hourly;
};

TEST_P(ZoneHourlyBuildersTest, PageClosingAndTaskWindowWriteTheSameCells) {
  // The page's builder first: it stores the zone totals the other two read from the zone file.
  BuildOnThePage();
  MoveFilesAside(".page");
  taskwindow::CheckZoneHourlyFiles(*hourly);
  MoveFilesAside(".taskwindow");
  auto closing = Page(1, true);
  ASSERT_TRUE(closing->unload());

  std::ostringstream record;
  for (int zone = 1; zone <= zones(); ++zone) {
    const std::string task_window = ReadFile(Aside(zone, ".taskwindow"));
    ExpectSameCells(Aside(zone, ".taskwindow"), Aside(zone, ".page"), false, "page builder", zone);
    EXPECT_TRUE(task_window == ReadFile(File(zone))) << "closing rebuild, zone " << zone;
    record << GetParam().name << " " << zone << " " << task_window.size() << " " << Digest(task_window) << "\n";
  }

  // The golden record: this task's lines of it.
  std::string golden;
  {
    std::istringstream all(ReadFile(fs::path(ZONE_GOLDEN_DIR) / "hourly_builders.txt"));
    for (std::string line; std::getline(all, line);)
      if (line.rfind(std::string(GetParam().name) + " ", 0) == 0) golden += line + "\n";
  }
  if (const char* out = std::getenv("KALORIN_GOLDEN_OUT"); out != nullptr && *out != '\0') {
    fs::create_directories(out);
    std::ofstream(fs::path(out) / (std::string(GetParam().name) + ".txt"), std::ios::binary) << record.str();
  }
  EXPECT_EQ(record.str(), golden);
}

INSTANTIATE_TEST_SUITE_P(Tasks, ZoneHourlyBuildersTest, ::testing::ValuesIn(kTasks),
                         [](const ::testing::TestParamInfo<BuilderTask>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pages::zone
