// subzone_profile_close_bench.cpp: the usage-profile page's closing after an own profile changed, at
// 10 zones of two sub-zones each that use it: every sub-zone file rewritten once, then every zone
// rebuilt from its sub-zones (zone record, hourly file through the shared column writers), headless.
// Goal: a few seconds for the whole closing. Beside it the same ten zones with two dwellings of the
// contractual family-house profile each, whose day types come from the profile file's calendar (the
// file is parsed once, not once a day).
#include <benchmark/benchmark.h>

#include <string>

#include "common/records/sub_zone_record.h"
#include "common/records/usage_profile_record.h"
#include "common/records/zone_record.h"
#include "main/hourly/zone_hourly_task.h"
#include "main/pages/subzones/own_profile_propagation.h"
#include "main/pages/subzones/subzone_page_fixture.h"
#include "main/pages/subzones/subzone_profiles.h"
#include "main/pages/subzones/zone_from_subzones.h"
#include "platform/host/scripted_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace {

namespace rec = common::records;

constexpr int kZones = 10;

void BM_OwnProfileCloseAtTenZones(benchmark::State& state) {
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder(dir.path(), "Dum");
  builder.add<rec::UsageProfileRecordLayout>(pages::subzones::OfficeProfile());
  for (int zone = 1; zone <= kZones; ++zone) {
    builder.add<rec::ZoneRecordLayout>().set_text("Nazev", "Zóna " + std::to_string(zone));
    for (int s = 0; s < 2; ++s) {
      auto r = pages::subzones::Dwelling();
      r.set_u8("SubZoneKind", 1);
      r.set_u8("ProfileKind", 1);
      r.set_text("OwnProfileName", "Kancelář");
      builder.add_to_zone<rec::SubZoneRecordLayout>(zone, r);
    }
  }
  builder.write();
  vbf::ScriptedHost host;
  const std::vector<rec::UsageProfileRecord> profiles{pages::subzones::OfficeProfile()};
  main_hourly::HourlyZoneTask task{host, builder.base().string(), builder.task(), ','};
  task.report_failures = false;
  for (auto _ : state) {
    const auto outcome = pages::subzones::PropagateOwnProfiles(host, builder.base(), profiles, false);
    for (int zone : outcome->rewritten_zones) (void)pages::subzones::RecalculateZoneFromSubZones(task, zone, {});
  }
  state.counters["zones"] = kZones;
}
BENCHMARK(BM_OwnProfileCloseAtTenZones)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ContractualZoneRebuildAtTenZones(benchmark::State& state) {
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder(dir.path(), "Dum");
  vbf::ScriptedHost host;
  for (int zone = 1; zone <= kZones; ++zone) {
    builder.add<rec::ZoneRecordLayout>().set_text("Nazev", "Zóna " + std::to_string(zone));
    for (int s = 0; s < 2; ++s) {
      auto r = pages::subzones::Dwelling();
      (void)pages::subzones::ApplyStandardProfileToSubZone(host, r, 0);
      builder.add_to_zone<rec::SubZoneRecordLayout>(zone, r);
    }
  }
  builder.write();
  main_hourly::HourlyZoneTask task{host, builder.base().string(), builder.task(), ','};
  task.report_failures = false;
  for (auto _ : state)
    for (int zone = 1; zone <= kZones; ++zone) (void)pages::subzones::RecalculateZoneFromSubZones(task, zone, {});
  state.counters["zones"] = kZones;
}
BENCHMARK(BM_ContractualZoneRebuildAtTenZones)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
