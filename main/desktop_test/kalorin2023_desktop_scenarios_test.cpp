// kalorin2023_desktop_scenarios_test.cpp: scenarios of the example task on a real X display, each a
// run of Kalorin2023 with its scripted check (KALORIN_DESKTOP_SCENARIO) and the calculation module
// beside it, under a Czech locale: the task is calculated as it is, changed on its pages as a user
// would, calculated again. Each scenario keeps its screenshots in <build>/main/desktop_test/scenarios/.
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "main/desktop_test/desktop_run.h"
#include "main/pages/subzones/subzone_page_fixture.h"

namespace {

using namespace desktop_run;

class Kalorin2023DesktopScenario : public Kalorin2023DesktopFlow {
 protected:
  void SetUp() override {
    Kalorin2023DesktopFlow::SetUp();
    if (IsSkipped()) return;
    // The user has switched the start dialog off: the check opens the task as from the recent files.
    platform::settings::SettingsStore store(config_);
    ASSERT_TRUE(store.save("Kalorin2023OXA", "Settings", "FirstDialog", "1"));
  }

  std::map<std::string, std::string> Run(const std::string& scenario) {
    const fs::path task = tasks_ / "RodinnyDum.kux";
    const std::optional<int> code = RunWithTimeLimit(
        {xvfb_run_->string(), "-a", "-s", "-screen 0 1280x1024x24", (bin_ / "Kalorin2023").string()},
        ProgramEnvironment(config_, out_,
                           {"KALORIN_DESKTOP_TASK=" + task.string(), "KALORIN_DESKTOP_SCENARIO=" + scenario,
                            "LANG=cs_CZ.UTF-8", "LC_ALL=cs_CZ.UTF-8"}));
    auto report = ReadReport(out_ / "check.txt");
    // The screenshots stay for a look: the next scenario starts from a fresh run folder.
    const fs::path kept = run_.parent_path() / "scenarios" / scenario;
    fs::remove_all(kept);
    fs::create_directories(kept.parent_path());
    fs::copy(out_, kept, fs::copy_options::recursive);
    EXPECT_TRUE(code.has_value()) << "the program did not end within the time limit";
    if (code) EXPECT_EQ(*code, 0);
    return report;
  }

  // The calculation ran before and after the change and its results changed.
  static void ExpectResultsChanged(const std::map<std::string, std::string>& report) {
    ASSERT_EQ(report.count("before_results"), 1u);
    ASSERT_EQ(report.count("after_results"), 1u);
    for (const char* run : {"before_results", "after_results"})
      EXPECT_NE(report.at(run).find("Qfuel"), std::string::npos) << run << ": " << report.at(run);
    EXPECT_NE(report.at("before_delivered"), "<none>");
    EXPECT_NE(report.at("before_delivered"), report.at("after_delivered"));
    EXPECT_NE(report.at("before_results"), report.at("after_results"));
  }
};

// The family house's dwelling edited with its contractual profile kept, and an office added with the
// task's own profile: the zone's sub-zones, its hourly file as the task window regenerates it, and
// the calculation's results follow; so they do when the own profile changes on its page.
TEST_F(Kalorin2023DesktopScenario, SubZonesWithContractualAndOwnProfilesReachTheCalculation) {
  const std::string base = (tasks_ / "RodinnyDum.").string();
  ASSERT_TRUE(common::records::write_records<common::records::UsageProfileRecordLayout>(
      common::records::task_file_path(base, "DT9"),
      std::vector<common::records::UsageProfileRecord>{pages::subzones::OfficeProfile()}));
  const auto report = Run("subzones");
  ASSERT_EQ(report.count("result"), 1u) << "the check left no report";
  ASSERT_EQ(report.at("result"), "ok");
  EXPECT_EQ(report.at("dwelling_profile"), "Smluvní profil: Obytné zóny - rodinný dům - prostor bytu");
  EXPECT_EQ(report.at("office_profile"), "Kancelář");
  EXPECT_EQ(report.at("subzones"), "2");
  EXPECT_EQ(report.at("subzone2_profile"), "Kancelář");
  EXPECT_EQ(report.at("hourly_equals_regeneration"), "1");
  ExpectResultsChanged(report);
  // The profile's 5 m2 a person instead of 10: the office's 100 m2 hold 20 persons.
  EXPECT_EQ(report.at("profile_floor_per_person"), "10,0");
  EXPECT_EQ(report.at("office_persons_after_profile"), "20");
  EXPECT_EQ(report.at("hourly_equals_regeneration_after_profile"), "1");
  EXPECT_NE(report.at("profile_delivered"), report.at("after_delivered"));
  for (const char* shot : {"s38-dwelling.png", "s38-office.png", "s38-zone-page.png", "s38-profile.png"})
    ExpectScreenshot(report, shot, {300, 200}, {1280, 1024});
}

// A second heating system with monthly shares of the two, further hot-water needs entered in their
// dialog and the zone's heat capacity taken from its auxiliary calculation: the zone's hourly file as
// the task window regenerates it, and the calculation's results follow.
TEST_F(Kalorin2023DesktopScenario, MonthlySystemSharesHotWaterNeedsAndHeatCapacityReachTheCalculation) {
  const auto report = Run("systems");
  ASSERT_EQ(report.count("result"), 1u) << "the check left no report";
  ASSERT_EQ(report.at("result"), "ok");
  // The second heating system takes July to December: the first's annual share is its days' share.
  EXPECT_NE(report.at("second_system_source_name"), "");
  EXPECT_EQ(report.at("monthly_shares"), "49,6");
  EXPECT_EQ(report.at("further_hot_water_january"), "500");
  EXPECT_NE(report.at("capacity_calculated"), "0");
  EXPECT_NE(report.at("capacity_before"), report.at("capacity_after"));
  EXPECT_EQ(report.at("help_has_text"), "1");
  EXPECT_EQ(report.at("hourly_equals_regeneration"), "1");
  ExpectResultsChanged(report);
  for (const char* shot : {"s35-second-source.png", "s35-monthly-shares.png", "s35-heating-systems.png",
                           "s35-further-hot-water.png", "s35-heat-capacity.png", "s35-help.png", "s35-zone-page.png"})
    ExpectScreenshot(report, shot, {300, 200}, {1280, 1024});
}

}  // namespace
