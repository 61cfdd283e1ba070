// The sub-zone page and the zone rebuild over the example tasks: every stored sub-zone shown and
// stored again keeps its bytes, and a zone rebuilt from its sub-zones gets the same hourly file as the
// task window's regeneration of the same task.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/records/record_file.h"
#include "common/records/sub_zone_record.h"
#include "common/records/zone_file_name.h"
#include "main/pages/framework/solar_task_fixture.h"
#include "main/pages/subzones/frm_filebox33.h"
#include "main/pages/subzones/zone_from_subzones.h"
#include "main/taskstore/stored_task_record.h"
#include "main/taskwindow/hourly_regeneration.h"
#include "testsupport/headless_host.h"

namespace pages::subzones {
namespace {

namespace fs = std::filesystem;
namespace rec = common::records;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first cell in which two hourly files differ ("row r, column c: a | b"), "" when none does.
std::string FirstDifference(const fs::path& a, const fs::path& b) {
  platform::csv::CsvTable ta, tb;
  if (!main_hourly::LoadHourlyTable(ta, a) || !main_hourly::LoadHourlyTable(tb, b)) return "not loaded";
  for (int r = 0; r < 8760; ++r)
    for (int c = 0; c <= 68; ++c)
      if (ta.cell(r, c) != tb.cell(r, c))
        return "row " + std::to_string(r) + ", column " + std::to_string(c) + ": " + ta.cell(r, c) + " | " + tb.cell(r, c);
  return Contents(a) == Contents(b) ? "" : "the header";
}

class SubZoneExamplesTest : public testsupport::HeadlessTest, public SolarTaskFixture {
 protected:
  // A copy of the example in its own folder; the task base ("…/RodinnyDum.").
  std::string Copy(const std::string& example, const std::string& folder) {
    const fs::path to = dir.path() / folder;
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(fs::path(KALORIN_EXAMPLES_DIR) / example))
      fs::copy_file(entry.path(), to / entry.path().filename());
    return (to / (example + ".")).string();
  }
};

TEST_F(SubZoneExamplesTest, StoredSubZonesOfTheExamplesKeepTheirBytesWhenShownAndStored) {
  for (const char* example : {"RodinnyDum", "BytovyDum", "DvouzonovyDum"}) {
    const std::string base = Copy(example, std::string(example) + "_page");
    for (int zone = 1; fs::exists(rec::zone_file_path(base, 'D', zone)); ++zone) {
      const fs::path file = rec::zone_file_path(base, 'D', zone);
      const auto before = *rec::read_records<rec::SubZoneRecordLayout>(file);
      for (std::size_t n = 1; n <= before.size(); ++n) {
        SCOPED_TRACE(std::string(example) + " zone " + std::to_string(zone) + " sub-zone " + std::to_string(n));
        StubZonePage link(file.string());
        link.subZoneEdited = static_cast<int>(n);
        SubZonePageContext context;
        context.taskBase = base;
        context.zonePage = &link;
        frmFilebox33 page(rt, pageServices, context);
        page.load();
        page.StoreCurrentForm();
        const auto after = rec::read_records<rec::SubZoneRecordLayout>(file)->at(n - 1);
        const auto& was = before[n - 1];
        for (std::size_t b = 0; b < rec::SubZoneRecordLayout::kLength; ++b)
          if (was.bytes()[b] != after.bytes()[b]) {
            ADD_FAILURE() << "byte " << b << " changed";
            break;
          }
      }
    }
  }
}

TEST_F(SubZoneExamplesTest, AZoneRebuiltFromItsSubZonesGetsTheTaskWindowsHourlyFile) {
  for (const char* example : {"RodinnyDum", "BytovyDum", "DvouzonovyDum"}) {
    SCOPED_TRACE(example);
    const std::string window = Copy(example, std::string(example) + "_window");
    const std::string rebuilt = Copy(example, std::string(example) + "_rebuilt");
    const main_hourly::HourlyZoneTask by_window{host, window, taskstore::ReadTaskRecordForOutputs(host, window), ','};
    taskwindow::CheckZoneHourlyFiles(by_window);
    const main_hourly::HourlyZoneTask by_rebuild{host, rebuilt, taskstore::ReadTaskRecordForOutputs(host, rebuilt), ','};
    for (int zone = 1; fs::exists(rec::zone_file_path(rebuilt, 'D', zone)); ++zone) {
      ASSERT_EQ(RecalculateZoneFromSubZones(by_rebuild, zone, {}), ZoneRebuild::kRebuilt);
      EXPECT_EQ(FirstDifference(by_window.hourly_file(zone), by_rebuild.hourly_file(zone)), "") << "zone " << zone;
    }
  }
}

}  // namespace
}  // namespace pages::subzones
