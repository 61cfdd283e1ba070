// unheated_space_test_support.h (tests): a run context over a task folder and detailed unheated-space
// records with their slots, for the tests of the unheated-space and air-flow routines.
#pragma once

#include <memory>

#include "calc/run/recording_progress_view.h"
#include "calc/model/run_context.h"
#include "common/records/unheated_space_record.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace calc::testing {

// A detailed record in use named `name`.
inline common::records::UnheatedSpaceRecord DetailedSpace(const std::string& name, float volume = 0,
                                                          float air_change = 0) {
  auto r = common::records::new_unheated_space_record();
  r.set_text("SpaceName", name);
  r.set_i16("CalcMethod", 1);
  r.set_f32("SpaceInUse", 1.0f);
  r.set_f32("AirVolume", volume);
  r.set_f32("AirChangeRate", air_change);
  return r;
}

inline void AddInteriorConstruction(common::records::UnheatedSpaceRecord& r, std::size_t k, float a, float u,
                                    float un20 = 0, const std::string& code = "WallIntU11") {
  r.set_i16("OpaqueInUse_i", 1, k);
  r.set_f32("OpaqueA_i", a, k);
  r.set_f32("OpaqueU_i", u, k);
  r.set_f32("OpaqueUN20_i", un20, k);
  r.set_text("OpaqueTypeCode_i", code, k);
}

inline void AddExteriorConstruction(common::records::UnheatedSpaceRecord& r, std::size_t k, float a, float u,
                                    float du = 0) {
  r.set_i16("OpaqueInUse_e", 1, k);
  r.set_f32("OpaqueA_e", a, k);
  r.set_f32("OpaqueU_e", u, k);
  r.set_f32("GroundCorrectionU_e", du, k);
}

// A run over the task written by `builder` with `zones` zones, all included, at 20 degC.
struct TestRun {
  TestRun(testsupport::TaskBuilder& builder, int zones) {
    builder.write();
    CommandLine line;
    line.TaskPrefix = builder.base().string();
    line.ZoneCount = zones;
    rc = std::make_unique<RunContext>(line, ui, view);
    for (int z = 1; z <= zones; ++z) {
      Zone& zone = rc->Zones.At(z);
      zone.Zahrnout = true;
      zone.Tim = 20;
      zone.fR = 1;
      zone.e1 = 1;
      zone.Ti_PredchoziKrok = 20;
    }
    rc->zoneModel.IncludedZoneCount = zones;
    rc->task.Record = builder.task();
  }
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc;
};

}  // namespace calc::testing
