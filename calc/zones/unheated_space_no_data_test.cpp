// The zone-side routines (setup, air flows, hourly solar and ventilation data of unheated spaces) skip a
// zone's Z file by the frame's no-data test. They used to apply their own copy of the rule to the
// records already read; this table pins the answers they now get, including the records on which the
// two rules disagreed (marked "former rule: data").
#include <gtest/gtest.h>

#include <functional>

#include "calc/model/input_file_checks.h"
#include "common/records/unheated_space_record.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using common::records::UnheatedSpaceRecord;
using common::records::UnheatedSpaceRecordLayout;

UnheatedSpaceRecord Detailed() {
  UnheatedSpaceRecord r;
  r.set_f32("SpaceInUse", 1.0f);
  r.set_i16("CalcMethod", 1);
  return r;
}

TEST(UnheatedSpaceNoData, ZoneCallersSeeTheFrameRule) {
  struct Case {
    const char* what;
    std::function<void(UnheatedSpaceRecord&)> fill;
    bool no_data;
  };
  const Case cases[] = {
      {"empty detailed record", [](UnheatedSpaceRecord&) {}, true},
      {"interior wall in use with an area",
       [](UnheatedSpaceRecord& r) { r.set_i16("OpaqueInUse_i", 1, 2); r.set_f32("OpaqueA_i", 12.0f, 2); }, false},
      {"interior wall with an area but not in use", [](UnheatedSpaceRecord& r) { r.set_f32("OpaqueA_i", 12.0f, 2); },
       true},
      {"not in use (0.5 rounds to 0)",
       [](UnheatedSpaceRecord& r) {
         r.set_f32("SpaceInUse", 0.5f);
         r.set_i16("OpaqueInUse_i", 1, 0);
         r.set_f32("OpaqueA_i", 12.0f, 0);
       },
       true},
      {"exterior window with an area but no pieces (former rule: data)",
       [](UnheatedSpaceRecord& r) { r.set_i16("GlazedInUse_e", 1, 0); r.set_f32("GlazedA_e", 2.0f, 0); }, true},
      {"only an air volume (former rule: no data)", [](UnheatedSpaceRecord& r) { r.set_f32("AirVolume", 40.0f); },
       false},
      {"only a bridge in use with a length (former rule: no data)",
       [](UnheatedSpaceRecord& r) { r.set_i16("BridgeInUse_e", 1, 1); r.set_f32("BridgeL_e", 3.0f, 1); }, false},
      {"approximate with b only",
       [](UnheatedSpaceRecord& r) { r.set_i16("CalcMethod", 0); r.set_f32("ApproxFactorB", 0.5f); }, false},
      {"approximate with a negative area only (former rule: data)",
       [](UnheatedSpaceRecord& r) { r.set_i16("CalcMethod", 0); r.set_f32("ApproxA", -3.0f); }, true},
  };
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  int zone = 0;
  for (const Case& c : cases) {
    UnheatedSpaceRecord r = Detailed();
    c.fill(r);
    builder.add_to_zone<UnheatedSpaceRecordLayout>(++zone, r);
  }
  builder.write();
  zone = 0;
  for (const Case& c : cases) EXPECT_EQ(NoUnheatedSpaceData(builder.base().string(), ++zone), c.no_data) << c.what;
  EXPECT_TRUE(NoUnheatedSpaceData(builder.base().string(), zone + 1));  // no Z file
}

}  // namespace
}  // namespace calc
