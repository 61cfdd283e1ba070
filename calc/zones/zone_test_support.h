// zone_test_support.h: a run context over a task folder for the tests of the zone model, and a fake of
// the equipment look-ups.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "calc/run/recording_progress_view.h"
#include "calc/model/run_context.h"
#include "calc/zones/source_equipment.h"

namespace calc::testing {

struct TestRun {
  explicit TestRun(const std::string& task_prefix = "", int zone_count = 1) {
    CommandLine line;
    line.TaskPrefix = task_prefix;
    line.ZoneCount = zone_count;
    rc = std::make_unique<RunContext>(line, ui, view);
  }
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc;
};

// Heat-pump curves by name; no heat source for cooling.
class FakeEquipment : public SourceEquipment {
 public:
  std::map<std::string, HeatPumpCurve> curves;
  [[nodiscard]] HeatPumpCurve HeatPumpCurveOf(const std::string& name, bool) const override {
    auto it = curves.find(name);
    return it == curves.end() ? HeatPumpCurve{} : it->second;
  }
  [[nodiscard]] ZdrojTeplaProChlazeni HeatSourceForCooling(const std::string& name) const override {
    ZdrojTeplaProChlazeni source;
    source.Nazev = name;
    source.TypZdroje = 2;
    return source;
  }
};

}  // namespace calc::testing
