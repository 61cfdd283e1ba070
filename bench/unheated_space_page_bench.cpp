// unheated_space_page_bench.cpp: one navigation step of the unheated-space page between two full
// forms (every row of the six groups in use): the form stored (all controls gathered through the
// record buffer), the next one read and shown with its type lists, window lists and net areas, headless.
// Goal: a step the user does not wait for (well under 100 ms).
#include <benchmark/benchmark.h>

#include "main/pages/unheated/unheated_space_page_fixture.h"
#include "platform/forms/runtime.h"
#include "platform/host/scripted_host.h"

namespace {

namespace rec = common::records;

rec::UnheatedSpaceRecord FullSpace(const char* name) {
  auto r = pages::unheated::Garage();
  r.set_text("SpaceName", name);
  for (std::size_t i = 0; i < rec::unheated_space::kItems; ++i) {
    for (const char* in : {"OpaqueInUse_i", "GlazedInUse_i", "BridgeInUse_i", "OpaqueInUse_e", "GlazedInUse_e",
                           "BridgeInUse_e"})
      pages::unheated::Slot(in, i).setNumber(r.mutable_bytes(), 1);
    r.set_text("OpaqueName_i", "Stěna k garáži", i), r.set_text("OpaqueName_e", "Obvodová stěna", i);
    r.set_text("GlazedName_i", "Dveře", i), r.set_text("GlazedName_e", "Okno", i);
    r.set_i16("OpaqueEntryMode_i", 1, i), r.set_i16("OpaqueEntryMode_e", 1, i);
    r.set_f32("OpaqueWidth_i", 4, i), r.set_f32("OpaqueHeight_i", 2.5f, i);
    r.set_f32("OpaqueWidth_e", 6, i), r.set_f32("OpaqueHeight_e", 3, i);
    r.set_f32("GlazedA_i", 1.5f, i), r.set_f32("GlazedCount_i", 1, i), r.set_f32("GlazedU_i", 1.2f, i);
    r.set_f32("GlazedA_e", 1.5f, i), r.set_f32("GlazedCount_e", 1, i), r.set_f32("GlazedU_e", 1.2f, i);
    r.set_i16("OpaqueWindows_i", static_cast<int16_t>(i), rec::unheated_space::window_slot(i, 0));
    r.set_i16("OpaqueWindows_e", static_cast<int16_t>(i), rec::unheated_space::window_slot(i, 0));
    r.set_text("BridgeName_i", "Kout", i), r.set_f32("BridgeL_i", 2.5f, i), r.set_f32("BridgePsi_i", 0.05f, i);
    r.set_text("BridgeName_e", "Kout", i), r.set_f32("BridgeL_e", 2.5f, i), r.set_f32("BridgePsi_e", 0.05f, i);
  }
  return r;
}

struct Fixture : pages::unheated::UnheatedSpaceTaskFixture {
  Fixture() {
    state.options.CheckFormsOnClose = false;
    const std::vector<rec::UnheatedSpaceRecord> forms = {FullSpace("Garáž"), FullSpace("Zádveří")};
    (void)rec::write_records<rec::UnheatedSpaceRecordLayout>(spaceFile(), forms);
  }
};

void BM_UnheatedSpacePageStep(benchmark::State& state) {
  Fixture f;
  vbf::ScriptedHost host;
  vbf::Runtime rt(host);
  pages::frmFilebox6 page(rt, f.pageServices, f.Context(f.spaceFile()));
  page.show();
  host.idle();
  bool forward = true;
  for (auto _ : state) {
    if (forward) page.GoToNextForm();
    else page.GoToPreviousForm();
    forward = !forward;
    benchmark::DoNotOptimize(page.CurrentForm());
  }
  (void)page.unload();
}
BENCHMARK(BM_UnheatedSpacePageStep)->Unit(benchmark::kMillisecond);

}  // namespace
