// The construction-type page's file walks at scale: the in-use marks of a load and the closing's
// propagation over 200 types and 99 zones (20 opaque constructions and a ground-contact record per
// zone). Each walks the zone files once, whatever the number of types.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/records/composition_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/zone_record.h"
#include "main/pages/constructiontypes/composition_propagation.h"
#include "main/pages/constructiontypes/composition_references.h"
#include "main/ui/type_references.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace {

namespace rec = common::records;

constexpr int kTypes = 200;
constexpr int kZones = 99;

// Holds one task on disk plus its construction types in memory. The constructor body runs after
// the members below are initialised, so it can already use the builder and the list.
struct LargeTask {
  LargeTask() {
    for (int t = 0; t < kTypes; ++t) {
      auto r = rec::new_composition_record();
      r.set_text("Nazev", "Konstrukce " + std::to_string(t));
      r.set_f32("Rsi", 0.13f);
      r.set_f32("Rse", 0.04f);
      r.set_i16("Pouzit", 1, 0);
      // Gives each type its own value, from 0.1 for t = 0 to 0.299 for t = 199.
      r.set_f32("D", 0.1f + 0.001f * t, 0);
      r.set_f32("La", 0.04f, 0);
      types.push_back(r);
    }
    for (int z = 1; z <= kZones; ++z) {
      builder.add<rec::ZoneRecordLayout>().set_f32("Tim", 20.0f);
      // Zone 1 names types 20 to 39 and zone 10 wraps to 0 to 19, so ten zones in a row reference
      // all 200 types.
      for (int k = 0; k < 20; ++k)
        builder.add_to_zone<rec::OpaqueRecordLayout>(z).set_text("TypeName", "Konstrukce " + std::to_string((z * 20 + k) % kTypes));
      // Zone numbers 1 to 99 stay below kTypes, so each name matches a type; with 200 or more
      // zones some would not.
      builder.add_to_zone<rec::FloorRecordLayout>(z).set_text("CompositionName", "Konstrukce " + std::to_string(z));
    }
    builder.write();
  }
  // Must stay declared before the builder, whose initialiser reads its path.
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Velka"};
  std::vector<rec::CompositionRecord> types;
};

LargeTask& Task() {
  // Built on the first call, outside the timed loops, then shared by both benches.
  static LargeTask task;
  return task;
}

void BM_InUseMarks(benchmark::State& state) {
  LargeTask& task = Task();
  for (auto _ : state) {
    auto names = pages::ReadReferencedNames(task.builder.base(), constructiontypes::CompositionReferenceFields());
    benchmark::DoNotOptimize(names.names.size());
  }
}
BENCHMARK(BM_InUseMarks)->Unit(benchmark::kMillisecond);

void BM_ClosingPropagation(benchmark::State& state) {
  LargeTask& task = Task();
  bool unreadable = false;
  // Read once before the loop, so the timing covers the propagation without this step.
  const auto temperature = constructiontypes::ZoneTemperaturesOf(task.builder.base(), unreadable);
  for (auto _ : state) {
    auto result = constructiontypes::PropagateCompositions(task.builder.base(), task.types, temperature);
    benchmark::DoNotOptimize(result.envelopeChanged);
  }
}
BENCHMARK(BM_ClosingPropagation)->Unit(benchmark::kMillisecond);

}  // namespace
