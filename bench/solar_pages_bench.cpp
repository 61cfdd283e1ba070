// solar_pages_bench.cpp: the photovoltaic page's closing run of three systems over a year of climate
// data: the file read once, then each system hour by hour with its chart, headless. The inverter's
// self-consumption is found once per system, and the screen follows once per simulated day.
// Goal: well under a second for the three systems.
#include <benchmark/benchmark.h>

#include "main/ui/solar_task_fixture.h"
#include "main/pages/pv/pv_production_run.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/host/scripted_host.h"

namespace {

using common::records::PvSystemRecord;

PvSystemRecord System(float azimuth, float tilt, int16_t method) {
  auto r = common::records::new_pv_system_record("Praha", 50.1f, 0.2f);
  r.set_text("PanelName", "Panel");
  r.set_f32("PanelSurface", 1.95f), r.set_f32("PanelEfficiency", 20.5f);
  r.set_f32("PowerTemperatureCoefficient", -0.35f), r.set_f32("AngularLossFactor", 0.16f);
  r.set_f32("NominalOperatingTemperature", 45), r.set_i16("LowIrradianceMethod", method);
  r.set_f32("PanelAzimuth", azimuth), r.set_f32("PanelTilt", tilt), r.set_i16("PanelCount", 12);
  r.set_f32("InverterMaxEfficiency", 98.2f), r.set_f32("InverterEuroEfficiency", 97);
  return r;
}

void BM_PvClosingRunOfThreeSystems(benchmark::State& state) {
  testsupport::TempDir dir;
  pages::WriteFairClimateYear(dir.path() / "GenClimData_Czechia.csv");
  vbf::ScriptedHost host;
  vbf::Runtime rt(host);
  vbf::Form form(rt, "frmFilebox17");
  vbf::Panel3D panel(form, "SSPanel4");
  vbf::PictureBox chart(form, "pctProdukce", &panel);
  vbf::ProgressBar progress(form, "ProgressBar1", &panel);
  vbf::Label name(form, "lblNazev", &panel), total(form, "lblProd", &panel);
  form.load();
  chart.move(0, 0, 14760, 3960);
  pages::SolarRunView view{panel, chart, progress, name, total, [&host] { host.doEvents(); }};
  const PvSystemRecord systems[] = {System(0, 35, 0), System(-90, 90, 1), System(45, 20, 0)};
  std::array<float, 12> monthly{};
  for (auto _ : state) {
    const auto rows = pages::ReadSolarClimateYear(dir.path() / "GenClimData_Czechia.csv", ',');
    monthly.fill(0);
    for (const PvSystemRecord& r : systems) pages::pv::PvProductionRun(r, *rows, view, monthly, ',');
    benchmark::DoNotOptimize(monthly);
  }
}
BENCHMARK(BM_PvClosingRunOfThreeSystems)->Unit(benchmark::kMillisecond);

}  // namespace
