// own_electricity_bench.cpp: the zone-hour step in which a zone's own PV electricity replaces its
// delivered energy, as the delivered-energy pass runs it 8 760 times a zone and variant. The purpose
// names of the zone record were matched as new upper-case strings in every zone-hour (two made for each
// of the five slots against each of the five names) and the record's ten texts read each hour; now the
// pass reads the lists once and a slot is matched in place. Compared here: the slot match the old way
// and the new, and the whole step with the record read every hour and with the lists read once.
// Run: build/calc/energy/calc_energy_bench
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "calc/energy/own_electricity.h"
#include "calc/energy/own_electricity_use.h"
#include "calc/energy/own_electricity_use_cover.h"
#include "calc/model/energy_carriers.h"
#include "calc/run/recording_progress_view.h"

namespace calc {
namespace {

using common::records::ZoneRecord;

constexpr std::array<const char*, 5> kSlots = {"osvětlení", "pomocné energie a větrání", "vytápění",
                                               "přípravu teplé vody", "chlazení a úpravu vlhkosti"};

// The match as it was: both sides made anew, trimmed and folded, for every pair.
int PurposeByMadeStrings(std::string_view slot) {
  const std::string key = UpperAsciiTrimmed(slot);
  for (std::size_t p = 0; p < kSlots.size(); ++p)
    if (key == UpperAsciiTrimmed(kSlots[p])) return static_cast<int>(p);
  return -1;
}

void BM_SlotMatchMadeStrings(benchmark::State& state) {
  for (auto _ : state)
    for (const char* slot : kSlots) benchmark::DoNotOptimize(PurposeByMadeStrings(slot));
}
BENCHMARK(BM_SlotMatchMadeStrings);

void BM_SlotMatchInPlace(benchmark::State& state) {
  for (auto _ : state)
    for (const char* slot : kSlots) benchmark::DoNotOptimize(PurposeOfSlot(slot));
}
BENCHMARK(BM_SlotMatchInPlace);

// A PV zone with a grid and a gas entry, all five purposes listed, production in the hour.
struct PvZone {
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc;
  ZoneRecord record;

  PvZone() {
    CommandLine line;
    line.ZoneCount = 1;
    rc = std::make_unique<RunContext>(line, ui, view);
    Zone& z = rc->Zones.At(1);
    z.Zahrnout = true;
    z.fv_PanelyZadany = true;
    Zone_EnergyCarriers& c = rc->carriers.ZoneCarriers.at(0);
    c.aktivniFV_in = true;
    c.FV_Vyuziti = 1;
    for (std::size_t i = 0; i < kSlots.size(); ++i) record.set_text("fv_Ucel", kSlots[i], i);
    for (std::size_t i = 0; i < kSlots.size(); ++i) record.set_text("kvet_Ucel", kSlots[i], i);
  }
  void Hour() {
    Zone_EnergyCarriers& c = rc->carriers.ZoneCarriers.at(0);
    c.Pocet = 2;
    c.Typ[0].KodEN = 0;
    c.Typ[0].akt_ht_Qfuel = 900;
    c.Typ[0].akt_wt_Qfuel = 300;
    c.Typ[1].KodEN = 5;
    c.Typ[1].fNPE = 2.1f;
    c.Typ[1].akt_lt_Qfuel = 120;
    c.Typ[1].akt_ax_Qfuel = 30;
    rc->Zones.At(1).akt_Qfv = 400;
  }
};

void BM_OwnPvUseRecordEveryHour(benchmark::State& state) {
  PvZone zone;
  for (auto _ : state) {
    zone.Hour();
    UseOwnPVElectricity(*zone.rc, zone.rc->carriers.pools, 1, 300, zone.record);
    benchmark::DoNotOptimize(zone.rc->Zones.At(1).akt_QfvProExport);
  }
}
BENCHMARK(BM_OwnPvUseRecordEveryHour);

void BM_OwnPvUseListsReadOnce(benchmark::State& state) {
  PvZone zone;
  const ZoneOwnElectricityLists lists = OwnElectricityListsOf(zone.record);
  for (auto _ : state) {
    zone.Hour();
    UseOwnPVElectricity(*zone.rc, zone.rc->carriers.pools, 1, 300, zone.record, &lists.pv);
    benchmark::DoNotOptimize(zone.rc->Zones.At(1).akt_QfvProExport);
  }
}
BENCHMARK(BM_OwnPvUseListsReadOnce);

}  // namespace
}  // namespace calc
