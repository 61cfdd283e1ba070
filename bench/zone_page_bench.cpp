// zone_page_bench.cpp: one navigation step of the zone page at 99 zones (store the shown zone, read
// and show the next one, rebuild the zone list with its marks from the zone file read once), headless.
// Goal: well under 100 ms a step.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "platform/host/scripted_host.h"
#include "platform/forms/runtime.h"

namespace {

using pages::zone::testing::CompleteZone;

void BM_ZonePageNavigationStep(benchmark::State& state) {
  std::vector<common::records::ZoneRecord> zones;
  for (int n = 1; n <= 99; ++n) zones.push_back(CompleteZone("Zóna " + std::to_string(n)));
  pages::zone::testing::ZonePageTask task(zones);
  vbf::ScriptedHost host;
  vbf::Runtime rt(host);
  auto page = std::make_unique<pages::zone::frmFilebox2>(rt, task.services(), task.context());
  page->show();
  host.idle();
  for (auto _ : state) {
    if (page->CurrentForm() == page->FormCount()) page->GoToFirstForm();
    else page->GoToNextForm();
  }
  state.counters["zones"] = page->FormCount();
}
BENCHMARK(BM_ZonePageNavigationStep)->Unit(benchmark::kMillisecond);

}  // namespace
