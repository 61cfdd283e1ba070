// The sub-zone page and the zone rebuild over the example tasks: every stored sub-zone shown and
// stored again keeps its bytes, and a zone rebuilt from its sub-zones gets the same hourly file as the
// task window's regeneration of the same task.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/records/record_file.h"
#include "common/records/sub_zone_record.h"
#include "common/records/usage_profile_record.h"
#include "common/records/zone_record.h"
#include "common/records/zone_file_name.h"
#include "main/ui/solar_task_fixture.h"
#include "main/pages/subzones/frm_filebox33.h"
#include "main/pages/subzones/own_profile_propagation.h"
#include "main/pages/subzones/subzone_page_fixture.h"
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

// ... and the zone record it writes is the example's: the examples hold what the pages give.
TEST_F(SubZoneExamplesTest, AZoneRebuiltFromItsSubZonesGetsTheTaskWindowsHourlyFileAndKeepsItsRecord) {
  for (const char* example : {"RodinnyDum", "BytovyDum", "DvouzonovyDum"}) {
    SCOPED_TRACE(example);
    const std::string window = Copy(example, std::string(example) + "_window");
    const std::string rebuilt = Copy(example, std::string(example) + "_rebuilt");
    const main_hourly::HourlyZoneTask by_window{host, window, taskstore::ReadTaskRecordForOutputs(host, window), ','};
    taskwindow::CheckZoneHourlyFiles(by_window);
    const main_hourly::HourlyZoneTask by_rebuild{host, rebuilt, taskstore::ReadTaskRecordForOutputs(host, rebuilt), ','};
    const auto shipped = *rec::read_records<rec::ZoneRecordLayout>(rec::task_file_path(window, "DT2"));
    for (int zone = 1; fs::exists(rec::zone_file_path(rebuilt, 'D', zone)); ++zone) {
      ASSERT_EQ(RecalculateZoneFromSubZones(by_rebuild, zone, {}), ZoneRebuild::kRebuilt);
      EXPECT_EQ(FirstDifference(by_window.hourly_file(zone), by_rebuild.hourly_file(zone)), "") << "zone " << zone;
      const auto record = rec::read_records<rec::ZoneRecordLayout>(rec::task_file_path(rebuilt, "DT2"))->at(zone - 1);
      const auto& was = shipped[static_cast<std::size_t>(zone - 1)];
      for (const rec::Field& f : rec::ZoneRecordLayout::kFields)
        EXPECT_TRUE(std::equal(was.bytes().begin() + f.offset, was.bytes().begin() + f.offset + f.bytes(),
                               record.bytes().begin() + f.offset))
            << "zone " << zone << ", field " << f.name;
    }
  }
}

// The family house as a user changes it: its dwelling edited, an office with an own profile added,
// then the office's profile changed on the usage-profile page. After each step the zone rebuilt from
// its sub-zones has the hourly file the task window's regeneration gives the same task, and the
// zone record follows the new use.
TEST_F(SubZoneExamplesTest, AnOwnProfileSubZoneAddedToTheFamilyHouseReachesTheZoneAndItsHourlyFile) {
  const std::string base = Copy("RodinnyDum", "scenario");
  const fs::path sub_zones = rec::zone_file_path(base, 'D', 1);
  ASSERT_TRUE(rec::write_records<rec::UsageProfileRecordLayout>(rec::task_file_path(base, "DT9"),
                                                               std::vector<rec::UsageProfileRecord>{OfficeProfile()}));
  const auto zone_record = [&] { return rec::read_records<rec::ZoneRecordLayout>(rec::task_file_path(base, "DT2"))->at(0); };
  const float persons_before = zone_record().f32("VypoctenyPocetOsob");
  const auto open = [&](StubZonePage& link) -> std::unique_ptr<frmFilebox33> {
    SubZonePageContext context;
    context.taskBase = base;
    context.zonePage = &link;
    auto page = std::make_unique<frmFilebox33>(rt, pageServices, context);
    page->load();
    return page;
  };
  // Rebuilt as the page's closing leaves it, and regenerated by the task window on a copy.
  const auto rebuilt_equals_regeneration = [&](const char* folder) {
    const main_hourly::HourlyZoneTask task{host, base, taskstore::ReadTaskRecordForOutputs(host, base), ','};
    ASSERT_EQ(RecalculateZoneFromSubZones(task, 1, {}), ZoneRebuild::kRebuilt);
    const fs::path copy = dir.path() / folder;
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(fs::path(base).parent_path()))
      if (entry.path().extension() != ".csv") fs::copy_file(entry.path(), copy / entry.path().filename());
    const std::string window = (copy / "RodinnyDum.").string();
    const main_hourly::HourlyZoneTask by_window{host, window, taskstore::ReadTaskRecordForOutputs(host, window), ','};
    taskwindow::CheckZoneHourlyFiles(by_window);
    EXPECT_EQ(FirstDifference(task.hourly_file(1), by_window.hourly_file(1)), "");
  };

  StubZonePage dwelling(sub_zones.string());
  dwelling.subZoneEdited = 1;
  auto page = open(dwelling);
  ASSERT_EQ(page->cmbProfilCSN_ObytZony.listIndex(), 0);
  page->txtNumber[3].setText("100");
  page->RecalculateFromControls();
  ASSERT_TRUE(page->unload());

  StubZonePage office(sub_zones.string());
  page = open(office);
  page->txtNumber[0].setText("300");
  page->txtNumber[2].setText("110");
  page->txtNumber[3].setText("100");
  page->RecalculateFromControls();
  page->cmbTypZony.setListIndex(1);
  page->cmbTypProfilu.setListIndex(1);
  page->cmbProfilVlastni.setListIndex(0);
  host.expectMsgBox(vbf::Title("Konec práce s formulářem"), vbf::MsgResult::Yes);
  ASSERT_TRUE(page->unload());
  page.reset();
  const auto stored = *rec::read_records<rec::SubZoneRecordLayout>(sub_zones);
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_FLOAT_EQ(stored[0].f32("InternalFloorSpace"), 100.0f);
  EXPECT_EQ(std::string(stored[1].text("OwnProfileName")), "Kancelář");
  rebuilt_equals_regeneration("after_the_page");
  EXPECT_GT(zone_record().f32("VypoctenyPocetOsob"), persons_before);  // the office's 10 persons join the dwelling's

  auto changed = OfficeProfile();
  changed.set_f32("FloorAreaPerPerson", 5.0f);
  const auto outcome = PropagateOwnProfiles(host, base, {changed}, false);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->rewritten_zones, std::vector<int>{1});
  EXPECT_FLOAT_EQ(rec::read_records<rec::SubZoneRecordLayout>(sub_zones)->at(1).f32("MaxPersons"), 20.0f);
  const float persons_with_office = zone_record().f32("VypoctenyPocetOsob");
  rebuilt_equals_regeneration("after_the_profile");
  EXPECT_NEAR(zone_record().f32("VypoctenyPocetOsob"), persons_with_office + 10.0f, 0.01f);
}

}  // namespace
}  // namespace pages::subzones
